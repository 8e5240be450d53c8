# aolib.dll from C, for the 32-bit and the 64-bit build alike:
# aol_dll_c_tests(CLIENT_EXE) adds a program loading it at run time
# (dll_test, run against the simulated client CLIENT_EXE) and one linked with
# its import library (dll_linked_test), both beside aolib.dll, and the check
# that its exports are the driver's routines.
function(aol_dll_c_tests client)
  add_executable(dll_test ${CMAKE_SOURCE_DIR}/tests/dll/dll_test.c)
  add_executable(dll_linked_test ${CMAKE_SOURCE_DIR}/tests/dll/dll_linked_test.c)
  foreach(target dll_test dll_linked_test)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_options(${target} PRIVATE -static)
    add_dependencies(${target} aolib_dll)
  endforeach()
  target_link_libraries(dll_linked_test PRIVATE ${CMAKE_BINARY_DIR}/libaolib.dll.a)
  add_dependencies(dll_linked_test aolib_import_library)
  add_test(NAME dll_linked_test COMMAND dll_linked_test)
  # It looks for no client: none may run meanwhile.
  set_tests_properties(dll_linked_test PROPERTIES RESOURCE_LOCK aolsim)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME dll_against_aolsim
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/dll/dll_against_aolsim.sh
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:dll_test> ${client})
    set_tests_properties(dll_against_aolsim PROPERTIES TIMEOUT 180 RESOURCE_LOCK aolsim)
    # The export list and the driver's tables name the same routines.
    add_test(NAME dll_exports_are_the_driver_routines
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/dll/check_exports.sh ${CMAKE_OBJDUMP}
                     $<TARGET_FILE:aolib_dll> ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:aoldrv>)
  endif()
endfunction()
