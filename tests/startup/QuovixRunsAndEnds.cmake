# Runs the program itself on Qt's offscreen platform with a fresh data root and
# desktop folders, once for each command line below, and checks that it ends
# on its own with exit code 0: a text file that cannot be opened (the program
# says so and ends), and a script file whose question is left unanswered
# (offscreen that is Cancel, which ends the program).
if(NOT QUOVIX OR NOT WORK)
  message(FATAL_ERROR "QUOVIX and WORK must be given")
endif()

file(REMOVE_RECURSE "${WORK}")
foreach(folder root config data cache runtime home Downloads)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
endforeach()
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK}/Downloads/Script 2017-02-20@09.12.43 Demo.qsct" "x\r\n")

foreach(commandLine "${WORK}/Downloads/missing.qtxt" "${WORK}/Downloads/Script 2017-02-20@09.12.43 Demo.qsct")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "QUOVIX_ROOT=${WORK}/root"
            "XDG_CONFIG_HOME=${WORK}/config" "XDG_DATA_HOME=${WORK}/data" "XDG_CACHE_HOME=${WORK}/cache"
            "XDG_RUNTIME_DIR=${WORK}/runtime" "HOME=${WORK}/home"
            "${QUOVIX}" "${commandLine}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quovix '${commandLine}' ended with '${result}':\n${output}")
  endif()
endforeach()
message(STATUS "quovix started and ended cleanly")
