#!/usr/bin/env bash
# Installs the build into ORDNER/wurzel with the prefix /usr, as the Debian package does, and
# checks the installed tree.
#   installiere_und_pruefe.sh CMAKE BUILD ORDNER VERSION PRUEFSKRIPT
set -euo pipefail
cmake=$1 build=$2 ordner=$3 version=$4 pruefe=$5
rm -rf "$ordner"
mkdir -p "$ordner"
DESTDIR="$ordner/wurzel" "$cmake" --install "$build" --prefix /usr >"$ordner/install.log"
"$pruefe" "$ordner/wurzel/usr" "$version" "$ordner/pruefung"
