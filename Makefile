# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds, starts the game (ARGS="--level 2" passes options)
#   make test  the same, then the whole test suite
BUILD ?= build
PACKAGES := build-essential cmake pkg-config \
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libglm-dev libbullet-dev \
  nlohmann-json3-dev libsqlite3-dev libstb-dev libepoxy-dev libtinygltf-dev \
  libgl1-mesa-dri libegl-mesa0 libegl1 fonts-dejavu-core \
  libgtest-dev libgmock-dev libbenchmark-dev xdg-utils

# The browser build (WebAssembly + WebGL 2): libraries built once from Debian's source packages
# into WEB_DEPS, the game into WEB_BUILD; tested in Debian's headless Chromium.
WEB_BUILD ?= build-web
WEB_DEPS ?= $(HOME)/.cache/hollowmere/web-deps
JOBS ?= $$(nproc)
WEB_PACKAGES := emscripten node-acorn dpkg-dev tcl chromium nodejs
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_TEST := tools/web/test

# Blender (and the numpy its glTF exporter needs) only for `make art`.
ART_PACKAGES := blender python3-numpy

# Checked runs, each in a build folder of its own: `make fuzz` (FUZZ_SECONDS per harness, all at
# once), `make test-asan` (the whole suite under AddressSanitizer and UBSan; JOBS=4 keeps it
# to four processes on a shared machine) and `make monkey-asan` (MONKEY_FRAMES of random input
# for each of MONKEY_SEEDS under the same sanitizers).
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
ASAN_BUILD ?= build-asan
MONKEY_SEEDS ?= 1 2 3 4
MONKEY_FRAMES ?= 25000
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps install-packages build run test check refresh-tapes bench art clean fuzz build-asan test-asan monkey-asan web-deps web serve-web test-web bench-web

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

install-packages:
	@missing=""; for p in $(WANTED); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get update && \
	  $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$$(nproc)

run: build
	$(BUILD)/hollowmere $(ARGS)

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$$(nproc) --timeout 300
	@$(MAKE) --no-print-directory check

# The level checker over assets/: every scene, room and prefab, every problem; fails on any.
check: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(BUILD)/hollowmere --check

# Records Room 1's walkthrough tape and the state it ends in again (after Room 1 changes).
refresh-tapes: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOLLOWMERE_REFRESH_TAPES=1 \
	  $(BUILD)/hollowmere_tests --gtest_filter='Room1Tape.RecordsTheWalkthroughAgainWhenAskedTo'

fuzz: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DHM_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$$(nproc) --target $$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$$//')
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DHM_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j$(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(SANITIZER_ENV) \
	  ctest --output-on-failure -j$(JOBS) --timeout 900

# Monkey runs of the sanitizer build, one process a seed side by side (see tools/monkey/run).
monkey-asan: build-asan
	$(SANITIZER_ENV) tools/monkey/run $(ASAN_BUILD) "$(MONKEY_SEEDS)" $(MONKEY_FRAMES)

bench: build
	$(BUILD)/hollowmere_bench

# Rebuilds assets/Models/ from tools/art/ (same bytes on every run; the outputs are committed).
art:
	@$(MAKE) --no-print-directory install-packages WANTED="$(ART_PACKAGES)"
	blender -b --factory-startup -noaudio -P tools/art/build.py -- assets/Models

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

web-deps: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(WEB_PACKAGES)"
	@command -v npm >/dev/null 2>&1 || $(MAKE) --no-print-directory install-packages WANTED="npm"
	tools/web/build-deps.sh $(WEB_DEPS) $(JOBS)

# The desktop build supplies the generated sounds and pictures the page's package carries.
web: web-deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) --target hm_generated hm_roomshots_pictures hm_item_pictures -j$(JOBS)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DHM_WEB_PREFIX=$(WEB_DEPS) -DHM_WEB_GENERATED=$(abspath $(BUILD))/generated
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS)

serve-web: web
	node tools/web/serve.mjs $(WEB_BUILD) 8080

$(WEB_TEST)/node_modules/.package-lock.json: $(WEB_TEST)/package-lock.json
	cd $(WEB_TEST) && npm ci --no-audit --no-fund
	touch $@

# The desktop walkthrough of Room 1 records its input tape; the browser plays its touches back.
test-web: web build $(WEB_TEST)/node_modules/.package-lock.json
	rm -f $(WEB_BUILD)/room1-touches.tape
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOLLOWMERE_DATA_DIR=$$(mktemp -d) \
	  HOLLOWMERE_RECORD_INPUT=$(abspath $(WEB_BUILD))/room1-touches.tape \
	  $(BUILD)/hollowmere_tests --gtest_filter=Room1Walkthrough.TouchesAloneLeadFromTheFirstFrameToTheLevelsEnd
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOLLOWMERE_DATA_DIR=$$(mktemp -d) \
	  $(BUILD)/hollowmere --level 1 --frames 120 --size 1280x720 --screenshot $(WEB_BUILD)/desktop-frame.png
	node $(WEB_TEST)/web_test.mjs --dir $(WEB_BUILD) --touches $(WEB_BUILD)/room1-touches.tape \
	  --desktop-shot $(WEB_BUILD)/desktop-frame.png --desktop-frame 120

bench-web: web $(WEB_TEST)/node_modules/.package-lock.json
	node $(WEB_TEST)/web_test.mjs --dir $(WEB_BUILD) --bench-only
