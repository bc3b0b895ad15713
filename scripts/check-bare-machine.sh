#!/usr/bin/env bash
# Tries the README's two commands as a new user of a bare Debian 12 would. It makes a minimal
# Debian 12 root with debootstrap from the Debian archive this machine's apt sources name,
# clones the committed HEAD of this checkout into it, runs scripts/test.sh there as root and then
# scripts/run.sh on a folder of pictures without a display, and passes when Tessaro's main
# window comes up on that folder. The root runs in its own mount and process namespaces (the
# run also in its own network namespace, so its virtual X server meets no other), and its mounts
# are undone on every way out. Run by hand, as root or through sudo; it takes a while.
#
#   scripts/check-bare-machine.sh [--cache DIR] [--keep]
#
#   --cache DIR  keep the minimal root (as a tarball) and the downloaded packages in DIR, outside
#                the checkout, and take them from there next time
#   --keep       leave the root in place afterwards, to look into it
# The root and the logs go into a new folder in $TMPDIR (by default /var/tmp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
self=$root/scripts/$(basename "$0")
suite=bookworm
pictures=/root/Pictures/Holiday
caption="Tessaro - Retitle picture files from folder $pictures"
storage_prompt="Tessaro Setup Picture Storage Management?"

say() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; }
die() {
    say "$*"
    exit 1
}

# The mounts below target, deepest first.
mounts_below() {
    awk -v top="$1" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo |
        sort -r
}

unmount_below() {
    local point
    for point in $(mounts_below "$1"); do
        umount "$point" || umount -l "$point" || say "cannot unmount $point"
    done
}

# A 24-bit BMP of 8x8 pixels of one colour (three bytes, blue green red, as \x escapes).
write_picture() {
    local header='BM\xf6\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
    header+='\x08\x00\x00\x00\x08\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00'
    header+='\xc0\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    {
        printf %b "$header"
        for _ in $(seq 64); do printf %b "$2"; done
    } >"$1"
}

# Inside the namespaces: mounts what a system needs into the root, runs the two commands and
# watches the window come up.
inside() {
    target=$1
    local cache=$2 log=$3
    trap 'unmount_below "$target"' EXIT
    mount -t proc proc "$target/proc"
    mount -t sysfs sysfs "$target/sys" -o ro
    mount --bind /dev "$target/dev"
    mount -t devpts devpts "$target/dev/pts" -o newinstance,ptmxmode=0666
    mount -t tmpfs tmpfs "$target/dev/shm" -o mode=1777
    if [ -n "$cache" ]; then
        mkdir -p "$cache/apt/partial"
        mount --bind "$cache/apt" "$target/var/cache/apt/archives"
    fi
    cp /etc/resolv.conf "$target/etc/resolv.conf"

    local in_root=(chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}"
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
    SECONDS=0
    say "scripts/test.sh in the root"
    "${in_root[@]}" /bin/bash -c 'cd /root/tessaro && scripts/test.sh'
    say "scripts/test.sh passed after $((SECONDS / 60)) min $((SECONDS % 60)) s"

    SECONDS=0
    say "scripts/run.sh $pictures in the root, without a display"
    setsid unshare --net "${in_root[@]}" /bin/bash -c \
        "cd /root/tessaro && exec scripts/run.sh $pictures" >"$log" 2>&1 &
    local run=$!
    local found=0
    watch_window "$target" "$run" "$log" || found=$?
    kill -TERM -- "-$run" 2>/dev/null || true
    wait "$run" 2>/dev/null || true
    return "$found"
}

# Waits up to ten minutes (the first start builds) for the main window on the pictures to be
# shown on the run's virtual screen. A new user's first start asks first whether to set up
# storage management: the check answers Cancel (Escape), as one who only renames would.
watch_window() {
    local target=$1 run=$2 log=$3 socket auth id
    for _ in $(seq 600); do
        if ! kill -0 "$run" 2>/dev/null; then
            tail -n 30 "$log" >&2
            say "scripts/run.sh ended before its window came up"
            return 1
        fi
        socket=$(compgen -G "$target/tmp/.X11-unix/X*" | head -n 1 || true)
        auth=$(compgen -G "$target/tmp/xvfb-run.*/Xauthority" | head -n 1 || true)
        if [ -n "$socket" ] && [ -n "$auth" ]; then
            local xdo=(nsenter "--net=$target/proc/$run/ns/net" env "DISPLAY=:${socket##*X}"
                "XAUTHORITY=$auth" xdotool)
            for id in $("${xdo[@]}" search --onlyvisible --name Tessaro 2>/dev/null); do
                case $("${xdo[@]}" getwindowname "$id") in
                "$caption")
                    "${xdo[@]}" getwindowgeometry "$id" >&2
                    say "the main window came up on $pictures after $SECONDS s"
                    return 0
                    ;;
                "$storage_prompt")
                    say "answering \"$storage_prompt\" with Escape"
                    "${xdo[@]}" windowfocus "$id" key Escape
                    ;;
                esac
            done
        fi
        sleep 1
    done
    tail -n 30 "$log" >&2
    say "no window \"$caption\" within ten minutes"
    return 1
}

