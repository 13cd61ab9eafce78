# A low, wobbly sigh for a friendship that cooled.
voice "$WORK/a.wav" flute 120 C4/1 G3/2.5
sox -q "$WORK/a.wav" "$WORK/b.wav" gain -6 reverb 50
finish "$WORK/b.wav" -5
