# A rising, sparkly arpeggio: growing up!
voice "$WORK/a.wav" pluck 400 C4/1 E4/1 G4/1 C5/1 E5/1 G5/1 C6/4
voice "$WORK/b.wav" bell 400 -/6 C6/2 G6/2
sox -q -m -v 0.6 "$WORK/a.wav" -v 0.6 "$WORK/b.wav" "$WORK/c.wav"
sox -q "$WORK/c.wav" "$WORK/d.wav" gain -6 reverb 60
finish "$WORK/d.wav" -4
