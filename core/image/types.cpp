/*
 * types.cpp --
 *
 *	The image types of the process: one list, newest first, of copies of
 *	what the types registered.  Entries are never removed.
 */
#include "core/image/image_int.h"

#include <string.h>

static Zel_ImageType *imageTypeList;

/*
 * Zel_CreateImageType --
 *
 *	Keeps a copy of the description and of its name, so that a type may
 *	register from a record of its own that does not last.
 */
extern "C" void
Zel_CreateImageType(Zel_ImageType *typePtr)
{
    Zel_ImageType *copy = ZelNew(Zel_ImageType);
    size_t length = strlen(typePtr->name) + 1;
    char *name = (char *)ZelAlloc(length);

    memcpy(name, typePtr->name, length);
    *copy = *typePtr;
    copy->name = name;
    copy->next = imageTypeList;
    imageTypeList = copy;
}

extern "C" Zel_ImageType *
ZelFirstImageType(void)
{
    return imageTypeList;
}

/* The newest type of that name, or NULL. */
extern "C" Zel_ImageType *
ZelFindImageType(const char *name)
{
    for (Zel_ImageType *typePtr = imageTypeList; typePtr != NULL;
         typePtr = typePtr->next) {
        if (typePtr->name[0] == name[0] && strcmp(typePtr->name, name) == 0) {
            return typePtr;
        }
    }
    return NULL;
}
