// quillo-cli: the engine without a window.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/render.h"
#include "cli/shell_init.h"
#include "core/engine/cron.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "sys/manual_reader.h"

namespace {

constexpr const char* kUsage =
    "usage: quillo-cli explain [--json] [--man] [--shell SHELL] [--now TIME] [--fail-on LEVEL]\n"
    "                          [--warnings-only] [--color WHEN] [COMMAND-LINE | -]\n"
    "       quillo-cli complete [--json] [--cursor N] [COMMAND-LINE | -]\n"
    "       quillo-cli search [--json] [QUERY...]\n"
    "       quillo-cli manual PAGE...    (PAGE \"-\": a page text on standard input)\n"
    "       quillo-cli init bash|zsh|fish [--guard] [--key KEY]\n"
    "       quillo-cli --help | --version | COMMAND --help\n"
    "\n"
    "Nothing is ever run. With no COMMAND-LINE, or \"-\", the text is read from standard input.\n"
    "\n"
    "  explain     explains a command line piece by piece, warnings first\n"
    "  complete    what typing help offers at the cursor: the hint and the proposals\n"
    "  search      the commands of the catalogue that match every word of QUERY\n"
    "  manual      what the installed manual pages teach (summary, options, whether the\n"
    "              command runs another one), and why a page teaches nothing\n"
    "  init        prints the lines that bind a key of your shell to explain the line being\n"
    "              typed (see quillo-cli init --help)\n"
    "\n"
    "  --json      print the result as JSON (complete: null when there is nothing to offer)\n"
    "  --man       learn from the installed manual pages the commands and options that the\n"
    "              catalogue lacks, then explain again\n"
    "  --shell SHELL\n"
    "              the syntax of the command line: bash (the default), powershell, or auto\n"
    "              to detect it (a line for the Windows command interpreter is then\n"
    "              recognised, not explained)\n"
    "  --now TIME  the present moment for the next runs of crontab lines, as local time\n"
    "              YYYY-MM-DDTHH:MM (default: the clock)\n"
    "  --fail-on LEVEL\n"
    "              exit with status 3 when the line has a warning of that level: danger,\n"
    "              or warn for any warning (the explanation is printed all the same)\n"
    "  --warnings-only\n"
    "              print only the warnings\n"
    "  --cursor N  the cursor position, in UTF-16 code units (default: the end of the text)\n"
    "  --color WHEN\n"
    "              auto (the default), always or never\n"
    "\n"
    "Options with a value are written \"--name value\" or \"--name=value\".\n"
    "Exit status: 0 for an answer, 1 for a manual page not read, 2 for bad usage, 3 for\n"
    "--fail-on.\n"
    "\n"
    "Environment: QUILLO_LANG=en for English (French by default; also the language of the\n"
    "manual pages read); NO_COLOR turns colours off, CLICOLOR_FORCE or FORCE_COLOR turns them\n"
    "on, TERM=dumb has none.\n";

constexpr const char* kExplainHelp =
    "usage: quillo-cli explain [--json] [--man] [--shell SHELL] [--now TIME] [--fail-on LEVEL]\n"
    "                          [--warnings-only] [--color WHEN] [COMMAND-LINE | -]\n"
    "\n"
    "Explains a command line piece by piece, warnings first. Nothing is run. With no\n"
    "COMMAND-LINE, or \"-\", the text is read from standard input.\n"
    "\n"
    "  --json             the explanation as JSON\n"
    "  --man              learn what the catalogue lacks from the installed manual pages\n"
    "  --shell SHELL      bash (the default), powershell or auto\n"
    "  --now TIME         the present moment for crontab lines, YYYY-MM-DDTHH:MM\n"
    "  --fail-on LEVEL    exit with status 3 on a warning of that level: danger or warn\n"
    "  --warnings-only    print only the warnings\n"
    "  --color WHEN       auto, always or never\n";

constexpr const char* kCompleteHelp =
    "usage: quillo-cli complete [--json] [--cursor N] [--color WHEN] [COMMAND-LINE | -]\n"
    "\n"
    "What typing help offers at the cursor: the hint and the proposals.\n"
    "\n"
    "  --json             the answer as JSON (null when there is nothing to offer)\n"
    "  --cursor N         the cursor, in UTF-16 code units (default: the end of the text)\n"
    "  --color WHEN       auto, always or never\n";

constexpr const char* kSearchHelp =
    "usage: quillo-cli search [--json] [--color WHEN] [QUERY...]\n"
    "\n"
    "The commands of the catalogue that match every word of QUERY, in French or English.\n";

constexpr const char* kManualHelp =
    "usage: quillo-cli manual [--color WHEN] PAGE...\n"
    "\n"
    "What the installed manual pages teach: summary, options, whether the command runs\n"
    "another one, and why a page teaches nothing. PAGE \"-\" reads a page text, as man prints\n"
    "it, from standard input. Exit status 1 when a page could not be read.\n";

constexpr const char* kInitHelp =
    "usage: quillo-cli init bash|zsh|fish [--guard] [--key KEY]\n"
    "\n"
    "Prints the lines that bind a key of your shell to quillo. Pressing the key explains the\n"
    "line being typed, warnings first, below the prompt; nothing is run, and the line comes\n"
    "back as it was, cursor in place. The key is Alt-i, which bash, zsh and fish leave free.\n"
    "\n"
    "  bash   add to ~/.bashrc:                   eval \"$(quillo-cli init bash)\"\n"
    "  zsh    add to ~/.zshrc:                    eval \"$(quillo-cli init zsh)\"\n"
    "  fish   add to ~/.config/fish/config.fish:  quillo-cli init fish | source\n"
    "\n"
    "  --guard     Enter asks \"Run it anyway? [y/N]\" before a line with a danger runs;\n"
    "              any other answer than y gives the line back for editing. Lines without\n"
    "              a danger run at once.\n"
    "  --key KEY   another key, in the shell's own notation: \"\\ek\" (Alt-k) for all three,\n"
    "              \"\\C-xq\" in bash, \"^Xq\" in zsh, \"\\cxq\" in fish. QUILLO_KEY sets it too.\n";

int commandHelp(const char* text) {
  std::cout << text;
  return 0;
}

int usageError(const std::string& message) {
  std::cerr << "quillo-cli: " << quillo::text::visible(message) << "\n"
            << "Try 'quillo-cli --help' for more information.\n";
  return 2;
}

std::string readStdin() {
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// Learns from the installed manual pages what the explanation of src lacks, as the window does:
// explain, ask for each missing page group once, learn, and explain again while something new
// was learned. The pages of one round are read in parallel, and the whole line has one deadline.
quillo::ExplainResult explainWithManuals(quillo::Quillo& engine, const std::string& src, const std::string& shell) {
  constexpr auto kLineDeadline = std::chrono::seconds(15);
  constexpr std::size_t kParallelReads = 16;
  quillo::sys::ManualLimits limits;
  limits.deadline = std::chrono::steady_clock::now() + kLineDeadline;
  std::set<std::string> tried;
  bool late = false;
  quillo::ExplainResult result = engine.explain(src, shell);
  // Each round asks for at least one page group not asked before; the bound is a safety net.
  for (int round = 0; round < 32 && !late; ++round) {
    struct Ask {
      const quillo::ManualRequest* request;
      std::vector<std::string> group;
      std::optional<quillo::sys::ManualAnswer> answer;
      bool late = false;
    };
    const std::vector<quillo::ManualRequest> requests = quillo::Quillo::missingManuals(result);
    std::vector<Ask> asks;
    for (const auto& request : requests) {
      std::vector<std::vector<std::string>> groups;
      if (request.cmd) {
        for (const auto& p : request.pages) groups.push_back({p.page});
      } else {
        groups.emplace_back();
        for (const auto& p : request.pages) groups.back().push_back(p.page);
      }
      for (auto& group : groups) {
        std::string identity = (request.cmd ? request.cmd->name : std::string()) + ":" + quillo::text::join(group, ",");
        if (tried.insert(identity).second) asks.push_back(Ask{&request, std::move(group), std::nullopt});
      }
    }
    const std::string lang = quillo::i18n::lang();
    for (std::size_t from = 0; from < asks.size(); from += kParallelReads) {
      std::vector<std::thread> readers;
      for (std::size_t k = from; k < asks.size() && k < from + kParallelReads; ++k)
        readers.emplace_back([&ask = asks[k], &lang, &limits] {
          for (const auto& page : ask.group) {
            quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
            if (auto text = quillo::sys::readManualPage(page, lang, limits, &why)) {
              ask.answer = quillo::sys::ManualAnswer{page, std::move(*text)};
              return;
            }
            if (why == quillo::sys::ManualFailure::timedOut && std::chrono::steady_clock::now() >= *limits.deadline) {
              ask.late = true;
              return;
            }
          }
        });
      for (auto& r : readers) r.join();
    }
    bool learned = false;
    for (const auto& ask : asks) {
      if (ask.late) late = true;
      if (ask.answer && engine.learn(*ask.request, ask.answer->page, ask.answer->text)) learned = true;
    }
    if (!learned) break;
    result = engine.explain(src, shell);
  }
  if (late) {
    result.warnings.push_back(quillo::Notice{
        "warn", "Des pages de manuel n'ont pas été lues à temps : l'explication se passe de ce qu'elles apprennent."});
    result.complete = false;
  }
  return result;
}

// What went wrong when a page could not be read.
std::string manualFailureText(const std::string& page, quillo::sys::ManualFailure why,
                              const quillo::sys::ManualLimits& limits) {
  using quillo::sys::ManualFailure;
  switch (why) {
    case ManualFailure::refused:
      return quillo::tr("Nom de page refusé : {0} (il pourrait être lu comme une option ou un chemin).", {page});
    case ManualFailure::timedOut:
      return quillo::tr("Page {0} non lue : man n'a pas répondu en {1} s.",
                        {page, std::to_string(limits.timeout.count() / 1000)});
    case ManualFailure::tooLarge:
      return quillo::tr("Page {0} non lue : elle dépasse {1} Mo.", {page, std::to_string(limits.maxBytes >> 20)});
    case ManualFailure::empty:
      return quillo::tr("Page {0} vide : man n'a rien affiché.", {page});
    case ManualFailure::missing:
    case ManualFailure::none:
      break;
  }
  return quillo::tr("Page introuvable : {0}", {page});
}

// Splits the arguments into options and texts; an option not in `allowed` is an error. An option
// with a value takes it as "--name value" or "--name=value".
struct Args {
  bool json = false;
  bool man = false;
  bool warningsOnly = false;
  bool guard = false;
  bool help = false;
  std::optional<int> cursor;
  std::string shell = "bash";
  std::optional<std::time_t> now;
  std::string failOn;  // "", "danger" or "warn"
  std::string color = "auto";
  std::optional<std::string> key;
  std::vector<std::string> texts;
  std::string error;
};

Args readArgs(const std::vector<std::string>& args, const std::set<std::string>& allowed) {
  static const std::set<std::string> withValue = {"--shell", "--now", "--cursor", "--fail-on", "--color", "--key"};
  Args out;
  bool onlyText = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (onlyText || a.size() < 2 || a[0] != '-') {  // "-" alone is a text
      out.texts.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyText = true;
      continue;
    }
    if (a == "-h" || a == "--help") {
      out.help = true;
      continue;
    }
    std::string name = a;
    std::optional<std::string> value;
    if (std::size_t eq = a.find('='); quillo::text::startsWith(a, "--") && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    }
    if (!allowed.count(name)) {
      out.error = "unknown option " + name;
      return out;
    }
    if (withValue.count(name)) {
      if (!value) {
        if (i + 1 >= args.size()) {
          out.error = name + " needs a value";
          return out;
        }
        value = args[++i];
      }
    } else if (value) {
      out.error = name + " takes no value";
      return out;
    }
    if (name == "--json") {
      out.json = true;
    } else if (name == "--man") {
      out.man = true;
    } else if (name == "--warnings-only") {
      out.warningsOnly = true;
    } else if (name == "--guard") {
      out.guard = true;
    } else if (name == "--shell") {
      out.shell = *value;
      if (out.shell != "auto" && out.shell != "bash" && out.shell != "powershell") {
        out.error = "--shell needs auto, bash or powershell, not " + out.shell;
        return out;
      }
    } else if (name == "--now") {
      out.now = quillo::parseLocalMinute(*value);
      if (!out.now) {
        out.error = "--now needs a local date and time as YYYY-MM-DDTHH:MM, not " + *value;
        return out;
      }
    } else if (name == "--cursor") {
      const std::string& n = *value;
      char* end = nullptr;
      long number = std::strtol(n.c_str(), &end, 10);
      if (n.empty() || *end != '\0' || number < 0 || number > 100000000) {
        out.error = "--cursor needs a number, not " + n;
        return out;
      }
      out.cursor = static_cast<int>(number);
    } else if (name == "--fail-on") {
      out.failOn = *value;
      if (out.failOn != "danger" && out.failOn != "warn") {
        out.error = "--fail-on needs danger or warn, not " + out.failOn;
        return out;
      }
    } else if (name == "--color") {
      out.color = *value;
      if (out.color != "auto" && out.color != "always" && out.color != "never") {
        out.error = "--color needs auto, always or never, not " + out.color;
        return out;
      }
    } else if (name == "--key") {
      out.key = *value;
    }
  }
  return out;
}

// Colours: --color=always or never decides; otherwise NO_COLOR turns them off, CLICOLOR_FORCE or
// FORCE_COLOR turns them on, and a terminal other than TERM=dumb gets them.
bool wantColour(const Args& args) {
  if (args.color == "always") return true;
  if (args.color == "never") return false;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("NO_COLOR")) return false;
  for (const char* force : {"CLICOLOR_FORCE", "FORCE_COLOR"}) {
    const char* v = std::getenv(force);
    if (v && *v && std::string_view(v) != "0") return true;
  }
  const char* term = std::getenv("TERM");
  if (term && std::string_view(term) == "dumb") return false;
  return isatty(STDOUT_FILENO) != 0;
}

