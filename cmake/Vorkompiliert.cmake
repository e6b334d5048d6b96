# Precompiled headers for every target with several sources: the standard
# library's, Qt's and GoogleTest's headers take most of a file's compile
# time, and with them precompiled they are read once per target rather
# than once per file. Each target gets only the headers of what it links
# (read from the definitions Qt and GoogleTest hand on), so no target sees
# a library it does not use. clang-tidy reads the compile database without
# them (tools/test.sh): there every file still has to compile on
# its own includes.
set(MEROVALQUINT_PCH_AB 3 CACHE STRING
  "Fewest compiled sources for which a target gets precompiled headers (0: none)")
# A target that takes another's header depends on that target: a build of a
# few targets alone (the thread test, the fuzz harnesses) keeps them apart.
option(MEROVALQUINT_PCH_TEILEN "Let targets compiled alike share one precompiled header" ON)

set(_vorkompiliert_std
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <utility> <vector>)
set(_vorkompiliert_QT_CORE_LIB
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QHash> <QtCore/QList> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QTimer> <QtCore/QVariant>)
set(_vorkompiliert_QT_GUI_LIB
  <QtGui/QAction> <QtGui/QGuiApplication> <QtGui/QIcon> <QtGui/QImage> <QtGui/QPainter>)
set(_vorkompiliert_QT_WIDGETS_LIB
  <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QMainWindow> <QtWidgets/QMessageBox> <QtWidgets/QPushButton>
  <QtWidgets/QTabWidget> <QtWidgets/QWidget>)
set(_vorkompiliert_QT_TESTLIB_LIB <QtTest/QTest>)
set(_vorkompiliert_GTEST <gtest/gtest.h>)

# What a target reaches, from what it links and what the libraries it links
# hand on: the sets of headers above it may use.
function(_vorkompiliert_reicht ziel ergebnis definitionen)
  get_target_property(direkt ${ziel} LINK_LIBRARIES)
  set(offen ${direkt})
  set(gesehen)
  set(reicht)
  set(weitergegeben)
  while(offen)
    list(POP_FRONT offen bibliothek)
    if(bibliothek IN_LIST gesehen OR bibliothek MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND gesehen ${bibliothek})
    if(bibliothek MATCHES "^Qt6::(Widgets|WebEngineWidgets)$")
      # WebEngine hands on definitions of its own (QtTest reads one).
      list(APPEND reicht QT_WIDGETS_LIB QT_GUI_LIB QT_CORE_LIB ${bibliothek})
    elseif(bibliothek MATCHES "^Qt6::Gui")
      list(APPEND reicht QT_GUI_LIB QT_CORE_LIB)
    elseif(bibliothek STREQUAL "Qt6::Test")
      list(APPEND reicht QT_TESTLIB_LIB QT_CORE_LIB)
    elseif(bibliothek MATCHES "^Qt6::")
      list(APPEND reicht QT_CORE_LIB ${bibliothek})
    elseif(bibliothek MATCHES "^GTest::")
      list(APPEND reicht GTEST)
    elseif(TARGET ${bibliothek})
      get_target_property(weiter ${bibliothek} IMPORTED)
      if(NOT weiter)
        get_target_property(definiert ${bibliothek} INTERFACE_COMPILE_DEFINITIONS)
        if(definiert)
          list(APPEND weitergegeben ${definiert})
        endif()
        get_target_property(weiter ${bibliothek} INTERFACE_LINK_LIBRARIES)
        if(weiter)
          list(APPEND offen ${weiter})
        endif()
      endif()
    endif()
  endwhile()
  list(REMOVE_DUPLICATES reicht)
  list(SORT reicht)
  list(REMOVE_DUPLICATES weitergegeben)
  list(SORT weitergegeben)
  set(${ergebnis} ${reicht} PARENT_SCOPE)
  set(${definitionen} ${weitergegeben} PARENT_SCOPE)
endfunction()

function(_vorkompiliert_ziele ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(unter IN LISTS unterordner)
    _vorkompiliert_ziele(${unter} weitere)
    list(APPEND ziele ${weitere})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

# Targets whose files are compiled alike (the same flags, definitions and
# libraries reached) share one precompiled header: most test programs are a
# single file, which a header of its own would not pay for. GCC refuses a
# header made with other definitions or options, and -Winvalid-pch with
# -Werror turns that into an error rather than a silent slow build.
function(merovalquint_vorkompilieren)
  if(MEROVALQUINT_PCH_AB LESS_EQUAL 0)
    return()
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" art_des_baus)
  set(gruppen)
  _vorkompiliert_ziele(${PROJECT_SOURCE_DIR} ziele)
  foreach(ziel IN LISTS ziele)
    get_target_property(art ${ziel} TYPE)
    if(NOT art MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(quellen ${ziel} SOURCES)
    list(FILTER quellen INCLUDE REGEX "\\.cpp$")
    list(LENGTH quellen anzahl)
    if(anzahl EQUAL 0)
      continue()
    endif()
    get_target_property(automoc ${ziel} AUTOMOC)
    if(automoc)
      math(EXPR anzahl "${anzahl} + 1")
    endif()
    _vorkompiliert_reicht(${ziel} reicht weitergegeben)
    get_target_property(ordner ${ziel} SOURCE_DIR)
    get_directory_property(flaggen DIRECTORY ${ordner} DEFINITION CMAKE_CXX_FLAGS)
    get_directory_property(flaggen_art DIRECTORY ${ordner} DEFINITION CMAKE_CXX_FLAGS_${art_des_baus})
    set(merkmale "${reicht}|${weitergegeben}|${flaggen}|${flaggen_art}")
    foreach(eigenschaft COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS POSITION_INDEPENDENT_CODE)
      get_target_property(wert ${ziel} ${eigenschaft})
      string(APPEND merkmale "|${wert}")
    endforeach()
    if(NOT MEROVALQUINT_PCH_TEILEN)
      string(APPEND merkmale "|${ziel}")
    endif()
    string(MD5 gruppe "${merkmale}")
    if(NOT gruppe IN_LIST gruppen)
      list(APPEND gruppen ${gruppe})
      set(anzahl_${gruppe} 0)
      set(ziele_${gruppe})
      set(reicht_${gruppe} ${reicht})
    endif()
    math(EXPR anzahl_${gruppe} "${anzahl_${gruppe}} + ${anzahl}")
    # The target with the most files makes the header, so it is ready early.
    if(NOT ziele_${gruppe} OR anzahl GREATER groesste_${gruppe})
      list(PREPEND ziele_${gruppe} ${ziel})
      set(groesste_${gruppe} ${anzahl})
    else()
      list(APPEND ziele_${gruppe} ${ziel})
    endif()
  endforeach()
  foreach(gruppe IN LISTS gruppen)
    if(anzahl_${gruppe} LESS MEROVALQUINT_PCH_AB)
      continue()
    endif()
    set(koepfe ${_vorkompiliert_std})
    foreach(teil QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_TESTLIB_LIB GTEST)
      if(teil IN_LIST reicht_${gruppe})
        list(APPEND koepfe ${_vorkompiliert_${teil}})
      endif()
    endforeach()
    list(POP_FRONT ziele_${gruppe} erstes)
    target_precompile_headers(${erstes} PRIVATE ${koepfe})
    foreach(ziel IN LISTS ziele_${gruppe})
      target_precompile_headers(${ziel} REUSE_FROM ${erstes})
    endforeach()
  endforeach()
endfunction()
