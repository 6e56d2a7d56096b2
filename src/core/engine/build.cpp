/*
 * Turns what the user filled in for a command into one line of shell text, plus the labels of what
 * is still needed. build sorts the filled options into groups, writes the arguments, then joins
 * everything in the order the record asks for. Typed values normally pass through Writer, which
 * chooses between a stored raw writing, a form that keeps variables active and plain quoting for
 * the target shell. A record with its own format function takes a separate path. A missing value
 * does not stop the build: it is left out of the text and reported.
 */
#include "core/engine/build.h"

#include <algorithm>
#include <optional>

#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

// Works on code points, so a space made of several UTF-8 bytes is removed whole. When all is
// space, b reaches e and the result is empty.
std::string trim(std::string_view s) {
  const std::u32string cps = text::decode(s);
  std::size_t b = 0, e = cps.size();
  while (b < e && text::isSpace(cps[b])) ++b;
  while (e > b && text::isSpace(cps[e - 1])) --e;
  return text::encode(std::u32string_view(cps).substr(b, e - b));
}

bool blank(std::string_view s) { return trim(s).empty(); }

bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// A single-quoted PowerShell string: every single quote inside doubled, the typographic ones
/// too, since PowerShell closes a single-quoted string on any of them.
std::string quotePowershell(std::string_view value) {
  // The first character may not be a dash, so -Force is quoted and PowerShell takes it as text,
  // not as a parameter name. An empty value fails the pattern too and becomes ''.
  static const Pattern bareWord(R"(^[\w.\\/:*?~][\w.\\/:*?~-]*$)");
  if (bareWord.test(value)) return std::string(value);
  std::string out = "'";
  for (char32_t cp : text::decode(value)) {
    text::append(out, cp);
    if (cp == U'\'' || cp == U'\u2018' || cp == U'\u2019' || cp == U'\u201A' || cp == U'\u201B') text::append(out, cp);
  }
  out += "'";
  return out;
}

/// Glob-active bash writing: every character outside the safe set is escaped by a backslash. A
/// line break cannot be escaped that way (backslash-newline is a line continuation that the shell
/// removes), so it is written as the ANSI-C quoted $'\n', which the shell joins to its neighbours.
std::string escapeForGlob(std::string_view value) {
  static const std::string_view safe = ".,/:=@%+*?[]-";
  std::string out;
  for (char32_t cp : text::decode(value)) {
    if (cp == U'\n') {
      out += "$'\\n'";
      continue;
    }
    const bool ascii = cp < 0x80;
    // The cast keeps the low byte only, so U+0141 would pass for the letter A; ascii is therefore
    // tested first.
    const char c = static_cast<char>(cp);
    if (!(ascii && (isWordByte(c) || safe.find(c) != std::string_view::npos))) out += '\\';
    text::append(out, cp);
  }
  return out;
}

// Bash has no escape inside single quotes, so a quote closes the string, is written escaped, and
// reopens it: l'eau gives 'l'\''eau'. An empty value gives '', which still counts as a word.
std::string singleQuoted(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  out += "'";
  return out;
}

/// A value with a variable kept active: between double quotes, with backslash, double quote and
/// backtick escaped, and a tilde that would have expanded (at the start or after ":", before "/",
/// ":" or the end) written $HOME. An exclamation mark is written between single quotes outside the
/// double quotes: inside them an interactive bash would take it for a history expansion.
std::string doubleQuotedExpanding(std::string_view v) {
  // The dollar sign is left active: ~/bin:$PATH gives "$HOME/bin:$PATH", while the tilde in a~b
  // stays.
  std::string out = "\"";
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '~' && (i == 0 || v[i - 1] == ':') && (i + 1 == v.size() || v[i + 1] == '/' || v[i + 1] == ':')) {
      out += "$HOME";
    } else if (c == '\\' || c == '"' || c == '`') {
      out += '\\';
      out += c;
    } else if (c == '!') {
      out += "\"'!'\"";
    } else {
      out += c;
    }
  }
  out += "\"";
  return out;
}

// Holds references only, so it must not outlive the record and the values it was made from.
class Writer {
 public:
  Writer(const CommandRecord& cmd, const FormValues& values) : cmd_(cmd), values_(values) {}

  std::string write(const std::string& value, bool glob = false, bool expand = false) const {
    static const Pattern variable(R"(\$[\w{])");
    // A raw writing, looked up by the exact value, wins over all quoting; an empty one is ignored.
    if (auto it = values_.raws.find(value); it != values_.raws.end() && !it->second.empty()) return it->second;
    if (expand && variable.test(value)) return doubleQuotedExpanding(value);
    return quote(value, cmd_.shell, glob);
  }

