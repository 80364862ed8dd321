# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velaro)
set(CPACK_PACKAGE_VENDOR "VELARO-Entwicklerteam")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as Debian wants them whatever the umask of the build; set before the first install rule.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELARO-Entwicklerteam <maintainers@users.noreply.c-seed-71df2648.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every text of the program is German, the toolkit's dialogs too: it cannot do without their translation.
# The archive's drivers are plugins, loaded at run time, which the library scan cannot see: the local file
# always, a clinic's server where one is chosen.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
# The windows are laid out for these faces; without them the program runs with the system's sans serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS libqt6sql6-psql)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Dosierung von Augenmuskeloperationen / dosing of eye muscle surgery")
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${VELARO_PROGRAM_NAME} hilft Schieloperateuren bei der Planung von Augenmuskeloperationen.
Aus dem orthoptischen Befund einer Untersuchung benennt es die Diagnosen und
schlägt für jedes Auge und jeden Augenmuskel die Operationen mit ihren
Dosierungen in Millimetern vor, mit Hinweisen und Warnungen. Die Vorschläge
sind nur eine Orientierungshilfe; die Entscheidung trifft der Operateur.
Der Befehl velaro-engine rechnet dasselbe ohne Fenster, für Skripte.

${VELARO_PROGRAM_NAME} helps strabismus surgeons plan eye muscle operations. From the
orthoptic findings of one examination it names the diagnoses and proposes, for
each eye and each eye muscle, the operations with their amounts in
millimetres, with hints and warnings. The proposals are guidance only; the
surgeon decides. The command velaro-engine computes the same without a window,
for scripts.")
include(CPack)
