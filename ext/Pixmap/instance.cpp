/*
 * instance.cpp --
 *
 *	A pixmap image in one window: the colour each key takes there, and
 *	the picture, which the platform's procedures of OrbimgxpmVtab make
 *	from the pixels handed to them.  The colour of a line is the one
 *	given for the window's kind of visual, else the first one given
 *	under any context but the symbolic name.
 */
#include "ext/Pixmap/xpm_int.h"

#include <ctype.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string_view>
#include <unordered_map>

namespace {

/* The context keys a colour may be given under. */
const char *const kContextKeys[] = {"m", "g4", "g", "c", "s"};

/* The length of the context key at text, which a white-space character
 * must follow; 0 when text does not start with one. */
size_t
contextKeyAt(const char *text)
{
    for (const char *key : kContextKeys) {
        size_t length = strlen(key);
        if (strncmp(text, key, length) == 0 && text[length] != '\0'
                && isspace((unsigned char)text[length])) {
            return length;
        }
    }
    return 0;
}

const char *
skipSpace(const char *text)
{
    while (isspace((unsigned char)*text)) {
        text++;
    }
    return text;
}

/* The context key that suits the window's visual best. */
const char *
bestKey(Zel_Window *winPtr)
{
    int visualClass = winPtr->visual->c_class;
    bool mono = visualClass == StaticGray || visualClass == GrayScale;

    if (!mono) {
        return "c";
    }
    return winPtr->depth == 1 ? "m" : winPtr->depth == 4 ? "g4" : winPtr->depth > 4 ? "g" : "";
}

/* The colour text chosen for a colour line: the one under the best key,
 * else the first under another key than "s"; empty when there is none. */
std::string
chooseColor(const char *text, const char *best)
{
    std::string value, key, choice;

    while ((text = XpmNextColorValue(text, &value, &key)) != NULL) {
        if (value.empty()) {
            continue;
        }
        if (key == best) {
            return value;
        }
        if (choice.empty() && key != "s") {
            choice = value;
        }
    }
    return choice;
}

/* The colour of a text: NULL for "None" (transparent), black when the
 * window cannot have it (its message stays in the result). */
XColor *
colorOf(Mox_Interp *interp, Zel_Window *winPtr, const std::string &text)
{
    if (strcasecmp(text.c_str(), "None") == 0) {
        return NULL;
    }
    XColor *color = Zel_GetColor(interp, winPtr, Zel_GetUid(text.c_str()));
    return color != NULL ? color : Zel_GetColor(interp, winPtr, Zel_GetUid("black"));
}

/*
 * The colour entries of an instance are kept behind their count, since
 * a configuration changes the master's number of colours before the old
 * entries are given back.
 */
struct ColorBlock {
    size_t count;
    OrbXpmColor entries[1];
};

ColorBlock *
blockOf(OrbXpmColor *colors)
{
    return (ColorBlock *)((char *)colors - offsetof(ColorBlock, entries));
}

void
freeColors(OrbXpmInstance *instance)
{
    if (instance->colors == NULL) {
        return;
    }
    ColorBlock *block = blockOf(instance->colors);
    for (size_t i = 0; i < block->count; i++) {
        if (block->entries[i].color != NULL) {
            Zel_FreeColor(block->entries[i].color);
        }
        free(block->entries[i].keyString);
    }
    free(block);
    instance->colors = NULL;
}

/* The colour entries of the master's colour lines for the window. */
OrbXpmColor *
makeColors(Mox_Interp *interp, OrbXpmMaster *master, Zel_Window *winPtr)
{
    ColorBlock *block = (ColorBlock *)calloc(
        1, sizeof(ColorBlock) + (size_t)master->ncolors * sizeof(OrbXpmColor));
    const char *best = bestKey(winPtr);
    int cpp = master->cpp;

    if (block == NULL) {
        return NULL;
    }
    block->count = (size_t)master->ncolors;
    OrbXpmColor *colors = block->entries;
    for (int i = 0; i < master->ncolors; i++) {
        const char *line = master->lines[1 + i];
        OrbXpmColor *entry = &colors[i];
        if (cpp == 1) {
            entry->keyChar = line[0];
        } else if ((entry->keyString = (char *)malloc((size_t)cpp)) != NULL) {
            memcpy(entry->keyString, line, (size_t)cpp);
        }
        std::string choice = chooseColor(line + cpp, best);
        entry->color = colorOf(interp, winPtr, choice.empty() ? "black" : choice);
    }
    return colors;
}

/*
 * KeyIndex --
 *
 *	Finds the first colour entry of a key.  Keys of one character are
 *	looked up in a table of 256, longer keys through a hash of their
 *	bytes, so that the lookup stays quick for any number of colours.
 */
class KeyIndex {
  public:
    KeyIndex(const OrbXpmMaster *master, const OrbXpmColor *colors) : cpp_(master->cpp)
    {
        for (int &entry : single_) {
            entry = -1;
        }
        for (int i = master->ncolors - 1; i >= 0; i--) {
            if (cpp_ == 1) {
                single_[(unsigned char)colors[i].keyChar] = i;
            } else if (colors[i].keyString != NULL) {
                multi_[std::string_view(colors[i].keyString, (size_t)cpp_)] = i;
            }
        }
    }

    int Find(const char *key) const
    {
        if (cpp_ == 1) {
            return single_[(unsigned char)*key];
        }
        auto found = multi_.find(std::string_view(key, (size_t)cpp_));
        return found != multi_.end() ? found->second : -1;
    }

