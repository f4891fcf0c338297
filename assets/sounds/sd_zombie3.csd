<CsoundSynthesizer>
<CsInstruments>
; A zombie that was a woman: a rattling breath in, and a thin wail.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Hiss"  0    0.45 0.12  1100 2100 5    0.3
i "Voice" 0.05 0.35 0.16  34   48   40   $OH $EH $EE 0.9  0.6 0.9 0.14
i "Voice" 0.4  1.15 0.5   215  150  290  $EE $EH $OH 0.86 0.4 1.1 0.16
i "Mix"   0    1.85 2.8   0.16 0.66 3800
</CsScore>
</CsoundSynthesizer>
