# zorcast: `make run` builds and starts the program on the example data,
# `make test` builds and runs every test.
BUILD_DIR := build
RUN_DIR   := $(BUILD_DIR)/run
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build run test bench clean packages

all: build

packages:
	@sh scripts/require-packages

$(BUILD_DIR)/build.ninja: CMakeLists.txt | packages
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: packages $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

# The program runs in a scratch folder so that the output device file PRN
# never lands in the source tree.
run: build
	@mkdir -p $(RUN_DIR)
	@cp examples/ZOR_QTH.DAT examples/ZOR_PATH.DAT $(RUN_DIR)/
	cd $(RUN_DIR) && ../zorcast

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $$(nproc)

bench: build
	$(BUILD_DIR)/zorcast_bench

clean:
	rm -rf $(BUILD_DIR)
