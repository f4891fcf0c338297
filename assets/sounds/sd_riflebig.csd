<CsoundSynthesizer>
<CsInstruments>
; A marksman's rifle: a heavier crack, and its echo off the houses.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.05 1.7   3800 1700 0.7  0.0003
i "Thump" 0    0.18 1.1   230  72   3
i "Roar"  0    0.5  0.7   5200 320  30   0.001
i "Roar"  0.17 0.35 0.16  1800 400  20   0.006
i "Mix"   0    0.9  -6.9  0.18 0.7  3400
</CsScore>
</CsoundSynthesizer>
