# Fails when the committed help file is not what the help pages compile to.
execute_process(COMMAND ${UEBERSETZEN} ${NEU} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Die Hilfeseiten lassen sich nicht übersetzen")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATEI} ${NEU} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${DATEI} ist nicht, was die Hilfeseiten ergeben: "
                      "cmake --build <Bauordner> --target hilfedatei_schreiben schreibt sie neu")
endif()
