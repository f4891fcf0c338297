<CsoundSynthesizer>
<CsInstruments>
; A rocket: the pop of the tube and the motor tearing away.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Thump"   0    0.14 1     260  80   3
i "Hiss"    0    0.05 0.9   1600 900  1    0.001
i "Hiss"    0.03 1.2  0.9   3600 700  1.6  0.09
i "Roar"    0.03 1.1  0.45  1600 300  70   0.06
i "Crackle" 0.05 0.9  0.4   3200 1400 420  0.06
i "Mix"     0    1.5  -4.4  0.14 0.7  4000
</CsScore>
</CsoundSynthesizer>
