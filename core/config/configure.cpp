/*
 * configure.cpp --
 *
 *	Filling a widget record from its option table: the option-value
 *	words of a command first, then the option database and the table's
 *	defaults for every option the words did not give; reporting options
 *	back; releasing what a record holds.
 */
#include "core/config/config_types.h"

#include <stdio.h>
#include <string.h>

#include "zel/window.h"

/* Rows a call may see: those with every need bit and without the hate bit. */
struct RowFilter {
    int need;
    int hate;
};

static RowFilter
filterFor(Zel_Window *winPtr, int flags)
{
    RowFilter filter;
    filter.need = flags & ~0xff;
    filter.hate = winPtr->depth > 1 ? ZEL_CONFIG_MONO_ONLY : ZEL_CONFIG_COLOR_ONLY;
    return filter;
}

static int
passes(const Zel_ConfigSpec *specPtr, int need, int hate)
{
    return (specPtr->specFlags & need) == need && !(specPtr->specFlags & hate);
}

static int
passes(const Zel_ConfigSpec *specPtr, RowFilter filter)
{
    return passes(specPtr, filter.need, filter.hate);
}

/*
 * prepareTable --
 *
 *	Turns the texts of every row into uids the first time the table is
 *	used, so that rows compare their names by address from then on.
 */
static void
prepareTable(Zel_ConfigSpec *specs)
{
    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->specFlags & ZEL_CONFIG_PREPARED) {
            continue;
        }
        if (specPtr->optionName != NULL) {
            if (specPtr->databaseName != NULL) {
                specPtr->databaseName = Zel_GetUid(specPtr->databaseName);
            }
            if (specPtr->databaseClass != NULL) {
                specPtr->databaseClass = Zel_GetUid(specPtr->databaseClass);
            }
            if (specPtr->defaultValue != NULL) {
                specPtr->defaultValue = Zel_GetUid(specPtr->defaultValue);
            }
        }
        specPtr->specFlags |= ZEL_CONFIG_PREPARED;
    }
}

/* The option name without its dash. */
static const char *
bareName(const char *name)
{
    return name[0] == '-' ? name + 1 : name;
}

/*
 * ZelLookupConfigSpec --
 *
 *	The row that a name, with or without its dash, abbreviates uniquely
 *	or names exactly; a synonym row leads to the row it stands for.
 */
extern "C" Zel_ConfigSpec *
ZelLookupConfigSpec(Mox_Interp *interp, Zel_ConfigSpec *specs, const char *name,
                    int needFlags, int hateFlags)
{
    const char *bare = bareName(name);
    size_t length = strlen(bare);
    Zel_ConfigSpec *matchPtr = NULL;

    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->optionName == NULL) {
            continue;
        }
        const char *rowName = bareName(specPtr->optionName);
        if (rowName[0] != bare[0] || LangCmpOpt(specPtr->optionName, name, 0) != 0
            || !passes(specPtr, needFlags, hateFlags)) {
            continue;
        }
        if (rowName[length] == '\0') {
            matchPtr = specPtr;
            break;
        }
        if (matchPtr != NULL) {
            Mox_AppendResult(interp, "ambiguous option \"", name, "\"", NULL);
            return NULL;
        }
        matchPtr = specPtr;
    }
    if (matchPtr == NULL) {
        Mox_AppendResult(interp, "unknown option \"", name, "\"", NULL);
        return NULL;
    }
    if (matchPtr->type != ZEL_CONFIG_SYNONYM) {
        return matchPtr;
    }

    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->type != ZEL_CONFIG_SYNONYM
            && specPtr->databaseName == matchPtr->databaseName
            && passes(specPtr, needFlags, hateFlags)) {
            return specPtr;
        }
    }
    Mox_AppendResult(interp, "couldn't find synonym for option \"", name, "\"", NULL);
    return NULL;
}

/*
 * ZelApplyConfigValue --
 *
 *	Converts the value into the row's field, and into the fields of the
 *	rows without a name that follow it.
 */
extern "C" int
ZelApplyConfigValue(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specPtr,
                    Arg value, char *widgRec)
{
    do {
        const ZelConfigType *typePtr = ZelConfigTypeOf(specPtr->type);
        if (typePtr == NULL || typePtr->setProc == NULL) {
            Mox_SprintfResult(interp, "bad config table: unknown type %d", specPtr->type);
            return 1;
        }
        int isNull = (specPtr->specFlags & ZEL_CONFIG_NULL_OK) && LangNull(value);
        if (typePtr->setProc(interp, winPtr, specPtr, value, isNull, widgRec) != 0) {
            return 1;
        }
        specPtr++;
    } while (specPtr->optionName == NULL && specPtr->type != ZEL_CONFIG_END);
    return 0;
}

/*
 * Configuring from the given words.
 */

static void
addProcessingInfo(Mox_Interp *interp, const Zel_ConfigSpec *specPtr)
{
    char info[100];
    snprintf(info, sizeof(info), "\n    (processing \"%.40s\" option)",
             specPtr->optionName);
    Mox_AddErrorInfo(interp, info);
}

