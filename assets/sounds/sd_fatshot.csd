<CsoundSynthesizer>
<CsInstruments>
; Zoey's piercing round: a cannon of a rifle, and the slug screaming away.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.08 2     5200 1400 0.6  0.0003
i "Thump" 0    0.5  1.4   170  40   5
i "Roar"  0    1.2  0.8   5000 160  22   0.001
i "Hiss"  0.03 1.1  0.5   5200 600  25   0.02
i "Chime" 0.02 0.9  0.2   2600 320  1.2  0.01
i "Mix"   0    2    -8.8  0.24 0.8  3200
</CsScore>
</CsoundSynthesizer>
