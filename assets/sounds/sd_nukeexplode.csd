<CsoundSynthesizer>
<CsInstruments>
; The nuke: a siren and the fall while the target closes, then, 3.8 seconds in, the blast.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Motor"   0   2.3  0.3   210  560 6    0.5   0.3
i "Motor"   2   1.8  0.3   560  380 6    0.3   0.8
i "Motor"   1.4 2.38 0.1   3400 900 1    1.6   0.08
i "Hiss"    3.8 0.5  2.4   4500 400 0.5  0.001
i "Thump"   3.8 3    2     85   24  6
i "Roar"    3.8 7.5  1.8   6000 70  8    0.005
i "Roar"    4.4 7    0.9   1500 110 4    1.3
i "Hiss"    4.6 6    0.35  1300 220 3    1.6
i "Crackle" 4.8 6    0.3   1500 450 130  1.2
i "Mix"     0   12   -12.1 0.26 0.9 2000
</CsScore>
</CsoundSynthesizer>
