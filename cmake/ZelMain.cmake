# ZelMain.cmake --
#
#	zelmain, the Perl extension module Zel: the binding layer (binding/),
#	the toolkit core (core/), the Orb widget support (orb/), the
#	platform port (os2/) over the platform stand-in (pm/), and the
#	widget kit (kit/) with direct calls for the widgets inside it.  Its objects
#	form one library so that the C++ unit tests can link the same code.

file(GLOB_RECURSE ZELMAIN_SOURCES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/binding/*.cpp"
    "${CMAKE_SOURCE_DIR}/core/*.cpp"
    "${CMAKE_SOURCE_DIR}/orb/*.cpp"
    "${CMAKE_SOURCE_DIR}/os2/*.cpp"
    "${CMAKE_SOURCE_DIR}/kit/*.cpp")

add_library(zelmain_objs OBJECT ${ZELMAIN_SOURCES})
add_dependencies(zelmain_objs zel_vtab_macros)
target_include_directories(zelmain_objs PUBLIC ${ZEL_INCLUDE_DIRS}
    PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(zelmain_objs PUBLIC zel_perl_flags zel_warnings zelpm
    PkgConfig::PIXMAN)
set_target_properties(zelmain_objs PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

zel_perl_module(zelmain PACKAGE Zel ARCHDIR "${ZEL_BLIB_ARCH}"
    SOURCES $<TARGET_OBJECTS:zelmain_objs>)
target_link_libraries(zelmain PRIVATE zelmain_objs)
