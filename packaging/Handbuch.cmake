# The manual as one HTML page: doc/handbuch/handbuch.md converted by cmark-gfm (tables), set into
# the page template, with the pictures it names copied to bilder/. Fails when the manual names a
# picture that is not there or links to a heading that it does not have.
#   cmake -DCMARK=cmark-gfm -DQUELLE=handbuch.md -DVORLAGE=handbuch.html.in -DBILDER=ordner
#         -DZIEL=ordner -DVERSION=1.0.0 -P Handbuch.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${QUELLE}" text)
string(REGEX MATCHALL "!\\[[^]]*\\]\\([^)]*\\)" verweise "${text}")
set(bilder "")
foreach(verweis IN LISTS verweise)
  string(REGEX REPLACE "^!\\[[^]]*\\]\\(([^) ]*).*$" "\\1" pfad "${verweis}")
  if(NOT pfad MATCHES "^bilder/[^/]+\\.png$")
    message(FATAL_ERROR "${QUELLE}: picture \"${pfad}\" is not bilder/NAME.png")
  endif()
  get_filename_component(name "${pfad}" NAME)
  if(NOT EXISTS "${BILDER}/${name}")
    message(FATAL_ERROR "${QUELLE} names ${pfad}, which is not in ${BILDER}")
  endif()
  list(APPEND bilder "${name}")
endforeach()
list(REMOVE_DUPLICATES bilder)

execute_process(COMMAND "${CMARK}" --extension table --to html "${QUELLE}"
                OUTPUT_VARIABLE inhalt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CMARK} failed on ${QUELLE}")
endif()
string(REGEX MATCH "<h1>([^<]*)</h1>" _ "${inhalt}")
set(titel "${CMAKE_MATCH_1}")

# Every heading gets the id that the links of the manual use (the form GitHub gives it: lower
# case, punctuation dropped, blanks as hyphens), and the links name it unescaped.
string(REGEX MATCHALL "<h[2-6]>[^<]*</h[2-6]>" ueberschriften "${inhalt}")
foreach(ueberschrift IN LISTS ueberschriften)
  string(REGEX REPLACE "^<h([2-6])>([^<]*)</h[2-6]>$" "\\1" ebene "${ueberschrift}")
  string(REGEX REPLACE "^<h[2-6]>([^<]*)</h[2-6]>$" "\\1" text "${ueberschrift}")
  string(TOLOWER "${text}" kennung)
  string(REPLACE "&quot;" "" kennung "${kennung}")
  string(REPLACE "&amp;" "" kennung "${kennung}")
  string(REPLACE "„" "" kennung "${kennung}")
  string(REPLACE "“" "" kennung "${kennung}")
  string(REGEX REPLACE "[].,:;!?()'*+/[]" "" kennung "${kennung}")
  string(REPLACE " " "-" kennung "${kennung}")
  string(REPLACE "${ueberschrift}" "<h${ebene} id=\"${kennung}\">${text}</h${ebene}>" inhalt
         "${inhalt}")
endforeach()
foreach(paar "%C3%A4;ä" "%C3%B6;ö" "%C3%BC;ü" "%C3%9F;ß" "%C3%84;Ä" "%C3%96;Ö" "%C3%9C;Ü")
  list(GET paar 0 kodiert)
  list(GET paar 1 zeichen)
  string(REPLACE "${kodiert}" "${zeichen}" inhalt "${inhalt}")
endforeach()
# Every link inside the manual reaches a heading.
string(REGEX MATCHALL "href=\"#[^\"]*\"" verweise "${inhalt}")
foreach(verweis IN LISTS verweise)
  string(REGEX REPLACE "^href=\"#(.*)\"$" "\\1" ziel "${verweis}")
  string(FIND "${inhalt}" "id=\"${ziel}\"" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${QUELLE}: the link #${ziel} reaches no heading")
  endif()
endforeach()

file(READ "${VORLAGE}" seite)
string(REPLACE "@TITEL@" "${titel}" seite "${seite}")
string(REPLACE "@VERSION@" "${VERSION}" seite "${seite}")
string(REPLACE "@INHALT@" "${inhalt}" seite "${seite}")

file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}/bilder")
foreach(name IN LISTS bilder)
  file(COPY_FILE "${BILDER}/${name}" "${ZIEL}/bilder/${name}")
endforeach()
file(WRITE "${ZIEL}/handbuch.html" "${seite}")
