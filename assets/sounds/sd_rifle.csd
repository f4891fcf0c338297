<CsoundSynthesizer>
<CsInstruments>
; The army's assault rifle: a tight crack, short enough for hundreds at once.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"  0    0.03 1.5   4600 2600 0.7  0.0003
i "Thump" 0    0.1  0.9   280  105  2.5
i "Roar"  0    0.28 0.6   6000 500  50   0.001
i "Hiss"  0.01 0.14 0.3   1100 700  3    0.002
i "Mix"   0    0.5  -5.9  0.12 0.6  4200
</CsScore>
</CsoundSynthesizer>
