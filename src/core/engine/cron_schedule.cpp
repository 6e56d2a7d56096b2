// Reading a crontab schedule as cron does, and the times it runs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "core/engine/cron.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo {

namespace {

constexpr std::array<std::pair<int, int>, 5> kBounds = {{{0, 59}, {0, 23}, {1, 31}, {1, 12}, {0, 7}}};
constexpr std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<const char*, 7> kDays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

std::string fieldName(int index) {
  static const char* names[] = {"le champ des minutes", "le champ des heures", "le champ des jours du mois",
                                "le champ des mois", "le champ des jours de la semaine"};
  return tr(names[index]);
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool allLetters(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A number or, in the month and weekday fields, a name; nothing (with the reason) otherwise.
std::optional<int> readValue(std::string_view word, int index, std::string* error) {
  const auto [low, high] = kBounds[static_cast<std::size_t>(index)];
  if (allDigits(word)) {
    std::size_t start = word.find_first_not_of('0');
    int n = 0;
    if (start != std::string_view::npos) {
      if (word.size() - start > 3)
        n = 1000;  // beyond every bound
      else
        for (std::size_t i = start; i < word.size(); ++i) n = n * 10 + (word[i] - '0');
    }
    if (n < low || n > high) {
      if (error)
        *error = tr("Dans {0}, {1} sort des limites ({2} à {3}).",
                    {fieldName(index), std::string(word), std::to_string(low), std::to_string(high)});
      return std::nullopt;
    }
    return n;
  }
  if (allLetters(word) && (index == 3 || index == 4)) {
    if (index == 3) {
      for (std::size_t k = 0; k < kMonths.size(); ++k)
        if (word == kMonths[k]) return static_cast<int>(k) + 1;
    } else {
      for (std::size_t k = 0; k < kDays.size(); ++k)
        if (word == kDays[k]) return static_cast<int>(k);
    }
    if (error)
      *error = tr("Dans {0}, « {1} » n'est pas un nom connu : {2}.",
                  {fieldName(index), std::string(word),
                   index == 3 ? std::string("jan, feb, mar, apr, may, jun, jul, aug, sep, oct, nov, dec")
                              : std::string("sun, mon, tue, wed, thu, fri, sat")});
    return std::nullopt;
  }
  if (error) {
    if (allLetters(word))
      *error =
          tr("Dans {0}, « {1} » n'est pas un nombre : les noms ne valent que pour les mois et les jours de la "
             "semaine.",
             {fieldName(index), std::string(word)});
    else
      *error = tr("Dans {0}, « {1} » n'est pas une valeur valable.", {fieldName(index), std::string(word)});
  }
  return std::nullopt;
}

// Sets in `out` the values a whole field allows: comma-separated pieces, each "*", a value or a
// range "a-b", with an optional step "/n" ("5/10" reads as 5 to the end, every 10).
bool readField(const std::string& field, int index, std::vector<bool>& out, std::string* error) {
  const auto [low, high] = kBounds[static_cast<std::size_t>(index)];
  out.assign(static_cast<std::size_t>(high) + 1, false);
  auto invalid = [&](const std::string& what) {
    if (error) *error = tr("Dans {0}, « {1} » n'est pas une valeur valable.", {fieldName(index), what});
    return false;
  };
  if (field.empty()) return invalid(field);
  for (const auto& piece : text::split(field, ',')) {
    if (piece.empty()) return invalid(field);
    std::string range = piece;
    int step = 1;
    if (auto slash = piece.find('/'); slash != std::string::npos) {
      range = piece.substr(0, slash);
      std::string stepText = piece.substr(slash + 1);
      if (!allDigits(stepText)) return invalid(piece);
      if (stepText.find_first_not_of('0') == std::string::npos) {
        if (error)
          *error = tr("Dans {0}, le pas de « {1} » vaut 0 : un pas vaut au moins 1.", {fieldName(index), piece});
        return false;
      }
      step = stepText.size() > 3 ? 1000 : std::stoi(stepText);
    }
    int from = low, to = high;
    if (range != "*") {
      auto dash = range.find('-');
      if (dash == std::string::npos) {
        auto v = readValue(range, index, error);
        if (!v) return false;
        from = *v;
        to = piece.find('/') == std::string::npos ? *v : high;
      } else {
        std::string first = range.substr(0, dash), last = range.substr(dash + 1);
        if (last.find('-') != std::string::npos) return invalid(piece);
        auto a = readValue(first, index, error);
        if (!a) return false;
        auto b = readValue(last, index, error);
        if (!b) return false;
        if (*a > *b) {
          if (error)
            *error = tr("Dans {0}, l'intervalle « {1} » est à l'envers : le début doit précéder la fin.",
                        {fieldName(index), range});
          return false;
        }
        from = *a;
        to = *b;
      }
    }
    for (int v = from; v <= to; v += step) out[static_cast<std::size_t>(v)] = true;
  }
  return true;
}

// ---- the calendar, without the C library (it is only asked about the time zone) --------------

std::int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int weekdayOf(std::int64_t days) { return static_cast<int>(((days % 7) + 11) % 7); }  // 1970-01-01: Thursday

int daysInMonth(int y, int m) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return lengths[m - 1];
}

// Takes a change of TZ into account (the C library reads it once otherwise).
void readTimeZone() {
#ifdef _WIN32
  _tzset();
#else
  tzset();
#endif
}

std::tm localAt(std::time_t t) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  return tm;
}

// Seconds east of UTC of the local time zone at instant t.
long offsetAt(std::time_t t) {
#ifdef _WIN32
  std::tm local = localAt(t), utc{};
  gmtime_s(&utc, &t);
  return static_cast<long>(daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
                           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec -
                           (daysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86400 +
                            utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec));
#else
  return localAt(t).tm_gmtoff;
#endif
}

CronTime wallOf(std::time_t t) {
  const std::tm tm = localAt(t);
  return CronTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_wday, t};
}

