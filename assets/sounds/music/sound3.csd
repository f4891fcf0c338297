<CsoundSynthesizer>
<CsInstruments>
; Lullaby for the Bitten: a slow waltz on a music box. B minor.
#include "../_studio.orc"
giTempo = 88
giMetre = 3
#include "_band.orc"

instr Piece
  STune    = "F#5:2 D5:1 | B4:1.5 C#5:0.5 D5:1 | G5:2 E5:1 | F#5:3 | E5:2 G5:1 | F#5:1.5 D5:0.5 B4:1"
  SOpen    = "C#5:1 F5 G#5 | F#5:3"
  SClose   = "C5:1 E5 A#4 | B4:3"
  SPicking = "B2:1 F#3 D4 | G2 D3 B3 | E3 G3 B3 | D3 F#3 A3 | E3 G3 B3 | B2 F#3 D4"
  SToOpen  = "C#3:1 G#3 B3 | F#2 C#3 A#3"
  SToClose = "C3:1 G3 F#3 | B2 F#3 D4"
  SChords  = "F#3+D4:3 | G3+D4 | G3+E4 | F#3+D4 | G3+E4 | F#3+D4"
  SRoots   = "B1:3 | G1 | E2 | D2 | E2 | B1"

  ; The box is wound, and plays alone.
  Play "Tick", 0, 0.03, "B6:0.25 B6 B6 B6 -:0.5", 2
  Play "MusicBox", 1, 0.05, "B4:1 F#5 D5", 3
  Play "Strings", 1, 0.012, "B2+F#3:15"
  Play "MusicBox", 4, 0.12, STune
  Play "MusicBox", 10, 0.12, SOpen
  Play "MusicBox", 4, 0.04, SPicking, 1, 12
  Play "MusicBox", 10, 0.04, SToOpen, 1, 12

  ; A guitar joins it.
  Play "MusicBox", 12, 0.12, STune
  Play "MusicBox", 18, 0.12, SClose
  Play "Guitar", 12, 0.09, SPicking
  Play "Guitar", 18, 0.09, SToClose
  Play "Bass", 12, 0.04, SRoots
  Play "Bass", 18, 0.04, "C2:2 F#1:1 | B1:3"

  ; Voices remember better days, in G.
  Play "Choir", 20, 0.06, "D4:3 | G4:2 A4:1 | B4:3 | A4 | G4:2 B4:1 | D5:3 | C#5:2 B4:1 | A#4:3"
  Play "Guitar", 20, 0.085, "G2:0.5 D3 G3 B3 G3 D3 | E2 B2 E3 G3 E3 B2 | G2 D3 G3 B3 G3 D3 | D3 A3 D4 F#4 D4 A3"
  Play "Guitar", 24, 0.085, "E3:0.5 B3 E4 G4 E4 B3 | B2 F#3 B3 D4 B3 F#3 | C#3 G3 B3 E4 B3 G3 | F#2 C#3 F#3 A#3 C#4 E4"
  Play "Bass", 20, 0.05, "G1:3 | E2 | G1 | D2 | E2 | B1 | C#2 | F#1"

  ; The fever: the tune slips a semitone at a time over a bell that stays where it was.
  Play "Bell", 28, 0.07, "B3:6", 4
  Play "Drum", 28, 0.14, "B1:0.5 B1:2.5", 8
  Play "MusicBox", 28, 0.1, "F#6:2 D6:1 | B5:3 | F6:2 C#6:1 | A#5:3 | E6:2 C6:1 | A5:3"
  Play "MusicBox", 34, 0.09, "G6:0.5 E6 C#6 A#5 G5 E5 | C#5 E5 F#5 A#5 C#6 E6"
  Play "Strings", 28, 0.02, "B2+F#4:6 | B2+F4 | B2+E4+C5 | F#2+E4+A#4"
  Play "Swell", 34, 0.08, "B7:6"

  ; The voices sing the lullaby, and the cello finishes it.
  Play "Choir", 36, 0.07, STune, 1, -12
  Play "Choir", 42, 0.07, SOpen, 1, -12
  Play "MusicBox", 36, 0.07, STune, 1, 12
  Play "Cello", 44, 0.1, STune, 1, -12
  Play "Cello", 50, 0.1, SClose, 1, -12
  Play "MusicBox", 44, 0.07, "-:1 B5 F#6 | G6:2 D6:1 | - B5 E6 | D6:2 A5:1 | - B5 E6 | D6:3 | G6:2 F#6:1 | D6:3"
  Play "Guitar", 36, 0.1, SPicking
  Play "Guitar", 42, 0.1, SToOpen
  Play "Guitar", 44, 0.1, SPicking
  Play "Guitar", 50, 0.1, SToClose
  Play "Strings", 44, 0.024, SChords
  Play "Bass", 36, 0.06, SRoots
  Play "Bass", 42, 0.06, "C#2:3 | F#1"
  Play "Bass", 44, 0.06, SRoots
  Play "Bass", 50, 0.06, "C2:2 F#1:1 | B1:6"

  ; The spring runs down before the tune is over.
  Play "MusicBox", 52, 0.1, "F#5:2 D5:1 | B4:1.7 C#5:0.6 D5:1.2 | G5:2.6 E5:1.5 | F#5:4.4 | C5:2.2 E5:2.8 A#4:4"
  Play "Strings", 52, 0.013, "B2+F#3:24"
  Play "Bell", 60, 0.05, "B3"
endin
schedule "Piece", 0, 0
</CsInstruments>
<CsScore>
i "Mix" 0 129 -2.7 0.6 0.88 4800
</CsScore>
</CsoundSynthesizer>
