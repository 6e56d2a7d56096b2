/*
 * Checks crontab support from four sides: the sentence for a schedule, the explanation of whole
 * crontab texts, the line a form builds, and the computed run times. Schedules go straight to
 * describeCron, parseCronSchedule and cronNextRuns, while full lines pass through engine().explain
 * and come back as parts, nested commands and notices. The build tests go the other way, from form
 * values to text, and one of them feeds the result back to explain. Run times are compared with a
 * slow walk that shares no code with the parser. Language and the TZ variable are global state, so
 * guards set them before the calls that depend on them and restore them on leaving the scope.
 */
#include "core/engine/cron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;

using namespace quillo;

// An empty optional means the schedule was rejected, so the tables can put sentences and refusals
// side by side and compare both with one EXPECT_EQ.
std::optional<std::string> describe(const char* schedule) { return describeCron(schedule, engine().data().cronNames); }

// Stands as the summary of a crontab part whose schedule is wrong; the reason itself is carried by
// the danger notice that isInvalidNotice recognises.
const char* kImpossible = "Horaire impossible : vérifiez les cinq valeurs.";
// The danger notice of a wrong schedule names the field and says why.
bool isInvalidNotice(const Notice& n) {
  // rfind with position 0 can only match at the very start, which makes it a prefix test. The
  // reason that follows the colon varies from case to case and is left to the callers. The level
  // is tested too, so a mere caution with the same wording would not count.
  return n.level == Level::danger && n.text.str().rfind("Horaire non valable, la tâche ne sera pas lancée : ", 0) == 0;
}
// Compared as a whole Notice further down, so a change of its level or wording has to be made here
// as well. The doubled backslash in the source is a single one in the text.
const Notice kPercent{Level::warn, "Dans crontab, « % » doit s'écrire « \\% », sinon la commande est coupée.",
                      "cron-percent"};

TEST(CronDescribe, Schedules) {
  const struct {
    const char* schedule;
    // nullopt marks a schedule that must be rejected, as opposed to one with an odd sentence.
    std::optional<std::string> sentence;
  } cases[] = {
      // Times.
      {"0 3 * * *", "Tous les jours, à 3 h 00"},
      {"* * * * *", "Tous les jours, chaque minute"},
      {"*/10 * * * *", "Tous les jours, toutes les 10 minutes"},
      {"15 * * * *", "Tous les jours, à la minute 15 de chaque heure"},
      {"0 */2 * * *", "Tous les jours, à la minute 0, toutes les 2 heures"},
      {"0 9,18 * * *", "Tous les jours, à 9 h 00, 18 h 00"},
      {"5 08 * * *", "Tous les jours, à 8 h 05"},
      {"0-30/10 * * * *", "Tous les jours, à la minute une sur 10 (0 à 30) de chaque heure"},
      {"*/15 9-17 * * *", "Tous les jours, toutes les 15 minutes, heures : 9 à 17"},
      {"0,30 */4 * * *", "Tous les jours, à la minute 0, 30, toutes les 4 heures"},
      {"* 3 * * *", "Tous les jours, chaque minute, heures : 3"},
      // Days of the month and of the week, either one.
      {"30 8 * * 1-5", "Du lundi au vendredi, à 8 h 30"},
      {"30 8 * * mon-fri", "Du lundi au vendredi, à 8 h 30"},
      {"30 8 * * MON-FRI", "Du lundi au vendredi, à 8 h 30"},
      {"0 0 * * 0", "Le dimanche, à 0 h 00"},
      {"0 0 * * 7", "Le dimanche, à 0 h 00"},
      {"0 0 * * sat,sun", "Le samedi, dimanche, à 0 h 00"},
      {"0 0 * * */2", "Le un sur 2, à 0 h 00"},
      {"0 0 1 1 *", "Le 1 du mois, en janvier, à 0 h 00"},
      {"0 3 1 * 1", "Le 1 du mois ou le lundi, à 3 h 00"},
      {"0 0 1-7 * *", "Du 1 au 7 du mois, à 0 h 00"},
      {"0 0 1,15 * *", "Le 1, 15 du mois, à 0 h 00"},
      {"0 0 */3 * *", "Un jour sur 3, à 0 h 00"},
      // Months, by number or name.
      {"0 0 1 jun-aug *", "Le 1 du mois, en juin à août, à 0 h 00"},
      {"0 0 1 */3 *", "Le 1 du mois, en un mois sur 3, à 0 h 00"},
      {"0 0 * 12 *", "Tous les jours, en décembre, à 0 h 00"},
      // Numbers as cron reads them: leading zeros do not count.
      {"*/05 * * * *", "Tous les jours, toutes les 5 minutes"},
      // Shortcuts, in any case.
      {"@reboot", "À chaque démarrage de la machine"},
      {"@daily", "Tous les jours à minuit"},
      {"@DAILY", "Tous les jours à minuit"},
      {"@midnight", "Tous les jours à minuit"},
      {"@weekly", "Tous les dimanches à minuit"},
      {"@annually", "Le 1 janvier à minuit"},
      // Impossible: out of bounds, a zero step, a reversed range, names in the wrong field, bad shapes.
      {"60 3 * * *", std::nullopt},
      {"0 24 * * *", std::nullopt},
      {"0 0 0 * *", std::nullopt},
      {"0 0 32 * *", std::nullopt},
      {"0 0 * 13 *", std::nullopt},
      {"0 0 * * 8", std::nullopt},
      {"*/0 * * * *", std::nullopt},
      {"0 0 5-1 * *", std::nullopt},
      {"0 0 * mon *", std::nullopt},
      {"0 0 * * jan", std::nullopt},
      {"0 0 * * abc", std::nullopt},
      {"1-2-3 * * * *", std::nullopt},
      {"0,,5 * * * *", std::nullopt},
      {"0 0 * *", std::nullopt},
      {"@never", std::nullopt},
  };
  // The schedule is streamed into the message because every row fails on this same line.
  for (const auto& c : cases) EXPECT_EQ(describe(c.schedule), c.sentence) << c.schedule;
}

