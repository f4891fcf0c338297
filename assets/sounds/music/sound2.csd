<CsoundSynthesizer>
<CsInstruments>
; Cordon: the army closes the roads. A march in F Phrygian.
#include "../_studio.orc"
giTempo = 104
giMetre = 4
#include "_band.orc"

instr Piece
  SRiff    = "F2:0.5 F2 - F2 F2 - Gb2 F2 | F2 F2 - F2 Ab2 - Gb2 Eb2"
  SClock   = "F7:0.5 C7"
  SBoots   = "F1:1.5 F1:2.5 | F1:1.5 F1 C2:0.5 Ab1"
  SSnare   = "-:1 F3:0.75 F3:0.25 F3:1 F3 | - F3:0.25 F3 F3 F3 F3:1 F3:0.5 F3"
  SCall    = "F3:1.5 C4:0.5 C4:2 | Db4:1 C4:0.5 Bb3 C4:2 | Ab3:1.5 Bb3:0.5 Gb3:2 | F3:3 -:1"
  SAnswer  = "F3:1.5 C4:0.5 C4:2 | Eb4:1 Db4:0.5 C4 F4:2 | Gb4:1.5 F4:0.5 Eb4:1 Db4 | C4:3 -:1"
  SChords  = "F3+Ab3+C4:8 | Gb3+Bb3+Db4:4 | F3+Ab3+C4"
  SSignal  = "F4:0.25 C5 F5 C5 Ab4 C5 F5 C5 F4 C5 Gb5 C5 Bb4 C5 F5 C5"
  SBridge  = "F3+Ab3+Db4:8 | F3+Bb3+Db4 | Gb3+Bb3+Eb4 | G3+C4+E4"

  ; A clock, an engine, boots.
  Play "Tick", 0, 0.035, SClock, 96
  Play "Strings", 0, 0.02, "F2+C3:16 | F2+C3+Gb4:8 | F2+C3+F4"
  Play "Pulse", 2, 0.16, SRiff, 7
  Play "Drum", 4, 0.2, SBoots, 10
  Play "Swell", 7, 0.08, "F8:4"

  ; The call and its answer.
  Play "Horn", 8, 0.14, SCall
  Play "Horn", 12, 0.14, SAnswer
  Play "Strings", 12, 0.018, SChords

  ; A fourth higher, with the snare.
  Play "Pulse", 16, 0.16, SRiff, 2, 5
  Play "Horn", 16, 0.14, SCall, 1, 5
  Play "Strings", 16, 0.022, SChords, 1, 5
  Play "Snare", 16, 0.05, SSnare, 4
  Play "Pulse", 20, 0.16, SRiff, 2
  Play "Pulse", 20, 0.05, SSignal, 4
  Play "Strings", 20, 0.022, "F3+C4+Ab4:8 | F3+C4+Gb4"

  ; The drums stop, and the piano counts the cost.
  Play "Bell", 24, 0.06, "F4"
  Play "Strings", 24, 0.022, SBridge
  Play "Bass", 24, 0.06, "Db2:8 | Bb1 | Eb2 | C2"
  Play "Piano", 24, 0.12, "F5:3 Ab5:1 | C6:2 Ab5 | F5:3 Db5:1 | Bb4:4 | Gb5:3 Bb5:1 | Db6:2 Bb5 | G5:3 E5:1 | C5:4"

  ; The column forms again, climbing by semitones.
  Play "Tick", 32, 0.04, SClock, 88
  Play "Pulse", 32, 0.14, "F2:0.5 F2 F2 F2 F2 F2 F2 F2 | Gb2 Gb2 Gb2 Gb2 Gb2 Gb2 Gb2 Gb2"
  Play "Pulse", 34, 0.17, "G2:0.5 G2 G2 G2 G2 G2 G2 G2 | C2 C2 C2 C2 C3 C3 Gb2 Gb2"
  Play "Strings", 32, 0.028, "F3+C4:4 | Gb3+Db4 | G3+D4 | G3+C4+E4"
  Play "Snare", 34, 0.035, "F3:0.5", 8
  Play "Snare", 35, 0.055, "F3:0.25", 16
  Play "Swell", 34, 0.13, "F8:8"

  ; Everything at once.
  Play "Pulse", 36, 0.18, SRiff, 8
  Play "Drum", 36, 0.24, SBoots, 8
  Play "Snare", 36, 0.06, SSnare, 6
  Play "Strings", 36, 0.028, SChords, 3
  Play "Horn", 36, 0.11, SCall
  Play "Horn", 36, 0.1, SCall, 1, 12
  Play "Horn", 40, 0.11, SAnswer
  Play "Horn", 40, 0.1, SAnswer, 1, 12
  Play "Pulse", 40, 0.05, SSignal, 8
  Play "Horn", 44, 0.14, "Ab4:2 F4 | C5:3 Ab4:1 | Bb4:2 Gb4 | F4:4"

  ; It marches off.
  Play "Piano", 48, 0.1, SCall, 1, 24
  Play "Pulse", 52, 0.09, SRiff, 2
  Play "Strings", 48, 0.018, "F2+C3:16 | F2+C3+Gb3:8 | F2+C3+F3:10"
  Play "Drum", 56, 0.2, "F1"
  Play "Bell", 56, 0.06, "F3"
endin
schedule "Piece", 0, 0
</CsInstruments>
<CsScore>
i "Mix" 0 137 -4.4 0.32 0.8 5000
</CsScore>
</CsoundSynthesizer>
