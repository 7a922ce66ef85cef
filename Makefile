# Thin wrapper around CMake.
#   make run    optimised build, then start the program in play/ (a working copy of data/)
#   make test   sanitizer build, then every test
#   make bench  optimised build of the benchmarks, then run them
#   make fuzz   every fuzz target for FUZZ_SECONDS (FUZZ_TARGETS, FUZZ_JOBS at a time)

JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
BENCHD  := build/bench
FUZZD   := build/fuzz
# clang and its runtime libraries (libFuzzer) build the fuzz targets.
PKGS    := cmake g++ make pkg-config libncurses-dev libgtest-dev googletest libbenchmark-dev tmux clang-format \
           libchafa-dev libglib2.0-dev libjpeg62-turbo-dev libpng-dev libstb-dev clang libclang-rt-14-dev

FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= 1
FUZZ_TARGETS ?= team_file configuration catalogue schedule series options stat_files restart checkpoint picture game

.PHONY: run test bench fuzz fuzz-build deps build clean

deps:
	@missing=""; for p in $(PKGS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages:$$missing (install them with apt-get as root)"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBASEBALL_TESTS=OFF >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target baseball

run: build
	@if [ ! -d play ]; then cp -r data play; fi
	cd play && ../$(RELEASE)/baseball $(ARGS)

test: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DBASEBALL_SANITIZE=ON >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	cd $(FUZZD) && ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DBASEBALL_TESTS=OFF \
	      -DBASEBALL_FUZZ=ON >/dev/null
	cmake --build $(FUZZD) -j $(JOBS)

# Each target fuzzes for FUZZ_SECONDS; its corpus is kept in build/fuzz/runs
# for the next run, a failing input in build/fuzz/runs/TARGET/findings.
fuzz: fuzz-build
	@mkdir -p $(FUZZD)/runs
	@printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(FUZZ_JOBS) -I{} sh -c \
	  'tests/fuzz/run_fuzz.sh fuzz $(FUZZD)/fuzz_{} {} $(FUZZD)/runs/{} . $(FUZZ_SECONDS) >$(FUZZD)/runs/{}.log 2>&1; \
	   echo "{}: exit $$?, $$(grep -o "number_of_executed_units: [0-9]*" $(FUZZD)/runs/{}.log | cut -d" " -f2) inputs, \
	   $$(ls $(FUZZD)/runs/{}/findings | wc -l) findings (log: $(FUZZD)/runs/{}.log)"'

bench: deps
	cmake -S . -B $(BENCHD) -DCMAKE_BUILD_TYPE=Release -DBASEBALL_TESTS=OFF -DBASEBALL_BENCH=ON >/dev/null
	cmake --build $(BENCHD) -j $(JOBS)
	@if [ -x $(BENCHD)/bench ]; then $(BENCHD)/bench; else echo "no benchmarks yet"; fi

clean:
	rm -rf build
