#include "cli/shell_init.h"

#include <utility>
#include <vector>

#include "core/i18n.h"

namespace quillo::cli {

namespace {

// A word in single quotes for bash and zsh: each ' becomes '\''.
std::string posixQuote(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// A word in single quotes for fish, where \ and ' are escaped inside the quotes.
std::string fishQuote(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// Replaces each @NAME@ of the template by its value, in one pass, so that a value is never read
// as a name.
std::string fill(std::string_view script, const std::vector<std::pair<std::string_view, std::string>>& values) {
  std::string out;
  std::size_t i = 0;
  while (i < script.size()) {
    bool replaced = false;
    if (script[i] == '@') {
      for (const auto& [name, value] : values) {
        if (script.substr(i + 1, name.size()) == name && script.substr(i + 1 + name.size(), 1) == "@") {
          out += value;
          i += name.size() + 2;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += script[i++];
  }
  return out;
}

// The answer that lets a dangerous line run: "o" (oui) is also accepted in French.
std::string yesLetters() { return i18n::lang() == "fr" ? "oOyY" : "yY"; }

// The key runs a shell function bound with bind -x; readline puts the prompt and the line back
// after it, with the cursor where it was. The guard binds Enter to a macro of two keys: the first
// runs the check, the second accepts the line, unless the check has just bound it to a redraw
// because the user said no (the line then stays, ready to edit).
constexpr const char* kBash = R"(# quillo: @KEYNAME@ explains the line being typed, warnings first; nothing is run.
__quillo_cli=@PROGRAM@
__quillo_explain() {
  [[ -n $READLINE_LINE ]] || return 0
  "$__quillo_cli" explain -- "$READLINE_LINE"
}
bind -x '"@KEY@": __quillo_explain'
)";

constexpr const char* kBashGuard =
    R"(# quillo: Enter asks before a line with a danger runs; any other line runs at once.
__quillo_guard() {
  bind '"\C-x\C-q2": accept-line'
  [[ -n $READLINE_LINE ]] || return 0
  local line=$READLINE_LINE out answer=
  # The line as bash will run it, with its history expansions made.
  if [[ $- == *H* && $line == *'!'* ]]; then
    line=$(history -p -- "$READLINE_LINE" 2>/dev/null) || line=$READLINE_LINE
  fi
  out=$(COLUMNS=${COLUMNS:-} "$__quillo_cli" explain --fail-on=danger --warnings-only -- "$line" 2>/dev/null)
  [[ $? == 3 ]] || return 0
  printf '%s\n' "$out"
  read -r -s -n 1 -p @ASK@ answer </dev/tty
  printf '%s\n' "$answer"
  [[ $answer == [@YES@] ]] && return 0
  bind '"\C-x\C-q2": redraw-current-line'
}
bind -x '"\C-x\C-q1": __quillo_guard'
bind '"\C-x\C-q2": accept-line'
bind '"\C-m": "\C-x\C-q1\C-x\C-q2"'
bind '"\C-j": "\C-x\C-q1\C-x\C-q2"'
)";

// zle -I lets the widget write below the prompt; zle draws the prompt and the buffer again when
// the widget returns. The guard replaces accept-line and calls the original, .accept-line.
constexpr const char* kZsh = R"(# quillo: @KEYNAME@ explains the line being typed, warnings first; nothing is run.
typeset -g __quillo_cli=@PROGRAM@
__quillo_explain() {
  [[ -n $BUFFER ]] || return 0
  zle -I
  print
  "$__quillo_cli" explain -- "$BUFFER"
}
zle -N __quillo_explain
bindkey '@KEY@' __quillo_explain
)";

constexpr const char* kZshGuard = R"(# quillo: Enter asks before a line with a danger runs; any other line runs at once.
__quillo_accept_line() {
  if [[ -n $BUFFER ]]; then
    local out answer=
    out=$(COLUMNS=$COLUMNS "$__quillo_cli" explain --fail-on=danger --warnings-only --color=never -- "$BUFFER" 2>/dev/null)
    if [[ $? == 3 ]]; then
      # The warnings and the question below the line; read -k takes one key at once.
      zle -M "$out"$'\n'@ASK@
      zle -R
      read -k 1 answer
      zle -M ""
      [[ $answer == [@YES@] ]] || return 0
    fi
  fi
  zle .accept-line
}
zle -N accept-line __quillo_accept_line
)";

// commandline gives the whole buffer, with its line breaks; repaint draws the prompt again.
constexpr const char* kFish = R"(# quillo: @KEYNAME@ explains the line being typed, warnings first; nothing is run.
set -g __quillo_cli @PROGRAM@
function __quillo_explain
    set -l line (commandline | string collect)
    test -n "$line"; or return
    echo
    $__quillo_cli explain -- "$line"
    commandline -f repaint
end
bind @KEY@ __quillo_explain
)";

constexpr const char* kFishGuard =
    R"(# quillo: Enter asks before a line with a danger runs; any other line runs at once.
function __quillo_guard
    set -l line (commandline | string collect)
    if test -n "$line"
        set -l out (COLUMNS=$COLUMNS $__quillo_cli explain --fail-on=danger --warnings-only -- "$line" 2>/dev/null)
        if test $status -eq 3
            echo
            printf '%s\n' $out
            read -l -n 1 -P @ASK@ answer </dev/tty
            if not string match -q -r -- '^[@YES@]$' "$answer"
                commandline -f repaint
                return
            end
        end
    end
    commandline -f execute
end
bind \r __quillo_guard
bind \n __quillo_guard
)";

// "\ei" as people say it.
std::string keyName(std::string_view key) {
  if (key.size() == 3 && key[0] == '\\' && key[1] == 'e') return "Alt-" + std::string(1, key[2]);
  return std::string(key);
}

}  // namespace

bool safeShellKey(std::string_view key) {
  if (key.empty() || key.size() > 16) return false;
  for (char c : key) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && std::string_view("\\^[]_,.:/-").find(c) == std::string_view::npos) return false;
  }
  return true;
}

std::optional<std::string> shellInitScript(const ShellInit& init) {
  std::string script;
  std::string program;
  if (init.shell == "bash") {
    script = std::string(kBash) + (init.guard ? kBashGuard : "");
    program = posixQuote(init.program);
  } else if (init.shell == "zsh") {
    script = std::string(kZsh) + (init.guard ? kZshGuard : "");
    program = posixQuote(init.program);
  } else if (init.shell == "fish") {
    script = std::string(kFish) + (init.guard ? kFishGuard : "");
    program = fishQuote(init.program);
  } else {
    return std::nullopt;
  }
  const std::string ask = tr("Lancer quand même ? [o/N] ");
  return fill(script, {{"KEYNAME", keyName(init.key)},
                       {"PROGRAM", program},
                       {"KEY", init.key},
                       {"ASK", init.shell == "fish" ? fishQuote(ask) : posixQuote(ask)},
                       {"YES", yesLetters()}});
}

}  // namespace quillo::cli
