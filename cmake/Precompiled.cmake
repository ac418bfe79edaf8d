# Precompiled headers: the Qt and GoogleTest headers nearly every source includes are parsed once
# per build tree and family of targets instead of once per source. A target's family is what its
# links let it include: QtCore alone, the widgets, the Qt test library, GoogleTest. Every family
# gets one small target that precompiles the family's headers; the family's targets reuse it, so
# the macros the headers test must be the same for all of them (GCC refuses a precompiled header
# made with other definitions and falls back to parsing, with a warning).
#
# Nothing to do for a new target: ravo_precompile_headers(), called once every target exists,
# finds the family of each. A target with compile options of its own is left to parse its
# headers, since options such as sanitizers must match the precompiled header's too.

set(RAVO_PCH_HEADERS_Core
  <QString> <QStringList> <QStringView> <QByteArray> <QList> <QHash> <QObject> <QFile> <QFileInfo>
  <QDir> <QDateTime> <QLocale>
  <algorithm> <array> <cstdint> <functional> <limits> <map> <memory> <optional> <utility> <vector>)
set(RAVO_PCH_HEADERS_Widgets
  <QWidget> <QApplication> <QPainter> <QFontMetrics> <QKeyEvent> <QScreen> <QTimer> <QAction>
  <QLabel> <QPushButton> <QToolButton> <QLineEdit> <QComboBox> <QGroupBox> <QTableWidget>
  <QHeaderView> <QVBoxLayout> <QHBoxLayout>)
set(RAVO_PCH_HEADERS_Test <QTest>)
set(RAVO_PCH_HEADERS_GTest <QTemporaryDir> <gtest/gtest.h>)

# The targets whose compile requirements reach target: those it links and, through them, what
# they pass on to their users (not what they only link).
function(ravo_reached_libraries target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(reached)
  while(pending)
    list(POP_FRONT pending library)
    if(library MATCHES "^\\$<" OR NOT TARGET ${library} OR library IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${library})
    get_target_property(passed ${library} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND pending ${passed})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# The family of target: the parts of its links that decide which headers it can include and how
# the precompiled ones read (the Qt test header looks at which other Qt libraries are linked).
function(ravo_header_family target out)
  ravo_reached_libraries(${target} reached)
  set(family)
  if(NOT Qt6::Core IN_LIST reached)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(family Core)
  if(Qt6::Widgets IN_LIST reached)
    list(APPEND family Widgets)
  endif()
  if(Qt6::Test IN_LIST reached)
    list(APPEND family Test)
    foreach(module Gui Network)
      if(Qt6::${module} IN_LIST reached AND NOT module IN_LIST family)
        list(APPEND family ${module})
      endif()
    endforeach()
  endif()
  if(GTest::gtest IN_LIST reached OR GTest::GTest IN_LIST reached)
    list(APPEND family GTest)
  endif()
  set(${out} ${family} PARENT_SCOPE)
endfunction()

# Qt's test library defines the test's source and build folders per target; they would make every
# test folder's precompiled header its own, and no test looks for data through them.
function(ravo_drop_test_folders target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

function(ravo_family_headers family out)
  set(headers)
  foreach(part ${family})
    list(APPEND headers ${RAVO_PCH_HEADERS_${part}})
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The target that precompiles family's headers for every target of the family.
function(ravo_family_headers_target family out)
  string(JOIN _ name ravo_pch ${family})
  if(NOT TARGET ${name})
    set(source ${CMAKE_BINARY_DIR}/ravo_pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header.\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    ravo_family_headers("${family}" headers)
    foreach(part ${family})
      if(part STREQUAL "GTest")
        target_link_libraries(${name} PRIVATE GTest::gtest)
      else()
        target_link_libraries(${name} PRIVATE Qt6::${part})
      endif()
    endforeach()
    target_precompile_headers(${name} PRIVATE ${headers})
    if(Test IN_LIST family)
      ravo_drop_test_folders(${name})
    endif()
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The buildsystem targets of folder and the folders below it.
function(ravo_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    ravo_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The C++ sources target compiles, generated ones left out.
function(ravo_compiled_sources target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The file the moc output of a target is compiled from is empty in most targets, and includes a few
# headers in the rest: loading the family's header image would cost it seconds for nothing.
function(ravo_compile_moc_file_alone target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp DIRECTORY ${source_dir}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(ravo_precompile_headers)
  get_property(common_options DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  ravo_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR NOT "${options}" STREQUAL "${common_options}")
      continue()
    endif()
    ravo_header_family(${target} family)
    ravo_compiled_sources(${target} sources)
    list(LENGTH sources source_count)
    # Loading a family's header image costs a program of one source more than parsing what it
    # includes itself.
    if(NOT family OR source_count LESS 2)
      continue()
    endif()
    # Another compiler may be stricter about reused headers: there each target makes its own.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      ravo_family_headers_target("${family}" donor)
      target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
      ravo_family_headers("${family}" headers)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
    if(Test IN_LIST family)
      ravo_drop_test_folders(${target})
    endif()
    ravo_compile_moc_file_alone(${target})
  endforeach()
endfunction()
