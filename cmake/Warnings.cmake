# Warnings are on for every target of the project and kept at zero.
# The test command builds with PALIMEX_WERROR, so that a warning fails it; a
# developer's build keeps warnings as warnings.
option(PALIMEX_WERROR "Make every compiler warning an error" OFF)

function(palimex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                                           -Woverloaded-virtual -Wimplicit-fallthrough)
  if(PALIMEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports overlapping copies that cannot happen wherever an
  # optimised build inlines "text" + std::string&& (GCC bug 105651, fixed in
  # GCC 13): that warning is off for those versions alone.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
