# Gives the targets orven::surround and orven::cairo. Both are shared libraries that keep their dependencies to themselves.
include("${CMAKE_CURRENT_LIST_DIR}/OrvenSurroundTargets.cmake")
