# A little lullaby and a yawn.
voice "$WORK/a.wav" bell 160 E5/1 C5/1 G4/2
sox -q -n -r $RATE -c 1 "$WORK/b.wav" synth 0.8 sine 500-250 tremolo 4 30 fade h 0.1 0.8 0.4 vol 0.35
sox -q "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav"
sox -q "$WORK/c.wav" "$WORK/d.wav" gain -6 reverb 50
finish "$WORK/d.wav" -6
