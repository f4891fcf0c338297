<CsoundSynthesizer>
<CsInstruments>
; The big air bomb: three concussions and a rumble that takes its time.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.2 2     1500 400  0.6  0.0005
i "Thump"   0    1.5 1.7   80   27   5
i "Thump"   0.22 1.2 1.2   70   28   3
i "Thump"   0.55 1.4 0.9   60   26   3
i "Roar"    0    4.4 1.5   2600 75   9    0.004
i "Roar"    0.55 3.4 0.7   1300 90   6    0.05
i "Crackle" 0.8  3.6 0.3   950  400  70   0.7
i "Mix"     0    5.2 -11.7 0.24 0.87 1700
</CsScore>
</CsoundSynthesizer>
