<CsoundSynthesizer>
<CsInstruments>
; A sniper rifle: a whip crack, a long roll of echoes, and the bolt worked.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.06 2     7500 2200 0.8  0.0002
i "Thump" 0.004 0.24 1.1   190  55   3
i "Roar"  0     1.1  0.5   6500 240  14   0.001
i "Roar"  0.31  0.6  0.13  1900 300  12   0.01
i "Roar"  0.64  0.7  0.06  1100 240  12   0.02
i "Clank" 0.72  0.06 0.09  1700 1650
i "Clank" 0.9   0.08 0.12  1250 1200
i "Mix"   0     1.8  -6    0.24 0.8  3000
</CsScore>
</CsoundSynthesizer>
