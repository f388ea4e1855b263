# Shared by the checks of the installed copy and of the package.

APP_ID=io.github.quindaro.Quindaro

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (make deps installs it)"
    done
}

# Every file an installed copy holds, relative to its prefix, sorted.
expected_files() {
    local source=$1
    {
        echo bin/quindaro
        echo lib/quindaro/quindaro_sound.so
        for f in "$source"/assets/*; do
            [ "${f##*/}" = CREDITS.md ] || echo "share/quindaro/${f##*/}"
        done
        echo share/doc/quindaro/LICENSE
        echo share/doc/quindaro/CREDITS.md
        echo "share/applications/$APP_ID.desktop"
        echo "share/metainfo/$APP_ID.metainfo.xml"
        for size in 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
        echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    } | LC_ALL=C sort
}

# The file list `actual` (one path a line) against the expected one.
check_files() {
    local source=$1 actual=$2 what=$3
    if ! diff -u <(expected_files "$source") <(LC_ALL=C sort "$actual") >"$actual.diff"; then
        cat "$actual.diff" >&2
        fail "$what: the files differ from the installed layout (- missing, + unexpected)"
    fi
}
