# The pitch contours of a statement and a question drawn one above the other, to a PNG file.
form Contours
  sentence statement
  sentence question
  sentence label_statement
  sentence label_question
  real ceiling
  sentence png
endform
Erase all
Font size: 12
s = Read from file: statement$
ps = To Pitch: 0, 60, 500
q = Read from file: question$
pq = To Pitch: 0, 60, 500
selectObject: ps
Select outer viewport: 0, 6, 0, 3
Line width: 2
Blue
Draw: 0, 0, 60, ceiling, "yes"
Text top: "no", label_statement$
selectObject: pq
Select outer viewport: 0, 6, 3, 6
Red
Draw: 0, 0, 60, ceiling, "yes"
Text top: "no", label_question$
Select outer viewport: 0, 6, 0, 6
Save as 300-dpi PNG file: png$
