# cmake -DTEMPLATE=... -DHELP=... -DOUT=... -DBIN_TO_DATA=... -DAPP_ID=... -P MakeLauncher.cmake
# The launcher from its template, with the help functions that
# palimex-make-help made from its help source.
file(READ "${HELP}" HELP_FUNCTIONS)
file(READ "${TEMPLATE}" template)
string(CONFIGURE "${template}" launcher @ONLY)
file(WRITE "${OUT}" "${launcher}")
file(CHMOD "${OUT}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
