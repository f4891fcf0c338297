<CsoundSynthesizer>
<CsInstruments>
; The last generator fails: sparks, the breaker, and everything running down.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Crackle" 0    0.5 0.9   5200 3200 320  0.005
i "Thump"   0.08 0.4 0.9   120  42   3
i "Clank"   0.08 0.3 0.5   300  280
i "Motor"   0    2.5 0.45  120  16   18   0.02  1.5
i "Motor"   0.08 2.2 0.1   1900 90   2    0.02  1.4
i "Rotor"   0    2.4 0.22  24   2    400  0.02  1.4
i "Mix"     0    2.9 -5.6  0.18 0.78 3000
</CsScore>
</CsoundSynthesizer>
