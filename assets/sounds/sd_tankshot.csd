<CsoundSynthesizer>
<CsInstruments>
; A tank's main gun: the blast, its roll, and the spent case dropping in the turret.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.09 2.2   3000 700 0.6  0.0003
i "Thump" 0    0.7  1.6   120  34  4
i "Roar"  0    1.7  1.1   4200 110 16   0.002
i "Roar"  0.38 1.2  0.22  700  110 9    0.03
i "Clank" 0.85 0.45 0.1   390  385
i "Clank" 1.06 0.35 0.05  410  405
i "Mix"   0    2.3  -9.4  0.2  0.8 2200
</CsScore>
</CsoundSynthesizer>
