# Dice rattling across a table, then settling.
RANDOM=2
parts=()
for i in $(seq 1 9); do
  gap=$(awk -v i="$i" -v r=$((RANDOM % 30)) 'BEGIN { printf "%.3f", 0.02 + i * 0.012 + r / 1000 }')
  tone=$((900 + RANDOM % 900))
  parts+=(synth 0.025 pinknoise synth 0.025 sine mix $tone fade q 0.001 0.025 0.02 pad 0 "$gap" :)
done
unset 'parts[${#parts[@]}-1]'
sox -q -n -r $RATE -c 1 "$WORK/a.wav" "${parts[@]}"
sox -q "$WORK/a.wav" "$WORK/b.wav" bandpass 1400 1.2 reverb 20
finish "$WORK/b.wav" -6
