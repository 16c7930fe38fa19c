# ZelPerl.cmake --
#
#	Finds the Perl that the toolkit extends and defines zel_perl_module(),
#	which builds one extension module in Perl's layout: the module Zel
#	becomes <arch>/auto/Zel/Zel.so, Zel::Mwm <arch>/auto/Zel/Mwm/Mwm.so.
#	Modules are compiled with the installed Perl's own flags (a threaded
#	Perl changes the ABI of every Perl call) and never link against
#	another module: unresolved Perl symbols are left to the perl binary.

find_program(PERL_EXECUTABLE perl REQUIRED)

function(zel_perl_config var key)
    execute_process(
        COMMAND ${PERL_EXECUTABLE} -MConfig -e "print \$Config{${key}}"
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

zel_perl_config(PERL_ARCHLIB archlibexp)
zel_perl_config(PERL_CCFLAGS ccflags)
zel_perl_config(PERL_USEITHREADS useithreads)
set(PERL_CORE_DIR "${PERL_ARCHLIB}/CORE")
if(NOT EXISTS "${PERL_CORE_DIR}/perl.h")
    message(FATAL_ERROR "perl.h not found in ${PERL_CORE_DIR}: install libperl-dev")
endif()
separate_arguments(PERL_CCFLAGS_LIST UNIX_COMMAND "${PERL_CCFLAGS}")
# -I options of Perl's build are not ours to inherit.
list(FILTER PERL_CCFLAGS_LIST EXCLUDE REGEX "^-I")

# Everything that includes perl.h compiles with Perl's flags; the headers
# are system headers so that their own warnings do not drown ours.
add_library(zel_perl_flags INTERFACE)
target_include_directories(zel_perl_flags SYSTEM INTERFACE "${PERL_CORE_DIR}")
target_compile_options(zel_perl_flags INTERFACE ${PERL_CCFLAGS_LIST})
target_compile_definitions(zel_perl_flags INTERFACE PERL_NO_GET_CONTEXT)

# `cmake --install build [--prefix P]` puts the .pm files and the modules
# into one directory below the prefix: where Perl's site prefix keeps
# architecture-dependent modules.  The default prefix is Perl's site
# prefix, so that programs find the toolkit without -I; under another
# prefix P one -IP/<ZEL_INSTALL_PERLDIR> is enough.
zel_perl_config(PERL_SITEPREFIX siteprefixexp)
zel_perl_config(PERL_SITEARCH installsitearch)
string(FIND "${PERL_SITEARCH}" "${PERL_SITEPREFIX}/" sitearchAt)
if(sitearchAt EQUAL 0)
    string(LENGTH "${PERL_SITEPREFIX}/" sitePrefixLength)
    string(SUBSTRING "${PERL_SITEARCH}" ${sitePrefixLength} -1 sitearchDir)
else()
    set(sitearchDir "lib/perl5")
endif()
set(ZEL_INSTALL_PERLDIR "${sitearchDir}" CACHE STRING
    "Directory below the install prefix for the toolkit's .pm files and modules")
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "${PERL_SITEPREFIX}" CACHE PATH "Install prefix" FORCE)
endif()

# zel_perl_module(<target> PACKAGE <Perl::Package> ARCHDIR <dir> [NO_INSTALL]
#                 SOURCES ...)
function(zel_perl_module target)
    cmake_parse_arguments(M "NO_INSTALL" "PACKAGE;ARCHDIR" "SOURCES" ${ARGN})
    string(REPLACE "::" "/" pkgpath "${M_PACKAGE}")
    string(REGEX REPLACE ".*::" "" leaf "${M_PACKAGE}")
    add_library(${target} MODULE ${M_SOURCES})
    target_link_libraries(${target} PRIVATE zel_perl_flags zel_warnings)
    target_include_directories(${target} PRIVATE ${ZEL_INCLUDE_DIRS})
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME "${leaf}" SUFFIX ".so"
        LIBRARY_OUTPUT_DIRECTORY "${M_ARCHDIR}/auto/${pkgpath}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(NOT M_NO_INSTALL)
        install(TARGETS ${target} LIBRARY DESTINATION "${ZEL_INSTALL_PERLDIR}/auto/${pkgpath}")
    endif()
endfunction()
