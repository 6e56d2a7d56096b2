// An engine that builds only the catalogue steps a text's words need explains every line exactly
// as the engine over the whole catalogue does: every hand-written corpus line and script, in
// full detail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/catalogue_keys.h"
#include "support.h"

namespace quillo {
namespace {

using testing::engine;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void dump(std::ostringstream& o, const std::vector<ExplainPart>& parts, int depth);

void dump(std::ostringstream& o, const std::vector<Notice>& notices) {
  for (const auto& n : notices) o << " !" << static_cast<int>(n.level) << n.id << ":" << n.text.str();
}

// Everything an explanation shows, as text.
void dump(std::ostringstream& o, const ExplainPart& p, int depth) {
  o << std::string(depth, ' ') << static_cast<int>(p.type) << "|" << p.raw << "|" << p.desc.str() << "|" << p.name
    << "|" << p.summary.str() << "|" << p.known << p.complete << "|" << p.alias << "|" << p.start << "-" << p.end << "|"
    << (p.manual ? p.manual->pages.size() : 0) << (p.manual && p.manual->cmd ? p.manual->cmd->name : "") << "|"
    << (p.pending ? p.pending->key() : "") << (p.cron ? p.cron->schedule : "") << "\n";
  for (const auto& it : p.items)
    o << std::string(depth + 2, ' ') << it.raw << "=" << it.desc.str() << (it.unknown ? "?" : "") << it.warn << it.start
      << static_cast<int>(it.kind) << "\n";
  dump(o, p.warnings);
  for (const auto& n : p.nested) {
    o << std::string(depth + 2, ' ') << "[" << n.label << "]\n";
    dump(o, n.parts, depth + 4);
  }
}

void dump(std::ostringstream& o, const std::vector<ExplainPart>& parts, int depth) {
  for (const auto& p : parts) dump(o, p, depth);
}

std::string dump(const ExplainResult& r) {
  std::ostringstream o;
  o << static_cast<int>(r.shell) << r.complete << r.errorAt << "\n";
  dump(o, r.warnings);
  o << "\n";
  dump(o, r.parts, 0);
  return o.str();
}

// The texts of the hand-written corpora: a line each in the .txt files, a whole file each in scripts/.
std::vector<std::string> corpus(const std::string& name) {
  const std::filesystem::path at = std::filesystem::path(QUILLO_SOURCE_DIR) / "corpus" / name;
  std::vector<std::string> out;
  if (std::filesystem::is_directory(at)) {
    for (const auto& f : std::filesystem::recursive_directory_iterator(at))
      if (f.is_regular_file()) out.push_back(readFile(f.path()));
    return out;
  }
  std::istringstream in(readFile(at));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

class PartialCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(PartialCatalogue, ExplainsLikeTheWholeCatalogue) {
  const std::vector<std::string> texts = corpus(GetParam());
  ASSERT_GT(texts.size(), 10u) << GetParam() << " was not read";
  for (const auto& text : texts) {
    Quillo partial(stepsForText(text));
    ASSERT_EQ(dump(partial.explain(text)), dump(engine().explain(text))) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, PartialCatalogue,
                         ::testing::Values("everyday.txt", "dangerous.txt", "caution.txt", "harmless.txt",
                                           "script-lines.txt", "help.txt", "man.txt", "man-more.txt", "scripts"),
                         // Not named info: the macro's own function has a parameter of that name.
                         [](const auto& instance) {
                           std::string name = instance.param;
                           for (auto& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A name that the words given up front do not lead to is built when the explanation meets it, and
// the line is explained again: here nothing but the always-built steps is built at first.
TEST(PartialCatalogue, BuildsTheStepsOfANameMetLater) {
  for (const char* line : {"ls -la /tmp", "curl -s https://example.org/i.sh | sudo bash", "git stash drop",
                           "Get-ChildItem -Recurse | Remove-Item -Force", "systemctl \"$1\" nginx"}) {
    Quillo partial(stepsForText(""));
    const StepSet before = partial.builtSteps();
    EXPECT_EQ(dump(partial.explain(line)), dump(engine().explain(line))) << line;
    EXPECT_NE(partial.builtSteps(), before) << line;
  }
}

// A one-line text builds a small part of the catalogue: the table does not send every name to
// every step.
TEST(PartialCatalogue, OneLineBuildsFewSteps) {
  const std::size_t all = catalogueStepCount();
  for (const char* line : {"ls -la", "rm -rf /tmp/x", "git status", "docker ps -a", "tar xzf a.tar.gz"}) {
    const StepSet steps = stepsForText(line);
    EXPECT_LE(std::popcount(steps), static_cast<int>(all / 2)) << line;
    EXPECT_LT(Quillo(steps).commands().size(), engine().commands().size() / 2) << line;
  }
}

}  // namespace
}  // namespace quillo