# The Debian archive this machine installs from: the first source of the suite, else the
# first Debian archive named at all.
archive_url() {
    local lists=() deb822=()
    shopt -s nullglob
    lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    deb822=(/etc/apt/sources.list.d/*.sources)
    shopt -u nullglob
    local entries
    entries=$({
        [ ${#deb822[@]} -eq 0 ] || awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no" && uri ~ /^https?:/)
                    for (i = 2; i <= split(suites, s, /[ \t]+/); i++) print uri, s[i]
                types = suites = uri = ""; enabled = "yes"
            }
            FNR == 1 { flush() }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            tolower($1) == "types:" { types = $0 }
            tolower($1) == "uris:" { uri = $2 }
            tolower($1) == "suites:" { suites = $0 }
            tolower($1) == "enabled:" { enabled = tolower($2) }
            END { flush() }' "${deb822[@]}"
        [ ${#lists[@]} -eq 0 ] || awk '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/ && i < NF) i++; i++ }
                if ($i ~ /^https?:/) print $i, $(i + 1)
            }' "${lists[@]}" 2>/dev/null
    })
    awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$entries" | grep . ||
        awk '$1 ~ /\/debian\/?$/ { print $1; exit }' <<<"$entries"
}

if [ "${1:-}" = --inside ]; then
    shift
    inside "$@"
    exit
fi

cache="" keep=false
args=("$@")
while [ $# -gt 0 ]; do
    case $1 in
    --cache) cache=$(realpath -m "${2:?--cache needs a folder}") && shift 2 ;;
    --keep) keep=true && shift ;;
    -h | --help) sed -n '10,15s/^# \{0,1\}//p' "$0" && exit 0 ;;
    *) say "unknown argument $1 (see --help)" && exit 64 ;;
    esac
done
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "${args[@]}"
for tool in debootstrap git unshare nsenter setsid xdotool; do
    command -v "$tool" >/dev/null || die "needs $tool (Debian packages debootstrap, git, util-linux, xdotool)"
done
case "$cache/" in "$root"/*) die "$cache lies inside the checkout: choose a folder outside" ;; esac
mirror=$(archive_url || true)
[ -n "$mirror" ] || die "no Debian archive found in this machine's apt sources"

work=$(mktemp -d -p "${TMPDIR:-/var/tmp}" tessaro-bare.XXXXXX)
target=$work/root
mkdir "$target"
# The namespaces take their mounts along; anything still mounted below the root here keeps it
# from being removed. After a failure the logs stay.
finish() {
    local status=$?
    unmount_below "$target"
    if [ -n "$(mounts_below "$target")" ]; then
        say "$target still has mounts: left in place"
    elif $keep; then
        say "the root stays in $target"
    elif [ "$status" -eq 0 ]; then
        rm -rf --one-file-system "$work"
    else
        rm -rf --one-file-system "$target"
        say "the logs stay in $work"
    fi
    exit "$status"
}
trap finish EXIT
# Killing the namespaces' first process ends every process in them and drops their mounts.
inside=""
trap '[ -z "$inside" ] || kill -KILL "$inside"; exit 130' INT TERM

start=$SECONDS
tarball=${cache:+$cache/$suite-minbase.tar}
if [ -n "$tarball" ] && [ -f "$tarball" ]; then
    say "unpacking the minimal root made $(stat -c %y "$tarball" | cut -d. -f1)"
    tar --numeric-owner -xpf "$tarball" -C "$target"
else
    say "making a minimal $suite root from $mirror"
    unshare --mount --propagation private \
        debootstrap --variant=minbase "$suite" "$target" "$mirror" >"$work/debootstrap.log" ||
        die "debootstrap failed: see $work/debootstrap.log"
    if [ -n "$tarball" ]; then
        mkdir -p "$cache"
        tar --numeric-owner -cpf "$tarball.part" -C "$target" . && mv "$tarball.part" "$tarball"
    fi
fi
say "the root is ready after $((SECONDS - start)) s"

[ -z "$(git -C "$root" status --porcelain)" ] || say "uncommitted changes are not part of the check"
say "cloning $(git -C "$root" log -1 --format='%h %s')"
git init -q "$target/root/tessaro"
git -C "$target/root/tessaro" fetch -q "$root" HEAD
git -C "$target/root/tessaro" checkout -q --detach FETCH_HEAD
mkdir -p "$target$pictures"
write_picture "$target$pictures/Beach.bmp" '\xd0\xa0\x30'
write_picture "$target$pictures/dunes.bmp" '\x60\xc0\xe0'
write_picture "$target$pictures/Sunset.bmp" '\x20\x60\xf0'

unshare --mount --pid --fork --kill-child --propagation private \
    "$self" --inside "$target" "$cache" "$work/run.log" &
inside=$!
wait "$inside"
say "passed after $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s in all"
