# Writes FOLDER.rc, the resource script that names every file FOLDER/<TYPE>/<name>.

file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*/*)
set(script "")
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH type)
    cmake_path(GET file FILENAME name)
    string(TOUPPER ${name} name)
    string(APPEND script "${name} ${type} \"${FOLDER}/${file}\"\n")
endforeach()
file(WRITE ${FOLDER}.rc "${script}")
