#!/usr/bin/env bash
# Builds the Debian package from the build folder (already built: nothing is compiled again),
# checks its control data and files, unpacks it into a temporary root and runs the command-line
# program tests against the unpacked tessaro, with no library path set.
# Usage: package_test.sh <build folder> <test_program>
set -euo pipefail
build=$1
test_program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package test: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack failed"
fi
debs=("$work"/out/tessaro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single tessaro_*.deb was made"
deb=${debs[0]}

# Dependencies as dpkg-shlibdeps found them, and no script that runs at installation or removal.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libexiv2; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm config; do
    [ ! -e "$work/control/$script" ] || fail "the package runs a $script script"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
for file in bin/tessaro bin/untess share/tessaro/TessOverallSet.dat \
    share/tessaro/Guide/ENTopics.dat share/tessaro/Help/html/index.html \
    share/applications/tessaro.desktop share/metainfo/org.tessaro.Tessaro.metainfo.xml \
    share/man/man1/tessaro.1.gz share/man/man1/untess.1.gz; do
    [ -f "$root/$file" ] || fail "$file is not in the package"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/tessaro.png
    file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon"
done
desktop-file-validate "$root/share/applications/tessaro.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.tessaro.Tessaro.metainfo.xml"
for page in tessaro untess; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" \
        >/dev/null 2>"$work/man.log"
    [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "$page.1 has troff warnings"; }
done

# The unpacked program finds its data beside itself and the system's libraries alone.
unset LD_LIBRARY_PATH
TESSARO_PROGRAM=$root/bin/tessaro "$test_program" --gtest_filter='CommandLineProgram.*'
