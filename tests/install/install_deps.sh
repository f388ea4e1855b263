#!/bin/bash
# scripts/install-deps' choice of how to install what is missing: as root
# at once; through sudo when sudo takes the user without a password, or at
# a terminal when it may ask one the user can give; otherwise the command
# to hand to root with the true reason (no right to install, or no one to
# type the password), a non-zero exit, and never a password prompt that no
# one can answer. `id`, `dpkg-query`, `sudo` and `apt-get` are stand-ins
# that write down how they were called.
# usage: install_deps.sh <source dir>
set -euo pipefail
source=$1
. "$source/tests/install/common.sh"
need script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"

cat >"$bin/id" <<'EOF'
#!/bin/sh
case "$*" in
  -u) echo "$STUB_UID" ;;
  -un) echo tester ;;
  -nG) echo "$STUB_GROUPS" ;;
esac
EOF
# Installed unless named in STUB_MISSING.
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
for p; do :; done
case " $STUB_MISSING " in *" $p "*) exit 1 ;; esac
printf 'install ok installed'
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$STUB_CALLS"
EOF
# STUB_SUDO: nopasswd (takes the user at once), password (in the sudoers
# with a password, typed right), refuses (the password is typed wrong),
# apt-get (may run apt-get, with a password), none (not in the sudoers).
# A call without -n may ask the password, even of a user it takes at once
# now (a password typed a moment ago runs out): "asked" in the calls, and
# with no terminal it fails as sudo does.
cat >"$bin/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$STUB_CALLS"
asks=yes list=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) asks=no ;;
    -l) list=yes ;;
    -v) ;;
    *) break ;;
  esac
  shift
done
if [ "$asks" = yes ]; then
  echo asked >>"$STUB_CALLS"
  [ -t 0 ] || { echo "sudo: a terminal is required to read the password" >&2; exit 1; }
  case "$STUB_SUDO" in
    nopasswd|password|apt-get) ;;
    refuses) echo "sudo: 3 incorrect password attempts" >&2; exit 1 ;;
    *) echo "tester is not in the sudoers file." >&2; exit 1 ;;
  esac
elif [ "$STUB_SUDO" != nopasswd ]; then
  if [ -n "$list" ] && [ "$STUB_SUDO" = apt-get ] && [ "${1:-}" = apt-get ]; then
    echo /usr/bin/apt-get
    exit 0
  fi
  echo "sudo: a password is required" >&2
  exit 1
