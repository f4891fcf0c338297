<CsoundSynthesizer>
<CsInstruments>
; Boots down a steel ramp and on to the ground, with a rattle of kit.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Thump"   0    0.09 0.6   210  110  1.5
i "Clank"   0    0.16 0.22  290  285
i "Thump"   0.15 0.14 0.9   150  65   2
i "Hiss"    0.15 0.12 0.3   1100 600  1    0.003
i "Crackle" 0.16 0.22 0.35  4200 3400 160  0.02
i "Mix"     0    0.48 -3.7  0.05 0.4  4000
</CsScore>
</CsoundSynthesizer>
