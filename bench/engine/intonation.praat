# The f0 change over a stretch of a sound (the last stressed vowel): semitones from the mean
# pitch of its first third to that of its last third. Prints one number, or "undefined".
form Pitch change
  sentence wav
  real start
  real end
endform
sound = Read from file: wav$
pitch = To Pitch: 0, 60, 500
third = (end - start) / 3
first = Get mean: start, start + third, "Hertz"
last = Get mean: end - third, end, "Hertz"
if first = undefined or last = undefined
  writeInfoLine: "undefined"
else
  writeInfoLine: fixed$(12 * log2(last / first), 2)
endif
