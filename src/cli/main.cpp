// quillo-cli: the engine without a window.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
#include "core/engine/catalogue_keys.h"
#include "core/engine/cron.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "sys/manual_reader.h"

namespace {

// Written in French and passed through tr() when printed. The commands named here are dispatched
// in main, and their options are the sets each run function gives to readArgs; nothing ties the
// three together, so a new option has to be added in each place.
constexpr const char* kUsage =
    "usage : quillo-cli explain [--json] [--man] [--shell SHELL] [--now HEURE] [--fail-on NIVEAU]\n"
    "                          [--warnings-only] [--no-wrap] [--color QUAND] [LIGNE-DE-COMMANDE | -]\n"
    "        quillo-cli complete [--json] [--cursor N] [LIGNE-DE-COMMANDE | -]\n"
    "        quillo-cli search [--json] [RECHERCHE...]\n"
    "        quillo-cli manual PAGE...    (PAGE « - » : le texte d'une page sur l'entrée standard)\n"
    "        quillo-cli init bash|zsh|fish [--guard] [--key TOUCHE]\n"
    "        quillo-cli open [LIGNE-DE-COMMANDE | -]\n"
    "        quillo-cli --help | --version | COMMANDE --help\n"
    "\n"
    "Rien n'est jamais lancé. Sans LIGNE-DE-COMMANDE, ou avec « - », le texte est lu sur l'entrée\n"
    "standard.\n"
    "\n"
    "  explain     explique une ligne de commande élément par élément, les alertes d'abord\n"
    "  complete    ce que l'aide à la saisie propose au curseur : l'indice et les propositions\n"
    "  search      les commandes du catalogue qui correspondent à chaque mot de RECHERCHE\n"
    "  manual      ce que les pages de manuel installées apprennent (résumé, options, si la\n"
    "              commande en lance une autre), et pourquoi une page n'apprend rien\n"
    "  init        affiche les lignes qui associent une touche de votre shell à l'explication de\n"
    "              la ligne en cours de saisie (voir quillo-cli init --help)\n"
    "  open        envoie la ligne à la fenêtre de quillo (celle qui est ouverte, ou une\n"
    "              nouvelle), pour l'explication longue et la modification\n"
    "\n"
    "  --json      le résultat en JSON (complete : null quand il n'y a rien à proposer)\n"
    "  --man       apprend des pages de manuel installées les commandes et options qui manquent\n"
    "              au catalogue, puis explique à nouveau\n"
    "  --shell SHELL\n"
    "              la syntaxe de la ligne : bash (par défaut), powershell, ou auto pour la\n"
    "              détecter (une ligne de l'interpréteur de commandes de Windows est alors\n"
    "              reconnue, pas expliquée)\n"
    "  --now HEURE le moment présent pour les prochaines exécutions des lignes crontab, en heure\n"
    "              locale AAAA-MM-JJTHH:MM (par défaut : l'horloge)\n"
    "  --fail-on NIVEAU\n"
    "              termine avec le code 3 quand la ligne a une alerte de ce niveau : danger, ou\n"
    "              warn pour toute alerte (l'explication est affichée quand même)\n"
    "  --warnings-only\n"
    "              n'affiche que les alertes\n"
    "  --no-wrap   ne coupe pas les lignes à la largeur du terminal (COLUMNS, ou celle du\n"
    "              terminal)\n"
    "  --cursor N  la position du curseur, en unités UTF-16 (par défaut : la fin du texte)\n"
    "  --color QUAND\n"
    "              auto (par défaut), always (toujours) ou never (jamais)\n"
    "\n"
    "Les options à valeur s'écrivent « --nom valeur » ou « --nom=valeur ».\n"
    "Code de sortie : 0 pour une réponse, 1 pour une page de manuel non lue, 2 pour un mauvais\n"
    "usage, 3 pour --fail-on.\n"
    "\n"
    "Environnement : la langue suit LANGUAGE, LC_ALL, LC_MESSAGES et LANG (français quand la\n"
    "première langue est le français, anglais sinon) ; QUILLO_LANG=en ou fr l'impose (c'est aussi la\n"
    "langue des pages de manuel lues). NO_COLOR retire les couleurs, CLICOLOR_FORCE ou FORCE_COLOR\n"
    "les impose, TERM=dumb n'en a pas.\n";

constexpr const char* kExplainHelp =
    "usage : quillo-cli explain [--json] [--man] [--shell SHELL] [--now HEURE] [--fail-on NIVEAU]\n"
    "                          [--warnings-only] [--no-wrap] [--color QUAND] [LIGNE-DE-COMMANDE | -]\n"
    "\n"
    "Explique une ligne de commande élément par élément, les alertes d'abord. Rien n'est lancé.\n"
    "Sans LIGNE-DE-COMMANDE, ou avec « - », le texte est lu sur l'entrée standard.\n"
    "\n"
    "  --json             l'explication en JSON\n"
    "  --man              apprend ce qui manque au catalogue des pages de manuel installées\n"
    "  --shell SHELL      bash (par défaut), powershell ou auto\n"
    "  --now HEURE        le moment présent pour les lignes crontab, AAAA-MM-JJTHH:MM\n"
    "  --fail-on NIVEAU   termine avec le code 3 sur une alerte de ce niveau : danger ou warn\n"
    "  --warnings-only    n'affiche que les alertes\n"
    "  --no-wrap          ne coupe pas les lignes à la largeur du terminal\n"
    "  --color QUAND      auto, always ou never\n";

constexpr const char* kCompleteHelp =
    "usage : quillo-cli complete [--json] [--cursor N] [--color QUAND] [LIGNE-DE-COMMANDE | -]\n"
    "\n"
    "Ce que l'aide à la saisie propose au curseur : l'indice et les propositions.\n"
    "\n"
    "  --json             la réponse en JSON (null quand il n'y a rien à proposer)\n"
    "  --cursor N         le curseur, en unités UTF-16 (par défaut : la fin du texte)\n"
    "  --color QUAND      auto, always ou never\n";

constexpr const char* kSearchHelp =
    "usage : quillo-cli search [--json] [--color QUAND] [RECHERCHE...]\n"
    "\n"
    "Les commandes du catalogue qui correspondent à chaque mot de RECHERCHE, en français ou en\n"
    "anglais.\n";

constexpr const char* kManualHelp =
    "usage : quillo-cli manual [--json] [--color QUAND] PAGE...\n"
    "\n"
    "Ce que les pages de manuel installées apprennent : résumé, options, si la commande en lance\n"
    "une autre, et pourquoi une page n'apprend rien. La page est lue dans sa source roff (trouvée\n"
    "dans les dossiers de manpath, sinon par man -w) ; man ne la met en forme que si la source est\n"
    "illisible. PAGE « - » lit sur l'entrée standard le texte d'une page, tel que man l'affiche,\n"
    "ou sa source ; une PAGE avec « / » est le fichier d'une page. Code de sortie 1 quand une page\n"
    "n'a pas pu être lue.\n"
    "\n"
    "  --json             une liste en JSON, un objet par page : file, summary, runs, options\n"
    "                     (flags, value, argument, text, section), taughtNothing, why, dropped ;\n"
    "                     error pour une page qui n'a pas pu être lue\n";

// Backslashes are doubled for C++ only: the reader sees \ek, which is also what has to be typed
// for --key.
constexpr const char* kInitHelp =
    "usage : quillo-cli init bash|zsh|fish [--guard] [--key TOUCHE]\n"
    "\n"
    "Affiche les lignes qui associent une touche de votre shell à quillo. La touche explique la\n"
    "ligne en cours de saisie, les alertes d'abord, sous l'invite ; rien n'est lancé, et la ligne\n"
    "revient telle qu'elle était, curseur en place. La touche est Alt-i, que bash, zsh et fish\n"
    "laissent libre.\n"
    "\n"
    "  bash   à ajouter à ~/.bashrc :                   eval \"$(quillo-cli init bash)\"\n"
    "  zsh    à ajouter à ~/.zshrc :                    eval \"$(quillo-cli init zsh)\"\n"
    "  fish   à ajouter à ~/.config/fish/config.fish :  quillo-cli init fish | source\n"
    "\n"
    "  --guard        Entrée demande « Lancer quand même ? [o/N] » avant qu'une ligne avec un\n"
    "                 danger soit lancée ; toute autre réponse que o rend la ligne à modifier. Les\n"
    "                 lignes sans danger sont lancées tout de suite.\n"
    "  --key TOUCHE   une autre touche, dans la notation du shell : « \\ek » (Alt-k) pour les\n"
    "                 trois, « \\C-xq » pour bash, « ^Xq » pour zsh, « \\cxq » pour fish.\n"
    "                 QUILLO_KEY la choisit aussi.\n";

constexpr const char* kOpenHelp =
    "usage : quillo-cli open [LIGNE-DE-COMMANDE | -]\n"
    "\n"
    "Envoie la ligne à la fenêtre de quillo : celle qui est ouverte passe au premier plan, ou une\n"
    "nouvelle s'ouvre, et l'explique. Rien n'est lancé. Sans LIGNE-DE-COMMANDE, ou avec « - », le\n"
    "texte est lu sur l'entrée standard.\n";

// Help that was asked for is an answer: it goes to standard output with status 0, unlike
// usageError, which writes to standard error and returns 2.
int commandHelp(const char* text) {
  std::cout << quillo::tr(text);
  return 0;
}

// Messages often quote an argument as the user typed it, so the text goes through visible() before
// it reaches the terminal. The returned 2 is meant to be passed straight on as the exit status.
int usageError(const std::string& message) {
  std::cerr << "quillo-cli: " << quillo::text::visible(message) << "\n"
            << quillo::tr("Voir « quillo-cli --help » pour en savoir plus.") << "\n";
  return 2;
}

// Reads up to the end of input and keeps every byte, the final newline included; callers that
// don't want it remove it. A second call in the same run finds the input used up and returns an
// empty string.
std::string readStdin() {
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// Learns from the installed manual pages what the explanation of src lacks, as the window does:
// explain, ask for each missing page group once, learn, and explain again while something new
// was learned. The pages of one round are read in parallel, and the whole line has one deadline.
quillo::ExplainResult explainWithManuals(quillo::Quillo& engine, const std::string& src,
                                         std::optional<quillo::Shell> shell) {
  constexpr auto kLineDeadline = std::chrono::seconds(15);
  constexpr std::size_t kParallelReads = 16;
  quillo::sys::ManualLimits limits;
  // One fixed moment, set before the first round and shared by all rounds and threads, so a line
  // with many missing pages gets no more time than a line with one.
  limits.deadline = std::chrono::steady_clock::now() + kLineDeadline;
  // Holds the identity of every group asked so far, across rounds. A page that could not be read,
  // or that taught nothing, is therefore not read again when the next explanation still lacks it.
  std::set<std::string> tried;
  bool late = false;
  quillo::ExplainResult result = engine.explain(src, shell);
  // Each round asks for at least one page group not asked before; the bound is a safety net.
  for (int round = 0; round < 32 && !late; ++round) {
    // One group of pages to read, with what its reader thread found. The request pointer aims into
    // `requests`, which is declared before `asks` in the same round and so outlives it.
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
      // With a command, each page forms its own group and all of them are read. Without one, the
      // pages are alternatives in a single group, where the first readable one is enough. Pages a
      // and b thus give {a} and {b} in the first case, {a, b} in the second.
      if (request.cmd) {
        for (const auto& p : request.pages) groups.push_back({p.page});
      } else {
        groups.emplace_back();
        for (const auto& p : request.pages) groups.back().push_back(p.page);
      }
      for (auto& group : groups) {
        // The command name is part of the identity, so the same page can still be asked for under
        // another command. Pages a and b without a command give ":a,b"; page a for command x gives
        // "x:a".
        std::string identity = (request.cmd ? request.cmd->name : std::string()) + ":" + quillo::text::join(group, ",");
        if (tried.insert(identity).second) asks.push_back(Ask{&request, std::move(group), std::nullopt});
      }
    }
    // Copied once before the threads start; they share it by reference and only read it.
    const std::string lang = quillo::i18n::lang();
    // Reads in batches: 40 groups run as 16, 16 and 8, and a batch starts only when the one before
    // has been joined.
    for (std::size_t from = 0; from < asks.size(); from += kParallelReads) {
      std::vector<std::thread> readers;
      for (std::size_t k = from; k < asks.size() && k < from + kParallelReads; ++k)
        readers.emplace_back([&ask = asks[k], &lang, &limits] {
          for (const auto& page : ask.group) {
            // Reset for each page, so that a timeout on one alternative is not mistaken for the
            // failure of the next.
            quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
            quillo::sys::ManualOrigin origin;
            if (auto text = quillo::sys::readManualPage(page, lang, limits, &why, &origin)) {
              ask.answer = quillo::sys::ManualAnswer{page, std::move(*text), std::move(origin)};
              return;
            }
            // A page that timed out while the line still has time left just gives way to the next
            // alternative. Only when the deadline of the whole line has passed is the group marked
            // late, which ends the rounds.
            if (why == quillo::sys::ManualFailure::timedOut && std::chrono::steady_clock::now() >= *limits.deadline) {
              ask.late = true;
              return;
            }
          }
        });
      // Each thread writes only to its own element of `asks`, which no longer grows, so no lock is
      // needed. The joins must come before the answers are looked at, and before the vector goes
      // away: destroying a thread that is still joinable terminates the program.
      for (auto& r : readers) r.join();
    }
    bool learned = false;
    // The engine is changed on this thread only, after the joins and in the order of the requests,
    // so what is learned does not depend on which reader finished first.
    for (const auto& ask : asks) {
      if (ask.late) late = true;
      if (ask.answer && engine.learn(*ask.request, ask.answer->page, ask.answer->text, ask.answer->origin.lang))
        learned = true;
    }
    // Without anything new the explanation would come out the same. This is also the way out when
    // every group had been asked before, since `asks` is then empty.
    if (!learned) break;
    result = engine.explain(src, shell);
  }
  // Added after the last explanation, because each new explain() replaces the result. The notice
  // is of level warn, so --fail-on warn returns 3 for it even if the line has no other warning.
  if (late) {
    result.warnings.push_back(quillo::Notice{
        quillo::Level::warn,
        "Des pages de manuel n'ont pas été lues à temps : l'explication se passe de ce qu'elles apprennent.",
        "manual-late"});
    result.complete = false;
  }
  return result;
}

// What went wrong when a page could not be read.
std::string manualFailureText(const std::string& page, quillo::sys::ManualFailure why,
                              const quillo::sys::ManualLimits& limits) {
  using quillo::sys::ManualFailure;
  // The cases that break share the "not found" text at the end. `none` is the value callers start
  // with, so a failure that set no reason reads as a missing page.
  switch (why) {
    case ManualFailure::refused:
      return quillo::tr("Nom de page refusé : {0} (il pourrait être lu comme une option ou un chemin).", {page});
    case ManualFailure::timedOut:
      // Whole seconds, rounded down: a count of 10000 is printed as 10.
      return quillo::tr("Page {0} non lue : man n'a pas répondu en {1} s.",
                        {page, std::to_string(limits.timeout.count() / 1000)});
    case ManualFailure::tooLarge:
      // Shifting by 20 bits divides by 1048576, so a limit of 8388608 bytes is printed as 8.
      return quillo::tr("Page {0} non lue : elle dépasse {1} Mo.", {page, std::to_string(limits.maxBytes >> 20)});
    case ManualFailure::empty:
      return quillo::tr("Page {0} vide : elle ne contient aucun texte.", {page});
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
  bool noWrap = false;
  bool guard = false;
  bool help = false;
  // Left unset when not given; runComplete then passes -1 to the engine.
  std::optional<int> cursor;
  std::optional<quillo::Shell> shell = quillo::Shell::bash;  // nothing: detect it
  std::optional<std::time_t> now;
  std::string failOn;  // "", "danger" or "warn"
  std::string color = "auto";
  std::optional<std::string> key;
  std::vector<std::string> texts;
  // Empty when the arguments were read without trouble. After an error the other fields hold only
  // what came before it, so callers test this before using them.
  std::string error;
};

// Reads from left to right and stops at the first error. Since callers test `help` before `error`,
// "-h --bad" prints the help, while "--bad -h" is an error because -h is never reached.
Args readArgs(const std::vector<std::string>& args, const std::set<std::string>& allowed) {
  static const std::set<std::string> withValue = {"--shell", "--now", "--cursor", "--fail-on", "--color", "--key"};
  Args out;
  bool onlyText = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty argument is a text too. After "--" everything is, so "explain -- -x" explains the
    // text "-x".
    if (onlyText || a.size() < 2 || a[0] != '-') {  // "-" alone is a text
      out.texts.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyText = true;
      continue;
    }
    // Accepted for every command without being listed in `allowed`. It counts only where an option
    // is expected: in "--key -h" the -h has already been taken as the key.
    if (a == "-h" || a == "--help") {
      out.help = true;
      continue;
    }
    std::string name = a;
    std::optional<std::string> value;
    // Cuts at the first equals sign, so "--key=a=b" gives the value "a=b". An argument with a
    // single dash is not cut: "-x=1" stays whole and is looked up under that name.
    if (std::size_t eq = a.find('='); quillo::text::startsWith(a, "--") && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    }
    // Checked before a value is fetched, so an unknown option is reported as such and does not
    // swallow the next argument.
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
        // Takes the next argument whatever it looks like, even one that begins with a dash, and
        // moves the index past it so that it is not read again.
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
    } else if (name == "--no-wrap") {
      out.noWrap = true;
    } else if (name == "--guard") {
      out.guard = true;
    } else if (name == "--shell") {
      out.shell = quillo::shellNamed(*value);
      // An empty shell means "detect it", which is right for auto alone. Any other name that
      // shellNamed does not know must be refused here, or it would silently turn into detection.
      if (!out.shell && *value != "auto") {
        out.error = "--shell needs auto, bash or powershell, not " + *value;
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
      // The end pointer must be at the terminating zero, which refuses "12x". A number too large
      // for long comes back as the largest long and fails the upper bound, and that bound also
      // keeps the cast to int within range.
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
      // Stored as given; runInit checks it, because the key may also come from the environment.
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
  // A variable that is set but empty counts as unset.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("NO_COLOR")) return false;
  for (const char* force : {"CLICOLOR_FORCE", "FORCE_COLOR"}) {
    const char* v = std::getenv(force);
    // The value "0" does not force colours, but it doesn't turn them off either: the terminal test
    // below still decides.
    if (v && *v && std::string_view(v) != "0") return true;
  }
  const char* term = std::getenv("TERM");
  if (term && std::string_view(term) == "dumb") return false;
  return isatty(STDOUT_FILENO) != 0;
}

// The columns to wrap the text to: COLUMNS when it holds a number, else the terminal's own width;
// 0 (no wrapping) with --no-wrap or when the output is not a terminal and COLUMNS is unset.
std::size_t terminalWidth(const Args& args) {
  if (args.noWrap) return 0;
  // COLUMNS comes before the terminal, so it wraps piped output as well. "80" gives 80, while "0",
  // "80x" and "12000" are passed over and the terminal is asked.
  if (const char* columns = std::getenv("COLUMNS"); columns && *columns) {
    char* end = nullptr;
    long n = std::strtol(columns, &end, 10);
    if (*end == '\0' && n > 0 && n < 10000) return static_cast<std::size_t>(n);
  }
  struct winsize size {};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 0;
}

// The text to read: the one argument, or standard input when there is none or it is "-".
std::string sourceText(const Args& args) {
  // The final newline of standard input is kept here; runOpen removes it from the result. Only the
  // first text is looked at, so callers refuse a second one beforehand.
  if (args.texts.empty() || args.texts.front() == "-") return readStdin();
  return args.texts.front();
}

int runExplain(const std::vector<std::string>& argv) {
  Args args =
      readArgs(argv, {"--json", "--man", "--shell", "--now", "--fail-on", "--warnings-only", "--no-wrap", "--color"});
  if (args.help) return commandHelp(kExplainHelp);
  if (!args.error.empty()) return usageError(args.error);
  // All usage checks come before sourceText(), so a wrong call fails at once instead of waiting
  // for standard input.
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src = sourceText(args);
  // One line explained and done: only the catalogue steps that its words need are built. Reading
  // manual pages completes records in place, so that path builds the whole catalogue.
  quillo::Quillo engine(args.man ? quillo::kAllSteps : quillo::stepsForText(src));
  quillo::ExplainResult result =
      args.man ? explainWithManuals(engine, src, args.shell) : engine.explain(src, args.shell);
  // The time matters only to the output functions; explain() does not receive it.
  const std::time_t now = args.now.value_or(std::time(nullptr));
  // JSON wins when --warnings-only is given too, and takes neither colours nor a width.
  if (args.json) {
    quillo::cli::writeExplainJson(std::cout, result, now);
  } else if (args.warningsOnly) {
    std::cout << quillo::cli::warningsText(result, wantColour(args), terminalWidth(args));
  } else {
    quillo::cli::writeExplainText(std::cout, result, wantColour(args), now, engine.data().cronNames,
                                  terminalWidth(args));
  }
  // --fail-on: a status that scripts and editors can test; the explanation is printed all the same.
  for (const auto& w : result.warnings)
    if (args.failOn == "warn" || (args.failOn == "danger" && w.level == quillo::Level::danger)) return 3;
  // Reached without --fail-on, or when no warning is of the asked level: with --fail-on danger, a
  // line that has only warn notices ends here.
  return 0;
}

int runComplete(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--json", "--cursor", "--color"});
  if (args.help) return commandHelp(kCompleteHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src;
  // sourceText() is not used, because the newline is dropped from standard input only; an argument
  // keeps its own. Left in place, it would put the default cursor, the end of the text, after the
  // line break. Just one is removed.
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
  // The words are joined by spaces, so separate arguments and one quoted argument make the same
  // query. No argument at all makes an empty one.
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
  if (args.texts.empty()) return usageError("give at least one manual page name");
  // One unreadable page sets the status to 1 for the whole run, but the pages after it are still
  // handled.
  int rc = 0;
  bool first = true;
  // --json: one object per page, in an array.
  nlohmann::ordered_json pages = nlohmann::ordered_json::array();
  for (const auto& page : args.texts) {
    if (!first && !args.json) std::cout << "\n";
    first = false;
    // "-": a page text saved beforehand (formatted, or its roff source), read from standard input;
    // a name with a "/": a page file, as `man` reads one.
    quillo::sys::ManualLimits limits;
    // Declared inside the loop, so that each page starts without a reason left over from the one
    // before.
    quillo::sys::ManualFailure why = quillo::sys::ManualFailure::none;
    quillo::sys::ManualOrigin origin;
    std::optional<std::string> text;
    if (page == "-") {
      text = readStdin();
    } else if (page.find('/') != std::string::npos) {
      // Resolves links and relative parts to an absolute path. The buffer is allocated by realpath
      // and has to be freed here; null, for whatever cause, is reported as a missing page.
      char* real = realpath(page.c_str(), nullptr);
      if (real) {
        text = quillo::sys::readManualFile(real, quillo::i18n::lang(), limits, &why, &origin);
        std::free(real);
      } else {
        why = quillo::sys::ManualFailure::missing;
      }
    } else {
      text = quillo::sys::readManualPage(page, quillo::i18n::lang(), limits, &why, &origin);
    }
    // Only an absent text is a failure. An empty one, as from an empty standard input, goes on to
    // the parser.
    if (!text) {
      if (args.json) {
        // The failed page keeps its place in the array, so the objects stay in the order of the
        // arguments.
        pages.push_back({{"page", page}, {"error", manualFailureText(page, why, limits)}, {"taughtNothing", true}});
      } else {
        // Output is buffered apart from the error stream, so it is flushed first: the message then
        // appears between the right pages on a terminal.
        std::cout.flush();
        std::cerr << "quillo-cli: " << quillo::text::visible(manualFailureText(page, why, limits)) << "\n";
      }
      rc = 1;
      continue;
    }
    quillo::ManualStats stats;
    quillo::ManualInfo info = quillo::detail::parseManual(*text, &stats);
    if (args.json)
      pages.push_back(quillo::cli::manualJson(page, info, stats, origin.path));
    else
      std::cout << quillo::cli::manualText(page, info, stats, wantColour(args));
  }
  // Printed once after the loop, so the output is a single JSON array even when every page failed.
  if (args.json) std::cout << pages.dump(2) << "\n";
  return rc;
}

// The path of this very program, so that the snippet runs it even when it is not on PATH.
std::string selfPath() {
  // readlink does not add a terminating zero, so the string is built from the returned length. If
  // the link cannot be read, the bare name is left for PATH to resolve.
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "quillo-cli";
  return std::string(buf, static_cast<std::size_t>(n));
}

// The window program: QUILLO_PROGRAM when set (packagers, tests), else the quillo installed beside
// this program, else the one of a build tree (src/app/quillo), else "quillo" on PATH.
std::string windowProgram() {
  if (const char* set = std::getenv("QUILLO_PROGRAM"); set && *set) return set;
  const std::string self = selfPath();
  // Keeps the final slash: "/usr/bin/quillo-cli" gives "/usr/bin/". Without a slash, npos + 1
  // wraps to 0 and the folder is empty, so neither candidate is tried.
  const std::string dir = self.substr(0, self.rfind('/') + 1);
  for (const std::string& candidate : {dir + "quillo", dir + "src/app/quillo"})
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  // A name without a slash makes execvp in runOpen search PATH.
  return "quillo";
}

// Starts the window program on its own (a new session, no terminal), handing it the line. The
// window hands it to the running copy when there is one. Only this program is started, with an
// argument vector; the line is never run.
int runOpen(const std::vector<std::string>& argv) {
  // No option besides help is allowed, so a line that begins with a dash has to follow "--".
  Args args = readArgs(argv, {});
  if (args.help) return commandHelp(kOpenHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string text = sourceText(args);
  if (args.texts.empty() || args.texts.front() == "-")
    if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::string program = windowProgram();
  // A pipe closed on exec tells whether the program could be started.
  int report[2];
  // Both ends carry the close-on-exec flag from the start, so a successful exec closes the
  // window's copy without any code of its own.
  if (pipe2(report, O_CLOEXEC) != 0) return usageError(std::strerror(errno));
  const pid_t child = fork();
  if (child < 0) return usageError(std::strerror(errno));
  if (child == 0) {
    close(report[0]);
    // The new session comes before the second fork: the grandchild is then not the session's
    // leader and cannot pick up a controlling terminal.
    setsid();
    const int null = open("/dev/null", O_RDWR);
    // Takes the window off the caller's streams, so that a script reading this program's output is
    // not kept waiting by a window that stays open.
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // The window outlives this program: a grandchild, so that nobody has to wait for it.
    if (fork() != 0) _exit(0);
    // The line is a single element of the vector and passes through no shell, so its quotes,
    // dollars and semicolons arrive unchanged. The null pointer at the end is required by execvp.
    std::vector<char*> words = {const_cast<char*>("quillo"), const_cast<char*>("--explain"), text.data(), nullptr};
    execvp(program.c_str(), words.data());
    // Reached only when execvp failed. The error number is saved first, since write may change it.
    const int why = errno;
    (void)!write(report[1], &why, sizeof why);
    // _exit rather than exit: the stream buffers copied by fork must not be flushed a second time,
    // nor exit handlers run, in this process.
    _exit(127);
  }
  // The parent's own copy of the write end must be closed before reading, or read would wait for
  // ever when the window starts and sends nothing.
  close(report[1]);
  int why = 0;
  // Blocks until an error number arrives or the last write end is closed. A successful exec leaves
  // nothing to read and gives 0; a failed one gives the size of an int.
  const ssize_t n = read(report[0], &why, sizeof why);
  close(report[0]);
  // Collects the first child, which exits right after its own fork, so this does not wait for the
  // window.
  waitpid(child, nullptr, 0);
  if (n == static_cast<ssize_t>(sizeof why)) {
    std::cerr << "quillo-cli: "
              << quillo::text::visible(
                     quillo::tr("impossible de lancer la fenêtre de quillo ({0}) : {1}", {program, std::strerror(why)}))
              << "\n";
    return 1;
  }
  std::cout << quillo::tr("Envoyé à la fenêtre de quillo.") << "\n";
  return 0;
}

int runInit(const std::vector<std::string>& argv) {
  Args args = readArgs(argv, {"--guard", "--key"});
  if (args.help) return commandHelp(kInitHelp);
  if (!args.error.empty()) return usageError(args.error);
  if (args.texts.size() != 1) return usageError("init needs the shell: bash, zsh or fish");
  quillo::cli::ShellInit init;
  init.shell = args.texts.front();
  // The program's full path goes into the script, which the shell will run later from any folder.
  init.program = selfPath();
  init.guard = args.guard;
  const char* envKey = std::getenv("QUILLO_KEY");
  // --key comes first, then QUILLO_KEY if it is not empty, then the default.
  init.key = args.key.value_or(envKey && *envKey ? envKey : std::string(quillo::cli::kDefaultShellKey));
  // Checked after the choice, so a key from the environment goes through the same test before it
  // is written into shell code.
  if (!quillo::cli::safeShellKey(init.key))
    return usageError("--key needs a key in the shell's notation (letters, digits and \\ ^ [ ] _ , . : / -), not " +
                      init.key);
  // The list of known shells is kept in shellInitScript: an unknown name gives no script and
  // becomes an error here.
  auto script = quillo::cli::shellInitScript(init);
  if (!script) return usageError("init needs the shell: bash, zsh or fish, not " + init.shell);
  // Standard output holds the script and nothing else, because the shell evaluates it. Errors go
  // to standard error and leave it empty.
  std::cout << *script;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before any input or output. From here on the C++ streams have buffers of their
  // own, so they should not be mixed with printf or other stdio calls.
  std::ios::sync_with_stdio(false);
  // Set before the arguments are looked at, since even the first usage error is translated.
  quillo::i18n::setLangFromEnvironment();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usageError("missing command");
  const std::string& command = args.front();
  // These words count only in first place; after a command name, -h and --help are handled by
  // readArgs and print that command's own help.
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << quillo::tr(kUsage);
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
  if (command == "open") return runOpen(rest);
  return usageError("unknown command " + command);
}
