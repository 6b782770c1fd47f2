# What `cpack` makes of a build: from the release build a Debian package of the Linux program
# (build/release/instalment-calculator_<version>_amd64.deb), from the windows build a portable
# zip of the Windows program. Both hold what the build's install rules put in.
set(CPACK_PACKAGE_NAME instalment-calculator)
set(CPACK_PACKAGE_VENDOR "the instalment-calculator developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "credit-card instalment calculator")
set(CPACK_PACKAGE_DESCRIPTION [[
A small desktop calculator for a credit-card instalment plan. Type an
overdraft amount in yuan, pick 12, 18 or 24 monthly instalments, and read
at once the monthly principal, the monthly fee, the monthly total, the
total fee and the total repayment; type how many instalments are already
repaid to see how many remain and what is still to pay.

Ctrl+D, or the right-click menu, opens a second window beside the main
one with what the plan really costs: the key figures (the annualised
rate, simple and compound, the total fee, the total repayment, the
monthly total); tables of the schedule month by month with its totals,
the three terms side by side, what settling early costs in any month, and
other ways to pay the same amount (the fee at once, revolving credit, a
consumer loan at a typed rate); and a chart of the three terms. It copies
as text for a spreadsheet and saves the schedule as a CSV file.

The program's texts are Simplified Chinese, and so are Qt's own. It keeps
no data of its own: it writes only the CSV files the user saves, and Qt's
file dialog remembers its last folder and view in
~/.config/QtProject.conf.]])

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME instalment-calculator-${PROJECT_VERSION}-win32)
  # Unpacked, the zip gives one folder that holds everything.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  # The Windows program is linked without its symbols already; the Linux one keeps them.
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CALC_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the program links come from dpkg-shlibdeps; Qt loads its platform plugin and
  # its own Chinese texts, and the window needs a font that draws Chinese, which no library
  # dependency brings in.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei | fonts-noto-cjk, qt6-qpa-plugins, qt6-translations-l10n")
  # Two builds of one commit give the same package: every time stamp in it is the commit's date
  # (SOURCE_DATE_EPOCH, as Debian builds packages), unless the caller sets one.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTimestamp.cmake)
  set(CPACK_CALC_SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
include(CPack)
