<CsoundSynthesizer>
<CsInstruments>
; The title's wind, looped: a low rush, and gusts that howl between the buildings.
#include "_studio.orc"

; p4 level, p5 and p6 its pitch in a lull and in a gust, p7 narrowness, p8 pan
instr Wind
  kGust = 0.5 + jspline:k(0.45, 0.15, 0.6)
  kHz = p5 + (p6 - p5) * kGust
  Send Band(White(), kHz, p7) * sqrt(p7 * 9000 / kHz) * p4 * (0.25 + kGust * kGust), p8
endin
</CsInstruments>
<CsScore>
i "Wind" 0 24 0.3   70   190  0.9 0.2
i "Wind" 0 24 0.3   80   220  0.9 0.8
i "Wind" 0 24 0.16  230  560  14  0.3
i "Wind" 0 24 0.1   380  860  22  0.7
i "Wind" 0 24 0.04  700  1700 2   0.5
i "Loop" 0 24 -12.1 0.3  0.8  2500
</CsScore>
</CsoundSynthesizer>
