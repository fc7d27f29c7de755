# Removes what one installation put in place, from its record in the build folder:
#   DESTDIR=<as when installing> cmake -DRECORDS=<build>/install-records -DPREFIX=<prefix> \
#     -P cmake/Uninstall.cmake
# Files installed there are removed; a folder the installation created goes too, but only when
# nothing else has been put into it since.
include(${CMAKE_CURRENT_LIST_DIR}/InstallRecord.cmake)

install_destination("${PREFIX}" destination)
install_record_file("${RECORDS}" "${destination}" record)
if(NOT EXISTS "${record}")
  message(FATAL_ERROR "Nothing from this build is installed in ${destination}")
endif()
include("${record}")

foreach(file IN LISTS installed_files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

# A folder's own path sorts before everything inside it, so in descending order the deepest
# folders come first and each is empty by the time its parent is looked at.
list(SORT created_directories ORDER DESCENDING)
foreach(folder IN LISTS created_directories)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT entries)
    message(STATUS "Removing: ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
file(REMOVE "${record}")
