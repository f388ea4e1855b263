#!/bin/bash
# Builds the Debian packages from debian/ as `make deb` does (without running
# the tests again) and reads them back: their fields, maintainer scripts,
# files and how the two share them, copyright, hardening, dependencies that
# cover every library the program and its sound module link, and lintian.
# usage: package.sh <out dir> <source dir>
# The build runs $JOBS jobs and is stopped only when its log has not grown
# for $PACKAGE_STALL seconds (1200 unless set): a slow build goes on. Each
# step prints a line as it starts, and the build each of its own steps and
# every tenth of its compiling.
set -euo pipefail
out=$(realpath -m "$1")
source=$2
. "$source/tests/install/common.sh"
need dpkg-buildpackage dh dpkg-deb dpkg-parsechangelog readelf lintian setsid
layout games share/games/quindaro lib/games/quindaro

step() { echo "check-package: $*"; }
# The build's own steps (debian/rules' targets and debhelper's commands,
# overridden or not) and its compiling by tenths.
build_steps() {
    awk '/^ debian\/rules [a-z]+$/ { print "check-package:   debian/rules " $2; fflush(); next }
        /^   dh_[a-z_]+/ { print "check-package:     " $1; fflush(); next }
        /^   debian\/rules override_dh_[a-z_]+$/ {
            sub(/^override_/, "", $2); print "check-package:     " $2; fflush(); next
        }
        /^\[[0-9]+\/[0-9]+\] / {
            split(substr($1, 2), p, "/"); n = p[1] + 0; t = p[2] + 0
            if (n > 0 && int(10 * n / t) != int(10 * (n - 1) / t)) {
                printf "check-package:       %d of %d built\n", n, t; fflush()
            }
        }'
}

# Each checkout builds in its own folders, so nothing waits for another.
rm -rf "$out"
mkdir -p "$out"
version=$(sed -n 's/^project(Quindaro VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
arch=$(dpkg --print-architecture)
step "building the packages without their tests (log: $out/make-deb.log)"
status=0
WATCH_SHOW=build_steps run_watched "${PACKAGE_STALL:-1200}" "$out/make-deb.log" \
    env DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-3}" "$source/scripts/make-deb" "$out" -b || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$out/make-deb.log" >&2 || true
    fail "scripts/make-deb, exit $status (124: its log stood still for ${PACKAGE_STALL:-1200} s); its log: $out/make-deb.log"
fi
deb=$out/quindaro_${version}_${arch}.deb
data=$out/quindaro-data_${version}_all.deb
for package in "$deb" "$data"; do
    [ -f "$package" ] || fail "no ${package##*/} (the changelog's version is $(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)): $(ls "$out")"
done
[ -s "$out/quindaro_${version}_${arch}.build" ] || fail "no build log beside the packages"
work=$out/check
mkdir -p "$work"

step "reading the packages' fields"
# The fields: a game and its data with English descriptions, from a
# maintainer with an address; the data the same on every architecture, in
# the exact version the game was built with.
field() { dpkg-deb -f "$1" "$2"; }
check_fields() {
    local package=$1 name=$2 architecture=$3
    [ "$(field "$package" Package)" = "$name" ] || fail "Package: $(field "$package" Package)"
    [ "$(field "$package" Architecture)" = "$architecture" ] || fail "$name: Architecture: $(field "$package" Architecture)"
    [ "$(field "$package" Section)" = games ] || fail "$name: Section: $(field "$package" Section)"
    [ "$(field "$package" Priority)" = optional ] || fail "$name: Priority: $(field "$package" Priority)"
    field "$package" Maintainer | grep -Eqx '[^<>]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>' ||
        fail "$name: Maintainer without an address: $(field "$package" Maintainer)"
    field "$package" Description >"$work/description"
    if LC_ALL=C grep -n '[^ -~]' "$work/description" || awk 'length > 80' "$work/description" | grep .; then
        fail "$name: the description is not plain English in lines of at most 80 characters"
    fi
    head -n 1 "$work/description" | grep -q "football" ||
        fail "$name: the synopsis does not say what the game is: $(head -n 1 "$work/description")"
    grep -Eiqw 'juego|carrera|semana|futbolista' "$work/description" && fail "$name: Spanish in the description"
    # No maintainer script runs ldconfig: the sound module is the game's own.
    rm -rf "$work/control"
    dpkg-deb -e "$package" "$work/control"
    for script in preinst postinst prerm postrm triggers; do
        if [ -e "$work/control/$script" ] && grep -n ldconfig "$work/control/$script"; then
            fail "$name: $script runs ldconfig"
        fi
    done
}
check_fields "$deb" quindaro "$arch"
check_fields "$data" quindaro-data all
[ "$(field "$data" Multi-Arch)" = foreign ] || fail "quindaro-data is not Multi-Arch: foreign"
depends=$(field "$deb" Depends)
echo "$depends" | tr ',' '\n' | grep -qx " *quindaro-data (= $version)" ||
    fail "quindaro does not depend on quindaro-data (= $version): $depends"

