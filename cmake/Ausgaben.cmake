# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the releases stand once, in debian/changelog, newest first,
# and where the releases are published beside them, as the Homepage of
# debian/control: the build reads them from there for the program, its manual
# pages, its AppStream metainfo and the page. Sets SPRECHGESTALT_VERSION (the
# newest release's, without Debian's revision), SPRECHGESTALT_DATUM (its day,
# YYYY-MM-DD), SPRECHGESTALT_RELEASES (the metainfo's <release> elements) and
# SPRECHGESTALT_ADRESSE (the releases' address).
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set(control ${CMAKE_CURRENT_LIST_DIR}/../debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${control})
file(STRINGS ${control} SPRECHGESTALT_ADRESSE REGEX "^Homepage: " LIMIT_COUNT 1)
string(REPLACE "Homepage: " "" SPRECHGESTALT_ADRESSE "${SPRECHGESTALT_ADRESSE}")
file(STRINGS ${changelog} zeilen ENCODING UTF-8)
set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(SPRECHGESTALT_RELEASES "")
set(punkte "")
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^sprechgestalt \\(([0-9]+\\.[0-9]+\\.[0-9]+)(-[^)]+)?\\) ")
        set(version ${CMAKE_MATCH_1})
        set(punkte "")
    elseif(zeile MATCHES "^  \\* (.*)$")
        string(APPEND punkte "          <li>${CMAKE_MATCH_1}</li>\n")
    elseif(zeile MATCHES "^    (.*)$")
        # A line that carries on the point before it.
        string(REGEX REPLACE "</li>\n$" " ${CMAKE_MATCH_1}</li>\n" punkte "${punkte}")
    elseif(zeile MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(tag ${CMAKE_MATCH_1})
        set(jahr ${CMAKE_MATCH_3})
        list(FIND monate ${CMAKE_MATCH_2} monat)
        math(EXPR monat "${monat} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" monat ${monat})
        string(REGEX REPLACE "^([0-9])$" "0\\1" tag ${tag})
        set(datum ${jahr}-${monat}-${tag})
        if(NOT DEFINED SPRECHGESTALT_VERSION)
            set(SPRECHGESTALT_VERSION ${version})
            set(SPRECHGESTALT_DATUM ${datum})
        endif()
        string(APPEND SPRECHGESTALT_RELEASES
               "    <release version=\"${version}\" date=\"${datum}\">\n"
               "      <description>\n        <ul>\n${punkte}        </ul>\n      </description>\n"
               "    </release>\n")
    elseif(NOT zeile MATCHES "^( urgency=.*)?$")
        # CMake's list of lines breaks a line at each semicolon, which the
        # header line alone may hold.
        message(FATAL_ERROR "${changelog}: not understood (a semicolon in a point?): ${zeile}")
    endif()
endforeach()
if(NOT DEFINED SPRECHGESTALT_VERSION)
    message(FATAL_ERROR "${changelog}: no release found")
endif()
