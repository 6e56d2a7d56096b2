#include "core/engine/cron.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/engine/quillo.h"
#include "core/engine/walk.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

// A whole crontab line: the schedule (group 1), then the command (group 2). A time field is
// digits, "*", "/", "," and "-", or three-letter names joined by "-" or ",".
const Pattern& cronLinePattern() {
  static const std::string field = R"((?:[\d*][\d*\/,-]*|(?:[a-z]{3})(?:[-,][a-z]{3})*))";
  static const Pattern p(R"(^\s*(@(?:reboot|hourly|daily|midnight|weekly|monthly|yearly|annually)|(?:)" + field +
                             R"(\s+){4})" + field + R"()\s+(\S.*)$)",
                         Pattern::CaseInsensitive);
  return p;
}

struct Shortcut {
  std::string_view name;
  const char* text;
};

constexpr std::array<Shortcut, 8> kShortcuts = {{
    {"@reboot", "À chaque démarrage de la machine"},
    {"@hourly", "Toutes les heures"},
    {"@daily", "Tous les jours à minuit"},
    {"@midnight", "Tous les jours à minuit"},
    {"@weekly", "Tous les dimanches à minuit"},
    {"@monthly", "Le 1 de chaque mois à minuit"},
    {"@yearly", "Le 1 janvier à minuit"},
    {"@annually", "Le 1 janvier à minuit"},
}};

// Inclusive bounds of minute, hour, day of month, month and day of week.
constexpr std::array<std::pair<int, int>, 5> kLimits = {{{0, 59}, {0, 23}, {1, 31}, {1, 12}, {0, 7}}};

constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 7> kDayNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

constexpr const char* kImpossible = "Horaire impossible : vérifiez les cinq valeurs.";
constexpr const char* kPercent = "Dans crontab, « % » doit s'écrire « \\% », sinon la commande est coupée.";

enum Field { kMinute, kHour, kDay, kMonth, kWeekday };

std::string trim(std::string_view s) {
  std::u32string cps = text::decode(s);
  std::size_t b = 0, e = cps.size();
  while (b < e && text::isSpace(cps[b])) ++b;
  while (e > b && text::isSpace(cps[e - 1])) --e;
  return text::encode(cps.substr(b, e - b));
}

// Each run of three letters becomes its number: a month name in the month field, a day name in
// the day-of-week field; any other letters become "x", which no piece accepts.
std::string namesToNumbers(const std::string& field, int index) {
  std::string out;
  for (std::size_t i = 0; i < field.size();) {
    if (!std::isalpha(static_cast<unsigned char>(field[i]))) {
      out += field[i++];
      continue;
    }
    std::size_t j = i;
    while (j < field.size() && std::isalpha(static_cast<unsigned char>(field[j]))) ++j;
    std::string_view word(field.data() + i, j - i);
    std::string number = "x";
    if (index == kMonth) {
      for (std::size_t k = 0; k < kMonthNames.size(); ++k)
        if (word == kMonthNames[k]) number = std::to_string(k + 1);
    } else if (index == kWeekday) {
      for (std::size_t k = 0; k < kDayNames.size(); ++k)
        if (word == kDayNames[k]) number = std::to_string(k);
    }
    out += number;
    i = j;
  }
  return out;
}

// Numbers as cron reads them: "05" is 5.
std::string withoutLeadingZeros(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool digit = field[i] >= '0' && field[i] <= '9';
    const bool startsNumber = i == 0 || field[i - 1] < '0' || field[i - 1] > '9';
    const bool moreDigits = i + 1 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '9';
    if (digit && field[i] == '0' && startsNumber && moreDigits) {
      // Drops this zero and the ones after it, keeping the last digit of the run.
      std::size_t j = i;
      while (j + 1 < field.size() && field[j] == '0' && field[j + 1] >= '0' && field[j + 1] <= '9') ++j;
      i = j - 1;
      continue;
    }
    out += field[i];
  }
  return out;
}

// A number of the field, or -1 when it is too long to be a cron number at all.
int toNumber(const std::string& digits) {
  std::size_t start = digits.find_first_not_of('0');
  if (start == std::string::npos) return 0;
  if (digits.size() - start > 4) return -1;
  return std::stoi(digits.substr(start));
}

