#!/usr/bin/env bash
# Time from starting the planner to its first complete frame.
# The planner runs in a pseudo-terminal read by a terminal emulator library.
set -euo pipefail
source "$(dirname "$0")/measure_lib.sh"
run_measurement TimeToFirstCompleteFrame
