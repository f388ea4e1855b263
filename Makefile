# Quindaro: make run plays the game, make test runs every test. Both run as
# the user who typed them; only installing missing packages needs root
# (scripts/install-deps asks sudo for it).

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_BENCH?= build-bench
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := -G Ninja

.PHONY: all deps build run test test-busy test-sanitize bench fuzz fuzz-build check-package clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINDARO_SHARED_CORE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: the program and its sound module, with its pictures,
# sounds and league files copied beside it; no test program.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target quindaro quindaro_sound
	cd $(BUILD) && ./quindaro

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian packages from debian/, tests included, left in the build folder
# with their build log (DEB_BUILD_OPTIONS=nocheck skips the tests).
.PHONY: deb
deb: deps
	DEB_BUILD_OPTIONS="$(strip $(DEB_BUILD_OPTIONS) parallel=$(JOBS))" ./scripts/make-deb $(BUILD) -b

# The packages built as `make deb` does, without their tests, in a folder
# of this checkout's own, then read back: fields, files, copyright,
# hardening, dependencies and lintian.
check-package: deps
	@./scripts/install-deps package
	JOBS=$(JOBS) bash tests/install/package.sh $(BUILD)/package-check $(CURDIR)

# The real-host tests twice beside three busy processes per core.
test-busy: build
	./scripts/test-busy $(BUILD)

test-sanitize: deps
	cmake -S . -B $(BUILD_SAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUINDARO_SANITIZE=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# `make bench BENCH_QUICK=1` runs each benchmark briefly and one season of
# handlers, judging no timing: CI's proof that the benchmarks build and run.
BENCH_QUICK ?=
bench: deps
	@./scripts/install-deps bench
	cmake -S . -B $(BUILD_BENCH) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUINDARO_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target quindaro_bench quindaro_startup_ratio quindaro_handler_timings
	cd $(BUILD_BENCH) && QT_QPA_PLATFORM=offscreen ./bench/quindaro_bench $(if $(BENCH_QUICK),--benchmark_min_time=0.01)
	cd $(BUILD_BENCH) && if command -v xvfb-run >/dev/null; then \
	  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" ./bench/quindaro_startup_ratio; \
	else QT_QPA_PLATFORM=offscreen ./bench/quindaro_startup_ratio; fi
	cd $(BUILD_BENCH) && ./bench/quindaro_handler_timings $(if $(BENCH_QUICK),--quick)

# The file readers under random bytes and meaningful values in place of
# their numbers, each for a minute (clang's libFuzzer), met through the
# game's own entries; the best-of table also takes scores entered, equal
# ones among them, and a save's page file is cut, edited and padded from
# the one the save wrote. `fuzz-build` only builds them; CI runs them on their
# seeds and a little beyond (`make fuzz FUZZ_SECONDS=20`), so that a check
# that fails on a seed fails CI.
FUZZERS := fuzz_league_file fuzz_scorer_file fuzz_best_of fuzz_savegame fuzz_savegame_play fuzz_shown_pages
fuzz-build: deps
	@./scripts/install-deps clang
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINDARO_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target $(FUZZERS)

# The saved games' fuzzers take files up to three times the largest fixture
# (the reader's size limit is a test of its own): the reader alone, some
# hundred files a second, then the game loading and playing on, a few a
# second.
fuzz: fuzz-build
	mkdir -p $(addprefix $(BUILD_FUZZ)/corpus/,league_file scorer_file best_of savegame savegame_play shown_pages)
	cp assets/fussball.aust $(BUILD_FUZZ)/corpus/league_file/
	cp assets/torj.usa $(BUILD_FUZZ)/corpus/scorer_file/
	cp assets/score.high $(BUILD_FUZZ)/corpus/best_of/
	{ cat assets/score.high; printf '1032\r\n871\r\n871\r\n'; } > $(BUILD_FUZZ)/corpus/best_of/entries.high
	cp tests/fixtures/saves/*.kvq $(BUILD_FUZZ)/corpus/savegame/
	cp tests/fixtures/saves/*.kvq $(BUILD_FUZZ)/corpus/savegame_play/
	cd $(BUILD_FUZZ) && for t in league_file scorer_file best_of shown_pages; do \
	  ./fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) corpus/$$t || exit 1; \
	done
	cd $(BUILD_FUZZ) && for t in savegame savegame_play; do \
	  ASAN_OPTIONS=detect_leaks=0 ./fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=36000 \
	    -rss_limit_mb=4096 -dict=$(CURDIR)/fuzz/savegame.dict corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH) $(BUILD_FUZZ)
