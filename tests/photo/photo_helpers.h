/*
 * photo_helpers.h --
 *
 *	The module's side of the photo tests: words made as Perl values,
 *	photos made and run through their command, pixels read back, and
 *	calls of zelmain caught on their way through the tables.
 */
#ifndef TESTS_PHOTO_HELPERS_H
#define TESTS_PHOTO_HELPERS_H

#include "photo_fixture.h"

#include "ext/Photo/photo_int.h"

#include <functional>

/* A word of a command. */
Arg Word(const char *text);
Arg Number(long value);
/* Rows of colour names, as put takes them. */
Arg Rows(const std::vector<std::vector<const char *>> &rows);

class PhotoCase : public PhotoTest {
  protected:
    void TearDown() override;

    /* A new photo made with "image create photo name options...". */
    PhotoMasterRecord *Make(const char *name, std::vector<Arg> options = {});
    /* Runs the photo's command: name, then the words. */
    int Photo(PhotoMasterRecord *master, std::vector<Arg> words);
    /* The pixel at (x, y) of the master as "rrggbb". */
    static std::string Pixel(PhotoMasterRecord *master, int x, int y);
    /* The master's pixels of row y from x0 to x1 inclusive. */
    static std::vector<std::string> Row(PhotoMasterRecord *master, int y, int x0, int x1);
    /* A child window of the main window, on the colormap when given. */
    Zel_Window *Window(const char *name, Colormap colormap = None);

  private:
    std::vector<std::string> images_;
};

/* Points a table pointer at a copy of its table while the copy lives:
 * the module's calls through it can be caught slot by slot. */
template <class Table>
struct TableCopy {
    Table **pointer;
    Table *real;
    Table copy;

    explicit TableCopy(Table **tablePtr) : pointer(tablePtr), real(*tablePtr), copy(**tablePtr)
    {
        *pointer = &copy;
    }
    ~TableCopy() { *pointer = real; }
};

/* Counts the strips carried by ZelPutImage while it lives. */
class PutImageCounter {
  public:
    PutImageCounter();
    ~PutImageCounter();
    struct Strip {
        int x, y, width, height;
    };
    std::vector<Strip> strips;
    TableCopy<ZelintVtab> table{&ZelintVtabPtr};
};

/* Notes the colours asked of XAllocColor while it lives. */
class AllocColorRecorder {
  public:
    AllocColorRecorder();
    ~AllocColorRecorder();
    std::vector<XColor> asked;
    TableCopy<XlibVtab> table{&XlibVtabPtr};
};

#endif
