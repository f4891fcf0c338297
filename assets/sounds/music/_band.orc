; The players of the music, and the notation in which their parts are written.

; A piece sets giTempo (beats a minute) and giMetre (beats a bar) before it includes this file.
giBeat = 60 / giTempo

; Splits a text at the first Separator.
opcode Split, SS, SS
  SText, SSeparator xin
  iAt strindex SText, SSeparator
  if iAt < 0 then
    SHead strcpy SText
    SRest strcpy ""
  else
    SHead strsub SText, 0, iAt
    SRest strsub SText, iAt + 1
  endif
  xout SHead, SRest
endop

; The frequency of a note such as "A4", "C#5" or "Bb2".
opcode Pitch, i, S
  SNote xin
  iStep strindex "C D EF G A B", strsub(SNote, 0, 1)
  iSharp = strindex(SNote, "#") > 0 ? 1 : 0
  iFlat = strindex(SNote, "b") > 0 ? 1 : 0
  iOctave = strchar(SNote, strlen(SNote) - 1) - strchar("0")
  xout cpsmidinn(12 * (iOctave + 1) + iStep + iSharp - iFlat)
endop

; Has SPlayer play SPart iTimes over from bar iBar (the first is 0), moved by iSemitones.
; A part is a row of notes: "A4:2 C5:0.5 E5 -:1 | A2+E3:4". After a colon stands the length in beats, which
; holds for the notes that follow. A dash rests, a plus makes a chord, and bar lines are for the reader.
opcode Play, 0, SiiSpo
  SPlayer, iBar, iLevel, SPart, iTimes, iSemitones xin
  iNow = iBar * giMetre
  iBeats = 1
  while iTimes > 0 do
    SRest strcpy SPart
    while strlen(SRest) > 0 do
      SWord, SRest Split SRest, " "
      if strcmp(SWord, "|") != 0 then
        SChord, SBeats Split SWord, ":"
        if strlen(SBeats) > 0 then
          iBeats strtod SBeats
        endif
        while strlen(SChord) > 0 && strcmp(SChord, "-") != 0 do
          SNote, SChord Split SChord, "+"
          ; No two notes are struck alike, and those on the beat are the stronger.
          iTouch = iLevel * random:i(0.85, 1) * (frac(iNow) == 0 ? 1 : 0.75)
          schedule SPlayer, iNow * giBeat, iBeats * giBeat, iTouch, Pitch(SNote) * semitone(iSemitones)
        od
        iNow += iBeats
      endif
    od
    iTimes -= 1
  od
endop

; Low notes stand to the left and high ones to the right.
opcode Seat, i, i
  iHz xin
  xout limit(0.5 + 0.13 * log2(iHz / 300), 0.2, 0.8)
endop

; In every player p4 is the level and p5 the frequency in Hz.

; A felted piano with the pedal down. Its upper partials are stretched and die first.
instr Piano
  p3 += 2
  kRing transeg 1, p3, -3.5, 0
  aLow = poscil:a(0.6, p5) + poscil:a(0.4, p5 * 1.0015) + poscil:a(0.5 * kRing, p5 * 2.002)
  aHigh = poscil:a(0.3, p5 * 3.006) + poscil:a(0.16 * kRing, p5 * 4.016) + poscil:a(0.08 * kRing, p5 * 5.03)
  Send (aLow + aHigh * kRing * kRing) * p4 * Struck(0.004), Seat(p5)
endin

instr MusicBox
  p3 = 2.6
  aRing Struck 0.001
  aTine = poscil:a(0.25, p5 * 4.02) + poscil:a(0.1, p5 * 6.27) * aRing
  Send (poscil:a(1, p5) + aTine * aRing) * aRing * p4, Seat(p5)
endin

; A church bell, with the minor third that bells have.
instr Bell
  p3 = 7
  aRing Struck 0.002
  aHum = poscil:a(0.4, p5 / 2) + poscil:a(0.5, p5) + poscil:a(0.2, p5 * 1.004) + poscil:a(0.4, p5 * 1.19)
  aStrike = poscil:a(0.5, p5 * 2) + poscil:a(0.25, p5 * 3.01) + poscil:a(0.15, p5 * 4.17)
  Send (aHum + aStrike * aRing) * aRing * p4, 0.65
