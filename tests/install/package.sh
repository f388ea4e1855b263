#!/bin/bash
# Builds the Debian package from debian/ as `make deb` does (without running
# the tests again) and reads it back: its fields, maintainer scripts, files,
# copyright, hardening, and dependencies that cover every library the
# program and its sound module link.
# usage: package.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
. "$source/tests/install/common.sh"
need dpkg-buildpackage dh dpkg-deb dpkg-parsechangelog readelf flock
layout games share/games/quindaro lib/games/quindaro

# The package is built in the same folder each time, from any checkout
# (one build at a time), so ccache finds what did not change: the compiler
# sees the folder's path in Debian's flags.
out=${TMPDIR:-/tmp}/quindaro-package-check-$(id -u)
exec 9>"$out.lock"
flock 9
rm -rf "$out"
mkdir -p "$out"
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source/scripts/make-deb" "$out" -b >"$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log" >&2
    fail "scripts/make-deb"
}
version=$(sed -n 's/^project(Quindaro VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb=$out/quindaro_${version}_${arch}.deb
[ -f "$deb" ] || fail "no quindaro_${version}_${arch}.deb (the changelog's version is $(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)): $(ls "$out")"
work=$out/check
mkdir -p "$work"

# The fields: a game with an English description, from a maintainer with an
# address, and nothing that needs root to build.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quindaro ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
field Maintainer | grep -Eqx '[^<>]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>' || fail "Maintainer without an address: $(field Maintainer)"
field Description >"$work/description"
if LC_ALL=C grep -n '[^ -~]' "$work/description" || awk 'length > 80' "$work/description" | grep .; then
    fail "the description is not plain English in lines of at most 80 characters"
fi
head -n 1 "$work/description" | grep -q "football" || fail "the synopsis does not say what the game is: $(head -n 1 "$work/description")"
grep -Eiqw 'juego|carrera|semana|futbolista' "$work/description" && fail "Spanish in the description"

# No maintainer script runs ldconfig: the sound module is the game's own.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm triggers; do
    if [ -e "$work/control/$script" ] && grep -n ldconfig "$work/control/$script"; then
        fail "$script runs ldconfig"
    fi
done

# The files: the games' layout under /usr, with the manual page, changelog,
# copyright and credits, owned by root, the program executable by all.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 ~ /^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" >"$work/files"
check_files "$source" "$work/files" "package" share/man/man6/quindaro.6.gz \
    share/doc/quindaro/copyright share/doc/quindaro/changelog.gz share/doc/quindaro/CREDITS.md.gz
awk '$1 !~ /^-/ && $1 !~ /^d/ { print; bad = 1 } $2 != "root/root" { print; bad = 1 } END { exit bad }' \
    "$work/contents" || fail "links or files not owned by root"
grep -q '^-rwxr-xr-x .* \./usr/games/quindaro$' "$work/contents" || fail "usr/games/quindaro is not executable by all"
grep -q '^-rw-r--r-- .* \./usr/share/games/quindaro/start\.png$' "$work/contents" || fail "data not readable by all"

dpkg-deb -x "$deb" "$work/tree"
zcat "$work/tree/usr/share/man/man6/quindaro.6.gz" | grep -q '^\.TH QUINDARO 6' || fail "no manual page in section 6"
for topic in F11 /usr/share/games/quindaro/ /usr/lib/games/quindaro/ .local/share/Quindaro/Quindaro/; do
    zcat "$work/tree/usr/share/man/man6/quindaro.6.gz" | grep -qF "$topic" || fail "the manual page does not mention $topic"
done
zcat "$work/tree/usr/share/doc/quindaro/changelog.gz" | head -n 1 | grep -q "^quindaro ($version)" ||
    fail "the changelog does not start with version $version"

# The copyright file: every asset under the licences its credits line names
# (DEP-5: the last stanza whose patterns match a file wins), and a
# standalone paragraph for every licence.
copyright=$work/tree/usr/share/doc/quindaro/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
patterns=()
licences=()
while IFS=$'\t' read -r files licence; do
    patterns+=("$files")
    licences+=("$licence")
done < <(awk '
    /^Files:/ { files = substr($0, 7); infiles = 1; next }
    infiles && /^ / { files = files " " $0; next }
    { infiles = 0 }
    /^License:/ && files != "" { sub(/^License: */, ""); print files "\t" $0; files = "" }
    /^$/ { files = "" }' "$copyright")
[ "${#patterns[@]}" -gt 1 ] || fail "no Files stanzas in the copyright file"
for licence in $(printf '%s\n' "${licences[@]}" | sed 's/ and /\n/g' | sort -u); do
    grep -A1 -x "License: $licence" "$copyright" | tail -n 1 | grep -q '^ ' ||
        fail "no standalone paragraph with the text of $licence"
done
covered() {
    local file=$1 i pattern found=""
    for i in "${!patterns[@]}"; do
        for pattern in ${patterns[$i]}; do
            # shellcheck disable=SC2053
            [[ $file == $pattern ]] && found=${licences[$i]}
        done
    done
    echo "$found" | sed 's/ and /\n/g' | sort -u | paste -sd ' '
}
bad=0
while IFS= read -r line; do
    name=$(echo "$line" | sed -n 's/^- `\([^`/]*\)`.*/\1/p')
    [ -n "$name" ] || continue
    wanted=$(
        case $line in *GPL-3.0-or-later*) echo GPL-3+ ;; esac
        case $line in *GPL-2+*) echo GPL-2+ ;; esac
        case $line in *MIT*) echo Expat ;; esac
        case $line in *"CC BY 3.0"*) echo CC-BY-3.0 ;; esac
    )
    wanted=$(echo "$wanted" | sort -u | paste -sd ' ')
    got=$(set -f; covered "assets/$name")
    if [ "$got" != "$wanted" ]; then
        echo "assets/$name: the copyright file says \"$got\", its credits \"$wanted\"" >&2
        bad=1
    fi