TEST(CronDescribe, EnglishSentences) {
  // Sentences are composed in the language in force at the moment of the call, so the guard has to
  // be alive before the first describe and stay until the last.
  LangGuard en("en");
  EXPECT_EQ(describe("0 3 * * *"), "Every day, at 3:00");
  EXPECT_EQ(describe("30 8 * * 1-5"), "From Monday to Friday, at 8:30");
  EXPECT_EQ(describe("0 0 1 1 *"), "On day 1 of the month, in January, at 0:00");
  EXPECT_EQ(describe("0 3 1 * 1"), "On day 1 of the month or on Monday, at 3:00");
  EXPECT_EQ(describe("0-30/10 * * * *"), "Every day, at minute one in 10 (0 to 30) of every hour");
  // The shortcut's text is the French reference; the display translates it.
  EXPECT_EQ(describe("@daily"), "Tous les jours à minuit");
  // Here the lookup happens at display time: the French sentence serves as the key that tr turns
  // into English, unlike the composed sentences above.
  EXPECT_EQ(tr(*describe("@daily")), "Every day at midnight");
}

// "schedule -> summary" for each part, with the label and first item of its nested command.
std::string render(const ExplainResult& res) {
  // Flattens a result into one string so that a table row can hold the whole expectation. "@daily
  // ls" becomes "@daily -> Tous les jours à minuit [Commande lancée:ls]". Only the first part of
  // each nested command is written, so a pipeline inside a crontab line would show just its first
  // command.
  std::string out;
  for (const auto& p : res.parts) {
    // The separator is written before every part but the first, which leaves none at the end.
    if (!out.empty()) out += " / ";
    out += p.name + " -> " + p.summary.str();
    for (const auto& n : p.nested) {
      out += " [" + n.label + ":";
      // A nested command without parts still shows its label, as "[label:]", so its presence can
      // be told from its absence.
      if (!n.parts.empty()) {
        out += n.parts[0].name;
        for (const auto& it : n.parts[0].items) out += " " + it.raw;
      }
      out += "]";
    }
  }
  return out;
}

// Completeness takes in both halves of a line. With the same valid schedule, /x.sh gives false and
// date gives true, because the nested command counts; "60 3 * * * ls" is false on account of the
// schedule alone.
TEST(CronExplain, Texts) {
  const struct {
    const char* src;
    const char* parts;
    bool complete;
  } cases[] = {
      {"0 3 * * * /x.sh", "0 3 * * * -> Tous les jours, à 3 h 00 [Commande lancée:/x.sh]", false},
      {"  30 8 * * 1-5   ls -l /tmp", "30 8 * * 1-5 -> Du lundi au vendredi, à 8 h 30 [Commande lancée:ls -l /tmp]",
       true},
      {"@daily ls", "@daily -> Tous les jours à minuit [Commande lancée:ls]", true},
      // The command is read without the escapes that crontab needs.
      {"0 3 * * * date +\\%F", "0 3 * * * -> Tous les jours, à 3 h 00 [Commande lancée:date +%F]", true},
      // Comments and blank lines are left out; each crontab line is one part.
      {"# sauvegardes\n\n0 3 * * * ls\r\n   \n*/5 * * * * pwd\n",
       "0 3 * * * -> Tous les jours, à 3 h 00 [Commande lancée:ls] / */5 * * * * -> Tous les jours, toutes les 5 "
       "minutes [Commande lancée:pwd]",
       true},
      {"60 3 * * * ls", "60 3 * * * -> Horaire impossible : vérifiez les cinq valeurs. [Commande lancée:ls]", false},
      // A crontab line's command is a shell command, never another crontab line.
      {"0 3 * * * 0 3 * * * ls", "0 3 * * * -> Tous les jours, à 3 h 00 [Commande lancée:0 3 * * * ls]", false},
  };
  for (const auto& c : cases) {
    auto res = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(render(res), c.parts) << c.src;
    EXPECT_EQ(res.complete, c.complete) << c.src;
    // Crontab text is still reported as bash: a part is told to be a crontab line by its cron
    // member, not by the shell of the result.
    EXPECT_EQ(res.shell, Shell::bash) << c.src;
  }
}

