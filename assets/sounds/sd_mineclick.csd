<CsoundSynthesizer>
<CsInstruments>
; A mine is pressed into the ground and arms itself with two pips.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Thump"   0    0.1  0.6   190  95   1.5
i "Crackle" 0    0.12 0.3   1400 900  400  0.005
i "Clank"   0.11 0.05 0.6   1250 1200
i "Motor"   0.26 0.06 0.3   2100 2100 1    0.004 0.01
i "Motor"   0.38 0.06 0.3   2100 2100 1    0.004 0.01
i "Mix"     0    0.56 0.1   0.04 0.4  6000
</CsScore>
</CsoundSynthesizer>
