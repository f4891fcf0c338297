<CsoundSynthesizer>
<CsInstruments>
; A hellhound dies: a yelp and two failing whimpers.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
#include "_vowels.orc"
i "Voice" 0    0.24 0.6   520 560  920  $EH $AH $OO 0.7  0.3  0.3 0.008
i "Voice" 0.27 0.22 0.3   700 500  760  $EE $EH $OO 0.68 0.15 0.3 0.02
i "Voice" 0.53 0.38 0.18  620 330  590  $EE $OH $OO 0.68 0.2  0.5 0.03
i "Thump" 0.3  0.12 0.35  160 70   1.5
i "Mix"   0    1.1  3.4   0.1 0.55 4500
</CsScore>
</CsoundSynthesizer>
