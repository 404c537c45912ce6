#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build and the tests need
# and is not installed yet. Safe to run again: it installs nothing twice.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n
  libqt6sql6-odbc unixodbc libsqliteodbc
  libgl-dev nlohmann-json3-dev libsimdjson-dev hyperfine
  libgtest-dev libgmock-dev libbenchmark-dev
  postgresql poppler-utils xvfb xauth
  zlib1g-dev fonts-liberation2 zbar-tools
  libcurl4-openssl-dev python3-aiosmtpd openssl
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
