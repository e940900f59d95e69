# make run   builds and starts tallyup in ./data
# make test  builds the test configuration (sanitizers on), runs every test and
#            checks the sources' format (TALLYUP_SKIP_FORMAT=1 skips that, for
#            local runs only)
# make format-check  only the format check
# make bench builds the benchmarks (run them from build/bench/bin)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: all build run test format-check bench clean

all: build

build:
	@test -f build/CMakeCache.txt || cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYUP_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	@mkdir -p data
	cd data && ../build/bin/tallyup

test:
	@test -f build/test/CMakeCache.txt || cmake -S . -B build/test $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTALLYUP_SANITIZE=ON -DTALLYUP_WERROR=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)
	@if [ -n "$$TALLYUP_SKIP_FORMAT" ]; then echo "format check skipped (TALLYUP_SKIP_FORMAT)"; \
	else JOBS=$(JOBS) .ci/check-format; fi

format-check:
	JOBS=$(JOBS) .ci/check-format

bench:
	@test -f build/bench/CMakeCache.txt || cmake -S . -B build/bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTALLYUP_TESTS=OFF -DTALLYUP_BENCH=ON
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
