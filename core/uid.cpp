/*
 * uid.cpp --
 *
 *	Unique shared strings.  Each text is registered once, process-wide;
 *	its uid is the registry's own copy, so equal texts give the same
 *	pointer and uids compare by address.  Uids are never freed.
 */
#include "zel/api.h"

#include <string>
#include <unordered_set>

/*
 * Zel_GetUid --
 *
 *	The set's nodes never move, so the copy's address is stable for the
 *	life of the process.
 */
extern "C" Zel_Uid
Zel_GetUid(const char *string)
{
    static std::unordered_set<std::string> *registry =
        new std::unordered_set<std::string>();
    return registry->emplace(string).first->c_str();
}
