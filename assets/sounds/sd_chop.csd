<CsoundSynthesizer>
<CsInstruments>
; A fire axe: the swing, the blow, and what gives way under it.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0     0.13 0.3   500  2600 2.5  0.09
i "Thump"   0.1   0.13 1     240  85   2.5
i "Hiss"    0.1   0.06 0.8   1300 700  2    0.001
i "Crackle" 0.105 0.22 0.8   1900 600  500  0.004
i "Clank"   0.1   0.16 0.07  2150 2120
i "Mix"     0     0.45 -5.6  0.05 0.4  4000
</CsScore>
</CsoundSynthesizer>
