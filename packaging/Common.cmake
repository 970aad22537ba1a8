# What the Linux and the Windows packages say alike: the project's web address, and its licence,
# read from LICENSE so that no package ever states another.

# The project's web address: a placeholder until it has a site. AppStream wants its screenshots
# from the web, so the metadata names one there.
set(ENCODERBOARD_HOMEPAGE "https://encoderboardtool.org")

set(ENCODERBOARD_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${ENCODERBOARD_LICENCE_FILE} licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
    message(FATAL_ERROR
        "${ENCODERBOARD_LICENCE_FILE} has no copyright line followed by the licence's text")
endif()
# "2026 Encoder Board Tool developers", and the licence's text after that line.
set(ENCODERBOARD_COPYRIGHT ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" ENCODERBOARD_LICENCE_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ENCODERBOARD_LICENCE_FILE})
