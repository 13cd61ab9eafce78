# The ending: a proud, fond farewell (about 35 seconds).
TUNE=bell song "$WORK/a.wav" 84 5 C G Am F C G F C F G Em Am Dm G C C
finish "$WORK/a.wav" -3
