// tables.cpp: binds the text module's table pointers to zelmain's own
// tables, which the benchmark links, as the module's boot would.
#include "zel/api.h"

void
BindTextTables()
{
#define ZEL_BIND_TABLE(table, slots) table##Get();
    ZEL_FOR_EACH_VTAB(ZEL_BIND_TABLE)
#undef ZEL_BIND_TABLE
}
