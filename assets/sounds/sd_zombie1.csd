<CsoundSynthesizer>
<CsInstruments>
; A zombie's long, low moan.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Voice" 0 1.6 0.6   82   62   108  $OO $AH $OO 1.12 0.45 0.25 0.22
i "Mix"   0 1.9 2.8   0.14 0.62 3000
</CsScore>
</CsoundSynthesizer>
