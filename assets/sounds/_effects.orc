; The layers of which effects are made. In all of them p4 is the level, and p5 and p6 are the
; frequencies in Hz at which the note starts and ends.

; A band of noise: the crack of a shot, a swish, a whistle. p7 narrowness, p8 attack in seconds
instr Hiss
  kHz expon p5, p3, p6
  aNoise Band White(), kHz, p7
  ; A narrow or low band lets little through; this evens the loudness out.
  Send aNoise * sqrt(p7 * 9000 / kHz) * p4 * Struck(p8), 0.5
endin

; Dark, churning noise: the body and tail of a shot, fire, a blast. p7 churns a second, p8 attack
instr Roar
  kHz transeg p5, p3, -6, p6
  aEnvelope = Struck(p8) * p4 * sqrt(9000 / kHz)
  Send zdf_2pole(White(), kHz, 0.8) * (1 + randi:a(0.6, p7, rnd(1))) * aEnvelope, 0.25
  Send zdf_2pole(White(), kHz, 0.8) * (1 + randi:a(0.6, p7, rnd(1))) * aEnvelope, 0.75
endin

; A falling tone: the punch that is felt more than heard. p7 overdrive
instr Thump
  aHz transeg p5, p3, -9, p6
  Send tanh(poscil:a(Struck(0.001) * p7, aHz)) * p4, 0.5
endin

; Struck metal: a bolt, a latch, a shell case.
instr Clank
  kHz expon p5, p3, p6
  aDecay Struck 0.0005
  aLow = poscil:a(1, kHz) + poscil:a(0.7, kHz * 1.59)
  aHigh = poscil:a(0.6, kHz * 2.76) + poscil:a(0.4, kHz * 4.13) + White() * aDecay * aDecay
  Send (aLow + aHigh * aDecay) * aDecay * p4 / 2, 0.5
endin

; Scattered grains: debris, sparks, gristle. p7 grains a second, p8 attack
instr Crackle
  kHz expon p5, p3, p6
  aEnvelope = Struck(p8) * p4 * 12000 / kHz
  Send Band(dust2:a(1, p7 / 2), kHz, 1.5) * aEnvelope, 0.2
  Send Band(dust2:a(1, p7 / 2), kHz * 1.3, 1.5) * aEnvelope, 0.8
endin

; A clean chime or beep. p7 brightness, p8 attack
instr Chime
  aEnvelope Struck p8
  Send foscili(p4, expon:k(p5, p3, p6), 1, 2, p7 * k(aEnvelope)) * aEnvelope, 0.5
endin

; A machine that runs up or down: an engine, a turbine, a siren. p7 harmonics, p8 attack, p9 release
instr Motor
  kHz = transeg:k(p5, p3, -2.5, p6) * (1 + jspline:k(0.01, 4, 11))
  aEnvelope = Held(p8, p9) * p4
  Send gbuzz(1, kHz, p7, 1, 0.8, giCosine) * aEnvelope, 0.35
  Send gbuzz(0.6, kHz * 1.012, p7, 1, 0.8, giCosine) * aEnvelope, 0.65
endin

; Blades slapping the air; here the frequencies are slaps a second. p7 brightness in Hz, p8 attack, p9 release
instr Rotor
  aTurn phasor transeg:k(p5, p3, -3, p6)
  aSlap tone exp(-7 * aTurn), 300
  aAir = zdf_2pole(White(), p7 * (0.4 + k(aSlap)), 1.1) * (0.5 + 4 * aSlap)
  aBeat = sin(aTurn * 12 * $M_PI) * aSlap
  Send (aAir + 0.8 * aBeat) * p4 * Held(p8, p9), 0.5
endin

; A rough voice through moving formants. p7 its pitch a third of the way in, p8 to p10 the vowels
; it passes through, p11 size of the throat, p12 rasp (0 to 1), p13 breath, p14 attack
instr Voice
  kHz = expseg:k(p5, p3 / 3, p7, p3 * 2 / 3, p6) * (1 + jspline:k(0.04, 5, 14) + randi:k(0.08 * p12, 90, rnd(1)))
  aCords gbuzz 3, kHz, 5000 / max(p5, p6, p7), 1, 0.93, giCosine
  ; Cords that flap at half the pitch turn a note into a growl.
  aFlap = 1 + p12 * (poscil:a(0.7, kHz / 2) + randi:a(0.9, 38, rnd(1)))
  aVoice Mouth (aCords + White() * p13) * aFlap, linseg:k(p8, p3 * 0.35, p9, p3 * 0.65, p10), p11
  Send tanh(aVoice * 1.2) * p4 * Held(p14, p3 * 0.55), 0.5
endin
