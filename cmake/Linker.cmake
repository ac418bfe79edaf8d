# A faster linker where the machine has one: every test program is linked again after each change,
# and the GNU linker takes seconds for each. lld comes with clang; gold with the GNU tools.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
  find_program(RAVO_LLD ld.lld)
  find_program(RAVO_GOLD ld.gold)
  if(RAVO_LLD)
    add_link_options(-fuse-ld=lld)
  elseif(RAVO_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()
