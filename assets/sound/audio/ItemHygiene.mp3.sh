# Splish, then bubbles.
sox -q -n -r $RATE -c 1 "$WORK/a.wav" synth 0.3 whitenoise fade q 0.005 0.3 0.25 vol 0.4 highpass 900
parts=()
for f in 700 900 800 1100; do parts+=(synth 0.06 sine $((f))-$((f * 2)) fade q 0.002 0.06 0.03 pad 0 0.04 :); done
unset 'parts[${#parts[@]}-1]'
sox -q -n -r $RATE -c 1 "$WORK/b.wav" "${parts[@]}"
sox -q "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav"
finish "$WORK/c.wav" -6
