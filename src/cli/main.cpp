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
#include "core/engine/cron.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "sys/manual_reader.h"

namespace {

constexpr const char* kUsage =
    "usage: quillo-cli explain [--json] [--man] [--shell SHELL] [--now TIME] [COMMAND-LINE]\n"
    "       quillo-cli complete [--json] [--cursor N] [COMMAND-LINE]\n"
    "       quillo-cli search [--json] [QUERY...]\n"
    "       quillo-cli manual [--json] PAGE...    (PAGE \"-\": a page text on standard input)\n"
    "       quillo-cli --help | --version\n"
    "\n"
    "Nothing is ever run. With no COMMAND-LINE, the text is read from standard input.\n"
    "\n"
    "  explain     explains a command line piece by piece, warnings first\n"
    "  complete    what typing help offers at the cursor: the hint and the proposals\n"
    "  search      the commands of the catalogue that match every word of QUERY\n"
    "  manual      what the installed manual pages teach (summary, options, whether the\n"
    "              command runs another one), and why a page teaches nothing\n"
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
    "  --cursor N  the cursor position, in UTF-16 code units (default: the end of the text)\n"
    "\n"
    "Environment: QUILLO_LANG=en for English (French by default; also the language of the\n"
    "manual pages read); NO_COLOR turns colours off.\n";

int usageError(const std::string& message) {
  std::cerr << "quillo-cli: " << quillo::text::visible(message) << "\n" << kUsage;
  return 2;
}

std::string readStdin() {
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

bool wantColour() {
  const char* noColor = std::getenv("NO_COLOR");
  if (noColor && *noColor) return false;
  return isatty(STDOUT_FILENO) != 0;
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

// Splits the arguments into options and texts; unknown options are errors.
struct Args {
  bool json = false;
  bool man = false;
  std::optional<int> cursor;
  std::string shell = "bash";
  std::optional<std::time_t> now;
  std::vector<std::string> texts;
  std::string error;
};

Args readArgs(const std::vector<std::string>& args, bool allowMan, bool allowCursor, bool allowShell = false) {
  Args out;
  bool onlyText = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (onlyText || a.size() < 2 || a[0] != '-') {  // "-" alone is a text
      out.texts.push_back(a);
    } else if (a == "--") {
      onlyText = true;
    } else if (a == "--json") {
      out.json = true;
    } else if (allowMan && a == "--man") {
      out.man = true;
    } else if (allowShell && a == "--shell") {
      if (i + 1 >= args.size()) {
        out.error = "--shell needs auto, bash or powershell";
        return out;
      }
      out.shell = args[++i];
      if (out.shell != "auto" && out.shell != "bash" && out.shell != "powershell") {
        out.error = "--shell needs auto, bash or powershell, not " + out.shell;
        return out;
      }
    } else if (allowShell && a == "--now") {
      if (i + 1 >= args.size()) {
        out.error = "--now needs a local date and time as YYYY-MM-DDTHH:MM";
        return out;
      }
      out.now = quillo::parseLocalMinute(args[++i]);
      if (!out.now) {
        out.error = "--now needs a local date and time as YYYY-MM-DDTHH:MM, not " + args[i];
        return out;
      }
    } else if (allowCursor && a == "--cursor") {
      if (i + 1 >= args.size()) {
        out.error = "--cursor needs a number";
        return out;
      }
      const std::string& n = args[++i];
      char* end = nullptr;
      long value = std::strtol(n.c_str(), &end, 10);
      if (n.empty() || *end != '\0' || value < 0 || value > 100000000) {
        out.error = "--cursor needs a number, not " + n;
        return out;
      }
      out.cursor = static_cast<int>(value);
    } else {
      out.error = "unknown option " + a;
      return out;
    }
  }
  return out;
}

int runExplain(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, true, false, true);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src = args.texts.empty() ? readStdin() : args.texts.front();
  quillo::Quillo engine;
  quillo::ExplainResult result =
      args.man ? explainWithManuals(engine, src, args.shell) : engine.explain(src, args.shell);
  const std::time_t now = args.now.value_or(std::time(nullptr));
  if (args.json)
    std::cout << quillo::cli::explainJson(result, now).dump(2) << "\n";
  else
    std::cout << quillo::cli::explainText(result, wantColour(), now, engine.data().cronNames);
  return 0;
}

int runComplete(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, false, true);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src;
  if (args.texts.empty()) {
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
    std::cout << quillo::cli::completionText(completion, wantColour());
  return 0;
}

int runSearch(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, false, false);
  if (!args.error.empty()) return usageError(args.error);
  quillo::Quillo engine;
  auto found = engine.search(quillo::text::join(args.texts, " "));
  if (args.json)
    std::cout << quillo::cli::searchJson(found).dump(2) << "\n";
  else
    std::cout << quillo::cli::searchText(found, wantColour());
  return 0;
}

int runManual(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, false, false);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.empty()) return usageError("give at least one manual page name");
  int rc = 0;
  bool first = true;
  // --json: one object per page, in an array.
  nlohmann::ordered_json pages = nlohmann::ordered_json::array();
  for (const auto& page : args.texts) {
    if (!first && !args.json) std::cout << "\n";
    first = false;
    // "-": a page text saved beforehand, read from standard input.
    quillo::sys::ManualLimits limits;
    quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
    auto text = page == "-" ? std::optional<std::string>(readStdin())
                            : quillo::sys::readManualPage(page, quillo::i18n::lang(), limits, &why);
    if (!text) {
      if (args.json)
        pages.push_back({{"page", page}, {"error", manualFailureText(page, why, limits)}, {"taughtNothing", true}});
      else
        std::cout << quillo::text::visible(manualFailureText(page, why, limits)) << "\n";
      rc = 1;
      continue;
    }
    quillo::ManualStats stats;
    quillo::ManualInfo info = quillo::detail::parseManual(*text, &stats);
    if (args.json)
      pages.push_back(quillo::cli::manualJson(page, info, stats));
    else
      std::cout << quillo::cli::manualText(page, info, stats, wantColour());
  }
  if (args.json) std::cout << pages.dump(2) << "\n";
  return rc;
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
  for (const auto& a : rest)
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
  if (command == "explain") return runExplain(rest);
  if (command == "complete") return runComplete(rest);
  if (command == "search") return runSearch(rest);
  if (command == "manual") return runManual(rest);
  return usageError("unknown command " + command);
}
