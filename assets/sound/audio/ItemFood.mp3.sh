# Three happy munches.
parts=()
for i in 1 2 3; do parts+=(synth 0.09 brownnoise fade q 0.005 0.09 0.06 pad 0 0.08 :); done
unset 'parts[${#parts[@]}-1]'
sox -q -n -r $RATE -c 1 "$WORK/a.wav" "${parts[@]}"
sox -q "$WORK/a.wav" "$WORK/b.wav" lowpass 900
voice "$WORK/c.wav" bell 300 -/1 C6/1
sox -q "$WORK/b.wav" "$WORK/c.wav" "$WORK/d.wav"
finish "$WORK/d.wav" -6
