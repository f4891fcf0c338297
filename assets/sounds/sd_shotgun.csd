<CsoundSynthesizer>
<CsInstruments>
; A shotgun: a wide boom full of pellets, then the pump.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.1  1.4   2400 900  0.5  0.0005
i "Thump"   0    0.22 1.2   160  56   3.5
i "Roar"    0    0.5  1     3800 260  60   0.002
i "Crackle" 0.01 0.2  0.5   4200 2500 900  0.005
i "Hiss"    0.38 0.08 0.2   1200 2400 3    0.04
i "Clank"   0.43 0.05 0.18  920  900
i "Clank"   0.54 0.07 0.24  680  660
i "Mix"     0    0.9  -7.5  0.14 0.62 3200
</CsScore>
</CsoundSynthesizer>
