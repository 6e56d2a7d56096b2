// The reader against bash itself, on real lines: lines of tests/data/bash_lines.sh and the shell
// scripts of this machine (/etc/bash.bashrc, /etc/profile, /etc/profile.d, examples under
// /usr/share/doc). For each text: whether bash accepts it (`bash -n`) and whether the reader
// records an error; for accepted texts, the structure bash prints back (`declare -f` of a function
// wrapping the text) read again by the reader, against the reader's own tree; and the words
// bash gives to commands (printf of each word that nothing expands) against the reader's values.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/syntax.h"

namespace {

namespace fs = std::filesystem;
using namespace quillo::syntax;

struct Entry {
  std::string name;
  std::string text;
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<Entry> corpus() {
  std::vector<Entry> out;
  const std::string lines = readFile(fs::path(QUILLO_SOURCE_DIR) / "tests/data/bash_lines.sh");
  std::string cur;
  int n = 0;
  std::istringstream in(lines);
  std::string line;
  bool header = true;
  auto flush = [&] {
    if (!cur.empty()) out.push_back(Entry{"bash_lines.sh#" + std::to_string(++n), cur});
    cur.clear();
  };
  while (std::getline(in, line)) {
    if (header && line.rfind("#", 0) == 0 && line != "#--") continue;
    header = false;
    if (line == "#--") {
      flush();
      continue;
    }
    cur += line + "\n";
  }
  flush();
  std::vector<fs::path> files = {"/etc/bash.bashrc", "/etc/profile"};
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/etc/profile.d", ec))
    if (e.path().extension() == ".sh") files.push_back(e.path());
  for (const auto& doc : fs::directory_iterator("/usr/share/doc", ec)) {
    fs::path ex = doc.path() / "examples";
    if (!fs::is_directory(ex, ec)) continue;
    for (const auto& e : fs::directory_iterator(ex, ec)) {
      if (!e.is_regular_file(ec) || e.file_size(ec) > 200000) continue;
      std::string head = readFile(e.path()).substr(0, 40);
      if (head.rfind("#!/bin/sh", 0) == 0 || head.rfind("#!/bin/bash", 0) == 0 || head.rfind("#! /bin/sh", 0) == 0 ||
          e.path().extension() == ".sh")
        files.push_back(e.path());
    }
  }
  for (const auto& f : files)
    if (fs::is_regular_file(f, ec)) out.push_back(Entry{f.string(), readFile(f)});
  return out;
}

class Scratch {
 public:
  Scratch() {
    char tmpl[] = "/tmp/quillo-oracle-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string write(const std::string& name, const std::string& text) const {
    std::string p = dir_ + "/" + name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// Runs a command through the shell; its standard output, and its exit status in rc.
std::string run(const std::string& cmd, int& rc) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    rc = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

const char* kBash = "env -i HOME=/nonexistent PATH=/usr/bin:/bin bash --norc --noprofile -O extglob";

// Words of simple commands that bash passes on unchanged by expansion.
void plainWords(const Tree& t, const List& l, std::vector<const Word*>& out);
void plainWordsOfCommand(const Tree& t, const Command& c, std::vector<const Word*>& out) {
  if (c.kind == CommandKind::simple) {
    for (const auto& w : c.words) {
      std::string_view raw = t.at(w.span);
      if (w.flags & (word::expands | word::glob | word::brace | word::tilde | word::array)) continue;
      if (raw.find('~') != std::string_view::npos || raw.find('\n') != std::string_view::npos) continue;
      out.push_back(&w);
    }
  }
  for (const auto& cl : c.clauses)
    if (cl.list) plainWords(t, *cl.list, out);
}
void plainWords(const Tree& t, const List& l, std::vector<const Word*>& out) {
  for (const auto& item : l.items)
    for (const auto& p : item.andOr.pipelines)
      for (const auto& c : p.commands) plainWordsOfCommand(t, c, out);
}

// Simple commands whose words bash can be asked to split itself: no substitution that would run
// a command, no unquoted parameter that word splitting would remove, and no redirection between
// the words (the source from the first word to the last is handed to bash as it stands).
bool splitsSafely(const Tree& t, const Command& c) {
  if (c.kind != CommandKind::simple || c.words.empty()) return false;
  for (const auto& r : c.redirects)
    if (r.span.begin > c.words.front().span.begin && r.span.begin < c.words.back().span.end) return false;
  for (const auto& w : c.words) {
    if (w.has(word::array)) return false;
    for (const auto& p : w.parts) {
      if (p.kind == PartKind::parameter || p.kind == PartKind::arithmetic) return false;
      if (p.kind == PartKind::command || p.kind == PartKind::backquote || p.kind == PartKind::processIn ||
          p.kind == PartKind::processOut)
        return false;
      for (const auto& q : p.parts) {
        if (q.kind != PartKind::quotedText && q.kind != PartKind::parameter) return false;
        // "$@" and "${a[@]}" give as many words as there are values.
        std::string_view text = t.at(q.span);
        if (q.kind == PartKind::parameter && (text.find('@') != text.npos || text.find('*') != text.npos)) return false;
      }
    }
  }
  return !t.at(Span{c.words.front().span.begin, c.words.back().span.end}).empty();
}

void splitCommands(const Tree& t, const List& l, std::vector<const Command*>& out) {
  for (const auto& item : l.items)
    for (const auto& p : item.andOr.pipelines)
      for (const auto& c : p.commands) {
        if (splitsSafely(t, c)) out.push_back(&c);
        for (const auto& cl : c.clauses)
          if (cl.list) splitCommands(t, *cl.list, out);
      }
}

TEST(BashOracle, ReaderAgreesWithBash) {
  int rc = 0;
  run("bash --version >/dev/null 2>&1", rc);
  if (rc != 0) GTEST_SKIP() << "bash is not installed";
  Scratch scratch;
  int accepted = 0, refused = 0, compared = 0, words = 0;
  for (const auto& e : corpus()) {
    const Tree tree = parse(e.text);
    const bool quilloAccepts = !tree.error || tree.error->kind == ErrorKind::tooDeep;
    const std::string file = scratch.write("line.sh", e.text);
    run(std::string(kBash) + " -n " + file + " 2>/dev/null", rc);
    const bool bashAccepts = rc == 0;
    EXPECT_EQ(quilloAccepts, bashAccepts)
        << e.name << ": bash " << (bashAccepts ? "accepts" : "refuses") << ", quillo "
        << (quilloAccepts ? "accepts" : "refuses")
        << (tree.error
                ? " (error at byte " + std::to_string(tree.error->at.begin) + ", wanted '" + tree.error->expected + "')"
                : "")
        << "\n"
        << e.text;
    (bashAccepts ? accepted : refused)++;
    if (!bashAccepts || !quilloAccepts) continue;

    // The structure bash prints back, read again, against the reader's tree of the same wrapping.
    const std::string wrapped = "f() {\n" + e.text + (e.text.empty() || e.text.back() != '\n' ? "\n" : "") + "}\n";
    const std::string printer = scratch.write("print.sh", wrapped + "declare -f f\n");
    const std::string reprint = run(std::string(kBash) + " " + printer + " 2>/dev/null", rc);
    ASSERT_EQ(rc, 0) << e.name;
    const std::string bashReading = outline(parse(reprint), true);
    const std::string quilloReading = outline(parse(wrapped), true);
    EXPECT_EQ(quilloReading, bashReading)
        << e.name << "\nbash reads:   " << bashReading << "\nquillo reads: " << quilloReading << "\nbash printed:\n"
        << reprint;
    ++compared;

    // Where bash splits the words of each simple command, against the reader's words.
    std::vector<const Command*> split;
    splitCommands(tree, tree.root, split);
    if (!split.empty()) {
      std::string script = "set -f +B\n";
      for (const Command* c : split)
        script += "printf '%s\\0' " +
                  std::string(tree.at(Span{c->words.front().span.begin, c->words.back().span.end})) +
                  "; printf '\\1\\0'\n";
      const std::string printed =
          run(std::string(kBash) + " " + scratch.write("split.sh", script) + " 2>/dev/null", rc);
      std::vector<std::size_t> counts;
      std::size_t n = 0;
      for (std::size_t k = 0; k < printed.size(); ++k) {
        if (printed[k] != '\0') continue;
        if (k > 0 && printed[k - 1] == '\1' && (k == 1 || printed[k - 2] == '\0')) {
          counts.push_back(n);
          n = 0;
        } else {
          ++n;
        }
      }
      ASSERT_EQ(counts.size(), split.size()) << e.name << "\n" << script;
      for (std::size_t k = 0; k < split.size(); ++k)
        EXPECT_EQ(split[k]->words.size(), counts[k])
            << e.name << ": bash splits into " << counts[k] << " words, quillo into " << split[k]->words.size() << ": "
            << tree.at(split[k]->span);
    }

    // Words that no expansion changes: what bash hands the command, against the reader's value.
    std::vector<const Word*> plain;
    plainWords(tree, tree.root, plain);
    if (plain.empty()) continue;
    std::string script;
    for (const Word* w : plain) script += "printf '%s\\0' " + std::string(tree.at(w->span)) + "\n";
    const std::string printed = run(std::string(kBash) + " " + scratch.write("words.sh", script) + " 2>/dev/null", rc);
    std::vector<std::string> got;
    std::string cur;
    for (char ch : printed) {
      if (ch == '\0') {
        got.push_back(cur);
        cur.clear();
      } else {
        cur += ch;
      }
    }
    ASSERT_EQ(got.size(), plain.size()) << e.name << "\n" << script;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(value(tree, *plain[i]), got[i]) << e.name << ": the word " << tree.at(plain[i]->span);
      ++words;
    }
  }
  EXPECT_GT(accepted, 80);
  EXPECT_GT(refused, 10);
  std::printf("bash oracle: %d texts accepted, %d refused, %d structures and %d words compared\n", accepted, refused,
              compared, words);
}

}  // namespace
