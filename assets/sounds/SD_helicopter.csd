<CsoundSynthesizer>
<CsInstruments>
; Eight slaps of a rotor. Started every third of a second, each copy fades into the next.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Rotor" 0 0.667 0.6   12   12   900  0.333 0.333
i "Motor" 0 0.667 0.02  1560 1560 2    0.333 0.333
i "Motor" 0 0.667 0.25  96   96   8    0.333 0.333
i "Mix"   0 0.7   -3.8  0    0.3  3000
</CsScore>
</CsoundSynthesizer>
