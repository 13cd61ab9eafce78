# A soft wooden tick.
sox -q -n -r $RATE -c 1 "$WORK/a.wav" synth 0.05 pluck E6 synth 0.05 sine mix 1800 fade q 0.001 0.05 0.045
finish "$WORK/a.wav" -8