// One comma-separated piece: its range part ("*", "5" or "1-5") and its step (empty when none).
struct Piece {
  std::string range;
  std::string step;
};

std::vector<Piece> pieces(const std::string& field) {
  std::vector<Piece> out;
  for (const auto& part : text::split(field, ',')) {
    auto slash = part.find('/');
    if (slash == std::string::npos)
      out.push_back(Piece{part, {}});
    else
      out.push_back(Piece{part.substr(0, slash), part.substr(slash + 1)});
  }
  return out;
}

bool valid(const std::string& field, int index) {
  static const Pattern piecePattern(R"(^(\*|\d+(-\d+)?)(\/[1-9]\d*)?$)");
  for (const auto& part : text::split(field, ',')) {
    if (!piecePattern.test(part)) return false;
  }
  const auto [low, high] = kLimits[static_cast<std::size_t>(index)];
  for (const auto& piece : pieces(field)) {
    if (piece.range == "*") continue;
    for (const auto& number : text::split(piece.range, '-')) {
      int n = toNumber(number);
      if (n < low || n > high) return false;
    }
  }
  return true;
}

// How one value of a field reads.
using Namer = std::string (*)(const std::string&, const CronNames&);

std::string asNumber(const std::string& value, const CronNames&) { return value; }
std::string dayName(const std::string& value, const CronNames& names) {
  auto n = static_cast<std::size_t>(toNumber(value));
  return n < names.days.size() ? tr(names.days[n]) : value;
}
std::string monthName(const std::string& value, const CronNames& names) {
  auto n = static_cast<std::size_t>(toNumber(value));
  return n >= 1 && n <= names.months.size() ? tr(names.months[n - 1]) : value;
}

// A field's pieces in words, joined by ", ".
std::string words(const std::string& field, Namer name, const CronNames& names, const char* stepWord,
                  const char* rangeWord) {
  std::vector<std::string> out;
  for (const auto& piece : pieces(field)) {
    std::string range;
    if (piece.range != "*") {
      auto dash = piece.range.find('-');
      if (dash == std::string::npos)
        range = name(piece.range, names);
      else
        range = name(piece.range.substr(0, dash), names) + tr(rangeWord) + name(piece.range.substr(dash + 1), names);
    }
    if (piece.step.empty()) {
      out.push_back(range);
    } else {
      std::string text = tr(stepWord) + " " + piece.step;
      if (!range.empty()) text += " (" + range + ")";
      out.push_back(text);
    }
  }
  return text::join(out, ", ");
}

std::string pad2(int n) {
  std::string out = std::to_string(n);
  if (n < 10) out.insert(out.begin(), '0');
  return out;
}

// When in the day: the hours and minute, or the minutes and hours in words.
std::string timeText(const std::string& minute, const std::string& hour, const CronNames& names) {
  static const Pattern hourList(R"(^\d+(,\d+)*$)");
  static const Pattern single(R"(^\d+$)");
  static const Pattern every(R"(^\*\/(\d+)$)");
  if (hourList.test(hour) && single.test(minute)) {
    std::vector<std::string> times;
    for (const auto& h : text::split(hour, ','))
      times.push_back(tr("{0} h {1}", {std::to_string(toNumber(h)), pad2(toNumber(minute))}));
    return tr("à {0}", {text::join(times, ", ")});
  }
  std::string minutePart;
  if (minute == "*")
    minutePart = tr("chaque minute");
  else if (auto m = every.exec(minute))
    minutePart = tr("toutes les {0} minutes", {(*m)[1]});
  else
    minutePart = tr("à la minute {0}", {words(minute, asNumber, names, "une sur", " à ")});
  std::string hourPart;
  if (hour == "*") {
    if (minute.find('*') == std::string::npos) hourPart = tr(" de chaque heure");
  } else if (auto h = every.exec(hour)) {
    hourPart = tr(", toutes les {0} heures", {(*h)[1]});
  } else {
    hourPart = tr(", heures : {0}", {words(hour, asNumber, names, "une sur", " à ")});
  }
  return minutePart + hourPart;
}

