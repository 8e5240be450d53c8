# Cross-compiles the 64-bit Windows library and driver (aolib.dll, its import
# library, aoldrv.exe) with MinGW-w64 (x86_64). They drive the same 32-bit
# client as the 32-bit build; only 64-bit callers need them. Their tests run
# under Wine in a 64-bit prefix (scripts/wine-prefix makes one for a 64-bit
# build directory).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(AOL_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
