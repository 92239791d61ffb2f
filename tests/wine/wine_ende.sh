#!/usr/bin/env bash
# Stops the wine server of the test run.
#   wine_ende.sh PREFIX
export WINEPREFIX=$1
wineserver -k 2>/dev/null || true
