<CsoundSynthesizer>
<CsInstruments>
; A survivor joins: a rifle is racked under a rising call.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Clank" 0    0.06 0.45  1050 1020
i "Clank" 0.11 0.08 0.55  780  760
i "Chime" 0.2  0.4  0.3   294  294  2    0.015
i "Chime" 0.34 0.4  0.3   440  440  2    0.015
i "Chime" 0.48 0.9  0.3   587  587  2.2  0.015
i "Chime" 0.48 0.9  0.16  370  370  1.5  0.015
i "Mix"   0    1.6  1.4   0.2  0.74 5000
</CsScore>
</CsoundSynthesizer>
