#!/usr/bin/env bash
# Creates the wine prefix that every test of the run shares: 32-bit, or 64-bit when WINEARCH is
# win64, with the null graphics driver, so that the dialogs run without any display.
#   wine_prefix.sh PREFIX
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEARCH=${WINEARCH:-win32} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
wineboot --init
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
# The registry reaches the disk (and the next wine process) only when the server has gone.
wineserver -w
# One server for the whole run, instead of one start and stop per test.
wineserver -p </dev/null >/dev/null 2>&1
# The first program of a server session starts wine's services; started here, they hold no
# test's output open.
wine reg query 'HKCU\Software\Wine\Drivers' </dev/null >/dev/null 2>&1
