#!/usr/bin/env bash
# Synthesises one sound of the game from its recipe:
#   synth.sh RECIPE OUT.mp3
# A recipe (assets/sound/<id>.sh) is a bash fragment that writes "$WORK/out.wav",
# with sox and the helpers below; this script then encodes it with lame.
set -euo pipefail

recipe=$1
out=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
RATE=44100

# Seconds of a number of beats at a tempo.
beats() { awk -v b="$1" -v t="$2" 'BEGIN { printf "%.4f", b * 60 / t }'; }

# voice OUT INSTRUMENT BPM NOTE/BEATS...  -- one line of notes, "-" for a rest.
# Instruments: pluck (a plucked string), bell (a soft sine ding), pad (a slow
# triangle swell), bass (a round triangle), flute (a breathy sine).
voice() {
  local file=$1 instrument=$2 bpm=$3
  shift 3
  local args=() note len d
  for token in "$@"; do
    note=${token%/*}
    len=${token#*/}
    d=$(beats "$len" "$bpm")
    # sox reads a length of 0 as "for ever"
    awk -v d="$d" 'BEGIN { exit !(d > 0) }' || { echo "bad note length: $token" >&2; exit 1; }
    if [ "$note" = - ]; then
      args+=(synth "$d" sine 100 vol 0 :)
      continue
    fi
    case $instrument in
      pluck) args+=(synth "$d" pluck "$note" vol 0.9 :) ;;
      bell) args+=(synth "$d" sine "$note" fade q 0.005 "$d" "$(awk -v d="$d" 'BEGIN{print d*0.95}')" vol 0.5 :) ;;
      pad) args+=(synth "$d" triangle "$note" fade h "$(awk -v d="$d" 'BEGIN{print d*0.3}')" "$d" "$(awk -v d="$d" 'BEGIN{print d*0.4}')" vol 0.22 :) ;;
      bass) args+=(synth "$d" triangle "$note" fade q 0.01 "$d" "$(awk -v d="$d" 'BEGIN{print d*0.5}')" vol 0.55 :) ;;
      flute) args+=(synth "$d" sine "$note" tremolo 5 12 fade h 0.04 "$d" 0.08 vol 0.4 :) ;;
      *) echo "unknown instrument $instrument" >&2; exit 1 ;;
    esac
  done
  unset 'args[${#args[@]}-1]'
  sox -q -n -r $RATE -c 1 "$file" "${args[@]}"
}

# chord NAME -> its notes (octave 3 root) for arpeggios and pads.
chord() {
  case $1 in
    C) echo "C3 E3 G3 C4" ;; Am) echo "A2 C3 E3 A3" ;; F) echo "F2 A2 C3 F3" ;; G) echo "G2 B2 D3 G3" ;;
    Dm) echo "D3 F3 A3 D4" ;; Em) echo "E3 G3 B3 E4" ;; E) echo "E3 G#3 B3 E4" ;; Bb) echo "A#2 D3 F3 A#3" ;;
    D) echo "D3 F#3 A3 D4" ;;
    *) echo "unknown chord $1" >&2; exit 1 ;;
  esac
}

# up NOTE OCTAVES -> the note raised by whole octaves.
up() { local n=${1%[0-9]} o=${1##*[!0-9]}; echo "$n$((o + $2))"; }

# song OUT BPM SEED CHORD... -- a little loop: bass, arpeggio, pad and a melody
# picked from the chord tones (the seed fixes the tune), four beats a chord.
song() {
  local file=$1 bpm=$2 seed=$3
  shift 3
  local bass=() arp=() pad=() tune=() c notes
  RANDOM=$seed
  for c in "$@"; do
    read -r -a notes <<< "$(chord "$c")"
    bass+=("${notes[0]}/2" "${notes[0]}/1" "$(up "${notes[0]}" 0)/1")
    for i in 0 1 2 3 1 2 3 2; do arp+=("$(up "${notes[$i]}" 1)/0.5"); done
    pad+=("$(up "${notes[1]}" 1)/4")
    local left=4 len
    while [ "$left" -gt 0 ]; do
      len=$(( (RANDOM % 2) + 1 ))
      [ $len -gt $left ] && len=$left
      if [ $((RANDOM % 5)) -eq 0 ]; then tune+=("-/$len"); else tune+=("$(up "${notes[$((RANDOM % 4))]}" 2)/$len"); fi
      left=$((left - len))
    done
  done
  voice "$WORK/bass.wav" bass "$bpm" "${bass[@]}"
  voice "$WORK/arp.wav" pluck "$bpm" "${arp[@]}"
  voice "$WORK/pad.wav" pad "$bpm" "${pad[@]}"
  voice "$WORK/tune.wav" "${TUNE:-bell}" "$bpm" "${tune[@]}"
  sox -q -m -v 0.5 "$WORK/bass.wav" -v 0.25 "$WORK/arp.wav" -v 0.5 "$WORK/pad.wav" -v 0.4 "$WORK/tune.wav" "$WORK/mix.wav"
  # (a fade after reverb in the same chain halves the length, so none here)
  sox -q "$WORK/mix.wav" "$file" gain -6 reverb 40 50 60 gain -n -3
}

# rattle SEED HITS -- dice clattering across a table and settling: short knocks,
# further and further apart.
rattle() {
  local parts=() gap tone
  RANDOM=$1
  for i in $(seq 1 "$2"); do
    gap=$(awk -v i="$i" -v r=$((RANDOM % 30)) 'BEGIN { printf "%.3f", 0.02 + i * 0.012 + r / 1000 }')
    tone=$((900 + RANDOM % 900))
    parts+=(synth 0.025 pinknoise synth 0.025 sine mix $tone fade q 0.001 0.025 0.02 pad 0 "$gap" :)
  done
  unset 'parts[${#parts[@]}-1]'
  sox -q -n -r $RATE -c 1 "$WORK/rattle.wav" "${parts[@]}"
  sox -q "$WORK/rattle.wav" "$WORK/dice.wav" bandpass 1400 1.2 reverb 20
  finish "$WORK/dice.wav" -6
}

# Short sounds end with a tiny fade and are levelled to the same loudness.
finish() { sox -q "$1" "$WORK/out.wav" fade q 0.003 0 0.02 gain -n "${2:--4}"; }

# shellcheck source=/dev/null
source "$recipe"
mkdir -p "$(dirname "$out")"
lame --quiet -V 5 "$WORK/out.wav" "$out.part"
mv "$out.part" "$out"
