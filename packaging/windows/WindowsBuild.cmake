# What a Windows build adds to the project's settings: hidapi's Windows backend, and programs
# that need no DLL beyond those Windows ships.

find_package(hidapi 0.13 REQUIRED)
target_link_libraries(encoderboard_hidapi INTERFACE hidapi::winapi)

# libgcc, libstdc++ and winpthread go into every program.
add_link_options(-static)

# Windows programs sit at the top of their folder, in the installed and the portable copy alike.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Folder of the installed programs")

# wx-config names expat without its folder when asked for the base and xml libraries alone.
find_library(ENCODERBOARD_EXPAT_LIBRARY expat REQUIRED)
get_filename_component(expat_folder ${ENCODERBOARD_EXPAT_LIBRARY} DIRECTORY)
link_directories(${expat_folder})
