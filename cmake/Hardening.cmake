# The hardening that Debian builds its packages with (dpkg-buildflags):
# string and memory functions checked where the sizes are known, the stack
# protector, format strings checked, and the relocations bound at start and
# then made read-only. The sanitizer and fuzzing builds keep to their own
# instrumentation.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The checked functions need optimisation, which a Debug build has not.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
# Windows executables get the system's own protections instead: address
# randomisation at a high address and no execution of data.
# MinGW's stack protector and checked functions are in libssp, which the
# flag at the link brings.
if(WIN32)
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va
                   -Wl,--nxcompat)
else()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
