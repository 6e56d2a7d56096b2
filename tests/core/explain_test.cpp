/*
 * Checks how the engine explains shell text: the parts it builds, the warnings it raises, the
 * manual pages it asks for, the place where bash would stop, and the limits on size and depth.
 * Most tests hand a source text to one shared engine built on a three-command catalogue, then
 * flatten the result to plain strings with describeParts or texts and compare those with a table.
 * The expected strings are French, so a test that switches the global language has to put it back
 * before it ends. A change to a catalogue record or to a flattening format therefore shows up in
 * many tables at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace {

using namespace quillo;
using namespace quillo::catalogue;

// A small catalogue that shows the explanation's structure without depending on the real records.
QuilloData fixture() {
  // The names left out count as much as those put in: echo, cat and foo have no record, so a text
  // using one of them as a plain command comes back with complete false. Adding a record for one
  // of them would change the expected parts and the complete flags of several tables below.
  QuilloData data;
  // rm's notice serves as a marker throughout the tests: "danger:Supprime tout." in the result
  // proves that the engine read that stretch of text as a command, and its absence proves that it
  // was taken as data or not read.
  data.commands.push_back(c("Fichiers et dossiers", "rm", "Supprime des fichiers.", "",
                            {o("-r -R --recursive", "Récursif"), o("-f --force", "Force")},
                            {arg("files", "Fichiers à supprimer", "", must + many)}, check([](const ParseContext& ctx) {
                              std::vector<Notice> out;
                              // Both options are needed, so rm -r x alone raises nothing. The
                              // combined form -rf also counts, because the engine splits it into
                              // -r and -f before this check asks for them.
                              if (ctx.has("-r") && ctx.has("-f")) out.push_back(danger("Supprime tout."));
                              return out;
                            })));
  // The path is optional and repeatable: a bare ls is complete, and several rows rely on that to
  // keep their expected text short.
  data.commands.push_back(c("Fichiers et dossiers", "ls", "Affiche le contenu d'un dossier.", "", {o("-l", "Détaillé")},
                            {arg("path", "Dossier", "", many)}));
  // grep has no options on purpose of the tables: in "grep -q x f" the -q comes out as an unknown
  // item, while x still fills the pattern and f the files.
  data.commands.push_back(
      c("Texte", "grep", "Cherche du texte.", "", {}, {arg("pattern", "Motif"), arg("files", "Fichiers", "", many)}));
  return data;
}

// The function-local static is built on the first call and then shared by the tests, so the
// catalogue is assembled once. It is const: tests can't alter it for one another, and each explain
// call has to give the same answer whatever ran before it.
const Quillo& engine() {
  static const Quillo e(fixture());
  return e;
}

// One line per part: "op:<raw>", "cmd:<name>|<summary>|<item raw=desc>..." or, for a structure,
// "struct:<name>|<summary>|<items>...{<label>: <parts>}...".
std::string describeParts(const std::vector<ExplainPart>& parts) {
  // Flattening to one string lets a table row state a whole tree of parts. It works by recursion:
  // a structure's branches are rendered by the same function and placed between braces after its
  // items.
  std::string out;
  for (const auto& p : parts) {
    // The separator goes before a part, not after it, so there is none at the end. Each part
    // writes at least its prefix, which makes a non-empty string a sure sign that another part
    // came first.
    if (!out.empty()) out += " / ";
    if (p.isOp()) {
      // A newline used as a separator is spelled LF so that the expected strings stay on one line:
      // "ls\nls" gives "op:LF=Puis" between its two commands.
      out += "op:" + (p.raw == "\n" ? std::string("LF") : p.raw) + "=" + p.desc.str();
      continue;
    }
    out += (p.isStructure() ? "struct:" : "cmd:") + p.name + "|" + p.summary.str();
    // The question mark is the only trace of the unknown flag in the string. "foo bar" gives
    // "bar=Non analysé?", whereas an argument the engine understood ends with its description.
    for (const auto& it : p.items) out += "|" + it.raw + "=" + it.desc.str() + (it.unknown ? "?" : "");
    // Branches are printed for structures only. A plain command can have nested parts too, from a
    // substitution in its arguments, but they don't appear here: a test interested in them must
    // look at nested itself, as NestsSubstitutionsAndLiftsRedirectionTargets does.
    if (p.isStructure())
      for (const auto& n : p.nested) out += "{" + n.label + ": " + describeParts(n.parts) + "}";
  }
  return out;
}

// The level is put in front of the text, so comparing these strings checks severity and wording
// together. Order and repeats are kept as the engine returned them.
std::vector<std::string> texts(const std::vector<Notice>& notices) {
  std::vector<std::string> out;
  for (const auto& n : notices) out.push_back(std::string(levelName(n.level)) + ":" + n.text.str());
  return out;
}

TEST(Explain, BuildsPartsInSourceOrder) {
  struct Case {
    const char* src;
    const char* parts;
    // False as soon as something in the text could not be explained, such as a command without a
    // record. An empty text has no parts and still counts as complete.
    bool complete;
  } cases[] = {
      {"", "", true},
      {"ls -l | grep x",
       "cmd:ls|Affiche le contenu d'un dossier.|-l=Détaillé / op:|=Envoie le résultat à la commande suivante / "
       "cmd:grep|Cherche du texte.|x=Motif",
       true},
      {"ls ;", "cmd:ls|Affiche le contenu d'un dossier. / op:;=Puis", true},
      {"ls\n", "cmd:ls|Affiche le contenu d'un dossier.", true},
      {"ls\n\n\n", "cmd:ls|Affiche le contenu d'un dossier.", true},
      {"ls;\n", "cmd:ls|Affiche le contenu d'un dossier. / op:;=Puis", true},
      {"\n\nls", "cmd:ls|Affiche le contenu d'un dossier.", true},
      {"ls\nls", "cmd:ls|Affiche le contenu d'un dossier. / op:LF=Puis / cmd:ls|Affiche le contenu d'un dossier.",
       true},
      {"ls\n\nls",
       "cmd:ls|Affiche le contenu d'un dossier. / op:LF=Puis / op:LF=Puis / cmd:ls|Affiche le contenu d'un dossier.",
       true},
      {"LANG=C", "cmd:|Définit une variable|LANG=C=Définit une variable", true},
      {"a[1]=v a+=(x y)", "cmd:|Définit une variable|a[1]=v=Définit une variable|a+=(x y)=Définit une variable", true},
      {"if ls; then ls; fi",
       "struct:if|Si « ls » réussit, lance :{Condition: cmd:ls|Affiche le contenu d'un dossier.}"
       "{Alors: cmd:ls|Affiche le contenu d'un dossier.}",
       true},
      {"sudo -u marie ls",
       "cmd:ls|Affiche le contenu d'un dossier.|sudo=Lance la suite avec les droits d'administrateur|"
       "-u marie=Utilisateur",
       true},
      {"time -p ls",
       "cmd:ls|Affiche le contenu d'un dossier.|time=Mesure la durée de la commande|-p=Format normalisé POSIX (real, "
       "user, sys)",
       true},
      // -f and -o of /usr/bin/time take the next word; -p does not.
      {"time -f %e -p ls",
       "cmd:ls|Affiche le contenu d'un dossier.|time=Mesure la durée de la commande|-f %e=Format|"
       "-p=Format normalisé POSIX (real, user, sys)",
       true},
      // sudo alone with a shell or a list of its own: sudo is the command, and says what it opens.
      {"sudo -u www-data -s",
       "cmd:sudo|Ouvre un shell de root (ou de l'utilisateur donné par -u) : chaque commande tapée ensuite a ses "
       "droits (exit pour en sortir)|sudo=Lance la suite avec les droits d'administrateur|-u www-data=Utilisateur|"
       "-s=Ouvre un shell de root (ou de l'utilisateur donné par -u) : chaque commande tapée ensuite a ses droits "
       "(exit pour en sortir)",
       true},
      {"foo bar", "cmd:foo|Commande absente de la base.|bar=Non analysé?", false},
      {"> out", "cmd:||> out=Écrit le résultat dans ce fichier, en remplaçant son contenu", true},
      {"ls 2>/dev/null", "cmd:ls|Affiche le contenu d'un dossier.|2> /dev/null=Ignore les erreurs", true},
      {"ls >> log", "cmd:ls|Affiche le contenu d'un dossier.|>> log=Ajoute le résultat à la fin de ce fichier", true},
      {"ls < in", "cmd:ls|Affiche le contenu d'un dossier.|< in=Lit les données depuis cette source", true},
      {"ls 2>&1",
       "cmd:ls|Affiche le contenu d'un dossier.|2>&1=Redirige une sortie vers une autre (souvent les erreurs)", true},
      // The body of a here-document is data for the command, not commands.
      {"cat <<EOF\nrm -rf /\nEOF",
       "cmd:cat|Commande absente de la base.|<<EOF=Document en ligne : les lignes qui suivent, jusqu'à la ligne "
       "EOF, sont données à la commande|rm -rf /=Contenu du document : les $variables et $(commandes) y sont "
       "remplacées",
       false},
      {"( ls ) &",
       "struct:( )|Exécute dans un sous-shell : les changements de dossier ou de variables restent à l'intérieur :"
       "{Commandes: cmd:ls|Affiche le contenu d'un dossier.} / op:&=En arrière-plan",
       true},
  };
  // The rows on separators fix an uneven rule: a final ";" keeps its operator part, leading and
  // trailing newlines give none, and between two commands each newline gives one, so "ls\n\nls"
  // has two LF operators. Wrappers such as sudo and time don't become parts of their own when a
  // command follows: they are items in front of that command's.
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    // The source is added to the failure message because the loop shares one assertion among all
    // rows. EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    EXPECT_EQ(describeParts(r.parts), c.parts) << c.src;
    EXPECT_EQ(r.complete, c.complete) << c.src;
  }
}

TEST(Explain, RaisesLineWideWarnings) {
  struct Case {
    const char* src;
    // The full list in order, each entry in the "level:text" form made by texts. An empty list
    // asserts silence, which is how the near misses are written: ">>" instead of ">", ~/bashrc
    // without its dot, or fdisk -l.
    std::vector<std::string> warnings;
  } cases[] = {
      {"dd if=x of=/dev/sda",
       {"danger:Écrit directement sur le disque /dev/sda : tout ce qu'il contient (partitions, fichiers) sera détruit. "
        "Vérifiez d'abord avec lsblk que c'est le bon disque et que rien d'utile n'y reste.",
        "danger:dd peut effacer un disque entier."}},
      {"/sbin/mkfs.ext4 /dev/sdb1", {"danger:/sbin/mkfs.ext4 peut effacer un disque entier."}},
      {"fdisk -l", {}},
      {"fdisk /dev/sda", {"danger:fdisk peut effacer un disque entier."}},
      {"echo x > ~/.bashrc", {"danger:Efface tout le contenu de ~/.bashrc. Pour ajouter une ligne, utilisez « >> »."}},
      {"echo x >| .profile", {"danger:Efface tout le contenu de .profile. Pour ajouter une ligne, utilisez « >> »."}},
      {"echo x >> ~/.bashrc", {}},
      {"echo x > ~/bashrc", {}},
      {"cat > /dev/sdb",
       {"danger:Écrit directement sur le disque /dev/sdb : tout ce qu'il contient (partitions, fichiers) sera détruit. "
        "Vérifiez d'abord avec lsblk que c'est le bon disque et que rien d'utile n'y reste."}},
      {"cat >> /dev/sdb", {}},
      {"curl -s url | bash",
       {"danger:Exécute directement un script téléchargé, sans que vous puissiez le lire avant : s'il est piégé ou "
        "modifié en "
        "route, il fait ce qu'il veut de votre compte. Téléchargez-le dans un fichier, lisez-le, puis lancez-le."}},
      {"wget -qO- url |& sudo sh",
       {"danger:Exécute directement un script téléchargé, sans que vous puissiez le lire avant : s'il est piégé ou "
        "modifié en "
        "route, il fait ce qu'il veut de votre compte. Téléchargez-le dans un fichier, lisez-le, puis lancez-le."}},
      {"curl url > f; sh f",
       {"danger:Lance un fichier qui vient d'être téléchargé, sans l'avoir lu : s'il est piégé, il fait ce qu'il veut "
        "de "
        "votre compte. Lisez-le (ou vérifiez sa somme de contrôle) avant de le lancer."}},
      {"curl url > f; less f", {}},
      {"curl url && bash", {}},
      {"echo 'open", {"warn:bash s'arrêterait à la fin du texte : le guillemet ' ouvert n'est jamais fermé."}},
      {"foo rm -rf /", {"danger:Supprime tout."}},
      {"rm -rf a; rm -rf b", {"danger:Supprime tout."}},
      {"echo $(rm -rf /tmp/x)", {"danger:Supprime tout."}},
      {"echo `rm -rf x` > $(rm -rf y)", {"danger:Supprime tout."}},
  };
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    // Comparing whole lists also fixes order and count. "dd if=x of=/dev/sda" must give the disk
    // notice before the one about dd, and "rm -rf a; rm -rf b" must give a single notice although
    // two commands raise it, because identical notices are merged.
    EXPECT_EQ(texts(r.warnings), c.warnings) << c.src;
  }
}

TEST(Explain, NestsSubstitutionsAndLiftsRedirectionTargets) {
  auto r = engine().explain("echo $(rm -rf /tmp/x)", Shell::bash);
  // ASSERT stops the test here if the size is wrong; the lines below index into these vectors and
  // would otherwise read past their end.
  ASSERT_EQ(r.parts.size(), 1u);
  ASSERT_EQ(r.parts[0].nested.size(), 1u);
  // The substitution hangs under the command that contains it instead of standing beside it, which
  // is why there is only one part at the top level.
  EXPECT_EQ(r.parts[0].nested[0].label, "Commande imbriquée");
  EXPECT_EQ(describeParts(r.parts[0].nested[0].parts),
            "cmd:rm|Supprime des fichiers.|-r=Récursif|-f=Force|/tmp/x=Fichiers à supprimer");

  // Commands inside a redirection target come before the command that holds the redirection.
  auto lifted = engine().explain("echo hi > $(ls)", Shell::bash);
  // Unlike a substitution in an argument, which nests, the ls in the target becomes a top-level
  // part of its own. With echo that makes two parts, and no operator stands between them.
  ASSERT_EQ(lifted.parts.size(), 2u);
  EXPECT_EQ(lifted.parts[0].name, "ls");
  EXPECT_EQ(lifted.parts[1].name, "echo");
  // Redirections close the item list, so the last item is "> $(ls)". Its start is the offset of
  // the ">" sign: "echo" takes 0 to 3, "hi" 5 and 6, and ">" is at 8.
  EXPECT_EQ(lifted.parts[1].items.back().start, 8);
}

TEST(Explain, AsksForManualPages) {
  auto r = engine().explain("foo bar baz", Shell::bash);
  // A command without a record asks for its manual instead. The optional is checked before it is
  // dereferenced on the next line.
  ASSERT_TRUE(r.parts[0].manual.has_value());
  const auto& pages = r.parts[0].manual->pages;
  ASSERT_EQ(pages.size(), 2u);
  // The most specific page comes first: the first word after the command may be a subcommand, so
  // foo-bar is tried before foo. The page name is joined by a hyphen, its key by a space, and baz
  // plays no part.
  EXPECT_EQ(pages[0].page, "foo-bar");
  EXPECT_EQ(pages[0].key, "foo bar");
  EXPECT_EQ(pages[1].page, "foo");

  auto dashed = engine().explain("/opt/bin/foo -x", Shell::bash);
  // Two reductions happen here: the directory is dropped from /opt/bin/foo, and -x, being an
  // option, is not taken for a subcommand. One page remains.
  ASSERT_EQ(dashed.parts[0].manual->pages.size(), 1u);
  EXPECT_EQ(dashed.parts[0].manual->pages[0].page, "foo");

  auto known = engine().explain("ls --zero", Shell::bash);
  // A known command can ask for its manual as well: ls has a record, but --zero isn't in it. The
  // request then carries the record it should complete, and the explanation counts as incomplete.
  ASSERT_TRUE(known.parts[0].manual.has_value());
  // The expected record is looked up in the same engine that produced the explanation, so this
  // ties the request to that engine's own ls entry.
  EXPECT_EQ(known.parts[0].manual->cmd, engine().bashRecord("ls"));
  ASSERT_EQ(known.parts[0].manual->pages.size(), 1u);
  EXPECT_EQ(known.parts[0].manual->pages[0].page, "ls");
  EXPECT_FALSE(known.complete);
}

TEST(Explain, DoesNotFollowNestingWithoutBound) {
  // Each level of nesting is one substitution; far past the bound the result is incomplete, not a crash.
  std::string deep;
  // The substitutions are left open, so the reader meets 5000 levels before it reaches rm. That
  // the call returns at all is part of the check, since unbounded recursion to such a depth can
  // exhaust the stack.
  for (int i = 0; i < 5000; ++i) deep += "$(";
  deep += "rm -rf /";
  auto r = engine().explain(deep, Shell::bash);
  EXPECT_FALSE(r.complete);

  std::string balanced;
  // This time the same number of brackets is closed as opened, so the text is well formed and its
  // depth alone is extreme.
  for (int i = 0; i < 200; ++i) balanced += "echo $(";
  balanced += "rm -rf x";
  for (int i = 0; i < 200; ++i) balanced += ")";
  auto b = engine().explain(balanced, Shell::bash);
  EXPECT_FALSE(b.complete);

  // An unknown command is checked for the commands it carries; with substitutions inside, that
  // check must not explain the same inner text again at every level (it would grow exponentially).
  std::string carried;
  // The repeated ls words are the costly ingredient: each could be the start of a command carried
  // by foo, and each is followed by the same inner text. Explaining that text afresh for each
  // candidate would multiply the work at each of the 10 levels, and the test would not finish in
  // reasonable time.
  for (int i = 0; i < 10; ++i) carried += "foo ls ls ls ls ls ls ls ls ls ls ls ls ls ls ls ls $(";
  carried += "rm -rf x";
  auto c = engine().explain(carried, Shell::bash);
  EXPECT_FALSE(c.complete);
  // Ten brackets are open but only one notice speaks of them, so the count stays at two whatever
  // the depth.
  EXPECT_EQ(texts(c.warnings).size(), 2u);  // the open bracket, and rm's danger

  // The bound is the depth of the text's own nesting, counted once: 30 substitutions inside one
  // another are all read.
  std::string thirty;
  // Each level uses ls, which has a record, and the substitution fills its path argument. Nothing
  // else can then make the result incomplete, so complete being true below shows that all 30
  // levels were read.
  for (int i = 0; i < 30; ++i) thirty += "ls $(";
  thirty += "rm -rf x";
  for (int i = 0; i < 30; ++i) thirty += ")";
  auto t = engine().explain(thirty, Shell::bash);
  EXPECT_TRUE(t.complete);
  // The notice comes from the innermost command, so it has climbed through 30 levels to the
  // top-level list and arrives there once.
  EXPECT_EQ(texts(t.warnings), std::vector<std::string>{"danger:Supprime tout."});

  // Shallow nesting is analysed completely and its warnings rise to the top.
  auto shallow = engine().explain("echo $(echo $(echo $(rm -rf x)))", Shell::bash);
  EXPECT_FALSE(shallow.complete);  // echo is not in this catalogue
  EXPECT_EQ(texts(shallow.warnings), std::vector<std::string>{"danger:Supprime tout."});
}

// Compound commands are one structure part each: what it does in words, then one branch per list.
TEST(Explain, DescribesStructures) {
  struct Case {
    const char* src;
    const char* parts;
  } cases[] = {
      {"for f in *.jpg; do ls \"$f\"; done",
       "struct:for|Pour chaque valeur de f dans *.jpg, lance :|*.jpg=les fichiers dont le nom finit par .jpg"
       "{À chaque tour: cmd:ls|Affiche le contenu d'un "
       "dossier.|\"$f\"=Dossier}"},
      {"for f; do ls; done",
       "struct:for|Pour chaque argument du script, mis dans f, lance :{À chaque tour: cmd:ls|Affiche le contenu "
       "d'un dossier.}"},
      {"for ((i = 0; i < 3; i++)); do ls; done",
       "struct:for|Au départ i = 0, puis tant que i < 3, lance ce qui suit, puis i++ :{À chaque tour: cmd:ls|Affiche "
       "le contenu d'un dossier.}"},
      {"while grep -q x f; do ls; done < in",
       "struct:while|Répète tant que « grep -q x f » réussit :|< in=Lit les données depuis cette source"
       "{Condition, testée avant chaque tour: cmd:grep|Cherche du texte.|-q=Option absente de la base?|x=Motif|"
       "f=Fichiers}{À chaque tour: cmd:ls|Affiche le contenu d'un dossier.}"},
      {"until ls; do ls -l; done",
       "struct:until|Répète jusqu'à ce que « ls » réussisse :{Condition, testée avant chaque tour: cmd:ls|Affiche "
       "le contenu d'un dossier.}{À chaque tour: cmd:ls|Affiche le contenu d'un dossier.|-l=Détaillé}"},
      {"if ls a; then ls b; elif ls c; then ls d; else ls e; fi",
       "struct:if|Si « ls a » réussit, lance « Alors » ; sinon, essaie les conditions suivantes dans l'ordre :"
       "{Condition: cmd:ls|Affiche le contenu d'un dossier.|a=Dossier}{Alors: cmd:ls|Affiche le contenu d'un "
       "dossier.|b=Dossier}{Sinon, si: cmd:ls|Affiche le contenu d'un dossier.|c=Dossier}{Alors: cmd:ls|Affiche le "
       "contenu d'un dossier.|d=Dossier}{Sinon: cmd:ls|Affiche le contenu d'un dossier.|e=Dossier}"},
      {"case \"$1\" in start|go) ls;& *) ;; esac",
       "struct:case|Compare \"$1\" aux motifs, dans l'ordre, et lance la branche du premier qui correspond :"
       "{Si la valeur correspond à start ou go (puis lance aussi la branche suivante): cmd:ls|Affiche le contenu "
       "d'un dossier.}{Si la valeur correspond à *: }"},
      {"{ ls; ls -l; } > out",
       "struct:{ }|Regroupe ces commandes (une redirection ou un opérateur s'applique à toutes) :|> out=Écrit le "
       "résultat dans ce fichier, en remplaçant son contenu{Commandes: cmd:ls|Affiche le contenu d'un dossier. / "
       "op:;=Puis / cmd:ls|Affiche le contenu d'un dossier.|-l=Détaillé}"},
      {"(( n > 2 ))", "struct:(( ))|Calcule n > 2 : réussit si le résultat n'est pas zéro"},
      // A function is recognised where it is called later in the same text, in both forms.
      {"sauve() { ls \"$1\"; }; sauve a b",
       "struct:sauve|Définit la fonction sauve (ces commandes s'exécuteront à chaque appel de sauve) :{Corps de la "
       "fonction: cmd:ls|Affiche le contenu d'un dossier.|\"$1\"=Dossier} / op:;=Puis / cmd:sauve|Appelle la "
       "fonction sauve, définie dans ce texte|a=Argument $1 de la fonction|b=Argument $2 de la fonction"},
      {"function sauve { ls; }\nsauve",
       "struct:sauve|Définit la fonction sauve (ces commandes s'exécuteront à chaque appel de sauve) :{Corps de la "
       "fonction: cmd:ls|Affiche le contenu d'un dossier.} / op:LF=Puis / cmd:sauve|Appelle la fonction sauve, "
       "définie dans ce texte"},
      // Called before it is defined, the name is still an ordinary command.
      {"sauve; sauve() { ls; }",
       "cmd:sauve|Commande absente de la base. / op:;=Puis / struct:sauve|Définit la fonction sauve (ces commandes "
       "s'exécuteront à chaque appel de sauve) :{Corps de la fonction: cmd:ls|Affiche le contenu d'un dossier.}"},
      // [[ ]] is a command headed [[, its expression words then ]]; [ is an ordinary command.
      {"[[ -f x ]] && ls",
       "cmd:[[|Commande absente de la base.|-f x ]]=Non analysé? / op:&&=Puis, seulement si tout s'est bien passé / "
       "cmd:ls|Affiche le contenu d'un dossier."},
      {"! ls | grep x",
       "op:!=Inverse la réussite de la commande : réussit si elle échoue / cmd:ls|Affiche le contenu d'un dossier. / "
       "op:|=Envoie le résultat à la commande suivante / cmd:grep|Cherche du texte.|x=Motif"},
  };
  // Some rows show where things attach. A redirection after done or } is an item of the structure,
  // not of its last command. An empty case branch is still listed, with nothing after its label,
  // and ";&" is told in the label of the branch it ends.
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(describeParts(r.parts), c.parts) << c.src;
    // The value for a text bash would accept to the end. Here it guards the rows against a
    // structure that is described correctly while being reported as faulty; SaysWhereBashWouldStop
    // covers the other values.
    EXPECT_EQ(r.errorAt, -1) << c.src;
  }
}

// A command word that is a variable or a substitution names a command known only when the line
// runs: the part says where it comes from, its other words are its arguments, nothing is unknown.
TEST(Explain, CommandHeldInAVariable) {
  struct Case {
    const char* src;
    const char* parts;
    bool complete;
  } cases[] = {
      {"$ECHO hi",
       "cmd:$ECHO|Lance la commande contenue dans la variable ECHO : elle n'est connue qu'au moment de "
       "l'exécution.|hi=Argument de cette commande",
       true},
      {"\"$@\"",
       "cmd:$@|Lance la commande formée par les arguments du script : le premier est la commande, les suivants ses "
       "arguments.",
       true},
      {"${0:-} stop",
       "cmd:${0:-}|Relance ce script lui-même ($0 est le nom sous lequel il a été lancé).|stop=Argument "
       "de cette commande",
       true},
      {"$1 \"$v\"",
       "cmd:$1|Lance la commande donnée en argument n° 1 du script : elle n'est connue qu'au moment de l'exécution."
       "|\"$v\"=Argument de cette commande",
       true},
      {"$(grep x f) -V",
       "cmd:$(grep x f)|Lance comme commande le texte qu'affiche « grep x f » : il n'est connu qu'au "
       "moment de l'exécution.|-V=Argument de cette commande",
       true},
      {"${PREFIX}/bin/tool",
       "cmd:${PREFIX}/bin/tool|Lance la commande ${PREFIX}/bin/tool, dont le nom n'est connu qu'au moment de "
       "l'exécution.",
       true},
      // A function defined anywhere in the text is known in another function's body.
      {"a() { b; }; b() { ls; }",
       "struct:a|Définit la fonction a (ces commandes s'exécuteront à chaque appel de a) :{Corps de la fonction: "
       "cmd:b|Appelle la fonction b, définie dans ce texte} / op:;=Puis / struct:b|Définit la fonction b (ces "
       "commandes s'exécuteront à chaque appel de b) :{Corps de la fonction: cmd:ls|Affiche le contenu d'un "
       "dossier.}",
       true},
  };
  // The wording depends on the form of the word: $ECHO names its variable, $1 its position, "$@"
  // and $0 have sentences of their own, and a variable joined to other text, as in
  // ${PREFIX}/bin/tool, is quoted whole. The part's name loses the surrounding quotes, so "$@" is
  // named $@.
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(describeParts(r.parts), c.parts) << c.src;
    // These names have no record in the catalogue, yet the result is complete: a command that
    // can't be known before the run isn't counted as a gap in the explanation.
    EXPECT_EQ(r.complete, c.complete) << c.src;
  }
}

// Every redirection form as bash reads it, here-documents included: what follows the end line of a
// here-document is read as commands again.
TEST(Explain, ReadsEveryRedirection) {
  struct Case {
    const char* src;
    const char* parts;
  } cases[] = {
      {"ls &> log",
       "cmd:ls|Affiche le contenu d'un dossier.|&> log=Écrit le résultat et les erreurs dans ce fichier, "
       "en remplaçant son contenu"},
      {"ls >& log",
       "cmd:ls|Affiche le contenu d'un dossier.|>& log=Écrit le résultat et les erreurs dans ce fichier, "
       "en remplaçant son contenu"},
      {"ls &>> log",
       "cmd:ls|Affiche le contenu d'un dossier.|&>> log=Ajoute le résultat et les erreurs à la fin de ce "
       "fichier"},
      {"ls >&2", "cmd:ls|Affiche le contenu d'un dossier.|>&2=Envoie le résultat vers la sortie des erreurs"},
      {"ls 2>&-", "cmd:ls|Affiche le contenu d'un dossier.|2>&-=Ferme les erreurs"},
      {"ls <&3", "cmd:ls|Affiche le contenu d'un dossier.|<&3=Lit les données depuis le descripteur 3"},
      {"ls 3<> f", "cmd:ls|Affiche le contenu d'un dossier.|3<> f=Ouvre ce fichier en lecture et en écriture"},
      {"ls 2>> e", "cmd:ls|Affiche le contenu d'un dossier.|2>> e=Ajoute les erreurs à la fin de ce fichier"},
      {"> out ls -l",
       "cmd:ls|Affiche le contenu d'un dossier.|-l=Détaillé|> out=Écrit le résultat dans ce fichier, "
       "en remplaçant son contenu"},
      {"grep x <<< \"$v\"",
       "cmd:grep|Cherche du texte.|x=Motif|<<< \"$v\"=Donne ce texte à la commande comme données d'entrée"},
      {"grep x <<'FIN'\n$(ls)\nFIN\nls",
       "cmd:grep|Cherche du texte.|x=Motif|<<'FIN'=Document en ligne : les lignes qui suivent, jusqu'à la ligne "
       "FIN, sont données à la commande|$(ls)=Contenu du document, donné tel quel (délimiteur entre guillemets) / "
       "op:LF=Puis / cmd:ls|Affiche le contenu d'un dossier."},
      {"grep x <<-FIN\n\tun\n\tFIN\nls -l",
       "cmd:grep|Cherche du texte.|x=Motif|<<-FIN=Document en ligne : les lignes qui suivent, jusqu'à la ligne FIN, "
       "sont données à la commande|\tun=Contenu du document : les $variables et $(commandes) y sont remplacées / "
       "op:LF=Puis / cmd:ls|Affiche le contenu d'un dossier.|-l=Détaillé"},
  };
  // Two rows need care. In "> out ls -l" the redirection is written first but listed last, after
  // the command's own items. With "<<-" the end line may be indented by a tab, so "\tFIN" closes
  // the document, while the item showing the body keeps its tab as written.
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(describeParts(r.parts), c.parts) << c.src;
  }
}

// A danger written anywhere bash will run it rises to the top; a quoted here-document is only data.
TEST(Explain, RaisesWarningsFromInsideStructures) {
  struct Case {
    const char* src;
    bool danger;
  } cases[] = {
      {"for i in 1 2; do rm -rf x; done", true},
      {"for i in $(rm -rf x); do ls; done", true},
      {"if ls; then ls; else rm -rf x; fi", true},
      {"if rm -rf x; then ls; fi", true},
      {"while ls; do rm -rf x; done", true},
      {"until ls; do ls; done > $(rm -rf x)", true},
      {"case a in a) rm -rf x;; esac", true},
      {"case $(rm -rf x) in a) ls;; esac", true},
      {"f() { rm -rf x; }", true},
      {"function f { ( rm -rf x ); }", true},
      {"echo \"a $(rm -rf x) b\"", true},
      {"echo \"${v:-`rm -rf x`}\"", true},
      {"ls <(rm -rf x)", true},
      {"a=(1 $(rm -rf x))", true},
      {"(( $(rm -rf x) ))", true},
      {"ls <<FIN\n$(rm -rf x)\nFIN", true},
      {"ls <<'FIN'\n$(rm -rf x)\nFIN", false},
      {"ls <<FIN\nrm -rf x\nFIN", false},
      {"ls <<FIN\nbonjour\nFIN\nrm -rf x", true},
      {"ls <<A; ls <<B\na\nA\nb\nB\nrm -rf x", true},
      {"echo 'rm -rf x'", false},
      {"# rm -rf x", false},
  };
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    // Kept in a named variable because both iterators of the search below must come from the same
    // vector.
    const auto w = texts(r.warnings);
    // Looks for the one notice instead of comparing the whole list, as other notices don't matter
    // to this table. The false rows are the counterpart: single quotes, a comment, a quoted
    // here-document, or plain words in an unquoted one are text that bash doesn't run, though
    // "$(...)" in an unquoted one is run.
    const bool danger = std::find(w.begin(), w.end(), "danger:Supprime tout.") != w.end();
    EXPECT_EQ(danger, c.danger) << c.src;
  }
}

// A line bash would refuse is explained as far as it goes, with one notice saying where bash stops.
TEST(Explain, SaysWhereBashWouldStop) {
  struct Case {
    const char* src;
    const char* notice;
    // An offset into the source. If the text ends too early it equals the length, as 17 for "for f
    // in a; do ls"; otherwise it is the start of the refused word, as 14 for the done in "while
    // ls; ls; done".
    int at;
    const char* first;  // the first part's name: what was read before the fault
  } cases[] = {
      {"for f in a; do ls",
       "bash s'arrêterait à la fin du texte : la boucle ouverte par for n'est jamais fermée par done.", 17, "for"},
      {"ls\nwhile ls\ndo ls",
       "bash s'arrêterait à la fin du texte : la boucle ouverte par while (ligne 2) n'est jamais fermée par done.", 17,
       "ls"},
      {"if ls; then ls", "bash s'arrêterait à la fin du texte : le test ouvert par if n'est jamais fermé par fi.", 14,
       "if"},
      {"case a in a) ls;;",
       "bash s'arrêterait à la fin du texte : le choix ouvert par case n'est jamais fermé par esac.", 17, "case"},
      {"ls; fi", "bash s'arrêterait à « fi » : ce mot n'est pas permis à cet endroit.", 4, "ls"},
      {"ls\nls\ndone", "bash s'arrêterait à « done » (ligne 3) : ce mot n'est pas permis à cet endroit.", 6, "ls"},
      {"while ls; ls; done", "bash s'arrêterait à « done » : il attend do à cet endroit.", 14, "while"},
      {"echo \"abc", "bash s'arrêterait à la fin du texte : le guillemet \" ouvert n'est jamais fermé.", 9, ""},
      {"ls $(ls", "bash s'arrêterait à la fin du texte : le $( ouvert n'est jamais fermé par ).", 7, "ls"},
      {"ls |", "bash s'arrêterait à la fin du texte : la ligne s'arrête au milieu d'une commande.", 4, "ls"},
  };
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    // Calling front() on an empty vector is undefined, so this must stop the test before the next
    // line runs.
    ASSERT_FALSE(r.warnings.empty()) << c.src;
    // The stop notice has to be the first in the list, ahead of warnings raised by the commands
    // that were read.
    EXPECT_EQ(r.warnings.front().text.str(), c.notice) << c.src;
    EXPECT_EQ(r.errorAt, c.at) << c.src;
    EXPECT_FALSE(r.complete) << c.src;
    // An empty string in the table means that the row makes no claim about the parts, as with the
    // unclosed quote after echo.
    if (*c.first) {
      ASSERT_FALSE(r.parts.empty()) << c.src;
      EXPECT_EQ(r.parts.front().name, c.first) << c.src;
    }
  }
}

// Command and structure parts keep the stretch of the text they were read from, in UTF-16 units,
// wherever they stand; a command that another text runs (a crontab line's) has none.
TEST(Explain, PartsKeepTheirPlaceInTheText) {
  struct Case {
    const char* src;
    // Each pair is start and end, with the end just past the last unit: in "ls; ls -l" the first
    // command is 0 to 2 and the second 4 to 9. In the row with é, that letter counts for one unit
    // though it takes two bytes in UTF-8, which puts the inner ls at 10 and not 11.
    std::vector<std::pair<int, int>> spans;  // every command and structure part, depth first
  } cases[] = {
      {"ls; ls -l", {{0, 2}, {4, 9}}},
      {"for f in a; do ls; done", {{0, 23}, {15, 17}}},
      {"ls $(ls -l)", {{0, 11}, {5, 10}}},
      {"echo \"é $(ls)\"; ls", {{0, 14}, {10, 12}, {16, 18}}},
      {"f() { ls; }\nf", {{0, 11}, {6, 8}, {12, 13}}},
      {"0 3 * * * ls", {{-1, -1}, {-1, -1}}},
  };
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    std::vector<std::pair<int, int>> spans;
    // A lambda can't refer to itself by name, so it receives itself as the second argument. The
    // explicit void return type is required: without it the type would still be undeduced at the
    // recursive call, and the code would not compile.
    auto walk = [&](const std::vector<ExplainPart>& parts, auto& self) -> void {
      for (const auto& p : parts) {
        if (p.isOp()) continue;
        // Recorded before going down into the branches, so a parent comes before its children: the
        // for loop's 0 to 23 precedes the 15 to 17 of the ls in its body.
        spans.emplace_back(p.start, p.end);
        for (const auto& n : p.nested) self(n.parts, self);
      }
    };
    walk(r.parts, walk);
    EXPECT_EQ(spans, c.spans) << c.src;
  }
}

TEST(Explain, ReadsOnlyTheFirstHalfMebibyteOfAHugeText) {
  const std::size_t cap = kMaxExplainedBytes;
  struct Case {
    const char* what;
    std::string text;
    std::size_t read;  // bytes explain reads
  };
  // Built from 6-byte lines until it is more than 100 bytes past the cap. As 524288 is not a
  // multiple of 6, the cap falls inside a line, and the expected size cap / 6 * 6 rounds down to
  // the last whole one: 87381 lines, or 524286 bytes.
  std::string lines;  // whole lines of "ls -l\n" (6 bytes) past the cap
  while (lines.size() <= cap + 100) lines += "ls -l\n";
  // "ls " and the run of a's fill cap - 1 bytes. The two bytes of é then fall one before the cap
  // and one after it, so the cut has to step back one byte to keep the character whole. With no
  // newline in the text, there is no line end to cut at instead.
  std::string oneLine = "ls " + std::string(cap - 4, 'a') + "é tail";  // "é" straddles the cap
  const Case cases[] = {
      {"small text", "ls -l", 5},
      {"exactly at the cap", std::string(cap, 'a'), cap},
      {"lines: cut after the last whole line", lines, cap / 6 * 6},
      {"one long line: never inside a UTF-8 sequence", oneLine, cap - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(explainedPart(c.text).size(), c.read);
  }

  // A danger within the first 512 KiB is still found; what lies beyond is never read, and the
  // answer says so instead of passing for complete.
  std::string huge = "rm -rf /\n" + lines + "rm -rf /tmp/after\n";
  // The filler between the two rm commands is by itself longer than the cap, so the first is
  // surely read and the second surely lies beyond it.
  auto r = engine().explain(huge, Shell::bash);
  EXPECT_FALSE(r.complete);
  auto notices = texts(r.warnings);
  // Searched for rather than compared as a list, because the notice about the length must be
  // present too.
  EXPECT_NE(std::find(notices.begin(), notices.end(), "danger:Supprime tout."), notices.end());
  EXPECT_NE(
      std::find(notices.begin(), notices.end(),
                "warn:Le texte est trop long : seuls ses premiers 512 Kio sont expliqués, la suite n'est pas lue."),
      notices.end());
  // The rm notice can't tell the two commands apart, as both would raise the same text. The path
  // can: it appears only in the unread tail, so no item may contain it.
  for (const auto& p : r.parts)
    for (const auto& item : p.items) EXPECT_EQ(item.raw.find("/tmp/after"), std::string::npos);
  // A short text with the same command gets the danger alone, which shows that the length notice
  // is not added without cause.
  auto small = engine().explain("rm -rf /", Shell::bash);
  EXPECT_EQ(texts(small.warnings), std::vector<std::string>{"danger:Supprime tout."});
}

TEST(Explain, ReadsAtMostFiftyThousandCommands) {
  // Short commands under the size bound: the count bounds the answer, separators and pipes alike.
  const std::string notice =
      "warn:Le texte compte plus de 50 000 commandes : seules les 50 000 premières sont expliquées, la suite "
      "n'est pas lue.";
  // Each repetition is 3 bytes, so 50 010 of them make about 150 KB, well under the byte cap. That
  // way only the command count can end the reading.
  std::string listed, piped = "ls";
  for (std::size_t i = 0; i < kMaxExplainedCommands + 10; ++i) listed += "ls;";
  for (std::size_t i = 0; i < kMaxExplainedCommands + 10; ++i) piped += "|ls";
  // Both texts end with an rm -rf / that lies past the limit. The first already finishes with a
  // semicolon; the second needs one so that rm starts a new command instead of becoming an
  // argument of the last ls.
  for (const std::string& text : {listed + "rm -rf /", piped + "; rm -rf /"}) {
    auto r = engine().explain(text, Shell::bash);
    EXPECT_FALSE(r.complete);
    auto notices = texts(r.warnings);
    EXPECT_NE(std::find(notices.begin(), notices.end(), notice), notices.end());
    EXPECT_EQ(std::find(notices.begin(), notices.end(), "danger:Supprime tout."), notices.end());  // never read
    std::size_t commands = 0;
    // Operators are parts too but don't use up the limit, so they are left out of the count. The
    // result must be the limit exactly, not merely below it.
    for (const auto& p : r.parts) commands += p.isOp() ? 0 : 1;
    EXPECT_EQ(commands, kMaxExplainedCommands);
  }
  // Takes the first 3000 bytes, which is 1000 whole "ls;" and so a clean cut between commands.
  // With rm that makes 1001 commands, under the limit, and the danger is found with no notice
  // about the count.
  auto below = engine().explain(std::string(listed, 0, 3 * 1000) + "rm -rf /", Shell::bash);
  EXPECT_EQ(texts(below.warnings), std::vector<std::string>{"danger:Supprime tout."});
}

TEST(Explain, TextsFollowTheLanguageTheyAreShownIn) {
  // An explanation holds messages: the language is the one of the moment it is shown, not the
  // one it was explained in, down to the values composed into a template.
  auto r = engine().explain("ls 2>/dev/null", Shell::bash);
  ASSERT_EQ(r.parts.size(), 1u);
  // A reference into r, which stays alive to the end of the test. It is the same message object
  // that is shown in both languages below.
  const Message& ignored = r.parts[0].items.back().desc;
  EXPECT_EQ(ignored.str(), "Ignore les erreurs");
  // The language is global state, so it affects the other tests as well until it is set back.
  i18n::setLang("en");
  // The text has to be stored now: calling str() again after the switch back would give French.
  const std::string english = ignored.str();
  // Explained while English is set and compared with the message made under French. They are
  // equal, so a message's identity doesn't depend on the language in force when it was created.
  const bool same = engine().explain("ls 2>/dev/null", Shell::bash).parts[0].items.back().desc == ignored;
  // Restored before the assertions, with both results already stored, so that the French strings
  // expected elsewhere hold whatever these checks find.
  i18n::setLang("fr");
  EXPECT_EQ(english, "Ignores errors");
  EXPECT_TRUE(same);
}

TEST(Explain, CmdSyntaxIsReported) {
  // Shell detection is given "cmd" directly here.
  auto r = engine().explain("dir /s", Shell::cmd);
  EXPECT_FALSE(r.complete);
  // The whole answer is this one notice: nothing is added about dir having no record, as would be
  // the case for an unknown bash command's items.
  EXPECT_EQ(texts(r.warnings),
            std::vector<std::string>{"warn:Cette commande utilise la syntaxe CMD, pas encore prise en charge."});
}

}  // namespace