fi
[ -n "$list" ] && exit 0
[ $# -eq 0 ] || exec "$@"
EOF
chmod +x "$bin"/*
for tool in grep true; do ln -s "$(type -P "$tool")" "$bin/$tool"; done

wanted_line="apt-get install --no-install-recommends cmake ccache"
# The reason install-deps gives when it stops, by a piece of its line: no
# sudo at all, none for this user, no terminal for the password, CI, the
# password refused. A stop prints its own reason and none of the others.
declare -A reasons=(
    [no-sudo]="ni hay sudo"
    [no-right]="y no los tienes"
    [no-terminal]="no hay ningún terminal"
    [ci]="en CI (CI=true)"
    [refused]="no ha aceptado la contraseña"
)
# One case a row: name | uid | groups | sudo (absent: not installed) | at a
# terminal | CI | exit | the install (direct, sudo or none) | a password
# asked | the reason of a stop
cases="root, no sudo at all|0|root|absent|no||0|direct|no|
no sudo installed|1000|tester|absent|no||1|none|no|no-sudo
no sudo installed, at a terminal|1000|tester|absent|yes||1|none|no|no-sudo
sudo without a password, no terminal|1000|tester|nopasswd|no||0|sudo|no|
sudo without a password, at a terminal|1000|tester|nopasswd|yes||0|sudo|no|
sudo without a password, under CI|1000|tester|nopasswd|no|true|0|sudo|no|
not in the sudoers, no terminal|1000|tester|none|no||1|none|no|no-right
not in the sudoers, under CI|1000|tester|none|no|true|1|none|no|no-right
not in the sudoers, at a terminal|1000|tester|none|yes||1|none|no|no-right
the sudo group, no terminal|1000|tester sudo|password|no||1|none|no|no-terminal
the sudo group, no terminal, CI=false|1000|tester sudo|password|no|false|1|none|no|no-terminal
the sudo group, at a terminal|1000|tester sudo|password|yes||0|sudo|yes|
the sudo group, at a terminal, CI=false|1000|tester sudo|password|yes|false|0|sudo|yes|
the sudo group, at a terminal under CI|1000|tester sudo|password|yes|true|1|none|no|ci
apt-get granted with a password, no terminal|1000|tester|apt-get|no||1|none|no|no-terminal
apt-get granted with a password, at a terminal|1000|tester|apt-get|yes||0|sudo|yes|
the sudo group, the password typed wrong|1000|tester sudo|refuses|yes||1|none|yes|refused"

bad=0
check() {
    local name=$1 uid=$2 groups=$3 sudo=$4 tty=$5 ci=$6 want_exit=$7 want_install=$8 want_asked=$9 want_reason=${10}
    local missing=${11}
    local calls=$work/calls out=$work/out status=0
    : >"$calls"
    if [ "$sudo" = absent ]; then rm -f "$bin/sudo.off"; mv "$bin/sudo" "$bin/sudo.off"; fi
    local run=(env -i PATH="$bin" STUB_UID="$uid" STUB_GROUPS="$groups" STUB_SUDO="$sudo"
               STUB_MISSING="$missing" STUB_CALLS="$calls" ${ci:+CI=$ci} /bin/sh "$source/scripts/install-deps")
    if [ "$tty" = yes ]; then
        SHELL=/bin/sh script -qec "$(printf '%q ' "${run[@]}")" /dev/null </dev/null >"$out" 2>&1 || status=$?
    else
        "${run[@]}" </dev/null >"$out" 2>&1 || status=$?
    fi
    if [ "$sudo" = absent ]; then mv "$bin/sudo.off" "$bin/sudo"; fi
    tr -d '\r' <"$out" >"$out.text"
    local got_install=none got_asked=no why=""
    if grep -q "^apt-get .*install -y -qq --no-install-recommends *$missing\$" "$calls"; then
        if grep -q "^sudo .*apt-get .*install" "$calls"; then got_install=sudo; else got_install=direct; fi
    fi
    grep -qx asked "$calls" && got_asked=yes
    [ "$status" -eq "$want_exit" ] || why="$why exit $status, not $want_exit;"
    [ "$got_install" = "$want_install" ] || why="$why install $got_install, not $want_install;"
    [ "$got_asked" = "$want_asked" ] || why="$why password asked: $got_asked, not $want_asked;"
    if [ "$want_exit" -ne 0 ] && ! grep -qx "    $wanted_line" "$out.text"; then
        why="$why no line «$wanted_line» for root;"
    fi
    local reason
    for reason in "${!reasons[@]}"; do
        if [ "$reason" = "$want_reason" ]; then
            grep -qF "${reasons[$reason]}" "$out.text" || why="$why not the reason «${reasons[$reason]}»;"
        else
            ! grep -qF "${reasons[$reason]}" "$out.text" || why="$why the wrong reason «${reasons[$reason]}»;"
        fi
    done
    if [ -n "$why" ]; then
        echo "install-deps, $name:$why" >&2
        sed 's/^/    output: /' "$out.text" >&2
        sed 's/^/    called: /' "$calls" >&2
        bad=1
    fi
}
while IFS='|' read -r name uid groups sudo tty ci want_exit want_install want_asked want_reason; do
    check "$name" "$uid" "$groups" "$sudo" "$tty" "$ci" "$want_exit" "$want_install" "$want_asked" "$want_reason" \
        "cmake ccache"
done <<<"$cases"
# Nothing missing: nothing asked, nothing installed, whoever runs it.
check "nothing missing, not in the sudoers" 1000 tester none yes "" 0 none no "" ""
[ -z "$(cat "$work/calls")" ] || { echo "install-deps called with nothing missing: $(cat "$work/calls")" >&2; bad=1; }
[ "$bad" -eq 0 ] || fail "scripts/install-deps chose wrongly"
echo "install-deps: $(($(wc -l <<<"$cases") + 1)) cases ok"