// The instants at which the local clock shows the wall-clock time `wall` (seconds of the wall
// clock read as if it were UTC): none in a gap where the clock jumps forward, two in the hour
// that a clock set back shows twice. Offsets lie between UTC-12 and UTC+14, and time-zone changes
// are months apart, so the offsets 14 hours before and 12 hours after are the only candidates.
int instantsOf(std::int64_t wall, std::time_t out[2], long& before, long& after) {
  before = offsetAt(static_cast<std::time_t>(wall - 14 * 3600));
  after = offsetAt(static_cast<std::time_t>(wall + 12 * 3600));
  if (before == after) {  // no change of the clock around: the one reading
    out[0] = static_cast<std::time_t>(wall - before);
    return 1;
  }
  int n = 0;
  for (long offset : {before, after}) {
    const auto t = static_cast<std::time_t>(wall - offset);
    if (offsetAt(t) == offset) out[n++] = t;
  }
  if (n == 2 && out[1] < out[0]) std::swap(out[0], out[1]);
  return n;
}

// The instant at which the clock jumped over `wall` (binary search between the two readings).
std::time_t jumpOver(std::int64_t wall, long before, long after) {
  auto lo = static_cast<std::time_t>(wall - after), hi = static_cast<std::time_t>(wall - before);
  if (lo > hi) std::swap(lo, hi);
  while (hi - lo > 1) {
    std::time_t mid = lo + (hi - lo) / 2;
    if (offsetAt(mid) == before)
      lo = mid;
    else
      hi = mid;
  }
  return hi;
}

}  // namespace

