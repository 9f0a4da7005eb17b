#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects there: the binary, the
# assets, the desktop entry and metainfo (both validated), the scalable icon and the PNG icons; then
# starts the installed game headless from a folder far from the source tree and checks that it reads
# its installed assets.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/ellor share/ellor/assets/build.json share/ellor/assets/fonts/DejaVuSans.ttf \
    share/applications/ellor.desktop share/metainfo/org.ellor.ellor.metainfo.xml \
    share/icons/hicolor/scalable/apps/ellor.svg; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The PNG icons: each a PNG of its own size (the width and height of its header).
for size in 16 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/ellor.png"
    [ -s "$png" ] || { echo "not installed: icon $size"; exit 1; }
    [ "$(od -An -c -j1 -N3 "$png" | tr -d ' ')" = "PNG" ] || { echo "icon $size is not a PNG"; exit 1; }
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    w=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))
    h=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || { echo "icon $size is ${w}x${h}"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/ellor.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.ellor.ellor.metainfo.xml" >/dev/null

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$home" XDG_DATA_HOME="$home/.local/share"
unset ELLOR_ASSETS ELLOR_PREFS_DIR
cd "$home"
"$prefix/bin/ellor" --headless --frames 5 --screenshot "$home/menu.png"
[ -s "$home/menu.png" ] || { echo "the installed game drew nothing"; exit 1; }
# Saves go to the per-user data folder, never beside the installed game.
if find "$prefix" -name 'prefs.json' -o -name 'settings.json' -o -name 'art-cache' | grep -q .; then
    echo "the installed game wrote into its prefix"; exit 1
fi
# The installed assets are the ones read: without its main menu the installed game cannot start.
rm "$prefix/share/ellor/assets/scenes/mainmenu.json"
if "$prefix/bin/ellor" --headless --frames 5 2>"$home/err.txt"; then
    echo "the installed game did not read its installed assets"; exit 1
fi
grep -q "mainmenu.json" "$home/err.txt" || { cat "$home/err.txt"; exit 1; }
echo "install: ok"
