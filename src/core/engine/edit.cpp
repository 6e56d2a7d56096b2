// Round-trip editing: which explained commands their form reproduces exactly, with the values
// that rebuild them and the stretch of the explained text they occupy.
#include "core/engine/edit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/quillo.h"
#include "core/engine/tokenizer.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

using Span = std::pair<int, int>;

/// Byte offsets of UTF-16 offsets of one text, asked in (mostly) increasing order: each answer
/// walks on from the previous one instead of from the start of the text.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view src) : src_(src) {}
  std::size_t operator()(int u16) {
    // An offset behind the last one restarts from the beginning of the text, so answers stay right
    // in any order and only the walk gets longer.
    if (u16 < u16_) u16_ = 0, byte_ = 0;
    const std::string_view rest = src_.substr(byte_);
    const std::size_t step = text::byteOffsetOfUtf16(rest, u16 - u16_);
    // Short of u16 when it falls inside a character; the next walk starts from where this stopped.
    u16_ += text::utf16Length(rest.substr(0, step));
    byte_ += step;
    return byte_;
  }

 private:
  std::string_view src_;
  int u16_ = 0;
  std::size_t byte_ = 0;
};

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// A run of blanks counts as one separator and blanks at either end add nothing, so "0  5 * * 1"
// gives five fields and no empty one.
std::vector<std::string> scheduleFields(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) out.push_back(std::move(cur));
      // push_back may have moved from cur, which leaves its content unspecified; clearing makes it
      // a known empty string for the next field.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

/// The option keys met, as the round trip compares them: in order for an ordered command, sorted
/// otherwise; repeats kept.
std::vector<std::string> comparedOrder(const CommandRecord& cmd, const ParseContext& ctx) {
  std::vector<std::string> keys = ctx.order;
  // With sorting, "-l -a" and "-a -l" compare equal, while "-v -v" still differs from "-v".
  if (!cmd.ordered) std::sort(keys.begin(), keys.end());
  return keys;
}

bool isOptionKey(const CommandRecord& cmd, const std::string& key) {
  return std::any_of(cmd.options.begin(), cmd.options.end(), [&](const OptionRecord& o) { return o.key() == key; });
}

}  // namespace

namespace detail {

FormValues editValues(const ParsedCommand& parsed) {
  FormValues values;
  const auto& words = parsed.words;
  // Set only when sudo stands right before the command word: in "sudo -u bob ls", with head at 3,
  // the word checked is bob and the flag stays false.
  values.sudo = parsed.head > 0 && parsed.head <= words.size() && words[parsed.head - 1].value == "sudo";
  // Keyed by the word's value: when two words share a value, the raw text of the later one is
  // kept.
  for (std::size_t i = parsed.head; i < words.size(); ++i) values.raws[words[i].value] = words[i].raw;

  const ParseContext& ctx = parsed.ctx;
  for (const auto& key : ctx.order) {
    // ctx.order repeats a key met several times; the first visit already stores all its recorded
    // values.
    if (values.find(key)) continue;
    const auto& recorded = ctx.args(key);
    if (recorded.size() > 1)
      values.set(key, recorded);
    else if (recorded.size() == 1)
      values.set(key, recorded.front());
    else
      values.set(key, true);
  }
  if (parsed.cmd) {
    for (const auto& role : parsed.cmd->args) {
      const auto& recorded = ctx.args(role.name);
      if (recorded.empty() || values.find(role.name)) continue;
      if (role.many)
        values.set(role.name, recorded);
      else
        values.set(role.name, recorded.front());
    }
  }
  return values;
}

}  // namespace detail

