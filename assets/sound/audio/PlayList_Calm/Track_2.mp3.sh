# Day music, second track: a sunny stroll (about 40 seconds).
TUNE=bell song "$WORK/a.wav" 100 23 G D Em C G D C D G Em C D G D C G
finish "$WORK/a.wav" -3
