/*
 * Builds the records that describe Git, Docker, crontab and shell commands, with their French
 * texts, and holds the small functions those records point to. addDev fills the cron names first,
 * then appends the records to four lists in themes. Rule functions take a parsed command and
 * return notices, describers turn one typed value into a phrase, and cronLine writes a whole
 * crontab line from a form. They look values up by text, using the option spelling or argument
 * name written in the record, so a name changed in one place must be changed in the other.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/dev_shared.h"
#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// ---- shared definitions ----------------------------------------------------------------------

// The record families and roles both Git and Docker files use.
using namespace devShared;

// Each name with its number as text, counting from start.
Choices numbered(const std::vector<std::string>& names, int start) {
  // Each pair holds the value first and its label second, the same order as the handwritten pairs
  // in the records below, such as {"always", "toujours"}. Swapping them would put month names
  // where cron expects numbers.
  Choices out;
  // The post-increment gives the first name the value of start itself. With the months and start
  // 1, the result runs from {"1", "janvier"} to {"12", "décembre"}. An empty list of names gives
  // an empty list of choices.
  for (const auto& name : names) out.push_back(Choice{std::to_string(start++), name});
  return out;
}

// ---- risk rules and describers ---------------------------------------------------------------

// One "danger" notice: something will be lost for good.
std::vector<Notice> lost(std::string_view id, std::string_view text) { return {danger(id, std::string(text))}; }

// git commit --amend rewrites a commit that others may already have.
std::vector<Notice> gitCommitRule(const ParseContext& ctx) {
  // The presence of the option alone decides, since the rule cannot tell whether the commit was
  // already sent. That is why the text is conditional ("s'il est déjà envoyé") and the level is
  // warn, where a certain loss goes through lost().
  if (ctx.has("--amend"))
    return {warn("history-rewrite", "Réécrit le dernier commit : à éviter s'il est déjà envoyé.")};
  // An empty list is how a rule says that it has nothing to report. The other rules here follow
  // the same convention, so a new rule should return {} and not a notice with an empty text.
  return {};
}

// git push: a refspec written +branch forces the push, :branch deletes the remote branch.
std::vector<Notice> gitPushRule(const ParseContext& ctx) {
  // The final dot asks for at least one character after the sign: "+main" and ":old" match, while
  // a lone ":" does not, because Git reads that as "push the matching branches" and deletes
  // nothing. "main:main" does not match either, since the sign must come first. The pattern is
  // static so that it is built once, on the first call.
  static const Pattern forcedOrDeleted(R"(^[+:].)");
  // Several refspecs can follow the remote, so each one is tested. The first match returns at
  // once: one text covers both signs, and "+main :old" therefore gives one notice and not two.
  for (const auto& value : ctx.args("branch"))
    if (forcedOrDeleted.test(value))
      return lost("work-lost", "« + » force l'envoi et « : » supprime la branche distante.");
  // Reached when no refspec starts with a sign, or when none was given. The options -f and -d are
  // not looked at here, because their records in addDev already carry a warning of their own.
  return {};
}

// git push origin tag v1.0: the word "tag" says that the next name is a tag.
std::optional<std::string> pushRef(const std::string& value, const ParseContext& ctx) {
  // The keyword is described by itself, before the search below, so that a reader sees why a word
  // that is not a branch stands in the list.
  if (value == "tag") return std::string("le nom qui suit est une étiquette");
  // The value arrives without its position, so the full list of refs is needed to find out what
  // stands before it. The key "branch" is the name of the argument in the git push record, the one
  // that also installs this function through describeIn.
  const auto& refs = ctx.args("branch");
  // Starts at 1 because each step reads refs[k - 1]; with an empty list or a single ref the loop
  // does not run. For "tag v1.0", k is 1, refs[1] is "v1.0" and refs[0] is "tag", so v1.0 is
  // described as a tag.
  for (std::size_t k = 1; k < refs.size(); ++k)
    if (refs[k] == value && refs[k - 1] == "tag") return std::string("une étiquette");
  // No value means that this function has no special description to offer. For "git push origin
  // main", nothing stands before main in the list, so the answer is nullopt.
  return std::nullopt;
}

// git fetch origin +seen:seen maint:tmp: which remote branch lands in which local one.
std::optional<std::string> fetchRefspec(const std::string& value) {
  // The sign is remembered before it is removed, because it selects the sentence at the end. In
  // Git, a leading "+" allows the local branch to be updated even when the move is not a
  // fast-forward.
  const bool forced = !value.empty() && value[0] == '+';
  // The rest of the function works on the text without the sign, so the names shown to the user do
  // not include it: "+seen:seen" becomes "seen:seen". A lone "+" becomes an empty text, which
  // finds no colon and is rejected below.
  const std::string pair = forced ? value.substr(1) : value;
  // The first colon is the cut between the two branches. For "maint:tmp" it is at index 5, with
  // "maint" before it and "tmp" after it.
  const auto colon = pair.find(':');
  // Both sides must be present for the sentence to make sense. "main" has no colon, ":tmp" has
  // nothing on the left and "maint:" has nothing on the right, so each gives nullopt. This test
  // also keeps the substr calls below away from npos, so it has to come before them.
  if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size()) return std::nullopt;
  // Index 0 is the remote branch and index 1 the local one, which is the order Git writes them in.
  // The placeholders {0} and {1} in both sentences rely on this order; reversing it would tell the
  // user the opposite direction.
  const std::vector<std::string> parts = {pair.substr(0, colon), pair.substr(colon + 1)};
  // Both sentences use the same two parts. The forced one only adds that the update happens even
  // when it is not a fast-forward, so "+seen:seen" gets the longer text and "maint:tmp" the
  // shorter one.
  return forced
             ? tr("la branche distante {0} dans la branche locale {1}, même si ce n'est pas une avance rapide", parts)
             : tr("la branche distante {0} dans la branche locale {1}", parts);
}

// git config core.gitproxy: the key names a section and a setting.
std::optional<std::string> configKey(const std::string& value) {
  // The two identity settings are handled before the general pattern, which would match them too
  // and give a less helpful text: "user.name" would become the setting name of the section [user].
  if (value == "user.name") return std::string("votre nom");
  if (value == "user.email") return std::string("votre e-mail");
  // Three groups: section, optional subsection, setting. The middle group is greedy and may hold
  // dots, so "branch.v1.2.merge" splits into "branch", "v1.2" and "merge". Section and setting
  // must start with a letter and may then hold letters, digits, "_" and "-".
  static const Pattern key(R"(^([A-Za-z][\w-]*)(?:\.(.+))?\.([A-Za-z][\w-]*)$)");
  auto m = key.exec(value);
  // A text with no dot, such as "core", or one whose last part starts with a digit does not match.
  // It then gets no description, rather than one built from missing groups.
  if (!m) return std::nullopt;
  // A subsection is shown the way Git writes it in its configuration file, in quotes after the
  // section. "remote.origin.url" gives the setting url of [remote "origin"]. The argument order is
  // setting, section, subsection, which differs from the order of the groups in the pattern.
  if (!(*m)[2].empty()) return tr("le réglage {0} de la section [{1} \"{2}\"]", {(*m)[3], (*m)[1], (*m)[2]});
  // The middle group is empty when the key has only two parts. "core.gitproxy" gives the setting
  // gitproxy of the section [core].
  return tr("le réglage {0} de la section [{1}]", {(*m)[3], (*m)[1]});
}

// git config section.key value '[!]': which of the present values the change is for.
std::optional<std::string> configValuePattern(const std::string& value) {
  // Git reads a leading "!" as a negation and not as part of the regular expression, so it is cut
  // off before the pattern is shown: "!ssh" reads as the values that do not match "ssh". Only the
  // first character counts.
  if (!value.empty() && value[0] == '!')
    return tr("seulement les valeurs qui ne correspondent pas au motif « {0} »", {value.substr(1)});
  // The value is shown whole here. "[!]" lands in this branch because it starts with a bracket: it
  // is an ordinary character class that matches a real exclamation mark, and this is how one is
  // written without triggering the negation.
  return tr("seulement les valeurs qui correspondent au motif « {0} »", {value});
}

// git checkout -- files, or git checkout . : the files go back to their last committed state.
std::vector<Notice> gitCheckoutRule(const ParseContext& ctx) {
  // The git checkout record has one argument, "what", for branches, commits and files alike. The
  // rule therefore has to work out from the form of the command which of these is meant.
  const auto& what = ctx.args("what");
  // Two signs show that files are meant. The "--" separator is not declared as an option in the
  // record, so it is searched for in ctx.order; "." is an ordinary value, so it is searched for in
  // the argument. "git checkout -- index.html" matches the first test and "git checkout ." the
  // second, while "git checkout main" matches neither.
  bool files = std::find(ctx.order.begin(), ctx.order.end(), "--") != ctx.order.end() ||
               std::find(what.begin(), what.end(), ".") != what.end();
  // Uses the danger level through lost(), as gitRestoreRule does with the same text: both commands
  // overwrite changes that were never committed, so Git has no copy to bring back.
  if (files) return lost("work-lost", "Les modifications non enregistrées de ces fichiers seront perdues.");
  // Changing branch lands here. The -f option, which also drops changes, is not tested in this
  // rule because its record already carries a fixed warning.
  return {};
}

// git rebase rewrites history, except when it only continues or abandons a rebase in progress.
std::vector<Notice> gitRebaseRule(const ParseContext& ctx) {
  // Both options act on a rebase that was started earlier, so the advice about choosing to rewrite
  // would come too late. The test comes first because the warning below has no condition of its
  // own.
  if (ctx.has("--abort") || ctx.has("--continue")) return {};
  // Uses the same notice id as gitCommitRule, "history-rewrite", because the risk is the same:
  // commits that others already have are replaced by different ones. A plain "git rebase main" is
  // enough to get it.
  return {warn("history-rewrite", "Réécrit l'historique : à éviter sur des commits déjà envoyés.")};
}

// git restore overwrites the files, unless it only takes them out of the staging area (-S alone).
std::vector<Notice> gitRestoreRule(const ParseContext& ctx) {
  // With -S alone, Git changes the staging area and leaves the files as they are. Adding -W brings
  // the files back into play, so "git restore -S -W index.html" must go on to the notice below.
  // Testing -S without -W would hide that loss.
  if (ctx.has("-S") && !ctx.has("-W")) return {};
  // This is the default path, because "git restore index.html" with no option already overwrites
  // the file. The --source option does not change the answer: the present content is replaced
  // whichever commit the new one comes from.
  return lost("work-lost", "Les modifications non enregistrées de ces fichiers seront perdues.");
}

// git clean -f deletes untracked files, which Git cannot bring back; -n only lists them.
std::vector<Notice> gitCleanRule(const ParseContext& ctx) {
  // Both halves are needed: with -n, Git only lists the files, even when -f is there too, so
  // nothing is lost and no notice is due. The notice suggests -n because it shows the same list
  // without deleting.
  if (ctx.has("-f") && !ctx.has("-n"))
    return lost("permanent-delete", "Ces fichiers ne pourront pas être récupérés avec Git. Essayez d'abord avec -n.");
  // Covers -n, and also a command with neither option. The second case is handled by needs() in
  // the git clean record, which asks the user to choose -n or -f.
  return {};
}

// docker run: sharing the root folder or the Docker socket hands the machine to the container;
// a published port that is not bound to this machine is open to the network, past ufw.
std::vector<Notice> dockerRunRule(const ParseContext& ctx) {
  // Two separate cases. The first alternative needs the value to start with "/:", so "/:/host"
  // matches, while "/srv/site:/data" does not. The second finds docker.sock at any place in the
  // value, because the socket may be mounted from different folders; whoever can write to it can
  // order the Docker daemon to start containers with full access.
  static const Pattern hostControl(R"(^\/:|docker\.sock)");
  static const Pattern localOnly(R"(^(127\.|localhost:))");
  // The two checks are independent, so the notices are gathered in a list and not returned at the
  // first hit. A command with "-v /:/host" and "-p 8080:80" gets both, the danger first.
  std::vector<Notice> out;
  // "-v" and "-p" are the short spellings written first in the docker run record. Folders shared
  // through --mount are a separate option, which this rule does not read.
  const auto& volumes = ctx.args("-v");
  // One dangerous folder is enough, and several still give one notice. When no folder is shared
  // the list is empty, any_of answers false and nothing is added. The lambda can use the pattern
  // without capturing it because the pattern is static.
  if (std::any_of(volumes.begin(), volumes.end(), [](const std::string& v) { return hostControl.test(v); }))
    out.push_back(danger("container-host-control", "Ce dossier partagé donne au conteneur le contrôle de la machine."));
  // Only ports published one by one are read here. The option -P, which publishes every declared
  // port, has its own fixed warning in the record, with the same id "port-exposed".
  const auto& ports = ctx.args("-p");
  if (std::any_of(ports.begin(), ports.end(), [](const std::string& p) { return !localOnly.test(p); }))
    out.push_back(warn("port-exposed",
                       "Ce port sera accessible depuis le réseau, même si ufw le bloque. Pour un usage local : "
                       "127.0.0.1:8080:80."));
  // Empty when no folder matched and each published port was local, or when neither option was
  // used.
  return out;
}

// docker rm: what the container wrote outside its volumes goes with it.
std::vector<Notice> dockerRmRule(const ParseContext&) {
  // Given without any condition, so the context is not even named; the parameter stays because
  // check() receives this function like the other rules. The -v option adds its own warning in the
  // record, about the anonymous volumes, which this text leaves out on purpose with "hors
  // volumes".
  return {warn("data-loss", "Les fichiers créés dans le conteneur, hors volumes, seront perdus.")};
}

// docker volume rm: a volume is where the containers keep their data.
std::vector<Notice> dockerVolumeRmRule(const ParseContext&) {
  // Unconditional like dockerRmRule, with the same id "data-loss", but at the danger level: here
  // the stored data is the very thing being removed, not a side effect of removing a container.
  return lost("data-loss", "Les données de ces volumes seront perdues.");
}

// docker system prune always removes the stopped containers.
std::vector<Notice> dockerPruneRule(const ParseContext&) {
  // Holds for any choice of options, since none of them spares the stopped containers. The larger
  // loss, with --volumes, is announced by that option's own warning in the record, so this text
  // does not mention it.
  return {warn("data-loss", "Tous les conteneurs arrêtés seront supprimés.")};
}

// crontab FILE installs that file in place of every current task.
std::vector<Notice> crontabRule(const ParseContext& ctx) {
  // Only a file name triggers this. The user's crontab is one single file, so installing another
  // does not add to it: tasks that are missing from the new file are gone. The -r option uses the
  // same notice id from its own record.
  if (!ctx.args("file").empty()) return {warn("crontab-replace", "Remplace toutes vos tâches planifiées actuelles.")};
  // Editing with -e or listing with -l gives no file argument and ends here without a notice.
  return {};
}

// docker cp: container:path names a path inside a container.
std::optional<std::string> inContainer(const std::string& value) {
  // A container name is made of letters, digits, "_", "." and "-", and a colon must follow
  // directly. "web:/app/config.yml" matches. "./" and "/srv/a:b" do not, because a slash comes
  // before any colon, which is also how Docker recognises a path on the machine.
  static const Pattern containerPath(R"(^[\w.-]+:)");
  // The same function describes both the source and the destination of docker cp, so the phrase
  // says where the path is and not which way the copy goes.
  if (containerPath.test(value)) return std::string("dans le conteneur");
  // A path on the machine gets no added description; the absence of "dans le conteneur" is what
  // tells the two sides apart.
  return std::nullopt;
}

// ---- the crontab line --------------------------------------------------------------------------

std::string withoutBlanks(const std::string& value) {
  // Works on code points and not on bytes, so that isSpace judges whole characters and a character
  // of several bytes is never cut in two.
  std::u32string kept;
  // Blanks are removed everywhere, not just at the ends. Cron separates its fields with blanks, so
  // "1, 15" typed as a day would count as two fields and push the following ones out of place; it
  // becomes "1,15".
  for (char32_t cp : text::decode(value))
    if (!text::isSpace(cp)) kept.push_back(cp);
  return text::encode(kept);
}

// crontab cuts a command at an unescaped "%": write every "%" as "\%" (one already escaped stays so).
std::string escapePercents(const std::string& command) {
  // The result is built in a new string and the input stays as it was, since one added backslash
  // shifts everything after it.
  std::string out;
  // Going byte by byte is enough here: in UTF-8 the bytes of "%" and "\" never occur inside a
  // longer character, so accented letters in the command pass through unchanged.
  for (char ch : command) {
    // Looks at the last character already written to know whether this "%" is escaped. "date +%F"
    // becomes "date +\%F", and "date +\%F" stays the same. The test for an empty result must come
    // first, because back() on an empty string is undefined; a command that starts with "%" gets
    // its backslash this way.
    if (ch == '%' && (out.empty() || out.back() != '\\')) out += '\\';
    // The character itself is added in every case, after the backslash if there was one. For "%%"
    // the last character written is then "%", so the second sign is escaped as well and the result
    // is "\%\%".
    out += ch;
  }
  return out;
}

// The five schedule fields and the command. An empty field means "every", except that a minute
// or an hour left empty under a coarser setting (a day, or a given hour) becomes 0.
std::string cronLine(const Getter& get) {
  // The keys are the French option names of the "ligne crontab" record, and "semaine" is the day
  // of the week. Each value is optional, and the difference between a field left empty and one
  // filled with "*" matters in the rules below.
  const auto minute = get("minute"), hour = get("heure"), day = get("jour"), month = get("mois"),
             weekday = get("semaine");
  // True as soon as the task is limited to certain days, whether by date, by weekday or by month.
  // Such a task is expected to run once on those days, not every hour of them.
  const bool daySetting = day || weekday || month;
  std::string h = hour ? *hour : (daySetting && (!minute || minute->find('*') == std::string::npos) ? "0" : "*");
  std::string m = minute ? *minute : (h == "*" ? "*" : "0");
  // A month alone falls on its first day: month "3" gives "0 0 1 3 *", one run on 1 March and not
  // thirty-one. With a weekday the day stays "*", because cron runs a task when either the day or
  // the weekday matches if both are restricted, so a "1" would add unwanted runs.
  std::string dom = day ? *day : (month && !weekday ? "1" : "*");
  // A month or a weekday left empty never needs another default: "*" simply leaves that field
  // without a limit.
  std::string mon = month.value_or("*");
  std::string dow = weekday.value_or("*");
  std::string out;
  // The order is fixed by crontab: minute, hour, day of the month, month, weekday. The list holds
  // pointers so that the strings are not copied. Each field is followed by one space, and the last
  // of these separates the schedule from the command.
  for (const auto* field : {&m, &h, &dom, &mon, &dow}) out += withoutBlanks(*field) + " ";
  // Only the command is escaped, since "%" has its special meaning there. Its own blanks are kept,
  // unlike those of the fields. Without a command the result is the five fields and a final space.
  return out + escapePercents(get("command").value_or(""));
}

}  // namespace

// Fills both lists by assignment, so a second call replaces the names and does not double them. It
// stands outside the unnamed namespace, unlike the helpers above, so other code can call it
// without building the records.
void setCronNames(CronNames& cronNames) {
  // The months start at index 0, so cron's month n is at index n - 1: month 3 is months[2],
  // "mars". The days below follow another rule: the index is cron's own number, from 0 to 7, which
  // is why that list has eight entries. Code that reads both must not use the same offset.
  cronNames.months = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  // 0 and 7 both name Sunday, as in crontab.
  cronNames.days = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
}

// Git, Docker, the scheduled tasks and the shell record, in list order. The options that may
// stand before a sub-command (git -C, docker -H, docker compose -f) are the engine's global
// options, not options of these records.
void addDev(DevThemes& themes, CronNames& cronNames) {
  // Has to run before the scheduled tasks are added, since that part reads cronNames.months and
  // cronNames.days to make its lists of choices. With an empty list of days, the begin() + 1 used
  // there would be invalid.
  setCronNames(cronNames);

  // The names inside a record refer to each other. "git merge --abort" takes no branch, hence
  // replaces("branch") beside an argument marked must, and needs() mixes the argument "files" with
  // options in git add. A fixed risk, as with "reset --hard", is a warnText on the option; check()
  // is for risks that depend on values or combinations, such as -S without -W in gitRestoreRule.
  // "git stash" alone does the same as "git stash push", so it is listed there as a bare alias.
  appendAll(
      themes.git,
      git("init", "Crée un dépôt Git dans un dossier.", "créer nouveau dépôt projet initialiser démarrer",
          {
              o("-b --initial-branch", "Nom de la première branche", val("branche", "main")),
              o("--bare", "Dépôt sans fichiers de travail (pour un serveur)", hidden),
          },
          {
              arg("dir", "Dossier (actuel par défaut)", "mon-projet"),
          }),

      git("clone", "Télécharge un dépôt existant.", "télécharger copier cloner récupérer dépôt projet",
          {
              o("-b --branch", "Branche à récupérer", val("branche", "main")),
              o("--single-branch", "Seulement cette branche", hidden),
              o("--bare", "Dépôt sans fichiers de travail (pour un serveur)", hidden),
              o("--mirror", "Copie exacte, toutes les références comprises", hidden),
              o("-n --no-checkout", "Ne sort pas les fichiers après le téléchargement", hidden),
              o("-q --quiet", "N'affiche pas la progression", hidden),
              o("--depth", "Seulement les derniers commits (plus rapide)", val("nombre", "1")),
              o("--recurse-submodules", "Récupère aussi les sous-modules", hidden),
          },
          {
              arg("url", "Adresse du dépôt", "https://github.com/exemple/projet.git", must),
              arg("dir", "Dossier à créer", "projet"),
          }),

      git("status", "Affiche les fichiers modifiés.", "état modifications changements fichiers voir",
          {
              o("-s --short", "Affichage court"),
              o("-u --untracked-files", "Fichiers non suivis à montrer",
                val("mode", "no",
                    optional + choices({{"no", "aucun"},
                                        {"normal", "les dossiers sans leur contenu"},
                                        {"all", "tous, un par un"}})) +
                    attached + hidden),
              o("--porcelain", "Affichage stable, pour un script", hidden),
              o("--ignored", "Montre aussi les fichiers ignorés", hidden),
              o("-v --verbose", "Montre aussi les changements préparés", hidden),
              o("-b --branch", "Montre la branche, avec -s", hidden),
          }),

      git("add", "Prépare des fichiers pour le prochain commit.", "ajouter préparer indexer fichiers commit",
          {
              o("-A --all", "Tous les changements, fichiers supprimés compris"),
              o("-p --patch", "Choisit les changements morceau par morceau"),
              o("-u --update", "Seulement les fichiers déjà suivis"),
          },
          {
              arg("files", "Fichiers", "index.html", many),
          },
          needs({{{"files", "-A", "-p", "-u"}, "", "indiquez des fichiers, ou cochez -A"}})),

      git("commit", "Enregistre les changements préparés.", "enregistrer valider sauvegarder message commit",
          {
              o("-m --message", "Message du commit", val("message", "Corrige le menu")),
              o("-a --all", "Prépare d'abord tous les fichiers suivis modifiés"),
              o("--amend", "Modifie le dernier commit"),
              o("--no-edit", "Garde le message précédent (avec --amend)", hidden),
              o("-v --verbose", "Montre les changements sous le message à écrire", hidden),
              o("-s --signoff", "Ajoute une ligne Signed-off-by", hidden),
              o("--no-verify", "Saute les contrôles automatiques (hooks)", hidden),
              o("--allow-empty", "Accepte un commit sans changement", hidden),
              o("--fixup", "Correctif d'un commit précédent (à regrouper par rebase)",
                val("commit", "a1b2c3d") + hidden),
              o("-C --reuse-message", "Reprend le message de ce commit", val("commit", "a1b2c3d") + hidden),
              o("-c --reedit-message", "Reprend le message de ce commit, à modifier",
                val("commit", "a1b2c3d") + hidden),
              o("-F --file", "Message lu dans ce fichier", val("fichier", "message.txt") + hidden),
              o("-q --quiet", "N'affiche pas le résumé", hidden),
          },
          {
              arg("files", "Fichiers", "", many + hidden),
          },
          check(gitCommitRule)),

      git("push", "Envoie vos commits vers le dépôt distant.", "envoyer pousser publier serveur push",
          {
              o("-u --set-upstream", "Retient ce dépôt et cette branche pour les prochains envois"),
              o("--force-with-lease", "Force l'envoi, sauf si quelqu'un d'autre a envoyé entre-temps", group("force")),
              o("-f --force", "Force l'envoi en écrasant la branche distante",
                group("force") +
                    warnText("work-lost", "Les commits des autres personnes sur cette branche peuvent être perdus.")),
              o("--tags", "Envoie aussi les étiquettes"),
              o("-d --delete", "Supprime la branche distante",
                hidden + warnText("remote-branch-delete", "La branche sera supprimée sur le dépôt distant.")),
              o("--all", "Toutes les branches", hidden),
              o("-n --dry-run", "Montre ce qui serait envoyé, sans rien envoyer", hidden),
              o("--follow-tags", "Envoie aussi les étiquettes des commits envoyés", hidden),
              o("--no-verify", "Saute les contrôles automatiques (hooks)", hidden),
          },
          {
              gitRemote(),
              arg("branch", "Branche ou étiquette", "main", list() + one + describeIn(pushRef)),
          },
          check(gitPushRule)),

      git("pull", "Récupère et fusionne les commits distants.", "récupérer télécharger mettre à jour fusionner pull",
          {
              o("-r --rebase", "Replace vos commits après ceux du dépôt distant", group("mode") + attached),
              o("--ff-only", "Refuse si une fusion est nécessaire", group("mode")),
              o("--no-rebase", "Fusionne, sans replacer vos commits", group("mode") + hidden),
              o("--autostash", "Met de côté vos modifications le temps de l'opération", hidden),
              o("--all", "Tous les dépôts distants", hidden),
          },
          {
              gitRemote(),
              branch(),
          }),

      git("fetch", "Récupère les commits distants, sans toucher à vos fichiers.",
          "récupérer télécharger vérifier nouveautés fetch",
          {
              o("--all", "Tous les dépôts distants"),
              o("-p --prune", "Oublie les branches supprimées sur le dépôt distant"),
              o("-t --tags", "Récupère aussi toutes les étiquettes", hidden),
              o("--no-tags", "Ne récupère aucune étiquette", hidden),
              o("--prune-tags", "Oublie aussi les étiquettes supprimées sur le dépôt distant", hidden),
              o("--depth", "Seulement les derniers commits", val("nombre", "1") + hidden),
          },
          {
              gitRemote(),
              arg("branch", "Branches (ou distante:locale)", "main", many + noGlob + describe(fetchRefspec)),
          }),

      git("log", "Affiche l'historique.", "historique commits journal anciens liste",
          {
              o("--oneline", "Un commit par ligne"),
              o("--graph", "Dessine les branches"),
              o("--all", "Toutes les branches"),
              o("-n --max-count", "Nombre de commits affichés", val("nombre", "10")),
              o("--stat", "Fichiers modifiés par chaque commit"),
              o("-p --patch", "Détail des changements"),
              o("--author", "Commits de cette personne", val("nom", "Marie")),
              o("--since", "Depuis cette date", val("date", "2026-01-01")),
              o("--until --before", "Jusqu'à cette date", val("date", "2026-06-30") + hidden),
              o("--pretty --format", "Présentation de chaque commit",
                val("format", "oneline",
                    suggestions({{"oneline", "une ligne"}, {"short", "courte"}, {"full", "complète"}})) +
                    hidden),
              o("--decorate", "Montre les branches et étiquettes de chaque commit",
                val("mode", "", optional) + attached + hidden),
              o("--abbrev-commit", "Numéros de commit abrégés", hidden),
              o("--date", "Présentation des dates", val("format", "short") + hidden),
              o("--grep", "Commits dont le message contient ce texte", val("texte", "menu") + hidden),
              o("-i --regexp-ignore-case", "Sans tenir compte des majuscules (avec --grep)", hidden),
              o("-S", "Commits qui ajoutent ou retirent ce texte", val("texte", "menu") + attached + hidden),
              o("-L", "Histoire de ces lignes d'un fichier", val("lignes", "10,20:index.html") + attached + hidden),
              o("--follow", "Suit le fichier à travers ses changements de nom", hidden),
              o("--name-only", "Noms des fichiers modifiés", hidden),
              o("--name-status", "Noms et nature des changements de fichiers", hidden),
              o("--no-merges", "Sans les commits de fusion", hidden),
              o("--merges", "Seulement les commits de fusion", hidden),
              o("--first-parent", "Suit seulement la branche principale à chaque fusion", hidden),
              o("--reverse", "Les plus anciens d'abord", hidden),
              o("--branches", "Toutes les branches locales (ou celles de ce motif)",
                val("motif", "", optional) + hidden),
              o("--remotes", "Toutes les branches distantes (ou celles de ce motif)",
                val("motif", "origin/*", optional) + hidden),
              o("--tags", "Toutes les étiquettes (ou celles de ce motif)", val("motif", "", optional) + hidden),
              o("--glob", "Les références de ce motif", val("motif", "heads/feature/*") + hidden),
              o("--exclude", "Sans les références de ce motif (devant --branches, --remotes…)",
                val("motif", "*/HEAD") + hidden),
              o("--not", "Sans les commits des références qui suivent", hidden),
              o("-g --walk-reflogs", "Parcourt le journal des références (reflog)", hidden),
              o("-m", "Montre aussi les changements des commits de fusion", hidden),
              o("--no-walk", "Seulement les commits nommés, sans leurs ancêtres", hidden),
              o("--boundary", "Montre aussi les commits de limite", hidden),
          },
          {
              arg("what", "Branche ou fichiers", "main", list() + one),
          },
          number("-n")),

      git("diff", "Affiche les changements en détail.", "différences changements comparer modifications diff",
          {
              o("--staged --cached", "Changements déjà préparés (git add)"),
              o("--stat", "Résumé par fichier"),
              o("--name-only", "Seulement les noms des fichiers"),
              o("--name-status", "Noms et nature des changements", hidden),
              o("--word-diff", "Changements mot par mot", val("mode", "", optional) + attached + hidden),
              o("--color-words", "Changements mot par mot, en couleurs", hidden),
              o("-w --ignore-all-space", "Sans tenir compte des espaces", hidden),
              o("--check", "Signale les espaces en trop", hidden),
              o("--diff-filter", "Seulement ces changements (A ajoutés, M modifiés, D supprimés)",
                val("lettres", "M") + hidden),
              o("--no-index", "Compare deux fichiers hors de Git", hidden),
          },
          {
              arg("what", "Fichiers, branches ou commits à comparer", "main", list()),
          }),

      git("branch", "Affiche, crée ou supprime des branches.", "branche créer supprimer lister renommer",
          {
              o("-a --all", "Inclut les branches distantes"),
              o("-r --remotes", "Seulement les branches distantes", hidden),
              o("-v --verbose", "Montre le dernier commit de chaque branche"),
              o("-m --move", "Renomme la branche", group("action")),
              o("-d --delete", "Supprime la branche, si elle est fusionnée", group("action")),
              o("-D", "Supprime la branche, même si elle n'est pas fusionnée",
                group("action") +
                    warnText("work-lost", "Les commits présents seulement dans cette branche seront perdus.")),
              o("--merged", "Seulement les branches déjà fusionnées", val("commit", "", optional) + attached + hidden),
              o("--no-merged", "Seulement les branches pas encore fusionnées",
                val("commit", "", optional) + attached + hidden),
              o("-u --set-upstream-to", "Branche distante suivie", val("branche", "origin/main") + hidden),
              o("--show-current", "Affiche le nom de la branche actuelle", hidden),
          },
          {
              branch(placeholder("correction-menu")),
              arg("start", "Point de départ, ou nouveau nom avec -m", "main"),
          }),

      git("switch", "Change de branche.", "changer branche aller basculer",
          {
              o("-c --create", "Crée la branche"),
              o("-C --force-create", "Crée la branche, ou la remet à zéro si elle existe", hidden),
              o("-m --merge", "Emporte les modifications en cours sur l'autre branche", hidden),
              o("-d --detach", "Se place sur un commit, hors de toute branche", hidden),
              o("-t --track", "Suit la branche distante du même nom", hidden),
              o("--discard-changes -f", "Abandonne les modifications en cours",
                hidden + warnText("work-lost", "Les modifications non enregistrées seront perdues.")),
          },
          {
              branch(must + dash("revient à la branche précédente")),
              arg("start", "Point de départ (avec -c)", "main"),
          }),

      git("checkout", "Change de branche, ou restaure des fichiers.", "",
          {
              o("-b", "Crée la branche"),
              o("-f --force", "Abandonne les modifications en cours",
                warnText("work-lost", "Les modifications non enregistrées seront perdues.")),
          },
          {
              arg("what", "Branche, commit ou fichiers", "main", list() + dash("revient à la branche précédente")),
          },
          hidden + check(gitCheckoutRule)),

      git("merge", "Fusionne une branche dans la branche actuelle.", "fusionner réunir branche merge",
          {
              o("--no-ff", "Crée toujours un commit de fusion"),
              o("--squash", "Regroupe tout en un seul changement, sans commit"),
              o("--no-commit", "Fusionne sans créer le commit", hidden),
              o("--ff-only", "Refuse si un commit de fusion est nécessaire", hidden),
              o("-m", "Message du commit de fusion", val("message", "Fusion du menu") + hidden),
              o("-s --strategy", "Méthode de fusion", val("méthode", "ours") + hidden),
              o("--continue", "Termine la fusion après avoir réglé un conflit", replaces("branch") + hidden),
              o("--abort", "Annule la fusion en cours", replaces("branch")),
          },
          {
              arg("branch", "Branches (plusieurs : une seule fusion de toutes)", "main", must + many + noGlob),
          }),

      git("rebase", "Replace vos commits à la suite d'une autre branche.",
          "replacer réécrire historique branche rebase",
          {
              o("-i --interactive", "Choisit quoi faire de chaque commit"),
              o("--onto", "Nouvelle base des commits", val("branche", "main") + hidden),
              o("-r --rebase-merges", "Garde les fusions", hidden),
              o("-x --exec", "Lance cette commande après chaque commit", val("commande", "make test", script) + hidden),
              o("--autosquash", "Regroupe les correctifs (fixup!) avec leur commit", hidden),
              o("--autostash", "Met de côté vos modifications le temps de l'opération", hidden),
              o("--root", "Reprend depuis le tout premier commit", replaces("branch") + hidden),
              o("--skip", "Saute le commit en conflit", group("suite") + replaces("branch") + hidden),
              o("--continue", "Reprend après avoir réglé un conflit", group("suite") + replaces("branch")),
              o("--abort", "Annule et revient à l'état d'avant", group("suite") + replaces("branch")),
          },
          {
              branch(must),
          },
          check(gitRebaseRule)),

      git("restore", "Annule les modifications de fichiers.", "annuler restaurer revenir modifications fichier",
          {
              o("-S --staged", "Retire les fichiers de la préparation (annule git add)"),
              o("-s --source", "Reprend la version de ce commit", val("commit", "HEAD~1")),
              o("-W --worktree", "Restaure aussi les fichiers (avec -S)", hidden),
          },
          {
              arg("files", "Fichiers", "index.html", must + many),
          },
          check(gitRestoreRule)),

      git("reset", "Revient à un commit précédent.", "annuler revenir retour commit précédent reset",
          {
              o("--soft", "Garde les changements, prêts à être enregistrés", group("mode")),
              o("--mixed", "Garde les changements, non préparés (par défaut)", group("mode")),
              o("--hard", "Efface tous les changements",
                group("mode") + warnText("work-lost", "Les modifications non enregistrées seront perdues.")),
          },
          {
              arg("commit", "Commit où revenir", "HEAD~1", list() + one),
          }),

      git("revert", "Annule un commit en créant un commit inverse.", "annuler inverser défaire commit revert",
          {
              o("--no-edit", "Garde le message proposé"),
              o("-n --no-commit", "Applique sans créer le commit", hidden),
          },
          {
              arg("commit", "Commit à annuler", "a1b2c3d", must + list() + one),
          }),

      git("stash push", "Met de côté les modifications en cours.", "mettre de côté ranger garder modifications stash",
          {
              o("-m --message", "Description", val("message", "essai du menu")),
              o("-u --include-untracked", "Inclut les nouveaux fichiers"),
          },
          {
              arg("files", "Fichiers", "", many + hidden),
          },
          bareAliases({"git stash"})),

      git("stash pop", "Reprend les modifications mises de côté.", "reprendre récupérer appliquer modifications stash",
          {},
          {
              arg("stash", "Élément à reprendre", "stash@{0}"),
          }),

      git("stash list", "Liste les modifications mises de côté.", "liste modifications de côté stash"),

      git("remote", "Affiche les dépôts distants.", "dépôt distant serveur adresse remote",
          {
              o("-v --verbose", "Montre les adresses"),
          },
          {}, bareAliases({"git remote"})),

      git("remote add", "Relie le projet à un dépôt distant.", "ajouter relier dépôt distant serveur origin",
          {
              o("-f --fetch", "Récupère aussitôt ses commits", hidden),
              o("-t --track", "Seulement cette branche", val("branche", "main") + hidden),
              o("-m --master", "Branche par défaut de ce dépôt", val("branche", "main") + hidden),
          },
          {
              arg("name", "Nom", "origin", must),
              arg("url", "Adresse", "https://github.com/exemple/projet.git", must),
          }),

      git("config", "Affiche ou change un réglage de Git.", "réglage configurer nom e-mail config",
          {
              o("--global", "Pour tous vos projets"),
              o("-l --list", "Affiche tous les réglages", replaces("key")),
              o("--system", "Pour tous les utilisateurs de la machine", hidden),
              o("--local", "Pour ce projet seulement", hidden),
              o("--get", "Affiche la valeur du réglage", hidden),
              o("--get-all", "Affiche toutes les valeurs du réglage", hidden),
              o("--unset", "Supprime le réglage", replaces("value") + hidden),
              o("--add", "Ajoute une valeur au réglage", hidden),
              o("--replace-all", "Remplace toutes les valeurs du réglage", hidden),
              o("-e --edit", "Ouvre le fichier de réglages dans l'éditeur", replaces("key") + hidden),
              o("--get-regexp", "Affiche les réglages dont le nom correspond au motif", hidden),
              o("--unset-all", "Supprime toutes les valeurs du réglage", replaces("value") + hidden),
              o("--rename-section", "Renomme une section", hidden),
              o("--remove-section", "Supprime une section entière", replaces("value") + hidden),
              o("-f --file", "Dans ce fichier de réglages", val("fichier", ".gitmodules") + hidden),
              o("--blob", "Lit les réglages de cet objet", val("objet", "HEAD:.gitmodules") + hidden),
              o("--worktree", "Pour ce dossier de travail seulement", hidden),
              o("--show-origin", "Avec le fichier d'où vient chaque réglage", hidden),
              o("--show-scope", "Avec la portée de chaque réglage", hidden),
              o("--name-only", "Seulement les noms des réglages", hidden),
              o("-z --null", "Sépare les réglages par un octet nul", hidden),
              o("--includes", "Suit aussi les fichiers inclus", hidden),
              o("--bool", "Valeur lue comme vrai ou faux", hidden),
              o("--int", "Valeur lue comme un nombre", hidden),
              o("--path", "Valeur lue comme un chemin (~ développé)", hidden),
              o("--default", "Valeur donnée si le réglage manque", val("valeur", "") + hidden),
              o("--fixed-value", "Le motif des valeurs est un texte exact", hidden),
          },
          {
              arg("key", "Réglage", "user.name",
                  must + suggestions({{"user.name", "votre nom"}, {"user.email", "votre e-mail"}}) +
                      describe(configKey) + labelWhen("--get-regexp", "Motif des noms de réglages") +
                      labelWhen("--rename-section", "Section à renommer") +
                      labelWhen("--remove-section", "Section à supprimer")),
              arg("value", "Valeur", "Marie Dupont",
                  labelWhen("--rename-section", "Nouveau nom de la section") +
                      labelWhen("--get-regexp", "Motif des valeurs") + labelWhen("--get", "Motif des valeurs") +
                      labelWhen("--get-all", "Motif des valeurs")),
              arg("value-pattern", "Motif des valeurs à changer", "^ssh", describe(configValuePattern)),
          }),

      git("clean", "Supprime les fichiers que Git ne suit pas.", "nettoyer supprimer fichiers non suivis clean",
          {
              o("-n --dry-run", "Montre ce qui serait supprimé, sans rien supprimer", group("mode")),
              o("-f --force", "Supprime vraiment", group("mode")),
              o("-d", "Inclut les dossiers"),
              o("-x", "Inclut les fichiers ignorés (.gitignore)"),
          },
          {
              arg("files", "Dossiers", "", many + hidden),
          },
          check(gitCleanRule) + needs({{{"-n", "-f"}, "", "choisissez -n ou -f"}})),

      git("tag", "Liste les étiquettes, ou en pose une sur un commit (v1.0…).", "étiquette version marquer publier tag",
          {
              o("-a --annotate", "Étiquette avec un message"),
              o("-m", "Message de l'étiquette", val("message", "Version 1.0")),
              o("-l --list", "Liste les étiquettes", replaces("name")),
              o("-d --delete", "Supprime l'étiquette", hidden),
              o("-f --force", "Remplace l'étiquette si elle existe", hidden),
              o("-s --sign", "Étiquette signée avec votre clé GPG", hidden),
              o("-n", "Montre aussi les messages", val("lignes", "", optional) + attached + hidden),
              o("--sort", "Ordre de la liste", val("clé", "-creatordate") + hidden),
              o("--contains", "Étiquettes qui contiennent ce commit", val("commit", "a1b2c3d") + hidden),
          },
          {
              arg("name", "Étiquette", "v1.0"),
              arg("commit", "Commit (le dernier par défaut)", "a1b2c3d"),
          }),

      git("show", "Affiche un commit et ses changements.", "voir afficher commit détail show",
          {
              o("--stat", "Seulement le résumé par fichier", group("detail")),
              o("--name-only", "Seulement les noms des fichiers", group("detail")),
              o("-s --no-patch", "Sans les changements", group("detail") + hidden),
              o("--pretty --format", "Présentation du commit", val("format", "oneline") + hidden),
              o("--oneline", "Sur une ligne", hidden),
          },
          {
              arg("commit", "Commit (le dernier par défaut)", "HEAD", list()),
          }),

      git("cherry-pick", "Recopie un commit d'une autre branche ici.", "recopier appliquer reprendre commit branche",
          {
              o("-x", "Note l'origine dans le message"),
              o("--ff", "Avance simplement si c'est possible", hidden),
              o("-e --edit", "Permet de modifier le message", hidden),
              o("-m --mainline", "Parent à suivre pour un commit de fusion", val("numéro", "1") + hidden),
              o("--skip", "Saute le commit en conflit", group("suite") + replaces("commits") + hidden),
              o("-n --no-commit", "Applique sans créer le commit", hidden),
              o("--continue", "Reprend après avoir réglé un conflit", group("suite") + replaces("commits")),
              o("--abort", "Annule et revient à l'état d'avant", group("suite") + replaces("commits")),
          },
          {
              arg("commits", "Commits", "a1b2c3d", must + list()),
          }));

  // The rules above read these records by name: dockerRunRule asks for "-v" and "-p", so those
  // spellings must stay. In docker run, --privileged and -P are risky by their mere presence and
  // carry a fixed warning, while -v and -p depend on their value and need the rule. Options that
  // Docker accepts several times, such as -e or --label, are marked many there. Other names for
  // the same command, such as "docker container ls" for "docker ps", are aliases and not separate
  // records.
  appendAll(
      themes.docker,
      docker(
          "run", "Crée et démarre un conteneur.", "lancer créer démarrer conteneur image",
          {
              o("-d --detach", "En arrière-plan"),
              interactive(),
              terminal(),
              o("--rm", "Supprime le conteneur une fois arrêté"),
              o("--name", "Nom du conteneur", val("nom", "web")),
              o("-p --publish", "Port de la machine:port du conteneur", val("ports", "8080:80", many)),
              o("-v --volume", "Dossier de la machine:dossier du conteneur", val("dossiers", "/srv/site:/data", many)),
              o("-e --env", "Variable d'environnement", val("variable", "MODE=test", many)),
              o("--env-file", "Fichier de variables", val("fichier", ".env") + hidden),
              o("--network", "Réseau Docker", val("réseau", "mon-reseau") + hidden),
              o("-w --workdir", "Dossier de travail", val("dossier", "/app") + hidden),
              o("-u --user", "Utilisateur", val("utilisateur", "1000") + hidden),
              o("--entrypoint", "Remplace le programme de démarrage", val("programme", "sh") + hidden),
              o("--restart", "Redémarrage automatique",
                val("réglage", "",
                    choices({{"unless-stopped", "sauf si arrêté à la main"},
                             {"always", "toujours"},
                             {"on-failure", "en cas d'erreur"}}))),
              o("--privileged", "Accès complet à la machine",
                hidden + warnText("container-host-control", "Le conteneur peut prendre le contrôle de la machine.")),
              o("-m --memory", "Mémoire maximale", val("taille", "512m") + hidden),
              o("--cpus", "Nombre de processeurs au plus", val("nombre", "1.5") + hidden),
              o("--read-only", "Système de fichiers du conteneur en lecture seule", hidden),
              o("--tmpfs", "Dossier en mémoire, vidé à l'arrêt", val("dossier", "/tmp", many) + hidden),
              o("--mount", "Dossier ou volume partagé, en détail",
                val("réglages", "type=volume,src=data,dst=/data", many) + hidden),
              o("--volumes-from", "Reprend les volumes de ce conteneur", val("conteneur", "db") + hidden),
              o("-h --hostname", "Nom de machine du conteneur", val("nom", "web") + hidden),
              o("--add-host", "Nom et adresse ajoutés à /etc/hosts", val("nom:adresse", "db:10.0.0.5", many) + hidden),
              o("--dns", "Serveur DNS", val("adresse", "1.1.1.1", many) + hidden),
              o("--ip", "Adresse IPv4 dans le réseau Docker", val("adresse", "172.20.0.5") + hidden),
              o("--ip6", "Adresse IPv6 dans le réseau Docker", val("adresse", "2001:db8::5") + hidden),
              o("--link", "Relie à un autre conteneur (ancienne méthode)", val("conteneur", "db", many) + hidden),
              o("-P --publish-all", "Publie tous les ports déclarés par l'image, sur des ports au hasard",
                hidden +
                    warnText("port-exposed", "Ces ports seront accessibles depuis le réseau, même si ufw les bloque.")),
              o("--expose", "Déclare un port, sans le publier", val("port", "80", many) + hidden),
              o("-l --label", "Étiquette du conteneur", val("clé=valeur", "projet=site", many) + hidden),
              o("-a --attach", "Relie ce flux au terminal", val("flux", "stdout", many) + hidden),
              o("--cap-add", "Donne ce pouvoir du noyau au conteneur", val("pouvoir", "NET_ADMIN", many) + hidden),
              o("--cap-drop", "Retire ce pouvoir du noyau au conteneur", val("pouvoir", "ALL", many) + hidden),
              o("--device", "Donne accès à ce périphérique", val("périphérique", "/dev/snd", many) + hidden),
              o("--gpus", "Cartes graphiques accessibles", val("cartes", "all") + hidden),
              o("--shm-size", "Taille de la mémoire partagée (/dev/shm)", val("taille", "1g") + hidden),
              o("--security-opt", "Réglage de sécurité", val("réglage", "no-new-privileges", many) + hidden),
              o("--ipc", "Mémoire partagée avec la machine ou un conteneur", val("mode", "host") + hidden),
              o("--pid", "Voit les processus de la machine ou d'un conteneur", val("mode", "host") + hidden),
              o("--init", "Lance un petit programme qui récupère les processus terminés", hidden),
              o("--platform", "Architecture de l'image", val("plateforme", "linux/amd64") + hidden),
              o("--pull", "Quand télécharger l'image", val("réglage", "always") + hidden),
              o("--sysctl", "Réglage du noyau dans le conteneur",
                val("réglage", "net.ipv4.ip_forward=1", many) + hidden),
              o("--ulimit", "Limite de ressources", val("limite", "nofile=1024:2048", many) + hidden),
              o("--log-driver", "Où vont les messages du conteneur", val("pilote", "json-file") + hidden),
          },
          {
              arg("image", "Image", "nginx", must),
              inside(""),
          },
          check(dockerRunRule)),

      docker("ps", "Affiche les conteneurs.", "conteneurs liste lancés voir état",
             {
                 all(),
                 quiet(),
                 filter(),
                 formatted(),
                 o("-n --last", "Les derniers conteneurs créés", val("nombre", "3") + hidden),
                 o("-l --latest", "Le dernier conteneur créé", hidden),
                 o("-s --size", "Montre la place occupée", hidden),
                 o("--no-trunc", "Sans raccourcir les colonnes", hidden),
             },
             {}, aliases({"docker container ls", "docker container ps", "docker container list"})),

      docker("exec", "Lance une commande dans un conteneur démarré.", "entrer lancer commande conteneur terminal shell",
             {
                 interactive(),
                 terminal(),
                 o("-u --user", "Utilisateur", val("utilisateur", "root") + hidden),
                 o("-w --workdir", "Dossier de travail", val("dossier", "/app") + hidden),
                 o("-e --env", "Variable d'environnement", val("variable", "MODE=test") + hidden),
                 o("-d --detach", "En arrière-plan", hidden),
             },
             {
                 container("Conteneur", must),
                 inside("bash", must),
             }),

      docker("logs", "Affiche les messages d'un conteneur.", "journal messages erreurs logs conteneur",
             {
                 follow(),
                 o("-n --tail", "Nombre de dernières lignes", val("lignes", "100")),
                 o("-t --timestamps", "Ajoute l'heure de chaque ligne"),
                 o("--since", "Depuis ce moment (10m = 10 minutes)", val("durée", "10m") + hidden),
                 o("--until", "Jusqu'à ce moment (10m = il y a 10 minutes)", val("durée", "10m") + hidden),
                 o("--details", "Ajoute les détails fournis au démarrage", hidden),
             },
             {
                 container("Conteneur", must),
             }),

      docker("start", "Démarre des conteneurs arrêtés.", "démarrer lancer relancer conteneur",
             {
                 o("-a --attach", "Affiche ses messages dans le terminal", hidden),
                 o("-i --interactive", "Permet de taper dans le conteneur", hidden),
             },
             {container("Conteneurs", must + list())}),

      docker("stop", "Arrête des conteneurs.", "arrêter stopper éteindre conteneur",
             {
                 o("-t --time", "Secondes laissées avant l'arrêt forcé", val("secondes", "30") + hidden),
             },
             {container("Conteneurs", must + list())}),

      docker("restart", "Redémarre des conteneurs.", "redémarrer relancer conteneur",
             {
                 o("-t --time", "Secondes laissées avant l'arrêt forcé", val("secondes", "30") + hidden),
             },
             {container("Conteneurs", must + list())}),

      docker("rm", "Supprime des conteneurs.", "supprimer effacer conteneur",
             {
                 o("-f --force", "Arrête d'abord les conteneurs en marche"),
                 o("-v --volumes", "Supprime aussi leurs volumes anonymes",
                   warnText("data-loss", "Les données de ces volumes seront perdues.")),
             },
             {
                 container("Conteneurs", must + list()),
             },
             check(dockerRmRule)),

      docker("images", "Affiche les images téléchargées.", "images liste téléchargées voir",
             {
                 o("-a --all", "Inclut les images intermédiaires", hidden),
                 quiet(),
                 filter(),
                 formatted(),
                 o("--digests", "Montre les empreintes des images", hidden),
                 o("--no-trunc", "Sans raccourcir les colonnes", hidden),
             },
             {
                 arg("name", "Nom à filtrer", "nginx"),
             },
             aliases({"docker image ls", "docker image list"})),

      docker("pull", "Télécharge une image.", "télécharger récupérer image mettre à jour", {},
             {arg("image", "Image", "nginx:latest", must)}),

      docker("rmi", "Supprime des images.", "supprimer effacer image place",
             {
                 o("-f --force", "Supprime même si un conteneur l'utilise"),
             },
             {
                 arg("images", "Images", "nginx", must + list()),
             },
             aliases({"docker image rm"})),

      docker(
          "build", "Fabrique une image à partir d'un Dockerfile.", "fabriquer construire créer image dockerfile",
          {
              o("-t --tag", "Nom de l'image", val("nom", "mon-site:1.0")),
              o("-f --file", "Dockerfile à utiliser", val("fichier", "Dockerfile.prod")),
              o("--no-cache", "Refait toutes les étapes"),
              o("--pull", "Télécharge d'abord les nouvelles versions des images de base", hidden),
              o("--build-arg", "Valeur passée au Dockerfile", val("variable", "VERSION=1.0", many) + hidden),
              o("--target", "S'arrête à cette étape du Dockerfile", val("étape", "build") + hidden),
              o("--platform", "Architecture de l'image", val("plateforme", "linux/amd64") + hidden),
              o("--rm", "Supprime les conteneurs intermédiaires", val("oui ou non", "", optional) + attached + hidden),
              o("-q --quiet", "Affiche seulement le numéro de l'image", hidden),
          },
          {
              arg("path", "Dossier du projet", ".", must),
          }),

      docker("stats", "Affiche la mémoire et le processeur utilisés.", "mémoire processeur consommation conteneur",
             {
                 o("--no-stream", "Affiche une seule fois, sans rafraîchir"),
             },
             {
                 container("Conteneurs", list()),
             }),

      docker("volume ls", "Affiche les volumes (données conservées).", "volumes données liste",
             {
                 o("-q --quiet", "Seulement les noms"),
                 o("-f --filter", "Filtre (dangling=true : volumes inutilisés)",
                   val("filtre", "dangling=true", many) + hidden),
                 formatted(),
             },
             {}, aliases({"docker volume list"})),

      docker("volume rm", "Supprime des volumes.", "supprimer effacer volume données", {},
             {arg("volumes", "Volumes", "donnees-db", must + list())},
             aliases({"docker volume remove"}) + check(dockerVolumeRmRule)),

      docker("system df", "Affiche la place utilisée par Docker.", "place disque espace taille"),

      docker("system prune", "Supprime ce que Docker n'utilise plus.", "nettoyer libérer place supprimer inutilisé",
             {
                 o("-a --all", "Supprime aussi les images inutilisées"),
                 o("--volumes", "Supprime aussi les volumes inutilisés",
                   warnText("data-loss", "Les données des volumes inutilisés seront perdues.")),
                 o("-f --force", "Ne demande pas de confirmation"),
             },
             {}, check(dockerPruneRule)),

      compose("up", "Démarre les services du fichier compose.", "démarrer lancer services compose",
              {
                  o("-d --detach", "En arrière-plan"),
                  o("--build", "Refait les images avant de démarrer"),
              }),

      compose("down", "Arrête et supprime les conteneurs du fichier compose.", "arrêter supprimer services compose",
              {
                  o("-v --volumes", "Supprime aussi les volumes",
                    warnText("data-loss", "Les données des volumes seront perdues.")),
              }),

      compose("ps", "Affiche les services du fichier compose.", "services liste état compose",
              {
                  all(),
              }),

      compose("logs", "Affiche les messages des services.", "journal messages erreurs services compose",
              {
                  follow(),
                  o("-n --tail", "Nombre de dernières lignes", val("lignes", "100")),
              }),

      compose("pull", "Télécharge les nouvelles versions des images.", "télécharger mettre à jour images compose"),

      docker("inspect", "Affiche tous les réglages d'un conteneur ou d'une image.", "détails réglages informations",
             {
                 o("-f --format", "Seulement cette information", val("modèle", "{{.State.Status}}") + hidden),
                 o("--type", "Sorte d'objet", val("type", "container") + hidden),
                 o("-s --size", "Ajoute la place occupée", hidden),
             },
             {
                 arg("names", "Conteneurs ou images", "web", must + list()),
             }),

      docker("cp", "Copie des fichiers entre la machine et un conteneur.", "copier fichier conteneur transférer",
             {
                 o("-a --archive", "Conserve les propriétaires et les droits", hidden),
             },
             {
                 arg("source", "Source (conteneur:chemin pour le conteneur)", "web:/app/config.yml",
                     must + describe(inContainer)),
                 arg("dest", "Destination", "./", must + describe(inContainer)),
             }));

  // The range comes first because no single day can express it; cron reads "1-5" as Monday to
  // Friday in the weekday field. The seven single days are added after it.
  Choices weekdays = {{"1-5", "du lundi au vendredi"}};
  // Skips index 0, so that Sunday is offered once, as 7, at the end of the week. Since the index
  // in days equals cron's number, counting from 1 keeps the two in step: index 1 is {"1", "lundi"}
  // and index 7 is {"7", "dimanche"}. Changing the starting point means changing both the offset
  // and the count.
  for (auto& day : numbered({cronNames.days.begin() + 1, cronNames.days.end()}, 1)) weekdays.push_back(day);

  // The option names of the form are plain words because they are keys for cronLine and not
  // command options: "minute", "heure", "jour", "mois", "semaine" and the argument "command" must
  // match its get() calls. The word "jour" in the value of "semaine" is only the label of that
  // value. The crontab record that follows is a real command: needs() asks for one of -e, -l or
  // -r, and crontabRule watches its hidden "file" argument.
  appendAll(themes.scheduled,
            // A form, not a command: five schedule fields and a command, written by its own formatter.
            c("Tâches planifiées", "ligne crontab", "Prépare une tâche répétée, à coller dans « crontab -e ».",
              "cron planifier programmer automatique tâche répéter heure",
              {
                  o("minute", "Minute (*/10 = toutes les 10 minutes)", val("minute", "0")),
                  o("heure", "Heure (*/2 = toutes les 2 heures)", val("heure", "3")),
                  o("jour", "Jour du mois", val("jour", "1")),
                  o("mois", "Mois", val("mois", "", choices(numbered(cronNames.months, 1)))),
                  o("semaine", "Jour de la semaine", val("jour", "", choices(weekdays))),
              },
              {
                  arg("command", "Commande à lancer (chemins complets)", "/home/marie/sauvegarde.sh", must),
              },
              format(cronLine)),

            c("Tâches planifiées", "crontab", "Affiche ou modifie vos tâches planifiées.",
              "cron planifier programmer automatique liste",
              {
                  o("-e", "Modifie les tâches", group("action")),
                  o("-l", "Affiche les tâches", group("action")),
                  o("-r", "Supprime toutes les tâches",
                    group("action") + warnText("crontab-replace", "Toutes vos tâches planifiées seront effacées.")),
                  o("-i", "Demande confirmation (avec -r)", hidden),
                  o("-u", "Tâches de cet utilisateur (avec sudo)", val("utilisateur", "marie")),
              },
              {
                  arg("file", "Fichier qui remplace toutes les tâches", "", hidden),
              },
              check(crontabRule) + needs({{{"-e", "-l", "-r"}, "", "choisissez modifier, afficher ou supprimer"}})));

  // bash and sh take the same options here; sh is another shell (dash on Debian and Ubuntu).
  auto shell = [](std::string_view name, std::string_view summary) {
    // One body serves both shells, so an option added here shows up for bash and for sh and has to
    // exist in both. With -c the command text takes the place of the script file, hence
    // replaces("script"). The values in "args" come after the script, as the shell hands them on
    // to it and does not read them as its own options.
    return c(
        "Système et disques", name, summary, "script lancer exécuter terminal",
        {
            o("-x", "Affiche chaque commande lancée"),
            o("-c", "Lance ce texte comme une commande", val("commande", "", script) + replaces("script") + hidden),
            o("-l --login", "Charge la configuration de connexion", hidden),
            o("-n", "Lit le script sans le lancer, pour trouver les erreurs", hidden),
            o("-e", "S'arrête à la première commande en échec", hidden),
            o("-s", "Lit les commandes sur l'entrée (après « | »)", hidden),
        },
        {
            arg("script", "Script", "script.sh"),
            arg("args", "Valeurs transmises au script", "", list() + one),
        });
  };
  // The two records differ only in name and summary. The summary of sh says that it is simpler
  // than bash, because a script that uses features found only in bash can fail when it is started
  // with sh.
  appendAll(
      themes.shell, shell("bash", "Ouvre un terminal bash, ou lance un script."),
      shell("sh", "Lance un script avec sh, le shell de base (dash sur Debian et Ubuntu, plus simple que bash)."));
}

}  // namespace quillo::catalogue
