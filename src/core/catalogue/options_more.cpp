// Options that real command lines use and the records of their commands lacked: added to the
// records already built, by name, once the whole catalogue is assembled. A flag that a record has
// already is left as the record says.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"
#include "core/pattern.h"

namespace quillo::catalogue {

namespace {

// What the value of journalctl -b names: a boot counted back from this one, or from the first.
std::optional<std::string> describeBoot(const std::string& value) {
  // Both patterns are anchored at each end, so a value with anything besides the sign and digits
  // matches neither. Being static, they are built on the first call and reused afterwards.
  static const Pattern back(R"(^-(\d+)$)");
  static const Pattern forward(R"(^\+?(\d+)$)");
  // The exact values come before the patterns because the patterns would accept them too: "-0"
  // would become "0 démarrages avant l'actuel", "0" would be numbered as boot 0, and "-1" would
  // get a plural.
  if (value == "0" || value == "-0") return std::string("le démarrage actuel");
  if (value == "-1") return std::string("le démarrage d'avant");
  // The capture leaves out the minus sign: "-3" gives "3 démarrages avant l'actuel".
  if (auto m = back.exec(value)) return tr("{0} démarrages avant l'actuel", {(*m)[1]});
  // The plus sign is optional and not captured, so "2" and "+2" both name boot 2 counted from the
  // start of the journal.
  if (auto m = forward.exec(value))
    return tr("le démarrage n° {0}, en comptant depuis le premier du journal", {(*m)[1]});
  // Other forms, such as a boot's long hexadecimal identifier, get no description rather than a
  // wrong one.
  return std::nullopt;
}

// Kept apart from the map in moreOptions because these options go to a whole family of records,
// chosen by name prefix, and not to one exact name.
std::vector<OptionRecord> systemctlOutput() {
  return {
      o("--no-legend", "Sans les lignes de titre et de total", hidden),
      o("--no-pager", "Affiche tout d'un coup", hidden),
      o("--plain", "Sans les signes d'arborescence", hidden),
  };
}

// Each key must equal a record's name exactly, since addMoreOptions looks it up with that name.
// Aliases are not consulted, and a key that no record bears adds nothing and raises no error.
std::unordered_map<std::string, std::vector<OptionRecord>> moreOptions() {
  std::unordered_map<std::string, std::vector<OptionRecord>> m;
  m["ls"] = {
      o("-F --classify", "Ajoute un signe au nom selon le type (/ dossier, * exécutable, @ lien)"),
      o("-v", "Trie les numéros dans les noms comme des nombres (photo2 avant photo10)", hidden),
      o("-s --size", "Affiche la place occupée par chaque fichier, en blocs", hidden),
      o("-n --numeric-uid-gid", "Comme -l, avec les numéros d'utilisateur et de groupe", hidden),
      o("--time-style", "Format des dates (iso, long-iso, full-iso, +FORMAT)", val("format", "long-iso") + hidden),
  };
  // This entry starts from a shared list, so the options below are appended to it. Assigning a
  // braced list as the other entries do would discard what levels returned.
  m["zip"] = linuxShared::levels(0, true);
  appendAll(
      m["zip"], o("--out -O", "Écrit le résultat dans cette nouvelle archive", val("archive", "nouvelle.zip")),
      o("-i --include", "Seulement les fichiers qui correspondent à ce motif", val("motif", "*.c")),
      o("-x --exclude", "Sauf les fichiers qui correspondent à ce motif", val("motif", "*.o")),
      o("-s --split-size", "Coupe l'archive en morceaux de cette taille", val("taille", "100m") + hidden),
      o("-m --move", "Déplace les fichiers dans l'archive : les originaux sont supprimés", hidden),
      o("-j --junk-paths", "Sans les dossiers : seulement les noms des fichiers", hidden),
      o("-f --freshen", "Remplace seulement les fichiers déjà dans l'archive, s'ils ont changé", hidden),
      o("-F --fix", "Répare une archive abîmée (-FF : plus à fond)", hidden),
      o("-T --test", "Vérifie la nouvelle archive", hidden),
      o("-@ --names-stdin", "Lit les noms des fichiers sur l'entrée", hidden),
      o("-y --symlinks", "Garde les liens symboliques comme liens", hidden),
      o("-o --latest-time", "Date de l'archive : celle de son fichier le plus récent", hidden),
      o("-z --archive-comment", "Ajoute un commentaire à l'archive", hidden),
      o("-A --adjust-sfx", "Ajuste une archive qui se décompresse seule", hidden),
      o("-DF --dif", "Seulement les fichiers changés depuis cette archive (avec --out)", hidden),
      o("-R --recurse-patterns", "Cherche dans les sous-dossiers les fichiers qui correspondent aux motifs", hidden));
  // With an optional value, only a glued one counts: --backup=numbered carries "numbered", while
  // in "cp -b a b" the word a remains a file to copy.
  m["cp"] = {
      o("-b --backup", "Garde une copie des fichiers remplacés (nom~)", val("méthode", "numbered", optional) + hidden),
  };
  m["sort"] = {
      o("-d --dictionary-order", "Ne tient compte que des lettres, chiffres et espaces", hidden),
      o("-V --version-sort", "Trie les numéros de version (1.2 avant 1.10)", hidden),
      o("-M --month-sort", "Trie par nom de mois (JAN avant FEB)", hidden),
      o("-g --general-numeric-sort", "Trie des nombres écrits de toute façon (1e3, -0.5)", hidden),
      o("-R --random-sort", "Mélange les lignes", hidden),
  };
  m["diff"] = {
      o("-x --exclude", "Ignore les fichiers qui correspondent à ce motif", val("motif", "*.o") + hidden),
  };
  // Flags are compared exactly, case included, so -l (long format) and -L (one line per thread)
  // have to stay two separate options.
  m["ps"] = {
      o("-L", "Une ligne par fil d'exécution (thread)", hidden),
      o("-l", "Format long (priorité, état, mémoire)", hidden),
      o("-F", "Format complet, avec la mémoire et le processeur", hidden),
      o("-M", "Avec le contexte de sécurité (SELinux)", hidden),
      o("-y", "Avec -l : sans les drapeaux, avec la mémoire résidente", hidden),
      o("-j", "Avec les numéros de session et de groupe de processus", hidden),
      o("-H", "Montre la filiation des processus par un décalage", hidden),
      o("-q --quick-pid", "Seulement ces numéros, plus vite que -p", val("numéros") + hidden),
  };
  m["id"] = {
      o("-g --group", "Seulement le numéro du groupe principal"),
  };
  m["ping"] = {
      o("-q --quiet", "N'affiche que le résumé à la fin", hidden),
  };
  m["date"] = {
      o("-r --reference", "Date de modification de ce fichier", val("fichier") + hidden),
  };
  // The two values are written differently. --output is complete alone, so in "df --output /home"
  // the folder stays an argument and columns need the "=" form. -B requires its unit, which may be
  // glued (-BM) or come as the next word (-B M).
  m["df"] = {
      o("--output", "Colonnes choisies (source,size,used,avail,pcent,target…)", val("colonnes", "", optional) + hidden),
      o("-B --block-size", "Unité des tailles (K, M, G ; 1 : en octets)", val("unité", "M") + attached + hidden),
  };
  m["ssh"] = {
      o("-n", "Entrée vide (pour lancer ssh en arrière-plan)", hidden),
      o("-w", "Tunnel réseau (tun) entre les deux machines", val("tunnels", "0:0") + hidden),
  };
  // The --make options set how mounts made below a point are passed on to its copies: private,
  // shared, slave (receives only) or unbindable. Each has a twin with an "r" that applies the same
  // setting to the whole tree below, so a change to one description usually concerns its twin.
  m["mount"] = {
      o("-n --no-mtab", "N'écrit pas dans /etc/mtab", hidden),
      o("--bind", "Montre aussi ce dossier à un autre endroit"),
      o("--rbind", "Comme --bind, avec ce qui est monté dessous", hidden),
      o("--move", "Déplace un montage à un autre endroit", hidden),
      o("--make-private", "Les montages faits dessous ne sont pas partagés", hidden),
      o("--make-shared", "Les montages faits dessous sont partagés", hidden),
      o("--make-slave", "Reçoit les montages de l'original sans lui rendre les siens", hidden),
      o("--make-unbindable", "Ne peut plus être montré ailleurs par --bind", hidden),
      o("--make-rprivate", "Comme --make-private, pour tout ce qui est dessous", hidden),
      o("--make-rshared", "Comme --make-shared, pour tout ce qui est dessous", hidden),
      o("--make-rslave", "Comme --make-slave, pour tout ce qui est dessous", hidden),
      o("--make-runbindable", "Comme --make-unbindable, pour tout ce qui est dessous", hidden),
      o("-O --test-opts", "Avec -a : seulement les systèmes de fichiers qui ont ces options", val("options") + hidden),
      o("--target", "Dossier où monter", val("dossier") + hidden),
      o("--target-prefix", "Dossier mis devant chaque point de montage", val("dossier") + hidden),
  };
  m["umount"] = {
      o("-n --no-mtab", "N'écrit pas dans /etc/mtab", hidden),
  };
  // Four spellings of one option: the first flag, -s, is its key, so code looking for this option
  // by key must ask for -s even when the line says --quiet.
  m["readlink"] = {
      o("-s -q --silent --quiet", "N'affiche pas les erreurs", hidden),
  };
  m["blkid"] = {
      o("-o --output", "Présentation (value, device, export, full, list)", val("présentation", "value")),
      o("-s --match-tag", "Seulement cette valeur (UUID, TYPE, LABEL…)", val("nom", "UUID")),
      o("-p --probe", "Lit le disque lui-même, sans le cache", hidden),
      o("-t --match-token", "Cherche le disque qui a cette valeur (LABEL=sauvegarde)", val("NOM=valeur") + hidden),
      o("-n --match-types", "Seulement ces types de systèmes de fichiers", val("types", "ext4") + hidden),
      o("-u --usages", "Seulement ces usages (filesystem, raid, crypto, other)", val("usages") + hidden),
  };
  m["lsblk"] = {
      o("-d --nodeps", "Seulement les disques, sans leurs partitions"),
      o("-n --noheadings", "Sans la ligne de titres", hidden),
  };
  m["unzip"] = {
      o("-x", "Sauf ces fichiers (les mots qui suivent)", val("fichiers") + hidden),
      o("-p", "Écrit les fichiers à l'écran, sans rien créer", hidden),
      o("-c", "Écrit les fichiers à l'écran, avec leurs noms", hidden),
      o("-f", "Remplace seulement les fichiers déjà là, par leur version plus récente", hidden),
      o("-u", "Comme -f, et extrait aussi les fichiers nouveaux", hidden),
      o("-t", "Vérifie l'archive sans rien extraire"),
      o("-j", "Sans les dossiers : tous les fichiers au même endroit", hidden),
      o("-C", "Noms cherchés sans tenir compte des majuscules", hidden),
      o("-v", "Liste détaillée du contenu", hidden),
      o("-a", "Convertit les fins de ligne des fichiers texte", hidden),
      o("-L", "Noms écrits en minuscules", hidden),
  };
  // The three tree options work together: -r names the column drawn as a tree, while -i and -p
  // name the columns holding each line's number and its parent's number.
  m["column"] = {
      o("-N --table-columns", "Noms des colonnes, séparés par des virgules", val("noms", "NOM,TAILLE")),
      o("-R --table-right", "Colonnes alignées à droite", val("colonnes") + hidden),
      o("-H --table-hide", "Colonnes cachées", val("colonnes") + hidden),
      o("-n --table-name", "Nom du tableau (pour -J)", val("nom") + hidden),
      o("-J --json", "Sortie en JSON (avec -N)", hidden),
      o("-r --tree", "Montre cette colonne en arbre", val("colonne") + hidden),
      o("-i --tree-id", "Colonne qui donne le numéro de chaque ligne (pour --tree)", val("colonne") + hidden),
      o("-p --tree-parent", "Colonne qui donne le numéro du parent (pour --tree)", val("colonne") + hidden),
  };
  // The sign is part of the flag, which keeps +f and -f apart although they share a letter. -F and
  // -r take optional values, so "-r5" repeats every 5 seconds while "-r 5" leaves 5 as a separate
  // word.
  m["lsof"] = {
      o("-a", "ET : toutes les conditions à la fois (sinon l'une ou l'autre)", hidden),
      o("-c", "Programmes dont le nom commence par ce texte", val("nom", "ssh")),
      o("-d", "Seulement ces descripteurs de fichiers", val("descripteurs") + hidden),
      o("+f", "Les noms donnés sont des systèmes de fichiers", hidden),
      o("-f", "Les noms donnés sont des fichiers, pas des systèmes de fichiers", hidden),
      o("-b", "Évite ce qui pourrait bloquer (disques réseau)", hidden),
      o("-w", "Sans les avertissements", hidden),
      o("-U", "Seulement les sockets Unix", hidden),
      o("-Q", "Ne signale pas d'échec quand rien n'est trouvé", hidden),
      o("-F", "Sortie pour un programme (ces champs)", val("champs", "", optional) + hidden),
      o("-r", "Recommence toutes les N secondes (15 par défaut)", val("secondes", "", optional) + hidden),
  };
  // -T is complete without a format: "-Tpdf" chooses PDF, but in "man -T ls" the word ls is still
  // the page to show.
  m["man"] = {
      o("-a --all", "Toutes les pages de ce nom, l'une après l'autre", hidden),
      o("-w --where --path", "Dit où est la page, sans l'afficher", hidden),
      o("-t", "Met en forme pour l'impression", hidden),
      o("-T --troff-device", "Format de sortie (pdf, ps, utf8…)", val("format", "", optional) + hidden),
      o("-l --local-file", "Lit ce fichier de manuel au lieu d'une page installée", hidden),
      o("--no-subpages", "Ne réunit pas man git log en git-log", hidden),
  };
  m["file"] = {
      o("-s --special-files", "Lit aussi les périphériques (les disques)", hidden),
  };
  m["dmesg"] = {
      o("-f --facility", "Seulement ces sources (kern, user, daemon…)", val("sources", "kern") + hidden),
  };
  // The separator may be glued to the flag, as in "pgrep -d, ssh", where the comma is the value
  // and ssh the name searched.
  m["pgrep"] = {
      o("-d --delimiter", "Séparateur entre les numéros", val("séparateur", ",") + attached + hidden),
  };
  m["bash"] = {
      o("-i", "Shell interactif (lit ~/.bashrc, montre une invite)", hidden),
  };
  m["sh"] = {
      o("-i", "Shell interactif (montre une invite)", hidden),
  };
  // Options of one group exclude each other, so -p cannot be combined with another option of this
  // record that is in the group "limite".
  m["ulimit"] = {
      o("-p", "Taille des tubes (en blocs de 512 octets)", group("limite") + hidden),
  };
  return m;
}

}  // namespace

// Changes the records in place, in one pass. It must run after the records it completes have been
// added to the list, since a record added later would not be reached. One record can receive
// options from its exact name and from its prefix.
void addMoreOptions(std::vector<CommandRecord>& commands) {
  // Built once before the loop rather than for each record. The map is const, so lookups go
  // through find: operator[] would insert an empty entry for each unknown name.
  const auto more = moreOptions();
  const std::vector<OptionRecord> quiet = {o("-q --quiet", "Moins de messages (-qq : presque aucun)", hidden)};
  const std::vector<OptionRecord> output = systemctlOutput();
  for (auto& r : commands) {
    // The lists describe the Unix tools, so PowerShell records must not receive them.
    if (r.shell != Shell::bash) continue;
    if (auto it = more.find(r.name); it != more.end()) addMissing(r, it->second);
    // The trailing space limits this to sub-commands: "apt install" matches, while a record named
    // "apt" or "apt-get install" does not.
    if (r.name.starts_with("apt ")) addMissing(r, quiet);
    if (r.name.starts_with("systemctl ")) addMissing(r, output);
    // The -b option is edited directly because adding a second one would have no effect: a flag
    // already in the record is kept as it stands. If the record has no -b, the loop changes
    // nothing.
    if (r.name == "journalctl") {
      // journalctl -b -1: the boot before this one.
      for (auto& opt : r.options) {
        // Compares the key, which is the first flag only; an option listing -b after another flag
        // would be passed over.
        if (opt.key() != "-b") continue;
        opt.desc = "Messages d'un démarrage (le dernier par défaut)";
        // A fresh value description replaces the whole previous one, so no earlier placeholder,
        // choice or suggestion survives.
        ValueSpec v;
        v.label = "démarrage";
        // "journalctl -b" is complete alone and means the latest boot. An optional value comes
        // only glued, so the separate word in "-b -1" is not taken here; the number option set
        // below handles it.
        v.optional = true;
        v.describe = describeBoot;
        opt.value = v;
      }
      r.number = "-b";
      // Keeps the minus sign of the numeric word: "-1" becomes -b with the value "-1", which
      // describeBoot words as the boot before. With NumberForm::digits the value would be "1",
      // described as the first boot of the journal, which is the opposite end.
      r.numberForm = NumberForm::signedDigits;
    }
  }
}

}  // namespace quillo::catalogue
