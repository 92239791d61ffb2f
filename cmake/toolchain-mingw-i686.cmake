# Cross build of the 32-bit Windows module with Debian's mingw-w64 (package g++-mingw-w64-i686).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(LASTMIX_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${LASTMIX_MINGW}-gcc)
set(CMAKE_CXX_COMPILER ${LASTMIX_MINGW}-g++)
set(CMAKE_RC_COMPILER ${LASTMIX_MINGW}-windres)
set(CMAKE_OBJDUMP ${LASTMIX_MINGW}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${LASTMIX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic instead of the x87 unit's extended precision, so that every computed factor
# rounds exactly as in the 64-bit Linux build.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
