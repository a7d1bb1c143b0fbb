#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run (Debian 12).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev \
  libsqlite3-dev sqlite3 libpugixml-dev rapidjson-dev libtiff-dev libjpeg-dev \
  libcurl4-openssl-dev libminizip-dev zlib1g-dev lhasa mdbtools-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  gnuplot-qt poppler-utils libcpp-httplib-dev clang libclang-rt-14-dev \
  fonts-dejavu-core adwaita-icon-theme zip unzip openssl \
  r-cran-maps \
  xvfb openbox libxcb1-dev lld >/dev/null
