#include "cli/render.h"

#include <algorithm>

#include "core/engine/cron.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::cli {

namespace {

using nlohmann::ordered_json;

// The kind's id comes last: it was added after the other fields, which keep their places.
ordered_json noticeJson(const Notice& n) {
  ordered_json j{{"level", levelName(n.level)}, {"text", n.text.str()}, {"id", n.id}};
  if (!n.lines.empty()) j["lines"] = n.lines;
  return j;
}

ordered_json partJson(const ExplainPart& p, std::time_t now);

// A part's "type" in the JSON answer.
const char* partTypeName(PartType type) {
  switch (type) {
    case PartType::command:
      return "command";
    case PartType::op:
      return "op";
    case PartType::structure:
      return "structure";
  }
  return "command";
}

ordered_json partsJson(const std::vector<ExplainPart>& parts, std::time_t now) {
  ordered_json out = ordered_json::array();
  for (const auto& p : parts) out.push_back(partJson(p, now));
  return out;
}

// The next runs of a crontab line (none for @reboot, a schedule that never comes, or a wrong one).
std::vector<CronTime> nextRuns(const ExplainPart& p, std::time_t now) {
  if (!p.cron) return {};
  auto schedule = parseCronSchedule(p.cron->schedule);
  return schedule ? cronNextRuns(*schedule, now, 5) : std::vector<CronTime>{};
}

ordered_json partJson(const ExplainPart& p, std::time_t now) {
  if (p.isOp()) return ordered_json{{"type", partTypeName(p.type)}, {"raw", p.raw}, {"desc", p.desc.str()}};
  ordered_json j;
  j["type"] = partTypeName(p.type);
  j["name"] = p.name;
  j["summary"] = p.summary.str();
  j["known"] = p.known;
  j["complete"] = p.complete;
  ordered_json items = ordered_json::array();
  for (const auto& it : p.items) {
    ordered_json item{{"raw", it.raw}, {"desc", it.desc.str()}};
    if (it.unknown) item["unknown"] = true;
    if (!it.warn.empty()) item["warn"] = tr(it.warn);
    if (it.start >= 0) item["start"] = it.start;
    items.push_back(std::move(item));
  }
  j["items"] = std::move(items);
  ordered_json nested = ordered_json::array();
  for (const auto& n : p.nested)
    nested.push_back(ordered_json{{"label", tr(n.label)}, {"parts", partsJson(n.parts, now)}});
  j["nested"] = std::move(nested);
  ordered_json warnings = ordered_json::array();
  for (const auto& w : p.warnings) warnings.push_back(noticeJson(w));
  j["warnings"] = std::move(warnings);
  if (p.manual) {
    ordered_json manual;
    if (p.manual->cmd) manual["cmd"] = p.manual->cmd->name;
    ordered_json pages = ordered_json::array();
    for (const auto& page : p.manual->pages) {
      ordered_json pj{{"page", page.page}};
      if (!page.key.empty()) pj["key"] = page.key;
      pages.push_back(std::move(pj));
    }
    manual["pages"] = std::move(pages);
    j["manual"] = std::move(manual);
  }
  if (!p.alias.empty()) j["alias"] = p.alias;
  if (p.start >= 0) {
    j["start"] = p.start;
    j["end"] = p.end;
  }
  if (p.cron) {
    ordered_json next = ordered_json::array();
    for (const auto& run : nextRuns(p, now)) next.push_back(run.iso());
    j["next"] = std::move(next);
    if (!p.cron->user.empty()) j["user"] = p.cron->user;
  }
  return j;
}

// Every text that reaches the terminal goes through v(): the line, page names and page texts come
// from outside and could otherwise carry escape sequences that clear the screen or hide a warning.
std::string v(const std::string& s) { return text::visible(s); }

// The columns of v(s), without keeping v(s).
std::size_t visibleWidth(std::string_view s) {
  thread_local std::string shown;
  shown.clear();
  text::appendVisible(shown, s);
  return text::displayWidth(shown);
}

struct Style {
  bool on;
  // Styles a text, made visible first: the only escape sequences written are these.
  std::string operator()(const char* code, const std::string& s) const {
    return on ? std::string("\033[") + code + "m" + v(s) + "\033[0m" : v(s);
  }
  // The same, appended to out.
  void append(std::string& out, const char* code, std::string_view s) const {
    if (on) {
      out += "\033[";
      out += code;
      out += 'm';
    }
    text::appendVisible(out, s);
    if (on) out += "\033[0m";
  }
};

struct Clock {
  std::time_t now;
  const CronNames& names;
  int year;           // of `now`, in local time
  std::size_t width;  // of the terminal, 0 for no wrapping
};

// The text cut at blanks into lines of at most `first` columns, then `rest` columns (0: no
// limit). A word longer than a line (an address, a path) stays whole on its own line.
std::vector<std::string> wrapWords(const std::string& text, std::size_t first, std::size_t rest) {
  if (first == 0 && rest == 0) {
    // No limit: one line, the words joined as they were, less a blank that ends the text.
    std::vector<std::string> one{text};
    if (!text.empty() && text.back() == ' ') one.front().pop_back();
    return one;
  }
  std::vector<std::string> lines(1);
  std::size_t used = 0;
  std::size_t limit = first;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    const std::size_t w = text::displayWidth(word);
    if (used > 0 && limit > 0 && used + 1 + w > limit) {
      lines.emplace_back();
      used = 0;
      limit = rest;
    }
    if (used > 0) {
      lines.back() += ' ';
      ++used;
    }
    lines.back() += word;
    used += w;
    i = end + 1;
  }
  return lines;
}

