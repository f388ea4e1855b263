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

# The installed layout as the build was configured, relative to the prefix:
# the program's, the data's and the sound module's folders.
layout() {
    bindir=$1
    datadir=$2
    moduledir=$3
}

# Every file an installed copy holds, relative to its prefix, sorted; the
# documentation as the arguments give it.
expected_files() {
    local source=$1
    shift
    {
        echo "$bindir/quindaro"
        echo "$moduledir/quindaro_sound.so"
        for f in "$source"/assets/*; do
            [ "${f##*/}" = CREDITS.md ] || echo "$datadir/${f##*/}"
        done
        for doc in "$@"; do echo "$doc"; done
        echo "share/applications/$APP_ID.desktop"
        echo "share/metainfo/$APP_ID.metainfo.xml"
        for size in 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
        echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    } | LC_ALL=C sort
}

# The file list `actual` (one path a line) against the expected one, with
# the documentation files that follow.
check_files() {
    local source=$1 actual=$2 what=$3
    shift 3
    if ! diff -u <(expected_files "$source" "$@") <(LC_ALL=C sort "$actual") >"$actual.diff"; then
        cat "$actual.diff" >&2
        fail "$what: the files differ from the installed layout (- missing, + unexpected)"
    fi
}

# Runs a command with its output going to `log`, stopping it only when the
# log has not grown for `stall` seconds: a slow step that goes on is never
# failed, one that has stopped moving is. Returns the command's status, or
# 124 when it was stopped. With WATCH_SHOW set to a command, the log's new
# lines go through it as they come (to say what the step is doing).
run_watched() {
    local stall=$1 log=$2
    shift 2
    : >"$log"
    setsid "$@" >>"$log" 2>&1 &
    local pid=$! size=-1 now quiet=0 shown=0
    # the log's whole lines not yet shown, through WATCH_SHOW
    show_new() {
        [ -n "${WATCH_SHOW:-}" ] || return 0
        local lines
        lines=$(wc -l <"$log")
        [ "$lines" -gt "$shown" ] || return 0
        sed -n "$((shown + 1)),${lines}p" "$log" | $WATCH_SHOW || true
        shown=$lines
    }
    # A look every half second; `quiet` counts the looks that saw no growth.
    while kill -0 "$pid" 2>/dev/null; do
        sleep 0.5
        now=$(stat -c %s "$log")
        if [ "$now" != "$size" ]; then
            size=$now
            quiet=0
            show_new
        elif [ $((quiet += 1)) -ge $((2 * stall)) ]; then
            kill -TERM -- "-$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            echo "stopped: nothing written for $stall s" >>"$log"
            return 124
        fi
    done
    show_new
    wait "$pid"
}
