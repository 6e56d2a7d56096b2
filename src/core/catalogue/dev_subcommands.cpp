// More Git and Docker sub-commands: the stash, remote, worktree and bisect families, the file
// and history queries, and Docker's container, image, network, volume, system and Compose
// families. They follow the base records of their lists.
#include <string>
#include <string_view>

#include "core/catalogue/dev_shared.h"
#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

namespace {

// The record families and roles both Git and Docker files use.
using namespace devShared;

// ---- risk rules ------------------------------------------------------------------------------

std::vector<Notice> stashDropRule(const ParseContext&) {
  // The context goes unread because the sub-command itself is the risk: whatever follows git stash
  // drop, one danger notice comes back. That covers a line with no entry too, since the stash role
  // of this record is not marked must and Git then drops stash@{0}, the latest entry. The id
  // work-lost is also used by stash clear, by worktree remove and by the -f option of git rm, so
  // changing it here alone would split that group.
  return {danger("work-lost", "Ces modifications mises de côté seront perdues.")};
}

// Separate from stashDropRule because the loss is wider: git stash clear names no entry and
// empties the whole stash, so with stash@{0}, stash@{1} and stash@{2} present all three go at
// once. The record that uses this rule declares neither options nor roles, which leaves nothing in
// a parsed line that could narrow or lift the notice. The unnamed parameter stays in the signature
// because check() is handed this function in the same form as the rules that do read their
// context.
std::vector<Notice> stashClearRule(const ParseContext&) {
  // The braces build a vector holding exactly one notice. The rule does not look at the
  // repository, so the notice comes back even when the stash is empty and nothing would be lost.
  // Level and id match those of stash drop, and only the sentence differs, speaking of all the
  // entries instead of one. Git asks for no confirmation before clearing, so this text is shown
  // for a command that acts as soon as it is run.
  return {danger("work-lost", "Toutes les modifications mises de côté seront perdues.")};
}

// git rm deletes the files from the folder too, unless --cached keeps them.
std::vector<Notice> gitRmRule(const ParseContext& ctx) {
  // Either option is enough to lift the notice, for two different reasons: --cached removes the
  // files from the index only and leaves the folder alone, while -n is a dry run that removes
  // nothing at all. An empty vector means that this rule has nothing to say. So git rm --cached
  // notes.txt stops here, and git rm -r build goes on to the warning. The two spellings asked for
  // are those declared in the options of the git rm record, and they have to stay in step with it.
  if (ctx.has("--cached") || ctx.has("-n")) return {};
  // This is a warn and not a danger: without -f, Git refuses to remove a file whose content
  // differs from the last commit, so what disappears can normally be taken back from the history.
  // The case where unsaved work is lost is handled elsewhere, by the text attached to the -f
  // option of the same record under the id work-lost. A line such as git rm -f index.html
  // therefore meets both conditions, this one and that of the option.
  return {warn("permanent-delete", "Les fichiers sont aussi supprimés du dossier (--cached les garde).")};
}

// git worktree remove -f drops what the worktree had not committed.
std::vector<Notice> worktreeRemoveRule(const ParseContext& ctx) {
  // Only the forced form is reported, because Git itself refuses to remove a worktree that holds
  // modified or untracked files unless -f is given. With git worktree remove -f
  // ../projet-correction those changes go away with the folder, hence danger and the id work-lost.
  // What was committed there stays in the repository, as linked worktrees share one object store,
  // and that is why the text speaks only of changes not yet recorded.
  if (ctx.has("-f")) return {danger("work-lost", "Les modifications non enregistrées de ce dossier seront perdues.")};
  // Without -f nothing is reported: either the folder has no pending changes and removing it loses
  // none, or Git stops with an error. An empty vector is the way for a rule to stay silent, so a
  // new condition added to this rule has to return before this line.
  return {};
}

// Attached to docker image prune alone, and the answer depends on -a, unlike the rules for volumes
// and for stopped containers, which always return a notice. The -f option of the same record means
// no confirmation; it changes neither which images go nor what this rule returns. So docker image
// prune -f gives an empty result, while docker image prune -a gives a warning with or without -f.
std::vector<Notice> pruneImagesRule(const ParseContext& ctx) {
  // The -a option widens the target from dangling images, those with no name left, to each image
  // that no container uses. An nginx image pulled yesterday and never started is kept by the plain
  // command and removed by this one. A container that is merely stopped still counts as a user of
  // its image, so running docker container prune first makes more images match. The level is warn,
  // while the volume rule uses danger under the same id data-loss.
  if (ctx.has("-a")) return {warn("data-loss", "Toutes les images qu'aucun conteneur n'utilise seront supprimées.")};
  // The plain command still deletes something, namely the dangling layers that older builds leave
  // behind, but no named image disappears, so this case returns no notice. Should the option
  // record of docker image prune ever change its spelling of -a, the test above has to follow, or
  // each line would end up here without a word.
  return {};
}

// The context parameter is unnamed because no option lifts the notice: -a only adds the named
// volumes to the anonymous ones, -f only skips the question, and --filter reduces the set without
// making the deletion less final. Unlike an image, which can often be pulled or built again, a
// volume holds the data that containers wrote, and Docker keeps no copy once it is removed.
std::vector<Notice> pruneVolumesRule(const ParseContext&) {
  // A single danger notice is returned for each docker volume prune line. Unused means that no
  // container refers to the volume, and a stopped container still refers to its own. Once docker
  // container prune has run, the volumes of the removed containers become unused and can fall
  // under this command, so the order of the two commands changes how much is lost. The id
  // data-loss is shared with the image and container prune notices, which use the lower level
  // warn.
  return {danger("data-loss", "Les données des volumes inutilisés seront perdues.")};
}

// The prune commands read -f as --force: their filter has only its long form.
OptionRecord pruneFilter() {
  // Take care not to swap this for filter() from the shared header: that one declares -f as the
  // short form of --filter, and the container, image and volume prune records already give -f to
  // --force, so one record would hold the same letter twice. The sample until=24h selects what was
  // created more than 24 hours ago. The value carries many, like the one in filter(), since Docker
  // accepts --filter more than once on a line.
  return o("--filter", "Seulement ce qui correspond (until=24h : plus vieux qu'un jour)",
           val("filtre", "until=24h", many));
}

// Shared by stash apply, drop, show and branch, which differ only in the label. The role is not
// marked must, because Git falls back to stash@{0}, the most recent entry, when none is named. In
// stash branch it comes second, after the required branch name, and that order has to match the
// command line: git stash branch correction stash@{1}. Entries are numbered from 0 and renumbered
// after a drop, so the former stash@{1} then becomes stash@{0}.
ArgRecord stashEntry(std::string_view label) { return arg("stash", label, "stash@{0}"); }
// The words here are files, so the role takes many alone and leaves out noGlob, which list() adds
// for names that are not files. The caller's extra is added after many: git rm passes must, since
// it needs at least one file, git archive passes hidden, and ls-files, checkout-index, hash-object
// and update-index pass nothing and leave the role optional. Moving this role to list() would
// change how a wildcard such as *.html is treated.
ArgRecord gitFiles(const RoleExtra& extra = {}) { return arg("files", "Fichiers", "index.html", many + extra); }
// Used wherever a command takes revisions, and also for objects, trees and ranges, as in replace,
// read-tree and range-diff. The role is called commits in each of these records, and only the
// label tells what is expected. The sample a1b2c3d suits a single commit; rev-parse, shortlog,
// rev-list and filter-branch pass placeholder("HEAD") instead, and format-patch passes
// placeholder("origin/main"). The labels given here are string literals, so the view stays valid
// for the whole run of the program.
ArgRecord commits(std::string_view label, const RoleExtra& extra = {}) {
  // list() gives several words with wildcards quoted, which suits revisions: characters that mean
  // something in a revision, as in HEAD^ or stash@{0}, can also mean something to a shell. The
  // caller's part is added after it. bundle create, replace, merge-base, range-diff, diff-tree and
  // read-tree pass must, because those commands need a revision or object to work on, while fsck
  // and prune pass hidden. With no extra the role stays optional, as in bisect good, where Git
  // takes the current commit.
  return arg("commits", label, "a1b2c3d", list() + extra);
}
// Unlike commits(), this role does not take several words by itself, because network create,
// connect and disconnect work on one network. The records for rm and inspect, which accept many,
// ask for it by passing must + list(). In connect and disconnect the network has to come before
// the container role, since Docker tells the two words apart only by position: docker network
// connect mon-reseau web.
ArgRecord network(std::string_view label, const RoleExtra& extra = {}) {
  // The extra goes through unchanged, so whether the network is required rests entirely with the
  // caller. Each use in the Docker records below passes must, alone or with list(); a new record
  // that leaves it out would get an optional network. The sample mon-reseau is a plain name,
  // although Docker also accepts the id of a network in the same place.
  return arg("network", label, "mon-reseau", extra);
}
// The options every git subtree command shares.
std::vector<OptionRecord> subtreeOptions() {
  // The list is built anew at each call, so the five subtree records each own their copy and one
  // could be extended without touching the others. -P names the folder that the command works on,
  // as in git subtree pull -P lib/ followed by the repository and the branch. It and --squash are
  // the two left without hidden. For options that take a value, hidden is added to the value;
  // --rejoin takes none, so it receives hidden directly. --annotate, --onto and --rejoin concern
  // the extraction of history, as done by split.
  return {
      o("-P --prefix", "Sous-dossier concerné", val("dossier", "lib/")),
      o("--squash", "Réunit l'historique du dépôt en un seul commit"),
      o("-m --message", "Message du commit de fusion", val("message") + hidden),
      o("-b --branch", "Branche créée avec l'historique extrait", val("branche") + hidden),
      o("--annotate", "Texte ajouté devant chaque message extrait", val("texte") + hidden),
      o("--onto", "Commit sur lequel placer l'historique extrait", val("commit") + hidden),
      o("--rejoin", "Refusionne l'historique extrait dans le projet", hidden),
  };
}

// By default this is one optional image with nginx as the sample. Callers add what their command
// needs: create, tag and history pass must, save passes must + list() since it can store several
// images in one archive, and push adds a placeholder with a registry name because the name decides
// where the image is sent. commit and import leave it optional, as Docker can create an image
// without a name. In create the role has to precede inside(), which takes the rest of the line.
ArgRecord image(std::string_view label, const RoleExtra& extra = {}) { return arg("image", label, "nginx", extra); }

}  // namespace

