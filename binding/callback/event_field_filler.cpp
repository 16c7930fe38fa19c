/*
 * event_field_filler.cpp --
 *
 *	Stand-in for the event-field values of event objects, in the manner
 *	of the table stand-ins: a weak alias that panics with its name until
 *	the event objects' real definition replaces it at link time.  Like
 *	those, this file sees no other declaration of it.
 */
#include "zel/types.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

extern "C" void Mox_Panic(const char *format, ...) __attribute__((noreturn));

typedef struct EventAndKeySym EventAndKeySym;

extern "C" Arg
zelFiller_LangEventFieldValue(int letter, EventAndKeySym *e)
{
    Mox_Panic("%s is not implemented yet", "LangEventFieldValue");
}

extern "C" Arg LangEventFieldValue(int, EventAndKeySym *)
    __attribute__((weak, alias("zelFiller_LangEventFieldValue")));
