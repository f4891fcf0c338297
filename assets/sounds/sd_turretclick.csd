<CsoundSynthesizer>
<CsInstruments>
; A turret is set down, ratchets up, swings round and locks.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Thump" 0    0.14 0.7   170  75   2
i "Clank" 0    0.2  0.45  380  370
i "Clank" 0.14 0.04 0.3   1300 1280
i "Clank" 0.19 0.04 0.3   1400 1380
i "Clank" 0.24 0.04 0.3   1500 1480
i "Motor" 0.28 0.3  0.25  260  520  9    0.04 0.05
i "Clank" 0.58 0.16 0.6   760  740
i "Mix"   0    0.85 -3.6  0.07 0.5  5000
</CsScore>
</CsoundSynthesizer>
