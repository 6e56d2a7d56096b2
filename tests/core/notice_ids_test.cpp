// The kind of each warning: every warning the hand-written dangerous and caution lines raise names
// a kind listed in docs/explain-json.md, the same in French and in English; every option's
// warning names one too.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace quillo {
namespace {

using testing::engine;
using testing::LangGuard;

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The ids of the "Warning kinds" tables: the first cell of each row, written `id`.
std::set<std::string> documentedIds() {
  std::istringstream doc(readFile(std::string(QUILLO_SOURCE_DIR) + "/docs/explain-json.md"));
  std::set<std::string> ids;
  bool inKinds = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.rfind("## ", 0) == 0) inKinds = line == "## Warning kinds";
    if (!inKinds || line.rfind("| `", 0) != 0) continue;
    const std::size_t end = line.find('`', 3);
    const std::string id = line.substr(3, end - 3);
    EXPECT_TRUE(ids.insert(id).second) << "listed twice: " << id;
  }
  return ids;
}

std::vector<std::string> corpusLines(const char* name) {
  std::istringstream in(readFile(std::string(QUILLO_SOURCE_DIR) + "/corpus/" + name));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// Every notice of a result, the line-wide list first, then each part's and its nested parts'.
void collect(const std::vector<ExplainPart>& parts, std::vector<Notice>& out) {
  for (const auto& p : parts) {
    out.insert(out.end(), p.warnings.begin(), p.warnings.end());
    for (const auto& n : p.nested) collect(n.parts, out);
  }
}

std::vector<Notice> noticesOf(const std::string& line) {
  ExplainResult r = engine().explain(line, Shell::bash);
  std::vector<Notice> out = r.warnings;
  collect(r.parts, out);
  return out;
}

std::vector<std::string> idsOf(const std::vector<Notice>& notices) {
  std::vector<std::string> out;
  for (const auto& n : notices) out.push_back(n.id);
  return out;
}

TEST(NoticeIds, CorpusWarningsNameADocumentedKind) {
  const std::set<std::string> documented = documentedIds();
  ASSERT_GT(documented.size(), 40u) << "the Warning kinds tables of docs/explain-json.md were not read";
  std::set<std::string> seen;
  for (const char* corpus : {"dangerous.txt", "caution.txt"}) {
    const std::vector<std::string> lines = corpusLines(corpus);
    ASSERT_GT(lines.size(), 20u) << corpus;
    for (const auto& line : lines) {
      const std::vector<Notice> french = noticesOf(line);
      EXPECT_FALSE(french.empty()) << corpus << ": " << line;
      for (const auto& n : french) {
        EXPECT_FALSE(n.id.empty()) << line << ": a notice without a kind: " << n.text.str();
        EXPECT_TRUE(documented.count(n.id)) << line << ": " << n.id << " is not in docs/explain-json.md";
        seen.insert(n.id);
      }
      LangGuard en("en");
      EXPECT_EQ(idsOf(noticesOf(line)), idsOf(french)) << line;
    }
  }
  // The corpus reaches the main kinds, so that the check above covers them.
  for (const char* id : {"download-run", "disk-overwrite", "startup-file-write", "fork-bomb", "reverse-shell",
                         "recursive-force-delete", "broad-target", "secret-on-line"})
    EXPECT_TRUE(seen.count(id)) << id;
}

TEST(NoticeIds, OptionWarningsNameADocumentedKind) {
  const std::set<std::string> documented = documentedIds();
  for (const auto& cmd : engine().commands()) {
    for (const auto& opt : cmd.options) {
      if (opt.warn.empty()) continue;
      EXPECT_TRUE(documented.count(opt.warnId)) << cmd.name << " " << opt.key() << ": kind «" << opt.warnId << "»";
    }
  }
}

}  // namespace
}  // namespace quillo
