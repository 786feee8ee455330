# The unity build (TRESTAN_UNITY_BUILD): each target's sources compile in groups of up to
# eight per compiler run. cmake/unity_groups.py packs them so that no two sources of a group
# define the same file-scope name; a source it cannot place, and one listed here, compiles
# on its own. Sources the build generates (moc, resources) are not grouped.

# Sources that always compile alone: clashes the text scan does not see. Entries are
# TARGET:path from the top of the tree.
set(TRESTAN_UNITY_ALONE
  # its PrintTo for string lists is also defined inline in the main-window fixture's header
  gui_tests:tests/gui/update/UpdatePaneTest.cpp
)

function(trestan_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    trestan_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(trestan_unity_groups)
  find_package(Python3 COMPONENTS Interpreter)
  trestan_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(listing "")
  set(grouped "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(NOT Python3_Interpreter_FOUND)
      # Without the packer every source compiles on its own, as in a plain build.
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
      if("${target}:${relative}" IN_LIST TRESTAN_UNITY_ALONE OR NOT EXISTS ${path})
        continue()
      endif()
      string(APPEND listing "${target}\t${path}\n")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  endforeach()
  if(NOT Python3_Interpreter_FOUND)
    message(STATUS "No Python interpreter: the unity build compiles every source on its own")
    return()
  endif()
  set(in ${CMAKE_BINARY_DIR}/unity-sources.txt)
  set(out ${CMAKE_BINARY_DIR}/unity-groups.txt)
  file(WRITE ${in} "${listing}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py ${in} ${out}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed (${rc})")
  endif()
  file(STRINGS ${out} rows)
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 target)
    list(GET fields 1 path)
    list(GET fields 2 group)
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  # The groups are those of the sources at configure time (a fresh build, as CI's, configures
  # afresh); a change to the packer configures again.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py)
endfunction()
