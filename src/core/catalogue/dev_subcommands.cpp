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
  return {danger("work-lost", "Ces modifications mises de côté seront perdues.")};
}

std::vector<Notice> stashClearRule(const ParseContext&) {
  return {danger("work-lost", "Toutes les modifications mises de côté seront perdues.")};
}

// git rm deletes the files from the folder too, unless --cached keeps them.
std::vector<Notice> gitRmRule(const ParseContext& ctx) {
  if (ctx.has("--cached") || ctx.has("-n")) return {};
  return {warn("permanent-delete", "Les fichiers sont aussi supprimés du dossier (--cached les garde).")};
}

// git worktree remove -f drops what the worktree had not committed.
std::vector<Notice> worktreeRemoveRule(const ParseContext& ctx) {
  if (ctx.has("-f")) return {danger("work-lost", "Les modifications non enregistrées de ce dossier seront perdues.")};
  return {};
}

std::vector<Notice> pruneImagesRule(const ParseContext& ctx) {
  if (ctx.has("-a")) return {warn("data-loss", "Toutes les images qu'aucun conteneur n'utilise seront supprimées.")};
  return {};
}

std::vector<Notice> pruneVolumesRule(const ParseContext&) {
  return {danger("data-loss", "Les données des volumes inutilisés seront perdues.")};
}

// The prune commands read -f as --force: their filter has only its long form.
OptionRecord pruneFilter() {
  return o("--filter", "Seulement ce qui correspond (until=24h : plus vieux qu'un jour)",
           val("filtre", "until=24h", many));
}

ArgRecord stashEntry(std::string_view label) { return arg("stash", label, "stash@{0}"); }
ArgRecord gitFiles(const RoleExtra& extra = {}) { return arg("files", "Fichiers", "index.html", many + extra); }
ArgRecord commits(std::string_view label, const RoleExtra& extra = {}) {
  return arg("commits", label, "a1b2c3d", list() + extra);
}
ArgRecord network(std::string_view label, const RoleExtra& extra = {}) {
  return arg("network", label, "mon-reseau", extra);
}
ArgRecord image(std::string_view label, const RoleExtra& extra = {}) { return arg("image", label, "nginx", extra); }

}  // namespace

void addDevSubcommands(DevThemes& themes) {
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
  for (auto& r : themes.docker)
    for (const auto& [name, forms] : longForms)
      if (r.name == name) r.aliases.insert(r.aliases.end(), forms.begin(), forms.end());

  appendAll(
      themes.docker,
      // ---- containers ----
      docker("container prune", "Supprime tous les conteneurs arrêtés.", "nettoyer supprimer conteneurs arrêtés",
             {o("-f --force", "Ne demande pas de confirmation"), pruneFilter()}, {}, check([](const ParseContext&) {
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
      docker("top", "Affiche les processus d'un conteneur.", "processus conteneur", {}, {container("Conteneur", must)},
             aliases({"docker container top"})),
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
  themes.docker.push_back(docker(
      "compose run", "Lance une commande dans un nouveau conteneur d'un service.", "lancer commande service compose",
      {o("--rm", "Supprime le conteneur une fois arrêté"), o("-T --no-TTY", "Sans terminal (pour un script)", hidden),
       o("-e --env", "Variable d'environnement", val("variable", "MODE=test", many) + hidden),
       o("-p --publish", "Port de la machine:port du conteneur", val("ports", "8080:80", many) + hidden),
       o("--service-ports", "Publie les ports du service", hidden), o("-d --detach", "En arrière-plan", hidden)},
      {arg("service", "Service", "web", must), inside("")}, aliases({"docker-compose run"})));
}

}  // namespace quillo::catalogue
