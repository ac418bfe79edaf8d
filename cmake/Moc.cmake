# moc reads every header a header includes, Qt's and the C++ library's as well, only to learn the
# macros they define, and no header of ours that declares a QObject needs theirs: reading them was
# nearly all of moc's time (a window's header took 0.5 s and 29,000 page faults, against 0.01 s),
# and a target's files wait for its moc step to compile. moc is given the include folders of this
# project only. What it writes is the same, but for the includes Qt's headers ask for the moc
# code of their own classes.
function(ravo_moc_own_headers_only)
  get_target_property(RAVO_MOC Qt6::moc LOCATION)
  set(wrapper ${PROJECT_BINARY_DIR}/moc-own-headers.sh)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-own-headers.sh.in ${wrapper} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  ravo_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
endfunction()
