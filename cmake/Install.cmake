# Installing like any Unix program: the programs in bin/, their manual pages in share/man/man1/
# and the plan file's in share/man/man5/ (built from the scdoc sources in man/), the user's guide (as README.md), the change log and
# the copyright in share/doc/thornquillet/; an uninstall that removes exactly that
# (cmake/Uninstall.cmake); and a Debian package of the same files (`make package`). The
# developers' README stays in the source tree: a user has no use for the build's insides.
include(GNUInstallDirs)

set(installed_programs thornquillet thornquillet-intro thornquillet-printer-config)
set(THORNQUILLET_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_MANDIR}/man5 ${CMAKE_INSTALL_DOCDIR})

# Manual pages, compressed as Debian wants them; man reads them so from any prefix.
# Each page's section is the last part of its name: the programs' pages are in section 1, the
# plan file's in section 5.
set(manual_page_names thornquillet.1 thornquillet-intro.1 thornquillet-printer-config.1
    thornquillet-plan.5)
find_program(SCDOC_PROGRAM scdoc)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(manual_pages "")
set(tidy ${CMAKE_CURRENT_LIST_DIR}/tidy_manual_page.awk)
if(SCDOC_PROGRAM)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
  foreach(name IN LISTS manual_page_names)
    set(source ${CMAKE_SOURCE_DIR}/man/${name}.scd)
    set(page ${CMAKE_BINARY_DIR}/man/${name})
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND sh -c "\"$1\" < \"$2\" > \"$3.scdoc\" && awk -f \"$4\" \"$3.scdoc\" > \"$3\""
              sh ${SCDOC_PROGRAM} ${source} ${page} ${tidy}
      COMMAND ${GZIP_PROGRAM} -9nkf ${page}
      DEPENDS ${source} ${tidy}
      COMMENT "Manual page ${name}"
      VERBATIM)
    list(APPEND manual_pages ${page}.gz)
  endforeach()
  set(section_1_pages ${manual_pages})
  list(FILTER section_1_pages INCLUDE REGEX "\\.1\\.gz$")
  set(section_5_pages ${manual_pages})
  list(FILTER section_5_pages INCLUDE REGEX "\\.5\\.gz$")
  add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
else()
  message(WARNING "scdoc not found: the manual pages are neither built nor installed")
endif()

# The package's change log, which Debian wants beside the README; its newest entry must be for
# this version, so the two cannot drift apart.
set(changelog ${CMAKE_SOURCE_DIR}/packaging/changelog)
file(STRINGS ${changelog} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^thornquillet \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not for version ${PROJECT_VERSION}")
endif()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${changelog} > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the change log")
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)

install(CODE "set(THORNQUILLET_BUILD_DIR \"${CMAKE_BINARY_DIR}\")
              set(THORNQUILLET_INSTALL_RECORDS \"${CMAKE_BINARY_DIR}/install-records\")
              set(THORNQUILLET_INSTALL_FOLDERS \"${THORNQUILLET_INSTALL_FOLDERS}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallBegin.cmake)
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(manual_pages)
  install(FILES ${section_1_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${section_5_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/doc/user-guide.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README.md)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallEnd.cmake)

# Installs into a scratch folder, runs the installed programs, checks the manual pages with the
# linters and uninstalls again.
find_program(MANDOC_PROGRAM mandoc)
if(manual_pages AND MANDOC_PROGRAM)
  foreach(case round_trip keeps_symbols keeps_foreign_files folders_that_were_there
                relative_destdir nothing_installed tidy_keeps_layout no_declared_conflict)
    add_test(NAME Install.${case}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${case}
                     ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(Install.${case} PROPERTIES TIMEOUT 60)
  endforeach()
else()
  message(WARNING "scdoc or mandoc not found: the installation test is left out")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thornquillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode debt-liquidation planner")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen planner for paying off up to 30 debts. It compares paying
only the minimum payments with an accelerated payoff, in which the pledge
money and the payments of paid-off debts go to the debt with the highest
priority, shows month-by-month payment, balance and priority reports,
prints them, and saves plans as files. Commands print the reports, a
comparison of the payoff strategies and a chart of the debt going down, as
text, CSV, SVG or a PDF of the printed pages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | lpr")
# The PDF files' font is found through fontconfig at run time, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Thornquillet maintainers <maintainers@thornquillet.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_STRIP_FILES ON)
include(CPack)
