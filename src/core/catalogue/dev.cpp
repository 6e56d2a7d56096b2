#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// ---- shared definitions ----------------------------------------------------------------------

// Git and Docker roles that are lists of names, not of files: several words, wildcards quoted.
Extra list() { return many + noGlob; }

// A Git record: "git" plus the sub-command, with the manual page git-<first word>.
CommandRecord git(std::string_view sub, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options = {}, std::vector<ArgRecord> args = {}, const Extra& extra = {}) {
  std::string s(sub);
  return c("Git", "git " + s, summary, keywords, std::move(options), std::move(args),
           man("git-" + text::split(s, ' ').front()) + extra);
}

ArgRecord gitRemote() { return arg("remote", "Dépôt distant", "origin"); }
ArgRecord branch(const Extra& extra = {}) { return arg("branch", "Branche", "main", extra); }

// A Docker record: "docker" plus the sub-command, with the manual page docker-<words joined by "-">.
CommandRecord docker(std::string_view sub, std::string_view summary, std::string_view keywords,
                     std::vector<OptionRecord> options = {}, std::vector<ArgRecord> args = {},
                     const Extra& extra = {}) {
  std::string s(sub);
  std::string page = s;
  for (char& ch : page)
    if (ch == ' ') ch = '-';
  return c("Docker", "docker " + s, summary, keywords, std::move(options), std::move(args),
           man("docker-" + page) + extra);
}

OptionRecord all() { return o("-a --all", "Inclut les conteneurs arrêtés"); }
OptionRecord quiet() { return o("-q --quiet", "Seulement les numéros"); }
OptionRecord follow() { return o("-f --follow", "Affiche les nouvelles lignes en direct (Ctrl+C pour arrêter)"); }
// The terminal pair, -i and -t (written together as -it).
OptionRecord interactive() { return o("-i --interactive", "Permet de taper dans le conteneur"); }
OptionRecord terminal() { return o("-t --tty", "Ouvre un terminal"); }

ArgRecord container(std::string_view label, const Extra& extra = {}) { return arg("container", label, "web", extra); }
// The command run inside the container: the rest of the line, written as typed.
ArgRecord inside(std::string_view placeholderText, const Extra& extra = {}) {
  return arg("command", "Commande à lancer dans le conteneur", placeholderText, remoteExec + raw + extra);
}

// A Compose record: "docker compose" plus the sub-command, also written docker-compose.
CommandRecord compose(std::string_view sub, std::string_view summary, std::string_view keywords,
                      std::vector<OptionRecord> options = {}, const Extra& extra = {}) {
  std::string s(sub);
  return docker("compose " + s, summary, keywords, std::move(options),
                {arg("services", "Services (tous par défaut)", "web", list())},
                aliases({"docker-compose " + s}) + extra);
}

// Each name with its number as text, counting from start.
Choices numbered(const std::vector<std::string>& names, int start) {
  Choices out;
  for (const auto& name : names) out.push_back(Choice{std::to_string(start++), name});
  return out;
}

// ---- risk rules and describers ---------------------------------------------------------------

// One "danger" notice: something will be lost for good.
std::vector<Notice> lost(std::string_view text) { return {danger(text)}; }

// git commit --amend rewrites a commit that others may already have.
std::vector<Notice> gitCommitRule(const ParseContext& ctx) {
  if (ctx.has("--amend")) return {warn("Réécrit le dernier commit : à éviter s'il est déjà envoyé.")};
  return {};
}

// git push: a refspec written +branch forces the push, :branch deletes the remote branch.
std::vector<Notice> gitPushRule(const ParseContext& ctx) {
  static const Pattern forcedOrDeleted(R"(^[+:].)");
  for (const auto& value : ctx.args("branch"))
    if (forcedOrDeleted.test(value)) return lost("« + » force l'envoi et « : » supprime la branche distante.");
  return {};
}

// git push origin tag v1.0: the word "tag" says that the next name is a tag.
std::optional<std::string> pushRef(const std::string& value) {
  if (value == "tag") return std::string("le nom qui suit est une étiquette");
  return std::nullopt;
}

// git checkout -- files, or git checkout . : the files go back to their last committed state.
std::vector<Notice> gitCheckoutRule(const ParseContext& ctx) {
  const auto& what = ctx.args("what");
  bool files = std::find(ctx.order.begin(), ctx.order.end(), "--") != ctx.order.end() ||
               std::find(what.begin(), what.end(), ".") != what.end();
  if (files) return lost("Les modifications non enregistrées de ces fichiers seront perdues.");
  return {};
}