step "reading their files"
# The files: the games' layout under /usr, with the manual page, changelogs,
# copyright and credits, owned by root, the program executable by all; the
# data package holds the data folder and nothing of the game's own.
for package in "$deb" "$data"; do
    dpkg-deb -c "$package" >"$work/contents"
    awk '$1 !~ /^-/ && $1 !~ /^d/ { print; bad = 1 } $2 != "root/root" { print; bad = 1 } END { exit bad }' \
        "$work/contents" || fail "${package##*/}: links or files not owned by root"
    awk '$1 ~ /^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" >"$work/files.${package##*/}"
    cat "$work/contents" >>"$work/contents.all"
done
cat "$work/files.${deb##*/}" "$work/files.${data##*/}" >"$work/files"
check_files "$source" "$work/files" "packages" share/man/man6/quindaro.6.gz share/lintian/overrides/quindaro \
    share/doc/quindaro/copyright share/doc/quindaro/changelog.gz \
    share/doc/quindaro-data/copyright share/doc/quindaro-data/changelog.gz share/doc/quindaro-data/CREDITS.md.gz
grep -n "^$datadir/" "$work/files.${deb##*/}" && fail "quindaro holds data files"
grep -nv -e "^$datadir/" -e "^share/doc/quindaro-data/" "$work/files.${data##*/}" && fail "quindaro-data holds the game's files"
grep -q '^-rwxr-xr-x .* \./usr/games/quindaro$' "$work/contents.all" || fail "usr/games/quindaro is not executable by all"
grep -q '^-rw-r--r-- .* \./usr/share/games/quindaro/start\.png$' "$work/contents.all" || fail "data not readable by all"

dpkg-deb -x "$deb" "$work/tree"
dpkg-deb -x "$data" "$work/tree"
zcat "$work/tree/usr/share/man/man6/quindaro.6.gz" | grep -q '^\.TH QUINDARO 6' || fail "no manual page in section 6"
for topic in F11 /usr/share/games/quindaro/ /usr/lib/games/quindaro/ .local/share/Quindaro/Quindaro/; do
    zcat "$work/tree/usr/share/man/man6/quindaro.6.gz" | grep -qF "$topic" || fail "the manual page does not mention $topic"
done
for name in quindaro quindaro-data; do
    zcat "$work/tree/usr/share/doc/$name/changelog.gz" | head -n 1 | grep -q "^quindaro ($version)" ||
        fail "$name: the changelog does not start with version $version"
done
cmp "$work/tree/usr/share/doc/quindaro/copyright" "$work/tree/usr/share/doc/quindaro-data/copyright" ||
    fail "the two packages' copyright files differ"

step "reading the copyright file against assets/CREDITS.md"
# The copyright file: every asset under the licences its credits line names
# (DEP-5: the last stanza whose patterns match a file wins), and a
# standalone paragraph for every licence.
copyright=$work/tree/usr/share/doc/quindaro/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
# The Files stanzas, one a line: their patterns, a tab, their licence.
awk '
    /^Files:/ { files = substr($0, 7); infiles = 1; next }
    infiles && /^ / { files = files " " $0; next }
    { infiles = 0 }
    /^License:/ && files != "" { sub(/^License: */, ""); print files "\t" $0; files = "" }
    /^$/ { files = "" }' "$copyright" >"$work/stanzas"
