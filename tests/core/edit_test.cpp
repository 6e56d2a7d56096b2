// Round-trip editing: which explained commands their form reopens, the values it is filled with,
// the stretch of text it replaces, and the commands it refuses because the form would change them.
#include "core/engine/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/engine/quillo.h"
#include "core/text.h"
#include "support.h"

namespace {

using quillo::testing::engine;

using namespace quillo;

/// The values as one line: "key=value" for texts, "key" for ticked boxes, "key=[a|b]" for lists.
std::string describe(const FormValues& values) {
  // Entries appear in the order in which FormValues keeps them, so the expected strings depend on
  // it. sudo is a member of its own and not an entry, hence the separate suffix: "packages=[x]
  // (sudo)".
  std::string out;
  for (const auto& [key, value] : values.entries) {
    if (!out.empty()) out += " ";
    if (const auto* b = std::get_if<bool>(&value)) {
      // A box present but not ticked is shown as "!key", so the tables would reveal one that the
      // form filled in needlessly.
      out += *b ? key : "!" + key;
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      out += key + "=" + *s;
    } else {
      out += key + "=[" + text::join(std::get<std::vector<std::string>>(value), "|") + "]";
    }
  }
  if (values.sudo) out += " (sudo)";
  return out;
}

/// The command parts of an explanation, operators left out.
std::vector<const ExplainPart*> commandParts(const ExplainResult& r) {
  // The pointers lead into r, which has to outlive the returned vector. Only the top level is
  // listed, but a command lifted from a redirection target is there too and comes first: in "ls >
  // $(rm -rf x)", index 0 is rm and index 1 is ls.
  std::vector<const ExplainPart*> out;
  for (const auto& p : r.parts)
    if (!p.isOp()) out.push_back(&p);
  return out;
}

/// src with [start, end) (UTF-16 offsets) replaced by text.
std::string splice(const std::string& src, int start, int end, const std::string& text) {
  // Both offsets are converted on the untouched source, before any byte moves. Using them directly
  // as byte positions would cut too early after accented letters.
  const std::size_t from = text::byteOffsetOfUtf16(src, start);
  const std::size_t to = text::byteOffsetOfUtf16(src, end);
  return src.substr(0, from) + text + src.substr(to);
}

TEST(Edit, ReopensWhatTheFormReproduces) {
  struct Case {
    const char* src;
    std::size_t part;    // index among the command parts
    const char* record;  // the record whose form opens
    const char* values;
    // A half-open stretch that covers just the words the form rewrites. In "LANG=C sort -r
    // noms.txt 2> erreurs.txt" it is 7 to 23, which leaves the assignment and the redirection
    // outside. sudo lies inside, since the form writes it itself.
    int start, end;
    // May differ from the source in spelling, not in meaning: "ls -al" comes back as "ls -la" and
    // "tar xzf" as "tar -xzf".
    const char* written;  // the line once the form's output replaces the stretch
  } cases[] = {
      {"ls -al ~/Documents", 0, "ls", "-a -l path=[~/Documents]", 0, 18, "ls -la ~/Documents"},
      {"sudo apt install x", 0, "apt install", "packages=[x] (sudo)", 0, 18, "sudo apt install x"},
      {"time ls -l", 0, "ls", "-l", 5, 10, "time ls -l"},
      {"ls -l > out.txt", 0, "ls", "-l", 0, 5, "ls -l > out.txt"},
      {"echo $HOME", 0, "echo", "text=[$HOME]", 0, 10, "echo $HOME"},
      {"tar xzf a.tar.gz", 0, "tar", "-f=a.tar.gz -x -z", 0, 16, "tar -xzf a.tar.gz"},
      {"find . -name '*.log' -delete", 0, "find", "-delete -name=*.log path=[.]", 0, 28,
       "find . -name '*.log' -delete"},
      {"chmod 755 script.sh", 0, "chmod", "files=[script.sh] mode=755", 0, 19, "chmod 755 script.sh"},
      {"sudo rm -rf ./build", 0, "rm", "-f -r files=[./build] (sudo)", 0, 19, "sudo rm -rf ./build"},
      {"grep -e foo -e bar notes.txt", 0, "grep", "-e=[foo|bar] files=[notes.txt]", 0, 28,
       "grep -e foo -e bar notes.txt"},
      {"cd /tmp && ls -l", 1, "ls", "-l", 11, 16, "cd /tmp && ls -l"},
      {"cd /tmp && ls -l", 0, "cd", "path=/tmp", 0, 7, "cd /tmp && ls -l"},
      {"LANG=C sort -r noms.txt 2> erreurs.txt", 0, "sort", "-r files=[noms.txt]", 7, 23,
       "LANG=C sort -r noms.txt 2> erreurs.txt"},
      {"ls > $(rm -rf x)", 1, "ls", "", 0, 2, "ls > $(rm -rf x)"},
      // The here-document stays after the words the form rewrites.
      {"cat -n <<FIN\nbonjour\nFIN\n", 0, "cat", "-n", 0, 6, "cat -n <<FIN\nbonjour\nFIN\n"},
      // What follows a here-document's end line, or a loop, is a command of the text again.
      {"cat <<FIN\nls -l\nFIN\nls -a", 1, "ls", "-a", 20, 25, "cat <<FIN\nls -l\nFIN\nls -a"},
      {"for f in a; do ls; done; ls -a", 1, "ls", "-a", 25, 30, "for f in a; do ls; done; ls -a"},
      {"0 3 * * * /home/marie/sauvegarde.sh", 0, "ligne crontab",
       "command=/home/marie/sauvegarde.sh heure=3 jour=* minute=0 mois= semaine=", 0, 35,
       "0 3 * * * /home/marie/sauvegarde.sh"},
  };
  for (const auto& c : cases) {
    const ExplainResult r = engine().explain(c.src, Shell::bash);
    const auto parts = commandParts(r);
    // Guards the index used on the next line, so a command that is no longer found fails here with
    // its source.
    ASSERT_LT(c.part, parts.size()) << c.src;
    const auto change = engine().edit(c.src, *parts[c.part]);
    ASSERT_TRUE(change) << c.src;
    ASSERT_NE(change->cmd, nullptr) << c.src;
    EXPECT_EQ(change->cmd->name, c.record) << c.src;
    EXPECT_EQ(describe(change->values), c.values) << c.src;
    EXPECT_EQ(change->start, c.start) << c.src;
    EXPECT_EQ(change->end, c.end) << c.src;
    // The values go back unchanged: opening a form and confirming it at once must keep the
    // command. A field reported missing would mean that edit lost something.
    const BuildResult built = build(*change->cmd, change->values);
    EXPECT_TRUE(built.missing.empty()) << c.src;
    EXPECT_EQ(splice(c.src, change->start, change->end, built.text), c.written) << c.src;
  }
}

// Each row does have a part to click on, so the refusal must come from edit. Writing such a
// command back from the form would lose or alter something, and no form is better than a changed
// command.
TEST(Edit, RefusesWhatTheFormWouldChange) {
  struct Case {
    const char* src;
    std::size_t part;
    // Printed only when a row fails; it plays no role in the check.
    const char* why;
  } cases[] = {
      {"foo bar", 0, "not in the catalogue"},
      {"git -C d status", 0, "global option before the sub-command"},
      {"ls -q", 0, "unknown option"},
      {"ls --help", 0, "common option"},
      {"rm -- -f", 0, "end of options"},
      {"ps aux", 0, "letter table"},
      {"find . -name x -exec rm {} \\;", 0, "the record refuses -exec"},
      {"find . -delete -name x", 0, "the record refuses -delete before a test"},
      {"ls > out.txt -l", 0, "redirection between the words"},
      {"tar -xzf", 0, "option without its value"},
      {"echo \"$HOME\" $HOME", 0, "a writing the form would not keep"},
      {"ls > $(rm -rf x)", 0, "lifted from a redirection target"},
      {"for f in a; do ls -l; done", 0, "a loop"},
      {"@daily /x.sh", 0, "schedule shortcut"},
      {"0 3 * * * date +%s", 0, "bare % in the command"},
      {"Get-ChildItem -Recurse", 0, "not bash"},
  };
  for (const auto& c : cases) {
    // No shell is passed, unlike in the other edit tests, because the last row is PowerShell and
    // has to be read as such to be refused for that reason.
    const ExplainResult r = engine().explain(c.src);
    const auto parts = commandParts(r);
    ASSERT_LT(c.part, parts.size()) << c.src;
    EXPECT_FALSE(engine().edit(c.src, *parts[c.part])) << c.src << " (" << c.why << ")";
  }
}

// A command inside a structure or a substitution is explained but not reopened: the form would
// replace a stretch of the text around it.
TEST(Edit, NestedCommandsAreNotReopened) {
  const char* cases[] = {"for f in a; do ls -l; done", "if ls -l; then ls -a; fi", "f() { ls -l; }",
                         "echo \"$(ls -l)\""};
  for (const char* src : cases) {
    const ExplainResult r = engine().explain(src, Shell::bash);
    // Counts the nested commands that were visited. Without it, an explanation with no nested
    // parts would pass without a single check.
    std::size_t seen = 0;
    // A lambda cannot call itself by name, so it receives itself as self. The return type is
    // spelled out because it could not be deduced while the body already calls self.
    auto walk = [&](const std::vector<ExplainPart>& parts, int depth, auto& self) -> void {
      for (const auto& p : parts) {
        // Depth 0 is passed over: a command at the top level, such as the echo around the
        // substitution, is not the subject here.
        if (depth > 0 && !p.isOp()) {
          ++seen;
          EXPECT_FALSE(engine().edit(src, p)) << src << ": " << p.name;
        }
        for (const auto& n : p.nested) self(n.parts, depth + 1, self);
      }
    };
    walk(r.parts, 0, walk);
    EXPECT_GT(seen, 0u) << src;
  }
}

TEST(Edit, OperatorPartsAreNeverReopened) {
  const std::string src = "ls | wc -l";
  const ExplainResult r = engine().explain(src, Shell::bash);
  ASSERT_EQ(r.parts.size(), 3u);
  ASSERT_TRUE(r.parts[1].isOp());
  // The pipe is refused although the command to its right opens, so the refusal concerns the part
  // and not the line.
  EXPECT_FALSE(engine().edit(src, r.parts[1]));
  EXPECT_TRUE(engine().edit(src, r.parts[2]));
}

TEST(Edit, RefusesWhatManualPagesTaught) {
  struct Case {
    const char* src;
    bool editable;
  } cases[] = {
      {"ls --zero -l", false},  // --zero came from the page
      {"ls -l", true},
      {"mogrify -v a.png", false},  // the whole record came from a page
  };
  // A separate engine, because learn changes the object it is called on; the pages taught here
  // must not reach the tests that use engine().
  Quillo q;
  const char* lsPage =
      "NAME\n       ls - list directory contents\n\n"
      "       -l     use a long listing format\n\n"
      "       --zero end each output line with NUL, not newline\n";
  const char* mogrifyPage = "NAME\n       mogrify - resize an image\n\n       -v     verbose\n";
  // One request is expected for each gap: --zero is unknown to the ls record, and mogrify has no
  // record at all.
  for (const auto& request : Quillo::missingManuals(q.explain("ls --zero; mogrify -v a.png", Shell::bash))) {
    // The last page offered is the one answered, and its name decides which of the two texts is
    // taught.
    const std::string page = request.pages.back().page;
    q.learn(request, page, page == "ls" ? lsPage : mogrifyPage);
  }
  // Makes sure that the page was really learned. Otherwise mogrify would be refused as an unknown
  // command and the last row would prove nothing.
  ASSERT_NE(q.bashRecord("mogrify"), nullptr);
  for (const auto& c : cases) {
    const ExplainResult r = q.explain(c.src, Shell::bash);
    ASSERT_FALSE(r.parts.empty()) << c.src;
    // The page for ls describes -l as well, yet "ls -l" stays editable: learning about a command
    // does not close the form for the options that the catalogue already had.
    EXPECT_EQ(q.edit(c.src, r.parts[0]).has_value(), c.editable) << c.src;
  }
}

TEST(Edit, OffsetsCountUtf16Units) {
  const std::string src = "echo « été » && ls -l ~/Téléchargements";
  const ExplainResult r = engine().explain(src, Shell::bash);
  const auto parts = commandParts(r);
  ASSERT_EQ(parts.size(), 2u);
  const auto change = engine().edit(src, *parts[1]);
  ASSERT_TRUE(change);
  // Four characters before ls take two bytes each in UTF-8, so the command starts at byte 20 but
  // at UTF-16 unit 16.
  EXPECT_EQ(change->start, 16);
  EXPECT_EQ(change->end, text::utf16Length(src));
  // A copy, since change is const. Ticking -a shows that an edited value lands in the right
  // stretch and leaves the accented text on both sides whole.
  FormValues values = change->values;
  values.set("-a", true);
  EXPECT_EQ(splice(src, change->start, change->end, build(*change->cmd, values).text),
            "echo « été » && ls -la ~/Téléchargements");
}

}  // namespace
