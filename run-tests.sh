#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps
bash scripts/build
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
