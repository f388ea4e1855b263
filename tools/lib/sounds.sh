#!/usr/bin/env bash
# The game's sounds: recordings from the Debian game-data packages where a
# real one exists (whistles, kicks, crowd), sox recipes for the rest.
# Every file ends as 44.1 kHz, 16-bit, mono PCM, peak-normalised to -1 dBFS.
# usage: sounds.sh <tuxfootball root> <etw-data root> <out dir> <scratch dir>
#   a root is / for an installed package, else the folder a .deb is unpacked in
set -euo pipefail

OUT=$3
TMP=$4
mkdir -p "$OUT" "$TMP"

TUX=${1%/}/usr/share/games/tuxfootball/sound
ETW=${2%/}/usr/share/games/etw/snd

# sox in repeatable mode: the noise generators and dither give the same
# samples on every run.
SOX=(sox -R -V1)

# Bring any input to the working format (44.1 kHz, mono, 32-bit float).
norm_in() { "${SOX[@]}" "$1" -r 44100 -c 1 -e floating-point -b 32 "$2" "${@:3}"; }

# A synthesised clip in the working format: synth_clip out.wav <effects...>
synth_clip() { local out=$1; shift; "${SOX[@]}" -n -r 44100 -c 1 -e floating-point -b 32 "$out" "$@"; }

# Delay a clip so that it starts at $2 seconds: at out.wav in.wav seconds [gain]
at() { "${SOX[@]}" "$2" "$1" pad "$3" 0 vol "${4:-1}"; }

# Mix the given clips (all starting at 0) into one file.
mix() {
    local out=$1; shift
    if [ $# -eq 1 ]; then cp "$1" "$out"; return; fi
    "${SOX[@]}" -m "$@" "$out"
}

# The final file: 44.1 kHz, 16-bit, mono, short fade-out, normalised.
finish() {
    local in=$1 name=$2
    "${SOX[@]}" "$in" -r 44100 -c 1 -b 16 -e signed-integer "$OUT/$name" \
        fade q 0.005 -0 0.03 gain -n -1
}

# One tone of a given timbre, starting at 0.
#   tone out.wav kind freq dur [vol]
# kinds: bell (struck metal), pluck, brass, sine, chime (soft glass)
tone() {
    local out=$1 kind=$2 f=$3 d=$4 v=${5:-1}
    case $kind in
        bell)
            synth_clip "$out" synth "$d" sine "$f" sine "$(echo "$f*2.76" | bc -l)" \
                sine "$(echo "$f*5.40" | bc -l)" channels 1 fade q 0.002 "$d" "$d" \
                vol "$v" ;;
        pluck)
            synth_clip "$out" synth "$d" pluck "$f" fade q 0.002 "$d" "$(echo "$d*0.9" | bc -l)" vol "$v" ;;
        brass)
            synth_clip "$out" synth "$d" sawtooth "$f" sawtooth "$(echo "$f*1.004" | bc -l)" \
                channels 1 lowpass 2200 lowpass 3000 fade t 0.03 "$d" 0.12 vol "$v" ;;
        chime)
            synth_clip "$out" synth "$d" sine "$f" sine "$(echo "$f*2" | bc -l)" channels 1 \
                fade q 0.004 "$d" "$(echo "$d*0.95" | bc -l)" vol "$v" ;;
        *)
            synth_clip "$out" synth "$d" sine "$f" fade q 0.005 "$d" 0.05 vol "$v" ;;
    esac
}

# A melody: melody out.wav kind "freq:start:dur[:vol] ..."
melody() {
    local out=$1 kind=$2 notes=$3 i=0 parts=()
    for n in $notes; do
        IFS=: read -r f s d v <<<"$n"
        tone "$TMP/m$i.wav" "$kind" "$f" "$d" "${v:-1}"
        at "$TMP/m$i.p.wav" "$TMP/m$i.wav" "$s"
        parts+=("$TMP/m$i.p.wav")
        i=$((i + 1))
    done
    mix "$out" "${parts[@]}"
}

