<CsoundSynthesizer>
<CsInstruments>
; A generator: the breaker is thrown, the engine catches and the lamps hum.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Clank"   0    0.16 0.6   420  400
i "Thump"   0    0.14 0.7   150  70   2
i "Rotor"   0.12 2    0.3   5    26   500  0.15 0.9
i "Motor"   0.2  2.1  0.4   28   120  18   0.5  0.8
i "Motor"   0.4  1.9  0.05  300  1900 2    0.8  0.8
i "Crackle" 0.9  0.5  0.3   5000 4200 120  0.02
i "Mix"     0    2.5  -4.5  0.1  0.65 4000
</CsScore>
</CsoundSynthesizer>
