# Cross-compiles the 32-bit Windows program with MinGW-w64 (i686, POSIX
# threads, which std::thread and GoogleTest need). Everything is linked
# statically so that the executables run under Wine without copying DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(AOL_MINGW_PREFIX i686-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${AOL_MINGW_PREFIX}-gcc-posix ${AOL_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${AOL_MINGW_PREFIX}-g++-posix ${AOL_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${AOL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AOL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Windows executables built here are run by CTest (and by try_run) under
# Wine, through a wrapper that uses the build's own Wine prefix.
get_filename_component(AOL_TOOLCHAIN_DIR "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${AOL_TOOLCHAIN_DIR}/../scripts/wine-run")
