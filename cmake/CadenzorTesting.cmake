# cz_add_test(NAME SOURCES <files> [LINK <libs>] [GUI] [NET] [TIMEOUT <s>] [LABELS <l>])
#   GUI: runs under xvfb-run where a real display is needed.
#   NET: runs in a private network namespace with only loopback up, so nothing
#        the test sends leaves the machine; skipped where namespaces are denied.
set(CZ_TEST_SKIP_CODE 77)

# Every test links the same Qt modules so that one precompiled header serves all.
set(CZ_TEST_QT Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Qml Qt5::Quick Qt5::Test)
add_library(cz_testpch STATIC "${PROJECT_SOURCE_DIR}/tests/TestPch.cpp")
target_link_libraries(cz_testpch PUBLIC ${CZ_TEST_QT})
target_precompile_headers(cz_testpch PRIVATE <QtTest/QtTest> <QtCore/QObject> <QtCore/QString> <vector> <string>)

function(cz_add_test name)
  cmake_parse_arguments(ARG "GUI;NET" "TIMEOUT" "SOURCES;LINK;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} ${CZ_TEST_QT})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_precompile_headers(${name} REUSE_FROM cz_testpch)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()

  set(command $<TARGET_FILE:${name}>)
  set(labels ${ARG_LABELS})
  if(ARG_NET)
    set(command "${PROJECT_SOURCE_DIR}/tools/netns-run.sh" ${command})
    list(APPEND labels net)
  endif()
  if(ARG_GUI)
    set(command xvfb-run -a ${command})
    list(APPEND labels gui)
  endif()
  add_test(NAME ${name} COMMAND ${command})

  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  file(MAKE_DIRECTORY "${home}/.config")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${labels}"
    SKIP_RETURN_CODE ${CZ_TEST_SKIP_CODE}
    WORKING_DIRECTORY "${home}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache")
endfunction()
