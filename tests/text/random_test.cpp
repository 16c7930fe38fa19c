// Random edits on trees of up to a few thousand lines, compared after
// every step with a naive model: the text as one string, one tag bit
// per character and tag, and each mark's offset with its gravity.  The
// debug flag is on, so every change also ends with the tree's check.
//
// The model follows the widget's rules: text inserted inside a tagged
// run carries the tag, text inserted at either edge of a run does not;
// a right-gravity mark at the insertion point ends up after the new
// text, a left-gravity one before it; a deletion moves the marks inside
// its range to its start.  Edits stay before the last real newline, as
// the widget's commands keep them.
//
// ZEL_TEXT_RANDOM_STEPS sets the steps per seed (a short run for
// valgrind).
#include <stdlib.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "text_fixture.h"

namespace {

const int kTags = 3;
const int kMarkNames = 8;
// A soft limit: at this size the big insertions stop, but the small ones go on, so a tree can grow
// a little past it.
const int kMaxLines = 3000;

// A value that isn't a number becomes 0 steps, and the test then passes without doing anything.
// The default of 1500 is also the length from which the final size checks apply.
int
StepsPerSeed()
{
    const char *steps = getenv("ZEL_TEXT_RANDOM_STEPS");
    return (steps != NULL) ? atoi(steps) : 1500;
}

// The offset runs from 0 to the model's length, which stands for the extra line. A left mark stays
// before text inserted at its place.
struct ModelMark {
    int offset;
    bool left;
};

struct Toggle {
    int offset;
    bool on;
    bool operator==(const Toggle &o) const { return offset == o.offset && on == o.on; }
};

// The test framework finds this by its name and argument type, so a failed comparison lists
// toggles as "+3" or "-7" instead of raw bytes.
void
PrintTo(const Toggle &t, std::ostream *os)
{
    *os << (t.on ? "+" : "-") << t.offset;
}

// Each step changes the tree through the widget's functions and the model by plain string and
// vector edits; the Verify methods then compare the two. The checks draw from the same generator
// as the edits, so adding or removing a draw in either changes the rest of the sequence for a
// seed.
class RandomEditTest : public TextTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override
    {
        TextTest::SetUp();
        rng = std::mt19937(GetParam());
        // An empty text is one real line holding just its newline, so each tag also starts with
        // one clear bit.
        model = "\n";
        for (int i = 0; i < kTags; i++) {
            tags.push_back(ZelTextCreateTag(text, ("t" + std::to_string(i)).c_str()));
            bits.emplace_back(model.size(), 0);
        }
        Recount();
    }

