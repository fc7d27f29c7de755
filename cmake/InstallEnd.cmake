# Runs at install time after everything is copied: writes the record that uninstalling reads.
# The install step lists its files without DESTDIR; the record holds where they really are.
# Staging inside the build folder, as the package maker does, is the build's own affair and
# leaves no record.
string(FIND "${destination}/" "${THORNQUILLET_BUILD_DIR}/" inside_build)
if(NOT inside_build EQUAL 0)
  set(copied ${CMAKE_INSTALL_MANIFEST_FILES})
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    get_filename_component(destdir "$ENV{DESTDIR}" ABSOLUTE)
    list(TRANSFORM copied PREPEND "${destdir}")
  endif()
  list(APPEND installed_files ${copied})
  list(REMOVE_DUPLICATES installed_files)
  file(WRITE "${record}"
       "set(installed_files \"${installed_files}\")\n"
       "set(created_directories \"${created_directories}\")\n")
endif()
