# Day music, first track: pottering about (about 45 seconds).
TUNE=flute song "$WORK/a.wav" 88 11 F C Dm Bb F C Bb C F C Dm Bb F Bb C F
finish "$WORK/a.wav" -3
