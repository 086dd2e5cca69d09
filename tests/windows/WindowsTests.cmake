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
