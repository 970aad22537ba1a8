# Run by CPack on its staging folder before it makes the package: strips the programs as
# Debian's own packages are stripped, of their symbols and of the compiler's comment and note
# sections, which nothing reads at run time.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_ENCODERBOARD_STRIP} --remove-section=.comment
                            --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