// Which days: the days of the month and the weekdays (either one runs the task).
std::string daysText(const std::string& day, const std::string& weekday, const CronNames& names) {
  static const Pattern every(R"(^\*\/(\d+)$)");
  static const Pattern oneRange(R"(^\d+-\d+$)");
  std::vector<std::string> out;
  if (day != "*") {
    if (auto m = every.exec(day))
      out.push_back(tr("un jour sur {0}", {(*m)[1]}));
    else if (oneRange.test(day))
      out.push_back(tr("du {0} du mois", {words(day, asNumber, names, "un sur", " au ")}));
    else
      out.push_back(tr("le {0} du mois", {words(day, asNumber, names, "un sur", " au ")}));
  }
  if (weekday != "*") {
    std::string list = words(weekday, dayName, names, "un sur", " au ");
    out.push_back(oneRange.test(weekday) ? tr("du {0}", {list}) : tr("le {0}", {list}));
  }
  if (out.empty()) return tr("tous les jours");
  return text::join(out, tr(" ou "));
}

// Escapes that keep "%" from cutting the command, turned back for the explanation.
std::string unescapePercents(const std::string& command) {
  std::string out;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '\\' && i + 1 < command.size() && command[i + 1] == '%') continue;
    out += command[i];
  }
  return out;
}

// Marks the walk while the command of a crontab line is explained.
struct CommandGuard {
  bool& flag;
  explicit CommandGuard(bool& f) : flag(f) { flag = true; }
  ~CommandGuard() { flag = false; }
  CommandGuard(const CommandGuard&) = delete;
  CommandGuard& operator=(const CommandGuard&) = delete;
};

}  // namespace

std::optional<std::string> describeCron(std::string_view schedule, const CronNames& names) {
  std::string lower = text::toLower(trim(schedule));
  if (text::startsWith(lower, "@")) {
    for (const auto& s : kShortcuts)
      if (s.name == lower) return std::string(s.text);
    return std::nullopt;
  }
  if (!parseCronSchedule(lower)) return std::nullopt;
  std::vector<std::string> fields = text::splitBlanks(lower);
  if (fields.size() != 5) return std::nullopt;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i] = withoutLeadingZeros(namesToNumbers(fields[i], static_cast<int>(i)));
    if (!valid(fields[i], static_cast<int>(i))) return std::nullopt;
  }
  const std::string& minute = fields[kMinute];
  const std::string& hour = fields[kHour];
  const std::string& month = fields[kMonth];

  std::string sentence = daysText(fields[kDay], fields[kWeekday], names);
  if (month != "*") sentence += tr(", en {0}", {words(month, monthName, names, "un mois sur", " à ")});
  sentence += ", " + timeText(minute, hour, names);
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  return sentence;
}

namespace {

// A line "NAME=value" of a crontab: a setting for the lines after it, not a shell command.
struct Setting {
  std::string name;
  std::string value;
};

std::optional<Setting> readSetting(const std::string& line) {
  static const Pattern setting(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.*?)\s*$)");
  auto m = setting.exec(line);
  if (!m) return std::nullopt;
  std::string value = (*m)[2];
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return Setting{(*m)[1], value};
}

// False when line (from its first character that is no blank or tab) cannot be a setting: it
// does not start with a name followed, after blanks, by "=". Only plain ASCII is decided here;
// anything else is left to readSetting.
bool mayBeSetting(std::string_view line) {
  auto asciiSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  auto nameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  if (line.empty()) return true;
  const char first = line[0];
  if (static_cast<unsigned char>(first) >= 0x80 || asciiSpace(first)) return true;
  if (!nameChar(first) || (first >= '0' && first <= '9')) return false;
  std::size_t i = 1;
  while (i < line.size() && nameChar(line[i])) ++i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i >= line.size()) return false;
  const char next = line[i];
  return next == '=' || static_cast<unsigned char>(next) >= 0x80 || asciiSpace(next);
}