[ "$(wc -l <"$work/stanzas")" -gt 1 ] || fail "no Files stanzas in the copyright file"
for licence in $(cut -f 2 "$work/stanzas" | sed 's/ and /\n/g' | sort -u); do
    grep -A1 -x "License: $licence" "$copyright" | tail -n 1 | grep -q '^ ' ||
        fail "no standalone paragraph with the text of $licence"
done
# Each credits line's file (a name without a folder) against the licences
# of the last stanza whose patterns match it, and the icon against its
# two, in one pass: a file's licences sorted and joined by spaces, its
# credits' licences named as the copyright file names them.
awk -v stanzas="$work/stanzas" '
    # a DEP-5 pattern as a regular expression: * any run, ? one character
    function glob(p,   r, i, c) {
        r = "^"
        for (i = 1; i <= length(p); i++) {
            c = substr(p, i, 1)
            if (c == "*") r = r ".*"
            else if (c == "?") r = r "."
            else if (c ~ /[][\\.^$+(){}|]/) r = r "\\" c
            else r = r c
        }
        return r "$"
    }
    # the words of a list, sorted, each once, joined by spaces
    function sorted(list,   w, n, i, j, t, out) {
        n = split(list, w, " ")
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && w[j - 1] > w[j]; j--) { t = w[j]; w[j] = w[j - 1]; w[j - 1] = t }
        out = ""
        for (i = 1; i <= n; i++) if (i == 1 || w[i] != w[i - 1]) out = out (out == "" ? "" : " ") w[i]
        return out
    }
    # the licences of the last stanza whose patterns match the file
    function covered(file,   i, j, found) {
        found = ""
        for (i = 1; i <= count; i++)
            for (j = 1; j <= npatterns[i]; j++)
                if (file ~ pattern[i, j]) found = licence[i]
        gsub(/ and /, " ", found)
        return sorted(found)
    }
    BEGIN {
        while ((getline line < stanzas) > 0) {
            split(line, part, "\t")
            count++
            npatterns[count] = split(part[1], words, " ")
            for (j = 1; j <= npatterns[count]; j++) pattern[count, j] = glob(words[j])
            licence[count] = part[2]
        }
    }
    /^- `[^`\/]+`/ {
        name = $0
        sub(/^- `/, "", name)
        sub(/`.*/, "", name)
        wanted = ""
        if (index($0, "GPL-3.0-or-later")) wanted = wanted " GPL-3+"
        if (index($0, "GPL-2+")) wanted = wanted " GPL-2+"
        if (index($0, "MIT")) wanted = wanted " Expat"
        if (index($0, "CC BY 3.0")) wanted = wanted " CC-BY-3.0"
        wanted = sorted(wanted)
        got = covered("assets/" name)
        if (got != wanted) {
            printf "assets/%s: the copyright file says \"%s\", its credits \"%s\"\n", name, got, wanted > "/dev/stderr"
            bad = 1
        }
    }
    END {
        if (bad) exit 1
        if (covered("desktop/icons/48.png") != "Expat GPL-3+") exit 2
    }' "$source/assets/CREDITS.md" || case $? in
    2) fail "the icon's copyright is not GPL-3+ and Expat" ;;
    *) fail "the copyright file does not match assets/CREDITS.md" ;;
esac

step "reading the hardening of the program and its sound module"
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

step "reading the libraries they link against the package's dependencies"
# Every library the program and the module link comes from a package the
# package depends on.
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

step "lintian"
# Lintian, pedantic and with its notes: every tag it finds is overridden in
# debian/ with its reason, and no override is left unused.
changes=$out/quindaro_${version}_${arch}.changes
lintian --pedantic -I --fail-on error,warning,info,pedantic "$changes" >"$work/lintian" 2>&1 || {
    cat "$work/lintian" >&2
    fail "lintian finds tags that are not overridden"
}
echo "packages: ok ($depends)"
