# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make run   installs what is missing, builds the program alone (its class-results plug-in
#            included) and starts it
# make test  builds everything, tests included, then runs every test, headless
# make bench the benchmarks
# make soak  the random players at length: 1,000,000 actions over the core, 100,000
#            through the windows (TAVIRINDO_SEMILLA=<seed> replays a run); 30 processes
#            writing 1,000 answers each into one results folder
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

run: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target tavirindo
	$(BUILD)/bin/tavirindo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	bench/run $(BUILD)

soak: build
	cd $(BUILD) && export QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=7200000 && \
	  TAVIRINDO_ACCIONES=1000000 bin/tst_jugador_aleatorio jugar && \
	  TAVIRINDO_ACCIONES=100000 bin/tst_jugador_ventanas jugar && \
	  TAVIRINDO_RESPUESTAS=1000 bin/tst_escritores_paralelos
	# The word-list readers under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer:
	# ten minutes each, from the fixtures, their corpus and Debian's KVTML files.
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_kvtml fuzz_csv
	mkdir -p $(BUILD)-fuzz/trabajo-kvtml $(BUILD)-fuzz/trabajo-csv
	$(BUILD)-fuzz/bin/fuzz_kvtml -max_total_time=600 -dict=tests/fuzz/kvtml.dict $(BUILD)-fuzz/trabajo-kvtml \
	  tests/fuzz/corpus tests/files/fixtures /usr/share/apps/kvtml
	$(BUILD)-fuzz/bin/fuzz_csv -max_total_time=600 -dict=tests/fuzz/csv.dict $(BUILD)-fuzz/trabajo-csv \
	  tests/fuzz/corpus tests/files/fixtures

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
