<CsoundSynthesizer>
<CsInstruments>
; A jet passing low: the whine of its approach, the tearing pass, the afterburner going away.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Motor"   0    1.5 0.07  3300 3000 2    1    0.45
i "Motor"   1.05 1.6 0.09  3000 1400 2    0.25 1.2
i "Hiss"    0    3.2 0.7   5200 600  1.1  1.25
i "Hiss"    0.3  3   0.4   2400 320  6    1
i "Roar"    0.5  4.3 0.85  3600 220  32   0.95
i "Crackle" 1.2  2.6 0.35  1300 500  500  0.3
i "Mix"     0    5   -6    0.16 0.8  3000
</CsScore>
</CsoundSynthesizer>
