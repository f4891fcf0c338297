<CsoundSynthesizer>
<CsInstruments>
; The small air bomb: one sharp burst and a spray of grit.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.1 1.8   2800 900  0.6  0.0005
i "Thump"   0    0.6 1.5   115  40   4
i "Roar"    0    1.9 1.2   4000 150  20   0.002
i "Crackle" 0.25 1.6 0.3   2600 1300 240  0.2
i "Mix"     0    2.4 -9    0.2  0.8  2600
</CsScore>
</CsoundSynthesizer>
