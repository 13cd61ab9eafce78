# Evening music for the elder years: slow and warm (about 50 seconds).
TUNE=flute song "$WORK/a.wav" 72 31 Am F C G Am F E E Am F C G F G Am Am
finish "$WORK/a.wav" -3