endin

instr Guitar
  p3 += 1.2
  aString pluck 2, p5, p5, 0, 1
  kRing transeg 1, p3, -3, 0
  Send butterlp(butterhp(aString, 70), 2 * p5 + 1800 * kRing * kRing) * p4 * 2 * Struck(0.002), Seat(p5) - 0.15
endin

; A section of strings, slow to speak.
instr Strings
  iAttack = min(p3 / 2, 1.2)
  p3 += 1
  aEnvelope = Held(iAttack, 1.2) * p4
  iCutoff = 500 + 2.5 * p5
  Send butterlp(vco2(1, p5 * (1.003 + jspline:k(0.003, 1, 4))), iCutoff) * aEnvelope, 0.15
  Send butterlp(vco2(1, p5 * (0.997 + jspline:k(0.003, 1, 4))), iCutoff) * aEnvelope, 0.85
endin

; One bowed string, whose vibrato grows as the note goes on.
instr Cello
  p3 += 0.25
  aBow vco2 1, p5 * (1 + poscil:k(linseg:k(0, 0.7, 0.007), 5.2))
  aBody = Band(aBow, 290, 2.5) + 0.8 * Band(aBow, 1050, 3) + 0.6 * aBow
  Send butterlp(aBody, 2400) * p4 * Held(0.14, 0.3), 0.42
endin

; Horns brighten as they swell.
instr Horn
  p3 += 0.2
  aEnvelope Held 0.09, 0.25
  aLips = vco2(0.6, p5 * linseg:k(0.985, 0.07, 1)) + vco2(0.4, p5 * 1.004)
  Send zdf_2pole(aLips, p5 * (1 + 2.6 * k(aEnvelope)), 0.9) * aEnvelope * p4, 0.58
endin

instr Choir
  p3 += 0.9
  aEnvelope = Held(0.6, 1) * p4 * 3
  kVowel line 0, p3, 1.8
  Send Mouth(vco2(1, p5 * (1 + jspline:k(0.009, 4, 7))), kVowel, 0.9) * aEnvelope, 0.25
  Send Mouth(vco2(1, p5 * (1 + jspline:k(0.009, 4, 7))), kVowel, 0.95) * aEnvelope, 0.75
endin

; A plucked synthesiser, for bass lines and running figures.
instr Pulse
  p3 += 0.12
  aEnvelope Struck 0.004
  aWave = vco2(0.8, p5) + poscil:a(0.6, p5)
  Send zdf_2pole(aWave, p5 * 2 + 1500 * k(aEnvelope), 1.6) * aEnvelope * p4, p5 < 150 ? 0.5 : random:i(0.2, 0.8)
endin

instr Bass
  p3 += 0.2
  Send gbuzz(p4 * 1.6, p5, 5, 1, 0.45, giCosine) * Held(0.06, 0.4), 0.5
endin

instr Drum
  p3 = 0.9
  aRing Struck 0.002
  aHz transeg p5 * 2.1, p3, -22, p5
  aSkin = poscil:a(1, aHz) + (poscil:a(0.4, aHz * 1.6) + butterlp(White(), 900) * 2 * aRing) * aRing
  Send aSkin * aRing * p4, 0.5
endin

instr Snare
  p3 = 0.2
  aRing Struck 0.001
  Send (Band(White(), 3000, 0.6) * 2 + poscil:a(0.6, p5) * aRing) * aRing * p4, 0.6
endin

; A clock, or a stick on a rim.
instr Tick
  p3 = 0.05
  Send Band(White(), p5, 7) * 12 * Struck(0.0005) * p4, 0.7
endin

; A cymbal roll that grows into the next bar.
instr Swell
  p3 += 1.5
  aEnvelope transeg 0, p3 - 1.5, 4, p4, 1.5, -6, 0
  kHz expseg p5 / 3, p3 - 1.5, p5, 1.5, p5
  Send Band(White(), kHz, 1) * aEnvelope, 0.1
  Send Band(White(), kHz, 1) * aEnvelope, 0.9
endin