static int
valueMissing(Mox_Interp *interp, const char *name)
{
    Mox_AppendResult(interp, "value for \"", name, "\" missing", NULL);
    return 1;
}

/*
 * configureFromWords --
 *
 *	The option-value pairs in order.  Outside the arguments-only mode a
 *	"-class" that no row takes sets the window's class; the lookup's
 *	complaint about it is withdrawn first.  Like a row's name it must
 *	at least give its first letter: "" and "-" name nothing.
 */
static int
configureFromWords(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                   int argc, Arg *args, char *widgRec, int flags, RowFilter filter)
{
    for (; argc > 0; argc -= 2, args += 2) {
        const char *name = LangString(args[0]);
        Zel_ConfigSpec *specPtr =
            ZelLookupConfigSpec(interp, specs, name, filter.need, filter.hate);
        if (specPtr == NULL) {
            if ((flags & ZEL_CONFIG_ARGV_ONLY)
                || !ZelIsAbbreviation(bareName(name), "class")) {
                return 1;
            }
            Mox_ResetResult(interp);
            if (argc < 2) {
                return valueMissing(interp, name);
            }
            Zel_SetClass(winPtr, LangString(args[1]));
            continue;
        }
        if (argc < 2) {
            return valueMissing(interp, name);
        }
        if (ZelApplyConfigValue(interp, winPtr, specPtr, args[1], widgRec) != 0) {
            addProcessingInfo(interp, specPtr);
            return 1;
        }
        specPtr->specFlags |= ZEL_CONFIG_OPTION_SPECIFIED;
    }
    return 0;
}

/*
 * Configuring from the option database and the defaults.
 */

static void
addSourceInfo(Mox_Interp *interp, const char *what, const char *name,
              Zel_Window *winPtr)
{
    char info[200];
    snprintf(info, sizeof(info), "\n    (%s \"%.50s\" in widget \"%.50s\")", what,
             name, winPtr->path);
    Mox_AddErrorInfo(interp, info);
}

/* Applies a temporary value and releases it; reports where it came from. */
static int
applyFromSource(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specPtr,
                Arg value, char *widgRec, const char *what, const char *name)
{
    int code = ZelApplyConfigValue(interp, winPtr, specPtr, value, widgRec);
    LangFreeArg(value);
    if (code != 0) {
        addSourceInfo(interp, what, name, winPtr);
    }
    return code;
}

static int
configureRowFromDefaults(Mox_Interp *interp, Zel_Window *winPtr,
                         Zel_ConfigSpec *specPtr, char *widgRec)
{
    Arg value = NULL;
    if (specPtr->databaseName != NULL) {
        Zel_Uid found = ZeloptionVtabGet()->Zel_GetOption(
            winPtr, specPtr->databaseName, specPtr->databaseClass);
        if (found != NULL) {
            LangSetDefault(&value, found);
            return applyFromSource(interp, winPtr, specPtr, value, widgRec,
                                   "database entry for", specPtr->databaseName);
        }
    }
    if (specPtr->specFlags & ZEL_CONFIG_NULL_OK) {
        LangSetDefault(&value, specPtr->defaultValue);
    } else {
        LangSetString(&value, specPtr->defaultValue);
    }
    if (LangNull(value) || (specPtr->specFlags & ZEL_CONFIG_DONT_SET_DEFAULT)) {
        LangFreeArg(value);
        return 0;
    }
    return applyFromSource(interp, winPtr, specPtr, value, widgRec,
                           "default value for",
                           specPtr->databaseName ? specPtr->databaseName
                                                 : specPtr->optionName);
}

static int
configureFromDefaults(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                      char *widgRec, RowFilter filter)
{
    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->optionName == NULL || specPtr->type == ZEL_CONFIG_SYNONYM
            || (specPtr->specFlags & ZEL_CONFIG_OPTION_SPECIFIED)
            || !passes(specPtr, filter)) {
            continue;
        }
        if (configureRowFromDefaults(interp, winPtr, specPtr, widgRec) != 0) {
            return 1;
        }
    }
    return 0;
}

/*
 * Zel_ConfigureWidget --
 *
 *	On failure the fields set so far keep their new values; each field
 *	holds either its old or its new value.
 */
extern "C" int
Zel_ConfigureWidget(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                    int argc, Arg *args, char *widgRec, int flags)
{
    RowFilter filter = filterFor(winPtr, flags);
    prepareTable(specs);
    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        specPtr->specFlags &= ~ZEL_CONFIG_OPTION_SPECIFIED;
    }
    if (configureFromWords(interp, winPtr, specs, argc, args, widgRec, flags, filter) != 0) {
        return 1;
    }
    if (flags & ZEL_CONFIG_ARGV_ONLY) {
        return 0;
    }
    return configureFromDefaults(interp, winPtr, specs, widgRec, filter);
}

/*
 * Reporting.
 */

