# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds, starts the game (ARGS="--level 2" passes options)
#   make test  the same, then the whole test suite
BUILD ?= build
PACKAGES := build-essential cmake pkg-config \
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libglm-dev libbullet-dev \
  nlohmann-json3-dev libsqlite3-dev libstb-dev libepoxy-dev \
  libgl1-mesa-dri libegl-mesa0 libegl1 fonts-dejavu-core \
  libgtest-dev libgmock-dev libbenchmark-dev xdg-utils

.PHONY: deps build run test bench clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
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

clean:
	rm -rf $(BUILD)
