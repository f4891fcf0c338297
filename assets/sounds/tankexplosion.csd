<CsoundSynthesizer>
<CsInstruments>
; A shell or rocket striking: a hard burst, torn metal and falling rubble.
#include "_studio.orc"
#include "_effects.orc"
</CsInstruments>
<CsScore>
i "Hiss"    0    0.12 2     3800 1000 0.6  0.0003
i "Thump"   0    0.5  1.4   170  42   5
i "Roar"    0    1.3  1.1   5500 180  45   0.001
i "Clank"   0.01 0.7  0.35  265  235
i "Clank"   0.05 0.5  0.2   610  540
i "Crackle" 0.2  1.4  0.4   1500 700  110  0.12
i "Mix"     0    1.9  -9.2  0.18 0.76 2800
</CsScore>
</CsoundSynthesizer>
