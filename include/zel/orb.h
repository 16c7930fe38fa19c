/*
 * orb.h --
 *
 *	The records of the Orb widget support that the Orb widget modules
 *	build or read field by field: list descriptions, list heads and
 *	iterators, scroll information, and the tables of the subcommand
 *	dispatcher.  Fields keep their order; each has its natural size on
 *	the machine.
 *
 *	Include after zel/types.h (zel/api.h or zel/module.h bring it).
 */
#ifndef ZEL_ORB_H
#define ZEL_ORB_H

#include "zel/types.h"

/*
 * Lists whose link lives inside the listed records.  A record holds the
 * next record (or NULL) in a char * field at linkOffset; it may be on one
 * list per such field.  Lists never own or free their records.
 *
 *	struct Entry { int id; Entry *next; };
 *	static OrbListInfo entryList = {offsetof(Entry, next), -1};
 *
 * The simple lists (Orb_SimpleList...) are the same operations with the
 * link in the record's first word.
 */
struct OrbListInfo {
    int linkOffset;             /* byte offset of the link field */
    int reserved;               /* -1; never read */
};

struct OrbLinkList {
    int numItems;
    char *head;                 /* NULL when empty */
    char *tail;                 /* NULL when empty */
};

/*
 * An iterator survives the deletion of its current item: the deletion
 * moves curr on to the successor and sets deleted, and the next advance
 * only clears that flag.
 */
struct OrbListIterator {
    char *last;                 /* the item before curr (curr itself at the head) */
    char *curr;                 /* NULL past the end */
    unsigned char started : 1;  /* set by Orb_LinkListStart */
    unsigned char deleted : 1;  /* curr already names the deleted item's successor */
};

/*
 * Scroll information of one direction of a scrolling widget, in whole
 * units or in fractions.  The two kinds begin alike: the operations take
 * the common head and read the rest by its type.
 */
enum {
    ORB_SCROLL_INT = 1,
    ORB_SCROLL_DOUBLE = 2
};

struct OrbScrollInfo {
    int type;                   /* ORB_SCROLL_INT or ORB_SCROLL_DOUBLE */
    LangCallback *command;      /* called with the visible fractions, or NULL */
};

struct OrbIntScrollInfo {
    int type;                   /* ORB_SCROLL_INT */
    LangCallback *command;
    int total;                  /* size of the whole content */
    int window;                 /* size of the visible part */
    int offset;                 /* first visible position */
    int unit;                   /* size of one unit step */
};

struct OrbDoubleScrollInfo {
    int type;                   /* ORB_SCROLL_DOUBLE */
    LangCallback *command;
    double total;
    double window;
    double offset;
    double unit;
};

static_assert(offsetof(OrbIntScrollInfo, command) == offsetof(OrbScrollInfo, command) &&
                  offsetof(OrbDoubleScrollInfo, command) == offsetof(OrbScrollInfo, command),
              "both kinds of scroll information begin with the common head");

/*
 * The tables of Orb_HandleSubCmds.  A command describes its words with a
 * header and an array of entries, matched in order by prefix:
 *
 *	static OrbSubCmdInfo subCmds[] = {
 *	    {-1, "cget", 1, 1, CgetProc, "option", NULL},
 *	    {-1, "configure", 0, ORB_VAR_ARGS, ConfigureProc, "?option? ?value ...?", NULL},
 *	};
 *	static OrbCmdInfo cmdInfo = {2, 1, ORB_VAR_ARGS, "?option? arg ?arg ...?"};
 *
 * The dispatcher stores each name's length in namelen the first time it
 * compares against the entry, so the entries are writable data.
 */
#define ORB_VAR_ARGS (-1)       /* a maxargc without limit */

/* For a catch-all entry: non-zero when it takes the words (subcommand
 * word first). */
typedef int OrbCheckArgvProc(ClientData clientData, Mox_Interp *interp, int argc,
                             Arg *args);

struct OrbCmdInfo {
    int numSubCmds;             /* entries of the subcommand table */
    int minargc;                /* least words after the command word, at least 1 */
    int maxargc;                /* most of them, or ORB_VAR_ARGS */
    const char *info;           /* usage shown after the command word */
};

struct OrbSubCmdInfo {
    int namelen;                /* -1 in the table; the length of name once compared */
    const char *name;           /* NULL: the catch-all entry, which comes last */
    int minargc;                /* bounds on the words after the subcommand word */
    int maxargc;                /* or ORB_VAR_ARGS */
    Mox_CmdProc *proc;          /* gets the words after the subcommand word;
                                 * a catch-all gets the subcommand word too */
    const char *info;           /* usage shown after the subcommand word */
    OrbCheckArgvProc *checkArgvProc; /* catch-all only; NULL takes any words */
};

#endif /* ZEL_ORB_H */
