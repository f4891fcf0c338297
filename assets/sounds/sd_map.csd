<CsoundSynthesizer>
<CsInstruments>
; A paper map shaken open.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.16 0.25  1800 4200 1    0.07
i "Crackle" 0    0.24 0.7   4600 3200 420  0.06
i "Hiss"    0.18 0.24 0.35  3600 1400 0.9  0.05
i "Crackle" 0.2  0.3  0.6   3000 5000 300  0.03
i "Thump"   0.23 0.07 0.2   210  120  1
i "Mix"     0    0.58 1.2   0.03 0.3  6000
</CsScore>
</CsoundSynthesizer>
