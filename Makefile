JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
LIBRARY ?= dist/veltrane_fx.dll
OUT ?= build/shifted.wav

PRESETS := windows asan tsan fuzz
CTEST := ctest --output-on-failure --no-tests=error --parallel $(JOBS)
TEST_HOST := wine build/windows/tools/test_host/test_host.exe "$(LIBRARY)"
SOURCES = $(shell find . \( -name build -o -name .git \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)

.NOTPARALLEL:
.PHONY: help setup resources plugins run editor bench test test-asan test-tsan test-fuzz test-wine fuzz format check-style lint \
        clean $(PRESETS:%=build-%)

help: ## List these commands
	@sed -n 's/^\([a-z-]*\):.*## /\1\t/p' Makefile | expand -t 14

setup: ## Install the Debian packages that are missing
	@scripts/setup

build/%/build.ninja: | setup
	@echo "Configuring build/$*"
	@cmake --preset $* --log-level=WARNING >/dev/null

resources: build/resources/build.ninja
	@cmake --build build/resources --parallel $(JOBS)

$(PRESETS:%=build-%): build-%: resources build/%/build.ninja
	@cmake --build build/$* --parallel $(JOBS)

plugins: resources build/windows/build.ninja ## Build the two libraries into dist/
	@cmake --build build/windows --parallel $(JOBS) --target plugins

run: plugins ## Play a tune through the effect, or your own: make run IN=in.wav OUT=out.wav PROGRAM=3
	@cmake --build build/windows --parallel $(JOBS) --target test_host
	@scripts/with-wine $(TEST_HOST) render $(if $(IN),--in "$(IN)") --out "$(OUT)" \
	    $(if $(PROGRAM),--program "$(PROGRAM)")

editor: plugins ## Open the editor on your desktop, or save a picture of it: make editor SCREENSHOT=editor.png
	@cmake --build build/windows --parallel $(JOBS) --target test_host
	@scripts/with-wine $(if $(SCREENSHOT),,--desktop) $(TEST_HOST) editor \
	    $(if $(PROGRAM),--program "$(PROGRAM)") $(if $(SCREENSHOT),--screenshot "$(SCREENSHOT)")

bench: plugins ## Measure the library's speed and memory against their aims
	@cmake --build build/windows --parallel $(JOBS) --target bench
	@scripts/with-wine wine build/windows/tools/bench/bench.exe "$(LIBRARY)"

test: test-asan test-tsan test-fuzz test-wine ## Run every test (or one group: test-asan, -tsan, -fuzz, -wine)

test-asan test-tsan test-fuzz: test-%: build-%
	@$(CTEST) --test-dir build/$*

test-wine: build-windows
	@scripts/with-wine $(CTEST) --test-dir build/windows

fuzz: build-fuzz ## Run each fuzz target for FUZZ_SECONDS
	@FUZZ_SECONDS=$(FUZZ_SECONDS) $(CTEST) --test-dir build/fuzz

format: setup ## Format the sources
	@clang-format -i $(SOURCES)

check-style: setup ## Check the formatting and that includes follow the layers
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-layers

lint: check-style resources build/asan/build.ninja build/windows/build.ninja ## check-style, then clang-tidy
	@scripts/run-tidy $(JOBS)

clean: ## Remove build/ and dist/
	rm -rf build dist
