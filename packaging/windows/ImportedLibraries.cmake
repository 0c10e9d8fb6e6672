# Install-time step: copies into FOLDER every library that the programs and
# libraries in FOLDER (and its plugin folders) import and that one of the
# folders SEARCH holds, then the libraries those import, until none is
# missing. What SEARCH does not hold is Windows' own (KERNEL32.dll...).
# OBJDUMP reads the import tables.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW) # if(IN_LIST), within this script alone
file(GLOB_RECURSE queue "${FOLDER}/*.exe" "${FOLDER}/*.dll")
set(seen)
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${key})
        foreach(folder IN LISTS SEARCH)
            if(EXISTS "${folder}/${name}")
                message(STATUS "Installing: ${FOLDER}/${name}")
                file(COPY "${folder}/${name}" DESTINATION "${FOLDER}")
                list(APPEND queue "${FOLDER}/${name}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
cmake_policy(POP)