std::optional<CronSchedule> parseCronSchedule(std::string_view schedule, std::string* error) {
  std::string lower = text::toLower(schedule);
  std::vector<std::string> fields = text::splitBlanks(lower);
  if (fields.size() == 1 && text::startsWith(fields[0], "@")) {
    static const struct {
      const char* name;
      const char* as;
    } shortcuts[] = {{"@yearly", "0 0 1 1 *"}, {"@annually", "0 0 1 1 *"}, {"@monthly", "0 0 1 * *"},
                     {"@weekly", "0 0 * * 0"}, {"@daily", "0 0 * * *"},    {"@midnight", "0 0 * * *"},
                     {"@hourly", "0 * * * *"}};
    if (fields[0] == "@reboot") {
      CronSchedule s;
      s.reboot = true;
      return s;
    }
    for (const auto& sc : shortcuts)
      if (fields[0] == sc.name) return parseCronSchedule(sc.as, error);
    if (error)
      *error = tr("« {0} » n'est pas un raccourci de cron : @reboot, @hourly, @daily, @weekly, @monthly, @yearly.",
                  {fields[0]});
    return std::nullopt;
  }
  if (fields.size() != 5) {
    if (error)
      *error = tr("Une ligne crontab commence par cinq champs d'horaire ; celle-ci en a {0}.",
                  {std::to_string(fields.size())});
    return std::nullopt;
  }
  CronSchedule s;
  std::vector<bool> values;
  for (int index = 0; index < 5; ++index) {
    if (!readField(fields[static_cast<std::size_t>(index)], index, values, error)) return std::nullopt;
    for (std::size_t v = 0; v < values.size(); ++v) {
      if (!values[v]) continue;
      switch (index) {
        case 0:
          s.minutes.set(v);
          break;
        case 1:
          s.hours.set(v);
          break;
        case 2:
          s.days.set(v);
          break;
        case 3:
          s.months.set(v);
          break;
        default:
          s.weekdays.set(v % 7);
          break;
      }
    }
  }
  s.wildcardTime = fields[0][0] == '*' || fields[1][0] == '*';
  s.dayStar = fields[2][0] == '*';
  s.weekdayStar = fields[4][0] == '*';
  return s;
}

bool cronNeverRuns(const CronSchedule& s) {
  if (s.reboot) return false;
  // Both day fields restricted: either one runs the task, and every weekday comes.
  if (!s.dayStar && !s.weekdayStar) return s.days.none() && s.weekdays.none();
  if (s.weekdays.none()) return true;
  for (int m = 1; m <= 12; ++m) {
    if (!s.months.test(static_cast<std::size_t>(m))) continue;
    const int longest = m == 2 ? 29 : daysInMonth(2001, m);
    for (int d = 1; d <= longest; ++d)
      if (s.days.test(static_cast<std::size_t>(d))) return false;
  }
  return true;
}

std::string CronTime::iso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", year, month, day, hour, minute);
  return buf;
}

