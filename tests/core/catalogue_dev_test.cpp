/*
 * Exercises the git, docker, sh, bash and crontab entries of the catalogue through one shared
 * engine, in both directions: a typed line is explained into items and warnings, and form values
 * are built back into a line. Explaining tests go through a helper that takes the first part of
 * the result, then flatten it to plain strings, so that a table row can state the complete
 * expected outcome. Catalogue tests look a record up by name and check its fields directly.
 * Expected strings hold the French wording to the letter, so rewording an entry means changing the
 * matching rows here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "support.h"

namespace {

using quillo::testing::engine;

using namespace quillo;

// Returns a reference rather than a copy, which relies on commands() handing out a list that
// outlives the call. An unknown name fails the test and yields an empty record.
const CommandRecord& record(const std::string& name) {
  // The shell is compared as well as the name, so a record of the same name kept for another shell
  // is passed over. The first match wins.
  for (const auto& r : engine().commands())
    if (r.shell == Shell::bash && r.name == name) return r;
  // ADD_FAILURE marks the test as failed and carries on. The ASSERT_ macros can't be used here,
  // because they return without a value and this function must return one.
  ADD_FAILURE() << "no record " << name;
  // Static, so that the reference is still valid after the function returns.
  static const CommandRecord none;
  return none;
}

// The first command part of a line.
ExplainPart firstPart(const std::string& line) {
  // The result is local to this call, so the part is handed back by value.
  auto res = engine().explain(line, Shell::bash);
  // Reports the offending line without leaving the function; the next line then copes with the
  // empty list.
  EXPECT_FALSE(res.parts.empty()) << line;
  // Calling front() on an empty vector is undefined, so a line without parts gives a default part,
  // and the caller's own checks fail in an ordinary way.
  return res.parts.empty() ? ExplainPart{} : res.parts.front();
}

// "level:text" for each warning of the part, repeats kept.
std::vector<std::string> notices(const ExplainPart& part) {
  std::vector<std::string> out;
  // Follows the order of part.warnings, with no sorting. Callers compare whole vectors, so a
  // warning in the wrong place fails a row just as a missing or doubled one does.
  for (const auto& n : part.warnings)
    out.push_back(std::string(levelName(n.level)) + ":" + quillo::testing::keyOrText(n.text));
  return out;
}

// These constants are written in the form notices() produces: the level name, a colon, then the
// text with no space between.
const std::string kForce = "danger:Les commits des autres personnes sur cette branche peuvent être perdus.";
const std::string kRefspec = "danger:« + » force l'envoi et « : » supprime la branche distante.";
const std::string kFilesLost = "danger:Les modifications non enregistrées de ces fichiers seront perdues.";
const std::string kUnsaved = "danger:Les modifications non enregistrées seront perdues.";
const std::string kAmend = "warn:Réécrit le dernier commit : à éviter s'il est déjà envoyé.";
const std::string kRebase = "warn:Réécrit l'historique : à éviter sur des commits déjà envoyés.";
const std::string kClean = "danger:Ces fichiers ne pourront pas être récupérés avec Git. Essayez d'abord avec -n.";
const std::string kHostControl = "danger:Ce dossier partagé donne au conteneur le contrôle de la machine.";
// The address at the end is a fixed example, not worked out from the line: the row that publishes
// 80:80 and 443:443 expects this same text, and expects it once.
const std::string kPublicPort =
    "warn:Ce port sera accessible depuis le réseau, même si ufw le bloque. Pour un usage local : 127.0.0.1:8080:80.";
const std::string kContainerFiles = "warn:Les fichiers créés dans le conteneur, hors volumes, seront perdus.";
// The row for docker rm -v spells this same sentence out in full, so a new wording has to be made
// in both places.
const std::string kTheseVolumes = "danger:Les données de ces volumes seront perdues.";
const std::string kStopped = "warn:Tous les conteneurs arrêtés seront supprimés.";
const std::string kCrontabFile = "warn:Remplace toutes vos tâches planifiées actuelles.";

// Rows are mostly near twins, one that must warn beside one that differs by a flag or a character
// and must stay silent. For example, +main brings the refspec warning while a lone + brings
// nothing, and restore -S is silent until -W is added. When adding a rule, add both sides, since
// the silent row is what catches a condition that is too broad.
TEST(DevRules, EachLineEarnsItsNotices) {
  const struct {
    const char* line;
    // The complete list, in order. An empty list is a real expectation: the line must give no
    // warning at all.
    std::vector<std::string> expected;
  } cases[] = {
      // git push: +branch and :branch; the -f and -d warnings.
      {"git push origin +main", {kRefspec}},
      {"git push origin :old", {kRefspec}},
      {"git push origin main", {}},
      {"git push origin +", {}},
      {"git push -f origin main", {kForce}},
      {"git push --force-with-lease origin main", {}},
      {"git push -d origin old", {"danger:La branche sera supprimée sur le dépôt distant."}},
      // git checkout: "--" or "." means files.
      {"git checkout -- f.txt", {kFilesLost}},
      {"git checkout .", {kFilesLost}},
      {"git checkout main", {}},
      {"git checkout -f main", {kUnsaved}},
      // git restore: only -S alone leaves the files alone.
      {"git restore f.txt", {kFilesLost}},
      {"git restore -S f.txt", {}},
      {"git restore -S -W f.txt", {kFilesLost}},
      // git rebase: continuing or abandoning rewrites nothing.
      {"git rebase main", {kRebase}},
      {"git rebase --continue", {}},
      {"git rebase --abort", {}},
      // git clean: -f without -n.
      {"git clean -f", {kClean}},
      {"git clean -fd", {kClean}},
      {"git clean -n -f", {}},
      {"git clean -n", {}},
      // git commit --amend; the other losses of unsaved work.
      {"git commit --amend --no-edit", {kAmend}},
      {"git commit -m 'Corrige le menu'", {}},
      {"git branch -D old", {"danger:Les commits présents seulement dans cette branche seront perdus."}},
      {"git branch -d old", {}},
      {"git switch -f main", {kUnsaved}},
      {"git switch --discard-changes main", {kUnsaved}},
      {"git reset --hard HEAD~1", {kUnsaved}},
      {"git reset --soft HEAD~1", {}},
      // docker run: shared folders and published ports, danger first, each once.
      {"docker run -v /:/host nginx", {kHostControl}},
      {"docker run -v /var/run/docker.sock:/var/run/docker.sock nginx", {kHostControl}},
      {"docker run -v /srv/site:/data nginx", {}},
      {"docker run -p 8080:80 nginx", {kPublicPort}},
      {"docker run -p 127.0.0.1:8080:80 nginx", {}},
      {"docker run -p localhost:8080:80 nginx", {}},
      {"docker run -p 80:80 -p 443:443 nginx", {kPublicPort}},
      {"docker run -p 8080:80 -v /:/h -v /:/x nginx", {kHostControl, kPublicPort}},
      {"docker run --privileged nginx", {"danger:Le conteneur peut prendre le contrôle de la machine."}},
      // docker rm, volume rm, system prune, compose down -v.
      {"docker rm web", {kContainerFiles}},
      {"docker rm -v web", {"danger:Les données de ces volumes seront perdues.", kContainerFiles}},
      {"docker volume rm donnees-db", {kTheseVolumes}},
      {"docker system prune", {kStopped}},
      {"docker system prune --volumes", {"danger:Les données des volumes inutilisés seront perdues.", kStopped}},
      {"docker compose down -v", {"danger:Les données des volumes seront perdues."}},
      {"docker compose down", {}},
      // Set-aside changes, removed files and working folders, unused images and volumes.
      {"git stash drop", {"danger:Ces modifications mises de côté seront perdues."}},
      {"git stash clear", {"danger:Toutes les modifications mises de côté seront perdues."}},
      {"git stash apply", {}},
      {"git rm notes.txt", {"warn:Les fichiers sont aussi supprimés du dossier (--cached les garde)."}},
      {"git rm --cached notes.txt", {}},
      {"git rm -n -r build", {}},
      {"git worktree remove ../p-fix", {}},
      {"git worktree remove -f ../p-fix", {"danger:Les modifications non enregistrées de ce dossier seront perdues."}},
      {"docker image prune", {}},
      {"docker image prune -a", {"warn:Toutes les images qu'aucun conteneur n'utilise seront supprimées."}},
      {"docker volume prune -f", {"danger:Les données des volumes inutilisés seront perdues."}},
      {"docker container prune", {kStopped}},
      {"docker run -P nginx", {"danger:Ces ports seront accessibles depuis le réseau, même si ufw les bloque."}},
      {"docker login -u marie -p hunter2",
       {"danger:Le mot de passe restera visible dans l'historique. Préférez --password-stdin."}},
      {"docker login -u marie --password-stdin", {}},
      // crontab: a file replaces every task; -r erases them.
      {"crontab taches.txt", {kCrontabFile}},
      {"crontab -r", {"danger:Toutes vos tâches planifiées seront effacées."}},
      {"crontab -l", {}},
  };
  // EXPECT lets the remaining rows run after a failure, and printing the line tells which row it
  // was, as they share this one statement.
  for (const auto& c : cases) EXPECT_EQ(notices(firstPart(c.line)), c.expected) << c.line;
}

// Calls the describe function of both roles directly, since source and destination must tell
// container paths apart in the same way. A name followed by a colon counts as a container, as in
// web:/app/config.yml. A slash before the colon makes /srv/site/a:b a local path, and :/data has
// no name before its colon, so neither gets a detail.
TEST(DevRules, DockerCpTellsContainerPaths) {
  const struct {
    const char* value;
    // nullopt means that the role adds nothing to its label, which is different from adding an
    // empty text.
    std::optional<std::string> detail;
  } cases[] = {
      {"web:/app/config.yml", "dans le conteneur"},
      {"my_app.1-b:/data", "dans le conteneur"},
      {"./config.yml", std::nullopt},
      {"/srv/site/a:b", std::nullopt},
      {":/data", std::nullopt},
  };
  const CommandRecord& cp = record("docker cp");
  // Fixes the count first, because the loop below would pass without checking anything if the list
  // were empty.
  ASSERT_EQ(cp.args.size(), 2u);
  for (const auto& role : cp.args) {
    // Stops the test before an unset describe function is called.
    ASSERT_TRUE(role.describe) << role.name;
    for (const auto& c : cases) EXPECT_EQ(role.describe(c.value), c.detail) << role.name << " " << c.value;
  }
  // In an explanation the detail follows the role's label.
  auto part = firstPart("docker cp web:/app/a.txt ./");
  // Guards the two indexed reads that follow.
  ASSERT_EQ(part.items.size(), 2u);
  // Label and detail are joined by " : ". The second path, ./, has no detail, so its label stands
  // alone with no trailing separator.
  EXPECT_EQ(part.items[0].desc.str(), "Source (conteneur:chemin pour le conteneur) : dans le conteneur");
  EXPECT_EQ(part.items[1].desc.str(), "Destination");
}

// "name[item raw=desc|…]" with the nested entries' labels and their first part's name.
std::string render(const ExplainPart& part) {
  // A part with no matching record has no parsed value to read a name from, so a question mark
  // takes its place. With "git remote frobnicate x" the result is "?[remote frobnicate x=Non
  // analysé?] incomplete": the first mark is the missing name, the one before the bracket is the
  // item's unknown flag, and the last word comes from the complete flag.
  std::string out = (part.parsed ? part.parsed->cmd->name : std::string("?")) + "[";
  // The bar goes before every item but the first, so a part without items renders as an empty pair
  // of brackets, as in "git stash push[]".
  for (std::size_t i = 0; i < part.items.size(); ++i)
    out += (i ? "|" : "") + part.items[i].raw + "=" + part.items[i].desc.str() + (part.items[i].unknown ? "?" : "");
  out += "]";
  // Names just the first part of a nested command. It prints a question mark if there is no part
  // or if that part matched no record, as for ./test.sh in "git bisect run ./test.sh".
  for (const auto& n : part.nested)
    out += " " + n.label + ":" + (n.parts.empty() || !n.parts[0].parsed ? "?" : n.parts[0].parsed->cmd->name);
  // Added at the very end, so rows without this word also check that the part was read completely.
  if (!part.complete) out += " incomplete";
  return out;
}

// Compares the whole rendering, so an extra, missing or reordered item fails a row even when the
// command itself was recognised.
TEST(DevParse, RecordFieldsAtWork) {
  const struct {
    const char* line;
    // The name before the bracket is the record's own, not the words typed, which is how aliases
    // are checked: "docker container stop" must come out as "docker stop". Raw text stays as
    // typed, except that grouped short flags are split, so -it gives one item for -i and one for
    // -t. A command to run in a container stays a single item, such as "bash -l", and is explained
    // again as a nested entry.
    const char* expected;
  } cases[] = {
      // Global options before the sub-command.
      {"git -C ~/site status -s", "git status[-C ~/site=Se place d'abord dans ce dossier|-s=Affichage court]"},
      {"docker compose -f dev.yml up -d",
       "docker compose up[-f dev.yml=Fichier compose à utiliser|-d=En arrière-plan]"},
      {"docker-compose -p site logs -f web",
       "docker compose logs[-p site=Nom du projet|-f=Affiche les nouvelles lignes en direct (Ctrl+C pour "
       "arrêter)|web=Services (tous par défaut)]"},
      // Bare aliases: git stash alone is git stash push; git remote only without a further word.
      {"git stash", "git stash push[]"},
      {"git stash -u", "git stash push[-u=Inclut les nouveaux fichiers]"},
      {"git stash pop", "git stash pop[]"},
      {"git stash apply", "git stash apply[]"},
      {"git stash drop stash@{1}", "git stash drop[stash@{1}=Élément à supprimer]"},
      {"git stash show -p", "git stash show[-p=Détail des changements]"},
      {"git stash frobnicate", "?[stash frobnicate=Non analysé?] incomplete"},
      {"git remote -v", "git remote[-v=Montre les adresses]"},
      {"git remote rename x y", "git remote rename[x=Nom actuel|y=Nouveau nom]"},
      {"git remote rm upstream", "git remote remove[upstream=Nom]"},
      {"git remote set-url origin git@example.org:p.git",
       "git remote set-url[origin=Nom|git@example.org:p.git=Nouvelle adresse]"},
      {"git remote frobnicate x", "?[remote frobnicate x=Non analysé?] incomplete"},
      // Sub-commands of three words, and the long Docker forms of the short ones.
      {"git worktree add -b fix ../p-fix main",
       "git worktree add[-b fix=Crée cette branche|../p-fix=Dossier à créer|main=Branche ou commit]"},
      {"git bisect bad", "git bisect bad[]"},
      {"git bisect view --stat", "git bisect visualize[--stat=Fichiers modifiés par chaque commit]"},
      {"git bisect new HEAD~3", "git bisect bad[HEAD~3=Commit (l'actuel par défaut)]"},
      {"git bisect run ./test.sh", "git bisect run[./test.sh=Commande de test (0 = bon)] Commande lancée:? incomplete"},
      {"git bisect run grep -q menu index.html",
       "git bisect run[grep -q menu index.html=Commande de test (0 = bon)] Commande lancée:grep"},
      {"git submodule", "git submodule status[]"},
      {"git submodule update --init --recursive",
       "git submodule update[--init=Prépare d'abord les sous-modules nouveaux|--recursive=Aussi les sous-modules des "
       "sous-modules]"},
      {"docker container stop -t 5 web", "docker stop[-t 5=Secondes laissées avant l'arrêt forcé|web=Conteneurs]"},
      {"docker image pull nginx", "docker pull[nginx=Image]"},
      {"docker network connect --ip 10.0.0.5 net web",
       "docker network connect[--ip 10.0.0.5=Adresse IPv4 du conteneur|net=Réseau|web=Conteneur]"},
      {"docker compose exec -T db ls /data",
       "docker compose exec[-T=Sans terminal (pour un script)|db=Service|ls /data=Commande à lancer dans le conteneur] "
       "Dans le conteneur:ls"},
      {"docker-compose run --rm web sh",
       "docker compose run[--rm=Supprime le conteneur une fois arrêté|web=Service|sh=Commande à lancer dans le "
       "conteneur] Dans le conteneur:sh"},
      // Options that take a glued value or a list of filters.
      {"git status -uno", "git status[-uno=Fichiers non suivis à montrer : aucun]"},
      {"git status --untracked-files=all",
       "git status[--untracked-files=all=Fichiers non suivis à montrer : tous, un par un]"},
      {"git log -Sfoo --no-merges",
       "git log[-Sfoo=Commits qui ajoutent ou retirent ce texte|--no-merges=Sans les commits de fusion]"},
      {"docker ps -a -f status=exited -f name=web",
       "docker ps[-a=Inclut les conteneurs arrêtés|-f status=exited=Filtre (status=exited, name=web…)|-f "
       "name=web=Filtre "
       "(status=exited, name=web…)]"},
      {"docker image prune -f", "docker image prune[-f=Ne demande pas de confirmation]"},
      {"git remote add origin https://example.org/p.git",
       "git remote add[origin=Nom|https://example.org/p.git=Adresse]"},
      // Aliases.
      {"docker container ls -a", "docker ps[-a=Inclut les conteneurs arrêtés]"},
      {"docker image rm nginx", "docker rmi[nginx=Images]"},
      {"docker image ls", "docker images[]"},
      {"sh script.sh un deux",
       "sh[script.sh=Script|un=Valeurs transmises au script|deux=Valeurs transmises au script]"},
      // The in-container command takes the rest of the line.
      {"docker exec -it web bash -l",
       "docker exec[-i=Permet de taper dans le conteneur|-t=Ouvre un terminal|web=Conteneur|bash -l=Commande à lancer "
       "dans le conteneur] Dans le conteneur:bash"},
      {"docker run --rm -it ubuntu ls /",
       "docker run[--rm=Supprime le conteneur une fois arrêté|-i=Permet de taper dans le conteneur|-t=Ouvre un "
       "terminal|ubuntu=Image|ls /=Commande à lancer dans le conteneur] Dans le conteneur:ls"},
      {"docker exec web -l", "docker exec[web=Conteneur|-l=Options transmises au programme du conteneur?] incomplete"},
      // Script values and replaced roles.
      {"sh -c 'ls -l'", "sh[-c 'ls -l'=Lance ce texte comme une commande] Commande lancée:ls"},
      {"git merge --abort", "git merge[--abort=Annule la fusion en cours]"},
      {"git config -l", "git config[-l=Affiche tous les réglages]"},
      {"git config --global user.name 'Marie Dupont'",
       "git config[--global=Pour tous vos projets|user.name=Réglage : votre nom|'Marie Dupont'=Valeur]"},
      // Attached value of git pull -r; a number word of git log.
      {"git pull --rebase=merges", "git pull[--rebase=merges=Replace vos commits après ceux du dépôt distant]"},
      {"git log -5 --oneline", "git log[-5=Nombre de commits affichés|--oneline=Un commit par ligne]"},
  };
  // The typed line is printed on failure, because the rendering may name another command than the
  // one typed.
  for (const auto& c : cases) EXPECT_EQ(render(firstPart(c.line)), c.expected) << c.line;
}

// Checks the values filed under option and role names in the parse context, which the rendered
// text doesn't show.
TEST(DevParse, ValuesReachTheRules) {
  auto log = firstPart("git log -5");
  // parsed is dereferenced on the next line, so a line that matched no record must end the test
  // here.
  ASSERT_TRUE(log.parsed);
  // The number in -5 is filed under -n although no -n was typed, so both spellings can be looked
  // up with one key.
  EXPECT_EQ(log.parsed->ctx.args("-n"), std::vector<std::string>{"5"});

  // The first word fills the remote and the following ones gather under the branch. The plus sign
  // of +fix is kept in the value; without it, a forced push could not be told from an ordinary
  // one.
  auto push = firstPart("git push origin main +fix");
  ASSERT_TRUE(push.parsed);
  EXPECT_EQ(push.parsed->ctx.args("remote"), std::vector<std::string>{"origin"});
  // The outer parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
  // comma between the two names would otherwise split the macro argument.
  EXPECT_EQ(push.parsed->ctx.args("branch"), (std::vector<std::string>{"main", "+fix"}));

  auto exec = firstPart("docker exec -it web bash -l");
  ASSERT_TRUE(exec.parsed);
  // The rest of the line arrives as one string, "bash -l", not as two values.
  EXPECT_EQ(exec.parsed->ctx.args("command"), std::vector<std::string>{"bash -l"});
}

TEST(DevCatalogue, ListedRecordsAndFields) {
  // git checkout is explained but never offered.
  const auto& visible = engine().visible();
  // Searches by name through a list of pointers to records, so a test can ask whether a command is
  // offered without knowing its position.
  auto listed = [&](const std::string& name) {
    return std::any_of(visible.begin(), visible.end(), [&](const CommandRecord* r) { return r->name == name; });
  };
  EXPECT_FALSE(listed("git checkout"));
  EXPECT_TRUE(listed("git switch"));
  EXPECT_TRUE(listed("ligne crontab"));
  // record() still finds the entry although the visible list leaves it out: hiding it is a matter
  // of this flag, not of its absence from commands().
  EXPECT_TRUE(record("git checkout").explainOnly);
  EXPECT_TRUE(record("git checkout").keywords.empty());
  // An entry that isn't offered must still explain a typed line, summary included.
  EXPECT_EQ(firstPart("git checkout main").summary.str(), "Change de branche, ou restaure des fichiers.");

  // Manual pages: git-<first word>, docker-<words joined by "-">.
  const struct {
    const char* name;
    const char* man;
  } pages[] = {
      {"git stash push", "git-stash"},          {"git remote add", "git-remote"},
      {"git cherry-pick", "git-cherry-pick"},   {"docker run", "docker-run"},
      {"docker volume rm", "docker-volume-rm"}, {"docker compose up", "docker-compose-up"},
  };
  for (const auto& p : pages) EXPECT_EQ(record(p.name).man, p.man) << p.name;

  // The hyphenated spelling is carried as an alias of the record, so both ways of typing the
  // command lead to one entry.
  EXPECT_EQ(record("docker compose pull").aliases, std::vector<std::string>{"docker-compose pull"});
  // sh is its own shell, read with the options that bash shares with it.
  EXPECT_TRUE(record("bash").aliases.empty());
  // Differing summaries show that sh has a record of its own rather than being another name for
  // bash.
  EXPECT_NE(record("sh").summary, record("bash").summary);
  // An option added to one of the two shells and not to the other makes the counts differ.
  EXPECT_EQ(record("sh").options.size(), record("bash").options.size());
  EXPECT_EQ(record("bash").category, "Système et disques");
  // The bare alias is the record's own name. It applies when no further word follows, so "git
  // remote -v" is read as this record while "git remote frobnicate x" is left unrecognised.
  EXPECT_EQ(record("git remote").bareAliases, std::vector<std::string>{"git remote"});

  // Roles that are lists of names are not globbed; file roles are.
  EXPECT_TRUE(record("git add").args[0].glob);
  EXPECT_FALSE(record("git push").args[1].glob);
  EXPECT_TRUE(record("git push").args[1].many && record("git push").args[1].one);
  EXPECT_FALSE(record("docker stop").args[0].glob);
  EXPECT_EQ(record("docker exec").args[1].remote, Remote::exec);
  // docker exec needs a command to run, whereas docker run may stop after the image, as the
  // "docker run -p 8080:80 nginx" rows do.
  EXPECT_TRUE(record("docker exec").args[1].required);
  EXPECT_FALSE(record("docker run").args[1].required);
}

TEST(DevCatalogue, CronNamesAndBuilderChoices) {
  const auto& names = engine().data().cronNames;
  // The list starts at index 0 with janvier while cron counts months from 1, so a month's number
  // is its index plus one.
  ASSERT_EQ(names.months.size(), 12u);
  EXPECT_EQ(names.months.front(), "janvier");
  EXPECT_EQ(names.months.back(), "décembre");
  // Eight names for seven days, because cron accepts both 0 and 7 for Sunday. Here the index is
  // the cron number itself, unlike for the months.
  ASSERT_EQ(names.days.size(), 8u);
  EXPECT_EQ(names.days[0], "dimanche");
  EXPECT_EQ(names.days[1], "lundi");
  EXPECT_EQ(names.days[7], "dimanche");

  const CommandRecord& line = record("ligne crontab");
  ASSERT_TRUE(line.format);
  const OptionRecord* month = line.findOption("mois");
  // Tests the pointer before reading through it, then the value, since the lines below use both.
  ASSERT_TRUE(month && month->value);
  // The stored value is the cron number and the label is the month's name: the first choice is 1
  // for janvier and the twelfth, at index 11, is 12.
  ASSERT_EQ(month->value->choices.size(), 12u);
  EXPECT_EQ(month->value->choices[0].value, "1");
  EXPECT_EQ(month->value->choices[0].label, "janvier");
  EXPECT_EQ(month->value->choices[11].value, "12");
  const OptionRecord* weekday = line.findOption("semaine");
  ASSERT_TRUE(weekday && weekday->value);
  // The first choice is the range 1-5, which takes the place that 0 would have had. The numbers
  // checked after it sit at the index equal to their value, and Sunday comes last, as 7.
  ASSERT_EQ(weekday->value->choices.size(), 8u);
  EXPECT_EQ(weekday->value->choices[0].value, "1-5");
  EXPECT_EQ(weekday->value->choices[1].value, "1");
  EXPECT_EQ(weekday->value->choices[1].label, "lundi");
  EXPECT_EQ(weekday->value->choices[7].value, "7");
  EXPECT_EQ(weekday->value->choices[7].label, "dimanche");
}

// Goes the other way, from form values to a command line, and checks the text together with the
// messages about what is still missing.
TEST(DevBuild, NeedsAndRecordOrder) {
  const struct {
    const char* name;
    // The kind of value follows the field: true for a ticked option, a list for one that can be
    // repeated, a string for a single entry. Text is wrapped in std::string because a bare literal
    // is a pointer, and pointers convert to bool.
    std::vector<std::pair<std::string, FormValue>> values;
    // The text is expected even when something is missing: git clean with just -d gives "git clean
    // -d" along with the message asking for -n or -f.
    BuildResult expected;
  } cases[] = {
      {"git clean", {{"-d", true}}, {"git clean -d", {"choisissez -n ou -f"}}},
      {"git clean", {{"-n", true}, {"-d", true}}, {"git clean -nd", {}}},
      {"git add", {}, {"git add", {"indiquez des fichiers, ou cochez -A"}}},
      {"git add", {{"-A", true}}, {"git add -A", {}}},
      {"crontab", {}, {"crontab", {"choisissez modifier, afficher ou supprimer"}}},
      {"crontab", {{"-e", true}}, {"crontab -e", {}}},
      {"docker run",
       {{"-p", std::vector<std::string>{"8080:80", "8443:443"}}, {"image", std::string("nginx")}},
       {"docker run -p 8080:80 -p 8443:443 nginx", {}}},
      {"git push",
       {{"branch", std::string("main")}, {"remote", std::string("origin")}, {"-u", true}},
       {"git push -u origin main", {}}},
  };
  for (const auto& c : cases) {
    // A fresh form for each row, so values set for one command can't reach the next.
    FormValues form;
    // The order of these calls must not affect the text. The git push row sets the branch, then
    // the remote, then -u, and still expects "git push -u origin main".
    for (const auto& [key, value] : c.values) form.set(key, value);
    BuildResult built = build(record(c.name), form);
    // Compared field by field, so a failure shows whether the text or the list of missing entries
    // is wrong. The texts also fix how options are written: -n and -d join into -nd, while a list
    // under -p repeats the option for each port.
    EXPECT_EQ(built.text, c.expected.text) << c.name;
    EXPECT_EQ(built.missing, c.expected.missing) << c.name;
  }
}

}  // namespace