  // Quotes only what follows the first equals sign, leaving the name bare: NOM=deux mots gives
  // NOM='deux mots'. With nothing after the sign, or with a raw writing for the whole value, the
  // value goes through write in one piece.
  std::string assign(const std::string& value, bool expand) const {
    static const Pattern assignment(R"(^([\w.-]+=)(.+)$)", Pattern::DotAll);
    if (!values_.raws.contains(value)) {
      if (auto m = assignment.exec(value)) return (*m)[1] + write((*m)[2], false, expand);
    }
    return write(value);
  }

 private:
  const CommandRecord& cmd_;
  const FormValues& values_;
};

// Skipping empty parts avoids doubled separators: "a", "", "b" gives "a b".
std::string joinNonEmpty(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (const auto& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

std::string missingLabel(const ArgRecord& role) { return text::toLower(tr(role.label)); }

// Values reach the format function unquoted, through a getter that returns nothing for an absent,
// blank or checkbox value.
BuildResult buildFormatted(const CommandRecord& cmd, const FormValues& values) {
  BuildResult result;
  const Getter get = [&values](const std::string& key) -> std::optional<std::string> {
    const auto texts = values.texts(key);
    const FormValue* v = values.find(key);
    // A ticked box has the text "true", which must not end up in the command as a word.
    if (texts.empty() || !v || std::holds_alternative<bool>(*v)) return std::nullopt;
    std::string joined = trim(text::join(texts, " "));
    if (joined.empty()) return std::nullopt;
    return joined;
  };
  result.text = cmd.format(get);
  for (const auto& role : cmd.args)
    if (role.required && !values.filled(role.name)) result.missing.push_back(missingLabel(role));
  return result;
}

}  // namespace

// ---- FormValues ------------------------------------------------------------------------------

const FormValue* FormValues::find(const std::string& key) const {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

std::vector<std::string> FormValues::texts(const std::string& key) const {
  const FormValue* v = find(key);
  if (!v) return {};
  // A ticked box counts as one text, so filled treats boxes and typed values alike; an unticked
  // one counts as empty.
  if (const auto* b = std::get_if<bool>(v)) return *b ? std::vector<std::string>{"true"} : std::vector<std::string>{};
  if (const auto* s = std::get_if<std::string>(v)) {
    std::string t = trim(*s);
    if (t.empty()) return {};
    return {std::move(t)};
  }
  // List entries that are blank are dropped, but the others keep their outer spaces, unlike a
  // single string.
  std::vector<std::string> out;
  for (const auto& entry : std::get<std::vector<std::string>>(*v))
    if (!blank(entry)) out.push_back(entry);
  return out;
}

bool FormValues::filled(const std::string& key) const { return !texts(key).empty(); }

// Tells a ticked box from the typed word "true", which texts cannot do.
bool FormValues::isTrue(const std::string& key) const {
  const FormValue* v = find(key);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

// ---- quote -----------------------------------------------------------------------------------

std::string quote(std::string_view value, Shell shell, bool glob) {
  if (shell == Shell::powershell) return quotePowershell(value);
  static const Pattern plainWord(R"(^[\w.,\/:=@%+-]+$)");
  // A tilde after other characters, as in notes.txt~ or notes.txt~2, is not expanded by the shell
  // and needs no quotes.
  static const Pattern backupName(R"(^[\w.\/-]+~\d*$)");
  if (plainWord.test(value) || value == "~" || backupName.test(value)) return std::string(value);
  // The tilde must stay outside the quotes to mean the home folder: ~/Mes documents gives ~/'Mes
  // documents'.
  if (value.starts_with("~/")) {
    if (value.size() == 2) return "~/";
    return "~/" + quote(value.substr(2), shell, glob);
  }
  if (glob && value.find_first_of("*?") != std::string_view::npos) return escapeForGlob(value);
  return singleQuoted(value);
}

// ---- build -----------------------------------------------------------------------------------

BuildResult build(const CommandRecord& cmd, const FormValues& values) {
  if (cmd.format) return buildFormatted(cmd, values);

  static const Pattern shortFlag(R"(^-\w$)");
  // Needs a character after the dash, so a lone "-" does not count.
  static const Pattern dashWord(R"(^-.)", Pattern::DotAll);
  const bool bash = cmd.shell != Shell::powershell;
  const Writer w(cmd, values);
  BuildResult result;

  // Roles made unnecessary by a filled option.
  std::vector<std::string> replaced;
  // A role listed here is skipped below, together with its check for being required.
  for (const auto& opt : cmd.options)
    if (!opt.replaces.empty() && values.filled(opt.key())) replaced.push_back(opt.replaces);

  // Options, in catalogue order.
  bool persist = false;
  std::string beforeText;
  std::vector<std::string> tailParts;
  std::string cluster;
  std::optional<std::string> merged;
  std::vector<std::string> options;
  for (const auto& opt : cmd.options) {
    const std::string& flag = opt.key();
    if (!values.filled(flag)) continue;
    // An option that can take a value is written as a bare flag when its entry is just a ticked
    // box.
    const bool flagOnly = !opt.value || values.isTrue(flag);
    if (opt.persist) {
      persist = true;
    } else if (!opt.before.empty()) {
      beforeText = (values.sudo ? "sudo " : "") + opt.before + " && ";
    } else if (opt.tail) {
      if (flagOnly) {
        tailParts.push_back(flag);
      } else {
        for (const auto& v : values.texts(flag)) tailParts.push_back(flag + " " + w.write(v));
      }
    } else if (flagOnly) {
      // Short flags are gathered, so -l and -a come out as -la; exact records and PowerShell keep
      // them apart.
      if (bash && !cmd.exact && shortFlag.test(flag))
        cluster += flag[1];
      else
        options.push_back(flag);
    } else {
      // The flag is repeated for each value, as in --exclude=a --exclude=b.
      for (const auto& v : values.texts(flag)) {
        if (flag == cmd.mergeLast)
          merged = w.write(v);
        else
          // A value written against its flag (-dusage=50, -p1) is glued to it: apart, it would
          // be read as the next word.
          options.push_back(flag + (flag.starts_with("--") ? "=" : opt.attached() ? "" : " ") + w.write(v));
      }
    }
  }
  // The merged flag goes last in the cluster so that its value follows it directly: -c, -z and a
  // mergeLast of -f give -czf followed by the file. The size check protects the access to its
  // letter.
  if (merged && cmd.mergeLast.size() >= 2)
    options.insert(options.begin(), "-" + cluster + cmd.mergeLast[1] + " " + *merged);
  else if (!cluster.empty())
    options.insert(options.begin(), "-" + cluster);

  // Arguments, in role order.
  bool needsMarker = false;
  std::vector<std::string> args;
  for (const auto& role : cmd.args) {
    if (std::find(replaced.begin(), replaced.end(), role.name) != replaced.end()) continue;
    const auto texts = values.texts(role.name);
    if (texts.empty()) {
      if (role.required) result.missing.push_back(missingLabel(role));
      continue;
    }
    std::vector<std::string> written;
    for (const auto& v : texts) {
      // A value like -notes.txt would be read as an option, so it calls for the "--" marker unless
      // the record's positional pattern accepts it.
      if (dashWord.test(v) && !(cmd.positional && cmd.positional->test(v))) needsMarker = true;
      if (role.raw)
        written.push_back(v);
      else if (role.assign)
        written.push_back(w.assign(v, role.expand));
      else
        written.push_back(w.write(v, role.glob));
    }
    // PowerShell separates the items of a list with commas, and the parameter name is put once
    // before them.
    std::string joined = text::join(written, bash ? " " : ", ");
    if (!bash && !role.flag.empty()) joined = role.flag + " " + joined;
    args.push_back(std::move(joined));
  }
  if (needsMarker && bash && !cmd.exact && !cmd.noDash && !args.empty()) args.insert(args.begin(), "--");

  // Needs, in order.
  for (const auto& need : cmd.needs) {
    if (!need.when.empty() && !values.filled(need.when)) continue;
    bool met = false;
    // One filled key is enough; a need with no keys is never met.
    for (const auto& key : need.any) met = met || values.filled(key);
    if (!met) result.missing.push_back(tr(need.msg));
  }

  // The main word, then the body in the record's order, then the tail.
  const auto words = text::split(cmd.name, ' ');
  // Splits git commit into the main word git and the subcommand commit, so options can go between
  // them. The name must hold at least one word.
  const std::string& main = words.front();
  const std::vector<std::string> sub(words.begin() + 1, words.end());
  std::vector<std::string> parts;
  const auto add = [&parts](const std::vector<std::string>& list) {
    parts.insert(parts.end(), list.begin(), list.end());
  };
  parts.push_back((values.sudo ? "sudo " : "") + main);
  // PowerShell puts arguments before options unless the record asks for options first.
  if (cmd.order == BuildOrder::optionsSubArgs) {
    add(options), add(sub), add(args);
  } else if (cmd.order == BuildOrder::subArgsOptions || !bash) {
    add(sub), add(args), add(options);
  } else {
    add(sub), add(options), add(args);
  }
  add(tailParts);
  std::string line = beforeText + joinNonEmpty(parts, " ");

  if (persist) {
    // Double quotes are chosen for a line that has single quotes but nothing active inside double
    // ones: alias ll='ls -l' is echoed as "alias ll='ls -l'" without any '\'' sequences.
    const bool doubleQuotable =
        line.find('\'') != std::string::npos && line.find_first_of("\"$`\\!") == std::string::npos;
    const std::string kept = doubleQuotable ? "\"" + line + "\"" : quote(line, Shell::bash);
    // The command also runs now, and the line is added to the file only if it succeeds.
    line += " && echo " + kept + " >> ~/.bashrc";
  }
  result.text = std::move(line);
  return result;
}

}  // namespace quillo
