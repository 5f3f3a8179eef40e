# make run   installs what is missing, builds and starts Tavirindo
# make test  the same build, then every test, headless
# make bench the benchmarks
# make soak  the random players at length: 1,000,000 actions over the core, 100,000
#            through the windows (TAVIRINDO_SEMILLA=<seed> replays a run)
# make package the Debian package, $(BUILD)/tavirindo_*.deb
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench soak package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tavirindo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	bench/run $(BUILD)

soak: build
	cd $(BUILD) && export QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=7200000 && \
	  TAVIRINDO_ACCIONES=1000000 bin/tst_jugador_aleatorio jugar && \
	  TAVIRINDO_ACCIONES=100000 bin/tst_jugador_ventanas jugar

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
