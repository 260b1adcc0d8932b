#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the settings program on the demo data.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps
bash scripts/build
exec bash scripts/demo "$@"
