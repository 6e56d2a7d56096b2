#pragma once
// Crontab lines: a schedule (five time fields, or an @ shortcut) followed by a command.
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/model.h"

namespace quillo {

/// The sentence that says when a schedule runs, or nothing when the schedule is impossible. An @
/// shortcut gives its French reference text (translated when shown); five fields give a sentence
/// already composed in the current language, with the day and month names of `names`.
std::optional<std::string> describeCron(std::string_view schedule, const CronNames& names);

}  // namespace quillo
