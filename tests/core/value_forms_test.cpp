// How the option reader takes the value forms of real command lines (glued values, -type=mx,
// numeric and "+" options, dash-less letters with values, "-" as an argument), on a small
// catalogue of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "support.h"

namespace {

using namespace quillo;
using namespace quillo::catalogue;
using quillo::testing::itemsOf;
using quillo::testing::valuesOf;

// One record per form, named after the command whose lines it imitates.
const Quillo& forms() {
  static const Quillo engine = [] {
    QuilloData data;
    data.categories = {Category::text};
    data.commands = {
        c(Category::text, "status", "État", "",
          {o("-u", "Fichiers non suivis", val("mode", "", optional) + attached), o("-s", "Court")}),
        c(Category::text, "lookup", "DNS", "",
          {o("-type -q", "Type demandé", val("type", "", choices({{"mx", "messagerie"}})) + equals),
           o("-debug", "Détail")},
          {arg("host", "Nom", "")}),
        c(Category::text, "prio", "Priorité", "", {o("-n", "Cran", val("cran"))}, {arg("cmd", "Commande", "", many)},
          number("-n")),
        c(Category::text, "reprio", "Priorité", "", {o("-n", "Priorité", val("priorité"))},
          {arg("pid", "Numéros", "", many)}, signedNumber("-n")),
        c(Category::text, "signal", "Signal", "", {o("-s", "Signal", val("signal"))}, {arg("pid", "Numéros", "", many)},
          exact + number("-s") + numberNames),
        c(Category::text, "pager", "Pages", "",
          {o("+", "Départ", val("ligne") + attached), o("+D", "Dossier", val("dossier"))},
          {arg("files", "Fichiers", "", many)}),
        c(Category::text, "ask", "DNS", "",
          {o("+short", "Court"), o("+all", "Tout"), o("+time", "Délai", val("secondes") + equals), o("+v", "Sans v"),
           o("+x", "Sans x")},
          {arg("host", "Nom", "", many)}, plusNo),
        c(Category::text, "procs", "Processus", "",
          {o("--sort", "Tri", val("clés")), o("-o", "Colonnes", val("colonnes")), o("-e", "Tous")},
          {arg("pid", "Numéros", "", many)},
          bareFirst + bare({{'a', "Tous les utilisateurs"}, {'x', "Sans terminal"}}) +
              bareOptions({{'k', "--sort"}, {'o', "-o"}})),
        c(Category::text, "go", "Dossier", "", {}, {arg("path", "Dossier", "", dash("le précédent"))}),
        c(Category::text, "pack", "Archive", "",
          {o("-f", "Archive", val("archive", "", dash("l'entrée standard"))), o("-c", "Crée")},
          {arg("files", "Fichiers", "", many)}),
        c(Category::text, "strip", "Caractères", "", {o("-d", "Supprime", replaces("set2"))},
          {arg("set1", "À remplacer", "", labelWhen("-d", "À supprimer")), arg("set2", "Remplacement", "")}),
        c(Category::text, "copy", "Copie", "", {},
          {arg("ops", "Réglages", "",
               many + describeIn([](const std::string& v, const ParseContext& ctx) -> std::optional<std::string> {
                 if (v != "count") return std::nullopt;
                 return "avec " + std::to_string(ctx.args("ops").size()) + " réglages";
               }))}),
    };
    return Quillo(std::move(data));
  }();
  return engine;
}

ExplainPart part(const std::string& line) {
  ExplainResult res = forms().explain(line, Shell::bash);
  for (auto& p : res.parts)
    if (!p.isOp()) return p;
  ADD_FAILURE() << "no command in " << line;
  return {};
}

TEST(ValueForms, OptionWordsAndTheirValues) {
  struct Case {
    const char* line;
    const char* items;
    const char* values;
  } cases[] = {
      // A glued value of an option whose value is optional, after it in a cluster or alone.
      {"status -uno", "-uno=Fichiers non suivis", "-u:no"},
      {"status -su", "-s=Court|-u=Fichiers non suivis", ""},
      // -type=mx: the value after "=", under any of the option's flags; an unknown one stays whole.
      {"lookup -type=mx x.org", "-type=mx=Type demandé : messagerie|x.org=Nom", "-type:mx host:x.org"},
      {"lookup -q=ns x.org", "-q=ns=Type demandé|x.org=Nom", "-type:ns host:x.org"},
      {"lookup -timeout=5 x.org", "-timeout=5=Option absente de la base?|x.org=Nom", "host:x.org"},
      {"lookup -debug x.org", "-debug=Détail|x.org=Nom", "host:x.org"},
      // Numeric options: -10 is -n 10, --10 is -n -10; with a sign kept, -5 is -n -5.
      {"prio -10 make", "-10=Cran|make=Commande", "-n:10 cmd:make"},
      {"prio --10 make", "--10=Cran|make=Commande", "-n:-10 cmd:make"},
      {"reprio -5 1234", "-5=Priorité|1234=Numéros", "-n:-5 pid:1234"},
      {"reprio +5 1234", "+5=Numéros|1234=Numéros", "pid:+5,1234"},
      // Signals by number or by capital name; a lower-case word is no signal.
      {"signal -USR2 1", "-USR2=Signal|1=Numéros", "-s:USR2 pid:1"},
      {"signal -0 1", "-0=Signal|1=Numéros", "-s:0 pid:1"},
      {"signal -usr2 1", "-usr2=Option absente de la base?|1=Numéros", "pid:1"},
      // "+" words: a value glued to the bare "+", a "+" option with a value, an unknown one.
      {"pager +10 notes", "+10=Départ|notes=Fichiers", "+:10 files:notes"},
      {"pager +/erreur notes", "+/erreur=Départ|notes=Fichiers", "+:/erreur files:notes"},
      {"pager +D /var/log", "+D /var/log=Dossier", "+D:/var/log"},
      {"ask +short x.org +time=5", "+short=Court|x.org=Nom|+time=5=Délai", "+time:5 host:x.org"},
      {"ask +noall x.org", "+noall=Désactivé : Tout|x.org=Nom", "host:x.org"},
      {"ask +noshort +trace x.org", "+noshort=Désactivé : Court|+trace=Option absente de la base?|x.org=Nom",
       "host:x.org"},
      // A run of "+" letters is read letter by letter when each is an option without a value.
      {"ask +vx x.org", "+v=Sans v|+x=Sans x|x.org=Nom", "host:x.org"},
      {"ask +vq x.org", "+vq=Option absente de la base?|x.org=Nom", "host:x.org"},
      // Dash-less letters, some standing for an option with its value, in every word.
      {"procs axk -%mem", "a=Tous les utilisateurs|x=Sans terminal|k -%mem=Tri", "--sort:-%mem"},
      {"procs ax o pid,comm k -rss", "a=Tous les utilisateurs|x=Sans terminal|o pid,comm=Colonnes|k -rss=Tri",
       "--sort:-rss -o:pid,comm"},
      {"procs a 1234", "a=Tous les utilisateurs|1234=Numéros", "pid:1234"},
      // "-" as an argument or as an option's value.
      {"go -", "-=Dossier : le précédent", "path:-"},
      {"go /tmp", "/tmp=Dossier", "path:/tmp"},
      {"pack -cf - dir", "-c=Crée|-f -=Archive : l'entrée standard|dir=Fichiers", "-f:- files:dir"},
      {"pack -f x.tar", "-f x.tar=Archive", "-f:x.tar"},
      // A role's label changed by an option; a describer that reads the other words.
      {"strip -d x", "-d=Supprime|x=À supprimer", "set1:x"},
      {"strip x y", "x=À remplacer|y=Remplacement", "set1:x set2:y"},
      {"copy a count b", "a=Réglages|count=Réglages : avec 3 réglages|b=Réglages", "ops:a,count,b"},
  };
  for (const auto& tc : cases) {
    ExplainPart p = part(tc.line);
    EXPECT_EQ(itemsOf(p), tc.items) << tc.line;
    ASSERT_TRUE(p.parsed) << tc.line;
    EXPECT_EQ(valuesOf(p.parsed->ctx), tc.values) << tc.line;
  }
}

}  // namespace
