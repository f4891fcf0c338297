<CsoundSynthesizer>
<CsInstruments>
; A medkit: the zip, the syringe, and three notes of relief.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Motor"   0    0.18 0.25  90   230  40   0.02  0.03
i "Crackle" 0    0.2  0.4   3000 5200 600  0.08
i "Hiss"    0.22 0.25 0.2   7000 5000 2    0.02
i "Chime"   0.34 0.5  0.3   659  659  0.6  0.008
i "Chime"   0.44 0.5  0.3   831  831  0.6  0.008
i "Chime"   0.54 0.7  0.3   988  988  0.6  0.008
i "Mix"     0    1.4  3.7   0.18 0.7  6000
</CsScore>
</CsoundSynthesizer>
