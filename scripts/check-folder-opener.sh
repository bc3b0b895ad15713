#!/usr/bin/env bash
# Checks, in a real Debian 12, that installing the Tessaro package offers Tessaro for folders but
# never makes it the folder opener where a file manager is installed. Makes a minimal root with
# debootstrap (from the archive this machine installs from), installs xdg-utils, desktop-file-utils
# (which keeps mimeinfo.cache, as on every desktop) and the package into it, then each file manager
# in turn, and asks xdg-mime which program opens folders.
# Run by hand as root; it takes a few minutes. The root and its mounts are removed at the end.
# Usage: scripts/check-folder-opener.sh [tessaro_*.deb]   (default: made by cpack from build/)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
managers=(pcmanfm thunar)

[ "$(id -u)" -eq 0 ] || { echo "check-folder-opener: run as root (debootstrap, chroot)" >&2; exit 1; }
work=$(mktemp -d /var/tmp/tessaro-folder-opener.XXXXXX)
target=$work/root
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || umount -l "${mounts[i]}"; done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

fail() {
    echo "check-folder-opener: $*" >&2
    exit 1
}

# The first Debian archive of this machine's apt sources that serves bookworm, one-line or
# deb822 format.
archive_url() {
    local url
    url=$(awk '$1 == "deb" && / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
        /etc/apt/sources.list 2>/dev/null || true)
    if [ -z "$url" ]; then
        url=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
            /^[[:space:]]*$/ { if (uri != "" && bookworm) { print uri; exit } uri = ""; bookworm = 0; next }
            $1 == "URIs:" { uri = $2 }
            $1 == "Suites:" { for (i = 2; i <= NF; i++) if ($i == "bookworm") bookworm = 1 }
            END { if (uri != "" && bookworm) print uri }' | head -n 1)
    fi
    [ -n "$url" ] || fail "no archive for bookworm in this machine's apt sources"
    echo "$url"
}

in_root() {
    chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

deb=${1:-}
if [ -z "$deb" ]; then
    cpack --config "$project/build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    deb=$(echo "$work"/out/tessaro_*.deb)
fi
[ -f "$deb" ] || fail "no package: $deb"

debootstrap --variant=minbase bookworm "$target" "$(archive_url)" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
for fs in proc sys dev; do
    mount --bind "/$fs" "$target/$fs"
    mounts+=("$target/$fs")
done
cp /etc/resolv.conf "$target/etc/resolv.conf"
cp "$deb" "$target/tmp/tessaro.deb"

in_root apt-get update -q >/dev/null
in_root apt-get install -y -q --no-install-recommends xdg-utils desktop-file-utils \
    /tmp/tessaro.deb >"$work/apt.log" 2>&1 ||
    { tail -20 "$work/apt.log" >&2; fail "the package does not install"; }

for manager in "${managers[@]}"; do
    in_root apt-get install -y -q --no-install-recommends "$manager" >"$work/apt.log" 2>&1 ||
        { tail -20 "$work/apt.log" >&2; fail "$manager does not install"; }
    opener=$(in_root xdg-mime query default inode/directory)
    offered=$(grep '^inode/directory=' "$target/usr/share/applications/mimeinfo.cache" || true)
    echo "beside $manager: folders open with $opener; $offered"
    [ "$opener" = "$manager.desktop" ] || fail "beside $manager, folders open with $opener"
    grep -q 'zz-tessaro-folder\.desktop;' <<<"$offered" || fail "beside $manager, Tessaro is not offered"
    in_root apt-get purge -y -q --autoremove "$manager" >"$work/apt.log" 2>&1 ||
        { tail -20 "$work/apt.log" >&2; fail "$manager does not uninstall"; }
done
echo "check-folder-opener: passed"
