# A bright rising ding-ding.
voice "$WORK/a.wav" bell 240 E5/1 B5/3
sox -q "$WORK/a.wav" "$WORK/b.wav" gain -6 reverb 40
finish "$WORK/b.wav" -5
