# add_saver(Name LOGIC <pure sources> EFFECT <Win32 sources> RESOURCES <file.rc>)
#
# Host build: Name's pure logic as the library <name>_logic, for the unit tests.
# Win32 build: the same logic, the effect as <name>_effect (EffectProc, for the saver and
# for test programs that drive it), and dist/win32/Name.scr.
function(add_saver name)
  cmake_parse_arguments(SAVER "" "RESOURCES" "LOGIC;EFFECT" ${ARGN})
  string(TOLOWER ${name} lower)

  add_library(${lower}_logic STATIC ${SAVER_LOGIC})
  target_include_directories(${lower}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lower}_logic PUBLIC shell_logic scene_canvas)

  if(WIN32)
    # Objects, not an archive: the shell calls EffectProc, so the effect must always be linked in.
    add_library(${lower}_effect OBJECT ${SAVER_EFFECT})
    target_link_libraries(${lower}_effect PUBLIC ${lower}_logic saver_shell gdi_canvas)

    add_executable(${name} WIN32 ${SAVER_RESOURCES} ${CMAKE_SOURCE_DIR}/shell/entry.cpp)
    target_link_libraries(${name} PRIVATE ${lower}_effect)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/shell ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES
      SUFFIX ".scr"
      RUNTIME_OUTPUT_DIRECTORY ${DIST_DIR})
    set_property(GLOBAL APPEND PROPERTY SAVER_NAMES ${name})
  endif()
endfunction()
