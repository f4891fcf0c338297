<CsoundSynthesizer>
<CsInstruments>
; The Chinook runs up its turbines and its two rotors, and lifts away.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Motor" 0    8.5 0.04  420 2300 3    1.2 4
i "Motor" 0    8.5 0.16  38  92   12   1.5 4
i "Rotor" 0    9   0.5   3.5 12.5 850  2   4
i "Rotor" 0.13 8.8 0.4   3.5 12.2 560  2.4 4
i "Roar"  2    7   0.22  500 1100 7    3
i "Mix"   0    9.2 -2.4  0.1 0.7  2500
</CsScore>
</CsoundSynthesizer>
