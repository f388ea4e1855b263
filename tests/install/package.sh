#!/bin/bash
# Builds the Debian package in a temporary folder and reads it back: its
# fields, its files, and dependencies that cover every library the program
# and its sound module link.
# usage: package.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
. "$source/tests/install/common.sh"
need cpack dpkg-deb dpkg-shlibdeps dpkg-architecture readelf

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one .deb: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^project(Quindaro VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
arch=$(dpkg --print-architecture)
[ "$(field Package)" = quindaro ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "${deb##*/}" = "quindaro_${version}_${arch}.deb" ] || fail "file name ${deb##*/}"

# The files: the installed layout under /usr, owned by root, the program
# executable and the rest readable by all.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 ~ /^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" >"$work/files"
check_files "$source" "$work/files" "package"
awk '$1 ~ /^-/ && $2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" || fail "files not owned by root"
grep -q '^-rwxr-xr-x .* \./usr/bin/quindaro$' "$work/contents" || fail "bin/quindaro is not executable by all"
grep -q '^-rw-r--r-- .* \./usr/share/quindaro/start\.png$' "$work/contents" || fail "data not readable by all"
[ "$(awk '$1 ~ /^-/ && $NF ~ /^\.\/usr\/lib\// { print }' "$work/contents" | wc -l)" -eq 1 ] || fail "libraries beside the module"

# Every library the program and the module link comes from a package the
# package depends on.
depends=$(field Depends)
# whether Depends names the package $1 (with or without a version)
depends_on() {
    echo "$depends" | tr ',' '\n' | awk -v p="$1" '{ split($0, w, " "); if (w[1] == p) found = 1 } END { exit !found }'
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
dpkg-deb -x "$deb" "$work/tree"
for elf in usr/bin/quindaro usr/lib/quindaro/quindaro_sound.so; do
    needed=$(readelf -d "$work/tree/$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "$elf links no library"
    for soname in $needed; do
        owner=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no package holds $soname"
        depends_on "$owner" || fail "Depends lacks $owner (for $soname of $elf): $depends"
    done
done
depends_on fonts-liberation2 || fail "Depends lacks the game's font: $depends"
echo "package: ok ($depends)"
