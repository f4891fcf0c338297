<CsoundSynthesizer>
<CsInstruments>
; A mounted machine gun: a hammer blow, and a link of the belt falling.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.03 1.3   2900 1500 0.8  0.0003
i "Thump" 0     0.14 1.3   170  68   4
i "Roar"  0     0.2  0.7   3200 300  70   0.001
i "Clank" 0.002 0.1  0.3   470  450
i "Clank" 0.11  0.1  0.06  3700 3650
i "Mix"   0     0.4  -7.7  0.08 0.5  3500
</CsScore>
</CsoundSynthesizer>
