# zorcast: `make run` builds and starts the program on the example data,
# `make test` builds and runs every test.
BUILD_DIR    := build
TEST_DIR     := build-test
SANITIZE_DIR := build-sanitize
FUZZ_DIR     := build-fuzz
INSTALL_DIR  := build-install
DEB_DIR      := build-deb
RUN_DIR      := $(BUILD_DIR)/run
FUZZ_SECONDS ?= 120
GENERATOR    := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The tests' builds make warnings errors and need every test tool.
STRICT       := -DZORCAST_STRICT=ON
JOBS         := $(shell nproc)

PREFIX       ?= /usr/local

.PHONY: all build run test bench number-sweep sun-sweep fuzz install uninstall deb deb-packages deb-test clean build-packages test-packages test-build sanitize-build fuzz-build

all: build

# What building and running need; what the tests need besides.
build-packages:
	@sh scripts/require-packages build
test-packages:
	@sh scripts/require-packages test

# The program alone, as a user builds it.
build: build-packages
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target zorcast

# The program, its tests and its benchmarks.
test-build: test-packages
	@[ -f $(TEST_DIR)/build.ninja ] || cmake -S . -B $(TEST_DIR) $(GENERATOR) $(STRICT) -DZORCAST_BENCHMARKS=ON
	cmake --build $(TEST_DIR)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-build: test-packages
	@[ -f $(SANITIZE_DIR)/build.ninja ] || \
	    cmake -S . -B $(SANITIZE_DIR) $(GENERATOR) $(STRICT) -DZORCAST_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)

# The libFuzzer targets, built with clang.
fuzz-build: test-packages
	@[ -f $(FUZZ_DIR)/build.ninja ] || \
	    cmake -S . -B $(FUZZ_DIR) $(GENERATOR) $(STRICT) -DCMAKE_CXX_COMPILER=clang++ -DZORCAST_FUZZ=ON \
	        -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_DIR)

# The program runs in a scratch folder so that the output device file PRN
# never lands in the source tree. The example files go there once: a
# station or a path list edited there is never overwritten. The example
# station goes there only while you keep none of your own (`zorcast
# station`, asked in the build folder, which holds no station): an untouched
# copy of it then steps aside, so that yours is used.
EXAMPLES := ZOR_PATH.DAT wwv.txt 27DO.txt cty.dat
run: build
	@mkdir -p $(RUN_DIR)
	@for file in $(EXAMPLES); do [ -e $(RUN_DIR)/$$file ] || cp examples/$$file $(RUN_DIR)/; done
	@if (cd $(BUILD_DIR) && ./zorcast station >/dev/null 2>&1); then \
	    if cmp -s examples/ZOR_QTH.DAT $(RUN_DIR)/ZOR_QTH.DAT; then rm $(RUN_DIR)/ZOR_QTH.DAT; fi; \
	elif [ ! -e $(RUN_DIR)/ZOR_QTH.DAT ]; then cp examples/ZOR_QTH.DAT $(RUN_DIR)/; fi
	@cd $(RUN_DIR) && ../zorcast

# Unit and end-to-end tests, then the same under the sanitizers, then each
# fuzz target for a few seconds. Every tool a test needs must be there: none
# may skip for want of one. The Debian package's test (make deb-test) builds
# the program once more and needs root and Debian's mirror: CI runs it after.
test: export ZORCAST_REQUIRE_TEST_TOOLS := 1
test: test-build sanitize-build fuzz-build
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_DIR) --output-on-failure -j $(JOBS)

bench: test-build
	$(TEST_DIR)/zorcast_bench
	$(TEST_DIR)/zorcast_ratios

# Every value of a float through the number texts (some minutes).
number-sweep: test-build
	$(TEST_DIR)/zorcast_number_sweep

# Every day of 150 years, a date's table of the sun against each place's own search (a minute or so).
sun-sweep: test-build
	$(TEST_DIR)/zorcast_sun_sweep

# Each fuzz target for FUZZ_SECONDS; what it finds is kept under build-fuzz/.
# The folders are given whole: some targets work in a scratch folder of their own.
fuzz: fuzz-build
	cd $(FUZZ_DIR) && for target in *_fuzz; do \
	    mkdir -p fuzz-corpus/$$target && \
	    ./$$target -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
	        $(CURDIR)/$(FUZZ_DIR)/fuzz-corpus/$$target $(CURDIR)/tests/fuzz/corpus/$$target || exit 1; \
	done

# The program, its manual page, the shells' completions and the systemd
# unit (not enabled) under PREFIX (default /usr/local): a release build of
# the program alone, with what the machine already has. `make uninstall`
# removes what the last install put there.
install:
	cmake -S . -B $(INSTALL_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	    -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(INSTALL_DIR) --target zorcast zorcast_completion
	cmake --install $(INSTALL_DIR)

uninstall:
	@[ -f $(INSTALL_DIR)/install_manifest.txt ] || { echo "make uninstall: $(INSTALL_DIR) keeps no list of installed files; run make install first" >&2; exit 1; }
	xargs -d '\n' rm -f < $(INSTALL_DIR)/install_manifest.txt
	rm $(INSTALL_DIR)/install_manifest.txt

# The Debian package, with debhelper (debian/), into build-deb/: the tree's
# files are copied there and built by dpkg-buildpackage, so that nothing is
# written beside the checkout; lintian must find no error in it.
deb-packages:
	@sh scripts/require-packages deb
deb: deb-packages
	rm -rf $(DEB_DIR)/source $(DEB_DIR)/*.deb $(DEB_DIR)/*.changes $(DEB_DIR)/*.buildinfo
	mkdir -p $(DEB_DIR)/source
	git ls-files -z --cached --others --exclude-standard | \
	    (cd $(CURDIR) && xargs -0 sh -c 'for f; do [ -e "$$f" ] && printf "%s\0" "$$f"; done' sh) | \
	    tar --null -T - -cf - | tar -xf - -C $(DEB_DIR)/source
	cd $(DEB_DIR)/source && dpkg-buildpackage -b -us -uc -j$(JOBS) > ../build.log 2>&1 || \
	    { tail -30 ../build.log; echo "make deb: dpkg-buildpackage failed; $(DEB_DIR)/build.log says why" >&2; exit 1; }
	lintian --fail-on error --tag-display-limit 0 $(DEB_DIR)/*.changes
	@ls $(DEB_DIR)/*.deb

# The package installed into a clean Debian root made from Debian's packages
# (kept in build-deb/root.tar between runs), and run there as a user would.
deb-test: deb
	sh tests/packaging/deb_install_test.sh $(DEB_DIR) tests/data

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(INSTALL_DIR) $(DEB_DIR)
