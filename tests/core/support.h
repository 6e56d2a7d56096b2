#pragma once
// Helpers shared by the engine and catalogue tests: one engine over the real catalogue, a
// language switch that restores French, and compact descriptions of what an explanation holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace quillo::testing {

/// The engine over the real catalogue, built once for the whole test program.
inline const Quillo& engine() {
  static const Quillo e;
  return e;
}

/// Switches the language for one scope, then back to French.
struct LangGuard {
  explicit LangGuard(const char* code) { i18n::setLang(code); }
  ~LangGuard() { i18n::setLang("fr"); }
  LangGuard(const LangGuard&) = delete;
  LangGuard& operator=(const LangGuard&) = delete;
};

/// The first command part of a bash line (the line must have one).
inline ExplainPart firstCommand(const std::string& src) {
  ExplainResult res = engine().explain(src, Shell::bash);
  for (auto& p : res.parts)
    if (!p.isOp()) return p;
  ADD_FAILURE() << "no command part in " << src;
  return {};
}

/// "raw=desc" per item, "?" after an unknown one, joined by "|".
inline std::string itemsOf(const ExplainPart& part) {
  std::string out;
  for (const auto& it : part.items)
    out += (out.empty() ? "" : "|") + it.raw + "=" + it.desc.str() + (it.unknown ? "?" : "");
  return out;
}

/// A real line, the command it must be read as, and each word's role ("raw=desc|…").
struct RoleCase {
  const char* line;
  const char* name;
  const char* items;
};

/// Each line is known under its name, fully understood, and every word takes its role.
template <std::size_t N>
void expectRoles(const RoleCase (&cases)[N]) {
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    EXPECT_TRUE(part.known) << c.line;
    EXPECT_EQ(part.name, c.name) << c.line;
    EXPECT_EQ(itemsOf(part), c.items) << c.line;
    EXPECT_TRUE(part.complete) << c.line;
  }
}

inline std::string joined(const std::vector<std::string>& list, const char* sep = ",") {
  std::string out;
  for (const auto& s : list) out += (out.empty() ? "" : sep) + s;
  return out;
}

/// Every value the context recorded: "key:v1,v2" per key, sorted by key, joined by " ".
inline std::string valuesOf(const ParseContext& ctx) {
  std::string out;
  for (const auto& [key, values] : ctx.allArgs()) out += (out.empty() ? "" : " ") + key + ":" + joined(values);
  return out;
}

/// A message as the tests compare it: its French key when it takes no values (a rule returns the
/// reference text and only the display translates it), otherwise the text composed in the current
/// language.
inline std::string keyOrText(const Message& m) { return m.args.empty() && !m.verbatim ? m.key : m.str(); }

/// "level:text" per line-wide warning of a bash line, the text as its French reference reads.
inline std::vector<std::string> noticesOf(const std::string& src) {
  std::vector<std::string> out;
  for (const auto& n : engine().explain(src, Shell::bash).warnings)
    out.push_back(std::string(levelName(n.level)) + ":" + keyOrText(n.text));
  return out;
}

}  // namespace quillo::testing
