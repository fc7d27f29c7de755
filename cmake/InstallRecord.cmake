# Where a build keeps the record of one installation: which files it put where and which folders
# it had to create, so that uninstalling removes exactly those. There is one record per
# destination (DESTDIR and prefix together), so a test installing into a scratch folder never
# overwrites the record of a real installation from the same build.

# The folder an installation goes to, as the install step itself forms it; a relative DESTDIR
# is taken from the current folder, as the install step takes it.
function(install_destination prefix out)
  string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
  get_filename_component(destination "$ENV{DESTDIR}${prefix}" ABSOLUTE)
  set(${out} "${destination}" PARENT_SCOPE)
endfunction()

function(install_record_file records_dir destination out)
  string(SHA1 key "${destination}")
  set(${out} "${records_dir}/${key}.cmake" PARENT_SCOPE)
endfunction()