std::string settingText(const Setting& s) {
  if (s.name == "MAILTO")
    return s.value.empty() ? tr("N'envoie aucun courriel avec ce que les tâches affichent")
                           : tr("Envoie par courriel à {0} ce que les tâches affichent", {s.value});
  if (s.name == "SHELL") return tr("Les commandes des lignes suivantes sont lancées par {0}", {s.value});
  if (s.name == "PATH") return tr("Dossiers où cron cherche les commandes des lignes suivantes : {0}", {s.value});
  if (s.name == "CRON_TZ")
    return tr("Fuseau horaire des horaires des lignes suivantes : {0} (selon la version de cron)", {s.value});
  if (s.name == "HOME") return tr("Dossier de départ des commandes des lignes suivantes : {0}", {s.value});
  return tr("Définit la variable {0} pour les commandes des lignes suivantes", {s.name});
}

// A word that may be a time field: digits, "*", "/", "," and "-", or three-letter names.
bool timeWord(const std::string& w) {
  static const Pattern p(R"(^(?:[\d*][\d*\/,-]*|[a-z]{3}(?:[-,][a-z]{3})*)$)", Pattern::CaseInsensitive);
  return p.test(w);
}

// The words of a line with the text that follows each one.
struct Words {
  std::vector<std::string> words;
  std::vector<std::size_t> after;  ///< byte offset just after each word
};

Words wordsOf(const std::string& line, std::size_t max) {
  Words out;
  std::size_t i = 0;
  while (out.words.size() < max) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.words.push_back(line.substr(i, j - i));
    out.after.push_back(j);
    i = j;
  }
  return out;
}

std::string restAfter(const std::string& line, std::size_t at) {
  std::size_t i = at;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return line.substr(i);
}

// A user name in the sixth place of a system crontab line (/etc/crontab, /etc/cron.d).
bool systemUser(const std::string& word, const std::string& next, const Quillo& engine) {
  static const Pattern userName(R"(^[a-z_][a-z0-9_.-]*\$?$)");
  static const Pattern commandStart(R"(^(\/|~|\.\/|\[|test$|cd$|\{))");
  static const char* wellKnown[] = {"root",  "www-data", "nobody", "daemon", "backup", "postgres",
                                    "mysql", "mail",     "news",   "proxy",  "list",   "operator",
                                    "games", "man",      "lp",     "uucp",   "sys",    "bin"};
  if (!userName.test(word) || next.empty()) return false;
  for (const char* u : wellKnown)
    if (word == u) return true;
  const CommandRecord* asCommand = engine.bashRecord(word);
  if (asCommand && !asCommand->fromManual) return false;
  const CommandRecord* following = engine.bashRecord(next);
  return commandStart.test(next) || (following && !following->fromManual);
}

}  // namespace

