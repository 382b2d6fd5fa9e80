# Every test runs with HOME and the XDG folders in a work folder of its own,
# build/test-homes/NAME (tests/support/in_work_folder.sh), so that nothing a
# test or the game under it writes there can reach the user's own. A pair of
# fixture tests, run first and last, fail the suite if a file of ours
# appears in the real home or the root folder meanwhile
# (tests/support/outside_check.sh).

set(TARMIGO_TEST_HOMES ${PROJECT_BINARY_DIR}/test-homes)
set(TARMIGO_IN_WORK_FOLDER ${CMAKE_CURRENT_LIST_DIR}/support/in_work_folder.sh)
set(outside_check ${CMAKE_CURRENT_LIST_DIR}/support/outside_check.sh)
set(outside_record ${PROJECT_BINARY_DIR}/outside-before-tests.txt)

add_test(NAME outside_work_folders_before COMMAND ${outside_check} record ${outside_record})
add_test(NAME outside_work_folders_after COMMAND ${outside_check} compare ${outside_record})
set_tests_properties(outside_work_folders_before PROPERTIES FIXTURES_SETUP outside_work_folders)
set_tests_properties(outside_work_folders_after PROPERTIES FIXTURES_CLEANUP outside_work_folders)

# Every add_test of the suite runs its command in its work folder, between the two checks.
function(add_test)
  cmake_parse_arguments(TEST "COMMAND_EXPAND_LISTS" "NAME;WORKING_DIRECTORY" "COMMAND;CONFIGURATIONS" ${ARGV})
  list(POP_FRONT TEST_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  set(options "")
  if(TEST_WORKING_DIRECTORY)
    list(APPEND options WORKING_DIRECTORY ${TEST_WORKING_DIRECTORY})
  endif()
  if(TEST_CONFIGURATIONS)
    list(APPEND options CONFIGURATIONS ${TEST_CONFIGURATIONS})
  endif()
  if(TEST_COMMAND_EXPAND_LISTS)
    list(APPEND options COMMAND_EXPAND_LISTS)
  endif()
  _add_test(NAME ${TEST_NAME}
            COMMAND ${TARMIGO_IN_WORK_FOLDER} ${TARMIGO_TEST_HOMES}/${TEST_NAME} ${program} ${TEST_COMMAND}
            ${options})
  set_property(TEST ${TEST_NAME} APPEND PROPERTY FIXTURES_REQUIRED outside_work_folders)
endfunction()

# The same for the cases of a GoogleTest executable, listed and run through it.
function(tarmigo_run_in_work_folder target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${TARMIGO_IN_WORK_FOLDER} ${TARMIGO_TEST_HOMES}/${target})
endfunction()
