# SPDX-License-Identifier: GPL-3.0-or-later
# Every test is named KIND.something and labelled KIND, its layer or its kind (engine, gfx,
# font, gui, game, e2e, package, fuzz, artwork, layers, licence), so that `ctest -L KIND`
# runs exactly that part; tests/names/check_names.py holds every test to it.

# glimmerwick_gtests(TARGET KIND [VARIABLE=VALUE]): the GoogleTest cases of TARGET as KIND.*,
# run on SDL's dummy video driver so that no test opens a window, with one more variable set
# when given (a list in one property would be split up on its way to the discovered tests).
function(glimmerwick_gtests target kind)
  set(more "")
  if(ARGN)
    string(REPLACE "=" "=set:" change "${ARGN}")
    set(more ENVIRONMENT_MODIFICATION "${change}")
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${kind}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${kind} TIMEOUT 600 ENVIRONMENT "SDL_VIDEODRIVER=dummy"
                                  ${more})
endfunction()

# glimmerwick_label(KIND TEST...): labels tests added with add_test.
function(glimmerwick_label kind)
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS ${kind})
endfunction()
