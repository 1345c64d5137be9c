# Runs the checker on a broken town or route and requires it to fail on it:
# exit value 1 (problems found, not a wrong command line) and every expected
# report line. ARGS: the checker's arguments, separated by spaces. EXPECT:
# regular expressions, separated by '|', each of which the report must match.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${CHECK} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 1)
    message(FATAL_ERROR "the checker exits with ${rc}, not 1")
endif()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(line ${expected})
    if(NOT out MATCHES "${line}")
        message(FATAL_ERROR "the report lacks: ${line}")
    endif()
endforeach()
