# The program's layers, lowest first. Each is one library, fw_<layer>, made of
# src/<layer>/*.cpp: the portable files in both builds, the *_win.cpp files
# only in the Windows build and the *_default.cpp files (native stand-ins for
# a few *_win.cpp definitions) only in the native one. Entry files
# (*_main_win.cpp) belong to their executables.
#
# A layer reaches its own headers and those of the layers below it, never
# those above: the include folder of fw_<layer> holds nothing but a link named
# <layer> to src/<layer>, so "controls/prompt_win.h" cannot be found from
# src/tables. A lower layer talks to a higher one through an interface or a
# message it owns.
set(FERNWISE_LAYERS base win tables hypertext search annotations calculator controls pages dialogs app)

function(fernwise_layer name below)
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main_win\\.cpp$")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_default\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_root})
  if(EXISTS ${dir} AND NOT EXISTS ${include_root}/${name})
    file(CREATE_LINK ${dir} ${include_root}/${name} SYMBOLIC)
  endif()
  if(sources)
    add_library(fw_${name} STATIC ${sources})
    target_include_directories(fw_${name} PUBLIC ${include_root})
    target_link_libraries(fw_${name} PUBLIC ${below})
  else()
    add_library(fw_${name} INTERFACE)
    target_include_directories(fw_${name} INTERFACE ${include_root})
    target_link_libraries(fw_${name} INTERFACE ${below})
  endif()
endfunction()

set(below fernwise_flags)
foreach(layer ${FERNWISE_LAYERS})
  fernwise_layer(${layer} "${below}")
  set(below fw_${layer})
endforeach()

# Two of base's seams are answered by the platform: the settings store
# (registry) and the screen size, defined in win on Windows and by base's own
# *_default.cpp natively. base links win for them without seeing its headers.
if(WIN32)
  target_link_libraries(fw_base PUBLIC $<LINK_ONLY:fw_win>)
  # The system's import libraries, after every layer on the link line.
  target_link_libraries(fw_win PUBLIC gdi32 winmm shell32 advapi32 user32)
endif()

# The restart program stands apart: its command line over base's helpers
# and the Win32 wrappers. The shut-down builds the same command line to
# start it.
fernwise_layer(restart fw_win)
target_link_libraries(fw_app PUBLIC fw_restart)
