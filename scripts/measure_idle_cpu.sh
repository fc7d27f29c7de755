#!/usr/bin/env bash
# CPU time of the planner idling at the main menu for 10 s (goal: under 1 % of one core).
# The planner runs in a pseudo-terminal read by a terminal emulator library.
set -euo pipefail
source "$(dirname "$0")/measure_lib.sh"
run_measurement IdleCpuAtTheMainMenu
