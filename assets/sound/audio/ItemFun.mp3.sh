# Boing!
sox -q -n -r $RATE -c 1 "$WORK/a.wav" synth 0.45 sine 220-660 tremolo 18 40 fade q 0.005 0.45 0.2 : synth 0.3 sine 660-330 fade q 0.005 0.3 0.2
finish "$WORK/a.wav" -6
