# ZelFuzz.cmake --
#
#	zel_fuzz_target(), the fuzz targets of the file readers.  A target
#	is a source that defines what tests/fuzz/zelfuzz.h asks for; each is
#	built two ways:
#
#	- NAME_replay, always: the replay program of tests/fuzz, with the
#	  target's own sources compiled with AddressSanitizer and UBSan
#	  whatever the build's flags, and the ctest NAME_replay that runs the
#	  corpus through it;
#	- NAME_fuzz, in a build configured with clang and -DZEL_LIBFUZZER=ON:
#	  the libFuzzer program, compiled with
#	  FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION defined (a target may pass
#	  over inputs too large to be worth fuzzing).  Such a build lists
#	  its fuzzers, one
#	  "program corpus-dir" line each, in fuzzers.txt, for tools/fuzz.
#
#	zel_fuzz_target(<name> SOURCES <src>... CORPUS <dir>
#	                [MANIFEST <file>] [PREFIXES]
#	                [LIBRARIES <lib>...] [DEFINITIONS <def>...])
#
#	SOURCES are compiled into the target with the sanitizers (the
#	readers themselves among them); LIBRARIES are linked as they are
#	(zelmain's objects, libperl).  PREFIXES replays every prefix of each
#	corpus file as well.

option(ZEL_LIBFUZZER "Build the fuzz targets with libFuzzer (configure with clang)" OFF)

set(ZEL_FUZZ_DIR "${CMAKE_SOURCE_DIR}/tests/fuzz")
set(ZEL_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

if(ZEL_LIBFUZZER)
    file(WRITE "${CMAKE_BINARY_DIR}/fuzzers.txt" "")
    add_custom_target(zel_fuzzers)
endif()

# One program of a target with the driver and the sanitizers given; it
# reads the F_ arguments of the zel_fuzz_target() that calls it.
function(zel_fuzz_program program driver sanitizers)
    add_executable(${program} "${ZEL_FUZZ_DIR}/${driver}" ${F_SOURCES})
    target_compile_options(${program} PRIVATE ${sanitizers})
    target_link_options(${program} PRIVATE ${sanitizers})
    target_link_libraries(${program} PRIVATE ${F_LIBRARIES} zel_warnings)
    target_include_directories(${program} PRIVATE "${CMAKE_SOURCE_DIR}"
        "${CMAKE_SOURCE_DIR}/tests" "${ZEL_FUZZ_DIR}")
    target_compile_definitions(${program} PRIVATE ${F_DEFINITIONS})
endfunction()

function(zel_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 F "PREFIXES" "CORPUS;MANIFEST"
        "SOURCES;LIBRARIES;DEFINITIONS")

    zel_fuzz_program(${name}_replay fuzz_replay.cpp "${ZEL_FUZZ_SANITIZERS}")
    set(args "${F_CORPUS}")
    if(F_PREFIXES)
        set(args --prefixes ${args})
    endif()
    if(F_MANIFEST)
        list(APPEND args "${F_MANIFEST}")
    endif()
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${args})
    set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT
        "ASAN_OPTIONS=abort_on_error=0:detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")

    if(ZEL_LIBFUZZER)
        zel_fuzz_program(${name}_fuzz fuzz_libfuzzer.cpp
            "-fsanitize=fuzzer,address,undefined;-fno-sanitize-recover=all;-fno-omit-frame-pointer")
        target_compile_definitions(${name}_fuzz PRIVATE FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
        add_dependencies(zel_fuzzers ${name}_fuzz)
        file(APPEND "${CMAKE_BINARY_DIR}/fuzzers.txt"
            "${CMAKE_CURRENT_BINARY_DIR}/${name}_fuzz ${F_CORPUS}\n")
    endif()
endfunction()
