# make run   installs what is missing, builds, starts the program
# make test  installs what is missing, builds, runs every test
# make test-asan  the same tests under AddressSanitizer and UBSan, with
#                 bounds-checked standard containers

BUILD      ?= build
BUILD_ASAN ?= build-asan
WORKDIR    ?= $(HOME)/Merivane
JOBS       ?= $(shell nproc)
# poppler-utils: the tests open the PDF files the program prints with a PDF
# reader of its own (pdfinfo, pdftotext).
PACKAGES   := cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb fonts-liberation qt6-translations-l10n poppler-utils

.PHONY: setup configure build run test test-asan clean

setup:
	@missing=""; \
	for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  sudo=""; [ "$$(id -u)" -eq 0 ] || sudo=sudo; \
	  echo "Installing:$$missing"; \
	  $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The working folder holds the defaults, the dictionaries and the world
# outline; the program fills it from the shipped copies on first run.
run: build
	@mkdir -p "$(WORKDIR)"
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  cd "$(WORKDIR)" && "$(CURDIR)/$(BUILD)/src/merivane"; \
	else \
	  echo "No display: starting under Xvfb"; \
	  cd "$(WORKDIR)" && xvfb-run -a "$(CURDIR)/$(BUILD)/src/merivane"; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERIVANE_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
