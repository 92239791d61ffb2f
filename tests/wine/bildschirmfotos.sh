#!/usr/bin/env bash
# Pictures of every dialog of Lastmix.dll under wine on a virtual X server (Xvfb), as PNG files,
# for looking at them; not part of the test run.
#   tests/wine/bildschirmfotos.sh [ZIELORDNER]     (default build-win32/fotos)
# Needs: ./dev build-win32, and the packages xvfb, imagemagick and fonts-wine (the title bar
# buttons are drawn with its Marlett font).
set -euo pipefail
cd "$(dirname "$0")/../.."
ziel=$(realpath -m "${1:-build-win32/fotos}")
prefix=$PWD/build-win32/wine-prefix-x11
rm -rf "$ziel"
mkdir -p "$ziel"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

Xvfb :47 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:47
sleep 1

if [ ! -d "$prefix" ]; then
  wineboot --init
fi
# Unmanaged windows: no window manager is needed, and closing a window costs no wait.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f >/dev/null 2>&1 || true
wineserver -w

wine build-win32/lastmix-host.exe fotos "Z:$ziel" "Z:$PWD/tests/data"
for bmp in "$ziel"/*.bmp; do
  # Without time stamps, so that an unchanged dialog gives the same file.
  convert "$bmp" -define png:exclude-chunks=date,time "${bmp%.bmp}.png"
  rm "$bmp"
done
ls "$ziel"
