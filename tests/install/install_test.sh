#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR with `make install`, checks what landed there, runs
# the installed programs, lints the manual pages and uninstalls with `make uninstall`.
#   install_test.sh CASE BUILD_DIR VERSION
set -euo pipefail
# Run from `make test`, the outer make's flags (jobs, its job server) are not for these.
unset MAKEFLAGS MFLAGS MAKELEVEL GNUMAKEFLAGS

case_name=$1
build=$(cd "$2" && pwd)
version=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix=/usr/local

scratch=$(mktemp -d)
export DESTDIR=$scratch/root
mkdir "$DESTDIR"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The Makefile's own targets on this build, which is already built (-o: not made again).
run_make() {
  make -s --no-print-directory -C "$source_dir" -o build BUILD="$build" PREFIX="$prefix" "$@"
}

install_build() {  # [VARIABLE=value ...]
  run_make install "$@" >/dev/null
}

uninstall_build() {
  run_make uninstall
}

# A case that fails half-way leaves neither files nor the build's record of them behind.
trap 'uninstall_build >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT

# Every entry under DESTDIR, files and folders, relative to it.
listing() {
  (cd "$DESTDIR" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
}

expect_same() {  # what, expected, actual
  [ "$2" == "$3" ] || fail "$1: expected
$2
got
$3"
}

# A program's section names, each with a blank before and after it.
sections() {
  echo " $(readelf -S -W "$1" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p' | tr '\n' ' ')"
}

installed_tree="usr
usr/local
usr/local/bin
usr/local/bin/thornquillet
usr/local/bin/thornquillet-intro
usr/local/bin/thornquillet-printer-config
usr/local/share
usr/local/share/doc
usr/local/share/doc/thornquillet
usr/local/share/doc/thornquillet/README.md
usr/local/share/doc/thornquillet/changelog.gz
usr/local/share/doc/thornquillet/copyright
usr/local/share/man
usr/local/share/man/man1
usr/local/share/man/man1/thornquillet-intro.1.gz
usr/local/share/man/man1/thornquillet-printer-config.1.gz
usr/local/share/man/man1/thornquillet.1.gz
usr/local/share/man/man5
usr/local/share/man/man5/thornquillet-plan.5.gz"

case $case_name in
round_trip)
  install_build
  expect_same "installed files" "$installed_tree" "$(listing)"

  bin=$DESTDIR$prefix/bin
  for program in "$bin"/*; do
    [[ $(sections "$program") != *" .symtab "* ]] || fail "$program is not stripped"
    [[ $(sections "$program") != *" .debug_"* ]] || fail "$program has debugging information"
  done
  cmp -s "$source_dir/doc/user-guide.md" "$DESTDIR$prefix/share/doc/thornquillet/README.md" ||
    fail "the installed README is not the user's guide"
  for program in thornquillet thornquillet-intro; do
    expect_same "$program --version" "$program (Thornquillet(tm) Debt Liquidator) $version" \
      "$("$bin/$program" --version </dev/null)"
  done
  program=thornquillet-printer-config
  help=$("$bin/$program" --help </dev/null) || fail "$program --help exited with $?"
  [[ $help == "usage: $program show"* ]] || fail "$program --help printed: $help"

  for page in "$DESTDIR$prefix"/share/man/man[15]/*.gz; do
    # The two formatters man may use: neither may have anything to say about a page.
    lint=$(mandoc -T lint -W warning "$page" 2>&1) || fail "mandoc on $page: $lint"
    [ -z "$lint" ] || fail "mandoc on $page: $lint"
    warnings=$(gzip -dc "$page" | groff -ww -man -z 2>&1)
    [ -z "$warnings" ] || fail "groff on $page: $warnings"
    name=$(basename "$page")
    name=${name%%.*}
    gzip -dc "$page" | grep -q "^$name - " || fail "$page has no NAME line for $name"
  done

  uninstall_build >/dev/null
  expect_same "left after uninstalling" "" "$(listing)"
  ;;

keeps_foreign_files)
  # Something the user put beside the programs after installing stays, with its folders.
  install_build
  echo "mine" >"$DESTDIR$prefix/bin/own-script"
  uninstall_build >/dev/null
  expect_same "left after uninstalling" "usr
usr/local
usr/local/bin
usr/local/bin/own-script" "$(listing)"
  ;;

folders_that_were_there)
  # Folders that existed before installing are not the installation's to remove.
  mkdir -p "$DESTDIR$prefix/bin" "$DESTDIR$prefix/share/man/man1"
  install_build
  uninstall_build >/dev/null
  expect_same "left after uninstalling" "usr
usr/local
usr/local/bin
usr/local/share
usr/local/share/man
usr/local/share/man/man1" "$(listing)"
  ;;

keeps_symbols)
  # For packaging tools that move the symbols into a debugging package of their own.
  install_build KEEP_SYMBOLS=yes
  for program in "$DESTDIR$prefix"/bin/*; do
    [[ $(sections "$program") == *" .symtab "* ]] || fail "$program lost its symbols"
  done
  uninstall_build >/dev/null
  expect_same "left after uninstalling" "" "$(listing)"
  ;;

relative_destdir)
  # `make install DESTDIR=stage` names a folder relative to where make runs, the source folder;
  # the record holds where the files really went, so uninstalling finds them from anywhere.
  DESTDIR=$(realpath --relative-to="$source_dir" "$DESTDIR") install_build
  expect_same "installed files" "$installed_tree" "$(listing)"
  (cd / && uninstall_build >/dev/null)
  expect_same "left after uninstalling" "" "$(listing)"
  ;;

tidy_keeps_layout)
  # Dropping scdoc's empty paragraphs must not change a line of what the reader sees.
  for tidied in "$build"/man/*.[15]*; do
    case $tidied in *.gz | *.scdoc) continue ;; esac
    expect_same "$tidied as laid out" "$(groff -man -T utf8 "$tidied.scdoc" 2>&1)" \
      "$(groff -man -T utf8 "$tidied" 2>&1)"
    checked=yes
  done
  [ -n "${checked:-}" ] || fail "no manual pages in $build/man"
  ;;

no_declared_conflict)
  # The programs' names are the package's own, so it needs to push no other package aside. The
  # package's fields as CPack reads them when it builds the package.
  echo "include(\"$build/CPackConfig.cmake\")
message(\"\${CPACK_DEBIAN_PACKAGE_CONFLICTS}\")" >"$scratch/conflicts.cmake"
  expect_same "the package's declared conflicts" "" "$(cmake -P "$scratch/conflicts.cmake" 2>&1)"
  ;;

nothing_installed)
  if message=$(uninstall_build 2>&1); then fail "uninstalling nothing succeeded"; fi
  [[ $message == *"Nothing from this build is installed in $DESTDIR$prefix"* ]] ||
    fail "uninstalling nothing said: $message"
  ;;

*)
  fail "no case named $case_name"
  ;;
esac
echo "PASS: $case_name"
