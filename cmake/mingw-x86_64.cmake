# Cross-compiles the 64-bit Windows library and driver (aolib.dll, its import
# library, aoldrv.exe) with MinGW-w64 (x86_64, POSIX threads). They drive the
# same 32-bit client as the 32-bit build; only 64-bit callers need them.
# Everything is linked statically, as in the 32-bit build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AOL_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${AOL_MINGW_PREFIX}-gcc-posix ${AOL_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${AOL_MINGW_PREFIX}-g++-posix ${AOL_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${AOL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AOL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Run by CTest under Wine in a 64-bit prefix (scripts/wine-prefix makes one
# for a 64-bit build directory), through the same wrapper as the 32-bit build.
get_filename_component(AOL_TOOLCHAIN_DIR "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${AOL_TOOLCHAIN_DIR}/../scripts/wine-run")
