# Something drops into deep water.
sox -q -n -r $RATE -c 1 "$WORK/a.wav" synth 0.12 sine 1200-300 fade q 0.002 0.12 0.05
sox -q -n -r $RATE -c 1 "$WORK/b.wav" synth 0.6 pinknoise fade q 0.01 0.6 0.5 bandpass 700 0.8 vol 0.7
sox -q "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav"
sox -q "$WORK/c.wav" "$WORK/d.wav" gain -6 reverb 70
finish "$WORK/d.wav" -5
