# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker for the built site: the list of its files, and a
# version made of their contents, so that each new build replaces the offline copy.
#   cmake -DSEITE=<site folder> -DVORLAGE=<sw.js.in> -P Dienst.cmake
file(GLOB dateien RELATIVE "${SEITE}" "${SEITE}/*")
list(REMOVE_ITEM dateien sw.js)
list(SORT dateien)
set(summen "")
set(liste "\"./\"")
foreach(datei IN LISTS dateien)
    file(SHA256 "${SEITE}/${datei}" summe)
    string(APPEND summen "${datei}:${summe}\n")
    string(APPEND liste ", \"./${datei}\"")
endforeach()
string(SHA256 VERSION "${summen}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
set(DATEIEN "${liste}")
configure_file("${VORLAGE}" "${SEITE}/sw.js" @ONLY)
