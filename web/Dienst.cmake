# SPDX-License-Identifier: GPL-3.0-or-later
# Stamps the built site with its version, made of the contents of its files: the
# page, its script and style, and its manifest name each file they load with the
# version in the query, so that a browser may keep those files as long as the
# build lasts and a new build is fetched whole. Then writes the service worker
# with the list of the site's files, so that each new build replaces the offline
# copy; the files that the page carries inside it are not among them.
#   cmake -DSEITE=<site folder> -DVORLAGEN=<folder of the files to stamp>
#         -DVORLAGE=<sw.js.in> -P Dienst.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB gestempelt RELATIVE "${VORLAGEN}" "${VORLAGEN}/*")
file(GLOB dateien RELATIVE "${SEITE}" "${SEITE}/*")
list(APPEND dateien ${gestempelt})
list(REMOVE_DUPLICATES dateien)
list(REMOVE_ITEM dateien sw.js)
list(SORT dateien)
# The files that the page carries inside it, as <script>@laden.js@</script>.
file(READ "${VORLAGEN}/index.html" seite)
string(REGEX MATCHALL ">@[^@<>]+@<" eingebettet "${seite}")
list(TRANSFORM eingebettet REPLACE "^>@(.+)@<$" "\\1")

set(summen "")
foreach(datei IN LISTS dateien)
    if(datei IN_LIST gestempelt)
        file(SHA256 "${VORLAGEN}/${datei}" summe)
    else()
        file(SHA256 "${SEITE}/${datei}" summe)
    endif()
    string(APPEND summen "${datei}:${summe}\n")
endforeach()
string(SHA256 VERSION "${summen}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)

# Only names in quotes are stamped, so that no longer name that ends in one is.
foreach(vorlage IN LISTS gestempelt)
    file(READ "${VORLAGEN}/${vorlage}" inhalt)
    foreach(datei IN LISTS dateien)
        string(REPLACE "\"${datei}\"" "\"${datei}?v=${VERSION}\"" inhalt "${inhalt}")
    endforeach()
    file(WRITE "${SEITE}/${vorlage}.neu" "${inhalt}")
    file(RENAME "${SEITE}/${vorlage}.neu" "${SEITE}/${vorlage}")
endforeach()

# The page itself under its folder's name, every other file under its stamped name.
set(liste "\"./\"")
foreach(datei IN LISTS dateien)
    if(datei IN_LIST eingebettet)
        continue()
    elseif(datei STREQUAL "index.html")
        string(APPEND liste ", \"./${datei}\"")
    else()
        string(APPEND liste ", \"./${datei}?v=${VERSION}\"")
    endif()
endforeach()
set(DATEIEN "${liste}")
configure_file("${VORLAGE}" "${SEITE}/sw.js" @ONLY)
