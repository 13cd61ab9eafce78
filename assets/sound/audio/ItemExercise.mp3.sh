# Hup, hup, huff.
parts=()
for f in 110 130 150; do parts+=(synth 0.12 sine $f fade q 0.005 0.12 0.1 pad 0 0.1 :); done
unset 'parts[${#parts[@]}-1]'
sox -q -n -r $RATE -c 1 "$WORK/a.wav" "${parts[@]}"
sox -q -n -r $RATE -c 1 "$WORK/b.wav" synth 0.35 pinknoise fade h 0.05 0.35 0.25 lowpass 1200 vol 0.4
sox -q "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav"
finish "$WORK/c.wav" -6
