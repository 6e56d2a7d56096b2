#include "core/engine/templates.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quillo;
using Names = std::vector<std::string>;

TEST(TemplateFields, NamesInOrderOfFirstAppearance) {
  const struct {
    const char* templ;
    Names names;
  } cases[] = {
      {"ssh marie@{{serveur}}", {"serveur"}},
      {"scp {{fichier}} {{serveur}}:/tmp && ssh {{serveur}}", {"fichier", "serveur"}},
      {"ping {{ nom du serveur }}", {"nom du serveur"}},
      {"echo {{l'hôte}} {{mot-clé_2}}", {"l'hôte", "mot-clé_2"}},
      {"echo {{Ποιότητα}} {{名前}}", {"Ποιότητα", "名前"}},
      {"docker ps --format '{{.Names}}' && docker inspect -f '{{json .}}' x", {}},
      {"echo {{1}} {{}} {{ }} {{_x}}", {}},
      {"echo {{{x}}}", {"x"}},
      {"echo {{a}}{{b}}\nls {{a}}", {"a", "b"}},
      {"echo {{serveur}", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(fields(c.templ), c.names) << c.templ;
}

TEST(TemplateFill, EscapesEachValueForItsPlace) {
  const struct {
    const char* templ;
    FieldValues values;
    const char* filled;
  } cases[] = {
      // Bare: a plain word stays bare, blanks are quoted, patterns stay active.
      {"ssh marie@{{serveur}}", {{"serveur", "192.168.1.20"}}, "ssh marie@192.168.1.20"},
      {"ssh marie@{{serveur}}", {{"serveur", "mon serveur"}}, "ssh marie@'mon serveur'"},
      {"ls {{motif}}", {{"motif", "*.log"}}, "ls *.log"},
      {"rm {{fichier}}", {{"fichier", "a;b"}}, "rm 'a;b'"},
      {"ls {{motif}}", {{"motif", "mes *.log"}}, "ls mes\\ *.log"},
      {"ping {{ nom du serveur }}", {{"nom du serveur", "  hote  "}}, "ping hote"},
      // Inside single quotes: close, escaped quote, reopen.
      {"grep '{{motif}}' f", {{"motif", "l'an"}}, "grep 'l'\\''an' f"},
      {"grep '{{motif}}' f", {{"motif", "$HOME \\n"}}, "grep '$HOME \\n' f"},
      // Inside double quotes: backslash before \ " $ and `.
      {"echo \"{{texte}}\"", {{"texte", "$HOME"}}, "echo \"\\$HOME\""},
      {"echo \"{{texte}}\"", {{"texte", "a\"b`c\\d 'e'"}}, "echo \"a\\\"b\\`c\\\\d 'e'\""},
      // Quotes close only with their own kind; an escaped quote opens nothing.
      {"echo \"it's {{x}}\"", {{"x", "$y"}}, "echo \"it's \\$y\""},
      {"echo \\\"{{x}}", {{"x", "a b"}}, "echo \\\"'a b'"},
      // Inside single quotes a backslash is an ordinary character: the quote after it closes.
      {"echo '\\'{{x}}", {{"x", "a b"}}, "echo '\\''a b'"},
      {"echo 'a' {{x}}", {{"x", "a b"}}, "echo 'a' 'a b'"},
      // Missing or blank values leave the field as written; other templates are not fields.
      {"ssh {{user}}@{{serveur}}", {{"serveur", "srv"}}, "ssh {{user}}@srv"},
      {"ssh {{ serveur }}", {{"serveur", " \t "}}, "ssh {{ serveur }}"},
      {"docker ps --format '{{.Names}}' {{x}}", {{"x", "a"}, {".Names", "b"}}, "docker ps --format '{{.Names}}' a"},
      // "!" is never left where history expansion would take it, whatever quotes are open.
      {"echo \"{{x}}\"", {{"x", "a!b"}}, "echo \"a\"\\!\"b\""},
      {"echo '{{x}}'", {{"x", "Salut !"}}, "echo 'Salut '\\!''"},
      {"echo {{x}}", {{"x", "a!b c"}}, "echo a\\!'b c'"},
      {"echo \"${x:-{{x}}}\"", {{"x", "a!b'c}"}}, "echo \"${x:-a$'\\041'b\"'\"c\\}}\""},
      {"echo $'{{x}}'", {{"x", "it's\\ !"}}, "echo $'it\\047s\\\\ \\041'"},
      // A line break keeps the line one line; inside a comment, the comment goes on.
      {"echo \"{{x}}\"", {{"x", "a\nb"}}, "echo \"a\"$'\\n'\"b\""},
      {"ls # {{x}}", {{"x", "a\nrm -rf ~"}}, "ls # a\n# rm -rf ~"},
      // A here-string is no here-document.
      {"cat <<< \"{{x}}\"", {{"x", "a!b"}}, "cat <<< \"a\"\\!\"b\""},
      // Inside $( ) and backquotes, the quotes of the inner command count.
      {"echo \"$(basename '{{x}}')\"", {{"x", "l'été"}}, "echo \"$(basename 'l'\\''été')\""},
      {"echo `basename \"{{x}}\"`", {{"x", "a\\b$"}}, "echo `basename \"a\\\\\\\\b\\\\$\"`"},
      // A here-document's body: backslashes only before \ $ `, no quotes; a line that would end it
      // begins with an empty $().
      {"cat <<EOF\n{{x}}\nEOF", {{"x", "l'été à 3$ \"!\""}}, "cat <<EOF\nl'été à 3\\$ \"!\"\nEOF"},
      {"cat <<EOF\n{{x}}\nEOF", {{"x", "a\nEOF\nb"}}, "cat <<EOF\na\n$()EOF\nb\nEOF"},
      {"cat <<'EOF'\n{{x}}\nEOF", {{"x", "$HOME \\"}}, "cat <<'EOF'\n$HOME \\\nEOF"},
      {"cat <<'EOF'\n{{x}}\nEOF", {{"x", "a\nEOF"}}, "cat <<'EOF'\n{{x}}\nEOF"},
      // An arithmetic expression takes an expression, nothing that needs quotes.
      {"echo $(( {{n}} * 2 ))", {{"n", "3 + 4"}}, "echo $(( 3 + 4 * 2 ))"},
      {"(( i += {{n}} ))", {{"n", "$(id)"}}, "(( i += {{n}} ))"},
      // The same field twice, and several lines.
      {"scp {{f}} h:/ && rm {{f}}", {{"f", "x y"}}, "scp 'x y' h:/ && rm 'x y'"},
      {"echo '{{a}}\n{{a}}'", {{"a", "'"}}, "echo ''\\''\n'\\'''"},
  };
  for (const auto& c : cases) EXPECT_EQ(fill(c.templ, c.values), c.filled) << c.templ;
}

TEST(TemplateFill, TellsTheFieldsItCannotWrite) {
  const FieldValues values{{"a", "x\nEOF"}, {"b", "y"}, {"n", "1'"}, {"z", std::string("nul\0byte", 8)}};
  EXPECT_EQ(unwritableFields("cat <<'EOF'\n{{b}} {{a}}\n{{a}}\nEOF\necho $(( {{n}} )) {{a}}", values),
            (Names{"a", "n"}));
  EXPECT_EQ(unwritableFields("echo '{{z}}'", values), Names{"z"});
  EXPECT_EQ(unwritableFields("cat <<EOF\n{{a}}\nEOF\necho {{n}} {{missing}}", values), Names{});
  // Where bash reads the field's first brace with the character before it, or the field as a
  // delimiter, no value is one word; the places after it are read as before.
  for (const char* t : {"echo \\{{b}} \"{{n}}\"", "echo ${{b}} \"{{n}}\"", "cat <<{{b}}\n{{n}}\n{{b}}"}) {
    EXPECT_EQ(unwritableFields(t, values), Names{"b"}) << t;
  }
}

TEST(TemplateFill, DeepBackquotesAreBounded) {
  // Each level of backquotes doubles the backslashes a value needs: past four levels the field
  // is left as written rather than grown beyond measure.
  auto escaped = [](const std::string& code) {
    std::string out;
    for (const char c : code) {
      if (c == '\\' || c == '`' || c == '$') out += '\\';
      out += c;
    }
    return out;
  };
  std::string templ = "echo \"{{v}}\"";
  for (int level = 1; level <= 5; ++level) {
    templ = "echo \"`" + escaped(templ) + "`\"";
    const FieldValues values{{"v", "\\$`!"}};
    EXPECT_EQ(unwritableFields(templ, values), level <= 4 ? Names{} : Names{"v"}) << level << ": " << templ;
    if (level <= 4) {
      EXPECT_NE(fill(templ, values), templ) << level;
    }
  }
}

TEST(TemplateFill, InvalidBytesNeverBreakTheWalk) {
  const std::string broken = std::string("echo \xff{{x}} \"\xc3") + "{{x}}\"";
  EXPECT_EQ(fields(broken), Names{"x"});
  EXPECT_EQ(fill(broken, {{"x", "$"}}), "echo \xEF\xBF\xBD'$' \"\xEF\xBF\xBD\\$\"");
}

}  // namespace

// ---- Against bash itself ----------------------------------------------------------------------
//
// Every awkward value is filled into every kind of place a field can stand, and the filled line
// is read by an interactive bash (history expansion on, as in every terminal) that prints the
// field's text with printf '%s\0'. Globbing is off and HOME is "~", so that a bare field's
// patterns and leading "~/", which are kept active on purpose, read back as typed.

namespace oracle {

struct BashRun {
  std::string out, err;
};

/// Runs an interactive bash on the script as its standard input (no line editing, so that a tab
/// is read as a tab), in a session of its own so that it never reaches for a terminal.
BashRun runInteractiveBash(const std::string& script, const std::string& dir, int slot) {
  const std::string in = dir + "/in" + std::to_string(slot), out = dir + "/out" + std::to_string(slot),
                    err = dir + "/err" + std::to_string(slot);
  {
    std::ofstream f(in, std::ios::binary);
    f << script;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  const char* argv[] = {"bash", "--norc", "--noprofile", "--noediting", "-i", nullptr};
  const char* envp[] = {"HOME=~", "PS1=", "PS2=", "PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", nullptr};
  pid_t pid = 0;
  const int rc =
      posix_spawnp(&pid, "bash", &actions, &attr, const_cast<char* const*>(argv), const_cast<char* const*>(envp));
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return {"", "cannot run bash"};
  int status = 0;
  waitpid(pid, &status, 0);
  auto slurp = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  return {slurp(out), slurp(err)};
}

/// bash's complaints in its error output, without what an interactive bash says on start
/// without a terminal.
std::string complaints(const std::string& err) {
  std::string out;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("bash: ")) continue;
    if (line.find("job control") != std::string::npos || line.find("terminal process group") != std::string::npos)
      continue;
    out += line + "\n";
  }
  return out;
}

/// A few hundred awkward values built from pieces: each piece alone, between letters, before and
/// after one, doubled, pairs of the hardest, and whole values a person might type.
std::vector<std::string> awkwardValues() {
  const std::vector<std::string> pieces = {
      "!",  "!!",  "'",   "\"",  "\\",  "$",    "`",  "*",   "?",      "[",     "]",       "~",
      "~/", "-",   "--",  " ",   "\t",  "\n",   "^",  "#",   "{",      "}",     "(",       ")",
      ";",  "&",   "|",   "<",   ">",   "=",    ":",  "%",   "é",      "日本",  "😀",       "$(",
      "${", "\\n", "\\!", "'!'", "EOF", "\\\"", "!$", "!-1", "\n^a^b", "\nEOF", "\n\tEOF", "\n\t"};
  const std::vector<std::string> hardest = {"!", "'", "\"", "\\", "$", "`", "\n", "}", "^", "~", " ", "*"};
  std::vector<std::string> values;
  auto add = [&values](std::string v) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    while (!v.empty() && blank(v.front())) v.erase(0, 1);
    while (!v.empty() && blank(v.back())) v.pop_back();
    if (!v.empty() && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(std::move(v));
  };
  for (const auto& p : pieces) {
    add(p);
    add("a" + p + "b");
    add(p + "a");
    add("a" + p);
    add(p + p);
  }
  for (const auto& p : hardest)
    for (const auto& q : hardest) add(p + q + "x");
  for (const char* v : {"EOF",
                        "a\nEOF",
                        "EOF\nb",
                        "a\n\tEOF\nb",
                        "a\nEOF b",
                        "~",
                        "~/Documents/mes notes",
                        "-n",
                        "-e",
                        "--help",
                        "Bonjour tout le monde !",
                        "l'été \"chaud\" à 30 $",
                        "C:\\Program Files\\",
                        "a\tb\nc d",
                        "$HOME/$(whoami)/`id`",
                        "!echo",
                        "x!=y",
                        "^old^new",
                        "#!/bin/bash",
                        "${x:-y}",
                        "*.log",
                        "[a-z]*",
                        "écrit en français — oui",
                        "\\\\server\\share"})
    add(v);
  return values;
}

struct Context {
  const char* name;
  const char* templ;
  const char* shows;  ///< what bash prints, "@" standing for the value
};

const Context kContexts[] = {
    {"bare", "printf '%s\\0' {{v}}", "@\\0"},
    {"bare in a word", "printf '%s\\0' x={{v}}", "x=@\\0"},
    {"assignment", "X={{v}}; printf '%s\\0' \"$X\"", "@\\0"},
    {"bare, line start", "printf '%s\\0' \\\n{{v}}", "@\\0"},
    {"single quotes", "printf '%s\\0' '<{{v}}>'", "<@>\\0"},
    {"single quotes, line start", "printf '%s\\0' 'x\n{{v}}'", "x\n@\\0"},
    {"double quotes", "printf '%s\\0' \"{{v}}\"", "@\\0"},
    {"double quotes, after text", "printf '%s\\0' \"it's <{{v}}>\"", "it's <@>\\0"},
    {"double quotes, line start", "printf '%s\\0' \"x\n{{v}}\"", "x\n@\\0"},
    {"$'…'", "printf '%s\\0' $'<{{v}}>'", "<@>\\0"},
    {"$( ) in double quotes", "printf '%s\\0' \"$(printf '%s' {{v}})\"", "@\\0"},
    {"$( ) in double quotes, single", "printf '%s\\0' \"$(printf '%s' '{{v}}')\"", "@\\0"},
    {"$( ) in double quotes, double", "printf '%s\\0' \"$(printf '%s' \"{{v}}\")\"", "@\\0"},
    {"$( $( ) ) nested", "printf '%s\\0' \"$(printf '%s' \"$(printf '%s' '{{v}}')\")\"", "@\\0"},
    {"backquotes", "printf '%s\\0' \"`printf '%s' {{v}}`\"", "@\\0"},
    {"backquotes, double", "printf '%s\\0' \"`printf '%s' \"{{v}}\"`\"", "@\\0"},
    {"backquotes in backquotes", "printf '%s\\0' \"`printf '%s' \"\\`printf '%s' {{v}}\\`\"`\"", "@\\0"},
    {"backquotes in backquotes, double", "printf '%s\\0' \"`printf '%s' \"\\`printf '%s' \"{{v}}\"\\`\"`\" {{v}}",
     "@\\0@\\0"},
    {"three levels of backquotes",
     "printf '%s\\0' \"`printf '%s' \"\\`printf '%s' \"\\\\\\`printf '%s' '{{v}}'\\\\\\`\"\\`\"`\"", "@\\0"},
    {"backquotes in $( )", "printf '%s\\0' \"$(printf '%s' \"`printf '%s' '{{v}}'`\")\"", "@\\0"},
    {"${x:-…}", "printf '%s\\0' ${unset:-{{v}}}", "@\\0"},
    {"\"${x:-…}\"", "printf '%s\\0' \"${unset:-{{v}}}\"", "@\\0"},
    {"here-document", "cat <<EOF\n{{v}}\nEOF", "@\n"},
    {"here-document, after text", "cat <<EOF\n> {{v}} <\nEOF", "> @ <\n"},
    {"here-document <<-", "cat <<-EOF\n\t{{v}}\n\tEOF", "@\n"},
    {"here-document, quoted delimiter", "cat <<'EOF'\n{{v}}\nEOF", "@\n"},
    {"here-document in $( )", "printf '%s\\0' \"$(cat <<EOF\n{{v}}\nEOF\n)\"", "@\\0"},
    {"$\"…\"", "printf '%s\\0' $\"<{{v}}>\"", "<@>\\0"},
    {"after a here-document", "cat <<EOF\nx\nEOF\nprintf '%s\\0' {{v}}", "x\n@\\0"},
    {"two here-documents", "cat <<A; cat <<-B\n{{v}}\nA\n\t<{{v}}>\n\tB", "@\n<@>\n"},
    {"\"${x:-\"…\"}\"", "printf '%s\\0' \"${unset:-\"<{{v}}>\"}\"", "<@>\\0"},
    {"\"${x:-'…'}\"", "printf '%s\\0' \"${unset:-'{{v}}'}\"", "'@'\\0"},
    {"${x:-\"…\"}", "printf '%s\\0' ${unset:-\"<{{v}}>\"}", "<@>\\0"},
    {"\"${x:-$( )}\"", "printf '%s\\0' \"${unset:-$(printf '%s' {{v}})}\"", "@\\0"},
    {"${x:-…} in a here-document", "cat <<EOF\n${unset:-{{v}}}\nEOF", "@\n"},
    {"$( ) in a here-document", "cat <<EOF\n$(printf '%s' {{v}})\nEOF", "@\n"},
    {"$( ) in a here-document, double", "cat <<EOF\n$(printf '%s' \"{{v}}\")\nEOF", "@\n"},
    {"<<< and double quotes", "cat <<< \"{{v}}\"", "@\n"},
    {"$'…' between double quotes is plain", "printf '%s\\0' \"$'{{v}}'\"", "$'@'\\0"},
    {"function body", "f() { printf '%s\\0' \"{{v}}\"; }; f", "@\\0"},
    {"# inside a word", "printf '%s\\0' a#{{v}}", "a#@\\0"},
    {"<( )", "cat <(printf '%s\\0' {{v}})", "@\\0"},
    {"here-document, \\EOF", "cat <<\\EOF\n<{{v}}>\nEOF", "<@>\n"},
    {"here-document, \"EOF\"", "cat <<\"EOF\"\n<{{v}}>\nEOF", "<@>\n"},
    {"$( ) in a here-document, single", "cat <<EOF\n$(printf '%s' '{{v}}')\nEOF", "@\n"},
    {"case in $( ) in double quotes", "printf '%s\\0' \"$(case x in x) printf '%s' '{{v}}';; esac)\"", "@\\0"},
    {"case in $( ), double, then bare", "printf '%s\\0' \"$(case x in (y|x) printf '%s' \"{{v}}\";; esac)\" {{v}}",
     "@\\0@\\0"},
    {"case branch", "case x in x) printf '%s\\0' {{v}};; esac", "@\\0"},
    {"<<< is no here-document", "cat <<< {{v}}", "@\n"},
    {"after $( ) with a quoted )", "printf '%s\\0' \"$(printf ')')\" {{v}}", ")\\0@\\0"},
    {"after a comment line", "# it's\nprintf '%s\\0' {{v}}", "@\\0"},
    {"comment", "printf '%s\\0' ok # {{v}}", "ok\\0"},
};

/// What bash prints for the context with the value written as `value`.
std::string printed(const char* shows, const std::string& value) {
  std::string out;
  for (const char* c = shows; *c; ++c) {
    if (*c == '@')
      out += value;
    else if (c[0] == '\\' && c[1] == '0')
      out += '\0', ++c;
    else
      out += *c;
  }
  return out;
}

}  // namespace oracle