// Being a crontab is decided for the whole text. In "0 3 * * * ls\nls -l" the second line is no
// crontab line, so the first one is read as a shell command too and its part is named "0". A
// schedule with no command behind it gets the same treatment.
TEST(CronExplain, NotCrontabTexts) {
  const struct {
    const char* src;
    const char* firstName;
  } cases[] = {
      // Only comments; a line that is no crontab line among crontab lines; a plain command.
      {"# rien\n# encore rien", ""},
      {"0 3 * * * ls\nls -l", "0"},
      {"ls -l", "ls"},
      {"0 3 * * *", "0"},
      // Names never stand in the minute or hour field: these are shell commands.
      {"cat one two six ten etc", "cat"},
      {"cat * * * * notes.txt", "cat"},
  };
  for (const auto& c : cases) {
    auto res = engine().explain(c.src, Shell::bash);
    for (const auto& p : res.parts) EXPECT_FALSE(p.cron) << c.src;
    // Comments alone produce no part at all; the empty name stands for that case and avoids
    // calling front() on an empty vector.
    std::string first = res.parts.empty() ? std::string() : res.parts.front().name;
    EXPECT_EQ(first, c.firstName) << c.src;
    // A shell command that merely resembles a schedule must not be accused of having a wrong one.
    for (const auto& w : res.warnings) EXPECT_FALSE(isInvalidNotice(w)) << c.src;
  }
}

TEST(CronExplain, WarningsAndCronRecord) {
  // Impossible schedule: danger, incomplete part.
  auto bad = engine().explain("*/0 * * * * ls", Shell::bash);
  // ASSERT rather than EXPECT, as the lines below index the first part and would read past the end
  // of an empty vector.
  ASSERT_EQ(bad.parts.size(), 1u);
  EXPECT_EQ(bad.parts[0].summary.str(), kImpossible);
  EXPECT_FALSE(bad.parts[0].complete);
  // A wrong schedule makes the part incomplete but still known: the line was recognised as
  // crontab, only its values do not hold.
  EXPECT_TRUE(bad.parts[0].known);
  // Exactly one notice, so the harmless ls adds none of its own.
  ASSERT_EQ(bad.warnings.size(), 1u);
  EXPECT_EQ(bad.warnings[0].text.str(),
            "Horaire non valable, la tâche ne sera pas lancée : Dans le champ des minutes, le pas de « */0 » vaut 0 : "
            "un pas vaut au moins 1.");

  // A bare % is warned about; an escaped one is not. The command is kept as written.
  auto bare = engine().explain("0 3 * * * date +%F > f", Shell::bash);
  ASSERT_EQ(bare.parts.size(), 1u);
  // Only the first notice is pinned down, which leaves room for others about the nested command
  // after it.
  EXPECT_EQ(bare.warnings.front(), kPercent);
  auto escaped = engine().explain("0 3 * * * date +\\%F > f", Shell::bash);
  for (const auto& w : escaped.warnings) EXPECT_NE(w, kPercent);
  ASSERT_TRUE(escaped.parts[0].cron);
  EXPECT_EQ(escaped.parts[0].cron->schedule, "0 3 * * *");
  // The record keeps the backslash as typed, whereas the nested explanation reads the command
  // without it. Whoever rebuilds the line from the record needs the typed form.
  EXPECT_EQ(escaped.parts[0].cron->command, "date +\\%F > f");

  // The nested command's warnings come after the line's own. Each line of a crontab keeps its
  // schedule, but only a single line is the whole text that the form rebuilds.
  auto two = engine().explain("60 * * * * rm -rf /\n61 * * * * ls", Shell::bash);
  // The first line nests a dangerous rm so that a notice about the command has to find its place
  // among the two about the schedules.
  ASSERT_EQ(two.parts.size(), 2u);
  ASSERT_TRUE(two.parts[0].cron);
  ASSERT_TRUE(two.parts[1].cron);
  EXPECT_FALSE(two.parts[0].cron->wholeText);
  EXPECT_EQ(two.parts[1].cron->schedule, "61 * * * *");
  EXPECT_TRUE(escaped.parts[0].cron->wholeText);
  // Two schedule notices plus at least one for rm. With the schedule notices at the front and at
  // the back, the one for rm must lie between them: notices follow the lines, and within a line
  // the schedule comes before the command.
  ASSERT_GE(two.warnings.size(), 3u);
  EXPECT_TRUE(isInvalidNotice(two.warnings.front()));
  EXPECT_TRUE(isInvalidNotice(two.warnings.back()));
  // The count excludes a third notice of this kind in the middle, which the checks on front and
  // back would not reveal.
  EXPECT_EQ(std::count_if(two.warnings.begin(), two.warnings.end(), isInvalidNotice), 2);
  EXPECT_FALSE(two.complete);

  // PowerShell text is never read as crontab.
  auto ps = engine().explain("0 3 * * * ls", Shell::powershell);
  for (const auto& p : ps.parts) EXPECT_FALSE(p.cron);
}

