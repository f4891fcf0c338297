<CsoundSynthesizer>
<CsInstruments>
; The APC's autocannon: a deep, hollow knock and the breech slamming.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.04 1.1   1500 800  1    0.0005
i "Thump" 0    0.26 1.4   140  58   5
i "Hiss"  0    0.3  0.7   380  210  5    0.001
i "Roar"  0    0.42 0.5   2400 180  35   0.001
i "Clank" 0.12 0.16 0.25  310  295
i "Mix"   0    0.7  -7.9  0.14 0.62 2400
</CsScore>
</CsoundSynthesizer>
