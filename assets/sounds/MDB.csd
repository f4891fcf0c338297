<CsoundSynthesizer>
<CsInstruments>
; The medium air bomb: a double concussion, and masonry coming down.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.14 1.8   1900 600  0.6  0.0005
i "Thump"   0    1    1.6   95   32   4
i "Thump"   0.16 0.9  1.1   80   30   3
i "Roar"    0    3    1.3   3000 100  13   0.003
i "Roar"    0.16 1.6  0.7   2200 160  24   0.01
i "Crackle" 0.5  2.6  0.32  1300 600  90   0.4
i "Mix"     0    3.7  -10.2 0.22 0.84 2000
</CsScore>
</CsoundSynthesizer>