// Finds the crontab record by a property, its formatter, and not by its name. The first record
// with one is taken, so a second record with a formatter placed earlier in the catalogue would
// change what the build tests exercise.
const CommandRecord& cronLine() {
  for (const auto& r : engine().commands())
    if (r.format) return r;
  // ADD_FAILURE records the failure without returning, which suits a function that has a value to
  // return; the fatal ASSERT macros work only in void functions. The static empty record then
  // gives the reference something that outlives the call.
  ADD_FAILURE() << "no record with a formatter";
  static const CommandRecord none;
  return none;
}

TEST(CronBuild, FormatterFillsTheFields) {
  const struct {
    std::map<std::string, std::string> fields;
    const char* text;
  } cases[] = {
      {{}, "* * * * * /home/u/s.sh"},
      {{{"heure", "3"}}, "0 3 * * * /home/u/s.sh"},
      {{{"minute", "0"}, {"heure", "3"}}, "0 3 * * * /home/u/s.sh"},
      {{{"jour", "1"}}, "0 0 1 * * /home/u/s.sh"},
      {{{"semaine", "1-5"}, {"heure", "8"}}, "0 8 * * 1-5 /home/u/s.sh"},
      {{{"mois", "6"}}, "0 0 1 6 * /home/u/s.sh"},
      {{{"mois", "6"}, {"semaine", "1"}}, "0 0 * 6 1 /home/u/s.sh"},
      {{{"minute", "*/10"}}, "*/10 * * * * /home/u/s.sh"},
      {{{"minute", "*/10"}, {"jour", "1"}}, "*/10 * 1 * * /home/u/s.sh"},
      {{{"heure", "*/2"}}, "0 */2 * * * /home/u/s.sh"},
      {{{"minute", "5"}}, "5 * * * * /home/u/s.sh"},
      {{{"jour", " 1, 15 "}, {"heure", "  "}}, "0 0 1,15 * * /home/u/s.sh"},
      {{{"heure", "8 - 18"}, {"minute", "30"}}, "30 8-18 * * * /home/u/s.sh"},
  };
  for (const auto& c : cases) {
    FormValues form;
    for (const auto& [key, value] : c.fields) form.set(key, value);
    // The blanks around the command must vanish from the built line. The explicit std::string
    // keeps the value a text: form values can also be flags, and a char pointer converts to bool
    // in C++.
    form.set("command", std::string("  /home/u/s.sh "));
    BuildResult built = build(cronLine(), form);
    EXPECT_EQ(built.text, c.text);
    EXPECT_TRUE(built.missing.empty()) << c.text;
  }
}

// Escaping must not be applied twice: a % that already has its backslash stays as it is, so "date
// +%F" and "date +\%F" build the same line. Each % is handled on its own, also inside $(...).
TEST(CronBuild, CommandPercentsAndMissingCommand) {
  const struct {
    const char* command;
    const char* text;
  } cases[] = {
      {"date +%F > f", "* * * * * date +\\%F > f"},
      {"date +\\%F > f", "* * * * * date +\\%F > f"},
      {"tar czf /b/$(date +%Y-%m).tgz ~", "* * * * * tar czf /b/$(date +\\%Y-\\%m).tgz ~"},
  };
  for (const auto& c : cases) {
    FormValues form;
    form.set("command", std::string(c.command));
    EXPECT_EQ(build(cronLine(), form).text, c.text) << c.command;
  }

  // Without a command the line ends with a blank and the command is reported missing.
  FormValues empty;
  empty.set("heure", std::string("3"));
  BuildResult built = build(cronLine(), empty);
  EXPECT_EQ(built.text, "0 3 * * * ");
  // The missing list holds the label shown to the user, not the key "command" under which the
  // value is set.
  EXPECT_EQ(built.missing, std::vector<std::string>{"commande à lancer (chemins complets)"});

  // What the form writes reads back as the same schedule.
  FormValues weekdays;
  weekdays.set("semaine", std::string("1-5"));
  weekdays.set("heure", std::string("8"));
  weekdays.set("minute", std::string("30"));
  weekdays.set("command", std::string("/home/marie/sauvegarde.sh"));
  // Closes the loop: the values build "30 8 * * 1-5" plus the command, and explain must find the
  // same weekdays and time in that text.
  auto res = engine().explain(build(cronLine(), weekdays).text, Shell::bash);
  ASSERT_EQ(res.parts.size(), 1u);
  EXPECT_EQ(res.parts[0].summary.str(), "Du lundi au vendredi, à 8 h 30");
}

// ---- run times --------------------------------------------------------------------------------

