# The Windows build's tests, run under Wine by CTest's cross-compiling
# emulator: the unit and scenario tests of the code that both systems run.
add_executable(palimex_tests ${portable_test_sources} support/windows/Commands.cpp
                             support/windows/FullDisk.cpp
                             support/windows/System.cpp)
target_include_directories(palimex_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(palimex_tests PRIVATE palimex_shell palimex_report palimex_headless
                                            palimex_terminal palimex_scaling GTest::gtest
                                            GTest::gtest_main)
add_dependencies(palimex_tests palimex-resultats palimex-phrases palimex-replay)
target_compile_definitions(palimex_tests PRIVATE
                           "PALIMEX_RESULTATS_BINARY=\"$<TARGET_FILE:palimex-resultats>\""
                           "PALIMEX_PHRASES_BINARY=\"$<TARGET_FILE:palimex-phrases>\""
                           "PALIMEX_REPLAY_BINARY=\"$<TARGET_FILE:palimex-replay>\""
                           "PALIMEX_DATA_DIR=\"${PROJECT_SOURCE_DIR}/data\"")
palimex_warnings(palimex_tests)
gtest_discover_tests(palimex_tests DISCOVERY_TIMEOUT 120)

# The Windows program's real frontends under Wine, looked at from outside
# as Linux's are: the window under Xvfb, whose screenshots the Linux build's
# checker compares with the machine's rendering, and the console in a real
# terminal through tmux. PALIMEX_LINUX_BUILD is that build; without it the
# tests skip and say so.
set(PALIMEX_LINUX_BUILD "" CACHE PATH
    "A Linux build of this tree with its tests, whose checkers look at the Windows program")
set(linux_check ${PALIMEX_LINUX_BUILD}/tests/palimex-window-check)
set(under_wine ${CMAKE_CURRENT_BINARY_DIR}/palimex-under-wine)
file(GENERATE OUTPUT ${under_wine}
     CONTENT "#!/bin/sh\nexec '${PALIMEX_WINE}' '$<TARGET_FILE:palimex>' \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
set(own_prefix ${CMAKE_CURRENT_SOURCE_DIR}/windows/InOwnPrefix.sh ${PALIMEX_WINE})
add_test(NAME WineWindowShowsTheMainScreenRecordsAGradeAndClosesOnAltF4
         COMMAND ${own_prefix} ${CMAKE_CURRENT_SOURCE_DIR}/windows/WindowGradeTest.sh ${PALIMEX_WINE}
                 ${under_wine} ${linux_check} ${PALIMEX_LINUX_BUILD}/src/palimex-resultats ${PROJECT_SOURCE_DIR}/data)
add_test(NAME WineWindowFillsTheScreenOnAltEnterAndGivesItBack
         COMMAND ${own_prefix} ${CMAKE_CURRENT_SOURCE_DIR}/windows/WindowFullScreenTest.sh ${under_wine}
                 ${linux_check} ${PROJECT_SOURCE_DIR}/data)
add_test(NAME WineWindowSpeakerPlaysTheTonesAtTheirPitchAndLength
         COMMAND ${own_prefix} python3 ${CMAKE_CURRENT_SOURCE_DIR}/window/SpeakerSoundTest.py window
                 ${under_wine} ${linux_check} --wine)
add_test(NAME WineWindowTypesEveryFrenchLetterOnFrenchLayouts
         COMMAND ${own_prefix} python3 ${CMAKE_CURRENT_SOURCE_DIR}/window/KeyboardLayoutsTest.py window
                 ${under_wine} ${linux_check} fr fr\(bepo\) be ch\(fr\))
add_test(NAME WineConsoleRunsATraining
         COMMAND ${own_prefix} ${CMAKE_CURRENT_SOURCE_DIR}/windows/ConsoleTest.sh ${under_wine}
                 ${linux_check} ${PROJECT_SOURCE_DIR}/data)
# The installer, in a Wine prefix of its own.
add_test(NAME WineInstallerInstallsUpgradesAndRemovesKeepingTheClassFiles
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/InstallerTest.sh ${PALIMEX_WINE}
                 ${PROJECT_BINARY_DIR}/packaging/windows/palimex.msi
                 ${PROJECT_BINARY_DIR}/packaging/windows/palimex-upgrade.msi)
# The teacher's printout through the spooler, which Wine hands to CUPS.
add_test(NAME WinePrintoutReachesACupsQueueAsAPdfOfTheTable
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/PrintTest.sh ${PALIMEX_WINE} $<TARGET_FILE:palimex>
                 ${linux_check} ${PALIMEX_LINUX_BUILD}/src/palimex-replay ${PROJECT_SOURCE_DIR}/data)
set_tests_properties(WineWindowShowsTheMainScreenRecordsAGradeAndClosesOnAltF4
                     WineWindowFillsTheScreenOnAltEnterAndGivesItBack
                     WineWindowSpeakerPlaysTheTonesAtTheirPitchAndLength
                     WineWindowTypesEveryFrenchLetterOnFrenchLayouts WineConsoleRunsATraining
                     WineInstallerInstallsUpgradesAndRemovesKeepingTheClassFiles
                     WinePrintoutReachesACupsQueueAsAPdfOfTheTable
                     PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
