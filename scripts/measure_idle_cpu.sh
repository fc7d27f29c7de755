#!/usr/bin/env bash
# CPU time, wake-ups and bytes sent of the planner idling at the main menu for 10 s while its
# clock ticks (goal: under 0.1 % of one core, one wake-up and one small write a second), and how
# late after each new second the clock changes (goal: under 100 ms).
# The planner runs in a pseudo-terminal read by a terminal emulator library.
set -euo pipefail
source "$(dirname "$0")/measure_lib.sh"
run_measurement IdleCpuAtTheMainMenu
run_measurement ClockChangeAfterEachSecond