TEST(TemplateFill, BashReadsBackEveryValueInEveryPlace) {
  using namespace oracle;
  const std::vector<std::string> values = awkwardValues();
  ASSERT_GE(values.size(), 360u);
  char dirTemplate[] = "/tmp/quillo-templates-XXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  const std::string dir = dirTemplate;

  // The cases: a line for bash and what it must print, or a field left as written.
  struct Case {
    const Context* ctx;
    std::string value, line, expected;
    BashRun run;
  };
  std::vector<Case> cases;
  for (const Context& ctx : kContexts) {
    for (const auto& v : values) {
      const std::string line = fill(ctx.templ, {{"v", v}});
      const bool kept = line == ctx.templ;
      // A field left as written is printed as written.
      cases.push_back({&ctx, v, line, printed(ctx.shows, kept ? "{{v}}" : v), {}});
      if (kept) {
        EXPECT_EQ(unwritableFields(ctx.templ, {{"v", v}}), Names{"v"}) << ctx.name << ": " << line;
      }
    }
  }

  // One bash reads all the places of a value in turn; only when it does not print exactly what
  // they should, each place is read again by a bash of its own, to tell which one is misread.
  // A misread line may redirect or run what the value holds: bash works in a directory of its
  // own, with globbing off.
  const std::string start = "cd " + dir + " || exit\nset -f -H\n";
  // Without history expansion no "!" below would be put to the test: the shell must refuse the
  // value written between double quotes as it is.
  const BashRun unescaped = runInteractiveBash(start + "printf '%s\\0' \"a!b\"\n", dir, 0);
  EXPECT_NE(unescaped.err.find("event not found"), std::string::npos) << unescaped.err;
  const std::size_t perValue = std::size(kContexts);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int slot = 0; slot < 6; ++slot) {
    workers.emplace_back([&, slot] {
      for (std::size_t v; (v = next++) < values.size();) {
        std::string script = start, expected;
        for (std::size_t k = 0; k < perValue; ++k) {
          script += cases[k * values.size() + v].line + "\n";
          expected += cases[k * values.size() + v].expected;
        }
        const BashRun all = runInteractiveBash(script, dir, slot);
        const bool allRead = all.out == expected && complaints(all.err).empty();
        for (std::size_t k = 0; k < perValue; ++k) {
          Case& c = cases[k * values.size() + v];
          c.run = allRead ? BashRun{c.expected, ""} : runInteractiveBash(start + c.line + "\n", dir, slot);
        }
      }
    });
  }
  for (auto& w : workers) w.join();
  std::filesystem::remove_all(dir);

  std::map<std::string, std::pair<int, int>> tally;  // context: failed, kept as written
  int failed = 0, shown = 0;
  for (const auto& c : cases) {
    auto& t = tally[c.ctx->name];
    if (c.line == c.ctx->templ) ++t.second;
    const std::string complaint = complaints(c.run.err);
    if (c.run.out == c.expected && complaint.empty()) continue;
    ++t.first;
    ++failed;
    if (++shown <= 40)
      ADD_FAILURE() << c.ctx->name << "\n  value:    " << ::testing::PrintToString(c.value)
                    << "\n  line:     " << ::testing::PrintToString(c.line)
                    << "\n  expected: " << ::testing::PrintToString(c.expected)
                    << "\n  bash:     " << ::testing::PrintToString(c.run.out) << "\n  " << complaint;
  }
  std::ostringstream summary;
  summary << values.size() << " values x " << std::size(kContexts) << " places, " << failed << " misread\n";
  for (const auto& [name, t] : tally)
    summary << "  " << name << ": " << t.first << " misread, " << t.second << " left as written\n";
  std::cout << summary.str();
  EXPECT_EQ(failed, 0) << summary.str();
}