// A line made of a lead (already styled, `leadWidth` columns wide) and a text wrapped to the
// terminal, its further lines starting under the text's first column; when the lead leaves too
// little room, they start a third of the way in, and when it leaves almost none, the text starts
// on the next line.
// Appended to out.
void hanging(std::string& out, std::string_view lead, std::size_t leadWidth, const std::string& text, std::size_t width,
             const Style& style, const char* code) {
  auto styled = [&](const std::string& line) { return code ? style(code, line) : line; };
  if (width == 0) {
    // v(v(text)) is v(text): the text is made visible once.
    out += lead;
    if (code)
      style.append(out, code, text);
    else
      text::appendVisible(out, text);
    out += '\n';
    return;
  }
  const std::size_t hang = width >= leadWidth + 20 ? leadWidth : std::min(leadWidth, width / 3);
  const std::size_t first = width > leadWidth ? width - leadWidth : 0;
  const std::size_t rest = width > hang ? width - hang : 1;
  const bool nextLine = first < 10 && text::displayWidth(v(text)) > first;
  const std::vector<std::string> lines = wrapWords(v(text), nextLine ? rest : first, rest);
  out += lead;
  std::size_t k = 0;
  if (!nextLine) out += styled(lines[k++]);
  out += "\n";
  for (; k < lines.size(); ++k) out += std::string(hang, ' ') + styled(lines[k]) + "\n";
}

int localYear(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_year + 1900;
}

const std::string kLineFeedShown = "↵";

