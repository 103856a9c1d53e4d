# Cross build for 64-bit Windows with MinGW-w64, run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(cross_triple x86_64-w64-mingw32)
# wine, quiet, with a start that wine fails tried again: for the listing
# of the tests and for every run.
set(cross_emulator bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32
# model of g++ 12 lacks.
set(cross_variant -posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
