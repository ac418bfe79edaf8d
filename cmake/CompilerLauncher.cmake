# A compiler cache where the machine has one: a rebuild after a switch of branch or of a removed
# build tree takes what was compiled before. Not required: without it nothing changes.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(RAVO_CCACHE ccache)
  if(RAVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${RAVO_CCACHE})
  endif()
endif()
# ccache takes a source compiled with a precompiled header only when told to ignore the header's
# time stamps and the macros it was made with (the compiler checks those itself). Paths inside the
# clone count from its top and the build folder is left out of the key, so that another clone
# compiles its file-by-file sources from the cache too (a batch names its files by their full
# paths: batches are cached per clone); the debug information then names the folder of the clone
# that compiled first.
set(launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
list(POP_FRONT launcher program)
if(program MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
