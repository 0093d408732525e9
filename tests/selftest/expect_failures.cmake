# Runs the self-test program on the bad fixture: it must end with status 1 and report both the
# wrong winner and the wrong round.
execute_process(COMMAND ${PROGRAM} --cases ${CASES} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected "Result does not match!2" "Inconsistency in round 2")
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the bad fixture's report lacks \"${expected}\" (status ${status}):\n${out}${err}")
  endif()
endforeach()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the bad fixture ended with status ${status}, not 1:\n${out}${err}")
endif()
