<CsoundSynthesizer>
<CsInstruments>
; A militia's automatic rifle: a low, coarse bark with a clattering bolt.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.04 1.4   1900 1200 0.9  0.0003
i "Thump" 0     0.13 0.9   200  88   6
i "Roar"  0     0.3  0.75  2800 420  110  0.001
i "Clank" 0.055 0.07 0.26  830  800
i "Mix"   0     0.52 -7    0.12 0.55 3000
</CsScore>
</CsoundSynthesizer>
