# SPDX-License-Identifier: GPL-3.0-or-later
# The game for the browser, built with Emscripten (scripts/web.sh): its own SDL 1.2 stands in
# for the system's, with src/gfx/web before its headers for the calls it lacks. With
# GLIMMERWICK_WEB_THREADS the searches run on the page's workers (a cross-origin isolated
# page only).
option(GLIMMERWICK_WEB_THREADS "Build the browser's game with threads" OFF)

add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL INTERFACE ${CMAKE_SOURCE_DIR}/src/gfx/web)

# Shared memory cannot grow without slowing the page's own code: the threaded game's is fixed
# (INITIAL_MEMORY below), with room to spare, as the engine takes nothing from the heap.
if(GLIMMERWICK_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
else()
  add_link_options(-sALLOW_MEMORY_GROWTH=1)
endif()

# Link options of the game and the analysis tool, once every target exists.
function(glimmerwick_web_programs)
  # The game waits and animates in loops of its own: the asynchronous stack lets the page
  # run between their steps. Every nested game keeps its frames on the browser's own stack,
  # which ends first (after 1200 to 1500 games, with an error the page shows), and on the
  # program's stack and the asynchronous one, sized well beyond that; an overflow of
  # either aborts with a message rather than corrupting memory.
  target_link_options(glimmerwick PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=8388608 -sTOTAL_STACK=8388608 -sINITIAL_MEMORY=67108864
    -sSTACK_OVERFLOW_CHECK=1 -sEXIT_RUNTIME=1 -sMODULARIZE=1 -sEXPORT_NAME=GlimmerwickGame
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,IDBFS
    --use-preload-plugins
    # One option each: a link option given twice is otherwise given once.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/gfx@${GLIMMERWICK_DATADIR}/gfx"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/sfx@${GLIMMERWICK_DATADIR}/sfx")
  if(GLIMMERWICK_WEB_THREADS)
    # Workers started before the game, as a search cannot wait for the page to start one.
    target_link_options(glimmerwick PRIVATE -sPTHREAD_POOL_SIZE=4)
    set_target_properties(glimmerwick PROPERTIES OUTPUT_NAME glimmerwick-threads)
  endif()
  # The analysis tool runs under node, on the machine's files.
  target_link_options(glimmerwick-engine PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                      -sTOTAL_STACK=16777216 -sINITIAL_MEMORY=67108864)
  set_target_properties(glimmerwick PROPERTIES SUFFIX ".js")
endfunction()