// Extends the two lists in place, in this order: two batches of Git records, extra aliases for
// Docker records already present, then the new Docker records. The base records must be in
// themes.docker before the call, because the alias step only edits what it finds there; on an
// empty list it would do nothing and report nothing. Call it once per DevThemes: a second call
// would append each record again and repeat the aliases. Callers must not keep references or
// iterators into either list across the call, since growth can move the elements.
void addDevSubcommands(DevThemes& themes) {
  // git() turns "stash apply" into the name "git stash apply" and the manual page git-stash, while
  // "ls-files", which has no space, keeps its page git-ls-files. Some roles follow rules of Git
  // that are easy to break. In git grep, -e replaces the required pattern, because Git then reads
  // no pattern among the plain words. In rev-parse, the length of --short is optional and
  // attached, or HEAD in git rev-parse --short HEAD could be taken for it. bisect start lists the
  // bad commit before the good ones, as Git expects.
  appendAll(
      themes.git,
      // ---- stash ----
      git("stash apply", "Applique des modifications mises de côté, en les gardant de côté.",
          "appliquer reprendre modifications stash", {o("--index", "Remet aussi la préparation (git add)", hidden)},
          {stashEntry("Élément à appliquer")}),
      git("stash drop", "Supprime des modifications mises de côté.", "supprimer jeter modifications stash", {},
          {stashEntry("Élément à supprimer")}, check(stashDropRule)),
      git("stash show", "Montre les changements mis de côté.", "voir changements modifications stash",
          {o("-p --patch", "Détail des changements")}, {stashEntry("Élément à montrer")}),
      git("stash clear", "Supprime toutes les modifications mises de côté.", "vider supprimer tout stash", {}, {},
          check(stashClearRule)),
      git("stash branch", "Crée une branche avec des modifications mises de côté.", "branche modifications stash", {},
          {branch(must), stashEntry("Élément à reprendre")}),

      // ---- remote ----
      git("remote set-url", "Change l'adresse d'un dépôt distant.", "adresse changer dépôt distant url",
          {
              o("--push", "Seulement l'adresse d'envoi", hidden),
              o("--add", "Ajoute une adresse", hidden),
              o("--delete", "Retire une adresse", hidden),
          },
          {
              arg("name", "Nom", "origin", must),
              arg("url", "Nouvelle adresse", "https://github.com/exemple/projet.git", must),
          }),
      git("remote remove", "Oublie un dépôt distant (rien n'est supprimé sur le serveur).",
          "oublier retirer dépôt distant", {}, {arg("name", "Nom", "origin", must)}, aliases({"git remote rm"})),
      git("remote rename", "Renomme un dépôt distant.", "renommer dépôt distant", {},
          {arg("name", "Nom actuel", "origin", must), arg("new", "Nouveau nom", "upstream", must)}),
      git("remote show", "Affiche le détail d'un dépôt distant.", "détail dépôt distant branches suivies", {},
          {arg("name", "Nom", "origin", must)}),
      git("remote get-url", "Affiche l'adresse d'un dépôt distant.", "adresse dépôt distant url", {},
          {arg("name", "Nom", "origin", must)}),
      git("remote prune", "Oublie les branches supprimées sur un dépôt distant.", "nettoyer branches distantes",
          {o("-n --dry-run", "Montre ce qui serait oublié, sans rien faire")}, {arg("name", "Nom", "origin", must)}),

      // ---- worktree ----
      git("worktree add", "Ouvre une branche dans un autre dossier, à côté du projet.",
          "dossier branche travail parallèle worktree",
          {
              o("-b", "Crée cette branche", val("branche", "correction")),
              o("--detach", "Sur un commit, hors de toute branche", hidden),
              o("-f --force", "Même si la branche est déjà ouverte ailleurs", hidden),
          },
          {arg("path", "Dossier à créer", "../projet-correction", must), arg("commit", "Branche ou commit", "main")}),
      git("worktree list", "Liste les dossiers de travail du projet.", "liste dossiers worktree", {}, {}),
      git("worktree remove", "Supprime un dossier de travail ajouté.", "supprimer dossier worktree",
          {o("-f --force", "Même s'il a des modifications")}, {arg("path", "Dossier", "../projet-correction", must)},
          check(worktreeRemoveRule)),
      git("worktree prune", "Oublie les dossiers de travail supprimés à la main.", "nettoyer worktree", {}, {}),

      // ---- history and files ----
      git("reflog", "Affiche où la branche est passée, même après un reset.",
          "historique récupérer commit perdu reflog", {o("-n --max-count", "Nombre de lignes", val("nombre", "20"))},
          {arg("ref", "Référence", "HEAD")}, aliases({"git reflog show"}) + number("-n")),
      git("bisect start", "Commence à chercher le commit qui a introduit un problème.",
          "chercher bug commit coupable dichotomie bisect",
          {o("--term-old --term-good", "Mot à employer pour « bon »", val("mot", "fixed") + hidden),
           o("--term-new --term-bad", "Mot à employer pour « mauvais »", val("mot", "broken") + hidden),
           o("--no-checkout", "Sans changer les fichiers à chaque étape", hidden)},
          {arg("bad", "Commit mauvais", "HEAD"), arg("good", "Commit bon", "v1.0", list())}),
      git("bisect good", "Dit que ce commit fonctionne.", "bon commit bisect", {},
          {commits("Commit (l'actuel par défaut)")}, aliases({"git bisect old"})),
      git("bisect bad", "Dit que ce commit a le problème.", "mauvais commit bisect", {},
          {commits("Commit (l'actuel par défaut)")}, aliases({"git bisect new"})),
      git("bisect skip", "Saute ce commit, impossible à tester.", "sauter commit bisect", {},
          {commits("Commit (l'actuel par défaut)")}),
      git("bisect reset", "Termine la recherche et revient à la branche de départ.", "terminer bisect", {},
          {arg("commit", "Où revenir", "main")}),
      git("bisect run", "Cherche tout seul, en lançant ce test à chaque commit.", "automatique test bisect", {},
          {arg("command", "Commande de test (0 = bon)", "make test", must + remoteLocal + raw)}),
      git("bisect log", "Affiche les étapes de la recherche.", "étapes bisect", {}, {}),
      git("bisect visualize", "Montre les commits qui restent à examiner.", "restants commits bisect",
          {o("--stat", "Fichiers modifiés par chaque commit"), o("-p --patch", "Détail des changements", hidden),
           o("--oneline", "Un commit par ligne", hidden)},
          {}, aliases({"git bisect view"})),
      git("bisect replay", "Rejoue les étapes enregistrées d'une recherche.", "rejouer étapes bisect", {},
          {arg("file", "Fichier des étapes (git bisect log)", "etapes.txt", must)}),
      git("bisect terms", "Affiche les mots employés pour « bon » et « mauvais ».", "mots termes bisect", {}, {}),
      git("rm", "Supprime des fichiers du projet.", "supprimer retirer fichier suivi",
          {
              o("--cached", "Arrête de suivre les fichiers, en les gardant dans le dossier"),
              o("-r", "Dossiers entiers"),
              o("-f --force", "Même s'ils ont des modifications",
                warnText("work-lost", "Les modifications non enregistrées de ces fichiers seront perdues.")),
              o("-n --dry-run", "Montre ce qui serait supprimé", hidden),
          },
          {gitFiles(must)}, check(gitRmRule)),
      git("mv", "Renomme ou déplace un fichier suivi.", "renommer déplacer fichier",
          {o("-f --force", "Remplace la destination", hidden)},
          {arg("source", "Fichiers", "ancien.txt", must + many),
           arg("dest", "Nouveau nom ou dossier", "nouveau.txt", must)}),
      git("blame", "Montre qui a écrit chaque ligne d'un fichier, et quand.", "auteur ligne qui quand blame",
          {
              o("-L", "Seulement ces lignes", val("lignes", "10,20") + attached),
              o("-w", "Sans tenir compte des espaces", hidden),
              o("-e --show-email", "Montre les adresses e-mail", hidden),
          },
          {arg("file", "Fichier", "index.html", must)}),
      git("grep", "Cherche un texte dans les fichiers suivis.", "chercher texte fichiers projet",
          {
              o("-n --line-number", "Numéros de ligne"),
              o("-i --ignore-case", "Sans tenir compte des majuscules"),
              o("-w --word-regexp", "Mot entier", hidden),
              o("-l --files-with-matches", "Seulement les noms des fichiers", hidden),
              o("-c --count", "Nombre de lignes trouvées par fichier", hidden),
              o("-e", "Motif à chercher", val("motif", "TODO") + replaces("pattern") + hidden),
          },
          {arg("pattern", "Texte à chercher", "TODO", must), arg("what", "Commits ou fichiers", "", list())}),
      git("ls-files", "Liste les fichiers suivis par Git.", "liste fichiers suivis",
          {
              o("-m --modified", "Seulement les fichiers modifiés"),
              o("-o --others", "Fichiers non suivis"),
              o("--exclude-standard", "Sans les fichiers ignorés (avec -o)", hidden),
              o("-d --deleted", "Seulement les fichiers supprimés", hidden),
              o("-s --stage", "Avec leurs numéros d'objet", hidden),
          },
          {gitFiles()}),
      git("rev-parse", "Donne le numéro d'un commit ou un renseignement sur le dépôt.",
          "numéro commit dossier racine branche",
          {
              o("--short", "Numéro abrégé", val("chiffres", "", optional) + attached),
              o("--abbrev-ref", "Nom de la branche plutôt que le numéro"),
              o("--show-toplevel", "Dossier racine du projet"),
              o("--git-dir", "Dossier .git du projet", hidden),
              o("--is-inside-work-tree", "Dit si l'on est dans un projet Git", hidden),
              o("--verify", "Vérifie que la référence existe", hidden),
              o("-q --quiet", "N'affiche rien en cas d'erreur", hidden),
          },
          {commits("Références", placeholder("HEAD"))}),
      git("describe", "Nomme un commit d'après l'étiquette la plus proche.", "version étiquette nom commit",
          {
              o("--tags", "Toutes les étiquettes, même sans message"),
              o("--always", "Le numéro du commit si aucune étiquette ne convient", hidden),
              o("--abbrev", "Nombre de chiffres du numéro", val("chiffres", "7") + hidden),
              o("--dirty", "Signale les modifications en cours", hidden),
          },
          {commits("Commit (l'actuel par défaut)")}),
      git("shortlog", "Résume l'historique par auteur.", "auteurs contributeurs résumé",
          {
              o("-s --summary", "Seulement le nombre de commits"),
              o("-n --numbered", "Par nombre de commits"),
              o("-e --email", "Avec les adresses e-mail", hidden),
          },
          {commits("Commits", placeholder("HEAD"))}),
      git("archive", "Met les fichiers d'un commit dans une archive.", "archive zip tar exporter version",
          {
              o("--format", "Type d'archive",
                val("type", "", choices({{"zip", "zip"}, {"tar", "tar"}, {"tar.gz", "tar.gz"}}))),
              o("-o --output", "Fichier à créer", val("fichier", "projet.zip")),
              o("--prefix", "Dossier ajouté devant chaque fichier", val("dossier", "projet/") + hidden),
          },
          {arg("commit", "Commit ou branche", "HEAD", must), gitFiles(hidden)}),
      git("ls-remote", "Liste les branches et étiquettes d'un dépôt distant.", "distant branches étiquettes liste",
          {o("-h --heads", "Seulement les branches"), o("-t --tags", "Seulement les étiquettes")},
          {arg("remote", "Dépôt distant", "origin"), arg("refs", "Références", "main", list() + hidden)}),
      git("rev-list", "Liste des numéros de commits.", "liste commits compter",
          {
              o("--count", "Seulement leur nombre"),
              o("--all", "Toutes les branches"),
              o("-n --max-count", "Nombre de commits au plus", val("nombre", "10") + hidden),
              o("--reverse", "Les plus anciens d'abord", hidden),
              o("--objects", "Ajoute les fichiers et dossiers de ces commits", hidden),
              o("--disk-usage", "La place qu'ils occupent sur le disque", hidden),
              o("--not", "Les commits qui suivent sont exclus", hidden),
              o("--left-right", "Marque de quel côté de A...B vient chaque commit", hidden),
              o("--boundary", "Ajoute les commits de limite", hidden),
              o("--pretty --format", "Présentation de chaque commit", val("format", "oneline", optional) + hidden),
              o("--bisect", "Le commit du milieu, pour une recherche bisect", hidden),
              o("--since --after", "Depuis cette date", val("date", "2.weeks") + hidden),
              o("--author", "Seulement cet auteur", val("auteur") + hidden),
              o("--reflog", "Ajoute les commits du reflog", hidden),
              o("--remotes", "Les branches distantes", val("motif", "", optional) + hidden),
              o("--branches", "Les branches", val("motif", "", optional) + hidden),
              o("--tags", "Les étiquettes", val("motif", "", optional) + hidden),
          },
          {commits("Commits", placeholder("HEAD"))}),
      git("submodule update", "Récupère les sous-modules du projet.", "sous-modules récupérer mettre à jour",
          {
              o("--init", "Prépare d'abord les sous-modules nouveaux"),
              o("--recursive", "Aussi les sous-modules des sous-modules"),
              o("--remote", "Leur dernière version, plutôt que celle enregistrée", hidden),
          },
          {arg("paths", "Sous-modules (tous par défaut)", "lib", list())}),
      git("submodule add", "Ajoute un autre dépôt comme sous-dossier du projet.", "sous-module ajouter dépôt",
          {o("-b --branch", "Branche à suivre", val("branche", "main") + hidden)},
          {arg("url", "Adresse du dépôt", "https://github.com/exemple/projet.git", must),
           arg("path", "Dossier", "lib/projet")}),
      git("submodule status", "Affiche l'état des sous-modules.", "sous-modules état", {}, {},
          bareAliases({"git submodule"})));

  // ---- exchanging and rewriting history, references and the plumbing scripts use ----
  appendAll(
      themes.git,
      git("bundle create", "Met des commits dans un seul fichier (un paquet), pour les transporter sans réseau.",
          "paquet fichier transporter hors ligne sauvegarde",
          {
              o("--max-count", "Nombre de commits, en partant du dernier", val("nombre", "10") + hidden),
              o("--since", "Seulement les commits depuis cette date", val("date", "10.days") + hidden),
              o("--all", "Toutes les branches et étiquettes"),
              o("--stdin", "Lit les références à mettre sur l'entrée", hidden),
              o("-q --quiet", "N'affiche pas la progression", hidden),
          },
          {arg("file", "Fichier paquet à créer", "projet.bundle", must),
           commits("Branches ou intervalles (main, v1.0..main)", must)},
          number("--max-count")),
      git("bundle verify", "Vérifie qu'un paquet est valide et peut s'appliquer à ce dépôt.", "paquet vérifier",
          {o("-q --quiet", "N'affiche que le résultat", hidden)},
          {arg("file", "Fichier paquet", "projet.bundle", must)}),
      git("bundle list-heads", "Liste les branches contenues dans un paquet.", "paquet branches liste", {},
          {arg("file", "Fichier paquet", "projet.bundle", must), arg("refs", "Références", "", list())}),
      git("bundle unbundle", "Range dans le dépôt les objets d'un paquet.", "paquet importer", {},
          {arg("file", "Fichier paquet", "projet.bundle", must)}),
      git("format-patch", "Écrit des commits en fichiers de correctifs (.patch), prêts à être envoyés par e-mail.",
          "correctif patch e-mail envoyer exporter",
          {
              o("--max-count", "Nombre de commits, en partant du dernier", val("nombre", "3") + hidden),
              o("-o --output-directory", "Dossier où écrire les fichiers", val("dossier", "correctifs/")),
              o("--stdout", "Écrit tout à l'écran au lieu de fichiers"),
              o("--cover-letter", "Ajoute une lettre de présentation"),
              o("--root", "Depuis le tout premier commit", hidden),
              o("-k --keep-subject", "Garde le titre tel quel, sans [PATCH]", hidden),
              o("-n --numbered", "Numérote [PATCH n/m]", hidden),
              o("-M --find-renames", "Reconnaît les fichiers renommés", hidden),
              o("-B --break-rewrites", "Montre un fichier réécrit comme supprimé puis recréé", hidden),
              o("-s --signoff", "Ajoute une ligne Signed-off-by", hidden),
          },
          {commits("Commits (depuis cette branche, ou un intervalle)", placeholder("origin/main"))},
          number("--max-count")),
      git("am", "Applique des correctifs reçus par e-mail (fichiers .patch), un commit chacun.",
          "correctif patch appliquer e-mail",
          {
              o("-3 --3way", "Fusionne à trois si le correctif ne s'applique pas tel quel"),
              o("-k --keep", "Garde le titre tel quel", hidden),
              o("-s --signoff", "Ajoute une ligne Signed-off-by", hidden),
              o("--continue", "Continue après avoir résolu un conflit", replaces("patches")),
              o("--skip", "Saute le correctif en cours", replaces("patches")),
              o("--abort", "Abandonne et revient à l'état de départ", replaces("patches")),
          },
          {arg("patches", "Correctifs", "0001-correction.patch", many)}),
      git("request-pull", "Écrit un résumé des changements à faire récupérer par quelqu'un d'autre.",
          "demande récupérer résumé changements", {o("-p", "Ajoute le détail des changements", hidden)},
          {arg("start", "Commit de départ", "v1.0", must), arg("url", "Adresse du dépôt", "", must),
           arg("end", "Branche à récupérer", "main")}),
      git("filter-branch", "Réécrit tout l'historique avec des filtres (ancien outil, git filter-repo le remplace).",
          "réécrire historique filtre supprimer fichier",
          {
              o("--tree-filter", "Commande lancée sur les fichiers de chaque commit", val("commande", "", script)),
              o("--index-filter", "Commande lancée sur la préparation de chaque commit", val("commande", "", script)),
              o("--env-filter", "Commande qui change l'auteur ou la date de chaque commit",
                val("commande", "", script)),
              o("--msg-filter", "Commande qui réécrit chaque message", val("commande", "", script) + hidden),
              o("--commit-filter", "Commande qui crée chaque commit", val("commande", "", script) + hidden),
              o("--parent-filter", "Commande qui change les parents de chaque commit",
                val("commande", "", script) + hidden),
              o("--tag-name-filter", "Commande qui renomme les étiquettes", val("commande", "", script) + hidden),
              o("--subdirectory-filter", "Ne garde que ce dossier, qui devient la racine", val("dossier")),
              o("--prune-empty", "Retire les commits devenus vides", hidden),
              o("-f --force", "Même si une réécriture précédente a laissé une sauvegarde", hidden),
          },
          {commits("Commits à réécrire (HEAD, --all après --)", placeholder("HEAD"))}, check([](const ParseContext&) {
            // The vector type is spelled out because a lambda cannot deduce its return type from a
            // bare braced list; the named rules above declare theirs and can return braces
            // directly. The notice has no condition, as rewriting is the whole purpose of git
            // filter-branch. The number of a commit is a hash that covers its parents too, so
            // changing the third of ten commits gives new numbers to the third and to the seven
            // after it, even where their files are the same.
            return std::vector<Notice>{
                warn("history-rewrite",
                     "Réécrit l'historique : les numéros des commits changent, et ceux qui ont déjà récupéré le "
                     "dépôt devront le récupérer à nouveau.")};
          })),
      git("replace", "Remplace un objet par un autre, sans réécrire l'historique (greffes).", "remplacer greffe objet",
          {
              o("--graft", "Donne d'autres parents à ce commit"),
              o("-d --delete", "Retire ces remplacements"),
              o("-l --list", "Liste les remplacements", hidden),
              o("-f --force", "Même si un remplacement existe déjà", hidden),
          },
          {commits("Objets", must)}),
      git("sparse-checkout set", "Ne garde dans le dossier que ces sous-dossiers du projet.",
          "partiel dossiers sous-ensemble gros dépôt",
          {o("--cone", "Des dossiers entiers (par défaut)", hidden),
           o("--no-cone", "Des motifs comme dans .gitignore", hidden)},
          {arg("paths", "Dossiers ou motifs gardés", "src/", must + many + noGlob)}),
      git("sparse-checkout add", "Ajoute des dossiers à ceux gardés dans le dossier de travail.", "partiel ajouter", {},
          {arg("paths", "Dossiers ou motifs", "docs/", must + many + noGlob)}),
      git("sparse-checkout init", "Ne garde d'abord que les fichiers du haut du projet (ancienne forme de set).",
          "partiel commencer", {o("--cone", "Par dossiers entiers", hidden)}, {}),
      git("sparse-checkout list", "Liste les dossiers gardés dans le dossier de travail.", "partiel liste", {}, {}),
      git("sparse-checkout disable", "Remet tous les fichiers du projet dans le dossier de travail.",
          "partiel complet tous", {}, {}),
      git("sparse-checkout reapply", "Applique de nouveau la sélection de dossiers.", "partiel appliquer", {}, {}),
      git("subtree add", "Ajoute un autre dépôt comme sous-dossier, historique compris.", "sous-arbre ajouter dépôt",
          subtreeOptions(), {arg("repo", "Dépôt", "https://example.org/lib.git", must), arg("ref", "Branche", "main")}),
      git("subtree pull", "Récupère les nouveautés d'un dépôt dans son sous-dossier.", "sous-arbre récupérer",
          subtreeOptions(), {arg("repo", "Dépôt", "https://example.org/lib.git", must), arg("ref", "Branche", "main")}),
      git("subtree push", "Envoie les commits d'un sous-dossier vers son dépôt.", "sous-arbre envoyer",
          subtreeOptions(), {arg("repo", "Dépôt", "https://example.org/lib.git", must), arg("ref", "Branche", "main")}),
      git("subtree merge", "Fusionne un commit dans le sous-dossier.", "sous-arbre fusionner", subtreeOptions(),
          {arg("ref", "Commit ou branche", "lib-latest", must)}),
      git("subtree split", "Extrait l'historique d'un sous-dossier en une branche à part.", "sous-arbre extraire",
          subtreeOptions(), {arg("ref", "Commit de départ", "HEAD")}),
      git("show-ref", "Liste les références (branches, étiquettes) et leur numéro de commit.",
          "références branches étiquettes liste",
          {
              o("--heads --branches", "Seulement les branches"),
              o("--tags", "Seulement les étiquettes"),
              o("--head", "Ajoute HEAD", hidden),
              o("-d --dereference", "Ajoute le commit visé par chaque étiquette", hidden),
              o("-s --hash", "Seulement les numéros", hidden),
              o("--verify", "Vérifie que cette référence exacte existe", hidden),
              o("-q --quiet", "N'affiche rien : seul le code de retour répond", hidden),
          },
          {arg("patterns", "Références", "main", list())}),
      git("for-each-ref", "Liste les références avec le format de son choix (pour un script).",
          "références format script liste",
          {
              o("--format", "Format de chaque ligne (%(refname), %(objectname)…)", val("format", "%(refname:short)")),
              o("--sort", "Ordre (-committerdate : les plus récentes d'abord)", val("clé", "-committerdate", many)),
              o("--count", "Nombre de lignes au plus", val("nombre", "10")),
              o("--shell", "Valeurs entre guillemets pour le shell", hidden),
              o("--points-at", "Seulement celles qui visent ce commit", val("commit") + hidden),
              o("--merged", "Seulement celles fusionnées dans ce commit", val("commit", "", optional) + hidden),
              o("--contains", "Seulement celles qui contiennent ce commit", val("commit", "", optional) + hidden),
          },
          {arg("patterns", "Références (refs/heads/…)", "refs/heads/", list())}),
      git("interpret-trailers", "Ajoute ou lit les lignes de fin d'un message de commit (Signed-off-by:, Cc:…).",
          "message signature lignes fin",
          {
              o("--trailer", "Ligne à ajouter (Clé: valeur)", val("ligne", "Reviewed-by: Alice", many)),
              o("--in-place", "Modifie les fichiers eux-mêmes"),
              o("--trim-empty", "Retire les lignes sans valeur", hidden),
              o("--only-trailers", "N'affiche que ces lignes", hidden),
              o("--parse", "Affiche seulement les lignes de fin trouvées", hidden),
          },
          {arg("files", "Messages (l'entrée par défaut)", "message.txt", many)}),
      git("checkout-index", "Copie des fichiers de la préparation (l'index) vers le dossier.",
          "copier index préparation fichiers exporter",
          {
              o("-a --all", "Tous les fichiers"),
              o("-f --force", "Écrase les fichiers existants"),
              o("-u --index", "Met à jour l'état des fichiers dans l'index", hidden),
              o("-n --no-create", "Seulement les fichiers qui existent déjà", hidden),
              o("-z", "Noms séparés par un caractère nul (avec --stdin)", hidden),
              o("--stdin", "Lit la liste des fichiers sur l'entrée", hidden),
              o("--prefix", "Texte mis devant chaque chemin écrit (un dossier : finir par /)", val("préfixe") + hidden),
              o("-q --quiet", "N'affiche pas les erreurs", hidden),
          },
          {gitFiles()}),
      git("check-attr", "Dit quels attributs (.gitattributes) s'appliquent à des fichiers.",
          "attributs gitattributes fichiers",
          {o("-a --all", "Tous les attributs"), o("--stdin", "Lit les fichiers sur l'entrée", hidden)},
          {arg("names", "Attributs, puis -- et les fichiers", "diff", must + many + noGlob)}),
      git("check-ref-format", "Vérifie qu'un nom de branche ou de référence est permis.", "nom branche vérifier",
          {o("--branch", "Vérifie un nom de branche (et lit @{-1})"), o("--normalize", "Affiche le nom nettoyé"),
           o("--allow-onelevel", "Accepte un nom sans /", hidden)},
          {arg("ref", "Nom", "refs/heads/main", must)}),
      git("merge-base", "Trouve le commit d'où partent deux branches.", "ancêtre commun branches fusion",
          {
              o("--all", "Tous les ancêtres communs"),
              o("--fork-point", "Le point où la branche a quitté l'autre, d'après son reflog"),
              o("--is-ancestor", "Dit (par le code de retour) si le premier est un ancêtre du second"),
              o("--octopus", "Pour plus de deux commits", hidden),
          },
          {commits("Commits ou branches", must)}),
      git("name-rev", "Donne un nom lisible (main~2) à un numéro de commit.", "nom commit lisible",
          {
              o("--name-only", "Seulement le nom"),
              o("--annotate-stdin", "Ajoute un nom à chaque numéro du texte reçu"),
              o("--stdin", "Ancienne forme de --annotate-stdin", hidden),
              o("--tags", "Seulement d'après les étiquettes", hidden),
              o("--all", "Tous les commits", hidden),
          },
          {commits("Commits")}),
      git("cherry", "Liste les commits d'une branche qui manquent encore à une autre.",
          "commits manquants comparer branches", {o("-v --verbose", "Avec le titre de chaque commit")},
          {arg("upstream", "Branche de référence", "origin/main"), arg("head", "Branche examinée", "HEAD"),
           arg("limit", "Limite (commit de départ)", "", hidden)}),
      git("show-branch", "Montre côte à côte les commits de plusieurs branches.", "branches comparer commits",
          {
              o("-a --all", "Toutes les branches, distantes comprises"),
              o("-r --remotes", "Les branches distantes", hidden),
              o("--list", "Seulement la liste des branches", hidden),
              o("--reflog", "Les dernières positions de la branche (N,date)", val("nombre", "10", optional) + hidden),
              o("--topo-order", "Dans l'ordre des filiations", hidden),
          },
          {arg("branches", "Branches", "main", list())}),
      git("whatchanged", "Affiche l'historique avec les fichiers changés par chaque commit (ancienne forme de log).",
          "historique fichiers changés",
          {o("-p", "Avec le détail des changements"), o("--since", "Depuis cette date", val("date", "2.weeks"))},
          {commits("Commits, intervalle, puis -- et les fichiers")}),
      git("range-diff", "Compare deux versions d'une série de commits (avant et après un rebase).",
          "comparer série rebase versions", {}, {commits("Intervalles (ou base, ancienne et nouvelle)", must)}),
      git("notes add", "Attache une note à un commit, sans le changer.", "note commentaire commit",
          {o("-m", "Texte de la note", val("texte")), o("-C", "Reprend la note de cet objet", val("objet") + hidden),
           o("--allow-empty", "Accepte une note vide", hidden), o("-f --force", "Remplace une note existante", hidden),
           o("--ref", "Liste de notes utilisée (refs/notes/…)", val("nom") + hidden)},
          {commits("Commit (HEAD par défaut)")}),
      git("notes show", "Affiche la note d'un commit.", "note afficher",
          {o("--ref", "Liste de notes utilisée", val("nom") + hidden)}, {commits("Commit (HEAD par défaut)")}),
      git("notes list", "Liste les notes.", "notes liste", {o("--ref", "Liste de notes utilisée", val("nom") + hidden)},
          {commits("Commit")}),
      git("notes remove", "Retire la note d'un commit.", "note supprimer",
          {o("--ref", "Liste de notes utilisée", val("nom") + hidden)}, {commits("Commits")}),
      git("fsck", "Vérifie la base du dépôt et trouve les objets perdus.", "vérifier réparer objets perdus",
          {
              o("--unreachable", "Montre les objets que plus rien ne désigne"),
              o("--lost-found", "Range les objets perdus dans .git/lost-found"),
              o("--full", "Vérifie aussi les paquets et les autres bases", hidden),
              o("--no-reflogs", "Ne compte pas le reflog comme un lien", hidden),
              o("--dangling", "Montre les objets que plus rien ne désigne directement", hidden),
              o("--strict", "Vérification plus stricte", hidden),
          },
          {commits("Objets de départ", hidden)}),
      git("count-objects", "Dit combien d'objets et de place occupe le dépôt.", "taille place objets",
          {o("-v --verbose", "En détail"), o("-H --human-readable", "Tailles lisibles")}, {}),
      git("prune", "Supprime les objets que plus rien ne désigne.", "nettoyer objets perdus",
          {o("-n --dry-run", "Montre ce qui serait supprimé"),
           o("-v --verbose", "Affiche chaque objet supprimé", hidden),
           o("--expire", "Seulement ceux plus vieux que cette date", val("date", "2.weeks.ago") + hidden)},
          {commits("Objets à garder", hidden)}),
      git("cat-file", "Affiche le contenu, le type ou la taille d'un objet du dépôt.", "objet contenu type taille",
          {
              o("-p", "Le contenu, lisible"),
              o("-t", "Le type (blob, tree, commit, tag)"),
              o("-s", "La taille"),
              o("-e", "Dit par le code de retour si l'objet existe", hidden),
              o("--batch", "Lit les objets sur l'entrée", hidden),
              o("--batch-check", "Le type et la taille des objets lus sur l'entrée", hidden),
          },
          {arg("type", "Type attendu, ou l'objet", "commit"), arg("object", "Objet", "HEAD")}),
      git("hash-object", "Calcule le numéro qu'un fichier aurait dans Git (-w : l'y range).",
          "numéro empreinte objet fichier",
          {o("-w", "Range aussi le fichier dans la base du dépôt"),
           o("-t", "Type d'objet", val("type", "blob") + hidden), o("--stdin", "Lit le contenu sur l'entrée")},
          {gitFiles()}),
      git("diff-tree", "Compare les fichiers de deux arbres ou d'un commit et de son parent.",
          "comparer arbres commit fichiers changés",
          {
              o("-r", "Entre dans les sous-dossiers"),
              o("-p --patch", "Avec le détail des changements"),
              o("--name-only", "Seulement les noms des fichiers"),
              o("--name-status", "Les noms et le type de changement", hidden),
              o("--no-commit-id", "Sans le numéro du commit", hidden),
              o("--stdin", "Lit les commits sur l'entrée", hidden),
              o("-s", "Sans les changements", hidden),
              o("--format --pretty", "Présentation de chaque commit", val("format", "medium") + hidden),
          },
          {commits("Arbres ou commits, puis -- et les fichiers", must)}),
      git("read-tree", "Charge un arbre dans la préparation (l'index).", "arbre index charger",
          {o("-m", "Fusionne les arbres donnés"), o("-u", "Met aussi à jour les fichiers du dossier"),
           o("--reset", "Comme -m, en écartant ce qui n'est pas enregistré", hidden),
           o("-i", "Sans regarder le dossier de travail", hidden),
           o("--prefix", "Sous ce dossier", val("dossier/") + hidden)},
          {commits("Arbres", must)}),
      git("write-tree", "Enregistre la préparation (l'index) comme un arbre et affiche son numéro.", "arbre index",
          {o("--prefix", "Seulement ce sous-dossier", val("dossier/") + hidden)}, {}),
      git("commit-tree", "Crée un commit à partir d'un arbre (pour un script).", "commit arbre créer",
          {o("-p", "Parent du commit", val("commit", "", many)), o("-m", "Message", val("message")),
           o("-F", "Message lu dans ce fichier", val("fichier") + hidden)},
          {arg("tree", "Arbre", "", must)}),
      git("update-index", "Change la préparation (l'index) fichier par fichier.", "index préparation fichiers",
          {
              o("--add", "Ajoute les fichiers nouveaux"),
              o("--remove", "Retire les fichiers supprimés"),
              o("--refresh", "Met à jour l'état des fichiers"),
              o("--assume-unchanged", "Fait comme si ces fichiers ne changeaient plus"),
              o("--no-assume-unchanged", "Annule --assume-unchanged", hidden),
              o("--skip-worktree", "Ignore les changements locaux de ces fichiers", hidden),
              o("--no-skip-worktree", "Annule --skip-worktree", hidden),
              o("--ignore-missing", "Ne se plaint pas des fichiers absents", hidden),
              o("--index-info", "Lit les entrées sur l'entrée", hidden),
              o("--chmod", "Droit d'exécution (+x ou -x)", val("droit", "+x") + hidden),
              o("--cacheinfo", "Ajoute cette entrée (mode,objet,chemin)", val("entrée") + hidden),
          },
          {gitFiles()}),
      git("var", "Affiche une variable de Git (auteur, éditeur…).", "variable auteur éditeur",
          {o("-l", "Toutes les variables")}, {arg("name", "Variable", "GIT_AUTHOR_IDENT")}),
      git("pack-objects", "Met des objets dans un paquet compressé (pour un script).", "paquet objets compresser",
          {o("--stdout", "Écrit le paquet à l'écran"), o("--all", "Tous les objets", hidden),
           o("--revs", "Lit des commits sur l'entrée", hidden)},
          {arg("base", "Début du nom des fichiers créés", "")}),
      git("fast-export", "Écrit l'historique sous forme de texte, pour le réimporter ailleurs (fast-import).",
          "exporter historique flux",
          {o("--all", "Toutes les branches et étiquettes"), o("--anonymize", "Remplace les noms et contenus"),
           o("--anonymize-map", "Remplacement choisi (ancien:nouveau)", val("correspondance", "", many) + hidden),
           o("--signed-tags", "Que faire des étiquettes signées", val("action", "strip") + hidden)},
          {commits("Commits ou intervalle")}),
      git("fast-import", "Importe un historique écrit par fast-export (lu sur l'entrée).", "importer historique flux",
          {o("--force", "Accepte de récrire des branches", hidden), o("--quiet", "N'affiche rien", hidden),
           o("--stats", "Affiche des statistiques", hidden)},
          {}),
      git("commit-graph write", "Écrit le fichier qui accélère le parcours de l'historique.",
          "accélérer historique graphe",
          {o("--reachable", "Depuis toutes les références"),
           o("--stdin-commits", "Depuis les commits lus sur l'entrée"),
           o("--append", "Garde les commits déjà présents", hidden), o("--split", "En plusieurs fichiers", hidden)},
          {}),
      git("commit-graph verify", "Vérifie le fichier du graphe des commits.", "vérifier graphe", {}, {}),
      git("multi-pack-index write", "Écrit l'index commun des paquets d'objets.", "paquets index", {}, {}),
      git("multi-pack-index verify", "Vérifie l'index commun des paquets d'objets.", "paquets vérifier", {}, {}),
      git("merge-file", "Fusionne à trois trois fichiers ordinaires (le résultat dans le premier).",
          "fusionner fichiers trois",
          {o("-L", "Nom montré pour chaque fichier dans les conflits", val("nom", "", many)),
           o("-p --stdout", "Écrit le résultat à l'écran"),
           o("-q --quiet", "Sans avertissement sur les conflits", hidden),
           o("--ours", "Les conflits gardent notre version", hidden),
           o("--theirs", "Les conflits gardent l'autre version", hidden),
           o("--union", "Les conflits gardent les deux", hidden)},
          {arg("current", "Fichier actuel (modifié)", "", must), arg("base", "Ancêtre commun", "", must),
           arg("other", "Autre version", "", must)}),
      git("column", "Présente une liste en colonnes.", "colonnes présenter liste",
          {o("--mode", "Disposition (column, row, plain…)", val("mode", "column")),
           o("--padding", "Espaces entre les colonnes", val("nombre", "2")),
           o("--width", "Largeur totale", val("nombre") + hidden),
           o("--indent", "Texte en début de ligne", val("texte") + hidden)},
          {}),
      git("daemon", "Partage des dépôts en lecture sur le réseau (protocole git://, port 9418).",
          "serveur partager réseau dépôts",
          {
              o("--export-all", "Tous les dépôts, même sans git-daemon-export-ok"),
              o("--base-path", "Dossier racine des dépôts partagés", val("dossier", "/srv/git")),
              o("--verbose", "Note chaque connexion"),
              o("--inetd", "Lancé par inetd, pour une seule connexion", hidden),
              o("--port", "Port", val("port", "9418") + hidden),
              o("--enable", "Active ce service (receive-pack : permet d'envoyer)", val("service") + hidden),
          },
          {arg("dirs", "Dossiers permis", "", many)}));

  // Sub-commands of Docker written in the "docker container …" and "docker image …" forms.
  const std::vector<std::pair<std::string, std::vector<std::string>>> longForms = {
      {"docker run", {"docker container run"}},
      {"docker exec", {"docker container exec"}},
      {"docker logs", {"docker container logs"}},
      {"docker start", {"docker container start"}},
      {"docker stop", {"docker container stop"}},
      {"docker restart", {"docker container restart"}},
      {"docker rm", {"docker container rm", "docker container remove"}},
      {"docker stats", {"docker container stats"}},
      {"docker cp", {"docker container cp"}},
      {"docker inspect", {"docker container inspect", "docker image inspect"}},
      {"docker pull", {"docker image pull"}},
      {"docker build", {"docker image build", "docker buildx build"}},
      {"docker rmi", {"docker image remove"}},
  };
  // Names are compared whole, so "docker rm" does not also catch "docker rmi". The reference in
  // the outer loop is needed, since a copy would receive the aliases and be thrown away. Forms are
  // added after the aliases a record already has: docker rm gains docker container rm, then docker
  // container remove. A name in the table that matches no record is skipped silently, so renaming
  // a base record elsewhere loses its long forms without an error. The records appended below are
  // not in the table and bring their own forms through aliases().
  for (auto& r : themes.docker)
    for (const auto& [name, forms] : longForms)
      if (r.name == name) r.aliases.insert(r.aliases.end(), forms.begin(), forms.end());

  // docker() joins the words for the manual page: "container prune" gives the command docker
  // container prune and the page docker-container-prune. compose() passes through docker() as
  // well, so compose("stop") gives docker compose stop, the page docker-compose-stop and the alias
  // docker-compose stop, along with an optional list of services. The letter -f belongs to each
  // record: it is --force in the prune records and --filter in plugin ls, network ls and events,
  // which use filter(). A record must not combine filter() with an -f --force option.
  appendAll(
      themes.docker,
      // ---- containers ----
      docker("container prune", "Supprime tous les conteneurs arrêtés.", "nettoyer supprimer conteneurs arrêtés",
             {o("-f --force", "Ne demande pas de confirmation"), pruneFilter()}, {}, check([](const ParseContext&) {
               // No option is consulted: -f only skips the question that Docker asks, and a filter
               // only reduces the number of containers removed. Running containers are left alone
               // by this command. With a stopped container go its logs and the files written
               // inside it outside any volume, which explains the id data-loss. The vector type is
               // written out for the same reason as in the filter-branch rule, the return type of
               // the lambda being deduced.
               return std::vector<Notice>{warn("data-loss", "Tous les conteneurs arrêtés seront supprimés.")};
             })),
      docker("create", "Crée un conteneur sans le démarrer.", "créer conteneur image",
             {o("--name", "Nom du conteneur", val("nom", "web")), interactive(), terminal(),
              o("-p --publish", "Port de la machine:port du conteneur", val("ports", "8080:80", many)),
              o("-v --volume", "Dossier de la machine:dossier du conteneur", val("dossiers", "/srv/site:/data", many))},
             {image("Image", must), inside("")}, aliases({"docker container create"})),
      docker("kill", "Arrête net des conteneurs.", "tuer arrêter forcer conteneur",
             {o("-s --signal", "Signal envoyé (KILL par défaut)", val("signal", "HUP"))},
             {container("Conteneurs", must + list())}, aliases({"docker container kill"})),
      docker("pause", "Met en pause des conteneurs.", "pause suspendre conteneur", {},
             {container("Conteneurs", must + list())}, aliases({"docker container pause"})),
      docker("unpause", "Reprend des conteneurs en pause.", "reprendre pause conteneur", {},
             {container("Conteneurs", must + list())}, aliases({"docker container unpause"})),
      // docker top CONTAINER -x: what follows the container is given to ps.
      [] {
        // The record is first held in a local variable because docker() has no parameter for the
        // flag set just below; the lambda is called on the spot, and its result takes its place
        // among the other arguments of appendAll. The ps role comes after the required container
        // and accepts several words, with wildcards quoted. It is optional, since docker top web
        // alone is a complete command and Docker then uses default options for ps.
        auto r = docker("top", "Affiche les processus d'un conteneur.", "processus conteneur", {},
                        {container("Conteneur", must), arg("ps", "Options de ps (aux, -x…)", "aux", many + noGlob)},
                        aliases({"docker container top"}));
        // Makes the first plain word the end of Docker's own options. In docker top web -o
        // pid,cmd, web is the container, and both -o and pid,cmd belong to the ps role. Without
        // the flag, -o would be looked up among the options of docker top, and this record
        // declares none. The flag is set on this record alone; docker create also has a tail that
        // belongs to another program, but there the role made by inside() takes it with remoteExec
        // and raw.
        r.argEndsOptions = true;
        return r;
      }(),
      docker("port", "Affiche les ports publiés d'un conteneur.", "ports publiés conteneur", {},
             {container("Conteneur", must), arg("port", "Port du conteneur", "80")},
             aliases({"docker container port"})),
      docker("rename", "Renomme un conteneur.", "renommer conteneur", {},
             {container("Conteneur", must), arg("new", "Nouveau nom", "site", must)},
             aliases({"docker container rename"})),
      docker("attach", "Relie le terminal à un conteneur démarré (Ctrl+P Ctrl+Q pour le quitter).",
             "relier terminal conteneur", {o("--no-stdin", "Sans envoyer ce que vous tapez", hidden)},
             {container("Conteneur", must)}, aliases({"docker container attach"})),
      docker("wait", "Attend la fin de conteneurs et affiche leur code de sortie.", "attendre fin conteneur", {},
             {container("Conteneurs", must + list())}, aliases({"docker container wait"})),
      docker("diff", "Liste les fichiers changés dans un conteneur.", "changements fichiers conteneur", {},
             {container("Conteneur", must)}, aliases({"docker container diff"})),
      docker("commit", "Fait une image d'un conteneur.", "image conteneur enregistrer",
             {o("-m --message", "Message", val("message", "Ajoute Apache")),
              o("-a --author", "Auteur", val("nom", "Marie Dupont") + hidden),
              o("-c --change", "Instruction de Dockerfile à appliquer",
                val("instruction", "ENV DEBUG=true", many) + hidden)},
             {container("Conteneur", must), image("Nom de l'image", placeholder("mon-image:1.0"))},
             aliases({"docker container commit"})),
      docker("export", "Enregistre les fichiers d'un conteneur dans une archive tar.", "exporter archive conteneur",
             {o("-o --output", "Fichier à créer", val("fichier", "web.tar"))}, {container("Conteneur", must)},
             aliases({"docker container export"})),
      docker("update", "Change les limites d'un conteneur.", "mémoire processeur limite redémarrage conteneur",
             {o("-m --memory", "Mémoire maximale", val("taille", "512m")),
              o("--cpus", "Nombre de processeurs au plus", val("nombre", "1.5")),
              o("--restart", "Redémarrage automatique", val("réglage", "unless-stopped"))},
             {container("Conteneurs", must + list())}, aliases({"docker container update"})),

      // ---- images ----
      docker("tag", "Donne un autre nom à une image.", "nommer étiquette image version", {},
             {image("Image", must), arg("target", "Nouveau nom", "registre.example.org/nginx:1.0", must)},
             aliases({"docker image tag"})),
      docker("push", "Envoie une image vers un registre.", "envoyer publier image registre",
             {o("-a --all-tags", "Tous ses noms", hidden)},
             {image("Image", must + placeholder("registre.example.org/nginx:1.0"))}, aliases({"docker image push"})),
      docker("history", "Affiche les étapes qui ont fabriqué une image.", "étapes couches image",
             {o("--no-trunc", "Sans raccourcir les colonnes", hidden), formatted()}, {image("Image", must)},
             aliases({"docker image history"})),
      docker("save", "Enregistre des images dans une archive tar.", "exporter sauvegarder image archive",
             {o("-o --output", "Fichier à créer", val("fichier", "nginx.tar"))}, {image("Images", must + list())},
             aliases({"docker image save"})),
      docker("load", "Charge des images depuis une archive tar.", "importer charger image archive",
             {o("-i --input", "Archive à lire", val("fichier", "nginx.tar"))}, {}, aliases({"docker image load"})),
      docker("import", "Crée une image à partir d'une archive de fichiers (tar) ou d'une adresse web.",
             "importer image archive tar créer",
             {o("-m --message", "Message enregistré avec l'image", val("message")),
              o("-c --change", "Instruction Dockerfile appliquée (ENV, CMD…)", val("instruction", "", many) + equals),
              o("--platform", "Plateforme de l'image (linux, linux/arm64…)", val("plateforme") + hidden)},
             {arg("file", "Archive, adresse web, ou - pour l'entrée", "fichiers.tar", must + dash("l'entrée standard")),
              image("Nom de la nouvelle image")},
             aliases({"docker image import"})),
      docker("plugin ls", "Liste les extensions de Docker installées.", "extensions plugins liste",
             {filter(), formatted(), o("-q --quiet", "Seulement les numéros", hidden),
              o("--no-trunc", "Sans raccourcir les colonnes", hidden)},
             {}, aliases({"docker plugin list"})),
      docker("plugin install", "Installe une extension de Docker.", "extension plugin installer",
             {o("--grant-all-permissions", "Accorde tous les droits qu'elle demande, sans question"),
              o("--disable", "Sans l'activer", hidden), o("--alias", "Nom local", val("nom") + hidden)},
             {arg("plugin", "Extension", "vieux/sshfs", must), arg("settings", "Réglages (CLÉ=valeur)", "", list())}),
      docker("plugin rm", "Supprime une extension de Docker.", "extension plugin supprimer",
             {o("-f --force", "Même si elle est active")}, {arg("plugin", "Extensions", "vieux/sshfs", must + list())},
             aliases({"docker plugin remove"})),
      docker("plugin enable", "Active une extension de Docker.", "extension plugin activer", {},
             {arg("plugin", "Extension", "vieux/sshfs", must)}),
      docker("plugin disable", "Désactive une extension de Docker.", "extension plugin désactiver",
             {o("-f --force", "Même si elle est utilisée")}, {arg("plugin", "Extension", "vieux/sshfs", must)}),
      docker("image prune", "Supprime les images inutilisées.", "nettoyer supprimer images place",
             {o("-a --all", "Aussi les images qu'aucun conteneur n'utilise"),
              o("-f --force", "Ne demande pas de confirmation"), pruneFilter()},
             {}, check(pruneImagesRule)),
      docker("search", "Cherche une image sur Docker Hub.", "chercher image hub",
             {o("--limit", "Nombre de résultats", val("nombre", "10") + hidden)},
             {arg("term", "Mot à chercher", "nginx", must)}),
      docker("login", "Se connecte à un registre d'images.", "connexion registre identifiant hub",
             {o("-u --username", "Identifiant", val("identifiant", "marie")),
              o("--password-stdin", "Lit le mot de passe sur l'entrée (plus sûr)"),
              o("-p --password", "Mot de passe",
                val("mot de passe") +
                    warnText("secret-on-line",
                             "Le mot de passe restera visible dans l'historique. Préférez --password-stdin."))},
             {arg("server", "Registre (Docker Hub par défaut)", "registre.example.org")}),
      docker("logout", "Se déconnecte d'un registre d'images.", "déconnexion registre", {},
             {arg("server", "Registre (Docker Hub par défaut)", "registre.example.org")}),

      // ---- volumes ----
      docker("volume create", "Crée un volume.", "créer volume données",
             {o("-d --driver", "Pilote", val("pilote", "local") + hidden)}, {arg("name", "Nom", "donnees-db")}),
      docker("volume inspect", "Affiche les réglages d'un volume.", "détails volume", {},
             {arg("volumes", "Volumes", "donnees-db", must + list())}),
      docker(
          "volume prune", "Supprime les volumes inutilisés.", "nettoyer supprimer volumes",
          {o("-a --all", "Aussi les volumes nommés"), o("-f --force", "Ne demande pas de confirmation"), pruneFilter()},
          {}, check(pruneVolumesRule)),

      // ---- networks ----
      docker("network ls", "Affiche les réseaux Docker.", "réseaux liste", {quiet(), filter(), formatted()}, {},
             aliases({"docker network list"})),
      docker("network create", "Crée un réseau Docker.", "créer réseau",
             {o("-d --driver", "Type de réseau",
                val("type", "", choices({{"bridge", "sur cette machine"}, {"overlay", "entre plusieurs machines"}}))),
              o("--subnet", "Plage d'adresses", val("plage", "172.20.0.0/16")),
              o("--gateway", "Passerelle", val("adresse", "172.20.0.1") + hidden),
              o("--ip-range", "Plage donnée aux conteneurs", val("plage", "172.20.240.0/20") + hidden),
              o("--internal", "Sans accès à l'extérieur", hidden),
              o("--attachable", "Les conteneurs peuvent s'y joindre", hidden)},
             {network("Nom", must)}),
      docker("network rm", "Supprime des réseaux Docker.", "supprimer réseau", {}, {network("Réseaux", must + list())},
             aliases({"docker network remove"})),
      docker("network inspect", "Affiche les réglages d'un réseau.", "détails réseau", {},
             {network("Réseaux", must + list())}),
      docker("network connect", "Relie un conteneur à un réseau.", "relier connecter réseau conteneur",
             {o("--ip", "Adresse IPv4 du conteneur", val("adresse", "172.20.0.5")),
              o("--alias", "Autre nom du conteneur dans ce réseau", val("nom", "db", many) + hidden)},
             {network("Réseau", must), container("Conteneur", must)}),
      docker("network disconnect", "Sépare un conteneur d'un réseau.", "séparer déconnecter réseau conteneur",
             {o("-f --force", "Force la séparation", hidden)}, {network("Réseau", must), container("Conteneur", must)}),
      docker("network prune", "Supprime les réseaux inutilisés.", "nettoyer supprimer réseaux",
             {o("-f --force", "Ne demande pas de confirmation")}, {}),

      // ---- system ----
      docker("info", "Affiche la configuration de Docker.", "informations configuration docker", {formatted()}, {},
             aliases({"docker system info"})),
      docker("version", "Affiche la version de Docker.", "version docker", {formatted()}),
      docker("events", "Affiche en direct ce qui arrive aux conteneurs (Ctrl+C pour arrêter).",
             "événements direct surveiller",
             {filter(), o("--since", "Depuis ce moment", val("date", "10m")),
              o("--until", "Jusqu'à ce moment", val("date") + hidden), formatted()},
             {}, aliases({"docker system events"})),

      // ---- compose ----
      compose(
          "build", "Refait les images des services.", "fabriquer images services compose",
          {o("--no-cache", "Refait toutes les étapes"), o("--pull", "Télécharge d'abord les images de base", hidden)}),
      compose("stop", "Arrête les services, sans supprimer les conteneurs.", "arrêter services compose"),
      compose("start", "Démarre des services arrêtés.", "démarrer services compose"),
      compose("restart", "Redémarre les services.", "redémarrer services compose"),
      compose("rm", "Supprime les conteneurs arrêtés des services.", "supprimer conteneurs services compose",
              {o("-f --force", "Sans confirmation"), o("-s --stop", "Les arrête d'abord", hidden)}),
      compose("config", "Affiche le fichier compose complet, tel que Docker le lit.", "vérifier fichier compose",
              {o("-q --quiet", "Vérifie seulement, sans rien afficher"),
               o("--services", "Seulement les noms des services")}),
      compose("top", "Affiche les processus des services.", "processus services compose"),
      compose("images", "Affiche les images des services.", "images services compose"));
  // docker compose exec and run: one service, then the command run inside.
  themes.docker.push_back(
      docker("compose exec", "Lance une commande dans un service démarré.", "entrer lancer commande service compose",
             {o("-T --no-TTY", "Sans terminal (pour un script)"),
              o("-u --user", "Utilisateur", val("utilisateur", "root") + hidden),
              o("-w --workdir", "Dossier de travail", val("dossier", "/app") + hidden),
              o("-e --env", "Variable d'environnement", val("variable", "MODE=test", many) + hidden),
              o("-d --detach", "En arrière-plan", hidden)},
             {arg("service", "Service", "web", must), inside("bash", must)}, aliases({"docker-compose exec"})));
  // Goes through docker() and not compose(), because compose() always adds an optional list of
  // services, whereas this command takes exactly one service followed by a command. The alias
  // docker-compose run is written out for the same reason, since compose() would have added it.
  // inside("") is not marked must: without a command, the one configured for the service is run.
  // compose exec, just above, does require one. In docker compose run --rm web npm test, web is
  // the service and npm test is the command.
  themes.docker.push_back(docker(
      "compose run", "Lance une commande dans un nouveau conteneur d'un service.", "lancer commande service compose",
      {o("--rm", "Supprime le conteneur une fois arrêté"), o("-T --no-TTY", "Sans terminal (pour un script)", hidden),
       o("-e --env", "Variable d'environnement", val("variable", "MODE=test", many) + hidden),
       o("-p --publish", "Port de la machine:port du conteneur", val("ports", "8080:80", many) + hidden),
       o("--service-ports", "Publie les ports du service", hidden), o("-d --detach", "En arrière-plan", hidden)},
      {arg("service", "Service", "web", must), inside("")}, aliases({"docker-compose run"})));

  // ---- docker service: the services of a swarm (docker swarm init first) ----
  auto serviceArg = [](std::string_view label, const RoleExtra& extra = {}) {
    // must is built in, so a caller can only add to it: the records for ps, inspect and rm pass
    // many and accept several services, while update and logs pass nothing and take one. service
    // create does not use this helper, because the service does not exist yet and its name comes
    // from the --name option. service scale does not either, as its words have the form web=3 and
    // not a bare name.
    return arg("service", label, "web", must + extra);
  };
  // Both service create and service update start from this list, so an option added or changed
  // here appears in both records. It is a function and not a shared vector, so each call returns a
  // separate copy, and update can append its own option without create receiving it. The lambda
  // captures nothing and depends on no state, so the order of the calls does not matter.
  auto serviceOptions = [] {
    // Here too the type is named because the lambda has to deduce it. Some options depend on each
    // other: --replicas counts only in the replicated mode, so on a swarm of five machines
    // --replicas 2 gives two containers in all, while --mode global runs one on each machine, thus
    // five. In 8080:80 the published port comes first and the container's port second. --publish,
    // --env, --network, --mount and --constraint carry many, because Docker accepts them several
    // times.
    return std::vector<OptionRecord>{
        o("--name", "Nom du service", val("nom", "web")),
        o("--replicas", "Nombre de copies du conteneur à faire tourner", val("nombre", "2")),
        o("-p --publish", "Port publié:port du conteneur", val("ports", "8080:80", many)),
        o("-e --env", "Variable d'environnement", val("variable", "MODE=prod", many) + hidden),
        o("--network", "Réseau où brancher le service", val("réseau", "mon-reseau", many) + hidden),
        o("--mount", "Dossier ou volume monté dans le conteneur",
          val("montage", "type=volume,src=data,dst=/data", many) + hidden),
        o("--constraint", "Seulement sur les machines qui remplissent cette condition",
          val("condition", "node.role==worker", many) + hidden),
        o("--mode", "replicated : un nombre de copies ; global : une par machine", val("mode", "global") + hidden),
        o("-d --detach", "Rend la main sans attendre que le service tourne", hidden),
        o("-q --quiet", "Sans afficher la progression", hidden),
    };
  };
  // These commands work only on a manager node of a swarm. In service create the image comes
  // before inside(""), so words after the image are the command of the container and no longer
  // options: docker service create --name web nginx. service ls writes out its own filter in place
  // of filter() so that it can show a name=web sample and mark it hidden. In service logs, -f
  // means --follow. service scale takes several words at once, as in web=3 db=1.
  appendAll(
      themes.docker,
      docker("service create", "Crée un service : des conteneurs que l'essaim garde en marche.",
             "service essaim swarm créer répliques", serviceOptions(), {image("Image", must), inside("")}),
      docker("service update", "Change les réglages d'un service (image, nombre de copies…).",
             "service essaim swarm changer mettre à jour",
             [&] {
               // The lambda builds the extended list inside the argument and is called at once, so
               // capturing serviceOptions by reference cannot outlive it. The copy made here is
               // its own, and the list already given to service create is not affected.
               auto options = serviceOptions();
               // An option is needed because the plain word of service update is the service,
               // while in service create it is the image. For example, docker service update
               // --image nginx:1.27 web keeps the service web and replaces its containers with
               // ones made from the new image. It is added last, after the options shared with
               // create, and is not marked hidden.
               options.push_back(o("--image", "Nouvelle image", val("image", "nginx:1.27")));
               return options;
             }(),
             {serviceArg("Service")}),
      docker("service ls", "Liste les services de l'essaim.", "services essaim swarm liste",
             {o("-q --quiet", "Seulement les numéros", hidden),
              o("-f --filter", "Filtre (name=web…)", val("filtre", "name=web", many) + hidden)},
             {}, aliases({"docker service list"})),
      docker("service ps", "Liste les conteneurs d'un service et où ils tournent.", "service conteneurs tâches essaim",
             {o("--no-trunc", "Sans couper les textes longs", hidden)}, {serviceArg("Services", many)}),
      docker("service logs", "Affiche les messages d'un service.", "journal messages service essaim",
             {o("-f --follow", "Suit les nouveaux messages"),
              o("--tail", "Seulement les dernières lignes", val("lignes", "100") + hidden)},
             {serviceArg("Service")}),
      docker("service scale", "Change le nombre de copies de services (web=3).", "répliques nombre service essaim",
             {o("-d --detach", "Rend la main sans attendre", hidden)},
             {arg("scale", "Service=nombre de copies", "web=3", must + many + noGlob)}),
      docker("service inspect", "Affiche le détail d'un service.", "détail service essaim",
             {o("--pretty", "En texte lisible plutôt qu'en JSON")}, {serviceArg("Services", many)}),
      docker("service rm", "Supprime des services et leurs conteneurs.", "supprimer service essaim", {},
             {serviceArg("Services", many)}, aliases({"docker service remove"})));
}

}  // namespace quillo::catalogue
