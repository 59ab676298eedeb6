# Runs at install time: writes the desktop entry with Path= naming the Data
# folder's parent under the prefix being installed to (never the DESTDIR
# staging folder), then installs it.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(VITRANA_DATA_INSTALL_DIR "${prefix}/${VITRANA_DATA_RELATIVE_DIR}")
# One work folder per destination, so that installs to two places at once
# do not share a file.
string(MD5 destination "$ENV{DESTDIR}${prefix}")
set(entry "${VITRANA_DESKTOP_WORK_DIR}/${destination}/org.vitrana.Vitrana.desktop")
configure_file("${VITRANA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VITRANA_APPLICATIONS_DIR}" TYPE FILE FILES "${entry}")
