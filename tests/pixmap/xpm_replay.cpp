/*
 * xpm_replay.cpp --
 *
 *	Replays a corpus of XPM files through the pixmap image type, as a
 *	file and as "-data": each must fail with its message or give an
 *	image of bounded size that is built and drawn in a window.  A file
 *	whose text says "expect: File format error" or "expect: WxH" must
 *	give exactly that.  The corpus is tests/pixmap/corpus, or the
 *	directory $ZEL_XPM_CORPUS names.  The build compiles the module's
 *	sources for this program with the address and undefined-behaviour
 *	sanitizers, so that a read past a buffer or an overflow in them
 *	fails the replay.
 */
#include "image_fixture.h"

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "zel/api.h"
#include "zel/image.h"
#include "zel/window.h"

namespace {

void
ignoreChange(ClientData, int, int, int, int, int, int)
{
}

std::string
corpusDir()
{
    const char *dir = getenv("ZEL_XPM_CORPUS");
    return dir != NULL ? dir : ZEL_SOURCE_DIR "/tests/pixmap/corpus";
}

std::vector<std::string>
corpusFiles(const std::string &dir)
{
    std::vector<std::string> files;
    DIR *d = opendir(dir.c_str());
    if (d == NULL) {
        return files;
    }
    while (struct dirent *entry = readdir(d)) {
        if (entry->d_name[0] != '.') {
            files.push_back(dir + "/" + entry->d_name);
        }
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return files;
}

std::string
contents(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/* What the text says it must give: the words after "expect: " up to the
 * end of their comment; empty when it says nothing. */
std::string
expectation(const std::string &text)
{
    size_t from = text.find("expect: "), to;
    if (from == std::string::npos || (to = text.find(" */", from)) == std::string::npos) {
        return "";
    }
    return text.substr(from + 8, to - from - 8);
}

class XpmReplay : public ImageModuleTest {
  protected:
    /* Makes the image from the words, checks the outcome and, for an
     * image, builds and draws its instance. */
    void Replay(const std::string &label, const std::string &want,
                const std::vector<std::string> &options)
    {
        std::vector<std::string> words = {"create", "pixmap", "replayed"};
        words.insert(words.end(), options.begin(), options.end());
        int status = Image(words);
        std::string result = Result();
        if (status != 0) {
            EXPECT_FALSE(result.empty()) << label << ": a failure says why";
            if (!want.empty()) {
                EXPECT_EQ(result, want) << label;
            }
            return;
        }
        Zel_Image *use = Zel_GetImage(interp, window, "replayed", ignoreChange, NULL);
        ASSERT_NE(use, nullptr) << label << ": " << Result();
        int width, height;
        Zel_SizeOfImage(use, &width, &height);
        EXPECT_TRUE(ZelImageSizeFits(width, height)) << label;
        if (!want.empty()) {
            EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), want) << label;
        }
        Pixmap target = ImageTestFilledPixmap(window, 8, 8, 0);
        Zel_RedrawImage(use, 0, 0, std::min(width, 8), std::min(height, 8), target, 0, 0);
        Zel_FreePixmap(window->display, target);
        Zel_FreeImage(use);
        Image({"delete", "replayed"});
    }

    Zel_Window *window = nullptr;
};

TEST_F(XpmReplay, EveryFileFailsWithItsMessageOrGivesABoundedImage)
{
    std::vector<std::string> files = corpusFiles(corpusDir());
    ASSERT_FALSE(files.empty()) << "no corpus in " << corpusDir();
    window = Window("replay");
    Zel_MakeWindowExist(window);
    for (const std::string &file : files) {
        std::string text = contents(file);
        std::string want = expectation(text);
        Replay(file, want, {"-file", file});
        if (text.find('\0') == std::string::npos) {
            Replay(file + " as -data", want, {"-data", text.empty() ? " " : text});
        }
    }
    Zel_DestroyWindow(window);
}

} // namespace
