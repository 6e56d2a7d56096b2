#include "core/engine/cron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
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

std::optional<std::string> describe(const char* schedule) { return describeCron(schedule, engine().data().cronNames); }

const char* kImpossible = "Horaire impossible : vérifiez les cinq valeurs.";
const Notice kInvalid{"danger", "Cet horaire n'est pas valable : la tâche ne sera pas lancée."};
const Notice kPercent{"warn", "Dans crontab, « % » doit s'écrire « \\% », sinon la commande est coupée."};

TEST(CronDescribe, Schedules) {
  const struct {
    const char* schedule;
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
      // Months, by number or name; a reversed range passes.
      {"0 0 1 jun-aug *", "Le 1 du mois, en juin à août, à 0 h 00"},
      {"0 0 1 */3 *", "Le 1 du mois, en un mois sur 3, à 0 h 00"},
      {"0 0 * 12 *", "Tous les jours, en décembre, à 0 h 00"},
      {"0 0 5-1 * *", "Du 5 au 1 du mois, à 0 h 00"},
      // Shortcuts, in any case.
      {"@reboot", "À chaque démarrage de la machine"},
      {"@daily", "Tous les jours à minuit"},
      {"@DAILY", "Tous les jours à minuit"},
      {"@midnight", "Tous les jours à minuit"},
      {"@weekly", "Tous les dimanches à minuit"},
      {"@annually", "Le 1 janvier à minuit"},
      // Impossible: out of bounds, zero or leading-zero steps, names in the wrong field, bad shapes.
      {"60 3 * * *", std::nullopt},
      {"0 24 * * *", std::nullopt},
      {"0 0 0 * *", std::nullopt},
      {"0 0 32 * *", std::nullopt},
      {"0 0 * 13 *", std::nullopt},
      {"0 0 * * 8", std::nullopt},
      {"*/0 * * * *", std::nullopt},
      {"*/05 * * * *", std::nullopt},
      {"0 0 * mon *", std::nullopt},
      {"0 0 * * jan", std::nullopt},
      {"0 0 * * abc", std::nullopt},
      {"1-2-3 * * * *", std::nullopt},
      {"0,,5 * * * *", std::nullopt},
      {"0 0 * *", std::nullopt},
      {"@never", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.schedule), c.sentence) << c.schedule;
}

TEST(CronDescribe, EnglishSentences) {
  LangGuard en("en");
  EXPECT_EQ(describe("0 3 * * *"), "Every day, at 3:00");
  EXPECT_EQ(describe("30 8 * * 1-5"), "From Monday to Friday, at 8:30");
  EXPECT_EQ(describe("0 0 1 1 *"), "On day 1 of the month, in January, at 0:00");
  EXPECT_EQ(describe("0 3 1 * 1"), "On day 1 of the month or on Monday, at 3:00");
  EXPECT_EQ(describe("0-30/10 * * * *"), "Every day, at minute one in 10 (0 to 30) of every hour");
  // The shortcut's text is the French reference; the display translates it.
  EXPECT_EQ(describe("@daily"), "Tous les jours à minuit");
  EXPECT_EQ(tr(*describe("@daily")), "Every day at midnight");
}

// "schedule -> summary" for each part, with the label and first item of its nested command.
std::string render(const ExplainResult& res) {
  std::string out;
  for (const auto& p : res.parts) {
    if (!out.empty()) out += " / ";
    out += p.name + " -> " + p.summary;
    for (const auto& n : p.nested) {
      out += " [" + n.label + ":";
      if (!n.parts.empty()) {
        out += n.parts[0].name;
        for (const auto& it : n.parts[0].items) out += " " + it.raw;
      }
      out += "]";
    }
  }
  return out;
}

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
    auto res = engine().explain(c.src, "bash");
    EXPECT_EQ(render(res), c.parts) << c.src;
    EXPECT_EQ(res.complete, c.complete) << c.src;
    EXPECT_EQ(res.shell, "bash") << c.src;
  }
}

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
    auto res = engine().explain(c.src, "bash");
    for (const auto& p : res.parts) EXPECT_FALSE(p.cron) << c.src;
    std::string first = res.parts.empty() ? std::string() : res.parts.front().name;
    EXPECT_EQ(first, c.firstName) << c.src;
    for (const auto& w : res.warnings) EXPECT_NE(w, kInvalid) << c.src;
  }
}

TEST(CronExplain, WarningsAndCronRecord) {
  // Impossible schedule: danger, incomplete part.
  auto bad = engine().explain("*/0 * * * * ls", "bash");
  ASSERT_EQ(bad.parts.size(), 1u);
  EXPECT_EQ(bad.parts[0].summary, kImpossible);
  EXPECT_FALSE(bad.parts[0].complete);
  EXPECT_TRUE(bad.parts[0].known);
  EXPECT_EQ(bad.warnings, std::vector<Notice>{kInvalid});

  // A bare % is warned about; an escaped one is not. The command is kept as written.
  auto bare = engine().explain("0 3 * * * date +%F > f", "bash");
  ASSERT_EQ(bare.parts.size(), 1u);
  EXPECT_EQ(bare.warnings.front(), kPercent);
  auto escaped = engine().explain("0 3 * * * date +\\%F > f", "bash");
  for (const auto& w : escaped.warnings) EXPECT_NE(w, kPercent);
  ASSERT_TRUE(escaped.parts[0].cron);
  EXPECT_EQ(escaped.parts[0].cron->schedule, "0 3 * * *");
  EXPECT_EQ(escaped.parts[0].cron->command, "date +\\%F > f");

  // The nested command's warnings come after the line's own, and repeats between lines stay.
  auto two = engine().explain("60 * * * * rm -rf /\n61 * * * * ls", "bash");
  ASSERT_EQ(two.parts.size(), 2u);
  EXPECT_FALSE(two.parts[0].cron);
  EXPECT_FALSE(two.parts[1].cron);
  ASSERT_GE(two.warnings.size(), 3u);
  EXPECT_EQ(two.warnings.front(), kInvalid);
  EXPECT_EQ(two.warnings.back(), kInvalid);
  EXPECT_EQ(std::count(two.warnings.begin(), two.warnings.end(), kInvalid), 2);
  EXPECT_FALSE(two.complete);

  // PowerShell text is never read as crontab.
  auto ps = engine().explain("0 3 * * * ls", "powershell");
  for (const auto& p : ps.parts) EXPECT_FALSE(p.cron);
}

const CommandRecord& cronLine() {
  for (const auto& r : engine().commands())
    if (r.format) return r;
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
    form.set("command", std::string("  /home/u/s.sh "));
    BuildResult built = build(cronLine(), form);
    EXPECT_EQ(built.text, c.text);
    EXPECT_TRUE(built.missing.empty()) << c.text;
  }
}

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
  EXPECT_EQ(built.missing, std::vector<std::string>{"commande à lancer (chemins complets)"});

  // What the form writes reads back as the same schedule.
  FormValues weekdays;
  weekdays.set("semaine", std::string("1-5"));
  weekdays.set("heure", std::string("8"));
  weekdays.set("minute", std::string("30"));
  weekdays.set("command", std::string("/home/marie/sauvegarde.sh"));
  auto res = engine().explain(build(cronLine(), weekdays).text, "bash");
  ASSERT_EQ(res.parts.size(), 1u);
  EXPECT_EQ(res.parts[0].summary, "Du lundi au vendredi, à 8 h 30");
}

}  // namespace
