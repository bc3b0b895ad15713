#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run Tessaro. Safe to run again:
# it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins qt6-svg-dev
  libwmf-dev libemf2svg-dev
  qt6-translations-l10n
  libexiv2-dev libgtest-dev libgmock-dev libbenchmark-dev
  # Phone pictures (HEIC/HEIF) and AVIF; its encoders also make the tests' HEIF files.
  libheif-dev
  # heif-enc, which the tests turn made pictures into HEIC files with.
  libheif-examples
  # Writes metadata into the tests' phone pictures as photo programs do.
  libimage-exiftool-perl
  # Videos: their recording time, tags and first frame; the tests make their videos with ffmpeg.
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  # The cities that name a picture's place, and the time zones their clocks keep.
  libgeonames-dev libgeonames-common tzdata
  xvfb xauth
  dpkg-dev file appstream desktop-file-utils man-db
  lintian xdg-utils
  # Missing on a bare Debian 12 though the packages above need them: the link libraries that
  # libwmf's pkg-config file names, and the fonts libwmf draws text with (only recommended).
  libexpat1-dev libjpeg-dev fonts-urw-base35
  # Debian's default font, which the windows are laid out with: without it the URW fonts are
  # the only ones, and the main window grows beyond its design size.
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
