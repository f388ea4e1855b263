#!/bin/bash
# The rules' library calls no screen: nothing it leaves undefined is the
# core's (the screens, their frame, the top, the screen model), and none of
# its symbols names a screen, a control, the stage or the Game.
#   $1 the rules' library, $2 the core, $3 the rules' objects of a shared
#   build (';' between them), empty for a static one.
set -u -o pipefail
rules=$1
core=$2
for library in "$rules" "$core"; do
  [ -f "$library" ] || { echo "no library at $library"; exit 1; }
done
IFS=';' read -r -a objects <<< "${3:-}"
read_files=("$rules" "${objects[@]}")

# What the rules leave undefined, and what the core defines as its own
# (templates and inline functions, defined weak everywhere, are no one's).
undefined=$(nm --undefined-only "${read_files[@]}" | awk '$1 == "U" { print $2 }' | sort -u)
core_own=$(nm --defined-only "$core" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u)
if [ -z "$core_own" ]; then
  echo "no symbols read from the core $core"
  exit 1
fi
calls=$(comm -12 <(echo "$undefined") <(echo "$core_own") | c++filt)

# The names of the screen model and of what stands on it.
before='(^|[^[:alnum:]_])'
after='([^[:alnum:]_]|$)'
platform_names='Form|Stage|Control|ControlArray|Screen|Label|CommandButton|Image|ImageList|ListBox|ComboBox|TextBox|CheckBox|OptionButton|Frame|Shape|Timer|TimerQueue|ProgressBar|Slider|UpDown'
game_names='Game|MessageBox|NewsPage|MainWindow|CareerChoice|[[:alnum:]_]*Screen|ScreenFrame|ShotPanel|ShotPowerBar|TwipsBar|ShowMessage|AskQuestion|RequestSound|PlaySoundAlways'
named=$(nm -C "${read_files[@]}" | grep -E "${before}(platform::(${platform_names})|quindaro::(${game_names}))${after}" | sort -u)

status=0
if [ -n "$calls" ]; then
  echo "The rules' library calls into the core:"
  echo "$calls"
  status=1
fi
if [ -n "$named" ]; then
  echo "The rules' library names the screens' side:"
  echo "$named"
  status=1
fi
[ $status -eq 0 ] && echo "The rules' library calls no screen ($(echo "$undefined" | wc -l) symbols left to others, none the core's)."
exit $status