  private:
    int cpp_;
    int single_[256];
    std::unordered_map<std::string_view, int> multi_;
};

/* Hands every pixel whose key has a colour entry to the platform; a key
 * that runs past the end of its row matches nothing. */
void
setPixels(OrbXpmMaster *master, OrbXpmInstance *instance, XImage *image, XImage *mask,
          int *transparentPtr)
{
    KeyIndex index(master, instance->colors);
    size_t cpp = (size_t)master->cpp;

    for (int y = 0; y < master->height; y++) {
        const char *row = master->lines[1 + master->ncolors + y];
        size_t length = strlen(row);
        for (int x = 0; x < master->width && ((size_t)x + 1) * cpp <= length; x++) {
            int found = index.Find(row + (size_t)x * cpp);
            if (found >= 0) {
                OrbXpmSetPixel(instance, image, mask, x, y, &instance->colors[found],
                               transparentPtr);
            }
        }
    }
}

} // namespace

/*
 * XpmNextColorValue --
 *
 *	Reads one context key and its colour from the text of a colour line
 *	after its key: the colour is every word up to the next context key.
 *	Answers the rest of the text, or NULL when no context key starts it.
 */
const char *
XpmNextColorValue(const char *text, std::string *valuePtr, std::string *keyPtr)
{
    text = skipSpace(text);
    size_t keyLength = contextKeyAt(text);
    if (keyLength == 0) {
        return NULL;
    }
    keyPtr->assign(text, keyLength);
    text = skipSpace(text + keyLength);
    valuePtr->clear();
    while (*text != '\0' && contextKeyAt(text) == 0) {
        const char *wordEnd = text;
        while (*wordEnd != '\0' && !isspace((unsigned char)*wordEnd)) {
            wordEnd++;
        }
        if (!valuePtr->empty()) {
            valuePtr->push_back(' ');
        }
        valuePtr->append(text, (size_t)(wordEnd - text));
        text = skipSpace(wordEnd);
    }
    return text;
}

/*
 * XpmBuildInstance --
 *
 *	Makes the instance's colours and picture from the master's lines.
 */
void
XpmBuildInstance(Mox_Interp *interp, OrbXpmMaster *master, OrbXpmInstance *instance)
{
    XImage *image = NULL, *mask = NULL;
    int transparent = 0;

    if (master->lines == NULL) {
        return;
    }
    OrbXpmAllocTmpImage(master, instance, &image, &mask);
    instance->colors = makeColors(interp, master, instance->window);
    if (instance->colors != NULL) {
        setPixels(master, instance, image, mask, &transparent);
    }
    OrbXpmRealizePixmap(master, instance, image, mask, transparent);
    OrbXpmFreeTmpImage(master, instance, image, mask);
}

/*
 * ImgXpmInstanceFor --
 *
 *	The get procedure of the type: the instance of the window, made
 *	when the window has none yet.
 */
ClientData
ImgXpmInstanceFor(Zel_Window *winPtr, ClientData masterData)
{
    OrbXpmMaster *master = (OrbXpmMaster *)masterData;
    OrbXpmInstance *instance;

    for (instance = master->instances; instance != NULL; instance = instance->next) {
        if (instance->window == winPtr) {
            instance->refCount++;
            return instance;
        }
    }
    instance = (OrbXpmInstance *)safecalloc(1, sizeof(OrbXpmInstance));
    instance->refCount = 1;
    instance->master = master;
    instance->window = winPtr;
    instance->next = master->instances;
    master->instances = instance;
    OrbXpmAllocInstanceData(master, instance);
    ImgXpmRefreshInstance(instance);
    if (instance->next == NULL) {
        Zel_ImageChanged(master->token, 0, 0, master->width, master->height, master->width,
                         master->height);
    }
    return instance;
}

/*
 * ImgXpmRefreshInstance --
 *
 *	Builds the instance's colours and picture again from its master.
 */
void
ImgXpmRefreshInstance(OrbXpmInstance *instance)
{
    Zel_Window *winPtr = instance->window;

    if (instance->pixmap != None) {
        Zel_FreePixmap(winPtr->display, instance->pixmap);
        instance->pixmap = None;
    }
    OrbXpmFreeInstanceData(instance, 0);
    freeColors(instance);
    if (winPtr->windowId == None) {
        Zel_MakeWindowExist(winPtr);
    }
    XpmBuildInstance(instance->master->interp, instance->master, instance);
}

/* The display procedure of the type: the platform draws. */
void
ImgXpmDraw(ClientData instanceData, Display *display, Drawable drawable, int imageX,
           int imageY, int width, int height, int drawableX, int drawableY)
{
    OrbXpmDisplay((OrbXpmInstance *)instanceData, display, drawable, imageX, imageY, width,
                  height, drawableX, drawableY);
}

/*
 * ImgXpmRelease --
 *
 *	The free procedure of the type: one use of the instance ends; with
 *	the last one it goes, at once.
 */
void
ImgXpmRelease(ClientData instanceData, Display *display)
{
    OrbXpmInstance *instance = (OrbXpmInstance *)instanceData;
    OrbXpmMaster *master = instance->master;

    if (--instance->refCount > 0) {
        return;
    }
    if (instance->pixmap != None) {
        Zel_FreePixmap(display, instance->pixmap);
        instance->pixmap = None;
    }
    OrbXpmFreeInstanceData(instance, 1);
    freeColors(instance);
    OrbXpmInstance **link = &master->instances;
    while (*link != instance) {
        link = &(*link)->next;
    }
    *link = instance->next;
    safefree(instance);
}
