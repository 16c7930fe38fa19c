# ZelVtabMacros.cmake --
#
#	Generates zel/vtab_macros.h from the slot lists: for a module, every
#	published name becomes a call through the table its boot bound.

file(GLOB ZEL_VTAB_DEFS "${CMAKE_SOURCE_DIR}/include/zel/vtab/*.def")
# The photo module's own table is not zelmain's: its names stay direct
# calls inside that module.
list(FILTER ZEL_VTAB_DEFS EXCLUDE REGEX "/ZelimgphotoVtab\\.def$")
set(ZEL_VTAB_MACROS "${CMAKE_BINARY_DIR}/include/zel/vtab_macros.h")
add_custom_command(
    OUTPUT "${ZEL_VTAB_MACROS}"
    COMMAND ${PERL_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/gen-vtab-macros"
            "${ZEL_VTAB_MACROS}" ${ZEL_VTAB_DEFS}
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/gen-vtab-macros" ${ZEL_VTAB_DEFS}
    COMMENT "Generating zel/vtab_macros.h")
add_custom_target(zel_vtab_macros DEPENDS "${ZEL_VTAB_MACROS}")
