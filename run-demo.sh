#!/usr/bin/env bash
# Installs what is missing, builds what the demo runs (the programs and stand-ins, not the tests)
# and starts the viewer on the demo data beside the recorder stand-in, which stops when the viewer
# ends. --settings starts the settings program on the same data instead, --plates the known-plates
# editor. Other arguments go to the program (for example DEBUG). ZR8_DEMO_ROOT names another demo
# root, by its full path or a path relative to the folder this is started from.
set -euo pipefail
case "${ZR8_DEMO_ROOT:-/}" in
  /*) ;;
  *) export ZR8_DEMO_ROOT="$PWD/$ZR8_DEMO_ROOT" ;;
esac
cd "$(dirname "$0")"
program=Visualisateur
case "${1:-}" in
  --settings) program=zozivezo; shift ;;
  --plates) program=ZR8_ReglagePlaques; shift ;;
esac
bash scripts/install-deps
bash scripts/build zr8_demo
ZR8_DEMO_PROGRAM="$program" exec bash scripts/demo "$@"
