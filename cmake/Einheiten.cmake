# The sanitizer and fuzz builds compile each library's files in batches
# (CMAKE_UNITY_BUILD, set by tools/test.sh): the libraries are the same
# code the normal build compiles file by file with every warning, and there
# each file still has to compile on its own. Batched, the Qt headers are
# read once per batch instead of once per file.
#
# The tests stay file by file: they keep their helpers in anonymous
# namespaces under short names file by file, and GCC warns
# (-Wsubobject-linkage) on a lambda capturing such a type once its file is
# included into another. So do the files of a library that define in their
# anonymous namespace a name another file of the library defines too (paths
# from the top folder).
set(_einheiten_allein
  platform/anwendung/Verteiler.cpp
  platform/ribbon/Ribbon_element.cpp)

function(_einheiten_ziele ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(unter IN LISTS unterordner)
    _einheiten_ziele(${unter} weitere)
    list(APPEND ziele ${weitere})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

function(merovalquint_einheiten)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  _einheiten_ziele(${PROJECT_SOURCE_DIR} ziele)
  foreach(ziel IN LISTS ziele)
    get_target_property(ordner ${ziel} SOURCE_DIR)
    get_target_property(art ${ziel} TYPE)
    if(NOT art STREQUAL "STATIC_LIBRARY" OR ordner MATCHES "^${PROJECT_SOURCE_DIR}/(tests|fuzz|bench)(/|$)")
      set_target_properties(${ziel} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
  foreach(datei IN LISTS _einheiten_allein)
    set(pfad ${PROJECT_SOURCE_DIR}/${datei})
    get_filename_component(ordner ${pfad} DIRECTORY)
    if(EXISTS ${pfad})
      set_source_files_properties(${pfad} DIRECTORY ${ordner}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
