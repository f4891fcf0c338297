<CsoundSynthesizer>
<CsInstruments>
; The title's storm, looped: steady rain, and thunder far off, overhead and going away.
#include "_studio.orc"
#include "_effects.orc"

; p4 level, p5 pan
instr Rain
  aSheet = Band(White(), 3600, 0.5) * (1 + jspline:k(0.2, 0.2, 0.7))
  aDrops = Band(dust2:a(14, 70), randomh:k(1400, 5200, 120, 3), 6)
  Send (aSheet + aDrops) * p4, p5
endin
</CsInstruments>
<CsScore>
i "Rain"    0     40  0.05 0.1
i "Rain"    0     40  0.05 0.9
; far off
i "Roar"    3     7   0.4  420  80   5   0.9
i "Roar"    5     6   0.25 260  70   3   0.7
; overhead
i "Crackle" 15.8  1.1 0.7  3000 700  900 0.2
i "Roar"    16    2   0.6  4200 300  30  0.01
i "Thump"   16.05 1.4 0.4  80   32   2
i "Roar"    16.2  9   0.7  1100 75   7   0.25
i "Roar"    18.6  6   0.35 400  70   4   0.5
; going away
i "Roar"    28.5  3   0.25 800  140  11  0.15
i "Roar"    29.4  8   0.4  330  65   4   1.1
i "Loop"    0     40  -7.3 0.25 0.86 2200
</CsScore>
</CsoundSynthesizer>
