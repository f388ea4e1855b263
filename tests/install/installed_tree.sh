#!/bin/bash
# Installs the game into a temporary DESTDIR as the README's install does
# (the program stripped), checks the tree and the desktop's files, starts
# the installed program, and uninstalls it, leaving nothing behind. The
# install's record (its manifest and the folders it made) is kept in a
# folder of the test's own: the build folder's record of the user's own
# install is left as it was, so that its uninstall still works.
# usage: installed_tree.sh <build dir> <source dir> <bin dir> <data dir> <module dir>
# (the last three as the build was configured, relative to the prefix)
set -euo pipefail
build=$1
source=$2
. "$source/tests/install/common.sh"
layout "$3" "$4" "$5"
need cmake desktop-file-validate appstreamcli file

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=$root/usr

# The build's install script as `cmake --install --strip` runs it, its
# record written to the test's folder instead of the build's.
record=$work/record
mkdir -p "$record"
script=$(<"$build/cmake_install.cmake")
for kept in "\${CMAKE_INSTALL_MANIFEST}" install_folders.txt; do
    [[ $script == *"\"$build/$kept\""* ]] || fail "the build's install script writes no «$build/$kept»"
    script=${script//"\"$build/$kept\""/"\"$record/$kept\""}
done
printf '%s\n' "$script" >"$record/cmake_install.cmake"
users_record() {
    for kept in install_manifest.txt install_folders.txt; do
        if [ -e "$build/$kept" ]; then echo "$kept $(stat -c %Y.%s "$build/$kept") $(md5sum <"$build/$kept")"; fi
    done
}
before=$(users_record)
DESTDIR=$root cmake -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_DO_STRIP=1 -P "$record/cmake_install.cmake" \
    >"$work/install.log" || { cat "$work/install.log"; fail "the install"; }
[ -s "$record/install_manifest.txt" ] && [ -s "$record/install_folders.txt" ] || fail "the install kept no record"

(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||') >"$work/files"
check_files "$source" "$work/files" "DESTDIR install" share/doc/quindaro/LICENSE share/doc/quindaro/CREDITS.md
program=$prefix/$bindir/quindaro
[ -x "$program" ] || fail "$bindir/quindaro is not executable"
file -b "$program" | grep -q ", stripped" || fail "$bindir/quindaro carries its debug info: $(file -b "$program")"

for size in 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size px PNG: $(file -b "$icon")"
done
file -b "$prefix/share/icons/hicolor/scalable/apps/$APP_ID.svg" | grep -q "SVG" || fail "the scalable icon is no SVG"

desktop=$prefix/share/applications/$APP_ID.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Exec=quindaro" "$desktop" || fail "the entry does not start quindaro from the PATH"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the entry does not show the installed icon"
grep -qx "Categories=Game;SportsGame;" "$desktop" || fail "the entry is not under Games"

# The installed program, from another folder with a fresh home and no
# display. The start-up benchmark's stamp ends it once its first frame is
# drawn, and it prints the time then.
mkdir -p "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
start() {
    local home=$1
    mkdir -p "$home"
    set +e
    (cd "$work/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen QUINDARO_FIRST_FRAME_SINCE=1 \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        timeout 120 "$program" >"$work/out" 2>"$work/err")
    status=$?
    set -e
}

start "$work/home"
if [ "$status" -ne 0 ] || grep -q "^quindaro:" "$work/err" || ! grep -Eqx "[0-9]+\.[0-9]+" "$work/out"; then
    cat "$work/out" "$work/err" >&2
    fail "the installed program did not show its first screen (exit $status)"
fi
[ -d "$work/home/.local/share/Quindaro" ] || fail "no user data folder in the fresh home"

# It found its sound module in its own folder (the line above says nothing);
# without it, it says where it looked and plays on silently.
module=$prefix/$moduledir/quindaro_sound.so
mv "$module" "$work/module.so"
start "$work/home1"
expected="quindaro: no se encuentra el módulo de sonido «quindaro_sound.so» en «$prefix/$bindir» ni en «$prefix/$moduledir»: el juego no tendrá sonido."
[ "$status" -eq 0 ] && grep -Eqx "[0-9]+\.[0-9]+" "$work/out" || {
    cat "$work/out" "$work/err" >&2
    fail "without its sound module the installed program did not start (exit $status)"
}
[ "$(grep -c "^quindaro:" "$work/err")" -eq 1 ] && grep -qxF "$expected" "$work/err" || {
    cat "$work/err" >&2
    fail "not the one message for a missing sound module"
}
mv "$work/module.so" "$module"

# Data files gone from the installed copy: one message naming the folder
# searched, no first frame, nothing written in the home.
data=$prefix/$datadir
rm "$data/start.png" "$data/fussball.ar"
start "$work/home2"
expected="quindaro: Faltan dos archivos de datos del juego en la carpeta «$data»: «start.png» y «fussball.ar». Vuelve a instalar el juego."
[ "$status" -eq 1 ] || fail "exit $status with data files missing"
[ "$(grep -c "^quindaro:" "$work/err")" -eq 1 ] && grep -qxF "$expected" "$work/err" || {
    cat "$work/err" >&2
    fail "not the one message for missing data files"
}
[ ! -s "$work/out" ] || fail "a first frame with data files missing"
[ -z "$(ls -A "$work/home2")" ] || fail "files written with data files missing: $(find "$work/home2")"

# No data folder at all: it is the installed one that is named.
rm -rf "$data"
start "$work/home3"
[ "$status" -eq 1 ] && grep -q "^quindaro: Faltan [0-9]* archivos de datos del juego en la carpeta «$data»:" "$work/err" || {
    cat "$work/err" >&2
    fail "no data folder: exit $status"
}
# The uninstall removes every file and every folder the install made, also
# what is left once files went missing.
DESTDIR=$root cmake -DQUINDARO_BUILD_DIR="$record" -P "$source/cmake/uninstall.cmake" >"$work/uninstall.log" ||
    { cat "$work/uninstall.log"; fail "the uninstall"; }
left=$(cd "$root" && find . -mindepth 1)
[ -z "$left" ] || fail "the uninstall left: $left"
[ "$(users_record)" = "$before" ] || fail "the build folder's install record changed: «$before» became «$(users_record)»"
echo "installed tree: ok"