# Note frequencies used below (equal temperament, A4 = 440 Hz).
C4=261.63 D4=293.66 E4=329.63 F4=349.23 G4=392.00 A4=440.00 B4=493.88
C5=523.25 D5=587.33 E5=659.25 F5=698.46 G5=783.99 A5=880.00 B5=987.77
C6=1046.50 D6=1174.66 E6=1318.51 G6=1567.98 C7=2093.00
BB3=233.08 F3=174.61 C3=130.81

# Recordings in the working format.
norm_in "$TUX/crowdcheer.wav" "$TMP/cheer.wav"
norm_in "$TUX/crowdboo.wav" "$TMP/boo.wav"
norm_in "$TUX/crowdooh.wav" "$TMP/ooh.wav"
norm_in "$TUX/kick.wav" "$TMP/kick.wav"
norm_in "$TUX/bounce.wav" "$TMP/bounce.wav"
norm_in "$TUX/refwhistleshort.wav" "$TMP/wshort.wav"
norm_in "$TUX/refwhistletwice.wav" "$TMP/wtwice.wav"
norm_in "$TUX/refwhistlelong.wav" "$TMP/wlong.wav"
norm_in "$ETW/ouch.wav" "$TMP/ouch.wav"
norm_in "$ETW/ouch2.wav" "$TMP/ouch2.wav"
norm_in "$ETW/palo.wav" "$TMP/post.wav"
norm_in "$ETW/fondo.wav" "$TMP/murmur.wav"
norm_in "$ETW/crowd.wav" "$TMP/crowd.wav"

# --- match sounds -----------------------------------------------------------

# Goal: the shot, then the stadium erupts.
at "$TMP/g1.wav" "$TMP/kick.wav" 0
"${SOX[@]}" "$TMP/cheer.wav" "$TMP/g2a.wav" trim 0 3.4 fade t 0.08 3.4 1.0
at "$TMP/g2.wav" "$TMP/g2a.wav" 0.12
mix "$TMP/goal.wav" "$TMP/g1.wav" "$TMP/g2.wav"
finish "$TMP/goal.wav" sound2.wav

# Kick-off whistle.
finish "$TMP/wshort.wav" whistleshort.wav

# A short interface click.
synth_clip "$TMP/k1.wav" synth 0.035 pinknoise fade q 0 0.035 0.032 highpass 1800
synth_clip "$TMP/k2.wav" synth 0.03 sine 1900 fade q 0 0.03 0.028 vol 0.5
mix "$TMP/klick.wav" "$TMP/k1.wav" "$TMP/k2.wav"
"${SOX[@]}" "$TMP/klick.wav" "$TMP/klick2.wav" pad 0 0.02
finish "$TMP/klick2.wav" klick.wav

# A shot at goal.
"${SOX[@]}" "$TMP/kick.wav" "$TMP/shot.wav" trim 0 0.5
finish "$TMP/shot.wav" schuss.wav

# Injury: the blow, a cry, the crowd gasps, the referee stops play.
at "$TMP/i1.wav" "$TMP/kick.wav" 0 0.8
at "$TMP/i2.wav" "$TMP/ouch.wav" 0.12
at "$TMP/i3.wav" "$TMP/ooh.wav" 0.3 0.7
"${SOX[@]}" "$TMP/wshort.wav" "$TMP/i4a.wav" trim 0 0.6
at "$TMP/i4.wav" "$TMP/i4a.wav" 1.25 0.8
mix "$TMP/injury.wav" "$TMP/i1.wav" "$TMP/i2.wav" "$TMP/i3.wav" "$TMP/i4.wav"
finish "$TMP/injury.wav" verletzt.wav

# Chance screen: the player scores. A commentator's shout over the cheer.
espeak-ng -v es -s 95 -p 65 -a 180 -w "$TMP/gol_voice.wav" "¡Goool!"
norm_in "$TMP/gol_voice.wav" "$TMP/gol_v.wav" gain -n -3
"${SOX[@]}" "$TMP/cheer.wav" "$TMP/gc.wav" trim 0.3 3.0 fade t 0.05 2.7 0.9 vol 0.9
at "$TMP/gv.wav" "$TMP/gol_v.wav" 0.35
at "$TMP/gk.wav" "$TMP/kick.wav" 0
mix "$TMP/gol.wav" "$TMP/gk.wav" "$TMP/gc.wav" "$TMP/gv.wav"
finish "$TMP/gol.wav" 9.wav

