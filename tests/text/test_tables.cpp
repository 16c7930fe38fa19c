// The tests' stand-in for the module's boot: the module's table pointers
// are bound to zelmain's own tables, except that Mox_Panic is the tests'
// own, which throws TextPanic instead of raising a Perl exception.
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stdio.h>

#include "text/test_tables.h"
#include "zel/api.h"

namespace {

struct LangVtab langTable;

__attribute__((format(printf, 1, 2))) void
TestPanic(const char *format, ...)
{
    char message[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(message, sizeof(message), format, ap);
    va_end(ap);
    throw TextPanic{message};
}

class TableBinding : public ::testing::Environment {
  public:
    void SetUp() override
    {
#define ZEL_BIND_TABLE(table, slots) table##Get();
        ZEL_FOR_EACH_VTAB(ZEL_BIND_TABLE)
#undef ZEL_BIND_TABLE
        langTable = *LangVtabPtr;
        langTable.Mox_Panic = TestPanic;
        LangVtabPtr = &langTable;
    }
};

const auto *binding = ::testing::AddGlobalTestEnvironment(new TableBinding);

} // namespace
