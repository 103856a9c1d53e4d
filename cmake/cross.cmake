# Shared part of the cross builds: Debian's cross compiler for
# cross_triple, linked statically so that the programs and tests run on
# this machine on their own (natively, or under the emulator named by
# cross_emulator) without a root file system or DLLs of the target.
set(CMAKE_C_COMPILER ${cross_triple}-gcc${cross_variant})
set(CMAKE_CXX_COMPILER ${cross_triple}-g++${cross_variant})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
if(cross_emulator)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
