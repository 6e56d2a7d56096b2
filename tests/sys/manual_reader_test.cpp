/*
 * Exercises the reading of manual pages through GoogleTest, from the choice of a file to the text
 * or the reason for its absence. The source and location tests write small page trees under /tmp
 * and compare what the reader gives with what was written. Other tests depend on the machine: the
 * installed ls page, and manpath(1), whose absence skips its test. The last one puts a shell
 * script named man ahead on PATH, which changes the environment of the whole process until the
 * test restores it.
 */
#include "sys/manual_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/text.h"

namespace {

using quillo::sys::isSafePageName;
using quillo::sys::readManual;
using quillo::sys::readManualPage;

// A manual tree made for one test: files written plain or gzip-compressed, removed at the end.
class ManualTree {
 public:
  // mkdtemp rewrites the X characters in the array it receives, so the template must be a writable
  // array and not a pointer to a literal.
  ManualTree() {
    char folder[] = "/tmp/quillo-tree-XXXXXX";
    root_ = mkdtemp(folder) ? folder : "";
  }
  // rmdir only removes empty folders, so the files go first, then the folders from last made to
  // first: "man/man1" before "man", and the root at the end.
  ~ManualTree() {
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) std::remove(it->c_str());
    for (auto it = dirs_.rbegin(); it != dirs_.rend(); ++it) rmdir(it->c_str());
    rmdir(root_.c_str());
  }
  const std::string& root() const { return root_; }
  // Takes a path relative to the root, makes its missing parent folders and returns the absolute
  // path, which the tests pass straight to the reader.
  std::string write(const std::string& relative, const std::string& text, bool gzip = false) {
    std::string path = root_;
    std::size_t from = 0;
    // Each turn adds one folder to path: "man/man1/tool.1" makes root/man, then root/man/man1, and
    // stops at the file name because no slash follows it.
    for (std::size_t slash; (slash = relative.find('/', from)) != std::string::npos; from = slash + 1) {
      path += "/" + relative.substr(from, slash - from);
      // mkdir fails when an earlier write already made the folder, so each folder is recorded
      // once, by the write that created it.
      if (mkdir(path.c_str(), 0700) == 0) dirs_.push_back(path);
    }
    path = root_ + "/" + relative;
    if (gzip) {
      gzFile f = gzopen(path.c_str(), "wb");
      gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
      gzclose(f);
    } else {
      // The temporary stream is destroyed at the end of the statement, so the text is flushed and
      // the file closed before its path is returned.
      std::ofstream(path, std::ios::binary) << text;
    }
    files_.push_back(path);
    return path;
  }

 private:
  std::string root_;
  std::vector<std::string> files_, dirs_;
};

TEST(ManualSource, DecompressesAndFollowsAnIncludeOnceInsideTheTree) {
  using quillo::sys::readManualSource;
  ManualTree tree;
  const std::string page = ".TH TOOL 1\n.SH NAME\ntool \\- a tool\n";
  const std::string tool = tree.write("man/man1/tool.1.gz", page, true);
  const std::string alias = tree.write("man/man1/alias.1", ".so man1/tool.1\n");
  const std::string chain = tree.write("man/man1/chain.1", ".so man1/alias.1\n");
  const std::string outside = tree.write("man/man1/outside.1", ".so ../../../etc/passwd\n");
  const std::string absolute = tree.write("man/man1/absolute.1", ".so /etc/passwd\n");
  const std::string missing = tree.write("man/man1/missing.1", ".so man1/nothing.1\n");
  // The name promises gzip but the content has no gzip header. zlib's own reading functions would
  // hand such a file back unchanged, so the refusal expected below needs a check of its own.
  const std::string broken = tree.write("man/man1/broken.1.gz", "not gzip at all");
  // The content is the plain page, so only the .xz ending can make the reader decline it.
  const std::string other = tree.write("man/man1/other.1.xz", page);

  EXPECT_EQ(readManualSource(tool, 1u << 20), page);
  // Comparing the optional with a string also requires it to hold a value. A refused include
  // therefore gives a page with empty text, while an include whose target does not exist gives no
  // value at all.
  EXPECT_EQ(readManualSource(alias, 1u << 20), page);
  // The include's own include is not followed: nothing of it is left.
  EXPECT_EQ(readManualSource(chain, 1u << 20), "");
  // Outside the tree, or nowhere: not read.
  EXPECT_EQ(readManualSource(outside, 1u << 20), "");
  EXPECT_EQ(readManualSource(absolute, 1u << 20), "");
  EXPECT_FALSE(readManualSource(missing, 1u << 20).has_value());
  EXPECT_FALSE(readManualSource(broken, 1u << 20).has_value());
  EXPECT_FALSE(readManualSource(other, 1u << 20).has_value());  // left to the formatter
  // Larger than the limit once decompressed (a small file that inflates): not read.
  const std::string big = tree.write("man/man1/big.1.gz", std::string(200000, 'x'), true);
  EXPECT_FALSE(readManualSource(big, 100000).has_value());
  EXPECT_TRUE(readManualSource(big, 300000).has_value());
  EXPECT_FALSE(readManualSource("man/man1/tool.1.gz", 1u << 20).has_value());  // not an absolute path
}

