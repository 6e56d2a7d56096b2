/*
 * Builds records for Linux terminal commands, with French texts, and appends them to six theme
 * lists held by the caller. Each theme function fills a local vector and returns it, and the entry
 * point at the end moves the records into the matching list. Small constructors produce the
 * records of command families that share options. Rules attached with check() read a parsed
 * command and return notices, while describers attached with describe() turn one typed value into
 * words or decline with nullopt. Rules, describers and records are tied together by plain strings
 * such as "vars", "script" or "-f", so renaming one means renaming it everywhere it is read.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using linuxShared::commandToRun;
using linuxShared::keep;
using linuxShared::levels;
using linuxShared::names;
using linuxShared::pkg;

// ---- risk rules -----------------------------------------------------------------------------

// export: a PATH written without $PATH replaces the whole search path of the terminal.
std::vector<Notice> exportRule(const ParseContext& ctx) {
  // The ^ anchor limits the rule to the variable PATH itself: MANPATH=/x does not match. As a
  // static local, the pattern is built at the first call and reused afterwards.
  static const Pattern setsPath(R"(^PATH=)");
  // The brace is optional, so PATH=$PATH:/opt/outil/bin and PATH=${PATH}:/opt/outil/bin both count
  // as keeping the old search path.
  static const Pattern keepsPath(R"(\$\{?PATH)");
  // "vars" is the argument name declared by the export record. For export LANG=C PATH=/opt/bin,
  // the first value fails setsPath and is passed over; the second sets PATH without mentioning the
  // old one and triggers the notice.
  for (const auto& value : ctx.args("vars"))
    if (setsPath.test(value) && !keepsPath.test(value))
      return {
          // Returning from inside the loop gives one notice at most, even when several values
          // replace PATH.
          danger("path-lost", "Sans $PATH dans la valeur, le terminal ne trouvera plus les commandes habituelles.")};
  // An empty list means that there is nothing to report. export -p with no variable also ends
  // here, since the loop has no value to visit.
  return {};
}

// unset HISTFILE: the commands of this terminal are no longer written to the history file.
std::vector<Notice> unsetRule(const ParseContext& ctx) {
  // With -f the names are functions, so a function that happens to be called HISTFILE has no
  // bearing on the history. This exit must stay ahead of the search below.
  if (ctx.has("-f")) return {};
  // This local variable hides the names() helper brought in by the using declaration above, so the
  // helper cannot be called by its short name inside this function.
  const auto& names = ctx.args("names");
  // Whole words are compared, with case: unset LANG HISTFILE is caught through its second name,
  // whereas HISTFILESIZE is a different variable and is not.
  if (std::find(names.begin(), names.end(), "HISTFILE") != names.end())
    return {warn("history-off", "Les commandes de ce terminal ne seront pas enregistrées dans l'historique.")};
  return {};
}

// awk: system(…) in the program runs commands that the explanation cannot see.
std::vector<Notice> awkRule(const ParseContext& ctx) {
  // Blanks are allowed before the parenthesis, so system("ls") and system ("ls") are both found,
  // anywhere in the program.
  static const Pattern runsCommands(R"(system\s*\()");
  // The key must stay equal to the name of the awk record's first argument, which holds the
  // program; the data files are under another name.
  const auto& program = ctx.args("script");
  // The list can be empty, because the -f option of awk is declared as replacing "script". Calling
  // front() on an empty vector is undefined behaviour, so the emptiness test has to come first.
  if (!program.empty() && runsCommands.test(program.front()))
    return {danger("runs-unanalysed", "Ce programme lance d'autres commandes, non analysées.")};
  return {};
}

// chgrp: a recursive change of group on a system-wide target.
std::vector<Notice> chgrpRule(const ParseContext& ctx) {
  // The targets are looked at only when -R is present: chgrp www-data / without it changes a
  // single folder and gives no notice. Only the emptiness of the result of broad() counts, so one
  // matching target among several is enough.
  if (ctx.has("-R") && !broad(ctx.args("files"), BROAD_UNIX()).empty())
    return {danger("broad-target", "Changer le groupe d'une cible aussi large peut rendre le système inutilisable.")};
  return {};
}

// useradd: without -m an ordinary user gets no home folder (system accounts, -r, need none).
std::vector<Notice> useraddRule(const ParseContext& ctx) {
  // Both options must be missing for the notice to appear. useradd marie gets it; useradd -m marie
  // and useradd -r marie do not.
  if (!ctx.has("-m") && !ctx.has("-r"))
    return {warn("no-home-folder", "Sans -m, l'utilisateur n'aura pas de dossier personnel.")};
  return {};
}

// ---- value describers -----------------------------------------------------------------------

// awk: a program that only prints fields reads as the list of those fields.
std::optional<std::string> describeAwk(const std::string& program) {
  // The anchors demand that the whole program be one print block made of fields. {print $1, $NF}
  // matches with "$1, $NF" as group 1, while {print}, /root/{print $1} and {print $1; print $2} do
  // not.
  static const Pattern printFields(R"(^\{\s*print\s+((?:\$\w+[,\s]*)+)\}$)");
  auto m = printFields.exec(program);
  // nullopt tells the caller that this program has no short reading. Anything beyond a plain list
  // of fields goes this way rather than being described in part.
  if (!m) return std::nullopt;
  // The reference points into the match object, so m has to stay alive and unchanged for as long
  // as list is used.
  const std::string& list = (*m)[1];
  // Accepts the characters that \w accepts in the pattern, so the scan below cuts a field name
  // where the expression did. The explicit ASCII ranges also avoid std::isalnum, which depends on
  // the locale and is undefined for negative char values such as UTF-8 bytes.
  auto isWordChar = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
  };
  std::vector<std::string> fields;
  // Walks the captured list from one dollar sign to the next. With "$1, $NF", the sign at index 0
  // gives the field "1" and the sign at index 4 gives "NF"; the comma and the blank between them
  // are skipped.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != '$') continue;
    // The scan starts just after the dollar sign. The pattern requires at least one word character
    // there, so the field name is never empty.
    std::size_t end = i + 1;
    while (end < list.size() && isWordChar(list[end])) ++end;
    // Takes the name without its dollar sign: for "$NF" at index 4, end stops at 7 and the length
    // is 7 - 4 - 1 = 2.
    std::string field = list.substr(i + 1, end - i - 1);
    // In awk, $0 is the whole line and NF holds the number of fields, so $NF is the last one.
    // Other names are kept as typed: $3 becomes "la colonne 3".
    if (field == "0")
      fields.push_back(tr("toute la ligne"));
    else if (field == "NF")
      fields.push_back(tr("la dernière colonne"));
    else
      fields.push_back(tr("la colonne {0}", {field}));
    // Moves to the last character of the field, since the ++i of the loop then lands on the first
    // character after it. Setting i to end would skip that character, and in "$1$2" it is the next
    // dollar sign.
    i = end - 1;
  }
  // The fields are already translated one by one, so only the sentence around them is translated
  // here. {print $1, $NF} gives "affiche la colonne 1, la dernière colonne".
  return tr("affiche {0}", {text::join(fields, ", ")});
}

// su: a lone "-" is the old spelling of -l.
std::optional<std::string> describeSuUser(const std::string& value) {
  // The comparison covers the whole value, so a user name that merely contains a hyphen is not
  // taken for the login switch.
  if (value == "-") return std::string("session complète, comme -l");
  // An ordinary name such as marie needs no explanation and gets none.
  return std::nullopt;
}

// flatpak: a word without a dot is a remote (flathub) or a short name, not an application id.
std::optional<std::string> describeApp(const std::string& value) {
  // flathub has no dot and receives the note; org.videolan.VLC has dots and falls through to
  // nullopt.
  if (value.find('.') == std::string::npos) return std::string("dépôt ou nom court");
  return std::nullopt;
}

// umask: a number lists the rights taken away from new files; a symbolic mode (a+r, u=rwx,g=rx)
// says the rights they are given.
std::optional<std::string> umaskMode(const std::string& value) {
  // Three or four octal digits mark the numeric form. The anchors keep symbolic values such as
  // u=rwx,g=rx out of it.
  static const Pattern numeric(R"(^[0-7]{3,4}$)");
  // describeMode() does the reading for both forms. What differs for umask is the sense of the
  // result: the same digits grant rights with chmod and withhold them here.
  auto rights = describeMode(value);
  // A value that describeMode() cannot read stays without description, and this test must come
  // before the optional is dereferenced below.
  if (!rights) return std::nullopt;
  // For 022, the text obtained for those digits is placed after "retire : ", so the reader sees
  // rights being withheld rather than granted.
  if (numeric.test(value)) return tr("retire : {0}", {*rights});
  // Reached by the other modes that describeMode() can read, such as u=rwx,g=rx. They state what
  // new files receive, so the text is returned without the prefix.
  return *rights;
}

// ---- constructors of this theme file --------------------------------------------------------

// sha256sum and md5sum: the same checksum record.
CommandRecord sums(std::string_view name, std::string_view summary) {
  // Name and summary are the parts that vary. A change to the options or keywords here therefore
  // affects both checksum commands at once.
  return c("Texte", name, summary, "empreinte vérifier somme contrôle téléchargement iso intègre",
           {
               o("-c --check", "Vérifie les fichiers à partir d'une liste d'empreintes"),
               o("--quiet", "N'affiche que les fichiers en erreur (avec -c)", hidden),
           },
           {
               arg("files", "Fichiers", "image.iso", many),
           });
}

// gzip, xz and bzip2: -d and -k first, the compressor's own options, -v last.
CommandRecord compress(std::string_view name, std::string_view summary, std::string_view extension,
                       Items<OptionRecord> own) {
  // These two come first whichever compressor is being built. The order of this vector is the
  // order in which the options enter the record.
  Items<OptionRecord> options = {
      o("-d --decompress", "Décompresse au lieu de compresser"),
      o("-k --keep", "Garde le fichier d'origine"),
  };
  // The compressor's own options must be in place before the levels are generated, because the
  // duplicate test below looks at what the vector already holds.
  options.insert(options.end(), own.begin(), own.end());
  // The numbering starts at 0 for xz, whose presets include -0, and at 1 for gzip and bzip2. A
  // generated level is added only if no option already present has the same key, so a level
  // written by hand, such as "-9 --best" for gzip, keeps its own wording and flags. The key is
  // compared before the record is moved from.
  for (auto& level : levels(name == "xz" ? 0 : 1))
    if (std::none_of(options.begin(), options.end(), [&](const OptionRecord& r) { return r.key() == level.key(); }))
      options.push_back(std::move(level));
  // Added after the level loop, so that it closes the list whatever the number of levels kept.
  options.push_back(o("-v --verbose", "Affiche le détail"));
  // A std::string is needed to join the extension to the literals below with +. The extension
  // carries its own dot: ".xz" turns "journal.log" into "journal.log.xz".
  const std::string ext(extension);
  // must and many go together on the argument: at least one file is expected and several are
  // accepted. The options vector is moved into the call and must not be used after it.
  return c("Archives", name, summary, "compresser décompresser " + ext + " archive", std::move(options),
           {
               arg("files", "Fichiers", "journal.log" + ext, must + many),
           });
}

// 7-Zip: "7z" and a command letter; options are whole words (-ophotos, -psecret), and the
// archive comes before the switches.
CommandRecord seven(std::string_view letter, std::string_view summary, std::string_view keywords,
                    Items<OptionRecord> own, Items<ArgRecord> args) {
  // own is a by-value copy, so adding to it leaves the caller's list alone. -y comes after the
  // options of each command letter, and is the single option when that list is empty, as for "7z
  // l".
  own.push_back(o("-y", "Répond oui à toutes les questions"));
  // The letter is part of the record's name, so "7z a", "7z x" and "7z l" are three separate
  // records. They share the manual page 7z, since the letters have no page of their own.
  return c("Archives", "7z " + std::string(letter), summary, keywords, std::move(own), std::move(args),
           exact + argsFirst + man("7z"));
}

// The password switch: glued to -p, or asked for by 7-Zip when -p stands alone (the form writes
// it alone, so that the password stays out of the command line and the shell history).
OptionRecord sevenPassword() { return o("-p", "Mot de passe (demandé ensuite si rien n'est collé)", attached); }

// Joins the subcommand to the name, giving "snap install" for "install". The last three parameters
// have defaults, so a subcommand without options or arguments, such as list, needs three texts
// only. Marks such as sudo are not added here: each caller passes them in extra when its
// subcommand needs them.
CommandRecord snap(std::string_view sub, std::string_view summary, std::string_view keywords,
                   Items<OptionRecord> options = {}, Items<ArgRecord> args = {}, const CommandExtra& extra = {}) {
  // The explicit std::string conversion makes the + possible, and the two lists, received by
  // value, are moved on rather than copied a second time.
  return c("Mises à jour et logiciels", "snap " + std::string(sub), summary, keywords, std::move(options),
           std::move(args), extra);
}

// Works like snap(), with one addition: each Flatpak subcommand has its own manual page, so the
// page name is derived from the subcommand instead of being left to the caller.
CommandRecord flatpak(std::string_view sub, std::string_view summary, std::string_view keywords,
                      Items<OptionRecord> options = {}, Items<ArgRecord> args = {}, const CommandExtra& extra = {}) {
  // Kept in a variable because the word serves twice below, after a blank in the command name and
  // after a hyphen in the page name.
  const std::string word(sub);
  // For "uninstall" this gives the name "flatpak uninstall" and the page "flatpak-uninstall". The
  // caller's extra is combined with the page, so passing aliases({"flatpak remove"}) does not lose
  // it.
  return c("Mises à jour et logiciels", "flatpak " + word, summary, keywords, std::move(options), std::move(args),
           man("flatpak-" + word) + extra);
}

// Returns a fresh record at each call, so install, uninstall and update each own their copy and
// share one wording.
OptionRecord flatYes() { return o("-y --assumeyes", "Répond oui à toutes les questions"); }

// The argument shared by the Flatpak commands that act on applications. install and uninstall pass
// must; update passes nothing, since flatpak update without a name updates everything. The name
// "apps" is also what --unused refers to in its replaces(), so the two strings have to stay equal.
ArgRecord apps(const RoleExtra& extra = {}) {
  // describeApp is attached here, so a remote typed before the application, as in flatpak install
  // flathub org.videolan.VLC, gets its note in each command that uses this argument.
  return arg("apps", "Applications", "org.videolan.VLC", many + noGlob + describe(describeApp) + extra);
}

// ---- themes ---------------------------------------------------------------------------------

// Variables and shortcuts: shell built-ins that change this terminal (or, with ~/.bashrc, the
// next ones), and env, which runs a command with other values.
std::vector<CommandRecord> variablesTheme() {
  // The local vector sets the order of the theme: records are later appended to the shared list in
  // the sequence written below.
  std::vector<CommandRecord> out;
  // source, export, alias, unalias and unset are part of the shell, hence builtin together with
  // the page of bash. env and printenv are separate programs and carry neither. exportRule depends
  // on the argument name "vars", and unsetRule on the "names" argument that the names() helper is
  // expected to declare; unalias -a relies on that same name in replaces("names").
  appendAll(
      out,
      c("Variables et raccourcis", "source", "Recharge un fichier de réglages, comme ~/.bashrc, dans ce terminal.",
        "recharger réglages bashrc appliquer configuration lire", {},
        {
            arg("file", "Fichier", "~/.bashrc", must),
        },
        aliases({"."}) + builtin + man("bash")),

      c("Variables et raccourcis", "export", "Définit une variable, pour ce terminal ou pour toujours.",
        "variable environnement path bashrc garder permanent",
        {
            keep("la variable"),
            o("-p", "Affiche les variables", hidden),
            o("-n", "N'est plus transmise aux programmes", hidden),
            o("-f", "Porte sur des fonctions : elles sont transmises aux scripts bash lancés", hidden),
        },
        {
            arg("vars", "NOM=valeur", "PATH=$PATH:/opt/outil/bin", must + many + noGlob + assign + expand),
        },
        builtin + man("bash") + check(exportRule)),

      c("Variables et raccourcis", "alias", "Crée un raccourci, pour ce terminal ou pour toujours.",
        "raccourci commande abréviation bashrc garder permanent",
        {
            keep("le raccourci"),
            o("-p", "Affiche les raccourcis", hidden),
        },
        {
            arg("def", "raccourci=commande", "ll=ls -lh", many + noGlob + assign + script),
        },
        builtin + man("bash") + needs({{{"def"}, "~/.bashrc", "indiquez le raccourci"}})),

      c("Variables et raccourcis", "unalias", "Supprime un raccourci.", "supprimer raccourci oublier alias",
        {
            o("-a", "Supprime tous les raccourcis", replaces("names")),
        },
        {
            names("Raccourcis", "ll"),
        },
        builtin + man("bash")),

      c("Variables et raccourcis", "env", "Affiche les variables, ou lance une commande avec d'autres valeurs.",
        "variables environnement lancer langue valeur",
        {
            o("-i --ignore-environment", "Lance la commande sans aucune variable"),
            o("-u --unset", "Retire cette variable pour la commande", val("variable", "LANG")),
            o("-S --split-string", "Lance cette commande, découpée en mots (ligne #! d'un script)",
              val("commande", "python3 -u", script) + hidden),
        },
        {
            arg("vars", "NOM=valeur, puis la commande", "LANG=C", many + noGlob + assign),
        },
        runs),

      c("Variables et raccourcis", "printenv", "Affiche les variables d'environnement.",
        "variables environnement afficher valeur path", {},
        {
            arg("names", "Variables", "HOME", many + noGlob),
        }),

      c("Variables et raccourcis", "unset", "Supprime une variable de ce terminal.",
        "supprimer variable effacer oublier",
        {
            o("-v", "Supprime une variable (par défaut)", hidden),
            o("-f", "Supprime une fonction", hidden),
            o("-n", "Supprime la référence (declare -n) elle-même, pas la variable visée", hidden),
        },
        {
            names("Variables", "MA_VARIABLE"),
        },
        builtin + man("bash") + check(unsetRule)));
  return out;
}

// Builds the records of commands that inspect, name or locate files, plus rmdir. Arguments are
// marked must when the command has nothing to work on without them. Two are not: the folder of
// tree, which falls back to the current one, and the suffix of basename, which is an extra.
std::vector<CommandRecord> filesTheme() {
  std::vector<CommandRecord> out;
  // Options that differ by one nuance are worded against each other and should be edited together:
  // readlink -e is explained as -f with a file that must exist, and realpath -e and -m take
  // opposite views of missing paths. plocate is an alias of locate, so both names lead to one
  // record.
  appendAll(
      out,
      c("Fichiers et dossiers", "rmdir", "Supprime des dossiers vides.", "supprimer dossier vide effacer répertoire",
        {
            o("-p --parents", "Supprime aussi les dossiers parents devenus vides"),
            o("-v --verbose", "Affiche chaque dossier supprimé"),
            o("--ignore-fail-on-non-empty", "Ignore les dossiers qui ne sont pas vides", hidden),
        },
        {
            arg("dirs", "Dossiers vides", "vieux-dossier", must + many),
        }),

      c("Fichiers et dossiers", "stat", "Affiche les détails d'un fichier : taille, droits, dates.",
        "détails taille droits date propriétaire informations fichier",
        {
            o("-c --format", "Affiche seulement ces informations",
              val("format", "%s",
                  suggestions({{"%s", "la taille en octets"},
                               {"%y", "la date de modification"},
                               {"%U", "le propriétaire"},
                               {"%a", "les droits en chiffres"}}))),
            o("-L --dereference", "Suit les liens symboliques"),
            o("-f --file-system", "Décrit le système de fichiers plutôt que le fichier", hidden),
            o("-t --terse", "Affichage court, sur une ligne", hidden),
        },
        {
            arg("files", "Fichiers", "photo.jpg", must + many),
        }),

      c("Fichiers et dossiers", "file", "Indique le type réel d'un fichier.",
        "type format fichier reconnaître extension",
        {
            o("-b --brief", "N'affiche pas le nom du fichier"),
            o("-i --mime", "Affiche le type MIME (image/png…)"),
            o("-L --dereference", "Suit les liens symboliques"),
            o("-z --uncompress", "Regarde aussi dans les fichiers compressés", hidden),
        },
        {
            arg("files", "Fichiers", "document.pdf", must + many),
        }),

      c("Fichiers et dossiers", "tree", "Affiche un dossier et son contenu en arbre.",
        "arbre arborescence dossier contenu lister",
        {
            o("-a", "Montre aussi les fichiers cachés"),
            o("-d", "Seulement les dossiers"),
            o("-L", "Nombre de niveaux affichés", val("niveaux", "2")),
            o("-h", "Tailles lisibles (Ko, Mo, Go)"),
            o("-I", "Ignore ces fichiers", val("motif", "node_modules")),
            o("-f", "Affiche le chemin complet de chaque élément", hidden),
            o("--du", "Affiche la taille totale des dossiers", hidden),
        },
        {
            arg("dir", "Dossier (actuel par défaut)", "~/Documents", many),
        }),

      c("Fichiers et dossiers", "basename", "Garde seulement le nom d'un chemin, sans les dossiers.",
        "nom fichier chemin extension script",
        {
            o("-s --suffix", "Retire aussi cette fin", val("fin", ".txt")),
            o("-a --multiple", "Traite plusieurs chemins", hidden),
        },
        {
            arg("path", "Chemin", "/home/marie/notes.txt", must),
            arg("suffix", "Fin à retirer", ".txt", hidden),
        }),

      c("Fichiers et dossiers", "dirname", "Garde seulement le dossier d'un chemin.", "dossier chemin parent script",
        {},
        {
            arg("paths", "Chemins", "/home/marie/notes.txt", must + many + noGlob),
        }),

      c("Fichiers et dossiers", "realpath", "Affiche le chemin complet d'un fichier.",
        "chemin complet absolu lien fichier",
        {
            o("-e --canonicalize-existing", "Erreur si le fichier n'existe pas"),
            o("-s --strip --no-symlinks", "Ne suit pas les liens symboliques"),
            o("--relative-to", "Chemin relatif à ce dossier", val("dossier", "~/projets")),
            o("-m --canonicalize-missing", "Accepte des chemins qui n'existent pas", hidden),
        },
        {
            arg("files", "Fichiers", "notes.txt", must + many + noGlob),
        }),

      c("Fichiers et dossiers", "readlink", "Affiche la cible d'un lien symbolique.", "lien symbolique cible chemin",
        {
            o("-f --canonicalize", "Suit tous les liens jusqu'au chemin complet"),
            o("-e --canonicalize-existing", "Comme -f, mais le fichier doit exister", hidden),
            o("-n --no-newline", "Sans retour à la ligne final", hidden),
        },
        {
            arg("files", "Liens", "/usr/bin/python3", must + many + noGlob),
        }),

      c("Fichiers et dossiers", "locate",
        "Trouve vite un fichier par son nom (base mise à jour chaque jour, ou avec sudo updatedb).",
        "chercher trouver fichier nom rapide base",
        {
            o("-i --ignore-case", "Ignore les majuscules"),
            o("-c --count", "Affiche seulement le nombre de résultats"),
            o("-l --limit", "Nombre maximal de résultats", val("nombre", "20")),
            o("-b --basename", "Cherche seulement dans le nom, pas dans le chemin"),
            o("-r --regexp", "Expression régulière à chercher", val("motif") + hidden),
        },
        {
            arg("patterns", "Nom ou partie du nom", "rapport.pdf", must + many + noGlob),
        },
        aliases({"plocate"})));
  return out;
}

// Builds the records of commands that filter, reshape or check text. awk is the one linked to code
// above: awkRule examines its program for hidden commands and describeAwk puts simple programs
// into words, both working on the argument "script". The two checksum records at the end come from
// sums().
std::vector<CommandRecord> textTheme() {
  std::vector<CommandRecord> out;
  // Some options take the place of an argument: awk -f replaces "script" and tr -d replaces
  // "set2", so each string must match an arg() name in the same record. For cut, -f and -c share
  // the group "quoi" and are both listed in needs(), because cut refuses to run without a choice
  // of what to keep. uniq uses the same group name for -d and -u, in its own record.
  appendAll(
      out,
      c("Texte", "awk", "Extrait des colonnes d'un texte.", "colonnes extraire champs texte tableau",
        {
            o("-F", "Séparateur de colonnes", val("séparateur", ":")),
            o("-v", "Définit une variable du programme", val("variable", "seuil=10") + hidden),
            o("-f", "Lit le programme dans ce fichier", val("fichier", "script.awk") + replaces("script") + hidden),
        },
        {
            arg("script", "Programme", "{print $1}",
                must + suggestions({{"{print $1}", "première colonne"}, {"{print $NF}", "dernière colonne"}}) +
                    describe(describeAwk)),
            arg("files", "Fichiers", "/etc/passwd", many),
        },
        check(awkRule)),

      c("Texte", "cut", "Garde une partie de chaque ligne.", "couper colonnes champs caractères extraire",
        {
            o("-d --delimiter", "Séparateur de colonnes", val("séparateur", ",")),
            o("-f --fields", "Colonnes à garder", val("colonnes", "1,3") + group("quoi")),
            o("-c --characters", "Caractères à garder", val("positions", "1-10") + group("quoi")),
        },
        {
            arg("files", "Fichiers", "données.csv", many),
        },
        needs({{{"-f", "-c"}, "", "indiquez les colonnes ou les caractères"}})),

      c("Texte", "uniq", "Regroupe les lignes identiques qui se suivent (triez avant avec sort).",
        "doublons lignes identiques compter unique",
        {
            o("-c --count", "Compte les répétitions de chaque ligne"),
            o("-d --repeated", "Seulement les lignes répétées", group("quoi")),
            o("-u --unique", "Seulement les lignes qui ne se répètent pas", group("quoi")),
            o("-i --ignore-case", "Ignore les majuscules"),
        },
        {
            arg("file", "Fichier", "liste.txt"),
            arg("output", "Fichier où écrire le résultat", "", hidden),
        }),

      c("Texte", "tee", "Affiche un résultat et l'enregistre en même temps (après « | »).",
        "enregistrer copier sortie fichier pipe",
        {
            o("-a --append", "Ajoute à la fin des fichiers au lieu de les remplacer"),
        },
        {
            arg("files", "Fichiers où enregistrer", "résultat.txt", must + many + noGlob),
        }),

      c("Texte", "xargs", "Lance une commande sur chaque élément reçu (après « | »).",
        "chaque élément boucle liste lancer find pipe",
        {
            o("-n --max-args", "Nombre d'éléments par lancement", val("nombre", "1")),
            o("-I", "Remplace ce repère par l'élément dans la commande", val("repère", "{}")),
            o("-P --max-procs", "Lancements en parallèle", val("nombre", "4")),
            o("-0 --null", "Éléments séparés par un caractère nul (avec find -print0)"),
            o("-r --no-run-if-empty", "Ne lance rien si rien n'est reçu"),
            o("-p --interactive", "Demande avant chaque lancement"),
            o("-t --verbose", "Affiche chaque commande lancée"),
            o("-d --delimiter", "Caractère qui sépare les éléments", val("caractère") + hidden),
            o("-a --arg-file", "Lit les éléments dans ce fichier plutôt qu'après « | »",
              val("fichier", "liste.txt") + hidden),
            o("-L --max-lines", "Nombre de lignes par lancement", val("lignes") + hidden),
        },
        {
            commandToRun("Commande à lancer", "rm"),
        }),

      c("Texte", "tr", "Remplace ou supprime des caractères (après « | »).",
        "remplacer caractères minuscules majuscules supprimer",
        {
            o("-d --delete", "Supprime ces caractères", replaces("set2")),
            o("-s --squeeze-repeats", "Réduit chaque suite de caractères répétés à un seul"),
            o("-c -C --complement", "Prend tous les caractères sauf ceux-là", hidden),
        },
        {
            arg("set1", "Caractères à remplacer", "a-z",
                must + suggestions({{"a-z", "minuscules"}, {"[:space:]", "espaces"}}) +
                    labelWhen("-d", "Caractères à supprimer")),
            arg("set2", "Caractères de remplacement", "A-Z"),
        }),

      c("Texte", "more", "Affiche un fichier page par page (espace pour avancer, q pour quitter).",
        "lire page afficher fichier long",
        {
            o("+", "Commence à cette ligne, ou à la première qui contient ce texte (+/texte)",
              val("ligne", "10", describe(values::startLine)) + attached + hidden),
        },
        {
            arg("files", "Fichiers", "notes.txt", many),
        }),

      c("Texte", "nl", "Numérote les lignes d'un fichier.", "numéroter lignes numéros",
        {
            o("-b --body-numbering", "Lignes à numéroter",
              val("style", "", choices({{"a", "toutes"}, {"t", "seulement les non vides"}}))),
            o("-w --number-width", "Largeur des numéros", val("largeur", "3") + hidden),
        },
        {
            arg("files", "Fichiers", "notes.txt", many),
        }),

      c("Texte", "paste", "Colle des fichiers côte à côte, ligne par ligne.", "coller fusionner colonnes côte",
        {
            o("-d --delimiters", "Séparateur entre les colonnes", val("séparateur", ",")),
            o("-s --serial", "Un fichier par ligne au lieu d'un par colonne"),
        },
        {
            arg("files", "Fichiers", "noms.txt", must + many),
        }),

      c("Texte", "column", "Aligne un texte en colonnes.", "aligner colonnes tableau présenter",
        {
            o("-t --table", "Présente en tableau"),
            o("-s --separator", "Séparateur des colonnes à lire", val("séparateur", ",")),
            o("-o --output-separator", "Séparateur des colonnes affichées", val("séparateur") + hidden),
        },
        {
            arg("files", "Fichiers", "données.csv", many),
        }),

      sums("sha256sum", "Calcule l'empreinte SHA-256 d'un fichier, pour vérifier un téléchargement."),
      sums("md5sum",
           "Calcule l'empreinte MD5 d'un fichier (contrôle rapide, pas une preuve contre la falsification)."));
  return out;
}

// Builds the compression and archive records. gzip, xz and bzip2 go through compress(), which
// surrounds the options given here with the common ones; gunzip is written out in full because it
// has no levels and no -d. The 7-Zip letters go through seven(), which adds -y and the shared
// marks.
std::vector<CommandRecord> archivesTheme() {
  std::vector<CommandRecord> out;
  // The options passed to compress() must not repeat -d, -k or -v: these are added without a
  // duplicate test, unlike the levels. -9 may be given, and then takes the place of the generated
  // one. That is how xz and bzip2 hide it while gzip shows it. In "7z x", -o is marked attached
  // because 7-Zip reads the folder glued to the switch, as in -ophotos.
  appendAll(
      out,
      compress("gzip", "Compresse des fichiers en .gz (remplace l'original).", ".gz",
               {
                   o("-r --recursive", "Entre aussi dans les sous-dossiers"),
                   o("-l --list", "Affiche la taille compressée, la taille d'origine et le taux de compression"),
                   o("-9 --best", "Compression maximale (plus lente)"),
                   o("-c --stdout", "Écrit le résultat à l'écran, sans toucher aux fichiers", hidden),
               }),

      c("Archives", "gunzip", "Décompresse des fichiers .gz.", "décompresser extraire .gz archive",
        {
            o("-k --keep", "Garde le fichier d'origine"),
            o("-l --list", "Affiche la taille compressée, la taille d'origine et le taux de compression"),
            o("-c --stdout", "Écrit le résultat à l'écran, sans toucher aux fichiers", hidden),
        },
        {
            arg("files", "Fichiers", "journal.log.gz", must + many),
        }),

      compress(
          "xz", "Compresse des fichiers en .xz, plus fort que gzip.", ".xz",
          {
              o("-l --list", "Affiche les tailles, le taux de compression et les blocs des fichiers .xz"),
              o("-T --threads", "Nombre de cœurs utilisés (0 = tous)", val("nombre", "0")),
              o("-9", "Compression maximale (plus lente)", hidden),
              o("-e --extreme", "Compression encore plus forte, bien plus lente (avec un niveau : -9e)", hidden),
              o("--robot", "Sortie faite pour être lue par un script", hidden),
              o("--check", "Somme de contrôle ajoutée (crc32, crc64, sha256 ou none)", val("somme", "crc64") + hidden),
              o("--lzma2", "Réglages détaillés du compresseur (preset=6e,dict=64MiB…)", val("réglages") + hidden),
              o("--delta", "Filtre delta avant la compression (données qui se répètent à distance fixe)",
                val("réglages", "", optional) + hidden),
              o("--x86", "Filtre pour le code machine x86 avant la compression",
                val("réglages", "", optional) + hidden),
              o("--info-memory", "Affiche la mémoire disponible et les limites de xz", hidden),
          }),

      compress("bzip2", "Compresse des fichiers en .bz2.", ".bz2",
               {
                   o("-9 --best", "Compression maximale (plus lente)", hidden),
               }),

      seven("a", "Crée une archive 7z (ou zip).", "archive compresser 7zip zip créer mot de passe", {sevenPassword()},
            {
                arg("archive", "Archive à créer", "sauvegarde.7z", must),
                arg("files", "Fichiers à ajouter", "photos", must + many),
            }),

      seven("x", "Extrait une archive 7z, zip, rar…", "archive extraire décompresser 7zip zip rar",
            {
                sevenPassword(),
                o("-o", "Dossier où extraire, collé : -ophotos", attached + hidden),
            },
            {
                arg("archive", "Archive", "sauvegarde.7z", must),
                arg("files", "Fichiers à extraire (tous par défaut)", "", many + noGlob),
            }),

      seven("l", "Affiche le contenu d'une archive 7z, zip, rar…", "archive contenu lister 7zip zip rar", {},
            {
                arg("archive", "Archive", "sauvegarde.7z", must),
            }));
  return out;
}

// Builds the account and permission records. chgrp, useradd and umask are tied to functions above,
// through chgrpRule, useraddRule and umaskMode. The commands that change files or accounts for the
// system, chgrp, useradd and groupadd, carry sudo; whoami, su, groups and umask do not.
std::vector<CommandRecord> usersTheme() {
  std::vector<CommandRecord> out;
  // chgrpRule reads the argument "files" and the option -R, and useraddRule reads -m and -r, so
  // these spellings must not change on one side alone. chgrp --reference takes the group from
  // another file and therefore replaces "group", leaving the targets in place. umask is a shell
  // builtin, documented in the page of bash, and must act on the shell itself to have a lasting
  // effect.
  appendAll(
      out, c("Droits et utilisateurs", "whoami", "Affiche votre nom d'utilisateur.", "utilisateur nom compte qui"),

      c("Droits et utilisateurs", "su", "Devient un autre utilisateur (root par défaut), avec son mot de passe.",
        "administrateur root changer utilisateur",
        {
            o("-l --login", "Session complète, comme une vraie connexion (aussi : su -)"),
            o("-c --command", "Lance seulement cette commande", val("commande", "whoami", script)),
            o("-s --shell", "Shell à utiliser", val("shell", "/bin/bash") + hidden),
        },
        {
            arg("user", "Utilisateur (root par défaut)", "marie", many + noGlob + one + describe(describeSuUser)),
        }),

      c("Droits et utilisateurs", "groups", "Affiche les groupes d'un utilisateur.",
        "groupes utilisateur appartenance droits", {},
        {
            arg("users", "Utilisateurs (vous par défaut)", "marie", many + noGlob),
        }),

      c("Droits et utilisateurs", "chgrp", "Change le groupe de fichiers.", "groupe fichiers changer partager droits",
        {
            o("-R --recursive", "Applique aussi à tout le contenu des dossiers"),
            o("-v --verbose", "Affiche chaque fichier traité"),
            o("-h --no-dereference", "Change le lien lui-même, pas sa cible", hidden),
            o("--reference", "Copie le groupe de ce fichier", val("fichier") + replaces("group") + hidden),
        },
        {
            arg("group", "Groupe", "www-data", must),
            arg("files", "Fichiers", "/var/www/site", must + many),
        },
        sudo + check(chgrpRule)),

      c("Droits et utilisateurs", "useradd", "Crée un utilisateur (outil de base : adduser est plus simple).",
        "créer utilisateur compte nouveau",
        {
            o("-m --create-home", "Crée le dossier personnel"),
            o("-s --shell", "Shell de connexion", val("shell", "/bin/bash")),
            o("-G --groups", "Groupes supplémentaires", val("groupes", "sudo,audio")),
            o("-c --comment", "Nom complet ou commentaire", val("texte", "Marie Dupont") + hidden),
            o("-d --home-dir", "Dossier personnel à utiliser", val("dossier", "/home/marie") + hidden),
            o("-r --system", "Compte système, sans dossier personnel", hidden),
        },
        {
            arg("user", "Utilisateur", "marie", must),
        },
        sudo + check(useraddRule)),

      c("Droits et utilisateurs", "groupadd", "Crée un groupe.", "créer groupe nouveau droits",
        {
            o("-r --system", "Groupe système", hidden),
        },
        {
            arg("group", "Groupe", "projet", must),
        },
        sudo),

      c("Droits et utilisateurs", "umask", "Affiche ou change les droits retirés aux nouveaux fichiers.",
        "droits défaut nouveaux fichiers permissions masque",
        {
            o("-S", "Affiche les droits sous forme lisible (u=rwx…)"),
            o("-p", "Affiche sous forme de commande réutilisable", hidden),
        },
        {
            arg("mode", "Droits des nouveaux fichiers (en chiffres : ceux qui sont retirés)", "022",
                suggestions({{"022", "les autres peuvent lire"}, {"077", "personne d'autre que vous"}}) +
                    describe(umaskMode)),
        },
        builtin + man("bash")));
  return out;
}

// Builds the records for Snap, Flatpak, dpkg and apt show. The Snap commands that change the
// system pass sudo, while list and find do not. No Flatpak record carries it, and install offers
// --user for an installation limited to one account.
std::vector<CommandRecord> packagesTheme() {
  std::vector<CommandRecord> out;
  // The seven dpkg actions appear twice, once as options in the group "action" and once in
  // needs(), which asks for one of them. A new action has to be added in both places. -a stays out
  // of the group because it accompanies --configure instead of competing with it. snap refresh and
  // flatpak update leave their argument without must, as both update everything when no name is
  // given.
  appendAll(
      out,
      snap("install", "Installe un logiciel Snap.", "installer logiciel snap store application",
           {
               o("--classic", "Accès complet au système (demandé par certains logiciels)"),
               o("--channel", "Canal de version", val("canal", "latest/stable")),
           },
           {pkg("Logiciels")}, sudo),

      snap("remove", "Désinstalle un logiciel Snap.", "désinstaller supprimer logiciel snap",
           {
               o("--purge", "Supprime aussi les données, sans en garder de copie"),
           },
           {pkg("Logiciels")}, sudo),

      snap("refresh", "Met à jour les logiciels Snap.", "mettre à jour logiciels snap mises à jour",
           {
               o("--list", "Affiche seulement les mises à jour disponibles"),
           },
           {arg("packages", "Logiciels (tous par défaut)", "vlc", many + noGlob)}, sudo),

      snap("list", "Liste les logiciels Snap installés.", "liste logiciels installés snap"),

      snap("find", "Cherche un logiciel Snap.", "chercher logiciel snap store", {},
           {arg("words", "Mot à chercher", "éditeur photo", must)}),

      flatpak("install", "Installe une application Flatpak.", "installer application flatpak flathub logiciel",
              {
                  flatYes(),
                  o("--user", "Installe pour vous seul, sans droits d'administrateur"),
              },
              {apps(must)}),

      flatpak("uninstall", "Désinstalle une application Flatpak.", "désinstaller supprimer application flatpak",
              {
                  flatYes(),
                  o("--unused", "Supprime les éléments devenus inutiles", replaces("apps")),
                  o("--delete-data", "Supprime aussi les données de l'application",
                    warnText("data-loss", "Vos données dans cette application seront perdues.")),
              },
              {apps(must)}, aliases({"flatpak remove"})),

      flatpak("update", "Met à jour les applications Flatpak.", "mettre à jour applications flatpak mises à jour",
              {flatYes()}, {apps()}),

      flatpak("list", "Liste les applications Flatpak installées.", "liste applications installées flatpak",
              {
                  o("--app", "Seulement les applications, sans les composants"),
              }),

      flatpak("search", "Cherche une application Flatpak.", "chercher application flatpak flathub", {},
              {arg("words", "Mot à chercher", "éditeur photo", must)}),

      c("Mises à jour et logiciels", "dpkg", "Gère les paquets .deb un par un.", "paquet deb installer fichier lister",
        {
            o("-i --install", "Installe un fichier .deb", group("action")),
            o("-r --remove", "Désinstalle un paquet, en gardant sa configuration", group("action")),
            o("-P --purge", "Désinstalle un paquet et sa configuration", group("action")),
            o("-l --list", "Liste les paquets installés", group("action")),
            o("-L --listfiles", "Liste les fichiers installés par un paquet", group("action")),
            o("-S --search", "Trouve le paquet qui a installé ce fichier", group("action")),
            o("--configure", "Termine la configuration des paquets", group("action")),
            o("-a --pending", "Tous les paquets en attente (avec --configure)"),
        },
        {
            arg("packages", "Paquet ou fichier", "./logiciel.deb", many + noGlob),
        },
        sudo + needs({{{"-i", "-r", "-P", "-l", "-L", "-S", "--configure"}, "", "choisissez une action"}})),

      c("Mises à jour et logiciels", "apt show", "Affiche la description d'un logiciel.",
        "description détails informations logiciel paquet version", {},
        {
            pkg("Logiciels"),
        },
        aliases({"apt-cache show"}) + man("apt apt-cache")));
  return out;
}

// Adds a batch of records at the end of a theme, keeping their order. The batch is taken by value,
// so a temporary vector can be handed over without copying its records. Growing the theme may
// reallocate it, which invalidates references and iterators held on its elements.
template <typename List>
void append(std::vector<CommandRecord>& theme, List records) {
  // The loop variable must be a non-const reference: with const auto&, std::move would silently
  // fall back to a copy of each record. The emptied records are destroyed with the batch on
  // return.
  for (auto& r : records) theme.push_back(std::move(r));
}

}  // namespace

// Complements: the variables and shortcuts theme, and more files, text, archive, user and package
// commands, each after the base records of its theme.
void addLinuxFilesComplements(LinuxThemes& themes) {
  // The base records must already be in place, because append() only adds at the end. Nothing here
  // looks for duplicates either, so a second call on the same themes would enter each record
  // twice.
  append(themes.variables, variablesTheme());
  // Each of these calls touches a different list, so their order among themselves has no effect on
  // the result; only the order inside a theme function does.
  append(themes.files, filesTheme());
  append(themes.text, textTheme());
  append(themes.archives, archivesTheme());
  append(themes.users, usersTheme());
  // A new theme function needs its own line in this sequence, since the records it returns reach
  // the catalogue through append() alone.
  append(themes.packages, packagesTheme());
}

}  // namespace quillo::catalogue
