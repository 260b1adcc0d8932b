#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps
bash scripts/build
cd build
# The fuzz targets run 5 seconds each here; CI runs them 20 (ZR8_FUZZ_SECONDS).
export ZR8_FUZZ_SECONDS="${ZR8_FUZZ_SECONDS:-5}"
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
