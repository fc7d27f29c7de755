# Shared by the measure_*.sh scripts: builds, then runs one of the measurements of the
# end-to-end harness (tests/e2e/measurements.cpp) and prints its figures.
# Usage from a script: run_measurement NAME   (BUILD and JOBS as for make)

run_measurement() {
  local name=$1
  cd "$(dirname "${BASH_SOURCE[0]}")/.."
  local build=${BUILD:-build}
  make build BUILD="$build" JOBS="${JOBS:-2}" >/dev/null
  "$build/measurements" --gtest_filter="Measure.$name" |
    grep -E '^measure:|FAILED|Failure' | sed 's/^measure: //'
}
