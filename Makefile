# Thin wrapper over CMake; see the README for what each target does.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
# make fuzz: seconds each target runs (FUZZ_SECONDS=0: until stopped with Ctrl-C).
FUZZ_SECONDS ?= 600
# Limits a single input must keep, shared with the fuzz tests of `make test`.
FUZZ_LIMITS := $(shell cat fuzz/limits)
JOBS       ?= $(shell nproc)

.PHONY: all deps deps-test deps-bench deps-package build run test format-check folder-cycles check-translations test-plain test-asan test-tsan test-fuzz fuzz bench package clean

all: build

# Packages by group (scripts/install-deps): running needs build and runtime, the tests add
# their tools, the package adds the packaging tools.
deps:
	@scripts/install-deps build runtime

deps-test:
	@scripts/install-deps build runtime test

deps-bench:
	@scripts/install-deps build runtime test bench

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
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE alone && ctest --output-on-failure -L alone

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKLOCKO_SANITIZE=ON -DKLOCKO_WERROR=ON

test-asan: deps-test $(ASAN_BUILD)/CMakeCache.txt
	cmake -S . -B $(ASAN_BUILD) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) -LE alone

$(TSAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOCKO_TSAN=ON -DKLOCKO_WERROR=ON

# The tests that run the picture worker or the sound player's copy worker, under
# ThreadSanitizer. Qt itself is not built with it, so tests/tsan.supp silences reports
# that lie wholly inside Qt's own code.
TSAN_TESTS = pictures game startup player
test-tsan: deps-test $(TSAN_BUILD)/CMakeCache.txt
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(addprefix test_,$(TSAN_TESTS))
	cd $(TSAN_BUILD) && TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
		ctest --output-on-failure -j $(JOBS) -R '^($(subst $(eval) ,|,$(TSAN_TESTS)))$$'

$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOCKO_WERROR=ON

# The fuzz targets, a fixed number of runs each over the committed corpus.
test-fuzz: deps-test $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# The sources as clang-format (the root's .clang-format) writes them; `clang-format -i` mends.
format-check: deps-test
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# No two production folders include each other, directly or round a longer loop.
folder-cycles:
	scripts/check-folder-cycles

# The translation files: up to date with the sources, every message translated, nothing
# obsolete (scripts/check-translations).
check-translations: deps
	scripts/check-translations

# The format, the folder cycles, the translations, then every test, then every test again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the picture and player tests
# under ThreadSanitizer, then the fuzz targets; each stage's time is printed after it
# ("== stage test-asan: 512 s").
TEST_STAGES = format-check folder-cycles check-translations test-plain test-asan test-tsan test-fuzz
test:
	@for stage in $(TEST_STAGES); do \
		start=$$(date +%s); \
		$(MAKE) --no-print-directory $$stage || exit 1; \
		echo "== stage $$stage: $$(( $$(date +%s) - start )) s"; \
	done

# Each fuzz target for FUZZ_SECONDS, one after another. What they find stays in
# $(FUZZ_BUILD)/corpus/<target>; faults are written to $(FUZZ_BUILD)/faults/<target>/.
fuzz: deps-test $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for t in fuzz_picture fuzz_sound fuzz_words; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/faults/$$t; \
		dict=; [ -f fuzz/$$t.dict ] && dict=-dict=fuzz/$$t.dict; \
		echo "== $$t"; \
		QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(FUZZ_BUILD)/$$t -max_total_time=$(FUZZ_SECONDS) $(FUZZ_LIMITS) $$dict -artifact_prefix=$(FUZZ_BUILD)/faults/$$t/ \
			$(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# The benchmarks use the test tools too: a private X server and a private sound server.
bench: deps-bench $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) >/dev/null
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
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
