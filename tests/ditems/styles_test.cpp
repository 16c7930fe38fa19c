// Display styles: the default styles of a widget window and its
// template, the -style option, named styles and their command, style
// objects and their subcommands, deleting styles, and the destruction of
// the windows they belong to.
#include "ditems_fixture.h"

#include "interp/embedded_perl.h"
#include "orb/style/style_int.h"
#include "zel/cmdinfo.h"

namespace {

// Follows display styles from creation to deletion. Styles are made either by items, which take
// their window's default style, or by the style command through StyleCmd; Method then calls a
// style's own command, and SetStyle moves an item from one style to another. Style finds a style
// by its name, and the tests read its reference count, which counts the items attached. Items left
// behind by a deleted named style go back to their window's default, so a test may go on using the
// item but not the style pointer.
class Styles : public DItemTest {
  protected:
    // The style-creating command with the words after its own; status.
    int StyleCmd(const std::vector<const char *> &words)
    {
        // Word 0 is the command's own name, which the usage message quotes.
        std::vector<const char *> all = {"style"};
        all.insert(all.end(), words.begin(), words.end());
        Mox_ResetResult(interp);
        return OrbDItemStyleCmd(app, interp, (int)all.size(), Words(all));
    }

    // A subcommand of a style's object, as a method call runs it.
    int Method(OrbDItemStyle *style, const std::vector<const char *> &words)
    {
        // The style's name stands as word 0, and the usage messages of the subcommands begin with
        // it.
        std::vector<const char *> all = {style->base.name};
        all.insert(all.end(), words.begin(), words.end());
        Mox_ResetResult(interp);
        // The delete subcommand can free the style, so nothing of it is read after this call.
        Lang_CmdInfo *info = style->base.styleCmd;
        return info->proc(info->clientData, interp, (int)all.size(), Words(all));
    }

    int SetStyle(OrbDItem *item, const char *name)
    {
        // ARGV_ONLY confines the change to the style, so the item's text and other options survive
        // the switch.
        return Configure(item, {"-style", name}, ZEL_CONFIG_ARGV_ONLY);
    }