    // Both ends are included, and lo must not exceed hi; callers with a computed upper end have to
    // see to that.
    int Random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Random(1, 100) <= percent; }
    int Length() const { return (int)model.size(); }
    int NumLines() const { return (int)lineStarts.size() - 1; }

    // For "ab\nc\n" the starts are 0, 3 and 5: two real lines and the extra one at the model's
    // length. IndexOf, OffsetOf and NumLines all read this table, so it has to be rebuilt after an
    // edit before they are used on the new text.
    void Recount()
    {
        lineStarts.assign(1, 0);
        for (int i = 0; i < Length(); i++) {
            if (model[i] == '\n') {
                lineStarts.push_back(i + 1);
            }
        }
    }

    // The tree's index of a model offset; Length() is the extra line.
    ZelTextIndex IndexOf(int offset)
    {
        int line = (int)(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset)
                         - lineStarts.begin()) - 1;
        return At(line, offset - lineStarts[line]);
    }
    int OffsetOf(const ZelTextIndex &index)
    {
        return lineStarts[ZelBTreeLineIndex(index.linePtr)] + index.charIndex;
    }

    // The piece after the last newline has at least one character, so the text is not empty and
    // doesn't end in a newline. Big insertions bring up to 800 newlines while the tree is under
    // half the limit, then up to 200.
    std::string RandomText()
    {
        int lines = 0;
        if (Chance(15) && NumLines() < kMaxLines) {
            lines = Random(20, NumLines() < kMaxLines / 2 ? 800 : 200);
        } else if (Chance(50)) {
            lines = Random(1, 4);
        }
        std::string chars;
        for (int line = 0; line <= lines; line++) {
            int length = Random(line == lines ? 1 : 0, 12);
            for (int i = 0; i < length; i++) {
                chars += Chance(15) ? ' ' : (char)('a' + Random(0, 25));
            }
            if (line < lines) {
                chars += '\n';
            }
        }
        return chars;
    }

    void InsertStep()
    {
        // The highest place is that of the final newline, so new text goes in before it and the
        // model still ends with a newline.
        int at = Random(0, Length() - 1);
        std::string chars = RandomText();
        int n = (int)chars.size();
        // The index is made while the line starts, the model and the tree all still describe the
        // old text.
        ZelTextIndex index = IndexOf(at);
        ZelBTreeInsertChars(&index, chars.c_str());

        for (auto &b : bits) {
            // Both neighbours must carry the tag. With bits 0 1 1 0, an insertion at 2 is tagged,
            // but at 1 or 3 it is not; at 0 there is no character before, so it isn't either.
            char inherit = at > 0 && b[at - 1] && b[at];
            b.insert(b.begin() + at, n, inherit);
        }
        for (auto &[name, mark] : marks) {
            if (mark.offset > at || (mark.offset == at && !mark.left)) {
                mark.offset += n;
            }
        }
        model.insert(at, chars);
    }

    void DeleteStep()
    {
        // Only the final newline is left, and it may not be deleted.
        if (Length() < 2) {
            return;
        }
        int first = Random(0, Length() - 2), span;
        if (Chance(30)) {
            span = Random(1, 3);
        } else if (Chance(75)) {
            span = Random(1, 200);
        } else {
            // Above 2000 lines a range may take the whole text, below that a quarter at most, so
            // large trees can shrink sharply. The floor of 1 keeps the range valid for texts under
            // four characters.
            span = Random(1, NumLines() > 2 * kMaxLines / 3 ? Length() : std::max(1, Length() / 4));
        }
        // The end is exclusive, so stopping at the final newline keeps it. As the start is at
        // least one place before that, something is deleted each time.
        int last = std::min(Length() - 1, first + span);
        ZelTextIndex index1 = IndexOf(first), index2 = IndexOf(last);
        ZelBTreeDeleteChars(&index1, &index2);

        for (auto &b : bits) {
            b.erase(b.begin() + first, b.begin() + last);
        }
        // Deleting from 3 to 7 moves a mark at 9 to 5 and marks at 5 or 7 to 3, while one at 2
        // stays. A mark exactly at the end gets the start from either branch.
        for (auto &[name, mark] : marks) {
            if (mark.offset > last) {
                mark.offset -= last - first;
            } else if (mark.offset >= first) {
                mark.offset = first;
            }
        }
        model.erase(first, last - first);
    }

    void TagStep()
    {
        int t = Random(0, kTags - 1);
        int first = Random(0, Length() - 1);
        // Unlike a deletion, the range may reach the model's length, so the final newline can be
        // tagged too.
        int last = std::min(Length(), first + (Chance(70) ? Random(1, 30) : Random(1, Length())));
        bool add = Chance(60);
        ZelTextIndex index1 = IndexOf(first), index2 = IndexOf(last);
        ZelBTreeTag(&index1, &index2, tags[t], add);
        std::fill(bits[t].begin() + first, bits[t].begin() + last, add);
    }

    void MarkStep()
    {
        std::string name = "m" + std::to_string(Random(0, kMarkNames - 1));
        auto found = marks.find(name);
        // A mark that exists has its gravity turned round in 30 percent of cases, without being
        // moved; otherwise it is set again elsewhere.
        if (found != marks.end() && Chance(30)) {
            found->second.left = !found->second.left;
            ZelTextSegment *markPtr = (ZelTextSegment *)Mox_GetHashValue(
                Mox_FindHashEntry(&text->markTable, name.c_str()));
            SetGravity(markPtr, found->second.left);
            return;
        }
        // The place may be on the extra line. None of these marks is named "insert", which would
        // be moved back from there.
        int at = Random(0, Length());
        ZelTextIndex index = IndexOf(at);
        ZelTextSegment *markPtr = ZelTextSetMark(text, name.c_str(), &index);
        if (found == marks.end()) {
            // A new mark has right gravity, so only a left one needs a change. Setting an existing
            // mark again keeps its gravity, which is why the other branch updates just the offset.
            bool left = Chance(50);
            if (left) {
                SetGravity(markPtr, true);
            }
            marks[name] = {at, left};
        } else {
            found->second.offset = at;
        }
    }

    void Step()
    {
        int kind = Random(1, 100);
        if (kind <= 35) {
            InsertStep();
        } else if (kind <= 55) {
            DeleteStep();
        } else if (kind <= 80) {
            TagStep();
        } else {
            MarkStep();
        }
        // One call here serves all kinds of step, as each of them makes its indices before it
        // edits the model.
        Recount();
    }

    // The model's toggles of a tag: where its bit changes.
    std::vector<Toggle> ModelToggles(int t)
    {
        std::vector<Toggle> toggles;
        // The loop goes one past the last character so that a run reaching the end gets its
        // closing toggle: bits 0 1 1 give "+1" and "-3".
        for (int p = 0; p <= Length(); p++) {
            bool before = p > 0 && bits[t][p - 1];
            bool at = p < Length() && bits[t][p];
            if (before != at) {
                toggles.push_back({p, at});
            }
        }
        return toggles;
    }

    // A position for a search to start or stop at: often a line's start
    // or the place just before or after it, where searches change lines.
    int RandomPlace()
    {
        if (Chance(50)) {
            return Random(0, Length());
        }
        // The extra line's start is among the choices. Stepping off either end, as with -1 from
        // offset 0, is brought back by the clamp.
        int at = lineStarts[Random(0, NumLines())] + Random(-1, 1);
        return std::clamp(at, 0, Length());
    }

    // Toggles come in the order the search meets them, so a backward search lists falling offsets.
    // It expects the higher place as its start.
    std::vector<Toggle> Search(int t, int from, int to, bool forward)
    {
        ZelTextIndex index1 = IndexOf(from), index2 = IndexOf(to);
        ZelTextSearch search;
        std::vector<Toggle> found;
        if (forward) {
            ZelBTreeStartSearch(&index1, &index2, tags[t], &search);
        } else {
            ZelBTreeStartSearchBack(&index1, &index2, tags[t], &search);
        }
        while (forward ? ZelBTreeNextTag(&search) : ZelBTreePrevTag(&search)) {
            found.push_back({OffsetOf(search.curIndex),
                             search.segPtr->typePtr == &zelTextToggleOnType});
            // Turns a search that doesn't end into a wrong list for the caller to report, instead
            // of a hang.
            if (found.size() > 10000) {
                break;
            }
        }
        return found;
    }

    // A failed ASSERT leaves only this method; the test's loop goes on to the other checks and
    // stops at HasFailure.
    void VerifyLines()
    {
        ASSERT_EQ(ZelBTreeNumLines(text->tree), NumLines());
        ZelTextLine *linePtr = ZelBTreeFindLine(text->tree, 0);
        for (int line = 0; line < NumLines(); line++) {
            ASSERT_NE(linePtr, nullptr);
            ASSERT_EQ(LineChars(linePtr),
                      model.substr(lineStarts[line], lineStarts[line + 1] - lineStarts[line]))
                << "line " << line;
            linePtr = ZelBTreeNextLine(linePtr);
        }
        ASSERT_NE(linePtr, nullptr);
        EXPECT_EQ(LineChars(linePtr), "\n");
        EXPECT_EQ(ZelBTreeNextLine(linePtr), nullptr);

        // Checks that finding a line by number and numbering a line agree, first on the extra line
        // and then at random, since the walk above uses only the links from line to line.
        for (int i = 0; i < 12; i++) {
            int line = (i == 0) ? NumLines() : Random(0, NumLines());
            linePtr = ZelBTreeFindLine(text->tree, line);
            ASSERT_NE(linePtr, nullptr);
            EXPECT_EQ(ZelBTreeLineIndex(linePtr), line);
        }
    }

    void VerifyToggles()
    {
        for (int t = 0; t < kTags; t++) {
            std::vector<Toggle> all = ModelToggles(t);
            EXPECT_EQ(tags[t]->toggleCount, (int)all.size());
            // A forward search never reports a toggle at its start, a
            // backward one never at its start either: the two whole-text
            // searches see every toggle between them.
            std::vector<Toggle> afterStart, beforeEnd;
            for (const Toggle &toggle : all) {
                if (toggle.offset > 0) {
                    afterStart.push_back(toggle);
                }
                if (toggle.offset < Length()) {
                    beforeEnd.insert(beforeEnd.begin(), toggle);
                }
            }
            EXPECT_EQ(Search(t, 0, Length(), true), afterStart) << "tag " << t;
            EXPECT_EQ(Search(t, Length(), 0, false), beforeEnd) << "tag " << t;
            for (int i = 0; i < 3; i++) {
                // Some ranges span at most 8 characters, so that both ends often fall in the same
                // line or in neighbouring ones; the sum can pass the end and is cut back.
                int from = RandomPlace(), to = Chance(30) ? from + Random(0, 8) : RandomPlace();
                to = std::min(to, Length());
                if (from > to) {
                    std::swap(from, to);
                }
                // A search leaves out a toggle at its start and includes one at its stop. With
                // toggles at 3, 5 and 8, going from 3 to 8 finds 5 and 8, and going back from 8 to
                // 3 finds 5 and 3.
                std::vector<Toggle> forward, backward;
                for (const Toggle &toggle : all) {
                    if (toggle.offset > from && toggle.offset <= to) {
                        forward.push_back(toggle);
                    }
                    if (toggle.offset >= from && toggle.offset < to) {
                        backward.insert(backward.begin(), toggle);
                    }
                }
                EXPECT_EQ(Search(t, from, to, true), forward)
                    << "tag " << t << " forward from " << from << " to " << to;
                EXPECT_EQ(Search(t, to, from, false), backward)
                    << "tag " << t << " backward from " << to << " to " << from;
            }
        }
    }

    // The extra line's position has no bit in the model and must be untagged. Sets are compared
    // because the order of the returned tags doesn't matter, and the array is the caller's to
    // free.
    void VerifyTagsAt()
    {
        for (int i = 0; i < 10; i++) {
            int at = Random(0, Length());
            ZelTextIndex index = IndexOf(at);
            std::set<ZelTextTag *> expected;
            for (int t = 0; t < kTags; t++) {
                bool tagged = at < Length() && bits[t][at];
                EXPECT_EQ(ZelBTreeCharTagged(&index, tags[t]), tagged)
                    << "tag " << t << " at " << at;
                if (tagged) {
                    expected.insert(tags[t]);
                }
            }
            int count = -1;
            ZelTextTag **tagArray = ZelBTreeGetTags(&index, &count);
            EXPECT_EQ(std::set<ZelTextTag *>(tagArray, tagArray + count), expected) << "at " << at;
            ZelTextFree(tagArray);
        }
    }

    // Gravity isn't compared here; a wrong one shows up as a wrong offset after a later insertion
    // at the mark.
    void VerifyMarks()
    {
        for (const auto &[name, mark] : marks) {
            ZelTextIndex index;
            ASSERT_EQ(ZelTextMarkNameToIndex(text, name.c_str(), &index), 0);
            EXPECT_EQ(OffsetOf(index), mark.offset) << name;
        }
    }

    std::mt19937 rng;
    std::string model;                   // the characters of the real lines
    std::vector<int> lineStarts;         // of each real line, then of the extra line
    std::vector<std::vector<char>> bits; // per tag, per character
    // In step with the bits: entry t of both belongs to the same tag.
    std::vector<ZelTextTag *> tags;
    std::map<std::string, ModelMark> marks;
};

TEST_P(RandomEditTest, TheTreeAgreesWithTheModel)
{
    int steps = StepsPerSeed();
    int maxLines = 0, maxDepth = 0;
    for (int step = 0; step < steps; step++) {
        SCOPED_TRACE("step " + std::to_string(step));
        // A panic in the tree's own check comes back as a string, so it fails the test with the
        // step number attached.
        std::string panic = PanicOf([&] { Step(); });
        ASSERT_EQ(panic, "");
        VerifyLines();
        VerifyToggles();
        VerifyTagsAt();
        VerifyMarks();
        // Once tree and model differ, later steps would only repeat the mismatch, so the first bad
        // step ends the run.
        if (HasFailure()) {
            return;
        }
        maxLines = std::max(maxLines, NumLines());
        maxDepth = std::max(maxDepth, Root()->level);
    }
    // Short runs may not grow far enough, so only full ones must prove that a large tree with
    // several levels was covered.
    if (steps >= 1500) {
        EXPECT_GE(maxLines, 2000) << "the sequence reaches a tree of some size";
        EXPECT_GE(maxDepth, 3);
    }
}

// Each seed is a test of its own, so a failing sequence can be run alone.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditTest, ::testing::Values(1u, 2u, 3u));

} // namespace
