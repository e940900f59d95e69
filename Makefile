# make run   builds and starts tallyup in ./data
# make test  builds the test configuration (sanitizers on), runs every test
#            and each fuzz target once over its seed corpus, and checks the
#            sources' format (TALLYUP_SKIP_FORMAT=1 skips that, for local runs
#            only)
# make format-check  only the format check
# make fuzz  builds the fuzz targets with clang and libFuzzer (build/fuzz) and
#            runs each for FUZZ_SECONDS (30); what they find new is kept in
#            build/fuzz/corpus, a failing input in build/fuzz/findings
# make bench builds the benchmarks (run them from build/bench/bin)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := $(basename $(notdir $(wildcard tests/fuzz/*_fuzz.cpp)))

.PHONY: all build run test format-check fuzz fuzz-build bench clean

all: build

build:
	@test -f build/CMakeCache.txt || cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYUP_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	@mkdir -p data
	cd data && ../build/bin/tallyup

# The test configuration keeps line tables only (-g1): all the sanitizers'
# reports need, and a shorter build than full debugging information.
test:
	@test -f build/test/CMakeCache.txt || cmake -S . -B build/test $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTALLYUP_SANITIZE=ON -DTALLYUP_WERROR=ON
	cmake --build build/test -j $(JOBS)
	@# The end-to-end tests (build/test/tests/e2e) wait on the terminal most of
	@# the time: they run beside the others, and report when both are done.
	@ctest --test-dir build/test/tests/e2e --output-on-failure -j $(JOBS) > build/test/e2e.log 2>&1 & \
	  e2e=$$!; ctest --test-dir build/test --output-on-failure -j $(JOBS) -LE e2e; others=$$?; \
	  wait $$e2e; e2e=$$?; cat build/test/e2e.log; [ $$others -eq 0 ] && [ $$e2e -eq 0 ]
	@if [ -n "$$TALLYUP_SKIP_FORMAT" ]; then echo "format check skipped (TALLYUP_SKIP_FORMAT)"; \
	else JOBS=$(JOBS) .ci/check-format; fi

format-check:
	JOBS=$(JOBS) .ci/check-format

# The fuzz targets and the libraries they link, instrumented, in a build of their own.
fuzz-build:
	@command -v clang++ >/dev/null || { echo "the fuzz targets need clang++ and libFuzzer (.ci/run installs them)" >&2; exit 1; }
	@test -f build/fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B build/fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTALLYUP_FUZZ=ON -DTALLYUP_SANITIZE=ON -DTALLYUP_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@mkdir -p build/fuzz/findings
	@for name in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$name; \
	  echo "== $$name, $(FUZZ_SECONDS) seconds"; \
	  if build/fuzz/bin/$$name -max_total_time=$(FUZZ_SECONDS) \
	      -artifact_prefix=build/fuzz/findings/$$name- build/fuzz/corpus/$$name \
	      tests/fuzz/corpus/$$name > build/fuzz/findings/$$name.log 2>&1; \
	  then grep -E '^Done' build/fuzz/findings/$$name.log; \
	  else tail -40 build/fuzz/findings/$$name.log; exit 1; fi; \
	done

bench:
	@test -f build/bench/CMakeCache.txt || cmake -S . -B build/bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTALLYUP_TESTS=OFF -DTALLYUP_BENCH=ON
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