EditIndex::EditIndex(std::string_view src) : src_(src), length_(text::utf16Length(src)) {
  // In ASCII text a UTF-16 offset is also the byte offset, so no table is built; byteAt reads an
  // empty table as that case.
  if (std::all_of(src_.begin(), src_.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
  ByteCursor bytes(src_);
  bytes_.reserve(static_cast<std::size_t>(length_) + 1);
  for (int u = 0; u <= length_; ++u) bytes_.push_back(static_cast<std::uint32_t>(bytes(u)));
}

std::size_t EditIndex::byteAt(int u16) const {
  if (bytes_.empty()) return std::min(static_cast<std::size_t>(u16), src_.size());
  return bytes_[static_cast<std::size_t>(std::clamp(u16, 0, length_))];
}

bool EditIndex::readFromSource(const ExplainPart& part, const std::vector<Token>& words) const {
  if (words.empty() || part.start < 0 || part.end < part.start || part.end > length_) return false;
  for (const auto& w : words) {
    // (a time prefix stands before the command's own stretch)
    if (w.start < 0 || w.end > part.end || w.end < w.start) return false;
    const std::size_t from = byteAt(w.start);
    const std::size_t to = byteAt(w.end);
    // Offsets taken from another text can lie in range too, so the bytes at that place are
    // compared as well.
    if (std::string_view(src_).substr(from, to - from) != w.raw) return false;
  }
  return true;
}

std::optional<EditChange> Quillo::edit(std::string_view src, const ExplainPart& part) const {
  if (part.isOp()) return std::nullopt;
  return edit(EditIndex(src), part);
}

std::optional<EditChange> Quillo::edit(const EditIndex& text, const ExplainPart& part) const {
  if (part.isOp()) return std::nullopt;

  if (part.cron && part.cron->wholeText && part.cron->user.empty()) {
    const CommandRecord* entry = nullptr;
    for (const auto& c : data_.commands)
      if (c.format) {
        entry = &c;
        break;
      }
    if (!entry) return std::nullopt;
    const auto schedule = scheduleFields(part.cron->schedule);
    // A shorthand such as @daily is a single field and ends here.
    if (schedule.size() != 5) return std::nullopt;
    FormValues values;
    values.set("minute", schedule[0]);
    values.set("heure", schedule[1]);
    values.set("jour", schedule[2]);
    values.set("mois", schedule[3] == "*" ? std::string() : schedule[3]);
    values.set("semaine", schedule[4] == "*" ? std::string() : schedule[4]);
    values.set("command", part.cron->command);
    // Runs of blanks between the fields and around the command are evened out, so spacing alone
    // does not refuse the edit.
    const std::string expected = text::join(schedule, " ") + " " + trimmed(part.cron->command);
    if (build(*entry, values).text != expected) return std::nullopt;
    return EditChange{0, text.utf16Length(), entry, std::move(values)};
  }

  if (part.cron) return std::nullopt;  // one line of a crontab: the form rebuilds a whole text only
  if (!part.parsed || !part.parsed->cmd) return std::nullopt;
  const ParsedCommand& parsed = *part.parsed;
  const CommandRecord& cmd = *parsed.cmd;
  const auto& words = parsed.words;
  if (parsed.head >= words.size()) return std::nullopt;
  // editValues does not carry these over, so the form would lose them.
  if (!parsed.globals.empty()) return std::nullopt;
  if (std::any_of(part.items.begin(), part.items.end(), [](const ExplainItem& it) { return it.unknown; }))
    return std::nullopt;
  if (cmd.fromManual) return std::nullopt;
  for (const auto& key : parsed.ctx.order)
    if (const OptionRecord* opt = cmd.findOption(key); opt && opt->manual) return std::nullopt;
  if (cmd.shell != Shell::bash) return std::nullopt;
  if (cmd.canEdit && !cmd.canEdit(parsed.ctx)) return std::nullopt;
  const int lastEnd = words.back().end;
  // In "ls > out -l" the redirection starts at 3 and the last word ends at 11: replacing that
  // stretch would erase it, so the edit is refused. In "ls -l > out" it starts at 6, after the
  // last word's end at 5, and stays outside the stretch. A negative start means the item has no
  // position.
  for (const auto& item : part.items)
    if (item.start >= 0 && item.start < lastEnd) return std::nullopt;
  for (const auto& key : parsed.ctx.order)
    if (!isOptionKey(cmd, key)) return std::nullopt;
  // A part lifted from a redirection target was read from another text.
  if (!text.readFromSource(part, words)) return std::nullopt;

  FormValues values = detail::editValues(parsed);

  FormValues plain = values;
  // The comparison is about the command alone; the returned values keep the flag, and the start
  // computed at the end takes in the sudo word.
  plain.sudo = false;
  const std::string rebuilt = build(cmd, plain).text;
  const auto tok = tokenize(rebuilt, Shell::bash);
  if (tok.unclosed || tok.tokens.empty()) return std::nullopt;
  for (const auto& t : tok.tokens)
    if (t.type != TokenType::word) return std::nullopt;

  // The built text goes back through the parser and must lead to the same record object, the same
  // option keys and the same arguments. Comparing the texts themselves would refuse a mere change
  // of quotes or of option order.
  const ExplainPart again = parseCommand(tok.tokens, Shell::bash);
  if (!again.parsed || again.parsed->cmd != &cmd) return std::nullopt;
  if (comparedOrder(cmd, again.parsed->ctx) != comparedOrder(cmd, parsed.ctx)) return std::nullopt;
  if (again.parsed->ctx.allArgs() != parsed.ctx.allArgs()) return std::nullopt;

  for (std::size_t i = parsed.head; i < words.size(); ++i) {
    const std::string& raw = words[i].raw;
    // Quotes decide whether the shell expands these characters ("$HOME" against '$HOME'), so such
    // a word must come back with its raw text unchanged. It may stand anywhere among the rebuilt
    // words.
    if (raw.find_first_of("$`\\") == std::string::npos) continue;
    if (std::none_of(tok.tokens.begin(), tok.tokens.end(), [&](const Token& t) { return t.raw == raw; }))
      return std::nullopt;
  }

  const int start = values.sudo ? words[parsed.head - 1].start : words[parsed.head].start;
  return EditChange{start, lastEnd, &cmd, std::move(values)};
}

}  // namespace quillo
