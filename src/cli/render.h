#pragma once
// Renders explanations for the terminal: readable text, or JSON.
#include <ctime>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine/complete.h"
#include "core/engine/explain.h"
#include "core/engine/manual.h"

namespace quillo::cli {

/// The explanation as JSON, texts in the current language. A crontab line's part carries "next",
/// its next runs after now.
nlohmann::ordered_json explainJson(const ExplainResult& result, std::time_t now);
/// explainJson(result, now).dump(2) and a line end, written part by part.
void writeExplainJson(std::ostream& out, const ExplainResult& result, std::time_t now);

/// The explanation as text: warnings first, then each part with its items (a crontab line with
/// its next runs after now, in the day and month names of names), then the notice of an
/// incomplete analysis. ANSI colours when colour is true. Texts wrap at blanks to `width`
/// columns (0: no wrapping), their further lines starting under their first column.
std::string explainText(const ExplainResult& result, bool colour, std::time_t now, const CronNames& names,
                        std::size_t width = 0);

/// explainText written to a stream as it is rendered, piece by piece.
void writeExplainText(std::ostream& to, const ExplainResult& result, bool colour, std::time_t now,
                      const CronNames& names, std::size_t width = 0);

/// Only the warnings of the explanation, one per line, dangers labelled as in explainText.
std::string warningsText(const ExplainResult& result, bool colour, std::size_t width = 0);

/// A completion as JSON: {start, end, hint, items: [{text, desc, danger}]}, or null for none.
nlohmann::ordered_json completionJson(const std::optional<Completion>& completion);

/// A completion as text: the hint, then one line per proposal.
std::string completionText(const std::optional<Completion>& completion, bool colour);

/// Search results as JSON: [{name, summary, category}].
nlohmann::ordered_json searchJson(const std::vector<const CommandRecord*>& found);

/// Search results as text, one command per line.
std::string searchText(const std::vector<const CommandRecord*>& found, bool colour);

/// Why a page taught no summary, no options or nothing about running a command, one text each.
std::vector<std::string> manualReasons(const ManualInfo& info, const ManualStats& stats);

/// What a manual page teaches as JSON: {page, file (the page file read, when known), summary, runs, options: [{flags,
/// value ("none", "required" or "optional"), argument, text, section}], taughtNothing, why, dropped}.
nlohmann::ordered_json manualJson(const std::string& page, const ManualInfo& info, const ManualStats& stats,
                                  const std::string& file = {});

/// What a manual page teaches, and why it teaches nothing when that is the case.
std::string manualText(const std::string& page, const ManualInfo& info, const ManualStats& stats, bool colour);

}  // namespace quillo::cli
