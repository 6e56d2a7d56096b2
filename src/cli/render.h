#pragma once
// Renders explanations for the terminal: readable text, or JSON.
#include <string>

#include <nlohmann/json.hpp>

#include "core/engine/explain.h"

namespace quillo::cli {

/// The explanation as JSON, texts in the current language.
nlohmann::ordered_json explainJson(const ExplainResult& result);

/// The explanation as text: warnings first, then each part with its items, then the notice of an
/// incomplete analysis. ANSI colours when colour is true.
std::string explainText(const ExplainResult& result, bool colour);

}  // namespace quillo::cli