// The text to read: the one argument, or standard input when there is none or it is "-".
std::string sourceText(const Args& args) {
  if (args.texts.empty() || args.texts.front() == "-") return readStdin();
  return args.texts.front();
}

int runExplain(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--json", "--man", "--shell", "--now", "--fail-on", "--warnings-only", "--color"});
  if (args.help) return commandHelp(kExplainHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src = sourceText(args);
  quillo::Quillo engine;
  quillo::ExplainResult result =
      args.man ? explainWithManuals(engine, src, args.shell) : engine.explain(src, args.shell);
  const std::time_t now = args.now.value_or(std::time(nullptr));
  if (args.json) {
    std::cout << quillo::cli::explainJson(result, now).dump(2) << "\n";
  } else if (args.warningsOnly) {
    std::cout << quillo::cli::warningsText(result, wantColour(args));
  } else {
    std::cout << quillo::cli::explainText(result, wantColour(args), now, engine.data().cronNames);
  }
  // --fail-on: a status that scripts and editors can test; the explanation is printed all the same.
  for (const auto& w : result.warnings)
    if (args.failOn == "warn" || (args.failOn == "danger" && w.level == "danger")) return 3;
  return 0;
}

int runComplete(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--json", "--cursor", "--color"});
  if (args.help) return commandHelp(kCompleteHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src;
  if (args.texts.empty() || args.texts.front() == "-") {
    src = readStdin();
    if (!src.empty() && src.back() == '\n') src.pop_back();  // the line end of the input, not of the text
  } else {
    src = args.texts.front();
  }
  quillo::Quillo engine;
  auto completion = engine.complete(src, args.cursor.value_or(-1));
  if (args.json)
    std::cout << quillo::cli::completionJson(completion).dump(2) << "\n";
  else
    std::cout << quillo::cli::completionText(completion, wantColour(args));
  return 0;
}

int runSearch(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--json", "--color"});
  if (args.help) return commandHelp(kSearchHelp);
  if (!args.error.empty()) return usageError(args.error);
  quillo::Quillo engine;
  auto found = engine.search(quillo::text::join(args.texts, " "));
  if (args.json)
    std::cout << quillo::cli::searchJson(found).dump(2) << "\n";
  else
    std::cout << quillo::cli::searchText(found, wantColour(args));
  return 0;
}

int runManual(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--json", "--color"});
  if (args.help) return commandHelp(kManualHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.json) return usageError("manual has no JSON output");
  if (args.texts.empty()) return usageError("give at least one manual page name");
  int rc = 0;
  bool first = true;
  for (const auto& page : args.texts) {
    if (!first) std::cout << "\n";
    first = false;
    // "-": a page text saved beforehand, read from standard input.
    quillo::sys::ManualLimits limits;
    quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
    auto text = page == "-" ? std::optional<std::string>(readStdin())
                            : quillo::sys::readManualPage(page, quillo::i18n::lang(), limits, &why);
    if (!text) {
      std::cout.flush();
      std::cerr << "quillo-cli: " << quillo::text::visible(manualFailureText(page, why, limits)) << "\n";
      rc = 1;
      continue;
    }
    quillo::ManualStats stats;
    quillo::ManualInfo info = quillo::detail::parseManual(*text, &stats);
    std::cout << quillo::cli::manualText(page, info, stats, wantColour(args));
  }
  return rc;
}

// The path of this very program, so that the snippet runs it even when it is not on PATH.
std::string selfPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "quillo-cli";
  return std::string(buf, static_cast<std::size_t>(n));
}

int runInit(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--guard", "--key"});
  if (args.help) return commandHelp(kInitHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() != 1) return usageError("init needs the shell: bash, zsh or fish");
  quillo::cli::ShellInit init;
  init.shell = args.texts.front();
  init.program = selfPath();
  init.guard = args.guard;
  const char* envKey = std::getenv("QUILLO_KEY");
  init.key = args.key.value_or(envKey && *envKey ? envKey : std::string(quillo::cli::kDefaultShellKey));
  if (!quillo::cli::safeShellKey(init.key))
    return usageError("--key needs a key in the shell's notation (letters, digits and \\ ^ [ ] _ , . : / -), not " +
                      init.key);
  auto script = quillo::cli::shellInitScript(init);
  if (!script) return usageError("init needs the shell: bash, zsh or fish, not " + init.shell);
  std::cout << *script;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  quillo::i18n::setLangFromEnvironment();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usageError("missing command");
  const std::string& command = args.front();
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "quillo-cli " << QUILLO_VERSION << "\n";
    return 0;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "explain") return runExplain(rest);
  if (command == "complete") return runComplete(rest);
  if (command == "search") return runSearch(rest);
  if (command == "manual") return runManual(rest);
  if (command == "init") return runInit(rest);
  return usageError("unknown command " + command);
}
