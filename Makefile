# Short names for the usual CMake commands. PRESET is release, dev or sanitize.
PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

OUT := out/$(PRESET)
BUILD := cmake --build $(OUT) --parallel $(JOBS)
WINDOWS_LIBRARIES := out/windows-libraries
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.h' -o -name '*.cpp')

.PHONY: game play test bench fuzz windows test-windows sheets format check-format tidy packages windows-packages release-game clean

game: $(OUT)/build.ninja
	$(BUILD) --target quarantix playtest

play: game
	$(OUT)/quarantix

test: $(OUT)/build.ninja
	$(BUILD)
	ctest --preset $(PRESET) --parallel $(JOBS)

# The assets, and the code that names them, are taken from the release build.
windows: out/windows/build.ninja
	cmake --build out/windows --parallel $(JOBS) --target quarantix
	cpack --config out/windows/CPackConfig.cmake

test-windows: windows
	cmake --build out/windows --parallel $(JOBS) --target platform_tests persistence_tests
	ctest --preset windows

fuzz: packages
	@cmake/install-packages packages-fuzz.txt
	cmake --preset fuzz
	cmake --build out/fuzz --parallel $(JOBS) --target fuzz_instance_list fuzz_progress
	tests/stress/fuzz/run $(FUZZ_SECONDS)

# ONLY is a regular expression that picks measures by name.
bench: $(OUT)/build.ninja
	$(BUILD) --target benchmarks
	$(OUT)/benchmarks --benchmark_filter='$(ONLY)'

sheets: $(OUT)/build.ninja
	$(BUILD) --target sheets

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run -Werror $(SOURCES)

# clang-tidy cannot read GCC's precompiled headers.
tidy: packages
	@cmake/install-packages packages-tidy.txt
	cmake --preset dev -B out/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	cmake --build out/tidy --parallel $(JOBS) --target asset_code
	run-clang-tidy-19 -quiet -j $(JOBS) -p out/tidy '$(CURDIR)/(src|tools)/'

packages:
	@cmake/install-packages packages.txt

windows-packages: packages
	@cmake/install-packages packages-windows.txt

clean:
	rm -rf out

$(OUT)/build.ninja: CMakePresets.json | packages
	cmake --preset $(PRESET)

out/windows/build.ninja: CMakePresets.json $(WINDOWS_LIBRARIES)/stamp | release-game
	cmake --preset windows

release-game: windows-packages
	$(MAKE) game PRESET=release

$(WINDOWS_LIBRARIES)/stamp: cmake/windows/build-libraries cmake/windows/toolchain.cmake | windows-packages
	cmake/windows/build-libraries $(WINDOWS_LIBRARIES) $(JOBS)
	touch $@
