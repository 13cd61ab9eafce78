# Title music: a gentle, hopeful loop (about 40 seconds).
TUNE=bell song "$WORK/a.wav" 96 7 C Am F G C Am F G F G Em Am F G C C
finish "$WORK/a.wav" -3