std::optional<ExplainResult> Quillo::explainCron(std::string_view src, Walk& walk) const {
  // Names never stand in the minute or hour field: a line whose first two words are not made of
  // digits and "*" is a shell command, even when its first five words are three-letter words.
  static const Pattern numericStart(R"(^\s*[\d*][\d*\/,-]*\s+[\d*])");
  static const Pattern barePercent(R"((^|[^\\])%)");
  if (walk.cronCommand) return std::nullopt;

  struct Line {
    std::string schedule;  ///< the time fields as written (an @ shortcut, or fields)
    std::string user;      ///< system crontab: the user who runs the command
    std::string command;
    std::optional<Setting> setting;
    std::string raw;  ///< a setting line as written
  };
  // Most texts are shell commands: when the first line that says something starts with an ASCII
  // character that cannot start a schedule and is no setting, the text is no crontab (decided
  // without splitting the text into lines).
  for (std::size_t at = 0; at < src.size();) {
    std::size_t end = src.find('\n', at);
    if (end == std::string_view::npos) end = src.size();
    std::string_view line = src.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string_view::npos || line[b] == '#') {
      at = end + 1;
      continue;
    }
    const auto c = static_cast<unsigned char>(line[b]);
    if (c < 0x80 && (c < '0' || c > '9') && c != '*' && c != '@' &&
        (!mayBeSetting(line.substr(b)) || !readSetting(std::string(line))))
      return std::nullopt;
    break;
  }

  std::vector<Line> lines;
  bool anySchedule = false;
  for (auto line : text::split(src, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = trim(line);
    if (trimmed.empty() || text::startsWith(trimmed, "#")) continue;
    // A schedule starts with a digit, "*" or "@": for any other line the schedule patterns are not tried.
    const char first = trimmed.front();
    const bool scheduleStart = (first >= '0' && first <= '9') || first == '*' || first == '@';
    if (auto m = scheduleStart ? cronLinePattern().exec(line) : std::nullopt;
        m && (text::startsWith((*m)[1], "@") || numericStart.test(line))) {
      Line l;
      l.schedule = (*m)[1];
      l.command = (*m)[2];
      Words w = wordsOf(l.command, 2);
      if (!text::startsWith(l.schedule, "@") && !w.words.empty() && w.words[0].find('*') != std::string::npos &&
          timeWord(w.words[0])) {
        // A sixth time field (cron has no seconds field): the whole line is one wrong schedule.
        Words all = wordsOf(line, 64);
        std::size_t n = 0;
        while (n < all.words.size() && timeWord(all.words[n])) ++n;
        if (n < all.words.size()) {
          l.schedule = trim(line.substr(0, all.after[n - 1]));
          l.command = restAfter(line, all.after[n - 1]);
        }
      } else if (w.words.size() == 2 && systemUser(w.words[0], w.words[1], *this)) {
        l.user = w.words[0];
        l.command = restAfter(l.command, w.after[0]);
      }
      lines.push_back(std::move(l));
      anySchedule = true;
      continue;
    }
    if (auto setting = readSetting(line)) {
      lines.push_back(Line{{}, {}, {}, std::move(setting), trimmed});
      continue;
    }
    // Three or four time fields before a command: a schedule with fields missing.
    if (scheduleStart && numericStart.test(line)) {
      Words all = wordsOf(line, 6);
      std::size_t n = 0;
      while (n < all.words.size() && timeWord(all.words[n])) ++n;
      bool star = false;
      for (std::size_t k = 0; k < n; ++k) star = star || all.words[k].find('*') != std::string::npos;
      if ((n == 3 || n == 4) && star && n < all.words.size()) {
        lines.push_back(Line{trim(line.substr(0, all.after[n - 1])), {}, restAfter(line, all.after[n - 1]), {}, {}});
        anySchedule = true;
        continue;
      }
    }
    return std::nullopt;
  }
  if (!anySchedule) return std::nullopt;
  // A crontab file explains each command in turn: the whole text sets the work allowed, as it does
  // for a shell script.
  if (walk.depth == 1) walk.limit = std::max(walk.limit, 20000 + 16 * static_cast<long>(src.size()));

  ExplainResult res;
  res.shell = Shell::bash;
  for (const auto& line : lines) {
    ExplainPart part;
    part.known = true;
    if (line.setting) {
      part.name = line.raw;
      part.summary = settingText(*line.setting);
      res.parts.push_back(std::move(part));
      continue;
    }
    part.name = text::join(text::splitBlanks(line.schedule), " ");
    std::string why;
    auto schedule = parseCronSchedule(line.schedule, &why);
    if (schedule) {
      part.summary = describeCron(line.schedule, data_.cronNames).value_or(kImpossible);
      if (!schedule->reboot && cronNeverRuns(*schedule))
        part.warnings.push_back(
            Notice{Level::warn,
                   "Cet horaire ne se produit jamais (ce jour n'existe pas dans ces mois) : la tâche ne sera "
                   "jamais lancée.",
                   "cron-never-runs"});
    } else {
      part.summary = kImpossible;
      part.complete = false;
      part.warnings.push_back(Notice{Level::danger,
                                     Message{"Horaire non valable, la tâche ne sera pas lancée : {0}", {why}},
                                     "cron-invalid-schedule"});
    }
    if (!line.user.empty())
      part.items.push_back(ExplainItem{line.user, "Utilisateur qui lance la commande (crontab du système)"});
    if (barePercent.test(line.command)) part.warnings.push_back(Notice{Level::warn, kPercent, "cron-percent"});
    {
      CommandGuard guard(walk.cronCommand);
      absorb(part, explainAt(unescapePercents(line.command), Shell::bash, walk), "Commande lancée");
    }
    part.cron = std::make_shared<const CronInfo>(CronInfo{line.schedule, line.command, line.user, lines.size() == 1});
    res.warnings.insert(res.warnings.end(), part.warnings.begin(), part.warnings.end());
    if (!part.complete) res.complete = false;
    res.parts.push_back(std::move(part));
  }
  return res;
}

}  // namespace quillo
