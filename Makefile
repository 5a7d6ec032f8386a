# Entry points: `make run` starts the editor, `make test` runs every test.
PRESET ?= dev
JOBS ?= $(shell nproc)

.PHONY: run test build build-editor configure setup bench fuzz clean

setup:
	@tools/setup-debian.sh

# An existing build folder is not configured again: the build re-runs CMake
# itself when a CMake file changes.
configure: setup
	@test -f build/$(PRESET)/CMakeCache.txt || cmake --preset $(PRESET)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Running the editor needs the editor alone, not the tests and benchmarks.
build-editor: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target cadenzor

run: build-editor
	@build/$(PRESET)/src/cadenzor

test: build
	@tools/run-fuzz.sh
	@ctest --preset $(PRESET) -j $(JOBS)

# A longer fuzz run (an hour unless told otherwise): make fuzz FUZZ_SECONDS=600
fuzz: setup
	@tools/run-fuzz.sh $(or $(FUZZ_SECONDS),3600)

# The object network's figures, its behaviour under load, then the editor's
# start-up under Xvfb.
bench: build
	@build/$(PRESET)/bench/cadenzor-bench
	@build/$(PRESET)/bench/cadenzor-bench --connection-load
	@xvfb-run -a build/$(PRESET)/bench/cadenzor-startbench

clean:
	@rm -rf build
