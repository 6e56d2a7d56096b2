// The Linux base records of the first five themes: files, text, archives, users and
// the apt family. They follow the core records of their categories and precede the complements.
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"

namespace quillo::catalogue {

namespace {

using namespace linuxShared;

// ---- fragments ----------------------------------------------------------------------------

// head and tail: a word such as -20 stands for -n 20.
CommandExtra lines() { return number("-n"); }

// ---- describers -----------------------------------------------------------------------------

// The sed script: a substitution (with nothing before the "s") or the deletion of a line or of
// a range. Composed in the current language.
std::optional<std::string> describeSed(const std::string& script) {
  static const Pattern substitution(R"(^(.*?)s([/|#,])(.*?)\2(.*?)\2([gipI\d]*)$)");
  // Matches a line number with an optional end that is a number or a literal $, followed by d.
  // Thus 3d, 3,7d and 5,$d match, while an address written as a regular expression, such as
  // /foo/d, does not.
  static const Pattern deletion(R"(^(\d+)(?:,(\d+|\$))?d$)");
  // A non-empty first group means an address stands before the s, as in 2s/a/b/. The sentence
  // below would then claim too much, since it speaks of every line, so such a script is passed
  // over and ends as nullopt.
  if (auto m = substitution.exec(script); m && (*m)[1].empty()) {
    // For s/ancien/nouveau/g the groups are: 2 the slash, 3 "ancien", 4 "nouveau", 5 "g". The
    // result is the replacement sentence followed by " partout".
    const std::string& flagsText = (*m)[5];
    bool everywhere = flagsText.find('g') != std::string::npos;
    // A number N replaces only the Nth match of each line; with g, the Nth and those after it.
    std::string number;
    // Digits are gathered wherever they stand among the flags, so 3g and g3 both give "3". Leading
    // zeros are then dropped, which lets 01 compare equal to "1" below.
    for (char ch : flagsText)
      if (ch >= '0' && ch <= '9') number += ch;
    while (number.size() > 1 && number.front() == '0') number.erase(0, 1);
    std::string where;
    // The number 1 is the default of sed, so it falls through to the plain wording: 1 reads as the
    // first match of each line and 1g as everywhere. Only from 2 on does the number appear:
    // s/a/b/3 gives only the third match, s/a/b/3g the third and those after it.
    if (!number.empty() && number != "1")
      where = everywhere ? tr(" (à partir de la {0}e fois sur chaque ligne)", {number})
                         : tr(" (seulement la {0}e fois sur chaque ligne)", {number});
    else
      where = tr(everywhere ? " partout" : " (première fois de chaque ligne)");
    return tr("remplace « {0} » par « {1} »", {(*m)[3], (*m)[4]}) + where;
  }
  // Reached when the script is no substitution, or is one with an address in front. The deletion
  // pattern is anchored at both ends, so a script with several commands does not match.
  if (auto m = deletion.exec(script)) {
    std::string out = tr("supprime la ligne {0}", {(*m)[1]});
    const std::string& end = (*m)[2];
    // The end is empty for a single line. 3,7d gives "supprime la ligne 3 à 7", and 5,$d gives
    // "supprime la ligne 5 à la fin", since $ is the last line for sed.
    if (!end.empty()) out += tr(" à ") + (end == "$" ? tr("la fin") : end);
    return out;
  }
  // No value means that the script has a form this function cannot put into words. A partial
  // sentence would mislead, so a new form needs its own pattern above.
  return std::nullopt;
}

// ---- risk rules -----------------------------------------------------------------------------

// Rule 1, sed: -i without a glued backup suffix edits the files with no copy.
std::vector<Notice> sedRule(const ParseContext& ctx) {
  // This relies on the sed record declaring -i as attached: in -i.bak the suffix belongs to the
  // option, while in "-i .bak" it is a separate word. An empty argument list therefore stands for
  // a bare -i.
  if (ctx.has("-i") && ctx.args("-i").empty())
    return {warn("in-place-edit",
                 "Les fichiers sont modifiés sans copie de sauvegarde. Avec -i.bak, une copie est gardée.")};
  return {};
}

// Rule 2, chown: a recursive change of owner on a broad target.
std::vector<Notice> chownRule(const ParseContext& ctx) {
  // Both conditions are needed: a broad target without -R gives no notice here. broad is asked
  // about the words of the argument named "files", so that name must stay the same as in the chown
  // record below.
  if (ctx.has("-R") && !broad(ctx.args("files"), BROAD_UNIX()).empty())
    return {
        danger("broad-target", "Changer le propriétaire d'une cible aussi large peut rendre le système inutilisable.")};
  return {};
}

// Rule 3, usermod: -G without -a replaces every other group of the user (with -r, it removes the
// user from the groups named).
std::vector<Notice> usermodRule(const ParseContext& ctx) {
  // Order matters here. This case takes -G alone, as in usermod -G docker marie, so the test that
  // follows is reached with -G and without -r only when -a is present.
  if (ctx.has("-G") && !ctx.has("-a") && !ctx.has("-r"))
    return {danger("group-removal", "Sans -a, l'utilisateur est retiré de tous ses autres groupes, y compris sudo.")};
  // Here the user keeps the present groups and gains those named, as in usermod -aG docker marie.
  // What remains to check is which groups are gained, and adminGroup is given that list.
  if (ctx.has("-G") && !ctx.has("-r")) {
    const auto& user = ctx.args("user");
    // The user may still be missing while the command is being written. Calling front() on an
    // empty vector is undefined behaviour, so an empty name is passed instead.
    return linuxShared::adminGroup(user.empty() ? std::string() : user.front(), ctx.args("-G"));
  }
  return {};
}

// adduser marie sudo: the second word is a group the user joins.
std::vector<Notice> adduserRule(const ParseContext& ctx) {
  // The names "user" and "group" are those of the arguments in the adduser record. With a single
  // word, as in adduser marie, there is no group word and the group list passed on holds nothing
  // from the command.
  const auto& user = ctx.args("user");
  return linuxShared::adminGroup(user.empty() ? std::string() : user.front(), ctx.args("group"));
}

// An option list followed by the two form-only output options.
Items<OptionRecord> withSaveTo(Items<OptionRecord> options) {
  // The list is taken by value, so the caller's braced options are extended in place and handed
  // back. The command's own options keep their order and stay ahead of the added ones.
  for (auto& opt : saveTo()) options.push_back(std::move(opt));
  return options;
}

}  // namespace

// Each statement appends one record to the vector of its theme, so the order of the statements is
// the order of the records. Nothing is cleared first, and a second call on the same themes would
// add every record again. A record gives the name, the summary, the search words, the options, the
// arguments and then the extras. The quoted names of options and arguments also serve as keys: the
// rules above and calls such as replaces("script") refer to them, so rename both sides together.
void addLinuxFilesBase(LinuxThemes& themes) {
  // ---- files: "Fichiers et dossiers" ---------------------------------------------------------
  const char* const files = "Fichiers et dossiers";
  // The files named need not exist yet. In bash an unmatched pattern such as *.txt stays as it is,
  // and touch would then create a file with that very name; noGlob is set on the argument.
  themes.files.push_back(
      c(files, "touch", "Crée un fichier vide, ou met à jour sa date.", "créer fichier vide nouveau date",
        {
            o("-c --no-create", "Ne crée pas les fichiers absents"),
            o("-d --date", "Utilise cette date au lieu de maintenant", val("date", "2026-01-31 08:00")),
            o("-r --reference", "Prend la date de ce fichier", val("fichier") + hidden),
            o("-a", "Change seulement la date d'accès", hidden),
            o("-m", "Change seulement la date de modification", hidden),
        },
        {
            arg("files", "Fichiers à créer", "notes.txt", must + many + noGlob),
        }));

  // cd has to be a shell builtin, because a separate program could not change the current folder
  // of the shell that started it. The path is not marked must: cd alone goes to the home folder,
  // and cd - to the previous one.
  themes.files.push_back(c(files, "cd", "Change de dossier.", "aller dossier changer répertoire naviguer", {},
                           {
                               arg("path", "Dossier où aller", "~/Documents", dash("revient au dossier précédent")),
                           },
                           builtin));

  // The default named for -L holds for the shell builtin. The separate pwd program of GNU
  // coreutils resolves symbolic links by default, so the builtin mark and this label belong
  // together.
  themes.files.push_back(c(files, "pwd", "Affiche le dossier actuel.", "dossier actuel où chemin répertoire",
                           {
                               o("-P", "Affiche le chemin réel, sans les liens symboliques"),
                               o("-L", "Garde les liens symboliques dans le chemin (par défaut)", hidden),
                           },
                           {}, builtin));

  // The existing file comes first and the new link second. The link may be left out: ln -s
  // /opt/app/bin/app creates a link called app in the current folder. -n matters with -f, since
  // without it a link that already points to a folder is followed and the new link lands inside
  // that folder.
  themes.files.push_back(c(files, "ln", "Crée un lien vers un fichier ou un dossier.",
                           "lien raccourci symbolique créer",
                           {
                               o("-s --symbolic", "Crée un lien symbolique (un raccourci)"),
                               o("-f --force", "Remplace le lien s'il existe déjà"),
                               o("-n --no-dereference", "Traite un lien vers un dossier comme un fichier", hidden),
                               o("-v --verbose", "Affiche chaque lien créé"),
                           },
                           {
                               arg("target", "Fichier d'origine", "/opt/app/bin/app", must),
                               arg("link", "Nom du lien", "~/bin/app"),
                           }));

  // ---- text: "Texte" -------------------------------------------------------------------------
  const char* const text = "Texte";
  // echo takes a word as options only when nothing but n, e and E follows the dash. The pattern
  // marks the other dashed words as text: -ne is refused by the lookahead and stays an option,
  // while -name, -5 and a lone dash match and are printed.
  themes.text.push_back(c(text, "echo", "Affiche du texte, ou l'écrit dans un fichier.",
                          "écrire texte créer fichier afficher",
                          withSaveTo({
                              o("-n", "Sans retour à la ligne final"),
                              o("-e", "Interprète \\n (ligne) et \\t (tabulation)"),
                              o("-E", "N'interprète pas les caractères spéciaux", hidden),
                          }),
                          {
                              arg("text", "Texte", "Bonjour", many + noGlob + one),
                          },
                          noDash + positional("^-(?![neE]+$)")));

  themes.text.push_back(c(text, "nano", "Ouvre un fichier dans un éditeur simple.",
                          "éditer modifier fichier éditeur texte ouvrir",
                          {
                              o("-l --linenumbers", "Affiche les numéros de ligne"),
                              o("-B --backup", "Garde une copie de sauvegarde du fichier"),
                              o("-v --view", "Lecture seule : empêche les modifications"),
                              o("+", "Ouvre le fichier à cette ligne (et colonne)",
                                val("ligne,colonne", "12,3", describe(values::lineColumn)) + attached + hidden),
                          },
                          {
                              arg("files", "Fichier à ouvrir ou à créer", "notes.txt", many + one),
                          }));

  // Several files are written one after the other in the order given. A lone dash among them
  // stands for standard input, so piped text can be placed between two files.
  themes.text.push_back(
      c(text, "cat", "Affiche le contenu de fichiers.", "afficher lire contenu fichier concaténer",
        withSaveTo({
            o("-n --number", "Numérote les lignes"),
            o("-s --squeeze-blank", "Réduit les lignes vides répétées à une seule", hidden),
            o("-A --show-all", "Montre les caractères invisibles (tabulations, fins de ligne)"),
        }),
        {
            arg("files", "Fichiers", "notes.txt", many + dash("l'entrée standard (ce qui arrive par « | »)")),
        }));

  // The capitals in the long names count: for less, --LINE-NUMBERS is -N while --line-numbers is
  // -n, which turns the numbers off. Do not bring these spellings to lower case.
  themes.text.push_back(c(text, "less", "Affiche un fichier page par page (q pour quitter).",
                          "lire afficher page défiler fichier long",
                          {
                              o("-N --LINE-NUMBERS", "Affiche les numéros de ligne"),
                              o("-S --chop-long-lines", "Coupe les lignes longues au lieu de les replier"),
                              o("-i --ignore-case", "Cherche sans tenir compte des majuscules"),
                              o("-R --RAW-CONTROL-CHARS", "Affiche les couleurs", hidden),
                          },
                          {
                              arg("files", "Fichier", "/var/log/syslog", many + one),
                          }));

  // The flag given to headCount is false for lines and true for bytes. The sign matters too: head
  // -n -5 shows all but the last five lines. Through lines(), head -20 journal.log is read as head
  // -n 20 journal.log.
  themes.text.push_back(
      c(text, "head", "Affiche le début d'un fichier.", "début premières lignes fichier",
        {
            o("-n --lines", "Nombre de lignes à afficher",
              val("lignes", "20", describe([](const std::string& v) { return values::headCount(v, false); }))),
            o("-c --bytes", "Nombre d'octets à afficher",
              val("octets", "", describe([](const std::string& v) { return values::headCount(v, true); })) + hidden),
        },
        {
            arg("files", "Fichiers", "journal.log", many + dash("l'entrée standard (ce qui arrive par « | »)")),
        },
        lines()));

  themes.text.push_back(
      c(text, "tail", "Affiche la fin d'un fichier.", "fin dernières lignes journal suivre",
        {
            o("-n --lines", "Nombre de lignes à afficher",
              val("lignes", "20", describe([](const std::string& v) { return values::tailCount(v, false); }))),
            o("-f --follow", "Suit le fichier : affiche les nouvelles lignes en direct"),
            o("-F", "Suit le fichier même s'il est remplacé (rotation des journaux)", hidden),
            o("-c --bytes", "Nombre d'octets à afficher",
              val("octets", "", describe([](const std::string& v) { return values::tailCount(v, true); })) + hidden),
        },
        {
            arg("files", "Fichiers", "/var/log/syslog", many + dash("l'entrée standard (ce qui arrive par « | »)")),
        },
        lines()));

  // The options can be combined, as in wc -l -w, so they share no group. -m and -c differ as soon
  // as a character takes several bytes: in UTF-8 an é counts as one character and two bytes.
  themes.text.push_back(c(text, "wc", "Compte les lignes, les mots et les caractères.",
                          "compter nombre lignes mots caractères",
                          {
                              o("-l --lines", "Compte seulement les lignes"),
                              o("-w --words", "Compte seulement les mots"),
                              o("-m --chars", "Compte seulement les caractères"),
                              o("-c --bytes", "Compte seulement les octets", hidden),
                          },
                          {
                              arg("files", "Fichiers", "rapport.txt", many),
                          }));

  // -n and -h share a group because they are two readings of the same text: for 2K and 1G, -n
  // compares 2 with 1 and puts 1G first, while -h puts 2K first. -o may name one of the input
  // files, since sort reads everything before writing; a shell redirection would empty that file
  // first.
  themes.text.push_back(c(text, "sort", "Trie les lignes d'un fichier.", "trier ordre classer lignes alphabétique",
                          withSaveTo({
                              o("-n --numeric-sort", "Trie les nombres selon leur valeur", group("ordre")),
                              o("-h --human-numeric-sort", "Trie les tailles lisibles (2K, 1G)", group("ordre")),
                              o("-r --reverse", "Inverse l'ordre du tri"),
                              o("-u --unique", "Supprime les lignes en double"),
                              o("-k --key", "Colonne qui sert au tri", val("colonne", "2")),
                              o("-t --field-separator", "Séparateur des colonnes", val("séparateur", ",")),
                              o("-o --output", "Écrit le résultat dans ce fichier", val("fichier") + hidden),
                          }),
                          {
                              arg("files", "Fichiers", "noms.txt", many),
                          }));

  // With -e the script no longer comes as a plain word, so the first word is already a file.
  // replaces("script") expresses this and keeps the mandatory script from being asked for twice.
  // -i is attached because sed accepts its suffix only when glued, as in -i.bak.
  themes.text.push_back(
      c(text, "sed", "Remplace ou supprime du texte dans des fichiers.", "remplacer modifier texte substituer",
        {
            o("-i --in-place", "Modifie directement les fichiers", attached),
            o("-E -r --regexp-extended", "Expressions régulières étendues"),
            o("-n --quiet --silent", "N'affiche que ce qui est demandé", hidden),
            o("-e --expression", "Modification à appliquer", val("modification") + replaces("script") + hidden),
        },
        {
            arg("script", "Modification", "s/ancien/nouveau/g", must + describe(describeSed)),
            arg("files", "Fichiers", "config.txt", many),
        },
        check(sedRule)));

  // The number of context lines is optional and has to be joined, as in --unified=5; a separate 5
  // would be taken for a file. The order of the two files matters: in the unified format, lines
  // only in the first are marked with a minus and lines only in the second with a plus.
  themes.text.push_back(
      c(text, "diff", "Compare deux fichiers ou deux dossiers.", "comparer différences fichiers dossiers",
        {
            o("-u --unified", "Affichage unifié, avec les lignes autour (format des correctifs)", attached),
            o("-y --side-by-side", "Affiche les deux fichiers côte à côte"),
            o("-r --recursive", "Compare aussi les sous-dossiers"),
            o("-q --brief", "Dit seulement si les fichiers diffèrent"),
            o("-i --ignore-case", "Ignore les majuscules"),
            o("-w --ignore-all-space", "Ignore les espaces"),
        },
        {
            arg("first", "Premier fichier", "ancien.txt", must),
            arg("second", "Second fichier", "nouveau.txt", must),
        }));

  // ---- archives: "Archives" ------------------------------------------------------------------
  const char* const archives = "Archives";
  // The same two arguments serve three tasks, so their labels follow the option: with -d the files
  // are names inside the archive to take out, and with -u an archive is brought up to date.
  // Without -r, a folder is added without its contents.
  themes.archives.push_back(
      c(archives, "zip", "Crée une archive .zip.", "compresser archive zip regrouper",
        {
            o("-r", "Ajoute les dossiers avec tout leur contenu"),
            o("-e", "Protège l'archive par un mot de passe"),
            o("-9", "Compression maximale (plus lente)"),
            o("-q", "N'affiche rien pendant le travail"),
            o("-d --delete", "Retire ces fichiers de l'archive", hidden),
            o("-u --update", "Ajoute seulement les fichiers nouveaux ou modifiés", hidden),
        },
        {
            arg("archive", "Archive à créer", "photos.zip",
                must + labelWhen("-d", "Archive à modifier") + labelWhen("-u", "Archive à mettre à jour")),
            arg("files", "Fichiers à ajouter", "photos/",
                must + many + labelWhen("-d", "Fichiers à retirer de l'archive")),
        }));

  // -n and -o answer the same question in opposite ways, hence the shared group; with neither,
  // unzip asks for each file that exists. The names to extract are looked up inside the archive,
  // so a pattern must reach unzip without being expanded by the shell against the current folder.
  themes.archives.push_back(c(archives, "unzip", "Extrait une archive .zip.",
                              "décompresser extraire archive zip ouvrir",
                              {
                                  o("-l", "Affiche le contenu sans extraire"),
                                  o("-n", "N'écrase jamais les fichiers existants", group("ecrase")),
                                  o("-o", "Écrase les fichiers existants sans demander", group("ecrase")),
                                  o("-q", "N'affiche rien pendant le travail"),
                                  o("-d", "Dossier où extraire", val("dossier", "~/Documents/photos")),
                              },
                              {
                                  arg("archive", "Archive", "photos.zip", must),
                                  arg("files", "Fichiers à extraire (tous par défaut)", "photo1.jpg", many + noGlob),
                              }));

  // ---- users: "Droits et utilisateurs" -------------------------------------------------------
  const char* const users = "Droits et utilisateurs";
  // With --reference the owner is copied from another file and no owner word is written, so the
  // first plain word is already a target. chownRule reads -R and "files" from this record.
  themes.users.push_back(
      c(users, "chown", "Change le propriétaire de fichiers.", "propriétaire changer utilisateur groupe droits",
        {
            o("-R --recursive", "Applique aussi à tout le contenu des dossiers"),
            o("-v --verbose", "Affiche chaque fichier traité"),
            o("-h --no-dereference", "Change le lien lui-même, pas sa cible", hidden),
            o("--reference", "Copie le propriétaire de ce fichier", val("fichier") + replaces("owner") + hidden),
        },
        {
            arg("owner", "Propriétaire, ou propriétaire:groupe", "marie:marie", must),
            arg("files", "Fichiers", "~/partage", must + many),
        },
        sudo + check(chownRule)));

  // Without a name, passwd acts on the account of the person who runs it, which needs no sudo; the
  // record does not set it. The notice for -d is attached to the option itself, so no rule
  // function is needed.
  themes.users.push_back(c(users, "passwd", "Change un mot de passe.", "mot de passe changer compte verrouiller",
                           {
                               o("-l --lock", "Verrouille le compte"),
                               o("-u --unlock", "Déverrouille le compte"),
                               o("-e --expire", "Oblige à changer de mot de passe à la prochaine connexion"),
                               o("-d --delete", "Supprime le mot de passe",
                                 hidden + warnText("password-removal", "Le compte n'aura plus de mot de passe.")),
                           },
                           {
                               arg("user", "Utilisateur (vous par défaut)", "marie"),
                           }));

  // The number of words decides the task: adduser marie creates the account, adduser marie docker
  // adds an existing user to an existing group. --ingroup is something else, as it sets the main
  // group of an account being created; adduserRule looks only at the second word.
  themes.users.push_back(c(users, "adduser", "Crée un utilisateur, ou l'ajoute à un groupe.",
                           "créer ajouter utilisateur compte groupe",
                           {
                               o("--ingroup", "Groupe principal du nouvel utilisateur", val("groupe", "users")),
                               o("--disabled-password", "Sans mot de passe (connexion par clé SSH seulement)", hidden),
                               o("--system", "Crée un utilisateur système, pour un service", hidden),
                           },
                           {
                               arg("user", "Utilisateur", "marie", must),
                               arg("group", "Groupe où l'ajouter (s'il existe déjà)", "docker"),
                           },
                           sudo + check(adduserRule)));

  // As with adduser, a second word changes the task: deluser marie docker only takes marie out of
  // the group and keeps the account. The notice depends on --remove-home alone, since without it
  // the personal folder stays by default.
  themes.users.push_back(
      c(users, "deluser", "Supprime un utilisateur, ou le retire d'un groupe.",
        "supprimer retirer utilisateur compte groupe",
        {
            o("--remove-home", "Supprime aussi son dossier personnel",
              warnText("data-loss", "Tous les fichiers personnels de cet utilisateur seront supprimés.")),
        },
        {
            arg("user", "Utilisateur", "marie", must),
            arg("group", "Groupe dont le retirer", "docker"),
        },
        sudo));

  // -a and -r only say how the list of -G is applied, so they are used with it. The list is one
  // word with commas, as in -aG docker,video. usermodRule reads these three options by their short
  // names. Locking and unlocking exclude each other through their group.
  themes.users.push_back(
      c(users, "usermod", "Modifie un compte utilisateur.", "modifier utilisateur compte groupe ajouter shell",
        {
            o("-a --append", "Ajoute aux groupes sans retirer les autres (avec -G)"),
            o("-r --remove", "Retire l'utilisateur des groupes donnés par -G, sans toucher aux autres"),
            o("-G --groups", "Groupes de l'utilisateur", val("groupes", "docker")),
            o("-s --shell", "Interpréteur de commandes à la connexion", val("shell", "/bin/bash")),
            o("-L --lock", "Verrouille le compte", group("verrou")),
            o("-U --unlock", "Déverrouille le compte", group("verrou")),
        },
        {
            arg("user", "Utilisateur", "marie", must),
        },
        sudo + check(usermodRule)));

  // id prints one kind of information at a time, so -u and -G share a group. -n only changes how
  // that choice is shown and stays outside it: id -Gn marie lists the group names.
  themes.users.push_back(c(users, "id", "Affiche l'identité et les groupes d'un utilisateur.",
                           "identité utilisateur groupes uid",
                           {
                               o("-u --user", "Affiche seulement le numéro d'utilisateur", group("quoi")),
                               o("-G --groups", "Affiche seulement les numéros des groupes", group("quoi")),
                               o("-n --name", "Affiche les noms au lieu des numéros (avec -u ou -G)"),
                           },
                           {
                               arg("user", "Utilisateur (vous par défaut)", "marie"),
                           }));

  // ---- packages: "Mises à jour et logiciels", the apt family ---------------------------------
  themes.packages.push_back(apt("update", "Actualise la liste des logiciels disponibles, sans rien installer.",
                                "actualiser liste logiciels dépôts mise à jour", {}, {}, sudo));

  // upgrade works from the package lists last fetched by apt update, so old lists hide newer
  // versions. It removes no installed package; an update that would need a removal is held back.
  themes.packages.push_back(apt("upgrade", "Installe les mises à jour.", "mettre à jour mises à jour logiciels système",
                                {refresh(), yes(), simulate()}, {}, sudo));

  // Unlike upgrade, this command may remove packages to complete the update. The older name
  // dist-upgrade does the same work, and both of its spellings are tied to this record.
  themes.packages.push_back(apt("full-upgrade", "Installe toutes les mises à jour, quitte à retirer des logiciels.",
                                "mettre à jour complète système version", {refresh(), yes(), simulate()}, {},
                                aliases({"apt dist-upgrade", "apt-get dist-upgrade"}) + sudo));

  // -f repairs what is already half installed and can run without a package name, so it replaces
  // the "packages" argument. For a local file the ./ is needed: without a slash, apt looks for a
  // package of that name in its sources.
  themes.packages.push_back(apt("install", "Installe des logiciels.", "installer ajouter programme paquet deb",
                                {
                                    refresh(),
                                    yes(),
                                    simulate(),
                                    o("--reinstall", "Réinstalle même si déjà présent"),
                                    o("--no-install-recommends", "Sans les logiciels recommandés"),
                                    o("-f --fix-broken", "Répare les installations cassées", replaces("packages")),
                                },
                                {pkg("Logiciels, ou fichier ./nom.deb")}, sudo));

  // With --purge this does the same as the purge record that follows, which is why that one does
  // not offer the option.
  themes.packages.push_back(apt("remove", "Désinstalle des logiciels, en gardant leur configuration.",
                                "désinstaller supprimer enlever programme paquet",
                                {yes(), simulate(), o("--purge", "Supprime aussi leur configuration")},
                                {pkg("Logiciels")}, sudo));

  themes.packages.push_back(apt("purge", "Désinstalle des logiciels et leur configuration.",
                                "désinstaller supprimer configuration programme paquet", {yes(), simulate()},
                                {pkg("Logiciels")}, sudo));

  // It takes no names: apt chooses the packages that were installed automatically as dependencies
  // and that nothing needs any more. The simulation is useful here, as the list is not known
  // beforehand.
  themes.packages.push_back(apt("autoremove", "Supprime les logiciels devenus inutiles.",
                                "nettoyer supprimer inutiles dépendances",
                                {yes(), simulate(), o("--purge", "Supprime aussi leur configuration")}, {}, sudo));

  // Only the downloaded package files are deleted, so installed software keeps working; a later
  // reinstallation may have to download them again.
  themes.packages.push_back(apt("clean", "Efface les fichiers d'installation déjà téléchargés.",
                                "nettoyer cache place disque téléchargés", {}, {}, sudo));

  // Searching only reads the lists, so sudo is absent. The alias list is empty because apt-get has
  // no search command. With several words, apt keeps the packages that match all of them.
  themes.packages.push_back(
      apt("search", "Cherche un logiciel à installer.", "chercher trouver logiciel paquet disponible", {},
          {arg("words", "Mots à chercher", "éditeur photo", must + many + noGlob + one)}, aliases({})));

  // Here too the alias list is empty, as apt-get has no list command. A filter such as firefox* is
  // meant for package names, so the shell must not expand it against local files.
  themes.packages.push_back(
      apt("list", "Liste les logiciels.", "lister logiciels installés paquets",
          {
              o("--installed", "Seulement les logiciels installés", group("liste")),
              o("--upgradable --upgradeable", "Seulement ceux qui ont une mise à jour", group("liste")),
          },
          {arg("packages", "Nom à filtrer", "firefox", many + noGlob + one)}, aliases({})));
}

}  // namespace quillo::catalogue
