<CsoundSynthesizer>
<CsInstruments>
; A grenade: the pin drawn, the lever springing off, the throw.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.07 0.2   3000 5500 5    0.04
i "Clank" 0.06 0.05 0.5   2300 2250
i "Clank" 0.16 0.36 0.5   3150 3120
i "Hiss"  0.24 0.28 0.22  600  1700 2    0.12
i "Mix"   0    0.62 0.4   0.05 0.4  7000
</CsScore>
</CsoundSynthesizer>
