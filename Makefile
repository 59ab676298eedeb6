# make run   installs what is missing, builds, starts Vitrana
# make test  installs what is missing, builds, runs every test
WERROR := $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: all deps run test test-sanitize bench format clean package fuzz monkey memcheck screenshots

all: deps
	@test -f build/CMakeCache.txt || cmake --preset dev -DVITRANA_WERROR=$(WERROR)
	cmake --build --preset dev -j $(JOBS)

deps:
	@bash scripts/install-deps.sh

run: all
	@bash scripts/run.sh build

test: all
	ctest --preset dev -j $(JOBS)

test-sanitize: deps
	@test -f build-asan/CMakeCache.txt || cmake --preset asan -DVITRANA_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	@test -f build-release/CMakeCache.txt || cmake --preset release
	cmake --build --preset release -j $(JOBS)
	build-release/bench/vitrana-bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-scale-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-ranking-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-building-bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-memory-bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-import-bench
	build-release/bench/vitrana-note-bench
	build-release/bench/vitrana-gui-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-scale-gui-bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
	build-release/bench/vitrana-recovery-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bash scripts/with-display.sh build-release/bench/vitrana-startup-bench 15

screenshots: all
	bash scripts/screenshots.sh build

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release build-fuzz

FUZZ_SECONDS ?= 60

fuzz:
	@bash scripts/install-deps.sh fuzz
	@test -f build-fuzz/CMakeCache.txt || cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build-fuzz -j $(JOBS)
	bash scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

SEED ?= 1
ACTIONS ?= 5000

monkey: all
	QT_QPA_PLATFORM=offscreen build/tests/monkey/vitrana-monkey --seed $(SEED) --actions $(ACTIONS)

memcheck: all
	@bash scripts/install-deps.sh memcheck
	bash scripts/memcheck.sh build

package: all
	cd build && cpack
