/*
 * Answers questions about the words of a command line from fixed tables and name tests: which
 * record describes a wrapper word such as sudo, which options may stand between a tool's name and
 * its subcommand, and whether a command is a disk tool that may overwrite data. The lookups return
 * pointers into function-local static tables, built on the first call and constant afterwards, so
 * callers own nothing and nullptr means no match. The disk tests work in two stages: the name is
 * matched first, then the words can rule out a plain listing.
 */
#include "core/catalogue/line_words.h"

#include <algorithm>

#include "core/catalogue/helpers.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// Both flags are set here so that each wrapper entry in the table below carries them without
// repeating them. The option list is taken by value and moved into the record.
CommandRecord prefix(std::string_view name, std::string_view summary, std::vector<OptionRecord> options) {
  CommandRecord r;
  r.name = std::string(name);
  r.summary = std::string(summary);
  r.options = std::move(options);
  r.runs = true;
  r.explainOnly = true;
  return r;
}

// Compares plain ASCII ranges, so the result doesn't depend on the locale and accented letters are
// refused.
bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

const CommandRecord* prefixRecord(std::string_view word) {
  // Callers keep addresses of these elements, so the vector must stay const: growing it could move
  // the records and leave those pointers dangling.
  static const std::vector<CommandRecord> prefixes = {
      prefix("sudo", "Lance la suite avec les droits d'administrateur",
             {o("-u", "Utilisateur", val("utilisateur")), o("-g", "Groupe", val("groupe")),
              o("-p", "Invite", val("invite")),
              o("-C", "Garde ouverts les descripteurs à partir de ce numéro", val("nombre")),
              o("-D", "Dossier de travail", val("dossier")), o("-h", "Machine", val("machine")),
              o("-R", "Dossier racine", val("dossier")), o("-r", "Rôle SELinux", val("rôle")),
              o("-T", "Délai", val("délai")), o("-t", "Type SELinux", val("type")),
              o("-s --shell",
                "Ouvre un shell de root (ou de l'utilisateur donné par -u) : chaque commande tapée ensuite a ses "
                "droits (exit pour en sortir)"),
              o("-i --login",
                "Ouvre une session de root (ou de l'utilisateur donné par -u), comme à sa connexion : chaque commande "
                "tapée ensuite a ses droits (exit pour en sortir)"),
              o("-l --list", "Liste ce que vous avez le droit de lancer avec sudo"),
              o("-E --preserve-env", "Garde vos variables d'environnement"),
              o("-H --set-home", "HOME devient le dossier de l'utilisateur visé"),
              o("-k --reset-timestamp", "Oublie le mot de passe donné : sudo le redemandera"),
              o("-v --validate", "Prolonge la validité du mot de passe donné, sans rien lancer"),
              o("-n --non-interactive", "Ne demande rien : échoue plutôt que de demander le mot de passe"),
              o("-b --background", "Lance la commande en arrière-plan")}),
      prefix("time", "Mesure la durée de la commande",
             {o("-f", "Format", val("format")), o("-o", "Écrit dans ce fichier", val("fichier")),
              o("-p --portability", "Format normalisé POSIX (real, user, sys)"),
              o("-v --verbose", "Affichage détaillé (mémoire, entrées-sorties…)")}),
  };
  // /usr/bin/time (GNU time, not the shell's keyword) and /usr/bin/sudo read their words alike.
  for (std::string_view bin : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
    if (word.size() > bin.size() && text::startsWith(word, bin)) {
      // Shortens only the local view: "/usr/bin/sudo" (13 characters) loses 9 and becomes "sudo".
      // The size test above leaves a bare "/usr/bin/" untouched.
      word.remove_prefix(bin.size());
      // One directory at most is removed. Without the break, "/usr/bin//bin/sudo" would lose both
      // and pass for sudo.
      break;
    }
  for (const auto& p : prefixes)
    if (word == p.name) return &p;
  return nullptr;
}

// The name must match exactly, with no directory removed: "git" finds its list, "/usr/bin/git"
// gives nullptr.
const std::vector<OptionRecord>* optionsBeforeSubcommand(std::string_view commandName) {
  static const std::vector<OptionRecord> compose = {
      o("-f --file", "Fichier compose à utiliser", val("fichier")),
      o("-p --project-name", "Nom du projet", val("nom")),
      o("--env-file", "Fichier de variables", val("fichier")),
  };
  static const std::vector<OptionRecord> git = {
      o("-C", "Se place d'abord dans ce dossier", val("dossier")),
      o("-c", "Réglage pour cette commande seulement", val("réglage")),
      o("--git-dir", "Dossier .git du dépôt", val("dossier")),
      o("--work-tree", "Dossier de travail du dépôt", val("dossier")),
      o("--no-replace-objects", "Sans tenir compte des remplacements (git replace)"),
      o("--no-pager -P", "Sans page à page : tout le texte d'un coup"),
      o("-p --paginate", "Page à page"),
      o("--bare", "Le dépôt est un dépôt nu"),
      o("--literal-pathspecs", "Les chemins sont pris à la lettre, sans motifs"),
      o("--no-optional-locks", "Sans verrou facultatif (pour un script lancé en même temps)"),
  };
  // Starts from a copy of the compose options and adds one, giving four entries, so a change to
  // compose reaches docker too. compose must stay declared above, since it has to be built before
  // this initialiser runs.
  static const std::vector<OptionRecord> docker = [] {
    auto list = compose;
    list.push_back(o("-H --context", "Machine Docker à utiliser", val("machine")));
    return list;
  }();
  static const std::vector<OptionRecord> nmcli = {
      o("-f --fields", "Colonnes à afficher", val("colonnes")),
      o("-g --get-values", "Seulement les valeurs de ces colonnes (pour un script)", val("colonnes")),
      o("-e --escape", "Protège les deux-points dans les valeurs (yes ou no)", val("réglage")),
      o("-c --colors", "Couleurs (yes, no ou auto)", val("réglage")),
      o("-m --mode", "Présentation (tabular ou multiline)", val("mode")),
      o("-w --wait", "Attente au plus, en secondes", val("secondes")),
  };
  static const std::vector<OptionRecord> ip = {
      o("-n -netns", "Dans cet espace de noms réseau", val("espace")),
  };
  static const std::vector<OptionRecord> kubectl = {
      o("-n --namespace", "Espace de noms", val("espace")),
      o("--context", "Grappe à utiliser (contexte)", val("contexte")),
      o("--kubeconfig", "Fichier de connexion", val("fichier")),
  };
  // Holds addresses of the static lists above, which outlive every call. A new tool needs both its
  // list and a row here.
  static const std::pair<std::string_view, const std::vector<OptionRecord>*> table[] = {
      {"git", &git},         {"ip", &ip},         {"nmcli", &nmcli},
      {"kubectl", &kubectl}, {"docker", &docker}, {"docker-compose", &compose},
  };
  for (const auto& [name, options] : table)
    if (commandName == name) return options;
  return nullptr;
}

// Accepts a bare name or one in a listed directory; the comparison is case-sensitive. A directory
// alone leaves an empty name, which matches nothing.
bool diskTool(std::string_view name) {
  std::string_view v = name;
  for (std::string_view dir : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"})
    if (text::startsWith(v, dir)) {
      v.remove_prefix(dir.size());
      break;
    }
  bool tool =
      v == "dd" || v == "fdisk" || v == "sfdisk" || v == "parted" || v == "wipefs" || v == "shred" || v == "mke2fs";
  if (!tool && text::startsWith(v, "mkfs")) {
    std::string_view type = v.substr(4);
    // Takes "mkfs" alone or with a dot and at least one word character: "mkfs.ext4" leaves ".ext4"
    // and passes, while "mkfs." and "mkfs-old" fail.
    tool =
        type.empty() || (type.size() >= 2 && type[0] == '.' && std::all_of(type.begin() + 1, type.end(), isWordChar));
  }
  return tool;
}

// Judges by the tool and its words, without looking at the target: "dd" with no words already
// gives true, "fdisk -l /dev/sda" gives false.
bool wipesDisk(std::string_view name, std::span<const Word> words) {
  if (!diskTool(name)) return false;
  // The suffix test works on the full name, path included. It can be this loose because diskTool
  // has already narrowed such names to fdisk and sfdisk.
  const bool onlyLists = text::endsWith(name, "fdisk") && std::any_of(words.begin(), words.end(), [](const Word& w) {
                           return w.value == "-l" || w.value == "--list";
                         });
  return !onlyLists;
}

}  // namespace quillo::catalogue
