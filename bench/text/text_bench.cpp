// text_bench: the text tree for 10^3 to 10^6 lines, each tree built by
// one insertion, with the debug flag off.  For each size it prints the
// tree's depth and the time per operation of finding a line by number
// at pseudo-random places, numbering those lines, inserting a line in
// the middle and deleting it again, and a forward search from the start
// to a toggle at the far end of a tag with one short range at each end.
// Beside each: the same work on a std::vector<std::string> of lines
// (indexing, insert and erase in the middle, a scan for the next tagged
// line), the machine's baseline.  The tree's times grow with its depth,
// a step per tenfold; the vector's middle edits and scan grow with n.
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ext/Text/btree_int.h"

void BindTextTables();

namespace {

volatile long sink;

// Keeps a result alive, so that the timed work is not optimised away.
void
keep(long value)
{
    sink = sink + value;
}

// Nanoseconds per operation of `count` calls of op(i).
template <class Op>
double
nsPerOp(long count, Op op)
{
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; i++) {
        op(i);
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / count;
}

long
probe(long i, long n)
{
    return (i * 7919) % n;
}

struct Widget {
    ZelText *text;

    explicit Widget(long lines)
    {
        text = ZelTextNew(ZelText);
        Mox_InitHashTable(&text->tagTable, MOX_STRING_KEYS);
        Mox_InitHashTable(&text->markTable, MOX_STRING_KEYS);
        Mox_InitHashTable(&text->windowTable, MOX_STRING_KEYS);
        text->tree = ZelBTreeCreate(text);
        std::string chars;
        for (long i = 0; i < lines - 1; i++) {
            chars += "line " + std::to_string(i) + " of some text\n";
        }
        ZelTextIndex start = Index(0, 0);
        ZelBTreeInsertChars(&start, chars.c_str());
    }
    ~Widget()
    {
        ZelBTreeDestroy(text->tree);
        Mox_HashSearch search;
        for (Mox_HashEntry *h = Mox_FirstHashEntry(&text->tagTable, &search); h != NULL;
             h = Mox_NextHashEntry(&search)) {
            ZelTextFree(Mox_GetHashValue(h));
        }
        Mox_DeleteHashTable(&text->tagTable);
        Mox_DeleteHashTable(&text->markTable);
        Mox_DeleteHashTable(&text->windowTable);
        ZelTextFree(text);
    }
    ZelTextIndex Index(long line, int charIndex)
    {
        ZelTextIndex index;
        ZelTextMakeIndex(text->tree, (int)line, charIndex, &index);
        return index;
    }
};

struct Figures {
    int depth;
    double findLine, lineIndex, insertDelete, tagSearch;
    double vectorIndex, vectorInsertErase, vectorScan;
};

void
benchTree(long n, Figures *f)
{
    Widget w(n);
    ZelTextBTree *tree = w.text->tree;
    f->depth = tree->rootPtr->level + 1;
    const long lookups = 1000000;

    f->findLine = nsPerOp(lookups, [&](long i) {
        keep((long)ZelBTreeFindLine(tree, (int)probe(i, n)));
    });
    std::vector<ZelTextLine *> lines;
    for (long i = 0; i < 100000; i++) {
        lines.push_back(ZelBTreeFindLine(tree, (int)probe(i, n)));
    }
    f->lineIndex = nsPerOp(lookups, [&](long i) {
        keep(ZelBTreeLineIndex(lines[i % lines.size()]));
    });
    f->insertDelete = nsPerOp(100000, [&](long) {
        ZelTextIndex at = w.Index(n / 2, 0);
        ZelBTreeInsertChars(&at, "a new line of text\n");
        ZelTextIndex from = w.Index(n / 2, 0), to = w.Index(n / 2 + 1, 0);
        ZelBTreeDeleteChars(&from, &to);
    });

    ZelTextTag *tagPtr = ZelTextCreateTag(w.text, "t");
    ZelTextIndex i1 = w.Index(1, 0), i2 = w.Index(1, 4);
    ZelBTreeTag(&i1, &i2, tagPtr, 1);
    i1 = w.Index(n - 2, 0);
    i2 = w.Index(n - 2, 4);
    ZelBTreeTag(&i1, &i2, tagPtr, 1);
    ZelTextIndex start = w.Index(0, 0), end = w.Index(n, 0);
    f->tagSearch = nsPerOp(lookups / 4, [&](long) {
        ZelTextSearch search;
        ZelBTreeStartSearch(&start, &end, tagPtr, &search);
        int found = 0;
        while (found < 3 && ZelBTreeNextTag(&search)) {
            found++;
        }
        keep(search.curIndex.charIndex + found);
    });
}

void
benchVector(long n, Figures *f)
{
    std::vector<std::string> lines;
    std::vector<char> tagged(n, 0);
    for (long i = 0; i < n; i++) {
        lines.push_back("line " + std::to_string(i) + " of some text\n");
    }
    tagged[1] = tagged[n - 2] = 1;

    f->vectorIndex = nsPerOp(1000000, [&](long i) { keep((long)lines[probe(i, n)].size()); });
    long edits = std::max(50L, 20000000 / n);
    f->vectorInsertErase = nsPerOp(edits, [&](long) {
        lines.insert(lines.begin() + n / 2, "a new line of text\n");
        lines.erase(lines.begin() + n / 2);
    });
    f->vectorScan = nsPerOp(edits, [&](long) {
        long line = 2;
        while (line < n && !tagged[line]) {
            line++;
        }
        keep(line);
    });
}

} // namespace

int
main()
{
    BindTextTables();
    printf("Nanoseconds per operation; tree next to std::vector<std::string>;\n"
           "depth counts the tree's levels, the bottom one included.\n");
    printf("%8s %5s | %9s %9s %9s | %10s %10s | %10s %10s\n", "lines", "depth",
           "findLine", "vector[]", "lineIndex", "ins+del", "vector", "tagSearch",
           "vec scan");
    for (long n = 1000; n <= 1000000; n *= 10) {
        Figures f;
        benchTree(n, &f);
        benchVector(n, &f);
        printf("%8ld %5d | %9.1f %9.1f %9.1f | %10.1f %10.1f | %10.1f %10.1f\n", n,
               f.depth, f.findLine, f.vectorIndex, f.lineIndex, f.insertDelete,
               f.vectorInsertErase, f.tagSearch, f.vectorScan);
    }
    return 0;
}
