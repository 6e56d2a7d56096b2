// quillo-cli: the engine without a window.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/render.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"

namespace {

constexpr const char* kUsage =
    "usage: quillo-cli explain [--json] [COMMAND-LINE]\n"
    "       quillo-cli --help | --version\n"
    "\n"
    "Explains a command line piece by piece, warnings first. Nothing is ever run.\n"
    "With no COMMAND-LINE, the text is read from standard input.\n"
    "\n"
    "  --json      print the explanation as JSON\n"
    "\n"
    "Environment: QUILLO_LANG=en for English (French by default); NO_COLOR turns colours off.\n";

int usageError(const std::string& message) {
  std::cerr << "quillo-cli: " << message << "\n" << kUsage;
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

int runExplain(const std::vector<std::string>& args) {
  bool json = false;
  std::vector<std::string> texts;
  bool onlyText = false;
  for (const auto& a : args) {
    if (!onlyText && a == "--json") json = true;
    else if (!onlyText && a == "--") onlyText = true;
    else if (!onlyText && a.size() > 1 && a[0] == '-' && a != "-") return usageError("unknown option " + a);
    else texts.push_back(a);
  }
  if (texts.size() > 1) return usageError("give the command line as one argument (put it in quotes)");
  std::string src = texts.empty() ? readStdin() : texts.front();
  quillo::Quillo engine;
  quillo::ExplainResult result = engine.explain(src, "bash");
  if (json) std::cout << quillo::cli::explainJson(result).dump(2) << "\n";
  else std::cout << quillo::cli::explainText(result, wantColour());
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
  for (const auto& a : rest)
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
  if (command == "explain") return runExplain(rest);
  return usageError("unknown command " + command);
}
