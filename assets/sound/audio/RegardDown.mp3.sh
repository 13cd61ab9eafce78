# A falling "uh-oh".
voice "$WORK/a.wav" bell 200 G4/1 D4/3
sox -q "$WORK/a.wav" "$WORK/b.wav" gain -6 reverb 40
finish "$WORK/b.wav" -5
