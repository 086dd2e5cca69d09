# What a command answers to --help and --version, and its manual page, both
# made from its help source packaging/aide/NAME.txt by palimex-make-help, so
# that the two never part. The manual page is ${PALIMEX_MANUAL_DIR}/NAME.1.gz.
#   palimex_help(NAME [CPP FILE] [SHELL FILE])  the texts as C++ or as shell functions
#   palimex_command_help(TARGET)                a C++ command: the texts compiled into it
set(PALIMEX_MANUAL_DIR ${PROJECT_BINARY_DIR}/packaging/man)
file(MAKE_DIRECTORY ${PALIMEX_MANUAL_DIR})

function(palimex_help name)
  cmake_parse_arguments(PARSE_ARGV 1 help "" "CPP;SHELL" "")
  set(source ${PROJECT_SOURCE_DIR}/packaging/aide/${name}.txt)
  set(manual ${PALIMEX_MANUAL_DIR}/${name}.1)
  set(outputs ${manual}.gz)
  set(options --man ${manual})
  if(help_CPP)
    list(APPEND outputs ${help_CPP})
    list(APPEND options --cpp ${help_CPP})
  endif()
  if(help_SHELL)
    list(APPEND outputs ${help_SHELL})
    list(APPEND options --shell ${help_SHELL})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND palimex-make-help ${source} ${name} 1 ${PROJECT_VERSION} ${options}
    COMMAND gzip -9nf ${manual}
    DEPENDS palimex-make-help ${source}
    COMMENT "Help and manual page of ${name}"
    VERBATIM)
endfunction()

function(palimex_command_help target)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/${target}-aide.cpp)
  palimex_help(${target} CPP ${cpp})
  target_sources(${target} PRIVATE ${cpp})
  target_link_libraries(${target} PRIVATE palimex_command_line)
endfunction()
