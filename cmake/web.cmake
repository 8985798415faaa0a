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
# The board copied at every node of the search as one instruction of the browser's, not a
# loop of ours: about 3% off the search's time. Threads need the instruction already; every
# browser that runs the page has it.
add_compile_options(-mbulk-memory)
add_link_options(-mbulk-memory)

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
  # The search never waits (it runs away from the page's thread, gui/search_web.cpp), so its
  # functions go without the asynchronous stack's instrumentation, which slows them.
  target_link_options(glimmerwick PRIVATE
    "SHELL:-sASYNCIFY_REMOVE=['suche_intern::*','*alle_bewerten*','bester_zug*']")
  if(GLIMMERWICK_WEB_THREADS)
    # Workers started with the page, so that no search waits for the page to start one:
    # the search's own thread and a helper for each other core.
    target_link_options(glimmerwick PRIVATE
      "SHELL:'-sPTHREAD_POOL_SIZE=(navigator.hardwareConcurrency||4)+1'")
    set_target_properties(glimmerwick PROPERTIES OUTPUT_NAME glimmerwick-threads)
  else()
    # The one-thread game's search worker: the engine alone, in a worker of its own.
    add_executable(glimmerwick-search ${CMAKE_SOURCE_DIR}/src/gui/search_worker.cpp)
    target_link_libraries(glimmerwick-search PRIVATE glimmerwick_engine glimmerwick_notation)
    target_link_options(glimmerwick-search PRIVATE -sBUILD_AS_WORKER=1
      "SHELL:-sEXPORTED_FUNCTIONS=['_suche_arbeit','_suche_bereit','_main']" -sTOTAL_STACK=16777216
      -sINITIAL_MEMORY=67108864)
    set_target_properties(glimmerwick-search PROPERTIES SUFFIX ".js")
  endif()
  # The analysis tool runs under node, on the machine's files.
  target_link_options(glimmerwick-engine PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                      -sTOTAL_STACK=16777216 -sINITIAL_MEMORY=67108864)
  set_target_properties(glimmerwick PROPERTIES SUFFIX ".js")
endfunction()
