# The Windows archive: both DLLs, the C header, the .def file, the manual as HTML with its
# pictures, the examples and LIESMICH.txt (Windows line ends).
#   cmake -DAUS=lastmix-1.0.0-windows.zip -DDLL32=... -DDLL64=... -DQUELLE=source-dir
#         -DHANDBUCH=html-dir -DVERSION=1.0.0 -P WindowsZip.cmake
cmake_minimum_required(VERSION 3.25)

set(stufe "${AUS}.inhalt")
file(REMOVE_RECURSE "${stufe}")
file(REMOVE "${AUS}")
file(MAKE_DIRECTORY "${stufe}/win32" "${stufe}/win64" "${stufe}/include")
file(COPY_FILE "${DLL32}" "${stufe}/win32/Lastmix.dll")
file(COPY_FILE "${DLL64}" "${stufe}/win64/Lastmix.dll")
file(COPY_FILE "${QUELLE}/src/host/lastmix.h" "${stufe}/include/lastmix.h")
file(COPY_FILE "${QUELLE}/src/host/lastmix.def" "${stufe}/lastmix.def")
file(COPY "${HANDBUCH}/" DESTINATION "${stufe}/handbuch")
file(COPY "${QUELLE}/examples/" DESTINATION "${stufe}/examples")

file(READ "${QUELLE}/packaging/LIESMICH.txt" text)
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
# UTF-8 with a byte order mark, so that every Windows editor shows the umlauts.
string(ASCII 239 187 191 bom)
file(WRITE "${stufe}/LIESMICH.txt" "${bom}${text}")

file(GLOB_RECURSE dateien RELATIVE "${stufe}" "${stufe}/*")
list(SORT dateien)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${AUS}" --format=zip -- ${dateien}
                WORKING_DIRECTORY "${stufe}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot write ${AUS}")
endif()
file(REMOVE_RECURSE "${stufe}")
