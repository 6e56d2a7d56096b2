/*
 * Supplies the records of the basic Unix commands, from ls to kill, together with the rules that
 * judge a parsed command line of mv, rm, find, chmod and kill. coreCommands builds the whole list
 * on each call and attaches the functions of the anonymous namespace to their records. Those
 * functions later receive a ParseContext and read it by option key and argument name, so the
 * strings in the rules and in the records must stay the same. They keep no state between calls
 * except their patterns, which are built once. The rules return notices, and an empty list means
 * that there is nothing to say.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// ---- risk rules and edit guards ------------------------------------------------------------

// The files the system needs to start or to let anyone in: kernels and boot loader, the account
// files, the programs of /bin and /usr/bin, the C library and its loader.
const Pattern& NEEDED_FILES() {
  static const Pattern p(
      R"(^\/boot\/(vmlinuz|initrd|grub|efi)|^\/etc\/(passwd|shadow|group|sudoers|fstab)$|^\/(usr\/)?s?bin\/[^/]+$|)"
      R"(^\/(usr\/)?lib(64|32|x32)?\/(ld-|x86_64-linux-gnu\/(libc|ld-)))");
  return p;
}

// The folders of the system itself, written with or without a final slash: the root and the
// folders under it that hold the programs, libraries, settings and start-up files.
const Pattern& SYSTEM_FOLDERS() {
  // The group of names is optional as a whole, which is how "/" alone matches. /etc, /etc/ and
  // /usr/share/ match too, while /etc/ssh, /usr/local and /home do not, because $ must follow the
  // name and its optional slash. No path matches both this pattern and NEEDED_FILES, which asks
  // for something after the folder; mvRule counts on this when it adds the two results together.
  static const Pattern p(
      R"(^\/((bin|boot|etc|lib|lib32|lib64|libx32|sbin|usr|var|usr\/(bin|sbin|lib|lib64|share)))?\/?$)");
  return p;
}

// rm: mass deletion, deletion through an empty variable, whole folders without confirmation;
// otherwise a reminder that nothing goes to the trash.
std::vector<Notice> rmRule(const ParseContext& ctx) {
  // The four dangers are tested independently and may all be reported for one line; their order
  // here is the order of the notices.
  std::vector<Notice> out;
  const auto& files = ctx.args("files");
  // The matching targets are kept, not just counted, because the message names them. The same form
  // is used for the files of the system below.
  if (auto wide = broad(files, BROAD_UNIX()); !wide.empty())
    out.push_back(danger("broad-target", Message("La cible « {0} » est très large : vous risquez de tout perdre.",
                                                 {text::join(wide, " ")})));
  // The shell replaces an unset variable with nothing: with DIR empty, $DIR/lib becomes /lib. The
  // line gives no way to know the value, so the text says "if".
  if (!startsWithVar(files).empty())
    out.push_back(danger("empty-variable-root", "Si la variable est vide, la suppression part de la racine « / »."));
  // Tested whatever the options are: a plain rm of /etc/fstab needs neither -r nor -f to stop the
  // machine from starting.
  if (auto hit = broad(files, NEEDED_FILES()); !hit.empty())
    out.push_back(
        danger("system-file-removal",
               Message("Supprime {0}, dont le système a besoin pour démarrer ou pour vous laisser entrer : la "
                       "machine peut ne plus démarrer. Un programme ou un ancien noyau se retire par le "
                       "gestionnaire de paquets (sudo apt autoremove --purge).",
                       {text::join(hit, " ")})));
  // Both are needed: -r alone still lets rm ask about protected files, and -f alone does not enter
  // folders. The keys are the first spellings in rm's record, where -R and --recursive stand
  // beside -r.
  if (ctx.has("-r") && ctx.has("-f"))
    out.push_back(danger("recursive-force-delete", "Supprime des dossiers entiers sans aucune confirmation."));
  // Must stay last, since it looks at what the tests above have found. The mild reminder appears
  // only when there is no danger to show, so "rm old.log" gets it and "rm -rf build" does not.
  if (out.empty())
    out.push_back(warn("permanent-delete", "Suppression définitive : les fichiers ne vont pas à la corbeille."));
  return out;
}

// find: -delete written before any test deletes everything under the search folders.
std::vector<Notice> findDeleteFirst(const ParseContext& ctx) {
  // Option keys that narrow what find selects, written as the first spelling in find's record.
  // -maxdepth is not among them: it limits how deep find goes, not which files it takes, so "find
  // . -maxdepth 1 -delete" still gets the notice.
  static constexpr std::array<std::string_view, 11> tests = {"-name", "-iname", "-path", "-type", "-size", "-mtime",
                                                             "-mmin", "-newer", "-perm", "-user", "-empty"};
  // ctx.order holds the keys in the order of the line, which is what matters here: find evaluates
  // its expression from left to right. ctx.has could tell that -delete is there, but not what
  // stands before it.
  auto del = std::find(ctx.order.begin(), ctx.order.end(), "-delete");
  if (del == ctx.order.end()) return {};
  // Searches only from the start up to -delete, without including it. For "find . -delete -name
  // '*.tmp'" that range is empty, so the danger is reported; for "find . -name '*.tmp' -delete" it
  // holds -name, so nothing is.
  bool tested = std::any_of(ctx.order.begin(), del, [](const std::string& key) {
    return std::find(tests.begin(), tests.end(), key) != tests.end();
  });
  if (tested) return {};
  return {
      danger("find-delete-first", "-delete arrive avant toute condition : tout le contenu du dossier sera supprimé.")};
}

// find: operators, actions and groups depend on their place in the line, which the form does not
// keep (it writes options in record order); -delete keeps its meaning only as the last element.
bool findCanEdit(const ParseContext& ctx) {
  // Elements whose effect depends on their neighbours. In "-name a -o -name b", moving -o changes
  // what is selected, and a parenthesis only has a meaning around the conditions it encloses.
  static constexpr std::array<std::string_view, 10> orderBound = {"-L", "-not",  "-o",  "-a",     "(",
                                                                  ")",  "-exec", "-ok", "-print", "-print0"};
  // One of them is enough to refuse the edit, wherever it stands in the line.
  for (auto key : orderBound)
    if (ctx.has(key)) return false;
  // Without -delete the answer is yes. With it, the last key must be -delete: "-type f -delete"
  // can be edited, "-delete -type f" cannot. The emptiness test comes before back(), which has no
  // defined result on an empty list.
  return !ctx.has("-delete") || (!ctx.order.empty() && ctx.order.back() == "-delete");
}

// mv: a folder or a file that the system needs moved away (sudo mv /bin /bin.old): the programs
// that look for it by its name stop working, sudo and mv themselves included.
std::vector<Notice> mvRule(const ParseContext& ctx) {
  // Only the sources are looked at: moving a file into /usr/bin is ordinary, moving /usr/bin
  // itself is not. The result is a copy of its own, because the next line adds to it.
  std::vector<std::string> moved = broad(ctx.args("source"), SYSTEM_FOLDERS());
  // Files are added after the folders. With "mv /bin /etc/fstab /tmp" the list becomes /bin,
  // /etc/fstab, and a single notice names both. The two patterns have no path in common, so one
  // source is not listed twice.
  for (auto& f : broad(ctx.args("source"), NEEDED_FILES())) moved.push_back(f);
  if (moved.empty()) return {};
  return {danger("system-file-move",
                 Message("Déplace {0}, dont le système a besoin sous ce nom : les programmes qui l'y cherchent "
                         "s'arrêtent (sudo et mv compris, ce qui empêche de le remettre), et la machine peut ne plus "
                         "démarrer.",
                         {text::join(moved, " ")}))};
}

// What a chmod mode grants: the special bits, and read or write for the group and the others.
struct Grants {
  // Never true while setId is false: grantsOf sets both for setuid and only setId for setgid.
  // chmodRule relies on this to recognise setgid alone as setId without setUid.
  bool setUid = false;      // setuid
  bool setId = false;       // setuid or setgid
  bool otherWrite = false;  // the others may write
  bool shared = false;      // the group or the others may read or write
};

// Reads a mode in digits or in letters and starts from nothing granted. A mode of neither form
// leaves every flag false, so the rules that depend on them stay silent.
Grants grantsOf(const std::string& mode) {
  static const Pattern numeric(R"(^[0-7]{3,4}$)");
  // Only + and = are accepted, because they are the operators that can grant something. A piece
  // such as o-w does not match and is passed over in the loop below.
  static const Pattern symbolic(R"(^([ugoa]*)([+=])([rwxXst]*)$)");
  Grants g;
  // Digits give the whole mode at once, so this branch returns by itself. 2775 sets setId (2) but
  // not setUid, leaves otherWrite false (5 has no 2) and sets shared. 640 sets only shared,
  // through the group's 4, and 600 sets nothing.
  if (numeric.test(mode)) {
    const std::size_t n = mode.size();
    // The special bits exist only as the first of four digits: 4 is setuid, 2 setgid, 1 sticky,
    // and 6 covers the first two. Without the length test, the owner's 7 in 755 would be taken for
    // setuid and setgid. 1777 gives 1 & 6 = 0, so the sticky bit alone sets nothing here.
    if (n == 4 && ((mode[0] - '0') & 6)) g.setId = true;
    if (n == 4 && ((mode[0] - '0') & 4)) g.setUid = true;
    // Counted from the end, so that the same two lines serve three digits and four: in 0644 as in
    // 644, the group is the digit before the last and the others are the last.
    const int group = mode[n - 2] - '0';
    const int other = mode[n - 1] - '0';
    g.otherWrite = (other & 2) != 0;
    // In each digit 4 is read and 2 is write, so 6 keeps both and ignores execute: 711 is not
    // shared, 750 is, through the group's 5.
    g.shared = ((group | other) & 6) != 0;
    return g;
  }
  // Pieces are read from left to right and can only turn flags on. "g+s,o+w" gives setId from the
  // first piece, then otherWrite and shared from the second.
  for (const auto& piece : text::split(mode, ',')) {
    auto m = symbolic.exec(piece);
    // A piece that is not understood is skipped without stopping the others, so "o-r,g+w" still
    // sets shared.
    if (!m) continue;
    const std::string& who = (*m)[1];
    const std::string& rights = (*m)[3];
    // No letter before the operator counts as everyone, as chmod itself reads it. The tests below
    // look at who again where the missing letter makes a difference.
    const bool all = who.empty() || who.find('a') != std::string::npos;
    const bool others = all || who.find('o') != std::string::npos;
    const bool group = all || who.find('g') != std::string::npos;
    if (rights.find('s') != std::string::npos) {
      g.setId = true;
      // Separates the two meanings of s: u+s, a+s and a bare +s include setuid, while g+s leaves
      // setUid false and so gets the milder notice of chmodRule on a folder.
      if (who.empty() || who.find_first_of("ua") != std::string::npos) g.setUid = true;
    }
    // A bare +w follows the umask, which keeps the others out: only o+w and a+w open it to them.
    if (rights.find('w') != std::string::npos && others && !who.empty()) g.otherWrite = true;
    if (rights.find_first_of("rw") != std::string::npos && (others || group) && !who.empty()) g.shared = true;
  }
  return g;
}

// Whether a chmod mode takes from everyone but the owner what a system folder needs (reading and
// entering: 700, o=, a-rx) or, for a program, running (644, -x, a-x).
bool takesAway(const std::string& mode, bool folder) {
  // Same form in digits as in grantsOf, but the question is the opposite one: what is missing, not
  // what is given.
  static const Pattern numeric(R"(^[0-7]{3,4}$)");
  // Accepts "-" as well, unlike the pattern of grantsOf, because here taking away is what counts.
  // A piece with + matches but meets neither test at the end of the loop, since adding rights
  // removes none.
  static const Pattern symbolic(R"(^([ugoa]*)([-=+])([rwxXst]*)$)");
  // Bits of one octal digit: 5 is read (4) plus enter (1) for a folder, 1 is execute for a
  // program.
  const int needed = folder ? 5 : 1;
  // Only the last digit, that of the others, is compared, and all the needed bits must be there.
  // For a folder, 755 gives 5 & 5 = 5, so nothing is taken away; 751 gives 1 and 700 gives 0, so
  // both count. For a program, 751 is enough (1 & 1), while 644 is not (4 & 1 = 0).
  if (numeric.test(mode)) return ((mode.back() - '0') & needed) != needed;
  for (const auto& piece : text::split(mode, ',')) {
    auto m = symbolic.exec(piece);
    if (!m) continue;
    const std::string& who = (*m)[1];
    const std::string& op = (*m)[2];
    const std::string& rights = (*m)[3];
    // u-x or g=r leaves the others as they were, so the piece is ignored. A piece without letters
    // goes on, because it applies to everyone.
    if (!who.empty() && who.find_first_of("ao") == std::string::npos) continue;
    // X counts as x, although chmod applies it only to folders and to files that someone can
    // already run.
    const bool x = rights.find_first_of("xX") != std::string::npos;
    const bool r = rights.find('r') != std::string::npos;
    // Taking away x matters for both kinds, taking away r only for a folder: a-r on /etc returns
    // true, on a program it returns false.
    if (op == "-" && (x || (folder && r))) return true;
    // With = the rights not named are lost, so their absence is what is tested. "o=" and o=r
    // return true for both kinds, o=rx returns false, and o=x returns true only for a folder. The
    // first piece that takes something away settles the answer.
    if (op == "=" && (!x || (folder && !r))) return true;
  }
  return false;
}

// chmod: world-writable modes, setuid and setgid, recursive changes of a system-wide target or
// that let anyone write, the docker socket opened to all, and a private SSH key made readable.
std::vector<Notice> chmodRule(const ParseContext& ctx) {
  // Matches 777 with or without a first digit, such as 0777 or 1777. Other modes that let the
  // others write, such as 666 or o+w, are caught through g.otherWrite in the tests further down.
  static const Pattern worldWritable(R"(^[0-7]?777$)");
  // Both usual paths of the socket, and nothing before or after them.
  static const Pattern dockerSocket(R"(^(\/var)?\/run\/docker\.sock$)");
  // The name may hold letters, digits and underscores but no dot, which leaves out the public
  // half: .ssh/id_ed25519 matches, .ssh/id_ed25519.pub does not.
  static const Pattern privateKey(R"((^|\/)\.ssh\/id_[A-Za-z0-9_]+$)");
  std::vector<Notice> out;
  const auto& mode = ctx.args("mode");
  const auto& files = ctx.args("files");
  // The mode can be absent, since --reference takes its place in the record. In that case front()
  // must not be called, and an empty Grants keeps all the tests on g quiet. Each later use of
  // mode.front() is behind the same emptiness test.
  const Grants g = mode.empty() ? Grants{} : grantsOf(mode.front());
  if (!mode.empty() && worldWritable.test(mode.front()))
    out.push_back(danger("world-writable", "777 permet à tout le monde de modifier ces fichiers."));
  // setgid alone is the usual mode of a shared folder (new files take its group); on a program it
  // is as dangerous as setuid.
  static const Pattern program(R"((^|\/)s?bin\/)");
  // True as soon as one target lies under a folder called bin or sbin at any depth, such as
  // /usr/local/bin/tool or bin/tool. The name must be complete: cabin/tool does not match. The
  // pattern is static, so the lambda can use it without capturing it.
  const bool onProgram = std::any_of(files.begin(), files.end(), [](const std::string& f) { return program.test(f); });
  // Three outcomes: 2775 on /srv/common gets this warning; 2755 on /usr/bin/tool and 4755 on any
  // target go to the danger of the next branch; without special bits, neither is reported.
  if (g.setId && !g.setUid && !onProgram)
    out.push_back(warn("setgid",
                       "Le droit setgid donne aux nouveaux fichiers d'un dossier le groupe du dossier ; sur un "
                       "programme, il le fait tourner avec les droits de ce groupe pour quiconque le lance. "
                       "Réservez-le aux dossiers partagés."));
  else if (g.setId)
    out.push_back(
        danger("setuid",
               "Le droit setuid ou setgid fait tourner le programme avec les droits de son propriétaire "
               "(souvent root) pour quiconque le lance : une porte ouverte vers l'administrateur. Pour "
               "lancer un programme en administrateur, utilisez sudo ; retirez ce droit avec chmod u-s,g-s."));
  if (!mode.empty()) {
    // Narrower than the pattern "program" above: only files directly in /bin, /sbin, /usr/bin or
    // /usr/sbin, the ones the system itself needs to run. A tool in a personal bin folder may lose
    // its x without a notice.
    static const Pattern programs(R"(^\/(usr\/)?s?bin\/[^/]+$)");
    std::vector<std::string> hit;
    // Folders and programs are asked about separately because they need different rights. "chmod
    // 644 /etc /bin/ls" lists both: 4 lacks the enter bit for /etc and the execute bit for ls.
    // "chmod 711 /etc /bin/ls" lists only /etc, which can no longer be read.
    if (takesAway(mode.front(), true)) hit = broad(files, SYSTEM_FOLDERS());
    if (takesAway(mode.front(), false))
      for (auto& f : broad(files, programs)) hit.push_back(f);
    // Either list may be empty; one notice names whatever was found in both.
    if (!hit.empty())
      out.push_back(danger("system-rights-removed",
                           Message("Retire à {0} des droits dont le système a besoin : les programmes ne peuvent "
                                   "plus y lire ou s'y lancer, sudo compris, et il devient difficile de revenir en "
                                   "arrière.",
                                   {text::join(hit, " ")})));
  }
  // The size of the target is judged first, whatever the mode: with -R, even a harmless-looking
  // 755 on a whole system changes the rights of files that need others. Only when the target is
  // not so wide does the next branch look at whether the others may write.
  if (ctx.has("-R") && !broad(files, BROAD_UNIX()).empty())
    out.push_back(
        danger("broad-target", "Changer les droits d'une cible aussi large peut rendre le système inutilisable."));
  else if (ctx.has("-R") && g.otherWrite)
    out.push_back(danger("world-writable",
                         "Avec -R, tout le monde pourra modifier ou remplacer chacun de ces fichiers. Donnez plutôt "
                         "l'écriture à un groupe (chgrp -R groupe, puis chmod -R g+w)."));
  // What matters is write access for the others, since connecting to a Unix socket needs it: 666
  // and o+w are reported, while 660, which stays within the docker group, is not.
  if (g.otherWrite &&
      std::any_of(files.begin(), files.end(), [](const std::string& f) { return dockerSocket.test(f); }))
    out.push_back(danger("docker-socket-open",
                         "Tout utilisateur de la machine pourra piloter Docker, donc devenir administrateur. Ajoutez "
                         "plutôt les personnes voulues au groupe docker (sudo usermod -aG docker nom)."));
  // Read or write for the group is already too much here, hence shared and not otherWrite: 640 and
  // 644 are reported, 600 and 400 are not.
  if (g.shared && std::any_of(files.begin(), files.end(), [](const std::string& f) { return privateKey.test(f); }))
    out.push_back(danger("private-key-exposed",
                         "La clé privée devient lisible par d'autres que vous : ssh refusera de s'en servir, et qui "
                         "la lit peut se connecter à votre place. Gardez-la en 600 (chmod 600 sur la clé)."));
  return out;
}

// kill: the process number -1 (after a signal or "--") means every process of the user, and of
// the whole machine as administrator.
std::vector<Notice> killRule(const ParseContext& ctx) {
  // Compares the argument "pid", not the options, because -1 has two meanings: in "kill -1 1234"
  // it is the HUP signal of the record, in "kill -9 -1" it is the target. The danger concerns the
  // second only.
  const auto& pids = ctx.args("pid");
  // The whole text must be -1. A process group such as -1234 brings no danger; describePid
  // explains it instead.
  if (std::find(pids.begin(), pids.end(), "-1") != pids.end())
    return {danger("kill-everything",
                   "-1 vise tous vos processus à la fois : votre session se ferme (en administrateur, tous ceux de "
                   "la machine). Donnez le numéro du programme visé, que pgrep nom vous indique.")};
  return {};
}

// kill's process numbers: -1 and the negative numbers of process groups.
std::optional<std::string> describePid(const std::string& pid) {
  // Also matches "-1", which is why that value is tested first: in the other order it would be
  // described as group 1.
  static const Pattern group(R"(^-\d+$)");
  if (pid == "-1") return tr("tous vos processus");
  // substr(1) drops the minus sign, so -1234 is shown as group 1234.
  if (group.test(pid)) return tr("tous les processus du groupe {0}", {pid.substr(1)});
  // An ordinary process number has no description of its own.
  return std::nullopt;
}

// The private and folder modes, offered by mkdir -m: the last three suggestions of chmod.
Choices folderModes() { return Choices(MODES().end() - 3, MODES().end()); }

}  // namespace

// The core file, text, archive, permission and process commands. Each one opens the list of its
// category; the options are in the order of the form and of the builder.
std::vector<CommandRecord> coreCommands() {
  // A new list is built on each call, and the caller owns it. These records come first in the
  // whole catalogue, since State::lists starts with core. mkdir's suggestions are cut from the end
  // of MODES, so a mode added there at the end changes what mkdir offers as well as what chmod
  // does.
  std::vector<CommandRecord> out;
  // One call receives all the records as arguments, so a new command goes between two others with
  // a comma. The rules above depend on two things here: the argument names ("files", "source",
  // "mode", "pid") and the first spelling of each option, which is the key they look up. In find's
  // record, the tests listed in findDeleteFirst all stand before -delete; keep them there, because
  // the form writes options in record order.
  appendAll(
      out,
      c("Fichiers et dossiers", "ls", "Affiche le contenu d'un dossier.", "lister fichiers dossier afficher voir",
        {
            o("-l", "Affichage détaillé : droits, propriétaire, taille, date"),
            o("-a --all", "Montre aussi les fichiers cachés"),
            o("-A --almost-all", "Fichiers cachés aussi, mais sans « . » et « .. »", hidden),
            o("-h --human-readable", "Tailles lisibles (Ko, Mo, Go), avec -l"),
            o("-t", "Trie par date, le plus récent en premier", group("tri")),
            o("-S", "Trie par taille, le plus gros en premier", group("tri")),
            o("-r --reverse", "Inverse l'ordre du tri"),
            o("-R --recursive", "Entre aussi dans les sous-dossiers"),
            o("-d --directory", "Montre le dossier lui-même, pas son contenu"),
            o("-1", "Un seul nom par ligne"),
            o("-i --inode", "Affiche le numéro d'inode", hidden),
            o("--color", "Colore les noms selon leur type", val("réglage", "auto", optional) + hidden),
            o("-F --classify", "Ajoute un signe au nom selon son type (/ dossier, * programme, @ lien)"),
            o("-n --numeric-uid-gid", "Propriétaire et groupe en chiffres", hidden),
            o("-G --no-group", "Sans la colonne du groupe", hidden),
            o("-X", "Trie par extension", hidden),
            o("-v", "Trie les numéros dans l'ordre naturel (2 avant 10)", hidden),
            o("-c", "Date du dernier changement d'état (avec -l ou -t)", hidden),
            o("-u", "Date du dernier accès (avec -l ou -t)", hidden),
            o("--group-directories-first", "Les dossiers d'abord", hidden),
            o("--full-time", "Date et heure complètes", hidden),
        },
        {
            arg("path", "Dossier ou fichiers à afficher", "~/Documents", many),
        }),

      c("Fichiers et dossiers", "cp", "Copie des fichiers ou des dossiers.", "copier dupliquer sauvegarder",
        {
            o("-r -R --recursive", "Copie les dossiers avec tout leur contenu"),
            o("-a --archive", "Copie fidèle : dossiers, droits, dates et liens"),
            o("-i --interactive", "Demande avant d'écraser un fichier", group("ecrase")),
            o("-n --no-clobber", "N'écrase jamais un fichier existant", group("ecrase")),
            o("-u --update", "Copie seulement si la source est plus récente"),
            o("-p", "Conserve les droits et les dates"),
            o("-v --verbose", "Affiche chaque fichier copié"),
            o("-f --force", "Force l'écriture si la destination est protégée", hidden),
            o("-t --target-directory", "Dossier de destination", val("dossier") + replaces("dest") + hidden),
            o("-b", "Garde une copie de chaque fichier remplacé (nom suivi de ~)"),
            o("--backup", "Garde une copie de chaque fichier remplacé, nommée ainsi",
              val("sorte", "numbered",
                  optional + choices({{"numbered", "numérotée (.~1~)"},
                                      {"simple", "suivie de ~"},
                                      {"existing", "comme les copies déjà là"},
                                      {"none", "aucune copie"}})) +
                  hidden),
            o("-S --suffix", "Fin du nom des copies de sécurité", val("fin", ".bak") + hidden),
            o("-l --link", "Fait des liens physiques au lieu de copier", hidden),
            o("-s --symbolic-link", "Fait des liens symboliques au lieu de copier", hidden),
        },
        {
            arg("source", "Fichiers à copier", "photo.jpg", must + many),
            arg("dest", "Destination", "/media/usb/", must),
        }),

      c("Fichiers et dossiers", "mv", "Déplace ou renomme des fichiers.", "déplacer renommer bouger",
        {
            o("-i --interactive", "Demande avant d'écraser un fichier", group("ecrase")),
            o("-n --no-clobber", "N'écrase jamais un fichier existant", group("ecrase")),
            o("-f --force", "Écrase sans demander",
              group("ecrase") +
                  warnText("overwrite", "Les fichiers du même nom à destination seront écrasés sans question.")),
            o("-u --update", "Déplace seulement si la source est plus récente"),
            o("-v --verbose", "Affiche chaque fichier déplacé"),
            o("-t --target-directory", "Dossier de destination", val("dossier") + replaces("dest") + hidden),
        },
        {
            arg("source", "Fichiers à déplacer", "ancien.txt", must + many),
            arg("dest", "Destination ou nouveau nom", "nouveau.txt", must),
        },
        check(mvRule)),

      c("Fichiers et dossiers", "rm", "Supprime des fichiers définitivement, sans corbeille.",
        "supprimer effacer détruire",
        {
            o("-r -R --recursive", "Supprime les dossiers et tout leur contenu"),
            o("-i", "Demande avant chaque suppression", group("confirme")),
            o("-I", "Demande une seule fois si beaucoup de fichiers", group("confirme")),
            o("-f --force", "Ne demande rien et ignore les fichiers absents", group("confirme")),
            o("-d --dir", "Supprime aussi les dossiers vides"),
            o("-v --verbose", "Affiche chaque fichier supprimé"),
            o("--no-preserve-root", "Autorise la suppression de la racine du système",
              hidden + warnText("no-preserve-root", "Désactive la protection qui empêche d'effacer tout le système.")),
        },
        {
            arg("files", "Fichiers à supprimer", "vieux.log", must + many),
        },
        check(rmRule)),

      c("Fichiers et dossiers", "mkdir", "Crée des dossiers.", "créer dossier répertoire nouveau",
        {
            o("-p --parents", "Crée aussi les dossiers parents manquants"),
            o("-v --verbose", "Affiche chaque dossier créé"),
            o("-m --mode", "Droits d'accès du dossier", val("droits", "700", suggestions(folderModes()))),
        },
        {
            arg("dirs", "Dossiers à créer", "projets/2026", must + many + noGlob),
        }),

      c("Fichiers et dossiers", "find", "Cherche des fichiers selon leur nom, taille, date…",
        "chercher trouver rechercher fichier",
        {
            o("-L", "Suit les liens symboliques", hidden),
            o("-maxdepth", "Profondeur maximale de recherche", val("niveaux", "2")),
            o("-mindepth", "Profondeur minimale de recherche", val("niveaux") + hidden),
            o("-type", "Type d'élément cherché",
              val("type", "", choices({{"f", "fichier"}, {"d", "dossier"}, {"l", "lien symbolique"}}))),
            o("-name", "Nom à chercher (majuscules respectées)", val("nom", "*.txt") + group("nom")),
            o("-iname", "Nom à chercher, sans tenir compte des majuscules", val("nom", "*.jpg") + group("nom")),
            o("-path", "Chemin complet à chercher", val("chemin") + hidden),
            o("-size", "Taille",
              val("taille", "+100M",
                  suggestions({{"+100M", "plus de 100 Mio"}, {"-10k", "moins de 10 Kio"}}) +
                      describe(values::findSize))),
            o("-mtime", "Date de modification, en jours",
              val("jours", "-7",
                  suggestions({{"-7", "moins de 7 jours"}, {"+30", "plus de 30 jours"}}) +
                      describe([](const std::string& v) { return values::findAge(v, false); }))),
            o("-mmin", "Date de modification, en minutes",
              val("minutes", "", describe([](const std::string& v) { return values::findAge(v, true); })) + hidden),
            o("-newer", "Plus récent que ce fichier",
              val("fichier", "", describe([](const std::string& v) {
                    // The type is written out so that the lambda returns an optional, as
                    // describePid does; here there is always a text, whatever the file is called.
                    // The options on age around it share values::findAge, whose second argument is
                    // false for those counted in days (-mtime, -atime, -ctime) and true for those
                    // in minutes (-mmin, -amin, -cmin).
                    return std::optional<std::string>(tr("modifié après le dernier changement de {0}", {v}));
                  })) +
                  hidden),
            o("-perm", "Avec ces droits d'accès", val("droits", "", describe(values::findPerm)) + hidden),
            o("-user", "Appartient à cet utilisateur", val("utilisateur", "marie")),
            o("-empty", "Seulement les fichiers ou dossiers vides"),
            o("-not !", "Inverse la condition suivante", hidden),
            o("-o -or", "OU : l'une ou l'autre des conditions", hidden),
            o("-a -and", "ET : les deux conditions", hidden),
            o("(", "Début d'un groupe de conditions", hidden),
            o(")", "Fin d'un groupe de conditions", hidden),
            o("-print", "Affiche les résultats", hidden),
            o("-print0", "Affiche les résultats, séparés par un caractère nul (pour xargs -0)", hidden),
            o("-exec -execdir", "Lance cette commande sur chaque résultat", val("commande", "", command) + hidden),
            o("-ok", "Comme -exec, mais demande avant chaque lancement", val("commande", "", command) + hidden),
            o("-delete", "Supprime tous les résultats",
              warnText("permanent-delete",
                       "Supprime définitivement tout ce qui est trouvé. Lancez d'abord la commande sans -delete.")),
            o("-prune", "N'entre pas dans ce dossier (avec -path ou -name devant)", hidden),
            o("-quit", "S'arrête au premier résultat", hidden),
            o("-printf", "Affiche chaque résultat selon ce format (%p chemin, %s taille, %TY date…)",
              val("format", "%p\\n") + hidden),
            o("-fprintf", "Écrit chaque résultat dans ce fichier selon un format (le mot suivant)",
              val("fichier") + hidden),
            o("-fprint", "Écrit les résultats dans ce fichier", val("fichier") + hidden),
            o("-fprint0", "Écrit les résultats dans ce fichier, séparés par un caractère nul", val("fichier") + hidden),
            o("-ls", "Affiche chaque résultat en détail, comme ls -dils", hidden),
            o("-fls", "Écrit chaque résultat en détail dans ce fichier", val("fichier") + hidden),
            o("-readable", "Seulement ce que vous pouvez lire", hidden),
            o("-writable", "Seulement ce que vous pouvez modifier", hidden),
            o("-executable", "Seulement ce que vous pouvez exécuter (un dossier : ouvrir)", hidden),
            o("-depth", "Traite le contenu d'un dossier avant le dossier lui-même", hidden),
            o("-files0-from", "Lit les points de départ dans ce fichier, séparés par un caractère nul",
              val("fichier") + hidden),
            o("-ipath", "Chemin complet à chercher, sans tenir compte des majuscules", val("chemin") + hidden),
            o("-wholename", "Chemin complet à chercher (comme -path)", val("chemin") + hidden),
            o("-regex", "Chemin complet qui correspond à cette expression régulière", val("expression") + hidden),
            o("-iregex", "Comme -regex, sans tenir compte des majuscules", val("expression") + hidden),
            o("-regextype", "Sorte d'expression régulière de -regex (posix-extended…)", val("sorte") + hidden),
            o("-group", "Appartient à ce groupe", val("groupe") + hidden),
            o("-nouser", "Appartient à un utilisateur qui n'existe plus", hidden),
            o("-nogroup", "Appartient à un groupe qui n'existe plus", hidden),
            o("-links", "Nombre de liens physiques", val("nombre") + hidden),
            o("-inum", "Numéro d'inode", val("numéro") + hidden),
            o("-samefile", "Le même fichier que celui-ci (liens physiques compris)", val("fichier") + hidden),
            o("-atime", "Date du dernier accès, en jours",
              val("jours", "", describe([](const std::string& v) { return values::findAge(v, false); })) + hidden),
            o("-ctime", "Date du dernier changement d'état (droits, nom…), en jours",
              val("jours", "", describe([](const std::string& v) { return values::findAge(v, false); })) + hidden),
            o("-amin", "Date du dernier accès, en minutes",
              val("minutes", "", describe([](const std::string& v) { return values::findAge(v, true); })) + hidden),
            o("-cmin", "Date du dernier changement d'état, en minutes",
              val("minutes", "", describe([](const std::string& v) { return values::findAge(v, true); })) + hidden),
            o("-newermt", "Modifié après cette date", val("date", "2026-01-01") + hidden),
            o("-xtype", "Type de ce vers quoi pointe un lien", val("type") + hidden),
            o("-lname", "Lien symbolique qui pointe vers ce nom", val("nom") + hidden),
            o("-true", "Toujours vrai", hidden),
            o("-false", "Toujours faux", hidden),
            o("-xdev -mount", "Reste sur le même disque (n'entre pas dans les autres systèmes de fichiers)", hidden),
            o("-fstype", "Sur ce type de système de fichiers", val("type") + hidden),
            o("-uid", "Appartient à ce numéro d'utilisateur", val("numéro") + hidden),
            o("-gid", "Appartient à ce numéro de groupe", val("numéro") + hidden),
            o("-follow", "Suit les liens symboliques (ancienne forme de -L)", hidden),
            o("-daystart", "Compte les jours depuis le début de la journée", hidden),
            o("-noleaf", "Ne suppose rien du nombre de sous-dossiers (CD, autres systèmes)", hidden),
            o("-H", "Suit les liens symboliques donnés en point de départ", hidden),
            o("-P", "Ne suit jamais les liens symboliques (par défaut)", hidden),
            o("-okdir", "Comme -execdir, mais demande avant chaque lancement", val("commande", "", command) + hidden),
        },
        {
            arg("path", "Où chercher", ". (dossier actuel)", many + noGlob),
        },
        exact + argsFirst + check(findDeleteFirst) + canEdit(findCanEdit)),

      c("Texte", "grep", "Cherche du texte dans des fichiers.", "chercher texte mot contenu motif",
        {
            o("-i --ignore-case", "Ignore les majuscules"),
            o("-r --recursive", "Cherche dans tous les sous-dossiers"),
            o("-R --dereference-recursive", "Comme -r, en suivant les liens", hidden),
            o("-n --line-number", "Affiche les numéros de ligne"),
            o("-w --word-regexp", "Mot entier seulement"),
            o("-v --invert-match", "Montre les lignes qui ne contiennent PAS le texte"),
            o("-l --files-with-matches", "Affiche seulement les noms des fichiers", group("sortie")),
            o("-c --count", "Compte les lignes trouvées", group("sortie")),
            o("-o --only-matching", "Affiche seulement la partie trouvée", group("sortie")),
            o("-F --fixed-strings", "Texte exact, sans caractères spéciaux", group("motif")),
            o("-E --extended-regexp", "Expression régulière étendue", group("motif")),
            o("-P --perl-regexp", "Expression régulière Perl", group("motif") + hidden),
            o("-C --context", "Lignes affichées autour du résultat", val("lignes", "2")),
            o("-A --after-context", "Lignes affichées après le résultat", val("lignes") + hidden),
            o("-B --before-context", "Lignes affichées avant le résultat", val("lignes") + hidden),
            o("-q --quiet", "N'affiche rien (utile dans un script)", hidden),
            o("-s --no-messages", "Cache les erreurs de lecture", hidden),
            o("-H --with-filename", "Affiche le nom du fichier", hidden),
            o("-h --no-filename", "Cache le nom du fichier", hidden),
            o("--include", "Seulement ces fichiers", val("motif", "*.py")),
            o("--exclude", "Ignore ces fichiers", val("motif") + hidden),
            o("--exclude-dir", "Ignore ce dossier", val("dossier", "node_modules")),
            o("--color --colour", "Colore le texte trouvé", val("réglage", "", optional) + hidden),
            o("-e --regexp", "Texte à chercher", val("texte") + replaces("pattern") + hidden),
            o("-f --file", "Lit les textes à chercher dans ce fichier", val("fichier") + replaces("pattern") + hidden),
        },
        {
            arg("pattern", "Texte à chercher", "erreur", must),
            arg("files", "Fichiers ou dossiers", "journal.log", many),
        },
        number("-C") + needs({{{"files", "-r"}, "", "indiquez un fichier, ou cochez -r"}})),

      c("Archives", "tar", "Crée ou extrait une archive (.tar, .tar.gz…).",
        "archive compresser décompresser extraire zip gz",
        {
            o("-x --extract --get", "Extrait l'archive", group("action")),
            o("-c --create", "Crée une archive", group("action")),
            o("-t --list", "Affiche le contenu sans extraire", group("action")),
            o("-z --gzip", "Compression gzip (.tar.gz, .tgz)", group("compression")),
            o("-j --bzip2", "Compression bzip2 (.tar.bz2)", group("compression")),
            o("-J --xz", "Compression xz (.tar.xz)", group("compression")),
            o("-v --verbose", "Affiche chaque fichier traité"),
            o("-p --preserve-permissions", "Conserve les droits d'accès", hidden),
            o("-k --keep-old-files", "N'écrase pas les fichiers existants"),
            o("-f --file", "Fichier d'archive",
              val("archive", "archive.tar.gz", dash("l'entrée ou la sortie standard (à travers « | »)"))),
            o("-C --directory", "Se place d'abord dans ce dossier", val("dossier", "/tmp")),
            o("--exclude", "Ignore ces fichiers", val("motif", "*.log")),
            o("--strip-components", "Retire les premiers niveaux de dossiers", val("niveaux") + hidden),
        },
        {
            arg("files", "Fichiers à archiver (ou à extraire)", "mon-dossier", many),
        },
        bareFirst + mergeLast("-f") +
            needs({
                {{"-x", "-c", "-t"}, "", "choisissez extraire, créer ou afficher"},
                {{"-f"}, "", "indiquez le fichier d'archive"},
                {{"files"}, "-c", "indiquez les fichiers à archiver"},
            })),

      c("Droits et utilisateurs", "chmod", "Change les droits d'accès d'un fichier.",
        "droits permissions exécutable accès",
        {
            o("-R --recursive", "Applique aussi à tout le contenu des dossiers"),
            o("-v --verbose", "Affiche chaque fichier traité"),
            o("-c --changes", "Affiche seulement les changements", hidden),
            o("--reference", "Copie les droits de ce fichier", val("fichier") + replaces("mode") + hidden),
        },
        {
            arg("mode", "Droits", "+x", must + describe(describeMode) + suggestions(MODES())),
            arg("files", "Fichiers", "script.sh", must + many),
        },
        positional("^-[rwxXst]+$") + check(chmodRule)),

      c("Système et disques", "du", "Mesure la place occupée par des dossiers.", "taille espace disque place",
        {
            o("-h --human-readable", "Tailles lisibles (Ko, Mo, Go)"),
            o("-s --summarize", "Seulement le total de chaque élément", group("detail")),
            o("-d --max-depth", "Nombre de niveaux détaillés", val("niveaux", "1") + group("detail")),
            o("-a --all", "Montre aussi les fichiers", group("detail")),
            o("-c --total", "Ajoute un total général"),
            o("-x --one-file-system", "Reste sur le même disque"),
            o("--exclude", "Ignore ces fichiers", val("motif", "*.iso")),
        },
        {
            arg("path", "Dossiers à mesurer", "~/Téléchargements", many),
        }),

      c("Système et disques", "ps", "Affiche les programmes en cours.", "processus programmes lancés pid",
        {
            o("-e -A", "Tous les processus"),
            o("-f", "Affichage détaillé"),
            o("-u --user", "Processus de cet utilisateur", val("utilisateur", "marie")),
            o("-C", "Processus portant ce nom", val("nom", "firefox")),
            o("-p --pid", "Ce numéro de processus", val("numéro") + hidden),
            o("-o --format", "Colonnes à afficher", val("colonnes") + hidden),
            o("-O", "Colonnes à ajouter à celles par défaut", val("colonnes") + hidden),
            o("-U", "Processus lancés sous cet utilisateur", val("utilisateur", "marie") + hidden),
            o("-t --tty", "Processus de ce terminal", val("terminal", "pts/0") + hidden),
            o("--forest", "Affichage en arbre"),
            o("--sort", "Trie les résultats",
              val("tri", "",
                  suggestions({{"-%cpu", "processeur"}, {"-%mem", "mémoire"}, {"pid", "numéro"}}) +
                      describe(values::psSort))),
        },
        {
            arg("pid", "Numéros de processus", "", many + noGlob + hidden),
        },
        bareFirst + same({{"-aux", "aux"}}) +
            bare({
                {'a', "Processus de tous les utilisateurs"},
                {'u', "Affichage détaillé : utilisateur, processeur, mémoire"},
                {'x', "Inclut les processus sans terminal"},
                {'f', "Affichage en arbre"},
                {'w', "Lignes plus larges (ww : sans limite de largeur)"},
                {'e', "Ajoute l'environnement de chaque commande"},
                {'r', "Seulement les processus en cours d'exécution"},
                {'l', "Format long"},
                {'j', "Format des tâches (groupes et sessions)"},
                {'v', "Format mémoire"},
                {'c', "Nom seul de la commande, sans ses arguments"},
                {'h', "Sans ligne d'en-tête"},
                {'T', "Processus de ce terminal"},
            }) +
            bareOptions({{'k', "--sort"}, {'o', "-o"}, {'O', "-O"}, {'p', "-p"}, {'U', "-U"}, {'t', "-t"}})),

      c("Système et disques", "kill", "Arrête un programme à partir de son numéro (PID).",
        "arrêter tuer fermer processus bloqué",
        {
            o("-15 -TERM -SIGTERM", "Demande un arrêt propre (par défaut)", group("signal")),
            o("-9 -KILL -SIGKILL", "Force l'arrêt immédiat",
              group("signal") + warnText("force-kill", "Le programme n'a pas le temps d'enregistrer son travail.")),
            o("-2 -INT -SIGINT", "Interrompt, comme Ctrl+C", group("signal")),
            o("-1 -HUP -SIGHUP", "Recharge la configuration (services)", group("signal")),
            o("-19 -STOP -SIGSTOP", "Met en pause", group("signal")),
            o("-18 -CONT -SIGCONT", "Reprend après une pause", group("signal")),
            o("-s", "Signal à envoyer", val("signal", "TERM", describe(values::signal)) + group("signal") + hidden),
            o("-l", "Affiche la liste des signaux", replaces("pid") + hidden),
        },
        {
            arg("pid", "Numéros de processus (PID)", "1234", must + many + noGlob + describe(describePid)),
        },
        exact + number("-s") + numberNames + endsOptions("signal") + check(killRule)));
  // The records leave without a shell chosen here: the "core" step of the catalogue sets
  // Shell::bash on each one after this call.
  return out;
}

}  // namespace quillo::catalogue
