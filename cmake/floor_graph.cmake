# What the declaration of the floors (floors.cmake) says: each floor's folder
# and the floors it may use, kept in global properties for CMakeLists.txt and
# for list_floors.cmake. The includer defines zorvex_floor, which calls
# zorvex_record_floor.

# zorvex_record_floor(NAME FOLDER LINKS...): the LINKS that name a floor
# declared before are floors NAME may use, as CMake links them: with what a
# floor links PUBLIC (the default), a floor naming it may use that too; what
# it links PRIVATE is its own. The rest of the LINKS are other libraries.
function(zorvex_record_floor name folder)
    get_property(floors GLOBAL PROPERTY ZORVEX_FLOORS)
    if(name IN_LIST floors)
        message(FATAL_ERROR "The floor ${name} is declared twice.")
    endif()
    set(may)
    set(exports)
    set(libraries)
    set(scope PUBLIC)
    foreach(link IN LISTS ARGN)
        if(link STREQUAL "PUBLIC" OR link STREQUAL "PRIVATE")
            set(scope ${link})
        elseif(link IN_LIST floors)
            get_property(through GLOBAL PROPERTY ZORVEX_FLOOR_EXPORTS_${link})
            list(APPEND may ${link} ${through})
            if(scope STREQUAL "PUBLIC")
                list(APPEND exports ${link} ${through})
            endif()
        else()
            list(APPEND libraries ${link})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES may)
    list(REMOVE_DUPLICATES exports)
    set_property(GLOBAL APPEND PROPERTY ZORVEX_FLOORS ${name})
    set_property(GLOBAL PROPERTY ZORVEX_FLOOR_FOLDER_${name} ${folder})
    set_property(GLOBAL PROPERTY ZORVEX_FLOOR_MAY_${name} ${may})
    set_property(GLOBAL PROPERTY ZORVEX_FLOOR_EXPORTS_${name} ${exports})
    set_property(GLOBAL PROPERTY ZORVEX_FLOOR_LIBRARIES_${name} ${libraries})
endfunction()

# zorvex_folder(FOLDER FLOORS...): a folder that is no floor, whose includes
# keep to FLOORS and what those may use.
function(zorvex_folder folder)
    zorvex_record_floor(${folder} ${folder} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ZORVEX_FOLDERS_ONLY ${folder})
endfunction()

# zorvex_check_floor_links(): the target zorvex_floor_links, part of every
# build, runs scripts/check-floor-links over the archives of the floors
# recorded so far (each with the other static libraries it links) whenever one
# of them changes.
function(zorvex_check_floor_links)
    get_property(floors GLOBAL PROPERTY ZORVEX_FLOORS)
    get_property(folders_only GLOBAL PROPERTY ZORVEX_FOLDERS_ONLY)
    list(REMOVE_ITEM floors ${folders_only})
    set(manifest)
    set(libraries)
    foreach(floor IN LISTS floors)
        get_property(may GLOBAL PROPERTY ZORVEX_FLOOR_MAY_${floor})
        list(JOIN may "," may)
        if(may STREQUAL "")
            set(may "-")
        endif()
        set(archives "$<TARGET_FILE:${floor}>")
        list(APPEND libraries ${floor})
        get_property(links GLOBAL PROPERTY ZORVEX_FLOOR_LIBRARIES_${floor})
        foreach(link IN LISTS links)
            if(TARGET ${link})
                get_target_property(type ${link} TYPE)
                get_target_property(imported ${link} IMPORTED)
                if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
                    string(APPEND archives " $<TARGET_FILE:${link}>")
                    list(APPEND libraries ${link})
                endif()
            endif()
        endforeach()
        string(APPEND manifest "${floor} ${may} ${archives}\n")
    endforeach()
    set(manifest_file ${CMAKE_BINARY_DIR}/floor_links.txt)
    file(GENERATE OUTPUT ${manifest_file} CONTENT "${manifest}")
    set(stamp ${CMAKE_BINARY_DIR}/floor_links.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-floor-links ${CMAKE_NM} ${manifest_file}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${libraries} ${manifest_file} ${CMAKE_SOURCE_DIR}/scripts/check-floor-links
        COMMENT "Checking that no floor calls up or sideways"
        VERBATIM)
    add_custom_target(zorvex_floor_links ALL DEPENDS ${stamp})
endfunction()
