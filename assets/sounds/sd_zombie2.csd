<CsoundSynthesizer>
<CsInstruments>
; A zombie's snarl: two wet barks from the back of the throat.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Voice"   0    0.36 0.55  120  105  165  $AH $EH $AH 1    0.95 0.7 0.03
i "Voice"   0.36 0.75 0.6   135  78   150  $EH $AH $OH 1.05 1    0.8 0.04
i "Crackle" 0.35 0.7  0.2   900  600  60   0.1
i "Mix"     0    1.35 1.6   0.12 0.58 3600
</CsScore>
</CsoundSynthesizer>
