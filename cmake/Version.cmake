# The version lives once, in the top-level project(); every program that shows it includes the
# header made from it here, and the package takes the same number.
configure_file(${CMAKE_CURRENT_LIST_DIR}/thornquillet_version.h.in
               ${CMAKE_BINARY_DIR}/generated/thornquillet_version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
