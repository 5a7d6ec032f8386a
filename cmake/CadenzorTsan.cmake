# Thread-sanitizer builds only: every executable gets the runtime's options
# and tools/tsan.supp built in, and tools/tsan/QtHandOver.cpp, which shows the
# sanitizer the order that Qt's mutexes and event queue give.
# Included at the end of the top CMakeLists.txt, once all targets exist.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
  return()
endif()

# tools/tsan.supp is built into every program, not only named to the tests.
file(READ "${PROJECT_SOURCE_DIR}/tools/tsan.supp" CZ_TSAN_SUPPRESSIONS)
configure_file("${PROJECT_SOURCE_DIR}/tools/tsan/RuntimeDefaults.cpp.in"
               "${PROJECT_BINARY_DIR}/RuntimeDefaults.cpp" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/tsan.supp")
add_library(cz_tsan_qt OBJECT "${PROJECT_SOURCE_DIR}/tools/tsan/QtHandOver.cpp"
                              "${PROJECT_BINARY_DIR}/RuntimeDefaults.cpp")
target_link_libraries(cz_tsan_qt PRIVATE Qt5::Core)

function(cz_tsan_link_executables dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE cz_tsan_qt)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    cz_tsan_link_executables("${subdir}")
  endforeach()
endfunction()
cz_tsan_link_executables("${PROJECT_SOURCE_DIR}")
