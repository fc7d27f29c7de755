# Runs at install time before anything is copied: notes the folders the installation is about
# to create, added to those an earlier installation into the same place created.
include(${CMAKE_CURRENT_LIST_DIR}/InstallRecord.cmake)

install_destination("${CMAKE_INSTALL_PREFIX}" destination)
install_record_file("${THORNQUILLET_INSTALL_RECORDS}" "${destination}" record)
set(installed_files "")
set(created_directories "")
if(EXISTS "${record}")
  include("${record}")
endif()
foreach(folder IN LISTS THORNQUILLET_INSTALL_FOLDERS)
  set(path "${destination}/${folder}")
  while(NOT IS_DIRECTORY "${path}")
    list(APPEND created_directories "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES created_directories)
