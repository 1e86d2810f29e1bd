# Checks that includes between the source folders run one way: each folder may
# include only itself and the folders below it. Run as a test:
#   cmake -DSRC=<src> -P CheckLayers.cmake
# The order, lowest first. The backends and main.cpp stand above all of them.
set(LAYERS toolkit game world combat items town shell)

file(GLOB_RECURSE files "${SRC}/*.h" "${SRC}/*.cpp")
set(errors "")
foreach(f ${files})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  list(FIND LAYERS "${folder}" mine)
  if(mine EQUAL -1)
    continue()   # backend/, main.cpp
  endif()
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    string(REGEX MATCH "^[^/]+" target "${inc}")
    list(FIND LAYERS "${target}" theirs)
    if(theirs EQUAL -1 OR theirs GREATER mine)
      string(APPEND errors "  ${rel} includes \"${inc}\"\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Includes that run upward (order: ${LAYERS}):\n${errors}")
endif()
message(STATUS "Includes run one way: ${LAYERS}")
