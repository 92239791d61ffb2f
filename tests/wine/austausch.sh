#!/usr/bin/env bash
# The data file between Lastmix.dll under wine and the Linux build, both ways.
#   austausch.sh WINE HOST.EXE LINUX-CLI ARBEITSORDNER DATENORDNER ERWARTETE-ANZEIGE
set -euo pipefail
wine=$1 host=$2 cli=$3 arbeit=$4 daten=$5 erwartet=$6
rm -rf "$arbeit"
mkdir -p "$arbeit"
cd "$arbeit"

# A file that the DLL wrote after a whole session through its dialogs ...
"$wine" "$host" sitzung "Z:$arbeit" "Z:$daten" "Z:$arbeit/dll.lmx"
# ... is read by the Linux build exactly as the DLL reads it ...
"$cli" read dll.lmx > linux-liest-dll.txt
"$wine" "$host" lies "Z:$arbeit/dll.lmx" > dll-liest-dll.txt
diff -u dll-liest-dll.txt linux-liest-dll.txt
# ... and holds what the session entered.
"$cli" show dll.lmx > dll-anzeige.txt
diff -u "$erwartet" dll-anzeige.txt

# A file that the Linux build wrote ...
cp "$daten/ec2_beispiel.lmx" linux.lmx
"$cli" generate linux.lmx
# ... is read by the DLL exactly as by the Linux build ...
"$cli" read linux.lmx > linux-liest-linux.txt
"$wine" "$host" lies "Z:$arbeit/linux.lmx" > dll-liest-linux.txt
diff -u linux-liest-linux.txt dll-liest-linux.txt
test -s linux-liest-linux.txt
# ... and written back by the DLL through its code dialog's OK, changing nothing but the line
# ends of the Windows text mode.
cp linux.lmx zurueck.lmx
"$wine" "$host" speichere "Z:$arbeit/zurueck.lmx" > /dev/null
grep -q $'\r' zurueck.lmx
tr -d '\r' < zurueck.lmx > zurueck-lf.lmx
cmp linux.lmx zurueck-lf.lmx
echo "Austausch: ok"
