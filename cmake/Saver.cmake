# The savers come from one list, savers.list at the top of the tree: a line each that starts
# with the saver's name and its folder.
#
# read_saver_list(): SAVERS (the names, in the list's order), SAVER_FOLDER_<Name> and
# SAVER_LINE_<Name> (the line of the list that names it) for each.
function(read_saver_list)
  file(STRINGS ${PROJECT_SOURCE_DIR}/savers.list lines)
  set(names "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[A-Za-z]")
      continue()
    endif()
    string(REGEX MATCH "^([A-Za-z]+)[ \t]+([^ \t]+)" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "savers.list, line ${number}: cannot read '${line}'")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
    set(SAVER_FOLDER_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(SAVER_LINE_${CMAKE_MATCH_1} ${number} PARENT_SCOPE)
  endforeach()
  set(SAVERS ${names} PARENT_SCOPE)
endfunction()

# add_saver_folders(DIR): every saver's folder into the build, or the line of savers.list that
# names a folder with nothing to build. In the Windows build, a program in DIR that the list no
# longer names goes: no test may read a saver that is not built any more.
function(add_saver_folders dir)
  foreach(saver IN LISTS SAVERS)
    set(folder ${SAVER_FOLDER_${saver}})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "savers.list, line ${SAVER_LINE_${saver}}: ${saver}'s folder ${folder} has no "
        "CMakeLists.txt to build it with")
    endif()
    add_subdirectory(${PROJECT_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${folder})
  endforeach()
  if(dir)
    file(GLOB built ${dir}/*.scr)
    foreach(program IN LISTS built)
      get_filename_component(name ${program} NAME_WE)
      if(NOT name IN_LIST SAVERS)
        message(STATUS "${name}.scr goes from ${dir}: savers.list no longer names it")
        file(REMOVE ${program})
      endif()
    endforeach()
  endif()
endfunction()

# saver_logic_libraries(VAR [FOLDER-PREFIX]): the pure logic libraries (<name>_logic) of the
# savers of the list, of those whose folder starts with FOLDER-PREFIX only ("scenes/",
# "transforms/"), for the programs that test or fuzz them all.
function(saver_logic_libraries var)
  set(libraries "")
  foreach(saver IN LISTS SAVERS)
    if("${SAVER_FOLDER_${saver}}" MATCHES "^${ARGV1}")
      string(TOLOWER ${saver} lower)
      list(APPEND libraries ${lower}_logic)
    endif()
  endforeach()
  set(${var} ${libraries} PARENT_SCOPE)
endfunction()

# saver_code(TARGET...): TARGET is part of what a saver is made of. A saver runs on every PC
# that Windows 95 runs on, down to a 386 with its 387: the compiler's default target is the
# Pentium Pro, whose conditional moves and comparisons stop a 486 or a Pentium with an illegal
# instruction (tests/host/instructions_test.sh holds every saver to it); the code is still
# scheduled for today's processors. A saver has no C++ runtime: no exceptions and no unwind
# tables for them, no type information, no guarded function-local statics, and sqrt is the
# processor's own instruction, not a library call that would set errno.
function(saver_code)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -march=i386 -mtune=generic -fno-exceptions -fno-rtti
      -fno-asynchronous-unwind-tables -fno-threadsafe-statics -fno-math-errno)
  endforeach()
endfunction()

# saver_program(TARGET [DESTINATION]): TARGET is a program built as every saver is: started at
# the shell's own entry, with no C runtime library, importing from system DLLs alone; what the
# compiler's code needs beyond them (64-bit division, stack probes) comes from its static
# libgcc, which the top CMakeLists.txt puts last on every link line. Global objects must need
# no constructor (no_constructors.ld).
# It is linked with its symbols into unstripped/, where tests/host/instructions_test.sh names
# the function an instruction sits in, and stripped from there into DESTINATION (the target's
# own binary folder unless given) as TARGET.scr, the program that is shipped or run. strip
# stamps the time of day into the header unless it is given a date; with the date 0 the
# stripped program is byte for byte what a link with -s and no time stamp makes.
function(saver_program target)
  set(destination ${CMAKE_CURRENT_BINARY_DIR})
  if(ARGC GREATER 1)
    set(destination ${ARGV1})
  endif()
  saver_code(${target})
  target_link_libraries(${target} PRIVATE saver_start)
  set(checks ${PROJECT_SOURCE_DIR}/cmake/no_constructors.ld)
  target_link_options(${target} PRIVATE -nostdlib -Wl,--entry,_SaverEntry -Wl,--subsystem,windows:4.0 ${checks})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${checks})
  set(unstripped ${CMAKE_CURRENT_BINARY_DIR}/unstripped)
  file(MAKE_DIRECTORY ${destination})
  set_target_properties(${target} PROPERTIES SUFFIX ".scr" SAVER_PROGRAM ON RUNTIME_OUTPUT_DIRECTORY ${unstripped})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
      ${CMAKE_STRIP} -o ${destination}/${target}.scr $<TARGET_FILE:${target}>)
  set_property(GLOBAL APPEND PROPERTY SAVER_PROGRAMS "${destination}/${target}.scr ${unstripped}/${target}.scr")
endfunction()

# saver_program_list(): every program saver_program made, shipped and unstripped, a line each
# in saver_programs.txt at the top of the build, for tests/host/instructions_test.sh.
function(saver_program_list)
  get_property(programs GLOBAL PROPERTY SAVER_PROGRAMS)
  list(JOIN programs "\n" lines)
  file(WRITE ${CMAKE_BINARY_DIR}/saver_programs.txt "${lines}\n")
endfunction()

# add_saver(Name LOGIC <pure sources> EFFECT <Win32 sources> RESOURCES <file.rc>
#           [BENCH_WARMUP ticks] [BENCH_TICKS ticks] [BENCH_SETTLE seconds | ROWS])
#
# Host build: Name's pure logic as the library <name>_logic, for the unit tests.
# Win32 build: the same logic, the effect as <name>_effect (EffectProc, for the saver and
# for test programs that drive it), and dist/win32/Name.scr.
# A saver whose folder in savers.list is under scenes/ draws with the scenes' common code, one
# under transforms/ with the transforms'. The benchmark's settings are explained in tools/bench/CMakeLists.txt.
function(add_saver name)
  cmake_parse_arguments(SAVER "" "RESOURCES;BENCH_WARMUP;BENCH_TICKS;BENCH_SETTLE" "LOGIC;EFFECT" ${ARGN})
  string(TOLOWER ${name} lower)
  # Its kind is its folder's in savers.list: under transforms/ or under scenes/.
  if(SAVER_FOLDER_${name} MATCHES "^transforms/")
    set(common_logic transform_pixels)
    set(common_effect transform_frame)
  else()
    set(common_logic scene_canvas)
    set(common_effect gdi_canvas)
  endif()

  add_library(${lower}_logic STATIC ${SAVER_LOGIC})
  # Its first source's header declares what the tests of every saver take from it.
  list(GET SAVER_LOGIC 0 first_logic)
  string(REGEX REPLACE "\\.cpp$" ".h" logic_header ${first_logic})
  set_property(GLOBAL PROPERTY SAVER_LOGIC_HEADER_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${logic_header})
  target_include_directories(${lower}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lower}_logic PUBLIC shell_logic ${common_logic})

  if(WIN32)
    # Objects, not an archive: the shell calls EffectProc, so the effect must always be linked in.
    add_library(${lower}_effect OBJECT ${SAVER_EFFECT})
    target_link_libraries(${lower}_effect PUBLIC ${lower}_logic saver_shell ${common_effect})
    saver_code(${lower}_logic ${lower}_effect)

    add_executable(${name} WIN32 ${SAVER_RESOURCES})
    # The resource compiler takes the manifest in by name, which make's scan does not see.
    saver_manifest(${name} ${CMAKE_CURRENT_BINARY_DIR}/saver.manifest)
    set_property(SOURCE ${SAVER_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/saver.manifest)
    target_link_libraries(${name} PRIVATE ${lower}_effect)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR}/shell ${CMAKE_CURRENT_SOURCE_DIR})
    saver_program(${name} ${DIST_DIR})
    set_property(GLOBAL PROPERTY SAVER_BENCH_WARMUP_${name} ${SAVER_BENCH_WARMUP})
    set_property(GLOBAL PROPERTY SAVER_BENCH_TICKS_${name} ${SAVER_BENCH_TICKS})
    set_property(GLOBAL PROPERTY SAVER_BENCH_SETTLE_${name} ${SAVER_BENCH_SETTLE})
  endif()
endfunction()

# saver_manifest(Name FILE): FILE is the manifest of the saver Name, made from
# shell/saver.manifest.in with the saver's name and the version of shell/version.h.
function(saver_manifest name file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/shell/version.h)
  file(STRINGS ${PROJECT_SOURCE_DIR}/shell/version.h version REGEX "^#define SAVER_VERSION ")
  string(REGEX REPLACE "^#define SAVER_VERSION +" "" version "${version}")
  string(REGEX REPLACE " *, *" "." SAVER_VERSION_DOTTED "${version}")
  set(SAVER_NAME ${name})
  configure_file(${PROJECT_SOURCE_DIR}/shell/saver.manifest.in ${file} @ONLY)
endfunction()

# saver_registry(): the INTERFACE library saver_registry, every saver's logic and the header
# saver_registry.h, made from the list, for the programs that run every saver of a kind
# without naming any: SAVER_SCENES(SCENE) calls SCENE(Name) for every drawn scene, whose logic
# is kNameScene (scene_logic.h); SAVER_PICTURES(PICTURE) calls PICTURE(Name) for every transform
# whose picture is made pixel by pixel, by NamePixel, as its logic's header declares.
function(saver_registry)
  set(includes "")
  set(scenes "")
  set(pictures "")
  foreach(saver IN LISTS SAVERS)
    get_property(header GLOBAL PROPERTY SAVER_LOGIC_HEADER_${saver})
    if(SAVER_FOLDER_${saver} MATCHES "^scenes/")
      string(APPEND scenes " SCENE(${saver})")
    else()
      file(STRINGS ${header} declares REGEX "[ \t]${saver}Pixel\\(")
      if(NOT declares)
        continue()
      endif()
      string(APPEND pictures " PICTURE(${saver})")
    endif()
    get_filename_component(header_name ${header} NAME)
    string(APPEND includes "#include \"${header_name}\"\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/saver_registry/saver_registry.h
    "// Made by cmake/Saver.cmake from savers.list: see saver_registry() there.\n#pragma once\n"
    "${includes}\n#define SAVER_SCENES(SCENE)${scenes}\n#define SAVER_PICTURES(PICTURE)${pictures}\n")
  saver_logic_libraries(every_logic)
  add_library(saver_registry INTERFACE)
  target_include_directories(saver_registry INTERFACE ${CMAKE_BINARY_DIR}/saver_registry)
  target_link_libraries(saver_registry INTERFACE ${every_logic})
endfunction()
