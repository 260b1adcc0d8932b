#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test through ctest, beside the
# sentinel that fails the run when anything reaches the programs' default ports on loopback
# (tests use ports of their own; a user's running viewer or recorder is never disturbed).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps
bash scripts/build
cd build
# The fuzz targets run 5 seconds each here; CI runs them 20 (ZR8_FUZZ_SECONDS).
export ZR8_FUZZ_SECONDS="${ZR8_FUZZ_SECONDS:-5}"
bin/zr8_sentinelle -- ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