# Half time: the referee's double whistle over the murmur of the stands.
"${SOX[@]}" "$TMP/murmur.wav" "$TMP/ht1.wav" trim 0 2.2 fade t 0.3 2.2 0.8 vol 0.45
mix "$TMP/ht.wav" "$TMP/wtwice.wav" "$TMP/ht1.wav"
finish "$TMP/ht.wav" 10.wav

# The referee's decision: a long, sharp whistle.
"${SOX[@]}" "$TMP/wlong.wav" "$TMP/ref.wav" trim 0 1.5 fade t 0 1.5 0.25
finish "$TMP/ref.wav" 14.wav

# The coach is angry: the stands boo.
"${SOX[@]}" "$TMP/boo.wav" "$TMP/boo2.wav" trim 0.2 2.8 fade t 0.15 2.6 0.8
finish "$TMP/boo2.wav" 15.wav

# A botched shot: the kick, then the crowd's disappointed "ooh".
at "$TMP/b1.wav" "$TMP/kick.wav" 0
at "$TMP/b2.wav" "$TMP/ooh.wav" 0.25
mix "$TMP/botch.wav" "$TMP/b1.wav" "$TMP/b2.wav"
finish "$TMP/botch.wav" 16.wav

# A hard foul without injury: the thud of the tackle, a groan, the crowd.
synth_clip "$TMP/f1.wav" synth 0.18 sine 70 synth 0.18 brownnoise mix fade q 0 0.18 0.16
at "$TMP/f2.wav" "$TMP/ouch2.wav" 0.1
at "$TMP/f3.wav" "$TMP/ooh.wav" 0.25 0.8
mix "$TMP/foul.wav" "$TMP/f1.wav" "$TMP/kick.wav" "$TMP/f2.wav" "$TMP/f3.wav"
finish "$TMP/foul.wav" 22.wav

# Practice wall: a hit. The shot, the ball on the target, a bright ding.
at "$TMP/h2.wav" "$TMP/post.wav" 0.2
tone "$TMP/h3a.wav" bell $E6 0.9 0.35
at "$TMP/h3.wav" "$TMP/h3a.wav" 0.3
mix "$TMP/hit.wav" "$TMP/kick.wav" "$TMP/h2.wav" "$TMP/h3.wav"
finish "$TMP/hit.wav" 29.wav

# Spare: the sound of the stands.
"${SOX[@]}" "$TMP/crowd.wav" "$TMP/stands.wav" trim 0 3.0 fade t 0.3 3.0 0.8
finish "$TMP/stands.wav" 30.wav

# --- menus and screens ------------------------------------------------------

# Music on: a rising arpeggio.
melody "$TMP/on.wav" pluck "$C5:0:0.6 $E5:0.1:0.6 $G5:0.2:0.6 $C6:0.3:0.9"
finish "$TMP/on.wav" musik_ein.wav

# Music off: the same, falling.
melody "$TMP/off.wav" pluck "$C6:0:0.6 $G5:0.1:0.6 $E5:0.2:0.6 $C5:0.3:0.9"
finish "$TMP/off.wav" musik_aus.wav

# Casino: the roulette ball rattles, slows down and drops; a bell.
parts=()
t=0
for i in $(seq 0 21); do
    synth_clip "$TMP/r$i.wav" synth 0.02 whitenoise highpass 2500 fade q 0 0.02 0.018 \
        vol "$(echo "0.9 - $i*0.02" | bc -l)"
    at "$TMP/r$i.p.wav" "$TMP/r$i.wav" "$t"
    parts+=("$TMP/r$i.p.wav")
    t=$(echo "$t + 0.04 + $i*$i*0.0006" | bc -l)
done
tone "$TMP/rb.wav" bell $C6 1.2 0.5
at "$TMP/rb.p.wav" "$TMP/rb.wav" "$t"
mix "$TMP/cas.wav" "${parts[@]}" "$TMP/rb.p.wav"
finish "$TMP/cas.wav" cas.wav

# Shop, a home: the door bell.
melody "$TMP/door.wav" chime "$E5:0:1.2 $C5:0.45:1.6"
finish "$TMP/door.wav" 11.wav

