/*
 * Builds on ConfigTest's interpreter: SetUp makes a binding table, which Sequence searches or
 * fills and Printed turns back into text, while App must run before Window or Virtuals, since both
 * reach through app.
 */
#include "bind_fixture.h"

void
BindTest::SetUp()
{
    ConfigTest::SetUp();
    table = Zel_CreateBindingTable(interp);
}

void
BindTest::TearDown()
{
    // The table was made with the base's interpreter, so it goes first.
    Zel_DeleteBindingTable(table);
    ConfigTest::TearDown();
}

Zel_Window *
BindTest::App()
{
    app = NewApp();
    app->mainRec->interp = interp;
    app->mainRec->bindings->interp = interp;
    giveId(app, 0x1000);
    return app;
}

Zel_Window *
BindTest::Window(const char *name, ::Window id)
{
    Zel_Window *winPtr = newChild(app, name);
    giveId(winPtr, id);
    return winPtr;
}

ZelPatSeq *
BindTest::Sequence(const char *text, bool create)
{
    unsigned long mask = 0;
    return ZelFindSequence(interp, &table->patternTable, (ClientData)"obj", text,
                           create ? 1 : 0, 1, &mask);
}

std::string
BindTest::Printed(const char *text)
{
    Mox_ResetResult(interp);
    // Sequence creates by default, so printing a new text also adds it to the table.
    ZelPatSeq *psPtr = Sequence(text);
    if (psPtr == NULL) {
        return "error: " + Result();
    }
    Mox_DString ds;
    Mox_DStringInit(&ds);
    ZelPatternText(psPtr, &ds);
    std::string printed = Mox_DStringValue(&ds);
    Mox_DStringFree(&ds);
    return printed;
}
