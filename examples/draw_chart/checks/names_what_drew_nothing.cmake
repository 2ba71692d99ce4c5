# Runs draw_chart on a grid whose lines all miss the chart, alone and beside a border, and on a bar so long that a PNG
# can't show it.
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

# A misspelt major section keeps its default length of 5000 nautical miles: a page of hundreds of metres.
file(WRITE ${WORK}/long.ssd "[ZEM_SCALEBAR_DEFINITION_FILE_V1]\nKEY|Long\nTYPE|REGULAR\n<MAJORSCALEBARSTART>|\n\
ENABLED|1\nLENGTH|3\nLABELSPACING|1\nTICKSPACING|1\n<ENDDEFINITION>|\n<SCALEBARUNITSDEFSTART>|\nENABLED|1\n\
SCALEBARUNITS|0\n<ENDDEFINITION>|\nWIDTH|1.6\n|\n")
draw_chart(${WORK}/long.png ${WORK}/long.ssd:Long)
expect("A PNG that can't show its page ends the program with 1" result EQUAL 1)
string(FIND "${errors}" "draw_chart: ${WORK}/long.png: writing the drawing failed with status 200011\n" at)
expect("The PNG that can't be written is named" at GREATER -1)
expect("No blank PNG is written" NOT EXISTS ${WORK}/long.png)
draw_chart(${WORK}/long.pdf ${WORK}/long.ssd:Long)
expect("A PDF shows the same page" result EQUAL 0)
