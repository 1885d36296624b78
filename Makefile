# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds, starts the game (ARGS="--level 2" passes options)
#   make test  the same, then the whole test suite
BUILD ?= build
PACKAGES := build-essential cmake pkg-config \
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libglm-dev libbullet-dev \
  nlohmann-json3-dev libsqlite3-dev libstb-dev libepoxy-dev libtinygltf-dev \
  libgl1-mesa-dri libegl-mesa0 libegl1 fonts-dejavu-core \
  libgtest-dev libgmock-dev libbenchmark-dev xdg-utils

# Blender (and the numpy its glTF exporter needs) only for `make art`.
ART_PACKAGES := blender python3-numpy

.PHONY: deps install-packages build run test bench art clean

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

bench: build
	$(BUILD)/hollowmere_bench

# Rebuilds assets/Models/ from tools/art/ (same bytes on every run; the outputs are committed).
art:
	@$(MAKE) --no-print-directory install-packages WANTED="$(ART_PACKAGES)"
	blender -b --factory-startup -noaudio -P tools/art/build.py -- assets/Models

clean:
	rm -rf $(BUILD)
