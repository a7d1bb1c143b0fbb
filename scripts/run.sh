#!/usr/bin/env bash
# Builds and runs the main job: the desktop program on the bundled sample installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
exec build/install/trovdesk/trovdesk "$@"
