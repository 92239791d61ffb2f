# Writes a C++ source that holds the bytes of the dialog templates and their ids header, so that
# every backend builds its dialogs from the same resource script without reading files at run time.
# Usage: cmake -DRC=lastmix.rc -DIDS=resource.h -DAUS=out.cpp -P Einbetten.cmake
# With -DDATEI=file -DNAME=kName instead of RC and IDS: the bytes of that one file as kName (the
# help text from its manual page).
function(als_feld datei name ergebnis)
  file(READ "${datei}" hex HEX)
  string(LENGTH "${hex}" laenge)
  math(EXPR laenge "${laenge} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${ergebnis}
      "extern const unsigned char ${name}[] = {${bytes}0x00};\nextern const unsigned long ${name}Laenge = ${laenge};\n"
      PARENT_SCOPE)
endfunction()

if(DEFINED DATEI)
  als_feld("${DATEI}" "${NAME}" feld)
  get_filename_component(quelle "${DATEI}" NAME)
  file(WRITE "${AUS}.neu" "// Generated from ${quelle}; do not edit.\nnamespace plattform {\n${feld}}\n")
else()
  als_feld("${RC}" kVorlagenSkript rc)
  als_feld("${IDS}" kVorlagenIds ids)
  file(WRITE "${AUS}.neu" "// Generated from res/lastmix.rc and res/resource.h; do not edit.\nnamespace plattform {\n${rc}${ids}}\n")
endif()
file(COPY_FILE "${AUS}.neu" "${AUS}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUS}.neu")
