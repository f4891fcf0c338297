<CsoundSynthesizer>
<CsInstruments>
; A raider's worn hunting rifle: a hollow, woody report and a loose action.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.04 1.2   2600 1900 1.4  0.0003
i "Thump" 0    0.11 0.7   340  130  4
i "Hiss"  0    0.34 0.75  760  430  4    0.001
i "Roar"  0    0.4  0.3   3500 600  18   0.001
i "Clank" 0.14 0.07 0.12  1150 1100
i "Clank" 0.21 0.06 0.1   1420 1400
i "Mix"   0    0.7  -4.8  0.16 0.66 2800
</CsScore>
</CsoundSynthesizer>
