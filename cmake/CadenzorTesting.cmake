# cz_add_test(NAME SOURCES <files> [LINK <libs>] [GUI] [NET] [TIMEOUT <s>] [LABELS <l>]
#             [DEFINES <d>] [DEPENDS <targets>])
#   Adds the test class NAME to the executable of the current test group
#   (CZ_TEST_GROUP, one per layer: a new test costs a compile, not a link of the
#   whole program) and declares it to CTest as a test of its own, so a failure
#   names the class, classes run in parallel and `ctest -R` picks one.
#   GUI: runs under xvfb-run where a real display is needed.
#   NET: runs in private network and IPC namespaces with only loopback up, so
#        nothing the test sends leaves the machine and editors it starts do not
#        meet other tests' editors (tools/netns-run.sh).
#   QML: the class runs a QML engine (itself or in an editor it starts). Under
#        the address sanitizer its process is not checked for leaks: the
#        engine's JavaScript heap lies in memory the leak checker does not
#        scan, and Qt, built without frame pointers, leaves its allocations
#        no stack to tell them from ours. Address and undefined-behaviour
#        checks still run.
#   DEFINES: compile definitions for this class's sources alone.
#   DEPENDS: targets the class needs built before it runs (peer programs).
set(CZ_TEST_SKIP_CODE 77)

# Under a sanitizer the same work takes several times as long: every test's
# time-out grows by one factor rather than each test getting its own.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
  set(CZ_TEST_TIMEOUT_FACTOR 5)
elseif(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
  set(CZ_TEST_TIMEOUT_FACTOR 3)
else()
  set(CZ_TEST_TIMEOUT_FACTOR 1)
endif()

# Qt Test hands every test the build folder's absolute path (for QFINDTESTDATA,
# which no test here uses); it would make every test compile depend on where
# the checkout lies, and no other checkout could reuse the compiler cache.
get_target_property(cz_qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER cz_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${cz_qt_test_definitions}")

# Every group links the same Qt modules so that one precompiled header serves all;
# the runner's main() lives beside it.
set(CZ_TEST_QT Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Qml Qt5::Quick Qt5::Test)
add_library(cz_testmain STATIC "${PROJECT_SOURCE_DIR}/tests/TestMain.cpp")
target_link_libraries(cz_testmain PUBLIC ${CZ_TEST_QT})
target_include_directories(cz_testmain PUBLIC "${PROJECT_SOURCE_DIR}/tests")
# Test code is compiled for debugging rather than speed: it runs briefly, the
# engine it drives keeps the build type's optimisation, and it compiles in
# little more than half the time. The groups take it from here, so that their
# code matches the precompiled header they share.
target_compile_options(cz_testmain PUBLIC -Og)
target_precompile_headers(cz_testmain PRIVATE <QtTest/QtTest> <QtCore/QObject> <QtCore/QString> <vector> <string>)

function(cz_test_group_target group out)
  set(target cz_tests_${group})
  if(NOT TARGET ${target})
    add_executable(${target})
    target_link_libraries(${target} PRIVATE cz_testmain ${CZ_TEST_QT})
    target_precompile_headers(${target} REUSE_FROM cz_testmain)
    # A test class holds helpers of its file's anonymous namespace; in a unity
    # batch its file counts as an included one, and GCC warns of that.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CZ_TEST_BIN_DIR}")
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

function(cz_add_test name)
  cmake_parse_arguments(ARG "GUI;NET;QML" "TIMEOUT" "SOURCES;LINK;LABELS;DEFINES;DEPENDS" ${ARGN})
  if(NOT CZ_TEST_GROUP)
    message(FATAL_ERROR "cz_add_test(${name}): set CZ_TEST_GROUP for this folder")
  endif()
  cz_test_group_target(${CZ_TEST_GROUP} group)

  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    list(APPEND sources "${source}")
  endforeach()
  # A file shared by several classes of a group is compiled once.
  get_target_property(present ${group} SOURCES)
  list(REMOVE_ITEM sources ${present})
  target_sources(${group} PRIVATE ${sources})
  target_link_libraries(${group} PRIVATE ${ARG_LINK})
  if(ARG_DEFINES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${group} PROPERTIES COMPILE_DEFINITIONS "${ARG_DEFINES}")
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${group} ${ARG_DEPENDS})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${CZ_TEST_TIMEOUT_FACTOR}")

  set(command $<TARGET_FILE:${group}> ${name})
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
  set(environment "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache")
  if(ARG_QML)
    list(APPEND labels qml)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
      list(APPEND environment "ASAN_OPTIONS=detect_leaks=0")
    endif()
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${labels}"
    SKIP_RETURN_CODE ${CZ_TEST_SKIP_CODE}
    WORKING_DIRECTORY "${home}"
    ENVIRONMENT "${environment}")
endfunction()
