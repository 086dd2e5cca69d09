# Windows binaries from Debian's MinGW-w64 toolchain, the POSIX-threads one
# (std::thread and std::mutex need it). The libraries built for Windows by
# scripts/windows/build-deps.sh are found in PALIMEX_WINDOWS_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(PALIMEX_WINDOWS_PREFIX "" CACHE PATH "Where the Windows builds of the libraries are")
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${PALIMEX_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The checks of the compiler read this file again without the cache: they
# must not take pkg-config away from the libraries.
if(PALIMEX_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${PALIMEX_WINDOWS_PREFIX}/lib/pkgconfig)
endif()

# Tests run under Wine.
find_program(PALIMEX_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PALIMEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PALIMEX_WINE})
endif()
