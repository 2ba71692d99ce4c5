# Runs draw_chart on a grid whose lines all miss the chart: alone, and beside a border.
# Usage: cmake -DDRAW_CHART=PATH -DCHARTS=FOLDER -DWORK=FOLDER -P names_what_drew_nothing.cmake

# The sample grid, a line every 100,000 km.
file(READ ${CHARTS}/grids.grd grids)
string(REGEX REPLACE "<([XY])Interval>5000<" "<\\1Interval>100000000<" grids "${grids}")
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/far.grd "${grids}")

function(draw_chart output)
    file(REMOVE ${output})
    execute_process(COMMAND ${DRAW_CHART} ${CHARTS}/harbour.xml ${output} ${ARGN}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    set(result ${result} PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The message, then the condition that must hold.
function(expect message)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "${message}\nexit status ${result}, standard error:\n${errors}")
    endif()
endfunction()

set(said_grid "draw_chart: ${WORK}/far.grd: the grid Lines drew nothing\n")

draw_chart(${WORK}/alone.png ${WORK}/far.grd:Lines)
expect("A page with nothing on it ends the program with 1" result EQUAL 1)
string(FIND "${errors}" "${said_grid}" at)
expect("The grid that drew nothing is named" at GREATER -1)
string(FIND "${errors}" "draw_chart: ${WORK}/alone.png: nothing was drawn, so no page is written\n" at)
expect("The empty page is named" at GREATER -1)
expect("No empty page is written" NOT EXISTS ${WORK}/alone.png)

draw_chart(${WORK}/beside.png ${CHARTS}/borders.bsd:Harbour ${WORK}/far.grd:Lines)
expect("A page with a border on it is written" result EQUAL 0)
expect("Only the grid is named" errors STREQUAL said_grid)
expect("The page is written" EXISTS ${WORK}/beside.png)