// sink: the text rendered so far is written there now and then, so that a long explanation is
// never held whole as text too.
void renderParts(const std::vector<ExplainPart>& parts, const Style& style, const std::string& indent,
                 const Clock& clock, std::string& out, std::ostream* sink = nullptr) {
  constexpr std::size_t kFlushAt = std::size_t{64} << 10;
  std::string lead;  // the start of an item's line, made again for each
  for (const auto& p : parts) {
    if (sink && out.size() >= kFlushAt) {
      *sink << out;
      out.clear();
    }
    if (p.isOp()) {
      const std::string& shown = p.raw == "\n" ? kLineFeedShown : p.raw;
      lead.clear();
      lead += indent;
      style.append(lead, "1;36", shown);
      lead += "  ";
      hanging(out, lead, indent.size() + visibleWidth(shown) + 2, p.desc.str(), clock.width, style, nullptr);
      continue;
    }
    const std::string dash = p.name.empty() || p.summary.empty() ? "" : " — ";
    out += indent;
    if (!p.name.empty()) style.append(out, "1", p.name);
    if (p.summary.empty()) {
      out += "\n";
    } else {
      // The summary's further lines start four columns in, under the pieces.
      const std::size_t leadWidth = indent.size() + visibleWidth(p.name) + text::displayWidth(dash);
      const std::size_t room = clock.width > indent.size() + 24 ? clock.width : 0;
      const std::vector<std::string> lines =
          wrapWords(v(p.summary.str()), room > leadWidth ? room - leadWidth : 0, room ? room - indent.size() - 4 : 0);
      auto styled = [&](const std::string& line) {
        if (p.known)
          out += line;
        else
          style.append(out, "35", line);
      };
      out += dash;
      styled(lines.front());
      out += "\n";
      for (std::size_t k = 1; k < lines.size(); ++k) {
        out += indent;
        out += "    ";
        styled(lines[k]);
        out += "\n";
      }
    }
    if (auto runs = nextRuns(p, clock.now); !runs.empty())
      hanging(out, indent + "    ", indent.size() + 4,
              tr("Prochaines exécutions : {0}", {cronRunsText(runs, clock.names, clock.year)}), clock.width, style,
              "36");
    // Descriptions line up in a column after the pieces, up to a width beyond which a long piece
    // simply pushes its own description along.
    constexpr std::size_t kMaxColumn = 24;
    std::size_t column = 0;
    for (const auto& it : p.items) {
      std::size_t width = visibleWidth(it.raw);
      if (width <= kMaxColumn) column = std::max(column, width);
    }
    for (const auto& it : p.items) {
      std::size_t width = visibleWidth(it.raw);
      std::string desc = it.desc.str();
      if (!it.warn.empty()) desc += "  ⚠";
      lead.clear();
      lead += indent;
      lead += "    ";
      style.append(lead, it.unknown ? "35" : "32", it.raw);
      lead.append(width < column ? column - width : 0, ' ');
      lead += "  ";
      hanging(out, lead, indent.size() + 4 + std::max(width, column) + 2, desc, clock.width, style, nullptr);
    }
    for (const auto& n : p.nested) {
      out += indent;
      out += "    ";
      style.append(out, "2", tr(n.label) + tr(" : "));
      out += "\n";
      renderParts(n.parts, style, indent + "      ", clock, out);
    }
  }
}

}  // namespace

namespace {

// A value as dump(2) writes it inside an object or array at this depth.
std::string indented(const ordered_json& value, int depth) {
  std::string text = value.dump(2);
  const std::string pad(static_cast<std::size_t>(2 * depth), ' ');
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    out += ch;
    if (ch == '\n') out += pad;
  }
  return out;
}

}  // namespace

void writeExplainJson(std::ostream& out, const ExplainResult& result, std::time_t now) {
  // The text explainJson(result, now).dump(2) gives, written one part at a time: the parts of a
  // long script are not all held as JSON at once.
  ordered_json head;
  head["version"] = 1;
  head["shell"] = shellName(result.shell);
  std::string text = head.dump(2);
  text.resize(text.size() - 2);  // the object's closing "\n}"
  out << text << ",\n  \"parts\": ";
  if (result.parts.empty()) {
    out << "[]";
  } else {
    out << "[\n";
    for (std::size_t i = 0; i < result.parts.size(); ++i) {
      out << "    " << indented(partJson(result.parts[i], now), 2) << (i + 1 < result.parts.size() ? ",\n" : "\n");
    }
    out << "  ]";
  }
  ordered_json tail =
      explainJson(ExplainResult{result.shell, {}, result.warnings, result.complete, result.errorAt}, now);
  tail.erase("version");
  tail.erase("shell");
  tail.erase("parts");
  for (auto it = tail.begin(); it != tail.end(); ++it)
    out << ",\n  " << ordered_json(it.key()).dump() << ": " << indented(it.value(), 1);
  out << "\n}\n";
}

