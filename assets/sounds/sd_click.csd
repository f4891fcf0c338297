<CsoundSynthesizer>
<CsInstruments>
; A button.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.012 0.5   4200 3000 1.5  0.0003
i "Thump" 0     0.04  0.4   1100 520  1
i "Chime" 0.022 0.06  0.16  1320 1320 0.5  0.001
i "Mix"   0     0.12  0.9   0.02 0.3  6000
</CsScore>
</CsoundSynthesizer>
