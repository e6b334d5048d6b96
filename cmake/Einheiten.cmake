# The sanitizer and fuzz builds compile each target's files in batches
# (CMAKE_UNITY_BUILD, set by tools/test.sh): the program and its tests are
# the same code the normal build compiles file by file with every warning,
# and there each file still has to compile on its own. Batched, the Qt and
# GoogleTest headers are read once per batch instead of once per file.
#
# A file that defines in its anonymous namespace a name another file of
# its target defines too cannot share a batch with it; these are compiled
# alone (paths from the top folder).
set(_einheiten_allein
  platform/anwendung/Verteiler.cpp
  platform/ribbon/Ribbon_element.cpp
  tests/platform/registry/test_registry_dateien.cpp
  tests/platform/xml/test_xml_fehlerhaft.cpp
  tests/strategies/test_eingaben.cpp
  tests/strategies/test_punktestand.cpp
  tests/strategies/test_schutel.cpp
  tests/strategies/test_schutel_sortieren.cpp
  tests/strategies/test_tauschschritt.cpp)

function(merovalquint_einheiten)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  foreach(datei IN LISTS _einheiten_allein)
    set(pfad ${PROJECT_SOURCE_DIR}/${datei})
    get_filename_component(ordner ${pfad} DIRECTORY)
    # Only folders this build reads (a fuzzing build reads no tests).
    get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
    if(EXISTS ${pfad} AND ziele)
      set_source_files_properties(${pfad} DIRECTORY ${ordner}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
