# Win32 executables. Every src/<subsystem>/*_win.cpp belongs to fernwise.exe
# except the restart program's own entry file.
enable_language(RC)
set(WIN_LINK_FLAGS -static -static-libgcc -static-libstdc++ -mwindows)

file(GLOB WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/*_win.cpp)
list(FILTER WIN_SOURCES EXCLUDE REGEX "restart_main_win\\.cpp$")

set(RESOURCE_DIR ${CMAKE_SOURCE_DIR}/src/resources)
add_executable(fernwise WIN32 ${WIN_SOURCES} ${RESOURCE_DIR}/fernwise.rc)
target_link_libraries(fernwise PRIVATE fernwise_core gdi32 comdlg32 winmm shell32 advapi32 user32)
target_link_options(fernwise PRIVATE ${WIN_LINK_FLAGS})
set_target_properties(fernwise PROPERTIES OUTPUT_NAME fernwise)

add_executable(restart WIN32 ${CMAKE_SOURCE_DIR}/src/shell/restart_main_win.cpp)
target_link_options(restart PRIVATE ${WIN_LINK_FLAGS})

# The e2e test driver is a console program run under Wine beside fernwise.exe.
file(GLOB DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/driver/*.cpp)
if(DRIVER_SOURCES)
  add_executable(fwdriver ${DRIVER_SOURCES})
  target_link_libraries(fwdriver PRIVATE user32 gdi32)
  target_link_options(fwdriver PRIVATE -static -static-libgcc -static-libstdc++)
endif()
