<CsoundSynthesizer>
<CsInstruments>
; One gout of a flamethrower, soft at both ends so that several join into a stream.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.5  0.16  6000 3800 1.2  0.05
i "Roar"    0    1.1  0.6   500  1100 28   0.2
i "Hiss"    0    1    0.35  170  260  1.5  0.16
i "Crackle" 0.08 1    0.35  2600 1800 70   0.25
i "Mix"     0    1.15 -3.7  0.06 0.5  3000
</CsScore>
</CsoundSynthesizer>