// Daylight-saving changes follow Debian's cron: a job with a fixed time (neither the minute nor
// the hour field starts with "*") whose time is skipped when the clock jumps forward runs at the
// jump, and runs once, the first time, in an hour that the clock shows twice; a job with "*" in
// its minute or hour field follows the clock, so it does not run in the skipped hour and runs in
// both passes of a repeated one.
std::vector<CronTime> cronNextRuns(const CronSchedule& s, std::time_t now, int count) {
  std::vector<CronTime> runs;
  if (s.reboot || count <= 0 || s.minutes.none() || s.hours.none() || s.months.none()) return runs;
  // A day that no chosen month has would otherwise be looked for over the whole horizon.
  if (cronNeverRuns(s)) return runs;
  readTimeZone();
  const long offsetNow = offsetAt(now);
  // Wall-clock search starts at the present minute, or three hours earlier when the clock is
  // changed around now: runs of a repeated hour have an earlier wall time than the present.
  std::int64_t startWall = static_cast<std::int64_t>(now) + offsetNow;
  if (offsetAt(now - 3 * 3600) != offsetNow || offsetAt(now + 3 * 3600) != offsetNow) startWall -= 3 * 3600;
  startWall -= ((startWall % 60) + 60) % 60;
  const std::int64_t startDay = startWall >= 0 ? startWall / 86400 : (startWall - 86399) / 86400;
  int y0, m0, d0;
  civilFromDays(startDay, y0, m0, d0);
  const int startMinuteOfDay = static_cast<int>((startWall - startDay * 86400) / 60);

  auto add = [&](const CronTime& t) {
    if (t.at <= now) return;
    auto at =
        std::lower_bound(runs.begin(), runs.end(), t.at, [](const CronTime& r, std::time_t v) { return r.at < v; });
    if (at != runs.end() && at->at == t.at) return;
    runs.insert(at, t);
  };
  for (int y = y0; y <= y0 + 400; ++y) {
    for (int m = (y == y0 ? m0 : 1); m <= 12; ++m) {
      if (!s.months.test(static_cast<std::size_t>(m))) continue;
      const int length = daysInMonth(y, m);
      for (int d = (y == y0 && m == m0 ? d0 : 1); d <= length; ++d) {
        const std::int64_t days = daysFromCivil(y, m, d);
        const int weekday = weekdayOf(days);
        const bool dom = s.days.test(static_cast<std::size_t>(d));
        const bool dow = s.weekdays.test(static_cast<std::size_t>(weekday));
        if (!((s.dayStar || s.weekdayStar) ? (dom && dow) : (dom || dow))) continue;
        const bool firstDay = days == startDay;
        for (int h = 0; h < 24; ++h) {
          if (!s.hours.test(static_cast<std::size_t>(h))) continue;
          if (firstDay && h < startMinuteOfDay / 60) continue;
          for (int mi = 0; mi < 60; ++mi) {
            if (!s.minutes.test(static_cast<std::size_t>(mi))) continue;
            if (firstDay && h * 60 + mi < startMinuteOfDay) continue;
            const std::int64_t wall = days * 86400 + h * 3600 + mi * 60;
            std::time_t at[2];
            long before = 0, after = 0;
            const int n = instantsOf(wall, at, before, after);
            std::time_t first = 0;
            if (n == 0) {
              first = jumpOver(wall, before, after);
              if (!s.wildcardTime) add(wallOf(first));
            } else {
              first = at[0];
              add(CronTime{y, m, d, h, mi, weekday, at[0]});
              if (n == 2 && s.wildcardTime) add(CronTime{y, m, d, h, mi, weekday, at[1]});
            }
            // The first instants of wall times grow with them: once past the last run kept,
            // nothing later can come before it.
            if (static_cast<int>(runs.size()) >= count && first > runs[static_cast<std::size_t>(count) - 1].at) {
              runs.resize(static_cast<std::size_t>(count));
              return runs;
            }
          }
        }
      }
    }
  }
  if (static_cast<int>(runs.size()) > count) runs.resize(static_cast<std::size_t>(count));
  return runs;
}

std::string cronRunsText(const std::vector<CronTime>& runs, const CronNames& names, int currentYear) {
  std::vector<std::string> out;
  const CronTime* previous = nullptr;
  for (const auto& r : runs) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", r.hour, r.minute);
    if (previous && previous->year == r.year && previous->month == r.month && previous->day == r.day) {
      out.emplace_back(clock);
    } else {
      std::string day = static_cast<std::size_t>(r.weekday) < names.days.size()
                            ? tr(names.days[static_cast<std::size_t>(r.weekday)])
                            : "";
      std::string month = r.month >= 1 && static_cast<std::size_t>(r.month) <= names.months.size()
                              ? tr(names.months[static_cast<std::size_t>(r.month) - 1])
                              : std::to_string(r.month);
      std::string year = currentYear != 0 && r.year != currentYear ? " " + std::to_string(r.year) : "";
      out.push_back(day + " " + std::to_string(r.day) + " " + month + year + " " + clock);
    }
    previous = &r;
  }
  return text::join(out, ", ");
}

std::optional<std::time_t> parseLocalMinute(std::string_view t) {
  // YYYY-MM-DDTHH:MM
  if (t.size() != 16 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':')
    return std::nullopt;
  auto num = [&](std::size_t at, std::size_t len) -> int {
    int n = 0;
    for (std::size_t i = at; i < at + len; ++i) {
      if (t[i] < '0' || t[i] > '9') return -1;
      n = n * 10 + (t[i] - '0');
    }
    return n;
  };
  const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2);
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 || mi > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_isdst = -1;
  readTimeZone();
  const std::time_t at = std::mktime(&tm);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  return at;
}

}  // namespace quillo
