// What every record of the catalogue must hold, whoever writes it: known categories, keys that
// name options and roles of the record, marks passed on through helpers checked when the
// catalogue is built, and a line built from each record's form read back as that record.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/build.h"
#include "support.h"

namespace {

using namespace quillo;
using namespace quillo::catalogue;
using quillo::testing::engine;

// Each category is listed once, every bash record under one of them, PowerShell records under none.
TEST(CatalogueInvariants, CategoriesAreKnownAndListedOnce) {
  const auto& data = engine().data();
  std::set<Category> listed;
  for (const Category c : data.categories) {
    EXPECT_NE(c, Category::none);
    EXPECT_FALSE(categoryTitle(c).empty());
    EXPECT_TRUE(listed.insert(c).second) << categoryTitle(c) << " listed twice";
  }
  // Every category of the table but none is offered by the Build view.
  EXPECT_EQ(listed.size(), kCategoryTitles.size() - 1);
  for (const auto& r : data.commands) {
    if (r.shell == Shell::powershell) {
      EXPECT_EQ(r.category, Category::none) << r.name;
    } else {
      EXPECT_TRUE(listed.count(r.category)) << r.name << " has no category of the Build view";
    }
  }
  for (const auto& [c, title] : kCategoryTitles) EXPECT_EQ(categoryNamed(title), c) << title;
}

// The keys a record's fields name are options or roles of that record.
// The records hold French reference texts, translated when shown: the catalogue built in English
// is the one built in French (the window keeps its engine across a language switch).
TEST(CatalogueInvariants, TheSameInEveryLanguage) {
  auto print = [] {
    std::string out;
    for (const auto& r : buildCatalogue().commands) {
      out += r.name + "|" + r.summary + "|" + r.keywords + "|" + r.man + "\n";
      for (const auto& a : r.aliases) out += a + ",";
      for (const auto& o : r.options) {
        for (const auto& f : o.flags) out += f + " ";
        out += o.desc + "|" + o.warn + "|" + o.group;
        if (o.value) {
          out += "=" + o.value->label + "|" + o.value->placeholder + "|" + o.value->dash;
          for (const auto& c : o.value->choices) out += c.value + ":" + c.label + ",";
          for (const auto& c : o.value->suggestions) out += c.value + ":" + c.label + ",";
        }
        out += "\n";
      }
      for (const auto& a : r.args) {
        out += a.name + "|" + a.label + "|" + a.placeholder + "|" + a.dash;
        for (const auto& c : a.suggestions) out += c.value + ":" + c.label + ",";
        for (const auto& [k, v] : a.labelWhen) out += k + "=" + v + ",";
        out += "\n";
      }
      for (const auto& n : r.needs) out += n.when + "|" + n.msg + "\n";
    }
    return out;
  };
  const std::string french = print();
  std::string english;
  {
    quillo::testing::LangGuard en("en");
    english = print();
  }
  ASSERT_GT(french.size(), 100000u);
  EXPECT_TRUE(french == english) << "the catalogue built in English differs from the French one";
}

TEST(CatalogueInvariants, NamedKeysExistInTheirRecord) {
  for (const auto& r : engine().commands()) {
    std::set<std::string> roles, groups;
    for (const auto& a : r.args) {
      EXPECT_FALSE(a.name.empty()) << r.name;
      EXPECT_TRUE(roles.insert(a.name).second) << r.name << ": role " << a.name << " twice";
      for (const auto& [key, label] : a.labelWhen)
        EXPECT_NE(r.findOption(key), nullptr) << r.name << " " << a.name << " labelled with " << key;
    }
    for (const auto& o : r.options) {
      EXPECT_FALSE(o.flags.empty()) << r.name;
      for (const auto& f : o.flags) EXPECT_EQ(r.findOption(f), &o) << r.name << ": flag " << f << " in two options";
      if (!o.group.empty()) groups.insert(o.group);
      if (o.syntax == OptionSyntax::equals) {
        EXPECT_TRUE(o.value) << r.name << " " << o.key() << " has no value";
      }
    }
    if (!r.endsOptions.empty()) {
      EXPECT_TRUE(groups.count(r.endsOptions)) << r.name << " ends options at " << r.endsOptions;
    }
    for (const auto& [letter, flag] : r.bareOptions)
      EXPECT_NE(r.findOption(flag), nullptr) << r.name << " letter " << letter << " stands for " << flag;
    if (r.numberForm != NumberForm::digits) {
      EXPECT_FALSE(r.number.empty()) << r.name;
    }
  }
}

// Marks handed on through a helper's Extra parameter are checked when the record is made: one
// that does not fit is refused there, not dropped.
CommandRecord toolWith(const Extra& extra) { return c(Category::text, "outil", "", "", {}, {}, man("outil") + extra); }
ArgRecord roleWith(const Extra& extra) { return arg("cible", "Cible", "", must + extra); }

TEST(CatalogueInvariants, MarksPassedOnAreCheckedWhenTheRecordIsMade) {
  EXPECT_TRUE(toolWith(sudo + exact).sudo);
  EXPECT_EQ(toolWith(sudo).man, "outil");
  EXPECT_TRUE(toolWith(hidden).explainOnly);
  EXPECT_TRUE(roleWith(many).many);
  EXPECT_TRUE(roleWith(hidden).explainOnly);
  EXPECT_THROW(toolWith(must), std::logic_error);
  EXPECT_THROW(roleWith(sudo), std::logic_error);
  EXPECT_THROW(o("-x", "Option", Extra(attached) + Extra(must)), std::logic_error);
  // A category held in a variable is checked when the record is made.
  const char* known = "Texte";
  const char* unknown = "Textes";
  EXPECT_EQ(c(known, "outil", "", "").category, Category::text);
  EXPECT_THROW(c(unknown, "outil", "", ""), std::logic_error);
}

// Later marks win where two set one field; the labels a role takes with options add up.
TEST(CatalogueInvariants, MarksMergeInWritingOrder) {
  const ArgRecord globbed = arg("a", "A", "", many + noGlob);
  EXPECT_TRUE(globbed.many);
  EXPECT_FALSE(globbed.glob);
  const ArgRecord labelled = arg("a", "A", "x", labelWhen("-d", "Un") + labelWhen("-e", "Deux") + placeholder("y"));
  ASSERT_EQ(labelled.labelWhen.size(), 2u);
  EXPECT_EQ(labelled.labelWhen[1].second, "Deux");
  EXPECT_EQ(labelled.placeholder, "y");
  const OptionRecord glued = o("-i", "Sur place", val("suffixe", ".bak", optional) + equals + attached);
  EXPECT_EQ(glued.syntax, OptionSyntax::attached);
  ASSERT_TRUE(glued.value);
  EXPECT_TRUE(glued.value->optional);
  EXPECT_EQ(glued.value->placeholder, ".bak");
  EXPECT_EQ(o("-a", "A", flags({"-b", "-c"})).flags, (std::vector<std::string>{"-b", "-c"}));
  const CommandRecord kill =
      c(Category::system, "k", "", "", {o("-s", "Signal", val("signal"))}, {}, numberNames + number("-s"));
  EXPECT_EQ(kill.number, "-s");
  EXPECT_EQ(kill.numberForm, NumberForm::digitsOrNames);
}

// The part of a bash line that is the command (the line must have one).
const ExplainPart* commandPart(const ExplainResult& res) {
  for (const auto& p : res.parts)
    if (!p.isOp()) return &p;
  return nullptr;
}

// What a form gives an option: its example value, its first choice, or a ticked box.
FormValue exampleOf(const OptionRecord& o) {
  if (!o.value) return true;
  if (!o.value->placeholder.empty()) return o.value->placeholder;
  if (!o.value->choices.empty()) return o.value->choices.front().value;
  return std::string("x");
}

// A bash record's form, with each required role filled by its example value and then each of
// its options in turn, builds a line that the engine reads back as that record, every word
// understood.
TEST(CatalogueInvariants, BuiltLinesReadBackAsTheirRecord) {
  std::vector<std::string> faults;
  std::size_t lines = 0, records = 0;
  for (const auto& r : engine().commands()) {
    if (r.shell != Shell::bash || r.explainOnly || r.format || r.fromManual) continue;
    FormValues base;
    for (const auto& a : r.args)
      if (a.required) base.set(a.name, a.placeholder.empty() ? std::string("x") : a.placeholder.str());
    std::vector<FormValues> forms{base};
    for (const auto& o : r.options) {
      // Form-only options write a command of their own (apt update &&, echo … >> ~/.bashrc).
      if (o.explainOnly || o.persist || !o.before.empty()) continue;
      FormValues with = base;
      with.set(o.key(), exampleOf(o));
      forms.push_back(std::move(with));
    }
    bool counted = false;
    for (const auto& values : forms) {
      const BuildResult built = build(r, values);
      if (!built.missing.empty()) continue;  // the form needs a choice that no example makes
      ++lines;
      if (!counted) ++records, counted = true;
      const ExplainResult res = engine().explain(built.text, Shell::bash);
      const ExplainPart* part = commandPart(res);
      if (!part) {
        faults.push_back(r.name + ": " + built.text + " (no command)");
        continue;
      }
      if (part->name != r.name) faults.push_back(r.name + ": " + built.text + " read as " + part->name);
      for (const auto& it : part->items)
        if (it.unknown) faults.push_back(r.name + ": " + built.text + " (" + it.raw + " not understood)");
    }
  }
  std::string report;
  for (const auto& f : faults) report += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines:" << report;
  // Most forms build without a choice: the round trip covers them, not a handful.
  EXPECT_GT(records * 10, engine().commands().size() * 7) << records << " of " << engine().commands().size();
  EXPECT_GT(lines, engine().commands().size() * 2) << lines;
}

}  // namespace
