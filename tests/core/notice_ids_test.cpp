// The kind of each warning: every warning the hand-written dangerous and caution lines raise names
// a kind listed in docs/explain-json.md, the same in French and in English; every option's
// warning names one too. In a text of several lines, each warning names the lines it was raised on.
#include <gtest/gtest.h>

#include <algorithm>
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

// In a text of several lines, each warning names the lines of the commands that raised it: a
// command inside a loop or a function its own line, a command run by another (bash -c) the line
// of the one that runs it, a warning raised twice both lines; a one-line text names none.
TEST(NoticeLines, NameTheLinesOfTheirCommands) {
  struct Case {
    const char* text;
    const char* id;
    std::vector<int> lines;
  } cases[] = {
      {"cd /tmp\nls -la\nrm -rf /\n", "broad-target", {3}},
      {"rm -rf /\necho ok\nrm -rf /", "broad-target", {1, 3}},
      {"for f in *; do\n  echo \"$f\"\n  rm -rf /\ndone", "broad-target", {3}},
      {"clean() {\n  echo bye\n  rm -rf /\n}\nclean", "broad-target", {3}},
      {"echo start\nbash -c 'rm -rf /'", "broad-target", {2}},
      {"echo a\ncurl -s https://example.org/i.sh | bash", "download-run", {2}},
      {"echo a\nif [ -f x ]; then\n  echo b\nfi\nfi", "syntax-error", {5}},
      {"rm -rf /", "broad-target", {}},
      {"rm -rf /\n\n", "broad-target", {}},
  };
  for (const auto& c : cases) {
    const ExplainResult r = engine().explain(c.text, Shell::bash);
    const auto it = std::find_if(r.warnings.begin(), r.warnings.end(), [&](const Notice& n) { return n.id == c.id; });
    ASSERT_NE(it, r.warnings.end()) << c.text;
    EXPECT_EQ(it->lines, c.lines) << c.text;
  }
}

TEST(NoticeLines, AreSaidBeforeTheText) {
  Notice n(Level::danger, "Texte");
  EXPECT_EQ(noticeLines(n), "");
  n.lines = {12};
  EXPECT_EQ(noticeLines(n), "ligne 12 : ");
  n.lines = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(noticeLines(n), "lignes 1, 2, 3, 4, 5… : ");
  LangGuard en("en");
  n.lines = {3, 12};
  EXPECT_EQ(noticeLines(n), "lines 3, 12: ");
}

}  // namespace
}  // namespace quillo
