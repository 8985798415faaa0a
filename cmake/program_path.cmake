# SPDX-License-Identifier: GPL-3.0-or-later
# glimmerwick_program_path(TARGET VAR): sets VAR to a path from which a test script can
# start TARGET's program: the program itself, or in a cross build a small script beside the
# build's other files that starts it under the emulator (a script cannot start the foreign
# binary itself). CTest puts the emulator before a test's own COMMAND by itself.
function(glimmerwick_program_path target var)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
    return()
  endif()
  set(script "${CMAKE_BINARY_DIR}/emulated/${target}")
  set(${var} "${script}" PARENT_SCOPE)
  get_property(made GLOBAL PROPERTY glimmerwick_emulated_${target})
  if(made)
    return()  # one script for every test that starts the program
  endif()
  set_property(GLOBAL PROPERTY glimmerwick_emulated_${target} TRUE)
  set(words "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR ITEMS "$<TARGET_FILE:${target}>")
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND words "'${word}' ")
  endforeach()
  file(GENERATE OUTPUT "${script}" CONTENT "#!/bin/sh\nexec ${words}\"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
endfunction()