ordered_json explainJson(const ExplainResult& result, std::time_t now) {
  ordered_json j;
  // The version of this answer's shape: it grows fields without changing this number, and only a
  // change that breaks a reader raises it.
  j["version"] = 1;
  j["shell"] = shellName(result.shell);
  j["parts"] = partsJson(result.parts, now);
  ordered_json warnings = ordered_json::array();
  for (const auto& w : result.warnings) warnings.push_back(noticeJson(w));
  j["warnings"] = std::move(warnings);
  j["complete"] = result.complete;
  if (result.errorAt >= 0)
    j["error"] = ordered_json{{"at", result.errorAt}, {"text", result.warnings.front().text.str()}};
  return j;
}

std::string warningsText(const ExplainResult& result, bool colour, std::size_t width) {
  Style style{colour};
  std::string out;
  for (const auto& w : result.warnings) {
    bool isDanger = w.level == Level::danger;
    std::string label = "⚠ " + tr(isDanger ? "Danger" : "Attention");
    hanging(out, style(isDanger ? "1;31" : "1;33", label) + "  ", text::displayWidth(label) + 2,
            noticeLines(w) + w.text.str(), width, style, nullptr);
  }
  return out;
}

namespace {

void renderText(const ExplainResult& result, bool colour, std::time_t now, const CronNames& names, std::size_t width,
                std::string& out, std::ostream* sink) {
  Style style{colour};
  out += warningsText(result, colour, width);
  if (!result.warnings.empty()) out += "\n";
  renderParts(result.parts, style, "", Clock{now, names, localYear(now), width}, out, sink);
  if (!result.complete) {
    out += "\n";
    hanging(out, "", 0,
            tr("Analyse incomplète : des éléments ne sont pas reconnus. L'absence d'alerte ne garantit pas que la "
               "commande est sans danger."),
            width, style, "33");
  }
}

}  // namespace

std::string explainText(const ExplainResult& result, bool colour, std::time_t now, const CronNames& names,
                        std::size_t width) {
  std::string out;
  renderText(result, colour, now, names, width, out, nullptr);
  return out;
}

void writeExplainText(std::ostream& to, const ExplainResult& result, bool colour, std::time_t now,
                      const CronNames& names, std::size_t width) {
  std::string out;
  renderText(result, colour, now, names, width, out, &to);
  to << out;
}

ordered_json completionJson(const std::optional<Completion>& completion) {
  if (!completion) return nullptr;
  ordered_json items = ordered_json::array();
  for (const auto& it : completion->items)
    items.push_back(ordered_json{{"text", it.text}, {"desc", tr(it.desc)}, {"danger", it.danger}});
  return ordered_json{
      {"start", completion->start}, {"end", completion->end}, {"hint", completion->hint}, {"items", std::move(items)}};
}

std::string completionText(const std::optional<Completion>& completion, bool colour) {
  Style style{colour};
  if (!completion) return tr("Aucune proposition.") + "\n";
  std::string out;
  if (!completion->hint.empty()) out += style("2", tr("À taper : {0}", {completion->hint})) + "\n";
  std::size_t width = 0;
  for (const auto& it : completion->items)
    width = std::max<std::size_t>(width, static_cast<std::size_t>(text::utf16Length(v(it.text))));
  for (const auto& it : completion->items) {
    std::string pad(width - static_cast<std::size_t>(text::utf16Length(v(it.text))), ' ');
    out += "  " + style(it.danger ? "1;31" : "32", it.text) + pad + "  " + v(tr(it.desc));
    if (it.danger) out += "  " + style("1;31", "⚠");
    out += "\n";
  }
  return out;
}

ordered_json searchJson(const std::vector<const CommandRecord*>& found) {
  ordered_json out = ordered_json::array();
  for (const CommandRecord* r : found)
    out.push_back(ordered_json{
        {"name", r->name}, {"summary", tr(r->summary)}, {"category", tr(std::string(categoryTitle(r->category)))}});
  return out;
}

std::string searchText(const std::vector<const CommandRecord*>& found, bool colour) {
  Style style{colour};
  if (found.empty()) return tr("Aucune commande trouvée.") + "\n";
  std::string out;
  for (const CommandRecord* r : found)
    out += style("1", r->name) + " — " + v(tr(r->summary)) + "  " +
           style("2", "[" + tr(std::string(categoryTitle(r->category))) + "]") + "\n";
  return out;
}