    static int PadX(OrbDItem *item) { return item->base.style->base.pad[0]; }
};

TEST_F(Styles, TheItemsOfAWindowShareItsDefaultStyle)
{
    OrbDItem *a = Create("text"), *b = Create("text");
    EXPECT_EQ(StyleOf(a), "style.t:text") << "a text item has it from the start";
    EXPECT_EQ(a->base.style, b->base.style);
    OrbDItemStyle *style = a->base.style;
    EXPECT_EQ(style->base.flags, ORB_STYLE_DEFAULT);
    // One for each attached item; the window that owns the default style is not counted.
    EXPECT_EQ(style->base.refCount, 2);
    EXPECT_EQ(style->base.zelwin, widget);
    EXPECT_EQ(style->base.anchor, ZEL_ANCHOR_W) << "configured from the defaults";
    EXPECT_EQ(Style("style.t:text"), style);

    ASSERT_EQ(Configure(a, {"-text", "x"}), 0);
    ASSERT_EQ(Configure(b, {"-text", "y"}), 0);
    holder->sizeChanged.clear();
    // The flags say which fields count. The rest of the zeroed record is not applied, so the zero
    // in pad[1] does not overwrite the style's value.
    OrbStyleTemplate tmpl = {};
    tmpl.flags = ORB_TEMPLATE_PADX;
    tmpl.pad[0] = 7;
    Orb_SetDefaultStyleTemplate(widget, &tmpl);
    EXPECT_EQ(PadX(a), 7);
    EXPECT_EQ(holder->sizeChanged.size(), 2u) << "both items are told";
    // The template reaches a default style already in use and its items at once: 2 * 7 = 14 beside
    // the text width.
    EXPECT_EQ(a->base.size[0], ((OrbTextItem *)a)->txt.textW + 14);
}

TEST_F(Styles, ATemplateWaitsForTheDefaultStylesToCome)
{
    OrbStyleTemplate tmpl = {};
    tmpl.flags = ORB_TEMPLATE_PADY | ORB_TEMPLATE_FG(ORB_DITEM_SELECTED) | ORB_TEMPLATE_FONT;
    tmpl.pad[1] = 9;
    tmpl.colors[ORB_DITEM_SELECTED].fg = Zel_GetColor(interp, widget, Zel_GetUid("#123456"));
    tmpl.font = Zel_GetFontStruct(interp, widget, Zel_GetUid("fixed"));
    // No default style exists yet on this window. The template has to be remembered and applied as
    // each default style is made, after the option defaults, or those would overwrite it.
    Orb_SetDefaultStyleTemplate(widget, &tmpl);

    OrbDItem *text = Create("text");
    OrbTextStyle *style = (OrbTextStyle *)text->base.style;
    EXPECT_EQ(style->look.base.pad[1], 9);
    EXPECT_EQ(style->look.base.pad[0], 2) << "not given: the option's";
    EXPECT_STREQ(Zel_NameOfColor(style->look.colors[ORB_DITEM_SELECTED].fg), "#123456");
    EXPECT_STREQ(Zel_NameOfFontStruct(style->font), "fixed");
    // Drawing uses the GC, not the colour field, so a template that replaced only the colour would
    // still draw in the old one.
    EXPECT_EQ(style->look.colors[ORB_DITEM_SELECTED].foreGC->foreground,
              style->look.colors[ORB_DITEM_SELECTED].fg->pixel)
        << "the GCs are made again";

    OrbDItem *window = Create("window");
    ASSERT_EQ(Configure(window, {}), 0);
    EXPECT_EQ(window->base.style->base.pad[1], 9) << "every type takes its part";
    // The widget holds what its template gives for as long as it stands.
    Zel_FreeColor(tmpl.colors[ORB_DITEM_SELECTED].fg);
    Zel_FreeFontStruct(tmpl.font);
}

TEST_F(Styles, TheStyleOptionNamesALiveStyleOfTheItemsType)
{
    OrbDItem *text = Create("text");
    OrbDItem *both = Create("imagetext");
    // Makes sure that style.t:imagetext exists, so that the next line fails on the type and not on
    // the name.
    ASSERT_EQ(Configure(both, {}), 0);
    EXPECT_EQ(SetStyle(text, "style.t:imagetext"), 1);
    EXPECT_EQ(Result(), "Style type mismatch Needed text style but got imagetext style");
    EXPECT_EQ(SetStyle(text, "nosuch"), 1);
    EXPECT_EQ(Result(), "Display style \"nosuch\" not found");
    EXPECT_EQ(StyleOf(text), "style.t:text") << "unchanged";

    // The empty value has two outcomes: an item on its default style keeps it, and an item on a
    // named style, further down, returns to the default.
    EXPECT_EQ(SetStyle(text, ""), 0);
    EXPECT_EQ(StyleOf(text), "style.t:text") << "an empty value keeps a default style";

    ASSERT_EQ(StyleCmd({"text", "-stylename", "bold"}), 0) << Result();
    EXPECT_EQ(SetStyle(text, "bold"), 0) << Result();
    EXPECT_EQ(StyleOf(text), "bold");
    // A count of 0 does not delete a style. The default is still found by name and ready for the
    // item's return, and the same holds for "bold" below.
    EXPECT_EQ(Style("style.t:text")->base.refCount, 0);
    EXPECT_EQ(SetStyle(text, ""), 0);
    EXPECT_EQ(StyleOf(text), "style.t:text") << "an empty value goes back to the default";
    EXPECT_EQ(Style("bold")->base.refCount, 0);
}

TEST_F(Styles, TheStyleOptionGivesTheStyleObject)
{
    OrbDItem *text = Create("text");
    // Gives the Perl calls below their interpreter context, which a threaded Perl needs.
    dTHX;
    Mox_FreeProc *freeProc = nullptr;
    // The procedure takes the record and the field's offset, as the option table would pass them.
    // The value it returns belongs to the interpreter, so it is not to be freed here.
    SV *object = OrbDItemStylePrintProc(nullptr, widget, (char *)text,
                                        offsetof(OrbBaseDItem, style), &freeProc);
    EXPECT_EQ(freeProc, nullptr) << "the interpreter's own value";
    ASSERT_TRUE(sv_isobject(object));
    EXPECT_STREQ(sv_reftype(SvRV(object), 1), "Zel::DItemStyle");
    EXPECT_STREQ(LangString(object), "style.t:text") << "it stands for its name";
    // The object itself is passed, not its name, so a value read from an item can be handed back
    // to -style. The two words are mortal, and Perl frees them later.
    Arg words[2] = {sv_2mortal(newSVpvs("-style")), sv_2mortal(newSVsv(object))};
    Mox_ResetResult(interp);
    EXPECT_EQ(Orb_DItemConfigure(text, 2, words, ZEL_CONFIG_ARGV_ONLY), 0) << Result();
    EXPECT_EQ(StyleOf(text), "style.t:text") << "given back to -style";
}

TEST_F(Styles, DeletingANamedStyleMovesItsItemsToTheirDefault)
{
    ASSERT_EQ(StyleCmd({"text", "-stylename", "wide", "-padx", "10"}), 0) << Result();
    EXPECT_EQ(Result(), "wide");
    OrbDItem *a = Create("text"), *b = Create("text");
    ASSERT_EQ(SetStyle(a, "wide"), 0);
    ASSERT_EQ(SetStyle(b, "wide"), 0);
    EXPECT_EQ(PadX(a), 10);
    OrbDItemStyle *wide = Style("wide");
    EXPECT_EQ(wide->base.refCount, 2);
    // Configuring with "wide" may have reported sizes already; the two counted below belong to the
    // deletion.
    holder->sizeChanged.clear();

    // Deleting walks the attached items, gives each the default style of its window and has its
    // size taken anew. From here on the pointer wide must not be used.
    EXPECT_EQ(Method(wide, {"delete"}), 0) << Result();
    EXPECT_EQ(StyleOf(a), "style.t:text");
    EXPECT_EQ(StyleOf(b), "style.t:text");
    EXPECT_EQ(PadX(a), 2);
    EXPECT_EQ(holder->sizeChanged.size(), 2u);
    EXPECT_EQ(Style("wide"), nullptr);
    EXPECT_EQ(SetStyle(a, "wide"), 1);
    EXPECT_EQ(Result(), "Display style \"wide\" not found");
    // Both items count on the default again, as they did when they were created.
    EXPECT_EQ(Style("style.t:text")->base.refCount, 2);
}

TEST_F(Styles, ADefaultStyleCannotBeDeleted)
{
    OrbDItem *text = Create("text");
    OrbDItemStyle *style = text->base.style;
    EXPECT_EQ(Method(style, {"delete"}), 1);
    EXPECT_EQ(Result(), "Cannot delete default item style");
    EXPECT_EQ(Style("style.t:text"), style);
    // Flags and command are as before, so the refusal comes before any part of the style is taken
    // down.
    EXPECT_EQ(style->base.flags, ORB_STYLE_DEFAULT);
    EXPECT_NE(style->base.styleCmd, nullptr);
}

TEST_F(Styles, TheObjectsSubcommands)
{
    OrbDItem *text = Create("text");
    OrbDItemStyle *style = text->base.style;
    EXPECT_EQ(Method(style, {"cget", "-padx"}), 0);
    EXPECT_EQ(Result(), "2");
    EXPECT_EQ(Method(style, {"configure", "-padx", "5", "-justify", "right"}), 0) << Result();
    EXPECT_EQ(PadX(text), 5);
    // One option gives five fields: its name, database name, class, default and current value.
    // Here the default is 2 and the value set above is 5.
    EXPECT_EQ(Method(style, {"configure", "-padx"}), 0);
    EXPECT_EQ(ResultList(), "-padx padX Pad 2 5");
    EXPECT_EQ(Method(style, {"configure"}), 0);
    std::string all = ResultList();
    // The list has to begin with this text, hence position 0. Entries of two fields, such as -bg,
    // are other names for an option listed elsewhere.
    EXPECT_EQ(all.find("{-anchor anchor Anchor w w} {-bg background} {-fg foreground} "
                       "{-font font Font "),
              0u)
        << all;
    EXPECT_NE(all.find("{-justify justify Justyfy left right}"), std::string::npos);
    EXPECT_NE(all.find("{-background background Background SystemButtonFace SystemButtonFace}"),
              std::string::npos)
        << "the colour row of a colour display";
    EXPECT_EQ(all.find("White"), std::string::npos) << "and not the monochrome one";
    // "c" fits both cget and configure. The first match wins, so reordering the subcommands would
    // change what a short form means.
    EXPECT_EQ(Method(style, {"c", "-padx"}), 0) << "c is cget, the first";
    EXPECT_EQ(Result(), "5");
    EXPECT_EQ(Method(style, {"cget"}), 1);
    EXPECT_EQ(Result(), "wrong # args: should be \"style.t:text cget option\"");
    EXPECT_EQ(Method(style, {"delete", "now"}), 1);
    EXPECT_EQ(Method(style, {}), 1);
    EXPECT_EQ(Result(), "wrong # args: should be \"style.t:text ?option? arg ?arg ...?\".");
    EXPECT_EQ(Method(style, {"configure", "-nosuch", "1"}), 1);
    EXPECT_EQ(Result(), "unknown option \"-nosuch\"");
}

TEST_F(Styles, TheStyleCommandNamesItsStyles)
{
    ASSERT_EQ(StyleCmd({"text"}), 0) << Result();
    std::string first = Result();
    ASSERT_EQ(first.compare(0, 8, "orbStyle"), 0) << first;
    // The counter may have moved on in earlier tests, so the first number is read from the name
    // and not assumed. "orbStyle" has 8 characters.
    int n = std::stoi(first.substr(8));
    ASSERT_EQ(StyleCmd({"image", "-anchor", "e"}), 0) << Result();
    EXPECT_EQ(Result(), "orbStyle" + std::to_string(n + 1));
    OrbDItemStyle *image = Style(("orbStyle" + std::to_string(n + 1)).c_str());
    EXPECT_EQ(image->base.diType, Orb_GetDItemType(nullptr, "image"));
    EXPECT_EQ(image->base.anchor, ZEL_ANCHOR_E);
    EXPECT_EQ(image->base.zelwin, app) << "the main window by default";
    EXPECT_EQ(image->base.flags & ORB_STYLE_DEFAULT, 0);

    // With n = 3, the styles so far are orbStyle3 and orbStyle4, and the program takes orbStyle5
    // itself. The next generated name must then be orbStyle6, since a clash would be refused as an
    // existing style.
    std::string next = "orbStyle" + std::to_string(n + 2);
    ASSERT_EQ(StyleCmd({"text", "-stylename", next.c_str()}), 0) << Result();
    ASSERT_EQ(StyleCmd({"text"}), 0) << Result();
    EXPECT_EQ(Result(), "orbStyle" + std::to_string(n + 3)) << "a program's name is passed over";
}

TEST_F(Styles, TheStyleCommandsMessages)
{
    // In the first row the word list is empty, so the command sees nothing but its own name.
    const struct {
        std::vector<const char *> words;
        const char *message;
    } cases[] = {
        {{}, "wrong # of arguments, should be \"style itemtype ?option value ...\"."},
        {{"nosuch"}, "unknown display type \"nosuch\""},
        {{"text", "-padx"}, "value for \"-padx\" missing"},
        {{"text", "-refwindow", ".nosuch"}, "bad window path name \".nosuch\""},
        {{"text", "-padx", "x"}, "bad screen distance \"x\""},
        {{"text", "-nosuch", "1"}, "unknown option \"-nosuch\""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StyleCmd(c.words), 1);
        EXPECT_EQ(Result(), c.message);
    }
    ASSERT_EQ(StyleCmd({"text", "-stylename", "s"}), 0) << Result();
    EXPECT_EQ(StyleCmd({"text", "-stylename", "s"}), 1);
    EXPECT_EQ(Result(), "style \"s\" already exist");
    EXPECT_EQ(StyleCmd({"text", "-st", "t", "-nosuch", "1"}), 1);
    // The name is free again, so a program can correct its options and use the same name.
    EXPECT_EQ(Style("t"), nullptr) << "a style that fails to configure is deleted";
}

TEST_F(Styles, ANamedStyleGoesWithItsReferenceWindow)
{
    Zel_Window *ref = Child(".ref");
    // The style belongs to .ref while the item using it lives in .t. Destroying .ref must
    // therefore reach an item of another window and move it to the default of its own.
    ASSERT_EQ(StyleCmd({"text", "-stylename", "s", "-refwindow", ".ref", "-padx", "6"}), 0)
        << Result();
    OrbDItemStyle *s = Style("s");
    EXPECT_EQ(s->base.zelwin, ref);
    OrbDItem *text = Create("text");
    ASSERT_EQ(SetStyle(text, "s"), 0);
    EXPECT_EQ(PadX(text), 6);
    Zel_DestroyWindow(ref);
    EXPECT_EQ(Style("s"), nullptr);
    EXPECT_EQ(StyleOf(text), "style.t:text");
}

TEST_F(Styles, AStyleDeletedBeforeItsReferenceWindowLeavesNothingBehind)
{
    Zel_Window *ref = Child(".ref");
    ASSERT_EQ(StyleCmd({"text", "-stylename", "s", "-refwindow", ".ref"}), 0) << Result();
    ASSERT_EQ(Method(Style("s"), {"delete"}), 0);
    // A live style watches its window for destruction. Were the handler to stay after the
    // deletion, destroying the window below would call it with freed memory. The child is new, so
    // its handler list holds nothing else.
    EXPECT_EQ(ref->handlers, nullptr) << "the window no longer names the freed style";
    Zel_DestroyWindow(ref);
}

TEST_F(Styles, TheDestroyedWidgetTakesItsDefaultStylesAlong)
{
    OrbDItem *text = Create("text");
    ASSERT_EQ(Configure(text, {"-text", "a"}), 0);
    OrbDItem *window = Create("window");
    ASSERT_EQ(Configure(window, {}), 0);
    ASSERT_NE(Style("style.t:text"), nullptr);
    Zel_DestroyWindow(widget);
    // The window is gone, so the pointer is cleared and nothing later can use it.
    widget = nullptr;
    EXPECT_EQ(Style("style.t:text"), nullptr);
    EXPECT_EQ(Style("style.t:window"), nullptr);
    Zel_Window *again = Child(".t");
    ItemHolder *second = MakeHolder(again);
    // Styles are found by a name that contains the path, so a style left over from the old .t
    // would be picked up here. The count of 1 shows that this one starts afresh.
    OrbDItem *fresh = Create("text", second);
    EXPECT_EQ(StyleOf(fresh), "style.t:text") << "a new window of the path gets a new one";
    EXPECT_EQ(fresh->base.style->base.refCount, 1);
}

TEST_F(Styles, EachApplicationHasItsOwnStyles)
{
    Mox_Interp *otherInterp = Mox_CreateInterp();
    Zel_Window *otherApp = ZelCreateMainWindow(otherInterp, "PM:0", "other");
    ASSERT_NE(otherApp, nullptr);
    Zel_Window *otherT = Zel_CreateWindowFromPath(otherInterp, otherApp, ".t", nullptr);
    ItemHolder *other = MakeHolder(otherT);
    // Both windows have the path .t, so both default styles have the same name. Only a separate
    // table for each application keeps them apart, and destroying one application must empty its
    // own table alone.
    OrbDItem *mine = Create("text"), *theirs = Create("text", other);
    EXPECT_EQ(StyleOf(mine), "style.t:text");
    EXPECT_EQ(StyleOf(theirs), "style.t:text");
    EXPECT_NE(mine->base.style, theirs->base.style);
    EXPECT_EQ(theirs->base.style->base.interp, otherInterp);
    Zel_DestroyWindow(otherApp);
    EXPECT_EQ(StyleOf(mine), "style.t:text") << "the other's going leaves mine";
    EXPECT_EQ(Style("style.t:text"), mine->base.style);
}

// Panics, run inside a Perl eval: the item's attachment is what it was.
struct PanicCase {
    OrbDItem *item;
    OrbDItemStyle *style;
    bool attach;
};

// Perl leaves a dying call by a long jump, which runs no C++ destructors. For that reason this
// function holds only plain pointers, and the case record belongs to the caller.
void
attachOrDetach(void *data)
{
    PanicCase *c = (PanicCase *)data;
    if (c->attach) {
        // The two calls take their arguments in opposite order: style then item here, item then
        // style below.
        OrbDItemStyleAttach(c->style, c->item);
    } else {
        OrbDItemStyleRemoveItem(c->item, c->style);
    }
}

TEST_F(Styles, AttachingTwiceOrDetachingAStrangerPanics)
{
    OrbDItem *text = Create("text");
    ASSERT_EQ(StyleCmd({"text", "-stylename", "s"}), 0);
    // The item has been attached to its default style since its creation, so attaching it there
    // again is the error.
    PanicCase twice = {text, text->base.style, true};
    Outcome outcome = RunInEval(attachOrDetach, &twice);
    EXPECT_TRUE(outcome.died);
    EXPECT_NE(outcome.stderrText.find("DItem is already associated with style"), std::string::npos)
        << outcome.stderrText;
    // "s" exists but has no items, so detaching the item from it finds no entry to remove.
    PanicCase stranger = {text, Style("s"), false};
    outcome = RunInEval(attachOrDetach, &stranger);
    EXPECT_TRUE(outcome.died);
    EXPECT_NE(outcome.stderrText.find("DItem is not associated with style"), std::string::npos)
        << outcome.stderrText;
    // Both panics come before the count is touched: the second attach adds nothing, and the failed
    // detach leaves the default style's own count alone.
    EXPECT_EQ(text->base.style->base.refCount, 1);
}

} // namespace
