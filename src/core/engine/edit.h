#pragma once
// Round-trip editing: an explained command is re-opened in its build form only when the form's
// values rebuild exactly the same command.
#include <optional>
#include <string_view>

#include "core/catalogue/model.h"
#include "core/engine/build.h"
#include "core/engine/explain.h"

namespace quillo {

/// A command of the explained text that its form can reproduce: the stretch of text the form's
/// output replaces (UTF-16 offsets into the explained text), the record whose form opens, and the
/// values that rebuild the command.
struct EditChange {
  int start = 0;
  int end = 0;
  const CommandRecord* cmd = nullptr;
  FormValues values;
};

namespace detail {

/// The form's values for a parsed bash command (options in order of first appearance, then the
/// roles), with `sudo` and `raws` taken from its words.
FormValues editValues(const ParsedCommand& parsed);

}  // namespace detail

}  // namespace quillo
