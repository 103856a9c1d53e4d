# Cross build for 64-bit big-endian IBM Z, run under qemu-s390x-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triple s390x-linux-gnu)
set(cross_emulator qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
