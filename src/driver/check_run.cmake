# Runs aoldrv once as a separate process and checks its exit status and its
# standard output, byte for byte.
#   -DPROGRAM=<path> [-DEMULATOR=<runner>] -DARGS=<arguments separated by |>
#   -DSTATUS=<expected exit status> -DOUT=<expected output, without the
#   final newline; NONE for no output at all>
string(REPLACE "|" ";" arguments "${ARGS}")
set(command ${PROGRAM} ${arguments})
if(EMULATOR)
  set(command ${EMULATOR} ${command})
endif()
execute_process(COMMAND ${command}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(OUT STREQUAL "NONE")
  set(expected "")
else()
  set(expected "${OUT}\n")
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output [${out}], expected [${expected}]; stderr: ${err}")
endif()
