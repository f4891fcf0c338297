<CsoundSynthesizer>
<CsInstruments>
; A service pistol: a dry, high pop and the slide.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.035 1.3   3400 2000 0.8  0.0003
i "Thump" 0    0.08  0.8   420  150  2
i "Roar"  0    0.2   0.6   4200 700  40   0.001
i "Clank" 0.07 0.04  0.1   2600 2500
i "Mix"   0    0.45  -5.2  0.12 0.55 5000
</CsScore>
</CsoundSynthesizer>
