#!/bin/bash
# The README's install, as root: the two packages that `make deb` left in
# <deb dir> installed with apt, the game started twice by a new user (the
# first start makes the user's data folder, the second finds it), then
# purged, leaving none of the packages' files behind.
# usage: apt_round.sh <deb dir> <source dir>
set -euo pipefail
# Root before anything else: run as anyone else, its tools (useradd lives
# in /usr/sbin) would seem missing and the round would blame them.
if [ "$(id -u)" -ne 0 ]; then
    echo "FAIL: the apt round needs root: it installs and purges the packages with apt and adds a user." >&2
    echo "      After make deb, run it as root: sudo bash tests/install/apt_round.sh build ." >&2
    exit 1
fi
[ $# -eq 2 ] || { echo "usage: apt_round.sh <deb dir> <source dir>" >&2; exit 2; }
debs=$(realpath "$1")
source=$2
. "$source/tests/install/common.sh"
# Debian's own tools, there on every system: none comes from make deps.
for tool in apt-get:apt dpkg:dpkg dpkg-query:dpkg useradd:passwd userdel:passwd runuser:util-linux; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian's package ${tool#*:} has it)"
done
version=$(sed -n 's/^project(Quindaro VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb=$debs/quindaro_${version}_${arch}.deb
data=$debs/quindaro-data_${version}_all.deb
for package in "$deb" "$data"; do
    [ -f "$package" ] || fail "no ${package##*/} in $debs (make deb first)"
done

user=quindaro-round-$$
work=$(mktemp -d)
chmod 755 "$work"
# A round that fails half-way takes the packages out all the same.
cleanup() {
    userdel -r "$user" >/dev/null 2>&1 || true
    if [ "$purged" = no ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quindaro quindaro-data >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
purged=no
trap cleanup EXIT

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" "$data" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get install of ${deb##*/} and ${data##*/}"; }
for package in quindaro quindaro-data; do
    installed "$package" || fail "$package is not installed after apt-get install"
done
files=$(dpkg -L quindaro quindaro-data)

# A new user with a home of his own and no display: the start-up stamp ends
# the program once its first frame is drawn, and it prints the time then.
useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
for round in 1 2; do
    status=0
    (cd "$work" && runuser -u "$user" -- env -i PATH=/usr/games:/usr/bin:/bin HOME="$home" \
        QT_QPA_PLATFORM=offscreen QUINDARO_FIRST_FRAME_SINCE=1 timeout 120 quindaro \
        >"$work/out" 2>"$work/err") || status=$?
    if [ "$status" -ne 0 ] || grep -q "^quindaro:" "$work/err" || ! grep -Eqx "[0-9]+\.[0-9]+" "$work/out"; then
        cat "$work/out" "$work/err" >&2
        fail "start $round of the installed game as a new user: exit $status"
    fi
done
[ -d "$home/.local/share/Quindaro/Quindaro" ] || fail "no data folder in the new user's home: $(find "$home")"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quindaro quindaro-data >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log" >&2; fail "apt-get purge quindaro quindaro-data"; }
purged=yes
for package in quindaro quindaro-data; do
    ! installed "$package" || fail "$package is still installed after the purge"
done
left=$(while read -r file; do
    [ -f "$file" ] || [ -L "$file" ] && echo "$file"
    case $file in */quindaro | */quindaro/*) [ -d "$file" ] && echo "$file/" ;; esac
done <<<"$files" || true)
[ -z "$left" ] || fail "the purge left: $left"
echo "apt round: installed, started twice as a new user, purged clean"