// git rebase rewrites history, except when it only continues or abandons a rebase in progress.
std::vector<Notice> gitRebaseRule(const ParseContext& ctx) {
  if (ctx.has("--abort") || ctx.has("--continue")) return {};
  return {warn("Réécrit l'historique : à éviter sur des commits déjà envoyés.")};
}

// git restore overwrites the files, unless it only takes them out of the staging area (-S alone).
std::vector<Notice> gitRestoreRule(const ParseContext& ctx) {
  if (ctx.has("-S") && !ctx.has("-W")) return {};
  return lost("Les modifications non enregistrées de ces fichiers seront perdues.");
}

// git clean -f deletes untracked files, which Git cannot bring back; -n only lists them.
std::vector<Notice> gitCleanRule(const ParseContext& ctx) {
  if (ctx.has("-f") && !ctx.has("-n"))
    return lost("Ces fichiers ne pourront pas être récupérés avec Git. Essayez d'abord avec -n.");
  return {};
}

// docker run: sharing the root folder or the Docker socket hands the machine to the container;
// a published port that is not bound to this machine is open to the network, past ufw.
std::vector<Notice> dockerRunRule(const ParseContext& ctx) {
  static const Pattern hostControl(R"(^\/:|docker\.sock)");
  static const Pattern localOnly(R"(^(127\.|localhost:))");
  std::vector<Notice> out;
  const auto& volumes = ctx.args("-v");
  if (std::any_of(volumes.begin(), volumes.end(), [](const std::string& v) { return hostControl.test(v); }))
    out.push_back(danger("Ce dossier partagé donne au conteneur le contrôle de la machine."));
  const auto& ports = ctx.args("-p");
  if (std::any_of(ports.begin(), ports.end(), [](const std::string& p) { return !localOnly.test(p); }))
    out.push_back(
        warn("Ce port sera accessible depuis le réseau, même si ufw le bloque. Pour un usage local : "
             "127.0.0.1:8080:80."));
  return out;
}

// docker rm: what the container wrote outside its volumes goes with it.
std::vector<Notice> dockerRmRule(const ParseContext&) {
  return {warn("Les fichiers créés dans le conteneur, hors volumes, seront perdus.")};
}

// docker volume rm: a volume is where the containers keep their data.
std::vector<Notice> dockerVolumeRmRule(const ParseContext&) {
  return lost("Les données de ces volumes seront perdues.");
}

// docker system prune always removes the stopped containers.
std::vector<Notice> dockerPruneRule(const ParseContext&) {
  return {warn("Tous les conteneurs arrêtés seront supprimés.")};
}

// crontab FILE installs that file in place of every current task.
std::vector<Notice> crontabRule(const ParseContext& ctx) {
  if (!ctx.args("file").empty()) return {warn("Remplace toutes vos tâches planifiées actuelles.")};
  return {};
}

// docker cp: container:path names a path inside a container.
std::optional<std::string> inContainer(const std::string& value) {
  static const Pattern containerPath(R"(^[\w.-]+:)");
  if (containerPath.test(value)) return std::string("dans le conteneur");
  return std::nullopt;
}

// ---- the crontab line --------------------------------------------------------------------------

std::string withoutBlanks(const std::string& value) {
  std::u32string kept;
  for (char32_t cp : text::decode(value))
    if (!text::isSpace(cp)) kept.push_back(cp);
  return text::encode(kept);
}

// crontab cuts a command at an unescaped "%": write every "%" as "\%" (one already escaped stays so).
std::string escapePercents(const std::string& command) {
  std::string out;
  for (char ch : command) {
    if (ch == '%' && (out.empty() || out.back() != '\\')) out += '\\';
    out += ch;
  }
  return out;
}

// The five schedule fields and the command. An empty field means "every", except that a minute
// or an hour left empty under a coarser setting (a day, or a given hour) becomes 0.
std::string cronLine(const Getter& get) {
  const auto minute = get("minute"), hour = get("heure"), day = get("jour"), month = get("mois"),
             weekday = get("semaine");
  const bool daySetting = day || weekday || month;
  std::string h = hour ? *hour : (daySetting && (!minute || minute->find('*') == std::string::npos) ? "0" : "*");
  std::string m = minute ? *minute : (h == "*" ? "*" : "0");
  std::string dom = day ? *day : (month && !weekday ? "1" : "*");
  std::string mon = month.value_or("*");
  std::string dow = weekday.value_or("*");
  std::string out;
  for (const auto* field : {&m, &h, &dom, &mon, &dow}) out += withoutBlanks(*field) + " ";
  return out + escapePercents(get("command").value_or(""));
}

}  // namespace

