// Where a block's time goes: the parts of the program's per-block work measured one at a time
// in this process, with the program's ways of doing them.
#pragma once

#include "Workload.h"

struct PaneFigures {
  long Lines = 0;              // wrapped lines the pane shows the text in
  double Select = 0;           // TMemo::Select's messages, no painting; seconds
  double SelectAndRepaint = 0; // the same, and the pane repainted after each
  double LineAtEnd = 0;        // EM_LINEFROMCHAR of the text's last character
};

struct BreakdownFigures {
  double BlockWrite = 0;  // one WriteFile of a block
  double CrossThread = 0; // lock handed between four workers, a call run on the main thread
  PaneFigures Small, Large;
};

BreakdownFigures MeasureBreakdown(const Workload &small, const Workload &large,
                                  const std::string &scratchFolder);
