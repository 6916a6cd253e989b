# Measures the voice benchmark's WAV files. Each line of the list file is tab-separated, a kind,
# a file and the kind's arguments; one tab-separated line of figures is printed per input line:
#   formants <file> <time s> <ceiling Hz>          F1 F2 F3 by LPC (Burg) around that time
#   voice <file>                                   median f0 and spectral centroid
#   pulses <file> <floor Hz> <ceiling Hz>          the glottal pulses' times (cross-correlation)
#   voiced <file> <floor Hz> <ceiling Hz>          the times of the voiced pitch frames (10 ms)
#   quality <file> <start> <end> <floor> <ceiling>  jitter (rap, %), shimmer (apq3, %), HNR (dB)
#   cog <file> <start> <end>                        centre of gravity (Hz) of that stretch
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
  rest$ = field.rest$
  sound = Read from file: path$
  if kind$ = "formants"
    @number: rest$
    time = number.value
    @number: number.rest$
    ceiling = number.value
    selectObject: sound
    formant = To Formant (burg): 0, 5, ceiling, 0.025, 50
    # The median of three frames 10 ms apart around the middle: one stray LPC pole in a
    # single frame does not decide the figure.
    @median3: 1, time
    f1 = median3.value
    @median3: 2, time
    f2 = median3.value
    @median3: 3, time
    f3 = median3.value
    appendInfoLine: "formants", tab$, path$, tab$, fixed$(f1, 0), tab$, fixed$(f2, 0), tab$, fixed$(f3, 0)
    removeObject: formant
  elsif kind$ = "voice"
    selectObject: sound
    pitch = To Pitch: 0, 60, 500
    median = Get quantile: 0, 0, 0.5, "Hertz"
    selectObject: sound
    spectrum = To Spectrum: "yes"
    centroid = Get centre of gravity: 2
    appendInfoLine: "voice", tab$, path$, tab$, fixed$(median, 1), tab$, fixed$(centroid, 0)
    removeObject: pitch, spectrum
  elsif kind$ = "pulses"
    @number: rest$
    floor = number.value
    @number: number.rest$
    ceiling = number.value
    @pulses: sound, floor, ceiling
    selectObject: pulses.points
    n = Get number of points
    out$ = "pulses" + tab$ + path$ + tab$
    for p to n
      t = Get time from index: p
      out$ = out$ + fixed$(t, 5) + " "
    endfor
    appendInfoLine: out$
    removeObject: pulses.points, pulses.pitch
  elsif kind$ = "voiced"
    @number: rest$
    floor = number.value
    @number: number.rest$
    ceiling = number.value
    selectObject: sound
    pitch = To Pitch: 0.01, floor, ceiling
    frames = Get number of frames
    out$ = "voiced" + tab$ + path$ + tab$
    for f to frames
      value = Get value in frame: f, "Hertz"
      if value <> undefined
        t = Get time from frame number: f
        out$ = out$ + fixed$(t, 4) + " "
      endif
    endfor
    appendInfoLine: out$
    removeObject: pitch
  elsif kind$ = "quality"
    @number: rest$
    start = number.value
    @number: number.rest$
    end = number.value
    @number: number.rest$
    floor = number.value
    @number: number.rest$
    ceiling = number.value
    @pulses: sound, floor, ceiling
    selectObject: pulses.points
    rap = Get jitter (rap): start, end, 0.0001, 1 / floor, 1.3
    plusObject: sound
    apq3 = Get shimmer (apq3): start, end, 0.0001, 1 / floor, 1.3, 1.6
    selectObject: sound
    harmonicity = To Harmonicity (cc): 0.01, floor, 0.1, 1.0
    hnr = Get mean: start, end
    appendInfoLine: "quality", tab$, path$, tab$, fixed$(rap * 100, 3), tab$, fixed$(apq3 * 100, 3), tab$, fixed$(hnr, 2)
    removeObject: pulses.points, pulses.pitch, harmonicity
  elsif kind$ = "cog"
    @number: rest$
    start = number.value
    @number: number.rest$
    end = number.value
    selectObject: sound
    part = Extract part: start, end, "Hanning", 1, "no"
    spectrum = To Spectrum: "yes"
    cog = Get centre of gravity: 2
    appendInfoLine: "cog", tab$, path$, tab$, fixed$(cog, 0)
    removeObject: part, spectrum
  endif
  removeObject: sound
endfor
removeObject: lines

# Glottal pulses by cross-correlation, with a pitch analysis of fine time steps (2 ms), so that
# the first pulse of a vowel is found close to where the voicing starts.
procedure pulses: .sound, .floor, .ceiling
  selectObject: .sound
  .pitch = To Pitch (cc): 0.002, .floor, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, .ceiling
  plusObject: .sound
  .points = To PointProcess (cc)
endproc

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

procedure number: .text$
  @field: .text$
  .value = number(field.value$)
  .rest$ = field.rest$
endproc

procedure median3: .formant, .time
  .a = Get value at time: .formant, .time - 0.01, "hertz", "linear"
  .b = Get value at time: .formant, .time, "hertz", "linear"
  .c = Get value at time: .formant, .time + 0.01, "hertz", "linear"
  .value = max(min(.a, .b), min(max(.a, .b), .c))
endproc