// Git, Docker, the scheduled tasks and the shell record, in list order. The options that may
// stand before a sub-command (git -C, docker -H, docker compose -f) are the engine's global
// options, not options of these records.
void addDev(DevThemes& themes, CronNames& cronNames) {
  cronNames.months = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  // 0 and 7 both name Sunday, as in crontab.
  cronNames.days = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};

  themes.git = {
      git("init", "Crée un dépôt Git dans un dossier.", "créer nouveau dépôt projet initialiser démarrer",
          {
              o("-b --initial-branch", "Nom de la première branche", val("branche", "main")),
          },
          {
              arg("dir", "Dossier (actuel par défaut)", "mon-projet"),
          }),

      git("clone", "Télécharge un dépôt existant.", "télécharger copier cloner récupérer dépôt projet",
          {
              o("-b --branch", "Branche à récupérer", val("branche", "main")),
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
                group("force") + warnText("Les commits des autres personnes sur cette branche peuvent être perdus.")),
              o("--tags", "Envoie aussi les étiquettes"),
              o("-d --delete", "Supprime la branche distante",
                hidden + warnText("La branche sera supprimée sur le dépôt distant.")),
          },
          {
              gitRemote(),
              arg("branch", "Branche ou étiquette", "main", list() + one + describe(pushRef)),
          },
          check(gitPushRule)),

      git("pull", "Récupère et fusionne les commits distants.", "récupérer télécharger mettre à jour fusionner pull",
          {
              o("-r --rebase", "Replace vos commits après ceux du dépôt distant", group("mode") + attached),
              o("--ff-only", "Refuse si une fusion est nécessaire", group("mode")),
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
          },
          {
              gitRemote(),
              branch(),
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
                group("action") + warnText("Les commits présents seulement dans cette branche seront perdus.")),
          },
          {
              branch(placeholder("correction-menu")),
              arg("start", "Point de départ, ou nouveau nom avec -m", "main"),
          }),

      git("switch", "Change de branche.", "changer branche aller basculer",
          {
              o("-c --create", "Crée la branche"),
              o("--discard-changes -f", "Abandonne les modifications en cours",
                hidden + warnText("Les modifications non enregistrées seront perdues.")),
          },
          {
              branch(must + dash("revient à la branche précédente")),
              arg("start", "Point de départ (avec -c)", "main"),
          }),

      git("checkout", "Change de branche, ou restaure des fichiers.", "",
          {
              o("-b", "Crée la branche"),
              o("-f --force", "Abandonne les modifications en cours",
                warnText("Les modifications non enregistrées seront perdues.")),
          },
          {
              arg("what", "Branche, commit ou fichiers", "main", list() + dash("revient à la branche précédente")),
          },
          hidden + check(gitCheckoutRule)),

      git("merge", "Fusionne une branche dans la branche actuelle.", "fusionner réunir branche merge",
          {
              o("--no-ff", "Crée toujours un commit de fusion"),
              o("--squash", "Regroupe tout en un seul changement, sans commit"),
              o("--abort", "Annule la fusion en cours", replaces("branch")),
          },
          {
              branch(must),
          }),

      git("rebase", "Replace vos commits à la suite d'une autre branche.",
          "replacer réécrire historique branche rebase",
          {
              o("-i --interactive", "Choisit quoi faire de chaque commit"),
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
                group("mode") + warnText("Les modifications non enregistrées seront perdues.")),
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

      git("remote add", "Relie le projet à un dépôt distant.", "ajouter relier dépôt distant serveur origin", {},
          {
              arg("name", "Nom", "origin", must),
              arg("url", "Adresse", "https://github.com/exemple/projet.git", must),
          }),

      git("config", "Affiche ou change un réglage de Git.", "réglage configurer nom e-mail config",
          {
              o("--global", "Pour tous vos projets"),
              o("-l --list", "Affiche tous les réglages", replaces("key")),
          },
          {
              arg("key", "Réglage", "user.name",
                  must + suggestions({{"user.name", "votre nom"}, {"user.email", "votre e-mail"}})),
              arg("value", "Valeur", "Marie Dupont"),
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
          },
          {
              arg("name", "Étiquette", "v1.0"),
              arg("commit", "Commit (le dernier par défaut)", "a1b2c3d"),
          }),

      git("show", "Affiche un commit et ses changements.", "voir afficher commit détail show",
          {
              o("--stat", "Seulement le résumé par fichier", group("detail")),
              o("--name-only", "Seulement les noms des fichiers", group("detail")),
          },
          {
              arg("commit", "Commit (le dernier par défaut)", "HEAD", list()),
          }),

      git("cherry-pick", "Recopie un commit d'une autre branche ici.", "recopier appliquer reprendre commit branche",
          {
              o("-x", "Note l'origine dans le message"),
              o("-n --no-commit", "Applique sans créer le commit", hidden),
              o("--continue", "Reprend après avoir réglé un conflit", group("suite") + replaces("commits")),
              o("--abort", "Annule et revient à l'état d'avant", group("suite") + replaces("commits")),
          },
          {
              arg("commits", "Commits", "a1b2c3d", must + list()),
          }),
  };

  themes.docker = {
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
                hidden + warnText("Le conteneur peut prendre le contrôle de la machine.")),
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
             },
             {}, aliases({"docker container ls"})),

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
             },
             {
                 container("Conteneur", must),
             }),

      docker("start", "Démarre des conteneurs arrêtés.", "démarrer lancer relancer conteneur", {},
             {container("Conteneurs", must + list())}),

      docker("stop", "Arrête des conteneurs.", "arrêter stopper éteindre conteneur", {},
             {container("Conteneurs", must + list())}),

      docker("restart", "Redémarre des conteneurs.", "redémarrer relancer conteneur", {},
             {container("Conteneurs", must + list())}),

      docker("rm", "Supprime des conteneurs.", "supprimer effacer conteneur",
             {
                 o("-f --force", "Arrête d'abord les conteneurs en marche"),
                 o("-v --volumes", "Supprime aussi leurs volumes anonymes",
                   warnText("Les données de ces volumes seront perdues.")),
             },
             {
                 container("Conteneurs", must + list()),
             },
             check(dockerRmRule)),

      docker("images", "Affiche les images téléchargées.", "images liste téléchargées voir",
             {
                 o("-a --all", "Inclut les images intermédiaires", hidden),
                 quiet(),
             },
             {
                 arg("name", "Nom à filtrer", "nginx"),
             },
             aliases({"docker image ls"})),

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

      docker("build", "Fabrique une image à partir d'un Dockerfile.", "fabriquer construire créer image dockerfile",
             {
                 o("-t --tag", "Nom de l'image", val("nom", "mon-site:1.0")),
                 o("-f --file", "Dockerfile à utiliser", val("fichier", "Dockerfile.prod")),
                 o("--no-cache", "Refait toutes les étapes"),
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
             }),

      docker("volume rm", "Supprime des volumes.", "supprimer effacer volume données", {},
             {arg("volumes", "Volumes", "donnees-db", must + list())}, check(dockerVolumeRmRule)),

      docker("system df", "Affiche la place utilisée par Docker.", "place disque espace taille"),

      docker("system prune", "Supprime ce que Docker n'utilise plus.", "nettoyer libérer place supprimer inutilisé",
             {
                 o("-a --all", "Supprime aussi les images inutilisées"),
                 o("--volumes", "Supprime aussi les volumes inutilisés",
                   warnText("Les données des volumes inutilisés seront perdues.")),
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
                  o("-v --volumes", "Supprime aussi les volumes", warnText("Les données des volumes seront perdues.")),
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
             }),
  };

  Choices weekdays = {{"1-5", "du lundi au vendredi"}};
  for (auto& day : numbered({cronNames.days.begin() + 1, cronNames.days.end()}, 1)) weekdays.push_back(day);

  themes.scheduled = {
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
              group("action") + warnText("Toutes vos tâches planifiées seront effacées.")),
            o("-i", "Demande confirmation (avec -r)", hidden),
            o("-u", "Tâches de cet utilisateur (avec sudo)", val("utilisateur", "marie")),
        },
        {
            arg("file", "Fichier qui remplace toutes les tâches", "", hidden),
        },
        check(crontabRule) + needs({{{"-e", "-l", "-r"}, "", "choisissez modifier, afficher ou supprimer"}})),
  };

  // bash and sh take the same options here; sh is another shell (dash on Debian and Ubuntu).
  auto shell = [](std::string_view name, std::string_view summary) {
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
  themes.shell = {
      shell("bash", "Ouvre un terminal bash, ou lance un script."),
      shell("sh", "Lance un script avec sh, le shell de base (dash sur Debian et Ubuntu, plus simple que bash)."),
  };
}

}  // namespace quillo::catalogue
