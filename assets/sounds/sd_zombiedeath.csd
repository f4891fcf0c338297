<CsoundSynthesizer>
<CsInstruments>
; A zombie dies: a choked grunt, a gurgle, and the body landing.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Voice"   0    0.5  0.6   170  45  115  $EH   $AH $OO 1.08 0.85 0.6 0.012
i "Crackle" 0.12 0.45 0.35  800  380 90   0.08
i "Thump"   0.42 0.16 0.55  130  55  1.5
i "Hiss"    0.42 0.12 0.15  800  400 1    0.004
i "Mix"     0    0.8  -1.1  0.08 0.5 3000
</CsScore>
</CsoundSynthesizer>
