# Thin wrapper around CMake.
#   make run    optimised build, then start the program in play/ (a working copy of data/)
#   make test   sanitizer build, then every test
#   make bench  optimised build of the benchmarks, then run them

JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
BENCHD  := build/bench
PKGS    := cmake g++ make pkg-config libncurses-dev libgtest-dev googletest libbenchmark-dev tmux clang-format \
           libchafa-dev libglib2.0-dev libjpeg62-turbo-dev libpng-dev libstb-dev

.PHONY: run test bench deps build clean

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

bench: deps
	cmake -S . -B $(BENCHD) -DCMAKE_BUILD_TYPE=Release -DBASEBALL_TESTS=OFF -DBASEBALL_BENCH=ON >/dev/null
	cmake --build $(BENCHD) -j $(JOBS)
	@if [ -x $(BENCHD)/bench ]; then $(BENCHD)/bench; else echo "no benchmarks yet"; fi

clean:
	rm -rf build
