# Wraps CMake: the build lives in build/, the game runs from there.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps play-deps configure with-tests run test sanitized fuzz bench install uninstall package clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# The packages for building and playing; deps adds those of the tests,
# benchmarks, fuzzing and the .deb.
play-deps:
	scripts/install-deps play

deps:
	scripts/install-deps all

# A first configuration builds the game alone; make test, bench and package
# add the tests and benchmarks to it.
configure:
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DBUILD_TESTING=OFF

with-tests: configure
	@grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake $(BUILD) -DBUILD_TESTING=ON

run: play-deps all
	cd $(BUILD) && ./tarmigo

# Every test, then the logic, drawing and playthrough tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then 30 s of each fuzz target.
test: deps with-tests all sanitized
	scripts/with-display ctest --test-dir $(BUILD) --output-on-failure -j 2
	scripts/with-display ctest --test-dir $(SANITIZE_BUILD) -L sanitized --output-on-failure -j 2
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30

sanitized:
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) -DTARMIGO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# Each fuzz target under libFuzzer for FUZZ_SECONDS: the BMP reader, the WAV
# check with the mixer behind it, the glyph path, the JPEG marker walk with
# libjpeg behind it; corpora grow in $(FUZZ_BUILD)/corpus.
# An existing $(FUZZ_BUILD) is configured again, as it may predate a fuzz target.
FUZZERS = bmp_reader_fuzz wav_header_fuzz glyph_fuzz jpeg_fuzz
fuzz: deps
	@if [ -f $(FUZZ_BUILD)/CMakeCache.txt ]; then cmake $(FUZZ_BUILD) >/dev/null; \
	else CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
	    -DTARMIGO_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	tests/fuzz/make_seeds.sh $(FUZZ_BUILD)/seeds
	for fuzzer in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$fuzzer && \
	  $(FUZZ_BUILD)/tests/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	      -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$fuzzer $(FUZZ_BUILD)/seeds/$$fuzzer || exit 1; \
	done

# The benchmarks against their yardsticks, under an Xvfb of their own, as one table.
bench: deps with-tests all
	scripts/with-display bench/run_benchmarks.sh $(BUILD)

install: all
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# Takes away what make install put under PREFIX; the players' folders stay.
uninstall:
	cmake -DBUILD="$(BUILD)" -DPREFIX="$(PREFIX)" -P packaging/uninstall.cmake

# The Debian source and binary packages, built by dpkg-buildpackage in a
# throw-away copy of the tree, into $(BUILD)/package; with
# DEB_BUILD_OPTIONS=nocheck (and DEB_BUILD_PROFILES=nocheck) without the tests.
package: deps
	scripts/build-package $(BUILD)/package

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
