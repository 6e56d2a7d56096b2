# Run by CPack after the install into its staging folder, before the package is made: removes
# the compiler's comment section that a plain strip leaves in the programs.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_QUILLO_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip could not clean ${program}")
  endif()
endforeach()
