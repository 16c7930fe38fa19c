// The words of the image command: which subcommand a word selects, the
// usage messages, and the messages for missing images and types; and
// images emptied under a user that lets go of its instance when told, or
// at the end of their application.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "core_window/window_fixture.h"
#include "embedded_perl.h"
#include "zel/image.h"

namespace {

// A type whose images are as large as their -size option (1 by 1 without).
// Its data is the master; the delete procedure notes the image's name.
char tinyDeletedName[32];

int
tinyCreate(Mox_Interp *interp, const char *name, int argc, Arg *args,
           Zel_ImageType *typePtr, Zel_ImageMaster *master,
           ClientData *masterDataPtr)
{
    int size = 1;
    // The number is read only for exactly "-size n"; other options are ignored and leave the size
    // at 1. A size that is no integer refuses the image before any data is set.
    if (argc == 2 && strcmp(LangString(args[0]), "-size") == 0
            && Mox_GetInt(interp, args[1], &size) != 0) {
        return 1;
    }
    *masterDataPtr = master;
    // One call gives both the changed area and the new size. With "-size 7" the area is 7 by 7
    // from the origin in an image of 7 by 7, and "image width" then answers 7.
    Zel_ImageChanged(master, 0, 0, size, size, size, size);
    return 0;
}

// These images are never drawn, so an instance has no data of its own and tinyFree has nothing to
// release.
ClientData
tinyGet(Zel_Window *, ClientData)
{
    return NULL;
}

void
tinyDisplay(ClientData, Display *, Drawable, int, int, int, int, int, int)
{
}

void
tinyFree(ClientData, Display *)
{
}

// The name is still there to be asked for when the type's data is released. The copy is cut at 31
// characters; a test empties the buffer beforehand to see whether this ran.
void
tinyDelete(ClientData masterData)
{
    snprintf(tinyDeletedName, sizeof(tinyDeletedName), "%s",
             Zel_NameOfImage((Zel_ImageMaster *)masterData));
}

// One application serves the tests that go through run(). It is made by the first command and
// kept, so images left by one test would be seen by the next.
FakeApp *app;

// The words end at the first NULL or after six. The result is a copy, cut at 255 characters, so
// that it can be read after the eval has ended.
struct Command {
    const char *words[6];
    int status;
    char result[256];
};

// Runs inside a Perl eval, on behalf of run(). The first call also registers the "tiny" type and
// makes the application, so anything that uses either must come after a command.
void
runCommand(void *arg)
{
    dTHX;
    Command *command = (Command *)arg;
    Arg args[6];
    int argc = 0;

    if (app == NULL) {
        Zel_ImageType tiny = {"tiny", tinyCreate, tinyGet, tinyDisplay,
                              tinyFree, tinyDelete, NULL};
        Zel_CreateImageType(&tiny);
        app = newFakeApp("images:0");
        app->mainWindow->mainRec->interp = Mox_CreateInterp();
    }
    Mox_Interp *interp = app->mainWindow->mainRec->interp;
    // The bound is tested before the word, since six words leave no NULL at the end. The values
    // are mortal: Perl releases them, even if the command croaks.
    while (argc < 6 && command->words[argc] != NULL) {
        args[argc] = sv_2mortal(newSVpv(command->words[argc], 0));
        argc++;
    }
    // Without this, a subcommand that succeeds silently, such as "image d", could show the message
    // of the one before.
    Mox_ResetResult(interp);
    command->status = Zel_ImageCmd(app->mainWindow, interp, argc, args);
    snprintf(command->result, sizeof(command->result), "%s",
             Mox_GetResult(interp));
}

// Takes at most six words, the size of the array. The command starts zeroed, so the unused places
// are the NULLs that end the list. A failing status is left to the caller; only an escaped Perl
// error counts against the test here.
Command
run(std::initializer_list<const char *> words)
{
    Command command = {};
    int i = 0;
    for (const char *word : words) {
        command.words[i++] = word;
    }
    EvalOutcome outcome = runInPerlEval(runCommand, &command);
    EXPECT_EQ(outcome.error, "");
    return command;
}

// Starts with the quote that closes the refused word, so a case puts the opening text and the word
// in front of it.
const char badOption[] =
    "\": must be create, delete, height, names, type, types, or width";

struct WordCase {
    std::initializer_list<const char *> words;
    int status;
    std::string result;
};

TEST(ImageCommand, WordsAndTheirMessages)
{
    // "t" and "typ" are refused because they fit both "type" and "types", whereas "type" in full
    // is taken although it begins the other. One letter is enough where a single subcommand fits:
    // "c" gets as far as the usage of create. Type names get no such treatment, so "tin" does not
    // find "tiny". Deleting no names at all succeeds.
    const WordCase cases[] = {
        {{"image"}, 1, "wrong # args: should be \"image option ?args?\""},
        {{"image", "t"}, 1, std::string("bad option \"t") + badOption},
        {{"image", "typ", "x"}, 1, std::string("bad option \"typ") + badOption},
        {{"image", ""}, 1, std::string("bad option \"") + badOption},
        {{"image", "remove", "x"}, 1, std::string("bad option \"remove") + badOption},
        {{"image", "createx", "tiny"}, 1, std::string("bad option \"createx") + badOption},
        {{"image", "c"}, 1, "wrong # args: should be \"image create type ?name? ?options?\""},
        {{"image", "create", "nosuch"}, 1, "image type \"nosuch\" doesn't exist"},
        {{"image", "create", "tin"}, 1, "image type \"tin\" doesn't exist"},
        {{"image", "d"}, 0, ""},
        {{"image", "del", "nosuch"}, 1, "image \"nosuch\" doesn't exist"},
        {{"image", "h"}, 1, "wrong # args: should be \"image height name\""},
        {{"image", "height", "nosuch"}, 1, "image \"nosuch\" doesn't exist"},
        {{"image", "w", "a", "b"}, 1, "wrong # args: should be \"image width name\""},
        {{"image", "width", "nosuch"}, 1, "image \"nosuch\" doesn't exist"},
        {{"image", "n", "x"}, 1, "wrong # args: should be \"image names\""},
        {{"image", "type"}, 1, "wrong # args: should be \"image type name\""},
        {{"image", "type", "nosuch"}, 1, "image \"nosuch\" doesn't exist"},
        {{"image", "types", "x"}, 1, "wrong # args: should be \"image types\""},
        {{"image", "types"}, 0, "tiny"},
    };
    for (const WordCase &c : cases) {
        Command command = run(c.words);
        std::string words;
        for (const char *word : c.words) {
            words += std::string(" ") + word;
        }
        EXPECT_EQ(command.status, c.status) << words;
        EXPECT_EQ(std::string(command.result), c.result) << words;
    }
}

TEST(ImageCommand, PrefixesOfTheLongerNamesSelectTheirSubcommands)
{
    // The lines depend on their order: the image made here answers the queries and is deleted near
    // the end, which the last query confirms.
    ASSERT_EQ(run({"image", "cr", "tiny", "pic", "-size", "7"}).status, 0);
    EXPECT_STREQ(run({"image", "wi", "pic"}).result, "7");
    EXPECT_STREQ(run({"image", "heig", "pic"}).result, "7");
    EXPECT_STREQ(run({"image", "type", "pic"}).result, "tiny");
    EXPECT_EQ(run({"image", "n"}).status, 0);
    EXPECT_EQ(run({"image", "de", "pic"}).status, 0);
    EXPECT_STREQ(run({"image", "width", "pic"}).result,
                 "image \"pic\" doesn't exist");
}

// A use whose change procedure lets go of its instance, as a widget may
// when its image goes away under it.
struct DroppingUse {
    const char *name;
    Zel_Image *image;
};

void
dropWhenTold(ClientData clientData, int, int, int, int, int, int)
{
    DroppingUse *use = (DroppingUse *)clientData;

    // Clearing the pointer keeps a second notice during the same command from freeing the instance
    // again, and shows the test that the use let go.
    if (use->image != NULL) {
        Zel_FreeImage(use->image);
        use->image = NULL;
    }
}

// Registers the use itself as the client data, so it must stay in place while the instance lives.
// Needs the application, so a command has to run first.
void
getDroppingUse(void *arg)
{
    DroppingUse *use = (DroppingUse *)arg;

    use->image = Zel_GetImage(app->mainWindow->mainRec->interp,
                              app->mainWindow, use->name, dropWhenTold, use);
}

struct DropCase {
    std::initializer_list<const char *> words;
    const char *widthAfter;
};

TEST(ImageInstances, AUseLettingGoWhenToldLeavesTheImageWhole)
{
    // The old image is emptied in two ways: by deleting it, and by creating another under its
    // name. In both the use drops its instance midway; afterwards the name is either unknown or
    // belongs to the new image, 3 wide instead of 1.
    const DropCase cases[] = {
        {{"image", "delete", "drop"}, "image \"drop\" doesn't exist"},
        {{"image", "create", "tiny", "drop", "-size", "3"}, "3"},
    };
    for (const DropCase &c : cases) {
        DroppingUse use = {"drop", NULL};
        ASSERT_EQ(run({"image", "create", "tiny", "drop"}).status, 0);
        ASSERT_EQ(runInPerlEval(getDroppingUse, &use).error, "");
        ASSERT_NE(use.image, nullptr);
        // Emptied after the creation, so that a name found later was noted during the command
        // under test.
        tinyDeletedName[0] = '\0';

        Command command = run(c.words);
        std::string words = *(c.words.begin() + 1);
        EXPECT_EQ(command.status, 0) << words;
        EXPECT_EQ(use.image, nullptr) << words << ": the use let go";
        EXPECT_STREQ(tinyDeletedName, "drop") << words << ": the type's data released";
        EXPECT_STREQ(run({"image", "width", "drop"}).result, c.widthAfter)
            << words;
        // Removes the image that the create case leaves. After the delete case the name is already
        // unknown, and that status is ignored.
        run({"image", "delete", "drop"});
    }
}

// The end of an application whose image "last" nothing uses.
void
endApplication(void *)
{
    dTHX;
    // A separate application with its own interpreter, so that deleting all its images leaves
    // those of the shared one alone.
    FakeApp *ending = newFakeApp("ending:0");
    Mox_Interp *interp = Mox_CreateInterp();
    Arg args[4] = {sv_2mortal(newSVpvs("image")), sv_2mortal(newSVpvs("create")),
                   sv_2mortal(newSVpvs("tiny")), sv_2mortal(newSVpvs("last"))};

    ending->mainWindow->mainRec->interp = interp;
    // If the creation fails nothing is deleted, the noted name stays empty, and the test fails on
    // that.
    if (Zel_ImageCmd(ending->mainWindow, interp, 4, args) == 0) {
        ZelDeleteAllImages(ending->mainWindow->mainRec);
    }
}

TEST(ImageInstances, TheEndOfAnApplicationLeavesTypesTheNamesOfTheirImages)
{
    run({"image", "types"});    /* registers the type */
    tinyDeletedName[0] = '\0';
    ASSERT_EQ(runInPerlEval(endApplication, NULL).error, "");
    EXPECT_STREQ(tinyDeletedName, "last");
}

} // namespace
