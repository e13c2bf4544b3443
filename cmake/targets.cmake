option(BOLTARA_PRECOMPILE "Precompile the common library headers" ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread -fPIE)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

if(BOLTARA_PRECOMPILE)
  # With the presets' CCACHE_SLOPPINESS, this lets ccache keep what uses the precompiled header.
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
  add_library(boltara_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(boltara_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endif()

# Adds every folder directly below the given ones that has a CMakeLists.txt.
function(boltara_add_folders)
  foreach(parent ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(_boltara_configure target)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
  list(TRANSFORM ARG_USES PREPEND boltara_)
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
  if(BOLTARA_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM boltara_precompiled)
  endif()
endfunction()

# boltara_module(<name> [USES <module>...] [LIBRARIES <target>...])
#
# Makes the library boltara_<name> from the present folder, leaving out a main.cpp. USES names the
# modules whose headers it may include; LIBRARIES stay private to it. The files of the folder's
# mirror under tests/, if there are any, become the program <name>_tests.
function(boltara_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(boltara_${name} STATIC ${sources})
  _boltara_configure(boltara_${name} ${ARGN})

  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
             OUTPUT_VARIABLE folder)
  if(folder MATCHES "^src/(.*)")
    boltara_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${CMAKE_MATCH_1} USES ${name})
  elseif(folder MATCHES "^tools/")
    boltara_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${folder} USES ${name})
  endif()
endfunction()

# boltara_program(<name> <source>... [USES <module>...] [LIBRARIES <target>...])
function(boltara_program name)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  _boltara_configure(${name} ${ARGN})
endfunction()

# boltara_tests(<name> <folder> [USES <module>...]): the GoogleTest program <name>_tests.
function(boltara_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  boltara_program(${name}_tests ${sources} ${ARGN} USES test_support LIBRARIES GTest::gtest_main)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${name}_tests boltara_assets)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
