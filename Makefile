# Short names for the usual CMake commands. PRESET is release, dev or sanitize.
PRESET ?= release
JOBS ?= $(shell nproc)

OUT := out/$(PRESET)
BUILD := cmake --build $(OUT) --parallel $(JOBS)
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.h' -o -name '*.cpp')

.PHONY: game play test sheets format check-format tidy packages clean

game: $(OUT)/build.ninja
	$(BUILD) --target quarantix playtest

play: game
	$(OUT)/quarantix

test: $(OUT)/build.ninja
	$(BUILD)
	ctest --preset $(PRESET) --parallel $(JOBS)

sheets: $(OUT)/build.ninja
	$(BUILD) --target sheets

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run -Werror $(SOURCES)

# clang-tidy cannot read GCC's precompiled headers.
tidy: packages
	cmake --preset dev -B out/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	cmake --build out/tidy --parallel $(JOBS) --target asset_code
	run-clang-tidy -quiet -j $(JOBS) -p out/tidy '$(CURDIR)/(src|tools)/'

packages:
	@cmake/install-packages

clean:
	rm -rf out

$(OUT)/build.ninja: CMakePresets.json | packages
	cmake --preset $(PRESET)
