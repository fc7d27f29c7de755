#!/usr/bin/env bash
# Bytes written to the terminal for one line of scrolling and for one Tab in the report viewer
# (goal: only the changed cells). The planner runs in a pseudo-terminal read by a terminal
# emulator library.
set -euo pipefail
source "$(dirname "$0")/measure_lib.sh"
run_measurement BytesForOneViewerScroll