TEST(ManualSource, APageFileIsLaidOutFromItsSourceAndSaysItsLanguage) {
  using quillo::sys::ManualOrigin;
  using quillo::sys::readManualFile;
  ManualTree tree;
  const std::string page = ".TH TOOL 1\n.SH NAME\ntool \\- a tool\n.SH OPTIONS\n.TP\n.B \\-q\nQuiet.\n";
  const std::string fr = ".TH TOOL 1\n.SH NOM\ntool \\- un outil\n";
  ManualOrigin origin;
  auto text = readManualFile(tree.write("man/man1/tool.1.gz", page, true), "en", {}, nullptr, &origin);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(origin.source);
  EXPECT_EQ(origin.lang, "en");
  // The expected layout puts headings at column 0, body text after 7 spaces, and the text under a
  // .TP tag after 14.
  EXPECT_NE(text->find("NAME\n       tool - a tool\n"), std::string::npos) << *text;
  EXPECT_NE(text->find("\n       -q\n              Quiet.\n"), std::string::npos) << *text;
  text = readManualFile(tree.write("man/fr/man1/tool.1", fr), "fr", {}, nullptr, &origin);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(origin.source);
  EXPECT_EQ(origin.lang, "fr");
  // An empty page says so instead of "no such page".
  quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
  EXPECT_FALSE(readManualFile(tree.write("man/man1/empty.1", "\n\n"), "en", {}, &why).has_value());
  EXPECT_EQ(why, quillo::sys::ManualFailure::empty);
}

// A page found in the manual folders without "man -w": sections in order, then the folders, the
// French tree of a folder before the folder itself, the section's own page before a sub-section's.
TEST(ManualLocation, FindsThePageThatManWouldRead) {
  using quillo::sys::locateManualPage;
  ManualTree a, b;
  a.write("man1/ls.1.gz", ".TH LS 1\n", true);
  a.write("man8/ls.8", ".TH LS 8\n");
  a.write("fr/man1/ls.1.gz", ".TH LS 1\n", true);
  a.write("man1/passwd.1.gz", ".TH PASSWD 1\n", true);
  a.write("man1/passwd.1ssl.gz", ".TH PASSWD 1SSL\n", true);
  a.write("man1/openssl-rand.1ssl.gz", ".TH OPENSSL-RAND 1SSL\n", true);
  // A decoy: its name starts with "ls", so a search by prefix alone could take it for the page ls.
  a.write("man1/ls-extra.1", ".TH LS-EXTRA 1\n");
  a.write("man8/mount.8.gz", ".TH MOUNT 8\n", true);
  // The page name itself contains a dot, so the section cannot be found by cutting the file name
  // at its first dot.
  a.write("man5/systemd.service.5.gz", ".TH SYSTEMD.SERVICE 5\n", true);
  b.write("man1/mount.1", ".TH MOUNT 1\n");
  const std::vector<std::string> sections = {"1", "8", "5"};
  const std::vector<std::string> both = {a.root(), b.root()};
  struct Case {
    const char* page;
    const char* lang;
    std::vector<std::string> sections;
    std::string expected;  // relative to a or b ("a/…", "b/…"), or empty
  } cases[] = {
      {"ls", "en", sections, "a/man1/ls.1.gz"},
      {"ls", "en", {"8", "1"}, "a/man8/ls.8"},
      {"ls", "fr", sections, "a/fr/man1/ls.1.gz"},
      {"passwd", "en", sections, "a/man1/passwd.1.gz"},
      {"openssl-rand", "en", sections, "a/man1/openssl-rand.1ssl.gz"},
      {"ls-extra", "en", sections, "a/man1/ls-extra.1"},
      // Section 1 of the second folder before section 8 of the first.
      {"mount", "en", sections, "b/man1/mount.1"},
      {"mount", "en", {"8", "1"}, "a/man8/mount.8.gz"},
      {"systemd.service", "en", sections, "a/man5/systemd.service.5.gz"},
      {"l", "en", sections, ""},
      {"openssl", "en", sections, ""},
      {"ls.1", "en", sections, ""},
      {"../man1/ls", "en", sections, ""},
  };
  for (const auto& c : cases) {
    auto found = locateManualPage(c.page, c.lang, both, c.sections);
    // substr(1) drops the letter and keeps the slash: "a/man8/ls.8" becomes a.root() followed by
    // "/man8/ls.8". An empty expectation stays empty and matches a page that was not found.
    std::string expected = c.expected.empty()                           ? std::string()
                           : quillo::text::startsWith(c.expected, "a/") ? a.root() + c.expected.substr(1)
                                                                        : b.root() + c.expected.substr(1);
    EXPECT_EQ(found.value_or(""), expected) << c.page << " (" << c.lang << ")";
  }
}

