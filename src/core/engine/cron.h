#pragma once
// Crontab lines: a schedule (five time fields, or an @ shortcut) followed by a command; the run
// times of a schedule, computed with cron's own rules.
#include <array>
#include <bitset>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo {

/// The sentence that says when a schedule runs, or nothing when the schedule is impossible. An @
/// shortcut gives its French reference text (translated when shown); five fields give a sentence
/// already composed in the current language, with the day and month names of `names`.
std::optional<std::string> describeCron(std::string_view schedule, const CronNames& names);

/// A schedule as cron reads it: the values each field allows.
struct CronSchedule {
  std::bitset<60> minutes;
  std::bitset<24> hours;
  std::bitset<32> days;       ///< 1 to 31
  std::bitset<13> months;     ///< 1 to 12
  std::bitset<7> weekdays;    ///< 0 (Sunday) to 6; 7 is read as 0
  bool dayStar = false;       ///< the day-of-month field starts with "*"
  bool weekdayStar = false;   ///< the day-of-week field starts with "*"
  bool wildcardTime = false;  ///< the minute or the hour field starts with "*"
  bool reboot = false;        ///< @reboot: at start-up only, no run time
};

/// Reads a schedule (five fields or an @ shortcut, names in any case). On failure, error (when
/// given) holds a sentence in the current language that names the wrong field and says why.
std::optional<CronSchedule> parseCronSchedule(std::string_view schedule, std::string* error = nullptr);

/// True when no date ever matches (a day that no allowed month has, as "31 2").
bool cronNeverRuns(const CronSchedule& schedule);

/// One run, in local wall-clock time.
struct CronTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int weekday = 0;  ///< 0 (Sunday) to 6
  std::time_t at = 0;

  /// "YYYY-MM-DDTHH:MM".
  std::string iso() const;
};

/// The next `count` runs strictly after `now`, in the local time zone (TZ), looking up to 400
/// years ahead (the calendar's whole cycle): empty for @reboot and for a schedule that never comes.
std::vector<CronTime> cronNextRuns(const CronSchedule& schedule, std::time_t now, int count = 5);

/// The runs in words in the current language: "mardi 22 décembre 09:00, 09:15, mercredi 23
/// décembre 09:00" (the day is written again only when it changes). A date in another year than
/// `currentYear` carries its year ("mardi 29 février 2028 00:00"); 0 never writes the year.
std::string cronRunsText(const std::vector<CronTime>& runs, const CronNames& names, int currentYear = 0);

/// Reads "YYYY-MM-DDTHH:MM" as a local time.
std::optional<std::time_t> parseLocalMinute(std::string_view text);

}  // namespace quillo
