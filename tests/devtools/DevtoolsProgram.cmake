# Runs quovix-devtools with a window name it does not know and checks the
# usage (every window listed) and exit code 2; then checks that the main
# program quovix needs no network library.
if(NOT DEVTOOLS OR NOT QUOVIX OR NOT OBJDUMP)
  message(FATAL_ERROR "DEVTOOLS, QUOVIX and OBJDUMP must be given")
endif()

execute_process(COMMAND "${DEVTOOLS}" frmNoSuchWindow
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE usage TIMEOUT 60)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "quovix-devtools frmNoSuchWindow ended with '${result}':\n${output}${usage}")
endif()
foreach(window frmCommsClient frmBlogGenerator frmMarkData1 frmMarkData2 frmWatermark frmPaint frmDilettante
        frmDummy)
  string(FIND "${usage}" "${window}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the usage does not list ${window}:\n${usage}")
  endif()
endforeach()

execute_process(COMMAND "${OBJDUMP}" -p "${QUOVIX}" RESULT_VARIABLE result OUTPUT_VARIABLE headers)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objdump could not read ${QUOVIX}")
endif()
string(FIND "${headers}" "NEEDED               libQt6Widgets" widgets)
string(FIND "${headers}" "libQt6Network" network)
if(widgets EQUAL -1 OR NOT network EQUAL -1)
  message(FATAL_ERROR "quovix's libraries are not as expected:\n${headers}")
endif()
message(STATUS "quovix-devtools gives its usage; quovix needs no network library")
