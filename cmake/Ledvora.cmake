# ledvora_gtest(<name> SOURCES ... LIBS ...)
# One GoogleTest program; every test in it runs with fresh temporary settings
# and data folders (see tests/support).
function(ledvora_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ledvora_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${name})
endfunction()

# ledvora_glob_gtest(<name> <folder> LIBS ...): every *.cpp of <folder> in one test program.
function(ledvora_glob_gtest name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(srcs)
    ledvora_gtest(${name} SOURCES ${srcs} LIBS ${ARG_LIBS})
  endif()
endfunction()

# ledvora_autogen_sigue_glob(<target> <files...>): a file gathered by a glob into
# an existing build must reach moc and uic too; when the list of the target's
# files changes, its code generator's stamp goes, so the generator runs again.
function(ledvora_autogen_sigue_glob target)
  string(JOIN "\n" lista ${ARGN})
  set(lista_previa "")
  set(guardada ${CMAKE_CURRENT_BINARY_DIR}/${target}_fuentes.txt)
  if(EXISTS ${guardada})
    file(READ ${guardada} lista_previa)
  endif()
  if(NOT lista STREQUAL lista_previa)
    file(WRITE ${guardada} "${lista}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
