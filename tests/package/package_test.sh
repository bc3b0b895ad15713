#!/usr/bin/env bash
# Builds the Debian package from the build folder (already built: nothing is compiled again),
# checks its control data and files, has lintian check it, checks that a file manager stays the
# folder opener beside it, unpacks it into a temporary root and runs the command-line program
# tests against the unpacked tessaro, with no library path set.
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
for library in libqt6core6 libqt6widgets6 libexiv2 libheif1 libavformat libavcodec libswscale; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm config; do
    [ ! -e "$work/control/$script" ] || fail "the package runs a $script script"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
applications=$root/share/applications
metainfo=$root/share/metainfo/org.tessaro.Tessaro.metainfo.xml
for file in bin/tessaro bin/untess share/tessaro/TessOverallSet.dat \
    share/tessaro/Guide/ENTopics.dat share/tessaro/Help/html/index.html \
    share/applications/tessaro.desktop share/applications/zz-tessaro-folder.desktop \
    share/metainfo/org.tessaro.Tessaro.metainfo.xml \
    share/man/man1/tessaro.1.gz share/man/man1/untess.1.gz \
    share/doc/tessaro/copyright share/doc/tessaro/changelog.Debian.gz \
    share/lintian/overrides/tessaro share/bash-completion/completions/tessaro \
    share/zsh/vendor-completions/_tessaro share/fish/vendor_completions.d/tessaro.fish; do
    [ -f "$root/$file" ] || fail "$file is not in the package"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/tessaro.png
    file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon"
done
for entry in tessaro.desktop zz-tessaro-folder.desktop; do
    desktop-file-validate "$applications/$entry"
    for key in 'Name[nl]' 'Comment[nl]'; do
        grep -qF "$key=" "$applications/$entry" || fail "$entry has no $key"
    done
done
appstreamcli validate --no-net "$metainfo"
for element in name summary; do
    grep -q "<$element xml:lang=\"nl\">" "$metainfo" || fail "the metainfo has no Dutch $element"
done
for page in tessaro untess; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" \
        >/dev/null 2>"$work/man.log"
    [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "$page.1 has troff warnings"; }
done

# Lintian finds no error and no warning, and the programs carry every hardening feature (untess
# shows the fortified functions that tessaro's override explains); each override is still needed.
if ! lintian -I --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" \
    2>"$work/lintian.err"; then
    cat "$work/lintian.log" "$work/lintian.err" >&2
    fail "lintian finds errors or warnings"
fi
if grep -E 'hardening-no-|unused-override|mismatched-override' "$work/lintian.log" >&2; then
    fail "lintian finds a program without hardening, or an override no longer needed"
fi

# Tessaro is offered for folders, yet with a file manager installed and no default named anywhere
# the file manager opens them: xdg-mime, like GLib, then takes the first entry mimeinfo.cache
# lists for inode/directory.
desktop=$work/desktop
mkdir -p "$desktop/config" "$desktop/home" "$desktop/share"
cp -r "$applications" "$desktop/share/"
folder_opener() {
    update-desktop-database "$desktop/share/applications"
    env -i PATH="$PATH" HOME="$desktop/home" XDG_CONFIG_HOME="$desktop/config" \
        XDG_CONFIG_DIRS="$desktop/config" XDG_DATA_HOME="$desktop/home" \
        XDG_DATA_DIRS="$desktop/share" xdg-mime query default inode/directory
}
opener=$(folder_opener)
[ "$opener" = zz-tessaro-folder.desktop ] || fail "alone, Tessaro is not offered for folders: $opener"
for manager in org.gnome.Nautilus org.kde.dolphin nemo caja-folder-handler pcmanfm pcmanfm-qt \
    thunar xfe; do
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%U\nMimeType=inode/directory;\n' \
        "$manager" "$manager" >"$desktop/share/applications/$manager.desktop"
    opener=$(folder_opener)
    [ "$opener" = "$manager.desktop" ] || fail "beside $manager, folders open with $opener"
    grep -q '^inode/directory=.*zz-tessaro-folder\.desktop;' \
        "$desktop/share/applications/mimeinfo.cache" || fail "beside $manager, Tessaro is not offered"
    rm "$desktop/share/applications/$manager.desktop"
done

# The unpacked program finds its data beside itself and the system's libraries alone.
unset LD_LIBRARY_PATH
TESSARO_PROGRAM=$root/bin/tessaro "$test_program" --gtest_filter='CommandLineProgram.*'
