# zorcast: `make run` builds and starts the program on the example data,
# `make test` builds and runs every test.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR     := build-fuzz
RUN_DIR      := $(BUILD_DIR)/run
FUZZ_SECONDS ?= 120
GENERATOR    := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS         := $(shell nproc)

PREFIX       ?= /usr/local

.PHONY: all build run test bench fuzz install clean packages sanitize-build fuzz-build

all: build

packages:
	@sh scripts/require-packages

build: packages
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) $(GENERATOR)
	cmake --build $(BUILD_DIR)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-build: packages
	@[ -f $(SANITIZE_DIR)/build.ninja ] || \
	    cmake -S . -B $(SANITIZE_DIR) $(GENERATOR) -DZORCAST_SANITIZE=ON -DZORCAST_BENCHMARKS=OFF
	cmake --build $(SANITIZE_DIR)

# The libFuzzer targets, built with clang.
fuzz-build: packages
	@[ -f $(FUZZ_DIR)/build.ninja ] || \
	    cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DZORCAST_FUZZ=ON \
	        -DZORCAST_TESTS=OFF -DZORCAST_BENCHMARKS=OFF
	cmake --build $(FUZZ_DIR)

# The program runs in a scratch folder so that the output device file PRN
# never lands in the source tree.
run: build
	@mkdir -p $(RUN_DIR)
	@cp examples/ZOR_QTH.DAT examples/ZOR_PATH.DAT $(RUN_DIR)/
	@cd $(RUN_DIR) && ../zorcast

# Unit and end-to-end tests, then the same under the sanitizers, then each
# fuzz target for a few seconds.
test: build sanitize-build fuzz-build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_DIR) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/zorcast_bench

# Each fuzz target for FUZZ_SECONDS; what it finds is kept under build-fuzz/.
fuzz: fuzz-build
	cd $(FUZZ_DIR) && for target in *_fuzz; do \
	    ./$$target -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	        fuzz-corpus/$$target ../tests/fuzz/corpus/$$target || exit 1; \
	done

# The program and its manual page under PREFIX (default /usr/local).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
