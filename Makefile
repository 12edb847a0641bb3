# Fronts the CMake presets. Each target installs the Debian packages that it lacks.
.PHONY: sample test lint test-native test-threads dll test-dll test-fuzz fuzz fuzzers bench format clean
.NOTPARALLEL:

FUZZ_SECONDS ?= 900
DOWNLOADED_LIBJPEG := build/downloads/libjpeg-turbo_2.1.5.orig.tar.gz
LIBJPEG_TARBALL ?= $(DOWNLOADED_LIBJPEG)

FONTS := fontconfig fonts-dejavu-core fonts-liberation fonts-crosextra-carlito
NATIVE := cmake ninja-build g++ libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev \
	libgtest-dev libgmock-dev $(FONTS)
CLANG := $(NATIVE) clang libclang-rt-14-dev
MINGW := cmake ninja-build g++-mingw-w64-i686-win32 nasm
WINE := wine64 wine32:i386 libfreetype6:i386 libfontconfig1:i386 qemu-user

SOURCES = $(shell find src host tests bench -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,TARGETS,OPTIONS)
build = cmake --preset $(1) $(3) >/dev/null && cmake --build build/$(1) --target $(2)

sample:
	@scripts/install-packages $(NATIVE)
	@$(call build,release,print_samples) -- --quiet
	@mkdir -p out && build/release/print_samples out

test: lint sample test-native test-threads test-dll test-fuzz
	@echo "All checks passed"

lint:
	@scripts/install-packages $(CLANG) clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-layers
	@cmake --preset native >/dev/null
	@echo "Running clang-tidy"
	@printf '%s\n' $(filter-out host/wine/% %/dll_runtime.cpp,$(filter %.cpp,$(SOURCES))) | \
		xargs -P "$$(nproc)" -n 1 clang-tidy -p build/native --quiet \
		--extra-arg=-fno-caret-diagnostics

test-native:
	@scripts/install-packages $(CLANG)
	@$(call build,native,native_tests) -- --quiet
	@ctest --test-dir build/native --parallel "$$(nproc)" --output-on-failure --no-tests=error

# Clang 14's ThreadSanitizer cannot cope with the address randomization of newer kernels.
test-threads:
	@scripts/install-packages $(CLANG)
	@$(call build,threads,threads_test) -- --quiet
	@$$(setarch -R true 2>/dev/null && echo setarch -R) build/threads/threads_test --gtest_brief=1

$(DOWNLOADED_LIBJPEG):
	@scripts/fetch-libjpeg $(@D)

dll: $(LIBJPEG_TARBALL)
	@scripts/install-packages $(MINGW)
	@$(call build,windows,plugin,"-DLIBJPEG_TARBALL=$(abspath $(LIBJPEG_TARBALL))") -- --quiet
	@scripts/check-dll build/windows/CVJ4T417.DLL

test-dll: dll
	@scripts/install-packages $(CLANG) $(WINE)
	@cmake --build build/windows --target run_dll -- --quiet
	@$(call build,native,twin_test) -- --quiet
	@scripts/run-dll build/windows out/dll
	@build/native/twin_test --gtest_brief=1

fuzzers:
	@scripts/install-packages $(CLANG)
	@$(call build,fuzz,font_fuzzer job_fuzzer write_font_seeds) -- --quiet

test-fuzz: fuzzers
	@rm -rf build/fuzz/brief && scripts/run-fuzzers build/fuzz/brief -seed=1 -runs=10000

fuzz: fuzzers
	@scripts/run-fuzzers build/fuzz/long -max_total_time=$(FUZZ_SECONDS)

bench:
	@scripts/install-packages $(NATIVE) >&2
	@($(call build,release,bench) -- --quiet) >&2
	@build/release/run_bench

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build out
