<CsoundSynthesizer>
<CsInstruments>
; A submachine gun: a thin, quick snap that stays clear in a burst.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0     0.025 1.2   5600 3400 1.2  0.0003
i "Thump" 0     0.05  0.6   560  220  2
i "Hiss"  0     0.11  0.55  1700 900  2    0.001
i "Clank" 0.035 0.03  0.16  1900 1800
i "Mix"   0     0.24  -3    0.06 0.4  6000
</CsScore>
</CsoundSynthesizer>