# Shop, an aeroplane: a jet passes over.
synth_clip "$TMP/j1.wav" synth 3.2 pinknoise lowpass 1400 fade t 1.3 3.2 1.7
synth_clip "$TMP/j2.wav" synth 3.2 sine 1400-700 fade t 1.3 3.2 1.7 vol 0.06
mix "$TMP/jet.wav" "$TMP/j1.wav" "$TMP/j2.wav"
finish "$TMP/jet.wav" 12.wav

# Shop, a car: two blasts of the horn.
synth_clip "$TMP/c1.wav" synth 0.28 sawtooth 415 sawtooth 523 channels 1 lowpass 2600 \
    overdrive 8 fade q 0.01 0.28 0.03
synth_clip "$TMP/c2.wav" synth 0.5 sawtooth 415 sawtooth 523 channels 1 lowpass 2600 \
    overdrive 8 fade q 0.01 0.5 0.06
at "$TMP/c2p.wav" "$TMP/c2.wav" 0.36
mix "$TMP/horn.wav" "$TMP/c1.wav" "$TMP/c2p.wav"
finish "$TMP/horn.wav" 13.wav

# National team: a short anthem-like brass fanfare with timpani.
fan=""
for chord in "0:0.22:$BB3 $F4 $D5" "0.25:0.22:$BB3 $F4 $D5" "0.5:0.9:$BB3 $D4 $F4 466.16" \
    "1.45:0.22:$F3 $C4 $A4" "1.7:0.22:$F3 $C4 $A4" "1.95:1.6:$BB3 $D4 $F4 466.16 $D5"; do
    IFS=: read -r s d notes <<<"$chord"
    for f in $notes; do fan="$fan $f:$s:$d:0.5"; done
done
melody "$TMP/fan1.wav" brass "$fan"
synth_clip "$TMP/tim.wav" synth 0.6 sine 82 synth 0.6 brownnoise mix fade q 0.002 0.6 0.55
at "$TMP/tim1.wav" "$TMP/tim.wav" 0.5 0.7
at "$TMP/tim2.wav" "$TMP/tim.wav" 1.95 0.9
mix "$TMP/fan2.wav" "$TMP/fan1.wav" "$TMP/tim1.wav" "$TMP/tim2.wav"
"${SOX[@]}" "$TMP/fan2.wav" "$TMP/fan3.wav" reverb 35 50 60 pad 0 0.3 fade t 0 4.0 0.6
finish "$TMP/fan3.wav" national.wav

# Training: the coach's whistle, then balls struck in the drill.
"${SOX[@]}" "$TMP/wshort.wav" "$TMP/t1.wav" trim 0 0.35 fade t 0 0.35 0.05
at "$TMP/t2.wav" "$TMP/kick.wav" 0.55
at "$TMP/t3.wav" "$TMP/bounce.wav" 0.95 0.7
at "$TMP/t4.wav" "$TMP/kick.wav" 1.3
mix "$TMP/train.wav" "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/t3.wav" "$TMP/t4.wav"
finish "$TMP/train.wav" 18.wav

# Press: camera shutters clicking, a flash charging.
synth_clip "$TMP/sh1.wav" synth 0.015 whitenoise bandpass 3000 2000h fade q 0 0.015 0.012
synth_clip "$TMP/sh2.wav" synth 0.03 whitenoise bandpass 1800 1500h fade q 0 0.03 0.025 vol 0.7
at "$TMP/sh2p.wav" "$TMP/sh2.wav" 0.06
mix "$TMP/shutter.wav" "$TMP/sh1.wav" "$TMP/sh2p.wav"
parts=()
for s in 0 0.32 0.5 0.9 1.05; do
    at "$TMP/sh$s.wav" "$TMP/shutter.wav" "$s"
    parts+=("$TMP/sh$s.wav")
done
synth_clip "$TMP/flash.wav" synth 1.1 sine 2500-6500 fade q 0.1 1.1 0.2 vol 0.04
mix "$TMP/press.wav" "${parts[@]}" "$TMP/flash.wav"
finish "$TMP/press.wav" 19.wav

