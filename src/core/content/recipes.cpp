/*
 * Supplies ready-made command sequences for everyday tasks, puts them into the current language
 * and searches them. The French records are built once and stay unchanged; quilloRecipes copies
 * them and derives a localised version of each, so its two lists match index by index. Localising
 * translates the field names in the templates and the keys of the examples in the same way, which
 * keeps an example tied to its field. Searching reads the name and keywords, which localising
 * leaves alone, and returns pointers into the list it was given.
 */
#include "core/content/recipes.h"

#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace quillo {
namespace {

// The nightly backup's archive command, once as typed in a terminal and once as a crontab line
// (where "%" must be written "\%").
constexpr std::string_view kBackup = "tar -czf {{destination}}/sauvegarde-$(date +%F).tar.gz {{dossier}}";
// Cron takes an unescaped percent sign as the end of the command and feeds the rest to it as
// standard input, which would cut the date format off. The doubled backslash is C++ escaping; the
// user sees a single one. The leading fields mean 03:00 every day. Keep the rest equal to kBackup,
// since the recipe has the user try that command by hand before installing this line.
constexpr std::string_view kBackupCron =
    "0 3 * * * tar -czf {{destination}}/sauvegarde-$(date +\\%F).tar.gz {{dossier}}";

// Each record reads: goal, search words, steps, examples. A field used in a step needs an example
// keyed by the same name, letter for letter; a field used in several steps, like programme, still
// gets one. Step order matters where one step prepares the next: the firewall recipe allows SSH
// before it blocks incoming connections and enables the firewall, or a remote user could be locked
// out.
std::vector<Recipe> make() {
  // A string, because the step pairs hold std::string and a view does not convert to it
  // implicitly. Both backup recipes copy this one text.
  const std::string backup{kBackup};
  return {
      {"Libérer de la place sur le disque",
       "espace plein nettoyer ménage stockage",
       {
           {"Voir la place libre", "df -h /"},
           {"Trouver les plus gros dossiers", "sudo du -xh -d 1 {{dossier}} | sort -hr | head -n 15"},
           {"Supprimer les logiciels devenus inutiles", "sudo apt autoremove"},
           {"Effacer les fichiers d'installation déjà utilisés", "sudo apt clean"},
           {"Réduire les journaux du système à 200 Mo", "sudo journalctl --vacuum-size=200M"},
       },
       {{"dossier", "/home"}}},
      {"Trouver les gros fichiers",
       "taille espace plein volumineux",
       {{"Fichiers de plus de 100 Mo", "find {{dossier}} -type f -size +100M"}},
       {{"dossier", "~/Téléchargements"}}},
      {"Retrouver un fichier par son nom",
       "chercher perdu rechercher document",
       {{"Une partie du nom suffit", R"(find {{dossier}} -iname "*{{nom}}*")"}},
       {{"dossier", "~"}, {"nom", "facture"}}},
      {"Trouver les fichiers qui contiennent un texte",
       "chercher mot contenu rechercher",
       {{"Affiche le fichier et le numéro de ligne", "grep -rniF -- {{texte}} {{dossier}}"}},
       {{"texte", "mot de passe"}, {"dossier", "~/Documents"}}},
      {"Mettre à jour tout le système",
       "update upgrade mise à jour sécurité",
       {
           {"Logiciels du système", "sudo apt update && sudo apt upgrade"},
           {"Logiciels Snap", "sudo snap refresh"},
       },
       {}},
      {"Réparer une installation de logiciel bloquée",
       "apt dpkg erreur cassé paquet",
       {
           {"Terminer les installations interrompues", "sudo dpkg --configure -a"},
           {"Réparer ce qui manque", "sudo apt install -f"},
       },
       {}},
      {"Arrêter un programme bloqué",
       "figé planté lent fermer tuer processus",
       {
           {"Voir les programmes les plus gourmands (q pour quitter)", "top -o %CPU"},
           {"Demander l'arrêt", "killall {{programme}}"},
           {"S'il résiste, forcer l'arrêt", "killall -9 {{programme}}"},
       },
       {{"programme", "firefox"}}},
      {"Trouver ce qui utilise un port",
       "port occupé déjà utilisé address already in use",
       {
           {"Voir le programme et son numéro (PID)", "sudo lsof -i :{{port}}"},
           {"L'arrêter", "sudo kill {{numéro}}"},
       },
       {{"port", "80"}, {"numéro", "1234"}}},
      {"Comprendre une panne d'internet",
       "réseau connexion wifi ne marche pas dépannage",
       {
           {"La machine a-t-elle une adresse ?", "ip -br address show"},
           {"La box est-elle connue ? (ligne « default »)", "ip route show"},
           // A numeric address: no name resolution is involved.
           {"Internet répond-il ?", "ping -c 4 9.9.9.9"},
           // A name: this time the name has to be resolved.
           {"Les noms de sites marchent-ils ? Sinon, le problème vient du DNS", "ping -c 4 example.com"},
       },
       {}},
      {"Comprendre pourquoi un service ne marche pas",
       "erreur panne nginx apache serveur journal",
       {
           {"Voir son état", "systemctl status {{service}}"},
           {"Lire ses derniers messages", "sudo journalctl -u {{service}} -n 50"},
           {"Le redémarrer", "sudo systemctl restart {{service}}"},
       },
       {{"service", "nginx"}}},
      {"Sauvegarder un dossier",
       "archive copie sauvegarde backup",
       {{"Crée une archive datée du jour", backup}},
       {{"destination", "/media/usb"}, {"dossier", "~/Documents"}}},
      {"Sauvegarder un dossier chaque nuit",
       "automatique planifier cron backup sauvegarde",
       {
           {"Vérifier que la sauvegarde marche", backup},
           {"Ouvrir vos tâches planifiées", "crontab -e"},
           {"Y coller cette ligne, puis enregistrer", std::string{kBackupCron}},
       },
       {{"destination", "/media/usb"}, {"dossier", "~/Documents"}}},
      {"Ouvrir une clé USB dans le terminal",
       "monter disque externe brancher",
       {
           {"Trouver son nom (souvent sdb1)", "lsblk"},
           {"L'ouvrir dans /mnt", "sudo mount /dev/{{nom}} /mnt"},
           {"Avant de la retirer", "sudo umount /mnt"},
       },
       {{"nom", "sdb1"}}},
      {"Se connecter à un serveur sans mot de passe",
       "ssh clé connexion distance",
       {
           {"Créer votre clé (une seule fois)", "ssh-keygen -t ed25519"},
           {"L'installer sur le serveur", "ssh-copy-id {{utilisateur}}@{{serveur}}"},
           {"Se connecter", "ssh {{utilisateur}}@{{serveur}}"},
       },
       {{"utilisateur", "marie"}, {"serveur", "192.168.1.10"}}},
      {"Copier un dossier vers un serveur",
       "envoyer transférer ssh rsync",
       {
           {"Simulation, pour vérifier", "rsync -avhn {{dossier}} {{utilisateur}}@{{serveur}}:{{destination}}"},
           {"Copie réelle", "rsync -avhP {{dossier}} {{utilisateur}}@{{serveur}}:{{destination}}"},
       },
       {{"dossier", "~/site"}, {"utilisateur", "marie"}, {"serveur", "192.168.1.10"}, {"destination", "/home/marie/"}}},
      {"Protéger un serveur avec le pare-feu",
       "firewall ufw sécurité ssh",
       {
           {"D'abord, garder l'accès SSH (port 22)", "sudo ufw allow ssh"},
           {"Bloquer le reste des connexions entrantes", "sudo ufw default deny incoming"},
           {"Activer le pare-feu", "sudo ufw enable"},
           {"Vérifier", "sudo ufw status verbose"},
       },
       {}},
      {"Créer un compte administrateur",
       "utilisateur sudo ajouter",
       {
           {"Créer le compte", "sudo adduser {{utilisateur}}"},
           {"Lui donner les droits d'administrateur", "sudo adduser {{utilisateur}} sudo"},
       },
       {{"utilisateur", "marie"}}},
      {"Envoyer un projet sur GitHub",
       "git publier dépôt push premier",
       {
           {"Dans le dossier du projet, créer le dépôt", "git init -b main"},
           {"Préparer tous les fichiers (vérifiez qu'ils ne contiennent pas de mot de passe)", "git add ."},
           {"Les enregistrer", "git commit -m {{message}}"},
           {"Relier le projet au dépôt créé sur GitHub", "git remote add origin {{adresse}}"},
           {"Envoyer", "git push -u origin main"},
       },
       {{"message", "Première version"}, {"adresse", "https://github.com/marie/projet.git"}}},
      {"Annuler le dernier commit Git",
       "erreur revenir arrière",
       {
           {"Pas encore envoyé : l'annuler en gardant les changements", "git reset --soft HEAD~1"},
           {"Déjà envoyé : créer un commit inverse", "git revert HEAD"},
       },
       {}},
      {"Nettoyer Docker",
       "espace place images conteneurs",
       {
           {"Voir la place utilisée", "docker system df"},
           {"Supprimer ce qui ne sert plus", "docker system prune"},
       },
       {}},
  };
}

/// Every field {{x}} of a template written {{tr(x)}}: each "{{", then the shortest non-empty run
/// of characters other than line breaks up to the next "}}".
std::string translateFields(std::string_view templ) {
  std::string out;
  // Start of the text not yet copied to out; everything before it has been dealt with.
  std::size_t at = 0;
  while (at < templ.size()) {
    const std::size_t open = templ.find("{{", at);
    if (open == std::string_view::npos) break;
    std::size_t close = std::string_view::npos;
    // Starting at open + 3 leaves at least one character for the name, so "{{}}" is not a field
    // and stays as it is. In "{{nom}}" open is 0 and j goes 3, 4, 5, where it meets the closing
    // pair.
    for (std::size_t j = open + 3; j + 2 <= templ.size(); ++j) {
      // Looks at the character just taken into the name, beginning with the one at open + 2.
      if (templ[j - 1] == '\n') break;
      if (templ.compare(j, 2, "}}") == 0) {
        close = j;
        break;
      }
    }
    // Without a closing pair, only the first brace is copied as text and the search resumes at the
    // second. A later field is still found: in "{{", a line feed, then "{{x}}", the first pair
    // stays as text and x is translated. Moving on by one character also guarantees that the loop
    // ends.
    if (close == std::string_view::npos) {
      out.append(templ.substr(at, open + 1 - at));
      at = open + 1;
      continue;
    }
    out.append(templ.substr(at, open - at));
    out += "{{";
    // With open 0 and close 5 the name is the 3 characters from index 2. The braces are written
    // back around it because the result is still a template to be filled in.
    out += tr(templ.substr(open + 2, close - open - 2));
    out += "}}";
    at = close + 2;
  }
  // Copies what follows the last field, or the whole template when it has none.
  if (at < templ.size()) out.append(templ.substr(at));
  return out;
}

}  // namespace

