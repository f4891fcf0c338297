<CsoundSynthesizer>
<CsInstruments>
; The title theme, looped. D minor, over a drone that never stops.
#include "../_studio.orc"
giTempo = 72
giMetre = 4
#include "_band.orc"

instr Drone
  kCutoff = 260 + jspline:k(90, 0.1, 0.3)
  Send butterlp(vco2(p4, p5), kCutoff), 0.3
  Send butterlp(vco2(p4 * 0.6, p5 * 1.5), kCutoff), 0.7
endin

instr Piece
  SCall    = "D4:1.5 A4:0.5 A4:2 | Bb4:1.5 A4:0.5 F4:2 | G4:1.5 Bb4:0.5 D5:1 Bb4 | A4:4"
  SAnswer  = "D4:1.5 A4:0.5 A4:2 | C5:1.5 A4:0.5 F4:2 | G4:1 Bb4 Eb5:1.5 D5:0.5 | C#5:2 A4"
  SChords  = "F3+A3+D4:4 | F3+Bb3+D4 | G3+Bb3+D4 | E3+A3+C#4 | F3+A3+D4 | F3+A3+C4 | G3+Bb3+Eb4 | G3+A3+C#4"
  SRoots   = "D2:4 | Bb1 | G1 | A1 | D2 | F2 | Eb2 | A1"
  SRunning = "D3:0.5 A3 D4 A3 F4 A3 D4 A3 | D3 Bb3 D4 Bb3 F4 Bb3 D4 Bb3 | D3 Bb3 D4 Bb3 G4 Bb3 D4 Bb3"

  ; A bell, and the theme on the piano alone.
  Play "Bell", 0.4, 0.07, "D4"
  Play "Piano", 1, 0.13, SCall
  Play "Piano", 5, 0.14, SAnswer
  Play "Piano", 1, 0.04, SChords
  Play "Strings", 5, 0.018, "F3+D4:4 | F3+C4 | G3+Eb4 | G3+C#4"
  Play "Swell", 8, 0.12, "D8:4"

  ; The horns take it up over drums.
  Play "Horn", 9, 0.15, SCall
  Play "Horn", 13, 0.16, SAnswer
  Play "Choir", 13, 0.04, "F5:4 | F5:2 C5 | Bb4 G5 | E5:4"
  Play "Strings", 9, 0.035, SChords
  Play "Bass", 9, 0.08, SRoots
  Play "Pulse", 9, 0.07, SRunning
  Play "Pulse", 12, 0.07, "E3:0.5 A3 C#4 A3 E4 A3 C#4 A3 | D3 A3 D4 A3 F4 A3 D4 A3 | F3 A3 C4 A3 F4 A3 C4 A3"
  Play "Pulse", 15, 0.08, "Eb3:0.5 Bb3 Eb4 Bb3 G4 Bb3 Eb4 Bb3 | E3 A3 C#4 A3 E4 G4 A4 C#5"
  Play "Drum", 9, 0.17, "D2:1.5 D2:0.5 A2:2 | D2:1.5 D2:0.5 A2:1 A2:0.5 F2", 4
  Play "Swell", 16, 0.14, "D8:4"

  ; It comes to rest, and its opening drifts back from far away.
  Play "Drum", 17, 0.22, "D2"
  Play "Bell", 17, 0.09, "D4:8 A3 D4"
  Play "Horn", 17, 0.14, "D5:4"
  Play "Strings", 17, 0.026, "F3+A3+D4:4 | F3+Bb3+D4 | G3+Bb3+Eb4 | F3+A3+D4:6"
  Play "Piano", 18, 0.09, "D5:1.5 Bb5:0.5 Bb5:2 | G5:1.5 F5:0.5 Eb5:2 | D5:1.5 A5:0.5 A5:4 | E5:2 D5:2"
endin
schedule "Piece", 0, 0
</CsInstruments>
<CsScore>
i "Drone" 0 80 0.035 73.416
i "Loop"  0 80 -3    0.5 0.86 4500
</CsScore>
</CsoundSynthesizer>