/*
 * ZelConfigValueArg --
 *
 *	The current value of a row; a field that holds nothing gives the
 *	undefined value.  An unknown type code gives a text saying so.
 */
extern "C" Arg
ZelConfigValueArg(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specPtr,
                  char *widgRec, Mox_FreeProc **freeProcPtr)
{
    const ZelConfigType *typePtr = ZelConfigTypeOf(specPtr->type);
    Arg value = NULL;
    *freeProcPtr = NULL;
    if (typePtr == NULL) {
        LangSetString(&value, "?? unknown type ??");
        *freeProcPtr = ZelConfigReleaseValue;
        return value;
    }
    value = typePtr->getProc(interp, winPtr, specPtr, widgRec, freeProcPtr);
    if (value == NULL) {
        LangSetDefault(&value, NULL);
        *freeProcPtr = ZelConfigReleaseValue;
    }
    return value;
}

static void
releaseValue(Arg value, Mox_FreeProc *freeProc)
{
    if (freeProc != NULL) {
        freeProc((char *)value);
    }
}

/*
 * ZelConfigInfoList --
 *
 *	Name, database name, class, default and current value; a synonym
 *	gives its name and the database name it stands for.  Returns a new
 *	list value.
 */
extern "C" Arg
ZelConfigInfoList(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specPtr,
                  char *widgRec)
{
    Arg items[5] = {NULL, NULL, NULL, NULL, NULL};
    LangSetDefault(&items[0], specPtr->optionName);
    LangSetDefault(&items[1], specPtr->databaseName);
    if (specPtr->type == ZEL_CONFIG_SYNONYM) {
        Arg list = Mox_Merge(2, items);
        LangFreeArg(items[0]);
        LangFreeArg(items[1]);
        return list;
    }
    LangSetDefault(&items[2], specPtr->databaseClass);
    LangSetDefault(&items[3], specPtr->defaultValue);
    Mox_FreeProc *freeProc;
    items[4] = ZelConfigValueArg(interp, winPtr, specPtr, widgRec, &freeProc);
    Arg list = Mox_Merge(5, items);
    for (int i = 0; i < 4; i++) {
        LangFreeArg(items[i]);
    }
    releaseValue(items[4], freeProc);
    return list;
}

/*
 * ZelAppendConfigInfo --
 *
 *	The information of every option of the table, one list each,
 *	appended to the result.
 */
extern "C" void
ZelAppendConfigInfo(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                    char *widgRec, int flags)
{
    RowFilter filter = filterFor(winPtr, flags);
    prepareTable(specs);
    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if (specPtr->optionName == NULL || !passes(specPtr, filter)) {
            continue;
        }
        Arg list = ZelConfigInfoList(interp, winPtr, specPtr, widgRec);
        Mox_AppendArg(interp, list);
        LangFreeArg(list);
    }
}

extern "C" int
Zel_ConfigureInfo(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                  char *widgRec, const char *argvName, int flags)
{
    RowFilter filter = filterFor(winPtr, flags);
    prepareTable(specs);
    Mox_ResetResult(interp);
    if (argvName != NULL) {
        Zel_ConfigSpec *specPtr =
            ZelLookupConfigSpec(interp, specs, argvName, filter.need, filter.hate);
        if (specPtr == NULL) {
            return 1;
        }
        Arg list = ZelConfigInfoList(interp, winPtr, specPtr, widgRec);
        Mox_ArgResult(interp, list);
        LangFreeArg(list);
        return 0;
    }
    ZelAppendConfigInfo(interp, winPtr, specs, widgRec, flags);
    return 0;
}

extern "C" int
Zel_ConfigureValue(Mox_Interp *interp, Zel_Window *winPtr, Zel_ConfigSpec *specs,
                   char *widgRec, const char *argvName, int flags)
{
    RowFilter filter = filterFor(winPtr, flags);
    prepareTable(specs);
    Zel_ConfigSpec *specPtr =
        ZelLookupConfigSpec(interp, specs, argvName, filter.need, filter.hate);
    if (specPtr == NULL) {
        return 1;
    }
    Mox_FreeProc *freeProc;
    Arg value = ZelConfigValueArg(interp, winPtr, specPtr, widgRec, &freeProc);
    Mox_ArgResult(interp, value);
    releaseValue(value, freeProc);
    return 0;
}

/*
 * Zel_FreeOptions --
 *
 *	Releases every field that owns something, on the rows that carry
 *	all of the need flags, and clears it.
 */
extern "C" void
Zel_FreeOptions(Zel_ConfigSpec *specs, char *widgRec, Display *display, int needFlags)
{
    for (Zel_ConfigSpec *specPtr = specs; specPtr->type != ZEL_CONFIG_END; specPtr++) {
        if ((specPtr->specFlags & needFlags) != needFlags) {
            continue;
        }
        const ZelConfigType *typePtr = ZelConfigTypeOf(specPtr->type);
        if (typePtr != NULL && typePtr->freeProc != NULL) {
            typePtr->freeProc(widgRec + specPtr->fieldOffset, display);
        }
    }
}
