#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (only the missing ones).
set -euo pipefail
packages=(g++ cmake make ninja-build pkg-config qt6-base-dev qt6-webengine-dev libsqlite3-dev
          libsodium-dev libsecret-1-dev fonts-wqy-microhei qt6-translations-l10n python3-xlrd poppler-utils xvfb xauth
          clang libclang-rt-14-dev)   # clang: the fuzz targets
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