done <"$source/assets/CREDITS.md"
[ "$bad" -eq 0 ] || fail "the copyright file does not match assets/CREDITS.md"
[ "$(set -f; covered desktop/icons/48.png)" = "Expat GPL-3+" ] || fail "the icon's copyright is not GPL-3+ and Expat"

# Hardened as Debian builds: full RELRO with immediate binding and the stack
# protector; the program position-independent, with fortified calls (the
# module has no call whose size the compiler could check).
for elf in usr/games/quindaro usr/lib/games/quindaro/quindaro_sound.so; do
    file=$work/tree/$elf
    readelf -hlW "$file" >"$work/headers"
    readelf -dW "$file" >"$work/dynamic"
    readelf --dyn-syms -W "$file" >"$work/symbols"
    grep -q GNU_RELRO "$work/headers" || fail "$elf: no RELRO"
    grep -Eq '\(BIND_NOW\)|\(FLAGS(_1)?\).* NOW' "$work/dynamic" || fail "$elf: no immediate binding"
    grep -q '__stack_chk_fail' "$work/symbols" || fail "$elf: no stack protector"
done
readelf --dyn-syms -W "$work/tree/usr/games/quindaro" >"$work/symbols"
grep -Eq ' __[a-z0-9_]+_chk(@| |$)' "$work/symbols" || fail "the program has no fortified calls"
readelf -hW "$work/tree/usr/games/quindaro" >"$work/headers"
grep -q 'DYN (Position-Independent Executable' "$work/headers" || fail "the program is not position-independent"

# Every library the program and the module link comes from a package the
# package depends on.
depends=$(field Depends)
# whether Depends names the package $1 (with or without a version)
depends_on() {
    echo "$depends" | tr ',' '\n' | awk -v p="$1" '{ split($0, w, " "); if (w[1] == p) found = 1 } END { exit !found }'
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for elf in usr/games/quindaro usr/lib/games/quindaro/quindaro_sound.so; do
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
