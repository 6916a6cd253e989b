# Measures the voice benchmark's WAV files. Each line of the list file is tab-separated:
#   formants <file> <time s> <formant ceiling Hz>   F1 and F2 by LPC (Burg) around that time
#   voice <file>                                    median f0 and spectral centroid
# and one tab-separated line of figures is printed per input line.
form Measure
  sentence listFile
endform

lines = Read Strings from raw text file: listFile$
count = Get number of strings
for i to count
  selectObject: lines
  line$ = Get string: i
  @field: line$
  kind$ = field.value$
  @field: field.rest$
  path$ = field.value$
  sound = Read from file: path$
  if kind$ = "formants"
    @field: field.rest$
    time = number(field.value$)
    ceiling = number(field.rest$)
    selectObject: sound
    formant = To Formant (burg): 0, 5, ceiling, 0.025, 50
    # The median of three frames 10 ms apart around the middle: one stray LPC pole in a
    # single frame does not decide the figure.
    @median3: 1, time
    f1 = median3.value
    @median3: 2, time
    f2 = median3.value
    appendInfoLine: "formants", tab$, path$, tab$, fixed$(f1, 0), tab$, fixed$(f2, 0)
    removeObject: formant
  else
    selectObject: sound
    pitch = To Pitch: 0, 60, 500
    median = Get quantile: 0, 0, 0.5, "Hertz"
    selectObject: sound
    spectrum = To Spectrum: "yes"
    centroid = Get centre of gravity: 2
    appendInfoLine: "voice", tab$, path$, tab$, fixed$(median, 1), tab$, fixed$(centroid, 0)
    removeObject: pitch, spectrum
  endif
  removeObject: sound
endfor
removeObject: lines

procedure field: .text$
  .tab = index(.text$, tab$)
  if .tab = 0
    .value$ = .text$
    .rest$ = ""
  else
    .value$ = left$(.text$, .tab - 1)
    .rest$ = mid$(.text$, .tab + 1, length(.text$) - .tab)
  endif
endproc

procedure median3: .formant, .time
  .a = Get value at time: .formant, .time - 0.01, "hertz", "linear"
  .b = Get value at time: .formant, .time, "hertz", "linear"
  .c = Get value at time: .formant, .time + 0.01, "hertz", "linear"
  .value = max(min(.a, .b), min(max(.a, .b), .c))
endproc
