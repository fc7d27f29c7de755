#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing. Runs on every make; when
# everything is present it only checks and says nothing.
set -euo pipefail

# package : a file that shows it is installed
checks=(
  "g++:/usr/bin/g++"
  "cmake:/usr/bin/cmake"
  "make:/usr/bin/make"
  "pkg-config:/usr/bin/pkg-config"
  "python3:/usr/bin/python3"
  "libncurses-dev:/usr/include/term.h"
  "libgtest-dev:/usr/include/gtest/gtest.h"
  "libgmock-dev:/usr/include/gmock/gmock.h"
  "libbenchmark-dev:/usr/include/benchmark/benchmark.h"
  "libvterm-dev:/usr/include/vterm.h"
  "libxml2-dev:/usr/include/libxml2/libxml/parser.h"
  "libcairo2-dev:/usr/include/cairo/cairo-pdf.h"
  "libfreetype-dev:/usr/include/freetype2/ft2build.h"
  "fonts-dejavu-core:/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
  "poppler-utils:/usr/bin/pdftotext"
  "scdoc:/usr/bin/scdoc"
  "mandoc:/usr/bin/mandoc"
  "groff-base:/usr/bin/groff"
  "libtomlplusplus-dev:/usr/include/toml++/toml.h"
)

missing=()
for check in "${checks[@]}"; do
  package=${check%%:*}
  file=${check#*:}
  [ -e "$file" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "bootstrap: missing packages: ${missing[*]}" >&2
  echo "bootstrap: run 'sudo apt-get install ${missing[*]}' or run make as root" >&2
  exit 1
fi
echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
