# Renders a few pages twice, each run in a fresh process, and checks that every PNG of the
# second run equals the first byte for byte: the shimmer, the pulsing live dot, pictures
# and their fallback all stand still at the same phase.
set(pages --page widgets_tabs_states --page launch_cards_edge --page widgets_controls)
foreach(run first second)
  file(REMOVE_RECURSE ${OUT}/${run})
  execute_process(COMMAND ${GALLERY} --out ${OUT}/${run} ${pages} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lumavere_gallery failed with ${rc} in the ${run} run")
  endif()
endforeach()
file(GLOB pngs RELATIVE ${OUT}/first ${OUT}/first/*.png)
list(LENGTH pngs count)
if(count LESS 12)
  message(FATAL_ERROR "expected 12 PNGs, found ${count}")
endif()
foreach(png IN LISTS pngs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first/${png} ${OUT}/second/${png}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${png} differs between two runs")
  endif()
endforeach()
message(STATUS "${count} PNGs equal in both runs")
