# ledvora_gtest(<name> SOURCES ... LIBS ...)
# One GoogleTest program; every test in it runs with fresh temporary settings
# and data folders (see tests/support).
function(ledvora_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ledvora_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# ledvora_glob_gtest(<name> <folder> LIBS ...): every *.cpp of <folder> in one test program.
function(ledvora_glob_gtest name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(srcs)
    ledvora_gtest(${name} SOURCES ${srcs} LIBS ${ARG_LIBS})
  endif()
endfunction()
