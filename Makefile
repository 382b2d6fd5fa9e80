# Wraps CMake: the build lives in build/, the game runs from there.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure run test install package clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	scripts/install-deps

configure:
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

run: deps all
	cd $(BUILD) && ./tarmigo

test: deps all
	scripts/with-display ctest --test-dir $(BUILD) --output-on-failure -j 2

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

package: all
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
