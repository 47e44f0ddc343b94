# Run while installing. The game's assets used to lie in share/ringlet, which under the prefix ~/.local is the player's
# own data folder too. They are removed from there by their own list, so that the player's files stay as they are and
# deleting the data folder never touches the game again. The list goes last, so an install stopped half way takes up
# the rest the next time.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(old ${prefix}/share/ringlet)
if(NOT EXISTS ${old}/manifest)
    return()
endif()
message(STATUS "Removing the assets of an earlier installation from ${old}")
file(STRINGS ${old}/manifest names)
set(folders)
foreach(name IN LISTS names)
    # A line may also give the file's size, after a tab.
    string(REGEX REPLACE "\t.*" "" name "${name}")
    # Only what lies inside.
    if(name MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${name}")
        continue()
    endif()
    file(REMOVE "${old}/${name}")
    cmake_path(GET name PARENT_PATH folder)
    while(NOT folder STREQUAL "")
        list(APPEND folders ${folder})
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
# The folders of the list that hold nothing else now, deepest first. The art tool's notes, which were installed but not
# listed, go with them.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(REMOVE ${old}/${folder}/.fingerprint)
    file(GLOB inside ${old}/${folder}/*)
    if(IS_DIRECTORY ${old}/${folder} AND NOT inside)
        file(REMOVE_RECURSE ${old}/${folder})
    endif()
endforeach()
file(REMOVE ${old}/manifest)
file(GLOB left ${old}/*)
if(NOT left)
    file(REMOVE_RECURSE ${old})
endif()
