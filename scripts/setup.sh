#!/usr/bin/env bash
# Installs what the build and the tests need, and nothing that is already there.
# Usage: scripts/setup.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(
  g++ cmake ninja-build nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  emscripten qt6-base-dev qt6-declarative-dev qt6-webengine-dev qt6-webchannel-dev qt6-translations-l10n
  libqpdf-dev
  xvfb xauth
)
test_packages=(chromium libreoffice-calc unzip openbox wmctrl x11-utils x11-apps x11-xserver-utils xdotool clang libclang-rt-14-dev libexpat1-dev poppler-utils)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "--tests" ]]; then wanted+=("${test_packages[@]}"); fi

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
command -v node >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# npm ci only when the lock file changed since the last install.
stamp=page/node_modules/.tarvex-lock
if [[ ! -f "$stamp" ]] || ! cmp -s page/package-lock.json "$stamp"; then
  (cd page && npm ci --no-audit --no-fund --loglevel=error)
  cp page/package-lock.json "$stamp"
fi
