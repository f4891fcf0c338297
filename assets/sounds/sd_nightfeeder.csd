<CsoundSynthesizer>
<CsInstruments>
; A night feeder: a clicking in the dark that breaks into a two-throated shriek.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Voice" 0    0.5  0.4   16   34   22   $OH  $EH $EE 0.7  0.2  0.05 0.05
i "Voice" 0.42 1.3  0.45  480  520  1050 $AH  $EE $EH 0.66 0.55 1.2  0.07
i "Voice" 0.45 1.25 0.3   350  340  745  $EH  $EH $AH 0.74 0.8  1    0.1
i "Hiss"  0.5  1.4  0.12  6000 3600 2    0.25
i "Mix"   0    2.6  0.8   0.3  0.82 5000
</CsScore>
</CsoundSynthesizer>
