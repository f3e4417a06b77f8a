# Prints each folder of the house with the folders it may include besides its
# own, one folder a line, bottom floor first:
#   cmake -DFLOORS=cmake/floors.cmake -P cmake/list_floors.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/floor_graph.cmake)
function(zorvex_floor name folder)
    zorvex_record_floor(${name} ${folder} ${ARGN})
endfunction()
include(${FLOORS})

get_property(floors GLOBAL PROPERTY ZORVEX_FLOORS)
set(lines)
foreach(floor IN LISTS floors)
    get_property(folder GLOBAL PROPERTY ZORVEX_FLOOR_FOLDER_${floor})
    get_property(may GLOBAL PROPERTY ZORVEX_FLOOR_MAY_${floor})
    set(line ${folder})
    foreach(below IN LISTS may)
        get_property(below_folder GLOBAL PROPERTY ZORVEX_FLOOR_FOLDER_${below})
        string(APPEND line " ${below_folder}")
    endforeach()
    string(APPEND lines "${line}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