// Sets TZ for the lifetime of the guard.
struct ZoneGuard {
  // Stays empty when TZ was not set at all, a state the destructor has to tell apart from any
  // value.
  std::optional<std::string> old;
  // The old value is copied into a string before setenv, because the pointer from getenv may not
  // survive the change. tzset follows because localtime_r is not required to look at TZ again by
  // itself. The variable belongs to the whole process, so two guards in different threads would
  // disturb each other.
  explicit ZoneGuard(const char* zone) {
    if (const char* tz = std::getenv("TZ")) old = tz;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Puts the environment back first and then calls tzset, which reads it. An absent TZ has to be
  // removed again, as setting it to anything would replace the system's default zone.
  ~ZoneGuard() {
    if (old)
      setenv("TZ", old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

// An independent reading of one field for the brute-force walk: does `value` belong to it?
bool fieldHas(std::string field, int index, int value) {
  // Expects a valid field in lower case: nothing is checked, and std::stoi throws on a word it
  // cannot read. The index counts the fields from 0 for minutes to 4 for days of the week.
  static const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
  static const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  // The weekday bound is 7 and not 6, since Sunday may be written as 0 or 7.
  static const int low[] = {0, 0, 1, 1, 0}, high[] = {59, 23, 31, 12, 7};
  // The index keeps month names to field 3 and day names to field 4. Months count from 1 and days
  // from 0, so "jan" gives 1 and "sun" gives 0.
  auto number = [&](std::string w) {
    for (int k = 0; k < 12; ++k)
      if (index == 3 && w == months[k]) return k + 1;
    for (int k = 0; k < 7; ++k)
      if (index == 4 && w == days[k]) return k;
    return std::stoi(w);
  };
  std::stringstream pieces(field);
  std::string piece;
  while (std::getline(pieces, piece, ',')) {
    int step = 1;
    // The step is cut off first, so that the rest is a star, a number or a range whether or not a
    // step follows.
    if (auto slash = piece.find('/'); slash != std::string::npos) {
      step = std::stoi(piece.substr(slash + 1));
      piece = piece.substr(0, slash);
    }
    int from = low[index], to = high[index];
    if (piece != "*") {
      auto dash = piece.find('-');
      from = number(piece.substr(0, dash));
      // A range states its own end. A single value with a step above 1 runs to the field's upper
      // bound, so minutes "5/20" would mean 5, 25 and 45; without a step it stands for itself
      // alone.
      to = dash != std::string::npos ? number(piece.substr(dash + 1)) : (step > 1 ? high[index] : from);
    }
    for (int v = from; v <= to; v += step)
      if (v == value || (index == 4 && v == 7 && value == 0)) return true;
  }
  return false;
}

// Minute by minute over [now, now + window): when cron runs the five-field schedule, with
// Debian's handling of clock changes.
std::vector<std::string> walkMinutes(const std::string& schedule, std::time_t now, long window) {
  // Reads exactly five fields split at blanks, so shortcuts such as @daily cannot be given here:
  // the missing fields would be empty and their first character no star.
  std::stringstream in(schedule);
  std::string f[5];
  for (auto& field : f) in >> field;
  // A star at the head of the minute or hour makes the job follow the clock as it is shown: it
  // runs again in a repeated hour and is not caught up after a skipped one. The other schedules
  // are fixed times and get the special care below.
  const bool wildcard = f[0][0] == '*' || f[1][0] == '*';
  auto matches = [&](const std::tm& tm) {
    const bool dom = fieldHas(f[2], 2, tm.tm_mday), dow = fieldHas(f[4], 4, tm.tm_wday);
    const bool day = (f[2][0] == '*' || f[4][0] == '*') ? (dom && dow) : (dom || dow);
    return day && fieldHas(f[0], 0, tm.tm_min) && fieldHas(f[1], 1, tm.tm_hour) && fieldHas(f[3], 3, tm.tm_mon + 1);
  };
  auto local = [](std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
  };
  // The clock reading as a plain number of seconds, so that two instants showing the same time
  // compare equal. On 2026-10-25 in Paris, 00:30 UTC plus 7200 and 01:30 UTC plus 3600 both read
  // 02:30.
  auto wallOf = [&](std::time_t t) { return static_cast<long>(t) + local(t).tm_gmtoff; };
  std::vector<std::string> runs;
  char buf[32];
  // Starts at the first full minute after now. When now is itself a full minute, that one is left
  // out: from 07:00 the walk begins at 07:01.
  for (std::time_t t = now - now % 60 + 60; t < now + window; t += 60) {
    const std::tm tm = local(t);
    bool run = false;
    if (matches(tm)) {
      run = wildcard;
      if (!wildcard) {  // a fixed time runs the first time the clock shows it
        run = true;
        // Looks back three hours for an instant with the same clock reading. In the second 02:30
        // of the autumn change, k = 60 finds the first one and the run is dropped. Without this a
        // fixed time would be listed twice.
        for (int k = 1; k <= 180 && run; ++k) run = wallOf(t - 60 * k) != wallOf(t);
      }
    }
    // The clock jumped forward: fixed times it skipped run now.
    if (!wildcard && !run)
      for (long w = wallOf(t - 60) + 60; w < wallOf(t); w += 60) {
        // On an ordinary minute the loop has no turn, since the clock moved by just 60 seconds. In
        // Paris on 2026-03-29 it goes from 01:59 to 03:00, so w takes the readings 02:00 to 02:59.
        const auto skipped = static_cast<std::time_t>(w);
        std::tm stm{};
        // w already contains the zone's offset, so it is split with gmtime_r; localtime_r would
        // add the offset a second time.
        gmtime_r(&skipped, &stm);
        // Several skipped times still make a single run, because only the flag is set.
        if (matches(stm)) run = true;
      }
    if (!run) continue;
    // The time noted is the one on the clock when the job really starts: "30 2 * * *" appears as
    // 03:00 on the day of the jump.
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M", &tm);
    runs.emplace_back(buf);
  }
  return runs;
}

// The runs as ISO text, the same shape that walkMinutes produces. A schedule that does not parse
// gives an empty list, just like one without any run.
std::vector<std::string> nextIso(const std::string& schedule, std::time_t now, int count = 5) {
  std::vector<std::string> out;
  auto parsed = parseCronSchedule(schedule);
  if (!parsed) return out;
  for (const auto& run : cronNextRuns(*parsed, now, count)) out.push_back(run.iso());
  return out;
}

// timegm ignores TZ, so the moments can be computed before a ZoneGuard exists and mean the same
// instant in each zone. tm counts years from 1900 and months from 0.
std::time_t utc(int y, int mo, int d, int h, int mi) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  return timegm(&tm);
}

TEST(CronRuns, AgreeWithAMinuteByMinuteWalk) {
  const char* schedules[] = {
      "*/15 * * * *",  "0 9 * * 1-5",   "30 2 * * *",         "*/20 2 * * *",      "0 2-3 * * *", "15 1,2 * * *",
      "0 0 13 * 5",    "0 0 */2 * fri", "0 12 1 jan,jul mon", "5 4 * * sun",       "0 0 * * 7",   "0 */6 * * 6-7",
      "59 23 31 12 *", "0 0 1 */3 *",   "7 3 * * *",          "*/7 2-3 25 3,10 *",
  };
  // Paris rules (the clock goes forward on 2026-03-29 at 02:00 and back on 2026-10-25 at 03:00),
  // New York rules, and UTC; moments before, inside and after the changes.
  const struct {
    // POSIX rules that carry the offsets and change dates in the text, so no zone database is
    // needed. M3.5.0 is the last Sunday of March.
    const char* zone;
    std::time_t now;
  } moments[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2026, 12, 22, 6, 0)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2026, 3, 28, 21, 7)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2026, 10, 24, 22, 30)},
      {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2026, 10, 25, 0, 40)},  // 02:40, first pass of the repeated hour
      {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2026, 10, 25, 1, 10)},  // 02:10, second pass
      {"EST5EDT,M3.2.0,M11.1.0", utc(2026, 11, 1, 4, 0)},
      {"UTC0", utc(2028, 2, 27, 23, 59)},
  };
  // Nine days are enough for any weekly schedule to appear at least once, and they keep the walk
  // at 12960 minutes per schedule.
  constexpr long kWindow = 9 * 86400;
  for (const auto& m : moments) {
    ZoneGuard zone(m.zone);
    for (const char* schedule : schedules) {
      const std::vector<std::string> walked = walkMinutes(schedule, m.now, kWindow);
      const std::vector<std::string> computed = nextIso(schedule, m.now);
      // The walk may find hundreds of runs or none, while nextIso returns five at most; only the
      // runs that both can show are compared.
      const std::size_t shared = std::min<std::size_t>(walked.size(), 5);
      // Stops the test before the loop would index beyond the computed runs.
      ASSERT_GE(computed.size(), shared) << schedule << " in " << m.zone << " at " << m.now;
      for (std::size_t k = 0; k < shared; ++k)
        EXPECT_EQ(computed[k], walked[k]) << schedule << " in " << m.zone << " at " << m.now << ", run " << k;
      // What the walk did not see lies beyond its window.
      if (walked.size() < 5 && computed.size() > walked.size()) {
        auto parsed = parseCronSchedule(schedule);
        // Run number walked.size() is the first that the walk did not confirm. If it lay inside
        // the window, cronNextRuns would have invented it or counted one twice.
        EXPECT_GE(cronNextRuns(*parsed, m.now)[walked.size()].at, m.now + kWindow) << schedule;
      }
    }
  }
}

