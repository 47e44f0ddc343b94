# Run while installing, with `template`, `entry` and `program` set: writes the entry, in which @prefix@ is the install
# prefix and @exec@ the command that starts the program.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(exec "${prefix}/bin/${program}")
# A desktop without a session of its own has xdg-open read the line, which splits it at spaces and takes quotes for
# part of the path. So the path is quoted only where the format demands it, with the format's double escapes.
if(exec MATCHES [=[[ 	
"'\<>~|&;$*?#()`]]=])
    string(REPLACE [[\]] [[\\\\]] exec "${exec}")
    string(REGEX REPLACE [=[(["$`])]=] [[\\\\\1]] exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
configure_file("${template}" "${entry}" @ONLY)
