# The two commands of the README: `make run` and `make test`. CMake does the real work; the
# bootstrap installs missing system packages first.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all bootstrap configure build run test bench sanitize install uninstall package clean

all: build

bootstrap:
	@scripts/bootstrap.sh

configure: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/thornquillet

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@./$(BUILD)/benchmarks

# The command tests (tests/cli/) and the printer and file tests (tests/platform/) built with
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own; any finding ends
# the run with an error. SANITIZE_TESTS picks other tests (a --gtest_filter pattern).
SANITIZE_BUILD ?= build-asan
SUITE_OF_TEST := s/^TEST[_FP]*[(]\([A-Za-z0-9]*\),.*/*\1.*/p
SANITIZE_TESTS ?= $(shell sed -n '$(SUITE_OF_TEST)' tests/cli/*.cpp tests/platform/*.cpp | sort -u | paste -sd:)
sanitize: bootstrap
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target unit_tests
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak_suppressions.txt \
	  ./$(SANITIZE_BUILD)/unit_tests --gtest_filter='$(SANITIZE_TESTS)'

# DESTDIR, when given, is put before PREFIX, as packagers expect. Uninstalling takes the same
# PREFIX and DESTDIR and removes what the installation there put in place.
# The programs installed are the optimised build the tests ran, stripped of their symbols and
# debugging information as in the package; KEEP_SYMBOLS=yes keeps them, for packaging tools
# that split them into a debugging package of their own.
KEEP_SYMBOLS ?= no
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" \
	  $(if $(filter yes,$(KEEP_SYMBOLS)),,--strip)

uninstall:
	@DESTDIR="$(DESTDIR)" cmake -DRECORDS=$(BUILD)/install-records -DPREFIX="$(PREFIX)" \
	  -P cmake/Uninstall.cmake

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD)
