#pragma once
// The state of one explanation, shared by the engine's pieces that take part in it.
#include <string>
#include <unordered_set>

#include "core/engine/quillo.h"
#include "core/engine/risks.h"

namespace quillo {

struct Quillo::Walk {
  int depth = 0;
  // Work done so far, and how much one explanation may do: the text's own nesting can make the
  // same inner text be read again at every level, so the work is bounded as a whole. A step costs
  // one, plus the words it reads (each step copies and scans them), or for an inner text an eighth
  // of its length (it is read again).
  long nested = 0;
  long limit = 20000;
  // Set while the command of a crontab line is explained: that command is a shell command, never
  // read as a crontab line again.
  bool cronCommand = false;
  // What the commands read so far tell the risk rules of the next ones (the folder of a cd).
  risks::LineState line;
  // The functions the text defines, wherever they stand: a call (in a trap, an eval or before
  // the definition in a function body) names one of them rather than an unknown command.
  std::unordered_set<std::string> functions;

  bool exhausted(long cost = 1) {
    if (depth == 0) return false;
    nested += cost;
    return nested > limit;
  }
};

}  // namespace quillo
