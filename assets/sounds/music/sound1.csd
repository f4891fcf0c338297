<CsoundSynthesizer>
<CsInstruments>
; Empty Streets: a lament for piano and cello. A minor.
#include "../_studio.orc"
giTempo = 76
giMetre = 4
#include "_band.orc"

instr Piece
  SWalk     = "A2:1 E3 B3 C4 | F2 C3 A3 E4 | D3 A3 E4 F4 | E2 B2 G#3 F4"
  SRoots    = "A1:4 | F1 | D2 | E2"
  SChords   = "E3+A3+C4:4 | F3+A3+C4 | F3+A3+D4 | E3+G#3+B3"
  SQuestion = "E5:3 C5:0.5 B4 | A4:2 -:1 C5 | F5:1.5 E5:0.5 D5:1 A4 | B4:4"
  SReply    = "E5:2 A5:1 G5 | E5:1.5 C5:0.5 A4:2 | D5:1 F5 E5 D5 | B4:2 G#4"
  SHeart    = "A1:0.5 A1:3.5"

  ; Footsteps, and then the tune.
  Play "Piano", 0, 0.07, SWalk, 3
  Play "Piano", 4, 0.13, SQuestion
  Play "Piano", 8, 0.13, SReply
  Play "Bass", 4, 0.04, SRoots, 2
  Play "Strings", 8, 0.014, SChords

  ; The cello turns towards C major, and is turned back by the B flat.
  Play "Piano", 12, 0.07, "F2:1 C3 G3 A3 | C3 G3 D4 E4 | G2 D3 A3 B3 | A2 E3 B3 C4"
  Play "Piano", 16, 0.08, "F2:1 C3 G3 A3 | D3 A3 E4 F4 | Bb2 F3 C4 D4 | E2 B2 G#3 D4"
  Play "Cello", 12, 0.09, "A3:2 C4:1 F4 | E4:3 G3:1 | B3:1.5 C4:0.5 D4:1 B3 | C4:2 A3"
  Play "Cello", 16, 0.1, "A3:1 C4 F4 G4 | A4:3 F4:1 | D4:1.5 F4:0.5 Bb4:1 A4 | G#4:2 E4"
  Play "Bass", 12, 0.05, "F1:4 | C2 | G1 | A1 | F1 | D2 | Bb1 | E2"
  Play "Strings", 16, 0.02, "F3+C5:4 | F3+D5 | F3+D5 | E3+B4"

  ; Something is out there: a heartbeat, and the tune in splinters.
  Play "Drum", 20, 0.17, SHeart, 16
  Play "Strings", 20, 0.018, "A2+E5:8 | A2+F5+E5:4 | B2+F5+G#4"
  Play "Piano", 20, 0.1, "-:2 E6:1 C6:0.5 B5 | -:4 | -:1 F6 D6:0.5 C6:1.5 | B5:0.5 G#5 F5 D5 B4 G#4 F4 E4"
  Play "Swell", 23, 0.09, "A7:4"

  ; All together: the cello has the tune, and then sings under it.
  Play "Piano", 24, 0.065, "A2:0.5 E3 A3 B3 C4 E4 C4 B3 | F2 C3 F3 A3 C4 E4 C4 A3 | D3 A3 D4 E4 F4 A4 F4 E4"
  Play "Piano", 27, 0.065, "E2:0.5 B2 E3 G#3 B3 F4 E4 B3"
  Play "Piano", 28, 0.08, SWalk, 2
  Play "Cello", 24, 0.11, SQuestion, 1, -12
  Play "Piano", 28, 0.13, SReply
  Play "Piano", 28, 0.07, SReply, 1, 12
  Play "Cello", 28, 0.1, "C4:2 E4 | F4:3 E4:1 | F4:2 A4 | G#4 E4"
  Play "Strings", 24, 0.026, SChords, 2
  Play "Bass", 24, 0.06, SRoots, 3

  ; The question once more, left open.
  Play "Piano", 32, 0.11, SQuestion
  Play "Piano", 36, 0.07, "A2:1 E3 B3 C4 | F2 C3 A3 E4 | E2:2 B2 | A1+A2+E3+B3+C5:8"
  Play "Cello", 36, 0.06, "E4:3 C4:0.5 B3 | A3:4 | G#3 | A3:6"
endin
schedule "Piece", 0, 0
</CsInstruments>
<CsScore>
i "Mix" 0 133 -3.8 0.55 0.87 4200
</CsScore>
</CsoundSynthesizer>
