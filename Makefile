# Thin wrapper over CMake; see the README for what each target does.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: all deps deps-test deps-package build run test test-plain test-asan bench package clean

all: build

# Packages by group (scripts/install-deps): running needs build and runtime, the tests add
# their tools, the package adds the packaging tools.
deps:
	@scripts/install-deps build runtime

deps-test:
	@scripts/install-deps build runtime test

deps-package:
	@scripts/install-deps build runtime package

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOCKO_WERROR=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/klockomania

# The configure step runs again so that a build folder made by `make run`, before the test
# tools were installed, finds them now.
test-plain: deps-test $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKLOCKO_SANITIZE=ON -DKLOCKO_WERROR=ON

test-asan: deps-test $(ASAN_BUILD)/CMakeCache.txt
	cmake -S . -B $(ASAN_BUILD) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Every test, then every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-plain test-asan

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benches
	cd $(BUILD) && ./bench/run-benches

# The Debian package, $(BUILD)/klockomania_<version>_<arch>.deb, checked by lintian: any
# error fails the target.
package: deps-package $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target klockomania klocko_dist
	rm -f $(BUILD)/klockomania_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/klockomania_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
