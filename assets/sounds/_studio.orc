; What every sound is played through: a stereo bus, a room, and the mix that writes the file.

sr = 44100
ksmps = 32
nchnls = 2
0dbfs = 1
seed 1

gaLeft init 0
gaRight init 0
giCosine ftgen 0, 0, 16384, 11, 1

; Puts a signal on the bus, between left (0) and right (1).
opcode Send, 0, ak
  aSignal, kPan xin
  gaLeft += aSignal * cos(kPan * $M_PI_2)
  gaRight += aSignal * sin(kPan * $M_PI_2)
endop

opcode White, a, 0
  aNoise random -1, 1
  xout aNoise
endop

; A band-pass filter that leaves its centre at the level it had.
opcode Band, a, akk
  aSignal, kHz, kQ xin
  xout zdf_2pole(aSignal, kHz, kQ, 2) / kQ
endop

; Rises for iAttack seconds, then dies away over the rest of the note.
opcode Struck, a, i
  iAttack xin
  aEnvelope transeg 0, iAttack, 1.5, 1, p3 - iAttack, -5, 0
  xout aEnvelope
endop

; Rises, holds, and falls at the end of the note.
opcode Held, a, ii
  iAttack, iRelease xin
  aEnvelope cosseg 0, iAttack, 1, max(p3 - iAttack - iRelease, 0.001), 1, iRelease, 0
  xout aEnvelope
endop

; The first three formants of the vowels oo, oh, ah, eh and ee.
giFormant1 ftgen 0, 0, -6, -2, 320, 480, 740, 560, 300, 300
giFormant2 ftgen 0, 0, -6, -2, 760, 860, 1160, 1760, 2200, 2200
giFormant3 ftgen 0, 0, -6, -2, 2350, 2450, 2550, 2550, 2950, 2950

; Shapes a buzz into a vowel (or one between two). A throat of 1 is a man's; a larger one is deeper.
opcode Mouth, a, aki
  aBuzz, kVowel, iThroat xin
  aFirst Band aBuzz, tablei:k(kVowel, giFormant1) / iThroat, 6
  aSecond Band aBuzz, tablei:k(kVowel, giFormant2) / iThroat, 9
  aThird Band aBuzz, tablei:k(kVowel, giFormant3) / iThroat, 12
  xout aFirst - 0.7 * aSecond + 0.4 * aThird
endop

; Empties the bus into a room. The bus saturates softly, which fuses the layers of a loud sound.
opcode Room, aa, iiii
  iDecibels, iWet, iSize, iDampHz xin
  aLeft butterhp tanh(gaLeft), 24
  aRight butterhp tanh(gaRight), 24
  clear gaLeft, gaRight
  aWetLeft, aWetRight reverbsc butterhp(aLeft, 120), butterhp(aRight, 120), iSize, iDampHz
  iGain = ampdb(iDecibels)
  xout (aLeft + iWet * aWetLeft) * iGain, (aRight + iWet * aWetRight) * iGain
endop

; Fades the note's last second into its first second played backwards, so that the end runs into the start.
opcode Seam, a, a
  aSignal xin
  iOpening ftgen 0, 0, -(sr + 2 * ksmps), -2, 0
  aSample line 0, 1, sr
  kLeft line p3, p3, 0
  if timeinsts() <= 1 + 1 / kr then
    tablew aSignal, round(aSample), iOpening
  elseif kLeft < 1 then
    aToGo = round(p3 * kr) * ksmps - round(aSample)
    aTurn = aToGo / sr * $M_PI_2
    aSignal = aSignal * sin(aTurn) - table:a(aToGo, iOpening) * cos(aTurn)
  endif
  xout aSignal
endop

; Every sound holds one note of Mix or of Loop, which sets its length. The plus makes them run last.
; p4 gain in dB, p5 share of reverberation, p6 size of the room (0 to 1), p7 its damping in Hz
instr +Mix
  aLeft, aRight Room p4, p5, p6, p7
  iFade = min(p3 / 4, 3)
  aFade linseg 1, p3 - iFade, 1, iFade - 0.002, 0
  outs aLeft * aFade, aRight * aFade
endin

; As Mix, for a sound that repeats. Its first and last second must hold only steady sound.
instr +Loop
  aLeft, aRight Room p4, p5, p6, p7
  outs Seam(aLeft), Seam(aRight)
endin