// The folders are those that man-db's own manpath(1) prints, when it is installed.
TEST(ManualLocation, FoldersAreThoseOfManpath) {
  FILE* pipe = popen("manpath 2>/dev/null", "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  int status = pclose(pipe);
  // The shell exits with a non-zero status when it cannot find manpath, which leads here and not
  // to a failure.
  if (status != 0 || out.empty()) GTEST_SKIP() << "manpath(1) is not installed";
  while (!out.empty() && out.back() == '\n') out.pop_back();
  std::string ours;
  // Joined with colons as manpath prints them, so the comparison covers the order of the folders
  // as well as their presence.
  for (const auto& folder : quillo::sys::manualPath()) ours += (ours.empty() ? "" : ":") + folder;
  EXPECT_EQ(ours, out);
}

TEST(ManualReader, RefusesNamesThatCouldBeOptionsOrPaths) {
  // Dots and inner dashes are accepted; an empty name, a leading dash, a slash, a backslash, a
  // space or a newline is refused.
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"ls", true},   {"git-lfs", true}, {"systemd.unit", true},   {"", false},
      {"-l", false},  {"--help", false}, {"../etc/passwd", false}, {"/bin/ls", false},
      {"a b", false}, {"ls\n", false},   {"x\\y", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafePageName(c.name), c.safe) << c.name;
}

TEST(ManualReader, ReadsAnInstalledPage) {
  auto text = readManualPage("ls", "en");
  ASSERT_TRUE(text.has_value()) << "the ls manual page should be installed (man-db, coreutils)";
  EXPECT_NE(text->find("NAME"), std::string::npos);
  EXPECT_NE(text->find("SYNOPSIS"), std::string::npos);
}

// Candidates are tried in order, and the answer carries the name that was actually read, here the
// second.
TEST(ManualReader, AnswersTheFirstPageThatExists) {
  auto answer = readManual({"quillo-no-such-page-x", "ls"}, "en");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->page, "ls");
  EXPECT_FALSE(readManual({"quillo-no-such-page-x"}, "en").has_value());
}

TEST(ManualReader, HostileNamesReadNothing) {
  for (const char* name : {"-a", "--html=x", "/etc/passwd", "../../etc/passwd", "ls;id", "$(id)"})
    EXPECT_FALSE(readManualPage(name, "en").has_value()) << name;
}

// Runs each case with a stand-in "man" first on PATH, so that every way a read can fail is seen.
TEST(ManualReader, SaysWhyAPageWasNotRead) {
  using quillo::sys::ManualFailure;
  using quillo::sys::ManualLimits;
  using namespace std::chrono_literals;
  char folder[] = "/tmp/quillo-man-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string man = std::string(folder) + "/man";
  // Copied into a string before setenv, since the pointer from getenv may no longer be valid once
  // the variable changes.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  // The old folders stay behind the new one because the scripts still need sleep, head and tr.
  setenv("PATH", (std::string(folder) + ":" + oldPath).c_str(), 1);
  struct Case {
    const char* script;
    // In the rows below: the time allowed, the largest output in bytes, and an optional deadline.
    // The tooLarge row prints 100000 bytes against a limit of 1000.
    ManualLimits limits;
    ManualFailure expected;
  } cases[] = {
      {"echo NAME; echo '       tool - a tool'", {}, ManualFailure::none},
      {"exit 16", {}, ManualFailure::missing},
      {"exit 0", {}, ManualFailure::empty},
      {"exec sleep 5", {200ms, 4u << 20, std::nullopt}, ManualFailure::timedOut},
      {"head -c 100000 /dev/zero | tr '\\0' x", {5000ms, 1000, std::nullopt}, ManualFailure::tooLarge},
      // A deadline shared by the whole line, already past: nothing is started.
      {"echo NAME", {5000ms, 4u << 20, std::chrono::steady_clock::now() - 1ms}, ManualFailure::timedOut},
  };
  for (const auto& c : cases) {
    {
      // The inner block closes the stream before the script is run; otherwise its text could still
      // be in the buffer.
      std::ofstream out(man);
      out << "#!/bin/sh\n" << c.script << "\n";
    }
    // A file created by ofstream has no execute permission, so without this the script could not
    // be started as man.
    ASSERT_EQ(chmod(man.c_str(), 0700), 0);
    // Starts at a value that no row expects, so a match proves that the call set it, including to
    // none on success.
    ManualFailure why = ManualFailure::refused;
    auto text = readManualPage("tool", "en", c.limits, &why);
    EXPECT_EQ(why, c.expected) << c.script;
    EXPECT_EQ(text.has_value(), c.expected == ManualFailure::none) << c.script;
  }
  ManualFailure why = ManualFailure::none;
  EXPECT_FALSE(readManualPage("--html", "en", {}, &why).has_value());
  EXPECT_EQ(why, ManualFailure::refused);
  // Later tests in the same process look up the real man through PATH, so it is put back before
  // the folder disappears.
  setenv("PATH", oldPath.c_str(), 1);
  unlink(man.c_str());
  rmdir(folder);
}

}  // namespace
