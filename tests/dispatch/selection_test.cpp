// Zel::Widget::SelectionGet: the words that choose the selection and the
// target, and the conversion of string data and its refusals.  (Data of
// other types needs the atom names of a display.)
#include <gtest/gtest.h>

#include <string.h>

#include "binding/dispatch/dispatch.h"
#include "embedded_perl.h"
#include "zel/internal/zelmain.h"

namespace {

// The first four fields are the case and what is expected of it; the got fields are filled by
// parseAll inside the Perl eval and compared by the test after the eval has returned.
struct WordsCase {
    // Ended by the first null; unlisted places are null by initialization, and a case of five
    // words ends at the array's bound.
    const char *words[5];
    // Null here means the words choose none, which copyName turns into "(default)" on both sides
    // of the comparison.
    const char *selection;
    const char *target;
    // The index of the first refused word, or -1 when all are taken: "STRING", "-x", "y" gives 1,
    // with the target already set to "STRING".
    int bad;
    char gotSelection[32];
    char gotTarget[32];
    int gotBad;
};

// Options may be shortened ("-ty") but not lengthened ("-types"), a later target replaces an
// earlier one ("-ty", "A", "B" gives "B"), and a last "-t" without a value is accepted and changes
// nothing.
WordsCase wordCases[] = {
    {{"-t", "TARGETS"}, NULL, "TARGETS", -1},
    {{"TARGETS"}, NULL, "TARGETS", -1},
    {{"-type", "TIMESTAMP"}, NULL, "TIMESTAMP", -1},
    {{"-ty", "A", "B"}, NULL, "B", -1},
    {{"-s", "CLIPBOARD"}, "CLIPBOARD", NULL, -1},
    {{"-selection", "SECONDARY", "-t", "TARGETS"}, "SECONDARY", "TARGETS", -1},
    {{"-t"}, NULL, NULL, -1},
    {{}, NULL, NULL, -1},
    {{"-"}, NULL, NULL, 0},
    {{""}, NULL, NULL, 0},
    {{"STRING", "-x", "y"}, NULL, "STRING", 1},
    {{"-types", "A"}, NULL, NULL, 0},
    {{"-sel", "A", "-q"}, "A", NULL, 2},
};

// The name is copied because it may point into a mortal scalar that does not outlive the eval. The
// buffers hold 32 bytes, so names in the table must stay shorter than that.
void
copyName(char *to, const char *name)
{
    strcpy(to, name ? name : "(default)");
}

void
parseAll(void *arg)
{
    dTHX;
    for (WordsCase &c : wordCases) {
        SV *words[5];
        int count = 0;
        while (count < 5 && c.words[count] != NULL) {
            words[count] = sv_2mortal(newSVpv(c.words[count], 0));
            count++;
        }
        // Cleared for each case, so that a null after the call means these words chose nothing.
        const char *selection = NULL;
        const char *target = NULL;
        c.gotBad = ZelParseSelectionWords(aTHX_ count, words, &selection, &target);
        copyName(c.gotSelection, selection);
        copyName(c.gotTarget, target);
    }
}

TEST(SelectionGet, Words)
{
    EvalOutcome outcome = runInPerlEval(parseAll, NULL);
    ASSERT_EQ(outcome.error, "");
    for (const WordsCase &c : wordCases) {
        std::string words;
        for (const char *w : c.words) {
            if (w != NULL) words += std::string(" '") + w + "'";
        }
        EXPECT_EQ(c.gotBad, c.bad) << words;
        EXPECT_STREQ(c.gotSelection, c.selection ? c.selection : "(default)") << words;
        EXPECT_STREQ(c.gotTarget, c.target ? c.target : "(default)") << words;
    }
}

// Pieces of selection data given to the retrieval procedure.
struct Piece {
    const char *bytes;
    // Counted in items of the format, not in bytes: "abcd" at format 32 is one item.
    int count;
    int format;
    Atom type;
};

struct DataCase {
    Piece pieces[2];
    int status;
    // The pieces "abc" and "de" must come out as "abcde"; an "a|b" form would show that a piece
    // had begun a new element.
    const char *values;  // the array's elements joined by "|"
    const char *result;
    char gotValues[64];
    char gotResult[128];
    int gotStatus;
};

// A type other than XA_STRING: at format 8 its bytes are still expected back as text, tab and
// newline kept.
const Atom integerAtom = 19;

DataCase dataCases[] = {
    {{{"abc", 3, 8, XA_STRING}, {"de", 2, 8, XA_STRING}}, 0, "abcde", ""},
    {{{"tab\tline\n", 9, 8, integerAtom}}, 0, "tab\tline\n", ""},
    {{{"abcd", 1, 32, XA_STRING}}, 1, "",
     "bad format for string selection: wanted \"8\", got \"32\""},
    {{{"abcd", 4, 7, integerAtom}}, 1, "", "No type for format 7"},
};

void
convertAll(void *arg)
{
    dTHX;
    Mox_Interp *interp = Mox_CreateInterp();
    for (DataCase &c : dataCases) {
        AV *values = newAV();
        Mox_ResetResult(interp);
        c.gotStatus = 0;
        for (const Piece &p : c.pieces) {
            // Unused pieces have null bytes. After a refusal the remaining pieces are skipped, so
            // the status and message stay those of the first failure.
            if (p.bytes != NULL && c.gotStatus == 0) {
                c.gotStatus = SelectionGetProc(values, interp, (long *)p.bytes, p.count,
                                               p.format, p.type, NULL);
            }
        }
        // Emptied first because strcat and strncat append to what is there.
        c.gotValues[0] = '\0';
        for (SSize_t i = 0; i <= av_top_index(values); i++) {
            if (i > 0) strcat(c.gotValues, "|");
            strncat(c.gotValues, SvPV_nolen(*av_fetch(values, i, 0)), 40);
        }
        snprintf(c.gotResult, sizeof(c.gotResult), "%s", Mox_GetResult(interp));
        SvREFCNT_dec(values);
    }
    Mox_DeleteInterp(interp);
}

TEST(SelectionGet, StringData)
{
    EvalOutcome outcome = runInPerlEval(convertAll, NULL);
    ASSERT_EQ(outcome.error, "");
    for (const DataCase &c : dataCases) {
        EXPECT_EQ(c.gotStatus, c.status) << c.pieces[0].bytes;
        EXPECT_STREQ(c.gotValues, c.values) << c.pieces[0].bytes;
        EXPECT_STREQ(c.gotResult, c.result) << c.pieces[0].bytes;
    }
}

} // namespace
