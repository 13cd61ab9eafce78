# A small monster's biggest growl (it is not very big).
sox -q -n -r $RATE -c 1 "$WORK/a.wav" synth 1.0 sawtooth 95-70 synth 1.0 sine amod 9 60 tremolo 14 60 fade q 0.05 1.0 0.35 vol 0.5 lowpass 700 overdrive 8
finish "$WORK/a.wav" -4