std::vector<std::string> manualReasons(const ManualInfo& info, const ManualStats& stats) {
  std::vector<std::string> why;
  if (info.summary.empty()) {
    if (!stats.nameSection)
      why.push_back(tr("Aucune section NAME ou NOM : pas de résumé."));
    else if (!stats.nameSeparator)
      why.push_back(tr("La section NAME ne sépare pas le nom de la description par « - » : pas de résumé ({0}).",
                       {stats.nameText}));
    else
      why.push_back(tr("La description de la section NAME est vide."));
  }
  if (!stats.synopsisSection)
    why.push_back(tr("Aucune section SYNOPSIS : la page ne dit pas si la commande en lance une autre."));
  if (info.options.empty()) {
    if (stats.optionLines == 0)
      why.push_back(tr("Aucune ligne d'option : une option est une ligne indentée qui commence par « - »."));
    else
      why.push_back(
          tr("{0} lignes d'option lues, écartées : {1} sans option nouvelle, {2} sans description, {3} qui ne font que "
             "lister des options.",
             {std::to_string(stats.optionLines), std::to_string(stats.noFlag), std::to_string(stats.blank),
              std::to_string(stats.listOnly)}));
  }
  if (stats.examples > 0 && info.options.empty())
    why.push_back(tr("Lignes d'exemple (terminées par une barre oblique inverse) ignorées : {0}",
                     {std::to_string(stats.examples)}));
  return why;
}

ordered_json manualJson(const std::string& page, const ManualInfo& info, const ManualStats& stats,
                        const std::string& file) {
  ordered_json options = ordered_json::array();
  for (std::size_t k = 0; k < info.options.size(); ++k) {
    const OptionRecord& opt = info.options[k];
    const ManualSource source = k < info.sources.size() ? info.sources[k] : ManualSource{};
    options.push_back(ordered_json{{"flags", opt.flags},
                                   {"value", opt.value        ? "required"
                                             : opt.attached() ? "optional"
                                                              : "none"},
                                   {"argument", source.argument},
                                   {"text", tr(opt.desc)},
                                   {"section", source.section}});
  }
  ordered_json dropped = ordered_json::array();
  for (const auto& d : stats.dropped) dropped.push_back(d);
  return ordered_json{{"page", page},
                      {"file", file},
                      {"summary", info.summary},
                      {"runs", info.runs},
                      {"options", std::move(options)},
                      {"taughtNothing", info.summary.empty() && info.options.empty()},
                      {"why", manualReasons(info, stats)},
                      {"dropped", std::move(dropped)}};
}

std::string manualText(const std::string& page, const ManualInfo& info, const ManualStats& stats, bool colour) {
  Style style{colour};
  std::string out = style("1", tr("Page : {0}", {page})) + "\n";
  out += v(tr("Résumé : {0}", {info.summary.empty() ? tr("aucun") : info.summary})) + "\n";
  out += tr("Lance une autre commande : {0}", {tr(info.runs ? "oui" : "non")}) + "\n";
  out += tr("Options apprises : {0}", {std::to_string(info.options.size())}) + "\n";
  for (const auto& opt : info.options) {
    std::string flags = style("32", text::join(opt.flags, ", "));
    if (opt.value)
      flags += " " + style("2", "<" + tr("valeur") + ">");
    else if (opt.attached())
      flags += " " + style("2", "[" + tr("valeur facultative") + "]");
    out += "  " + flags + "\n      " + v(tr(opt.desc)) + "\n";
  }

  const std::vector<std::string> why = manualReasons(info, stats);
  if (info.summary.empty() && info.options.empty()) out += style("33", tr("Cette page n'apprend rien.")) + "\n";
  for (const auto& w : why) out += style("33", "  " + w) + "\n";
  if (info.options.empty() && !stats.dropped.empty()) {
    out += style("33", "  " + tr("Lignes d'option écartées :")) + "\n";
    for (std::size_t k = 0; k < stats.dropped.size() && k < 10; ++k) out += "    " + v(stats.dropped[k]) + "\n";
  }
  return out;
}

}  // namespace quillo::cli
