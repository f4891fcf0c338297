<CsoundSynthesizer>
<CsInstruments>
; A magnum revolver: a round bark, a ringing frame and the hammer cocked again.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.05 1.4   2200 1200 1    0.0003
i "Thump" 0     0.16 1     300  95   3
i "Roar"  0     0.4  0.6   3000 350  25   0.001
i "Clank" 0.004 0.35 0.14  1480 1460
i "Clank" 0.3   0.03 0.07  3300 3200
i "Mix"   0     0.7  -6.6  0.2  0.65 3800
</CsScore>
</CsoundSynthesizer>
