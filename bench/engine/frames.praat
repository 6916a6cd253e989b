# One line per 10 ms frame of a sound: time (s), f0 (Hz, 0 where unvoiced) and intensity (dB),
# tab-separated, to a text file. The prosody measures (prosody.py) work on these.
form Frames
  sentence wav
  real floor
  real ceiling
  sentence out
endform
sound = Read from file: wav$
pitch = To Pitch: 0.01, floor, ceiling
selectObject: sound
intensity = To Intensity: floor, 0.01, "yes"
selectObject: pitch
frames = Get number of frames
deleteFile: out$
table$ = ""
for i to frames
  selectObject: pitch
  t = Get time from frame number: i
  f = Get value in frame: i, "Hertz"
  if f = undefined
    f = 0
  endif
  selectObject: intensity
  db = Get value at time: t, "cubic"
  if db = undefined
    db = 0
  endif
  table$ = table$ + fixed$(t, 3) + tab$ + fixed$(f, 1) + tab$ + fixed$(db, 1) + newline$
endfor
writeFile: out$, table$
