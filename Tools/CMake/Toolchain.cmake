if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Lanternkeep needs clang 19 or later (g++ 12 miscompiles its coroutines). Use a preset, or ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})
# No fused multiply-add, so that a seeded battle rounds the same way on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fdebug-compilation-dir=.)
# Stack traces need the address ranges to find their source lines.
add_compile_options(-gdwarf-aranges)
add_link_options(-fuse-ld=mold)

# The cache is keyed by relative paths, so every checkout on a machine shares it.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Collects a folder's sources. A new file is found by the next build.
function(lanternkeep_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target a precompiled header from this folder, and any further arguments as compile options.
#
# CMake's own precompiled headers record the checkout's path, which defeats the cache. This one holds system headers
# only and is compiled from standard input, so it is the same file in every checkout.
function(lanternkeep_precompile target header)
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${header})
  set(output ${CMAKE_BINARY_DIR}/${target}.pch)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${ARGN} -ffp-contract=off -fdebug-compilation-dir=.
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -MT ${output}
            -x c++-header - -o ${output} < ${source}
    DEPENDS ${source}
    DEPFILE ${output}.d
    WORKING_DIRECTORY /
    COMMENT "Precompiling ${header} for ${target}")
  target_compile_options(${target} PRIVATE ${ARGN} "SHELL:-Xclang -include-pch -Xclang ${output}")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${output})
endfunction()