# Career score: a bright run upwards.
melody "$TMP/score.wav" bell "$C6:0:0.5:0.7 $E6:0.07:0.5:0.7 $G6:0.14:0.5:0.7 $C7:0.21:1.1:0.7"
finish "$TMP/score.wav" 20.wav

# Marriage: wedding bells.
melody "$TMP/wed.wav" bell "$C5:0:1.6 $G4:0.4:1.6 $E5:0.8:1.6 $C5:1.2:1.6 $G5:1.6:2.0"
finish "$TMP/wed.wav" 21.wav

# News page: a newspaper unfolds.
parts=()
i=0
for s in 0 0.09 0.16 0.3 0.42; do
    synth_clip "$TMP/p$i.wav" synth 0.12 pinknoise highpass 900 lowpass 7000 \
        fade q 0.01 0.12 0.09 vol "$(echo "1 - $i*0.12" | bc -l)"
    at "$TMP/p$i.p.wav" "$TMP/p$i.wav" "$s"
    parts+=("$TMP/p$i.p.wav")
    i=$((i + 1))
done
mix "$TMP/paper.wav" "${parts[@]}"
finish "$TMP/paper.wav" 23.wav

# Career record: a typewriter and its bell.
parts=()
i=0
for s in 0 0.13 0.22 0.37 0.46 0.6 0.71; do
    synth_clip "$TMP/ty$i.wav" synth 0.025 whitenoise bandpass 2200 1800h fade q 0 0.025 0.02
    synth_clip "$TMP/tz$i.wav" synth 0.04 sine 180 fade q 0 0.04 0.035 vol 0.6
    mix "$TMP/tk$i.wav" "$TMP/ty$i.wav" "$TMP/tz$i.wav"
    at "$TMP/tk$i.p.wav" "$TMP/tk$i.wav" "$s"
    parts+=("$TMP/tk$i.p.wav")
    i=$((i + 1))
done
tone "$TMP/tyb.wav" bell 2637 0.8 0.4
at "$TMP/tyb.p.wav" "$TMP/tyb.wav" 0.9
mix "$TMP/type.wav" "${parts[@]}" "$TMP/tyb.p.wav"
finish "$TMP/type.wav" 24.wav

# Wife happy: a harp sweep up into a major chord.
melody "$TMP/happy.wav" pluck "$C5:0:1.2:0.6 $E5:0.06:1.2:0.6 $G5:0.12:1.2:0.6 $C6:0.18:1.2:0.6 $E6:0.24:1.4:0.6 $G6:0.30:1.5:0.6"
finish "$TMP/happy.wav" 25.wav

# Wife unhappy: a sad trombone.
synth_clip "$TMP/s1.wav" synth 0.35 sawtooth $G4 lowpass 1200 fade t 0.03 0.35 0.08
synth_clip "$TMP/s2.wav" synth 0.35 sawtooth 369.99 lowpass 1200 fade t 0.03 0.35 0.08
synth_clip "$TMP/s3.wav" synth 0.35 sawtooth $F4 lowpass 1200 fade t 0.03 0.35 0.08
synth_clip "$TMP/s4.wav" synth 1.2 sawtooth 329.63 lowpass 1100 tremolo 6 40 fade t 0.03 1.2 0.5
"${SOX[@]}" "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/s3.wav" "$TMP/s4.wav" "$TMP/sad.wav"
finish "$TMP/sad.wav" 26.wav

# Season table and a pleasant evening: the stadium announcer's chime.
melody "$TMP/pa.wav" chime "$G5:0:1.0:0.8 $E5:0.35:1.0:0.8 $C5:0.7:1.6:0.8"
finish "$TMP/pa.wav" 27.wav

# A birth: a music box plays a lullaby.
melody "$TMP/lull.wav" bell "$E6:0:0.6:0.6 $E6:0.22:0.6:0.6 $G6:0.44:0.9:0.6 $E6:0.88:0.6:0.6 $E6:1.1:0.6:0.6 $G6:1.32:0.9:0.6 1567.98:1.76:0.5:0.5 2093.00:1.98:0.5:0.6 1975.53:2.2:0.6:0.6 1760.00:2.42:0.6:0.6 1760.00:2.64:0.6:0.6 1567.98:2.86:1.2:0.6"
finish "$TMP/lull.wav" 28.wav
