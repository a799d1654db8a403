# Copies the program's read-only data into a build folder's share/quovix, laid
# out as an install lays it out: data/first-run as first-run, help as help.
# SOURCE is the source tree, DESTINATION the share/quovix folder, STAMP the
# file touched when the copy is done.
foreach(variable SOURCE DESTINATION STAMP)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} must be given")
  endif()
endforeach()

# A file removed from the sources goes from the copy too.
file(REMOVE_RECURSE "${DESTINATION}/first-run" "${DESTINATION}/help")
file(COPY "${SOURCE}/data/first-run/" DESTINATION "${DESTINATION}/first-run" PATTERN ".gitattributes" EXCLUDE)
file(COPY "${SOURCE}/help/" DESTINATION "${DESTINATION}/help")
file(TOUCH "${STAMP}")