const std::vector<Recipe>& recipeSource() {
  static const std::vector<Recipe> source = make();
  return source;
}

Recipe localise(const Recipe& recipe) {
  // Works on a copy, so the source record keeps its French text.
  Recipe out = recipe;
  // tr has to see the template exactly as written, so the fields are translated afterwards, in the
  // text it returned. The other way round, tr would be given a template with altered names.
  for (auto& [text, templ] : out.steps) templ = translateFields(tr(templ));
  for (auto& [field, value] : out.examples) {
    // The same tr as in translateFields, so that the key still equals the field name in the
    // localised steps.
    field = tr(field);
    value = tr(value);
  }
  return out;
}

QuilloRecipes quilloRecipes() {
  // Copies the shared records into source; recipes starts empty and is filled in the same order.
  QuilloRecipes all{{}, recipeSource()};
  for (const Recipe& r : all.source) all.recipes.push_back(localise(r));
  return all;
}

bool recipeMatches(const Recipe& recipe, std::string_view query) {
  // The added word belongs to every recipe, so searching for it alone lists them all. A source
  // record and its localised copy give the same answer, as their name and keywords are equal.
  return Quillo::matches(query, {recipe.name, recipe.keywords, "recettes"});
}

// The pointers lead into list itself. The caller must keep that list alive and unmodified while
// using them; passing a temporary would leave them dangling. No match gives an empty vector.
std::vector<const Recipe*> findRecipes(const std::vector<Recipe>& list, std::string_view query) {
  std::vector<const Recipe*> out;
  for (const Recipe& r : list)
    if (recipeMatches(r, query)) out.push_back(&r);
  return out;
}

}  // namespace quillo
