<CsoundSynthesizer>
<CsInstruments>
; A grenade, mine or barrel: a bang that blooms into a fireball.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.07 1.4   2000 900  0.7  0.0005
i "Thump"   0    0.4  1.2   130  45   3
i "Roar"    0    0.5  0.7   3600 400  40   0.002
i "Roar"    0.04 1.6  0.7   1700 420  22   0.2
i "Crackle" 0.15 1.8  0.45  3200 1900 90   0.2
i "Mix"     0    2.1  -7.5  0.14 0.72 3000
</CsScore>
</CsoundSynthesizer>
