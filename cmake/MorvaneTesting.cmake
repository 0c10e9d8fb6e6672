# morvane_add_qtest(NAME SOURCES file... LIBS target...)
# A QtTest program registered with ctest. Tests use MORVANE_TEST_MAIN from
# tests/support/TestMain.h, which moves HOME and the XDG folders into a fresh
# temporary directory and selects the offscreen platform before Qt starts.
# Built for Windows on another system, the tests run under Wine.
function(morvane_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-under-wine $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