TEST(CronRuns, RareSchedulesShortcutsAndNever) {
  ZoneGuard zone("UTC0");
  const std::time_t now = utc(2026, 12, 22, 7, 0);
  const struct {
    const char* schedule;
    std::vector<std::string> next;
  } cases[] = {
      {"0 0 29 2 *",
       {"2028-02-29T00:00", "2032-02-29T00:00", "2036-02-29T00:00", "2040-02-29T00:00", "2044-02-29T00:00"}},
      // Both day fields restricted: either one (Friday the 13th is not needed).
      {"0 0 29 2 5",
       {"2027-02-05T00:00", "2027-02-12T00:00", "2027-02-19T00:00", "2027-02-26T00:00", "2028-02-04T00:00"}},
      // A star-led day of week is "restricted" only for the values it allows: both must match.
      {"0 0 29 2 */7",
       {"2032-02-29T00:00", "2060-02-29T00:00", "2088-02-29T00:00", "2128-02-29T00:00", "2156-02-29T00:00"}},
      {"@yearly", {"2027-01-01T00:00", "2028-01-01T00:00", "2029-01-01T00:00", "2030-01-01T00:00", "2031-01-01T00:00"}},
      {"@weekly", {"2026-12-27T00:00", "2027-01-03T00:00", "2027-01-10T00:00", "2027-01-17T00:00", "2027-01-24T00:00"}},
      {"@hourly", {"2026-12-22T08:00", "2026-12-22T09:00", "2026-12-22T10:00", "2026-12-22T11:00", "2026-12-22T12:00"}},
      {"@reboot", {}},
      {"0 0 31 2 *", {}},
      {"0 0 30 2 *", {}},
      {"0 0 31 4,6,9,11 *", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(nextIso(c.schedule, now), c.next) << c.schedule;
  // No month these schedules allow has the day they ask for, and the weekday is left open.
  for (const char* never : {"0 0 31 2 *", "0 0 30 2 *", "0 0 31 4,6,9,11 *"})
    EXPECT_TRUE(cronNeverRuns(*parseCronSchedule(never))) << never;
  // "0 0 31 2 1" does run, since Mondays in February satisfy the other day field. @reboot has no
  // date to list, yet it is not a schedule that never runs.
  for (const char* runs : {"0 0 29 2 *", "0 0 31 2 1", "0 0 31 * *", "@reboot"})
    EXPECT_FALSE(cronNeverRuns(*parseCronSchedule(runs))) << runs;
}

TEST(CronRuns, TextAndPresentMoment) {
  ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
  auto now = parseLocalMinute("2026-12-22T07:00");
  ASSERT_TRUE(now);
  // The text is read in the guard's zone: 07:00 in Paris in winter is one hour ahead of UTC.
  EXPECT_EQ(*now, utc(2026, 12, 22, 6, 0));
  auto runs = cronNextRuns(*parseCronSchedule("0 9,18 * * *"), *now, 3);
  // A date is written once and shared by the runs of that day, which is why 18:00 stands alone
  // after 09:00.
  EXPECT_EQ(cronRunsText(runs, engine().data().cronNames),
            "mardi 22 décembre 09:00, 18:00, mercredi 23 décembre 09:00");
  {
    // The inner scope ends the English guard, so that the checks further down get French again.
    LangGuard en("en");
    EXPECT_EQ(cronRunsText(runs, engine().data().cronNames),
              "Tuesday 22 December 09:00, 18:00, Wednesday 23 December 09:00");
  }
  // Dates beyond the present year say which year they are in.
  auto leap = cronNextRuns(*parseCronSchedule("0 0 29 2 *"), *now, 2);
  EXPECT_EQ(cronRunsText(leap, engine().data().cronNames, 2026),
            "mardi 29 février 2028 00:00, dimanche 29 février 2032 00:00");
  // Passing the present year adds nothing to runs that fall in it.
  EXPECT_EQ(cronRunsText(runs, engine().data().cronNames, 2026),
            "mardi 22 décembre 09:00, 18:00, mercredi 23 décembre 09:00");
  // Impossible dates must be refused, not carried over as mktime would do, turning 30 February
  // into 2 March. The last row has a letter where a digit of the year belongs.
  for (const char* bad : {"2026-12-22", "2026-13-01T00:00", "2026-02-30T00:00", "2026-12-22T24:00", "x026-12-22T07:00"})
    EXPECT_FALSE(parseLocalMinute(bad)) << bad;
}

// The message must name both the field and the reason, because it is shown to the user after the
// prefix that isInvalidNotice tests. Ranges do not wrap around the week: "fri-mon" is 5 to 1 and
// so counts as reversed. A name is judged by its field, so "mon" among the hours is called no
// number, while "lun" among the weekdays is an unknown name.
TEST(CronSchedule, ErrorsNameTheFieldAndWhy) {
  const struct {
    const char* schedule;
    const char* error;
  } cases[] = {
      {"60 * * * *", "Dans le champ des minutes, 60 sort des limites (0 à 59)."},
      {"0 24 * * *", "Dans le champ des heures, 24 sort des limites (0 à 23)."},
      {"0 0 32 * *", "Dans le champ des jours du mois, 32 sort des limites (1 à 31)."},
      {"0 0 0 * *", "Dans le champ des jours du mois, 0 sort des limites (1 à 31)."},
      {"0 0 * 13 *", "Dans le champ des mois, 13 sort des limites (1 à 12)."},
      {"0 0 * * 8", "Dans le champ des jours de la semaine, 8 sort des limites (0 à 7)."},
      {"5-1 * * * *",
       "Dans le champ des minutes, l'intervalle « 5-1 » est à l'envers : le début doit précéder la fin."},
      {"0 0 * * fri-mon",
       "Dans le champ des jours de la semaine, l'intervalle « fri-mon » est à l'envers : le début "
       "doit précéder la fin."},
      {"*/0 * * * *", "Dans le champ des minutes, le pas de « */0 » vaut 0 : un pas vaut au moins 1."},
      {"0 0 * foo *",
       "Dans le champ des mois, « foo » n'est pas un nom connu : jan, feb, mar, apr, may, jun, jul, aug, "
       "sep, oct, nov, dec."},
      {"0 0 * * lun",
       "Dans le champ des jours de la semaine, « lun » n'est pas un nom connu : sun, mon, tue, wed, thu, "
       "fri, sat."},
      {"0 mon * * *",
       "Dans le champ des heures, « mon » n'est pas un nombre : les noms ne valent que pour les mois et les "
       "jours de la semaine."},
      {"0,,5 * * * *", "Dans le champ des minutes, « 0,,5 » n'est pas une valeur valable."},
      {"1-2-3 * * * *", "Dans le champ des minutes, « 1-2-3 » n'est pas une valeur valable."},
      {"0 0 * *", "Une ligne crontab commence par cinq champs d'horaire ; celle-ci en a 4."},
      {"@sometimes",
       "« @sometimes » n'est pas un raccourci de cron : @reboot, @hourly, @daily, @weekly, @monthly, "
       "@yearly."},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseCronSchedule(c.schedule, &error)) << c.schedule;
    EXPECT_EQ(error, c.error) << c.schedule;
  }
  LangGuard en("en");
  std::string error;
  // The parser composes the message at once in the current language, so the guard must stand
  // before this call and not just before the display.
  EXPECT_FALSE(parseCronSchedule("0 24 * * *", &error));
  EXPECT_EQ(error, "In the hour field, 24 is out of range (0 to 23).");
}

// A whole crontab, as /etc/crontab is written: settings, comments, a user field, tabs.
TEST(CronExplain, WholeCrontabsLineByLine) {
  const char* src =
      "# /etc/crontab: system-wide crontab\n"
      "SHELL=/bin/sh\n"
      "PATH=/usr/local/sbin:/usr/local/bin:/sbin:/bin:/usr/sbin:/usr/bin\n"
      "MAILTO=\"\"\n"
      "\n"
      "17 *\t* * *\troot\tcd / && run-parts --report /etc/cron.hourly\n"
      "25 6\t* * *\troot\ttest -x /usr/sbin/anacron || ls\n"
      "0 5 * * *    /home/u/backup.sh\n"
      "#\n";
  auto res = engine().explain(src, Shell::bash);
  // Three settings and three jobs; comment lines and the blank line yield no part.
  ASSERT_EQ(res.parts.size(), 6u);
  const char* names[] = {"SHELL=/bin/sh", "PATH=/usr/local/sbin:/usr/local/bin:/sbin:/bin:/usr/sbin:/usr/bin",
                         "MAILTO=\"\"",   "17 * * * *",
                         "25 6 * * *",    "0 5 * * *"};
  // The tabs and runs of blanks in the source come out as single blanks in the names, so "17 *\t*
  // * *" is named "17 * * * *".
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(res.parts[k].name, names[k]) << k;
  EXPECT_EQ(res.parts[0].summary.str(), "Les commandes des lignes suivantes sont lancées par /bin/sh");
  EXPECT_EQ(res.parts[2].summary.str(), "N'envoie aucun courriel avec ce que les tâches affichent");
  ASSERT_TRUE(res.parts[3].cron);
  EXPECT_EQ(res.parts[3].cron->user, "root");
  // The user is taken out of the command; left in, "root" would be explained as the program that
  // runs.
  EXPECT_EQ(res.parts[3].cron->command, "cd / && run-parts --report /etc/cron.hourly");
  ASSERT_FALSE(res.parts[3].items.empty());
  EXPECT_EQ(res.parts[3].items[0].raw, "root");
  ASSERT_FALSE(res.parts[3].nested.empty());
  EXPECT_EQ(res.parts[3].nested[0].parts[0].name, "cd");
  ASSERT_TRUE(res.parts[5].cron);
  EXPECT_EQ(res.parts[5].cron->user, "");  // a user's own crontab: no user field
  EXPECT_EQ(res.parts[5].nested[0].parts[0].name, "/home/u/backup.sh");

  // Settings alone are shell assignments, not a crontab.
  EXPECT_FALSE(engine().explain("MAILTO=root\nPATH=/bin", Shell::bash).parts[0].cron);
  // A sixth time field or a missing one: a wrong schedule named as such, not a shell command.
  for (const char* wrong : {"*/5 * * * * * /usr/bin/x", "0 5 * * backup.sh"}) {
    auto bad = engine().explain(wrong, Shell::bash);
    ASSERT_EQ(bad.parts.size(), 1u) << wrong;
    ASSERT_TRUE(bad.parts[0].cron) << wrong;
    ASSERT_FALSE(bad.warnings.empty()) << wrong;
    EXPECT_TRUE(isInvalidNotice(bad.warnings[0])) << wrong;
    EXPECT_NE(bad.warnings[0].text.str().find("cinq champs"), std::string::npos) << wrong;
  }
  // A date that never comes is a caution, not a danger.
  auto never = engine().explain("0 0 31 2 * ls", Shell::bash);
  // One notice in all: the date earns a caution, and ls adds nothing.
  ASSERT_EQ(never.warnings.size(), 1u);
  EXPECT_EQ(never.warnings[0].level, Level::warn);
  EXPECT_NE(never.warnings[0].text.str().find("jamais"), std::string::npos);
}

}  // namespace
