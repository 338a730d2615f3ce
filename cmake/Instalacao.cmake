# `cmake --install` and the Debian package. The tips, the picture and the empty book travel inside the program, which
# puts them into each user's folder on the first start.
include(GNUInstallDirs)

set_target_properties(orvalis PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/orvalis")
install(TARGETS orvalis RUNTIME)
install(TARGETS Tarvikbar LIBRARY DESTINATION lib/orvalis NAMELINK_SKIP)
install(FILES resources/orvalis.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/orvalis.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvalis)
install(FILES resources/icons/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvalis RENAME LICENSE.icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalis)
set(CPACK_PACKAGE_CONTACT "Orvalis <contato@orvalis.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "finance organiser for a person or a small business in Brazil")
set(CPACK_PACKAGE_DESCRIPTION "Payables, receivables, bank accounts, clients and suppliers on one encrypted file.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, which the linked libraries do not reveal.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, fonts-liberation, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
