// What everyday lines still lacked: the options people give curl, rsync, ssh, scp and tar, the
// sub-commands of systemctl, ip, nmcli, apt, snap, git and docker that they type, and small
// everyday commands (the compressed-file readers, pstree, userdel, info, xdg-open, pv, ionice…).
// The new records come first; then the records already built are completed by name.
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

namespace quillo::catalogue {

namespace {

using linuxShared::commandToRun;

// gpasswd -a marie sudo: the user added joins the group.
std::vector<Notice> gpasswdRule(const ParseContext& ctx) {
  // The user comes from the value of -a and the group from the positional argument named "group"
  // in the gpasswd record. Both lookups go by those exact names, so renaming the option or the
  // argument in the record means changing them here too.
  const auto& added = ctx.args("-a");
  // Nothing is said when -a is absent, as in gpasswd -d marie sudo, which takes someone out of a
  // group, or while the line is still being typed. This test also has to come before the next
  // line, since front() on an empty list is undefined behaviour.
  if (added.empty()) return {};
  // For gpasswd -a marie sudo, front() is "marie" and the group list holds "sudo". Judging whether
  // that group deserves a notice is left to the shared helper, so this rule holds no list of
  // groups of its own. Only the first value of -a is passed on, as gpasswd adds one user at a
  // time.
  return linuxShared::adminGroup(added.front(), ctx.args("group"));
}

// curl --limit-rate 500k, rsync --bwlimit=1000: a speed, per second.
std::optional<std::string> describeRate(const std::string& value) {
  // The size parser does the reading of digits and unit, and its result is already the text to
  // show. Whoever calls this must therefore hand over a value whose unit is clear to that parser;
  // describeKibRate exists for the one tool here whose bare numbers mean something else.
  auto amount = values::size(value);
  // A value that can't be read as a size gets no description at all, rather than a sentence with a
  // hole in it. The empty optional goes straight back to the caller, and describeKibRate passes it
  // on in the same way.
  if (!amount) return std::nullopt;
  // The placeholder {0} receives the formatted amount, so the sentence can be translated as a
  // whole and the number put where the other language wants it. The text handed to tr() is the
  // source sentence: a change to its wording has to be matched wherever its translations are kept.
  return tr("au plus {0} par seconde", {*amount});
}

// rsync --bwlimit takes kibibytes when no unit is written.
std::optional<std::string> describeKibRate(const std::string& value) {
  // The pattern is static, so it is built on the first call and reused by later ones. Its anchors
  // matter: without ^ and $, a value such as 2m would also pass because it contains a digit, and
  // would wrongly be given a second unit.
  static const Pattern digits(R"(^[0-9]+$)");
  // A bare 1000 becomes "1000K" before it is described, while 2m already carries its unit and goes
  // through untouched. curl's --limit-rate uses describeRate directly, because curl counts a bare
  // number in bytes; swapping the two functions would make one of the descriptions wrong by a
  // factor of 1024.
  return describeRate(digits.test(value) ? value + "K" : value);
}

// curl -r 0-1023: which bytes are asked for.
std::optional<std::string> describeRange(const std::string& value) {
  // The three patterns are anchored at both ends and differ in which side of the dash has digits,
  // so one value can match at most one of them and the order of the tests below has no effect on
  // the result. Each is compiled once, on first use.
  static const Pattern both(R"(^([0-9]+)-([0-9]+)$)");
  // The open-ended form has a start and no end: 500- asks for everything from byte 500 on. The
  // dash must be the last character, which is what keeps 500-999 out of this case.
  static const Pattern from(R"(^([0-9]+)-$)");
  // Here the number is a count and not a position: -500 asks for the final 500 bytes, whatever the
  // size of the file. Reading it as "up to byte 500" is the easy mistake, hence a sentence of its
  // own further down.
  static const Pattern last(R"(^-([0-9]+)$)");
  // Group 0 of a match is the whole text, so the captured numbers start at 1 while the
  // placeholders start at 0. For 0-1023, {0} gets 0 and {1} gets 1023; both ends are included,
  // which makes 1024 bytes. The numbers stay as text and are not compared with each other.
  if (auto m = both.exec(value)) return tr("les octets {0} à {1}", {(*m)[1], (*m)[2]});
  // With 500- the only capture is 500, and the sentence speaks of a starting byte. Positions count
  // from zero, so 0- means the whole file.
  if (auto m = from.exec(value)) return tr("à partir de l'octet {0}", {(*m)[1]});
  // When this last test fails too, the value gets no description. That is the case of a list such
  // as 0-99,200-299, where the comma matches none of the three patterns, and of plain text.
  if (auto m = last.exec(value)) return tr("les {0} derniers octets", {(*m)[1]});
  return std::nullopt;
}

// systemctl set-default and isolate: what the usual targets are.
std::optional<std::string> describeTarget(const std::string& value) {
  // The comparison is on the full unit name, suffix included, and is case-sensitive, like unit
  // names themselves. Both set-default and isolate attach this function to their target argument,
  // so a sentence changed here changes for the two commands. The wording has to suit a choice for
  // the next start as well as an immediate switch.
  if (value == "graphical.target") return std::string("démarrage avec l'interface graphique");
  if (value == "multi-user.target") return std::string("démarrage en mode texte, sans interface graphique");
  // Rescue and emergency are kept as separate answers because they differ in what is left running:
  // rescue still brings up a basic system with its local file systems, whereas emergency offers
  // little more than a shell. A target outside these four, for instance one made by an
  // administrator, falls through to no description.
  if (value == "rescue.target") return std::string("mode de secours : administrateur seul, sans réseau");
  if (value == "emergency.target") return std::string("mode d'urgence : le strict minimum, disque en lecture seule");
  return std::nullopt;
}

// systemctl isolate stops whatever the target does not need.
std::vector<Notice> isolateRule(const ParseContext& ctx) {
  // The key "target" is the argument name used in the isolate record further down. The list may be
  // empty, because a rule can be asked about a line whose target is not written yet.
  const auto& targets = ctx.args("target");
  // The first target is copied into a string, with an empty string standing for "none given". An
  // empty string equals none of the names tested next, so a lone systemctl isolate gives no notice
  // and no separate branch is needed for it.
  const std::string target = targets.empty() ? std::string() : targets.front();
  // These are the targets that bring the machine down to less than a desktop: text mode ends the
  // graphical session, and the two repair modes go further. The test is on whole names, so isolate
  // graphical.target, which asks for the fuller system, gives nothing. A target added here also
  // needs a message that remains true for it, as one text serves them all.
  if (target == "rescue.target" || target == "emergency.target" || target == "multi-user.target" ||
      target == "rescue" || target == "emergency")
    return {warn("remote-access-cut",
                 "Arrête tout ce que cette cible ne demande pas : la session graphique, et le réseau en mode de "
                 "secours.")};
  // An unknown or custom target ends here without a notice, since what it would stop can't be told
  // from its name. The empty list means "nothing to say" and is the same answer the other rules in
  // this block give.
  return {};
}

// userdel -r deletes the home folder with the account.
std::vector<Notice> userdelRule(const ParseContext& ctx) {
  // The level is danger and not warn, as in the other rules here, because the deletion can't be
  // undone. Without -r, userdel removes the account but leaves the home folder in place, so the
  // plain form stays silent. The lookup uses the short spelling of the option declared as "-r
  // --remove" in the userdel record.
  if (ctx.has("-r")) return {danger("data-loss", "Tous les fichiers personnels de cet utilisateur seront supprimés.")};
  return {};
}

// nmcli … password X: the password stays in the shell's history.
std::vector<Notice> passwordOnLine(const ParseContext& ctx) {
  // The word is looked up without dashes, because nmcli takes its settings as keyword and value
  // pairs: hotspot ssid MonPartage password X. It has to stay the same as the option name in the
  // hotspot record. The notice depends on the keyword being present and doesn't read the password
  // itself, so the secret never enters the message.
  if (ctx.has("password"))
    return {warn("secret-on-line", "Le mot de passe restera visible dans l'historique. Préférez --ask.")};
  // Without the keyword there is no secret on the line and so no notice. A hotspot created with
  // just its ssid takes this path.
  return {};
}

// The shells besides bash and sh: zsh, fish, csh, dash, ksh.
CommandRecord otherShell(std::string_view name, std::string_view summary) {
  // One template serves five shells, so an option changed here changes for all of them. The -c
  // option is tied by replaces("script") to the argument named "script" declared below it: with -c
  // the program text is on the line itself and no script file is expected. Words after the script
  // are the script's own, hence the second, repeatable argument. No manual page is given here; the
  // loop at the end of newRecords fills an empty one with the shell's name.
  return c("Système et disques", name, summary, "shell terminal script lancer",
           {o("-c", "Lance ce texte comme une commande", val("commande", "", script) + replaces("script")),
            o("-i", "Shell interactif (montre une invite)", hidden),
            o("-l --login", "Charge la configuration de connexion", hidden),
            o("-x", "Affiche chaque commande lancée", hidden), o("-n", "Lit le script sans le lancer", hidden)},
           {arg("script", "Script", "script.sh"), arg("args", "Valeurs transmises au script", "", many + noGlob)});
}

// zgrep, zless, zdiff, bunzip2…: the readers and unpackers of compressed files.
CommandRecord compressedReader(std::string_view name, std::string_view summary, std::string_view keywords,
                               Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
  // The helper fixes the category and leaves the rest to the caller. Options and arguments arrive
  // by value and are moved on, so a caller can pass a braced list or a fresh result of
  // unpackOptions() without sharing anything between records. A tool without options of interest,
  // like zless, passes an empty list.
  return c("Archives", name, summary, keywords, std::move(options), std::move(args), extra);
}

// Shared by bunzip2 and unxz, whose options agree on these six. A new list is built at each call
// because every record owns and may later change its options. uncompress doesn't use it: its
// record lists just -c and -f, with different texts.
Items<OptionRecord> unpackOptions() {
  // Only -k is left visible, because it changes what most people care about: these tools delete
  // the compressed file once it is unpacked. With fichier.txt.bz2 a plain run leaves only
  // fichier.txt, while -k leaves both. The -c and -t forms don't remove the original either, since
  // the first writes to standard output and the second only checks.
  return {o("-k --keep", "Garde le fichier compressé"),
          o("-f --force", "Remplace les fichiers déjà là", hidden),
          o("-c --stdout", "Écrit le résultat à l'écran (ou dans « > »), sans toucher au fichier", hidden),
          o("-v --verbose", "Affiche ce qui est fait", hidden),
          o("-t --test", "Vérifie le fichier compressé", hidden),
          o("-q --quiet", "Sans les avertissements", hidden)};
}

// The records that are new.
std::vector<CommandRecord> newRecords() {
  // Records pile up here block by block, and two passes read them back: one partway through, which
  // marks java and php, and one at the very end, which sets manual pages and visibility. A record
  // must be appended before a pass runs to be seen by it, so a language launcher added below the
  // java and php loop would not be marked.
  std::vector<CommandRecord> out;
  // This is room set aside to avoid repeated copying, not a limit. The blocks below add more than
  // eighty records, so the vector does reallocate along the way; a pointer or reference to an
  // element must not be kept across a later appendAll.
  out.reserve(80);
  // Most tools in the first blocks take a list of files, and this gives them all the same argument
  // name, "files", with their own label and example. The role is repeatable from the start and the
  // caller adds the rest: zless passes must, while zgrep and pv don't, as both can read what
  // arrives through a pipe.
  const auto files = [](std::string_view label, std::string_view example, const RoleExtra& extra = {}) {
    // The extra flags are added to many and don't take its place, so files("Fichiers", "/var/www",
    // must) is both required and repeatable. With no third parameter the argument is optional.
    return arg("files", label, example, many + extra);
  };

  // ---- compressed files ----
  appendAll(
      out,
      compressedReader("zgrep", "Cherche un texte dans des fichiers compressés (.gz) tels quels.",
                       "chercher texte compressé gz journaux",
                       {o("-i --ignore-case", "Sans tenir compte des majuscules"),
                        o("-c --count", "Compte les lignes trouvées"), o("-n --line-number", "Numéros de ligne"),
                        o("-v --invert-match", "Les lignes qui ne contiennent pas le texte", hidden),
                        o("-E --extended-regexp", "Motif étendu (| + ? sans barre oblique)", hidden),
                        o("-l --files-with-matches", "Seulement les noms des fichiers", hidden),
                        o("-h --no-filename", "Sans le nom du fichier devant chaque ligne", hidden),
                        o("-w --word-regexp", "Mot entier", hidden),
                        o("-e --regexp", "Motif à chercher", val("motif", "error") + replaces("pattern") + hidden)},
                       {arg("pattern", "Texte à chercher", "error", must), files("Fichiers compressés", "app.log.gz")},
                       aliases({"zegrep", "zfgrep", "bzgrep", "xzgrep", "zstdgrep"}) + man("zgrep")),
      compressedReader("zless", "Affiche un fichier compressé page par page (q pour quitter).",
                       "lire compressé gz page", {}, {files("Fichiers compressés", "app.log.gz", must)},
                       aliases({"zmore", "bzless", "bzmore", "xzless", "xzmore", "zstdless"})),
      compressedReader(
          "zdiff", "Compare deux fichiers compressés tels quels.", "comparer compressé gz",
          {o("-u", "Affichage unifié (+ et -)"), o("-q --brief", "Dit seulement s'ils diffèrent", hidden)},
          {arg("file1", "Premier fichier", "ancien.gz", must), arg("file2", "Second fichier", "nouveau.gz")},
          aliases({"zcmp", "bzdiff", "xzdiff"})),
      compressedReader("bunzip2", "Décompresse des fichiers .bz2 (remplace le fichier compressé).",
                       "décompresser bz2 bzip2", unpackOptions(), {files("Fichiers .bz2", "fichier.txt.bz2", must)},
                       man("bzip2")),
      compressedReader("unxz", "Décompresse des fichiers .xz (remplace le fichier compressé).", "décompresser xz",
                       unpackOptions(), {files("Fichiers .xz", "archive.tar.xz", must)},
                       aliases({"unlzma"}) + man("xz")),
      compressedReader("uncompress", "Décompresse des fichiers .Z (ancien format).", "ancien format Z compress",
                       {o("-c", "Écrit le résultat à l'écran (ou dans « > »), sans toucher au fichier"),
                        o("-f", "Remplace les fichiers déjà là", hidden)},
                       {files("Fichiers .Z", "ancien.tar.Z", must)}, man("gzip")));

  // ---- processes, users, system ----
  appendAll(
      out,
      c("Système et disques", "pstree", "Affiche les programmes en cours sous forme d'arbre (qui a lancé qui).",
        "processus arbre parent enfant",
        {o("-p --show-pids", "Avec les numéros (PID)"), o("-u --uid-changes", "Montre les changements d'utilisateur"),
         o("-a --arguments", "Avec les options de chaque programme"),
         o("-h --highlight-all", "Met en valeur le programme actuel et ses parents", hidden),
         o("-n --numeric-sort", "Trie par numéro", hidden),
         o("-s --show-parents", "Avec les parents du programme", hidden),
         o("-T --hide-threads", "Sans les fils d'exécution", hidden), o("-l --long", "Lignes entières", hidden),
         o("-c --compact-not", "Sans regrouper les branches pareilles", hidden)},
        {arg("who", "Programme (numéro) ou utilisateur de départ", "1234")}),
      c("Droits et utilisateurs", "userdel", "Supprime un utilisateur (outil de base : deluser est plus simple).",
        "supprimer utilisateur compte",
        {o("-r --remove", "Supprime aussi son dossier personnel et son courrier"),
         o("-f --force", "Même s'il est connecté", hidden)},
        {arg("user", "Utilisateur", "marie", must)}, sudo + check(userdelRule)),
      c("Droits et utilisateurs", "groupdel", "Supprime un groupe.", "supprimer groupe", {},
        {arg("group", "Groupe", "projet", must)}, sudo),
      c("Droits et utilisateurs", "gpasswd", "Ajoute ou retire un utilisateur d'un groupe.",
        "groupe ajouter retirer utilisateur membre",
        {o("-a --add", "Ajoute cet utilisateur au groupe", val("utilisateur", "marie") + group("action")),
         o("-d --delete", "Retire cet utilisateur du groupe", val("utilisateur", "marie") + group("action")),
         o("-M --members", "Remplace tous les membres du groupe par ceux-ci",
           val("utilisateurs", "marie,paul") + group("action") + hidden),
         o("-A --administrators", "Administrateurs du groupe", val("utilisateurs") + hidden)},
        {arg("group", "Groupe", "docker", must)}, sudo + check(gpasswdRule)),
      c("Droits et utilisateurs", "chsh", "Change le shell de connexion d'un utilisateur.", "shell connexion changer",
        {o("-s --shell", "Nouveau shell", val("shell", "/bin/zsh")), o("-l --list-shells", "Liste les shells", hidden)},
        {arg("user", "Utilisateur (vous par défaut)", "marie")}),
      c("Droits et utilisateurs", "newgrp", "Ouvre un shell avec ce groupe, sans se reconnecter.",
        "groupe nouveau shell appliquer", {}, {arg("group", "Groupe", "docker")}),
      c("Droits et utilisateurs", "sudoedit", "Modifie un fichier protégé en administrateur, dans votre éditeur.",
        "modifier fichier administrateur éditeur",
        {o("-u", "En tant que cet utilisateur", val("utilisateur") + hidden)},
        {files("Fichiers à modifier", "/etc/hosts", must)}, man("sudo")),
      c("Droits et utilisateurs", "pkexec",
        "Lance une commande en administrateur, en demandant le mot de passe dans une fenêtre.",
        "administrateur lancer fenêtre mot de passe",
        {o("--user", "En tant que cet utilisateur", val("utilisateur") + hidden)},
        {commandToRun("Commande à lancer", "gparted")}, bareFirst),
      c("Système et disques", "ionice", "Lance une commande en lui donnant moins d'accès au disque.",
        "priorité disque lent ralentir entrée sortie",
        {o("-c --class", "Classe (1 : temps réel, 2 : normale, 3 : seulement quand le disque est libre)",
           val("classe", "3",
               choices({{"1", "temps réel"},
                        {"2", "normale"},
                        {"3", "seulement quand le disque est libre"},
                        {"idle", "seulement quand le disque est libre"},
                        {"best-effort", "normale"},
                        {"realtime", "temps réel"}})) +
               attached),
         o("-n --classdata", "Priorité dans la classe : de 0 (la plus haute) à 7", val("priorité", "7") + attached),
         o("-p --pid", "Change la priorité de ces processus déjà lancés", val("numéros", "1234") + attached),
         o("-t --ignore", "Continue même si la priorité n'a pas pu être changée", hidden)},
        {commandToRun("Commande à lancer", "tar -czf sauvegarde.tar.gz Documents")}, bareFirst),
      c("Système et disques", "lsb_release", "Affiche le nom et la version de la distribution.",
        "version distribution ubuntu debian système",
        {o("-a --all", "Tout"), o("-d --description", "Nom complet de la distribution"),
         o("-r --release", "Numéro de version"), o("-c --codename", "Nom de code (bookworm, noble…)"),
         o("-i --id", "Nom de la distribution", hidden), o("-s --short", "Seulement les valeurs, sans titres")},
        {}),
      c("Système et disques", "neofetch", "Affiche les renseignements sur la machine, avec le logo de la distribution.",
        "système renseignements logo distribution", {o("--off", "Sans le logo", hidden)}, {}, aliases({"fastfetch"})),
      c("Système et disques", "factor", "Décompose des nombres en facteurs premiers.", "nombre premier facteurs", {},
        {arg("numbers", "Nombres", "42", many + noGlob)}),
      c("Terminal", "reset", "Remet le terminal en état (après un affichage brouillé).",
        "terminal brouillé réparer effacer", {o("-q", "Affiche seulement le type du terminal", hidden)}, {},
        aliases({"tput reset"})),
      c("Terminal", "info", "Affiche la documentation détaillée d'un programme (q pour quitter).",
        "documentation aide manuel",
        {o("-k --apropos", "Cherche ce mot dans toute la documentation", val("mot", "copy") + replaces("topic")),
         o("-f --file", "Lit ce fichier de documentation", val("fichier") + hidden),
         o("-o --output", "Enregistre dans ce fichier au lieu d'afficher", val("fichier") + hidden)},
        {arg("topic", "Programme ou chapitre", "coreutils", many + noGlob)}),
      c("Fichiers et dossiers", "xdg-open", "Ouvre un fichier ou une adresse avec le programme habituel.",
        "ouvrir fichier programme défaut navigateur", {}, {arg("file", "Fichier ou adresse", "document.pdf", must)},
        aliases({"gio open"})),
      c("Fichiers et dossiers", "pv",
        "Fait passer des données en montrant la progression (après « | » ou avec un fichier).",
        "progression barre tube copie",
        {o("-p --progress", "Barre de progression"), o("-t --timer", "Temps écoulé"),
         o("-e --eta", "Temps restant estimé"), o("-r --rate", "Débit"), o("-b --bytes", "Quantité passée"),
         o("-s --size", "Taille attendue (pour le pourcentage)", val("taille", "100M", describe(values::size))),
         o("-L --rate-limit", "Limite le débit", val("débit", "1M", describe(describeRate))),
         o("-q --quiet", "N'affiche rien", hidden), o("-n --numeric", "Seulement le pourcentage, en chiffres", hidden),
         o("-N --name", "Nom affiché devant la barre", val("nom") + hidden)},
        {files("Fichiers lus", "image.iso")}),
      c("Réseau", "nmtui", "Règle le réseau dans des menus, dans le terminal.", "réseau wifi menus régler connexion",
        {},
        {arg("action", "Menu", "edit",
             suggestions({{"edit", "modifier une connexion"},
                          {"connect", "activer une connexion"},
                          {"hostname", "nom de la machine"}}))}),
      c("Réseau", "ping6", "Vérifie qu'une machine répond, en IPv6 (comme ping -6).", "ping ipv6 tester réseau",
        {o("-c --count", "Nombre d'essais", val("nombre", "4")),
         o("-I", "Par cette carte réseau", val("carte", "eth0"))},
        {arg("host", "Adresse ou nom", "::1", must)}, man("ping")),
      c("Système et disques", "e2label", "Affiche ou change le nom d'une partition ext4.",
        "nom étiquette partition ext4", {},
        {arg("device", "Partition", "/dev/sdb1", must), arg("label", "Nouveau nom", "DONNEES")}, sudo),
      c("Système et disques", "blkdiscard",
        "Efface tout le contenu d'un disque SSD d'un coup (TRIM de tout le disque).", "effacer disque ssd trim",
        {o("-s --secure", "Effacement sécurisé", hidden), o("-z --zeroout", "Remplit de zéros", hidden),
         o("-o --offset", "À partir de cet octet", val("octets") + hidden),
         o("-l --length", "Seulement tant d'octets", val("octets") + hidden), o("-f --force", "Sans vérifier", hidden),
         o("-v --verbose", "Affiche ce qui est fait", hidden)},
        {arg("device", "Disque", "/dev/nvme0n1", must)}, sudo),
      c("Services et journaux", "run-parts", "Lance tous les scripts d'un dossier, l'un après l'autre.",
        "scripts dossier lancer cron",
        {o("--test", "Montre ce qui serait lancé, sans rien lancer"), o("--list", "Liste les scripts du dossier"),
         o("-v --verbose", "Affiche le nom de chaque script lancé", hidden),
         o("--report", "Affiche le nom des scripts qui écrivent quelque chose", hidden),
         o("--regex", "Seulement les noms qui correspondent à ce motif", val("motif") + hidden),
         o("-a --arg", "Valeur transmise à chaque script", val("valeur", "start") + hidden),
         o("-u --umask", "Droits retirés aux fichiers créés", val("masque", "022") + hidden),
         o("--exit-on-error", "S'arrête au premier script en échec", hidden),
         o("--new-session", "Chaque script dans une nouvelle session", hidden),
         o("--lsbsysinit", "Noms acceptés : ceux des scripts de démarrage", hidden)},
        {arg("dir", "Dossier des scripts", "/etc/cron.daily", must)}),
      c("Droits et utilisateurs", "restorecon", "Remet le contexte de sécurité SELinux prévu sur des fichiers.",
        "selinux contexte sécurité réparer",
        {o("-R -r", "Aussi tout le contenu des dossiers"), o("-v", "Affiche chaque changement"),
         o("-n", "Montre ce qui changerait, sans rien changer", hidden), o("-F", "Force tout le contexte", hidden)},
        {files("Fichiers", "/var/www", must)}, sudo),
      c("Services et journaux", "logrotate", "Archive et vide les journaux selon leurs réglages.",
        "journaux rotation archiver vider logs",
        {o("-d --debug", "Montre ce qui serait fait, sans rien faire"), o("-f --force", "Même si ce n'est pas l'heure"),
         o("-v --verbose", "Affiche ce qui est fait", hidden),
         o("-s --state", "Fichier d'état à utiliser", val("fichier") + hidden)},
        {arg("config", "Fichier de réglages", "/etc/logrotate.conf", must)}, sudo),
      c("Services et journaux", "sshd", "Le serveur SSH (ici, vérifié ou lancé à la main).", "serveur ssh vérifier",
        {o("-t", "Vérifie les réglages, sans lancer le serveur"), o("-T", "Affiche tous les réglages appliqués"),
         o("-D", "Reste au premier plan", hidden), o("-d", "Mode débogage", hidden),
         o("-f", "Fichier de réglages", val("fichier", "/etc/ssh/sshd_config") + hidden),
         o("-p", "Port", val("port", "22") + hidden)},
        {}, sudo),
      c("Système et disques", "nvidia-smi",
        "Affiche l'état des cartes graphiques NVIDIA (mémoire, charge, programmes).",
        "carte graphique gpu nvidia mémoire",
        {o("-l --loop", "Recommence toutes les N secondes", val("secondes", "1")),
         o("-q --query", "Tout le détail", hidden),
         o("--query-gpu", "Seulement ces valeurs", val("valeurs", "memory.used") + hidden),
         o("--format", "Présentation (csv…)", val("format", "csv") + hidden)},
        {}),
      c("Système et disques", "nethogs", "Affiche le débit réseau de chaque programme.", "débit réseau programme",
        {o("-d", "Secondes entre deux mises à jour", val("secondes", "1") + hidden)},
        {arg("dev", "Cartes réseau", "eth0", many + noGlob)}, sudo),
      c("Système et disques", "iftop", "Affiche le débit de chaque connexion d'une carte réseau.",
        "débit réseau connexion",
        {o("-i", "Carte réseau", val("carte", "eth0")), o("-n", "Adresses en chiffres", hidden),
         o("-P", "Avec les ports", hidden)},
        {}, sudo));

  // ---- programs and shells ----
  appendAll(
      out, otherShell("zsh", "Ouvre un terminal zsh, ou lance un script avec zsh."),
      otherShell("fish", "Ouvre un terminal fish, ou lance un script avec fish."),
      otherShell("dash", "Lance un script avec dash, le shell de base de Debian et Ubuntu."),
      otherShell("ksh", "Ouvre un terminal ksh, ou lance un script avec ksh."),
      otherShell("csh", "Ouvre un terminal csh, ou lance un script avec csh."),
      c("Programmation", "java", "Lance un programme Java.", "java lancer programme jar",
        {o("-jar", "Le programme est un fichier .jar (le mot suivant)"),
         o("-cp -classpath --class-path", "Où chercher les classes", val("chemins", "lib/*") + hidden),
         o("-version --version", "Affiche la version"),
         o("-D", "Réglage transmis au programme (-Dnom=valeur)", val("réglage") + attached + hidden),
         o("-Xmx", "Mémoire maximale (-Xmx2g)", val("taille") + attached + hidden),
         o("-Xms", "Mémoire de départ", val("taille") + attached + hidden)},
        {arg("class", "Classe à lancer", "Main", labelWhen("-jar", "Fichier .jar à lancer")),
         arg("args", "Valeurs transmises au programme", "", many + noGlob)}),
      c("Programmation", "php", "Lance un script PHP.", "php lancer script serveur",
        {o("-r", "Lance ce code PHP", val("code", "", programCode) + replaces("script")),
         o("-S", "Lance un petit serveur web à cette adresse", val("adresse", "localhost:8000") + replaces("script")),
         o("-t", "Dossier servi (avec -S)", val("dossier", "public") + hidden), o("-v --version", "Affiche la version"),
         o("-m", "Liste les modules", hidden), o("-i", "Affiche la configuration", hidden),
         o("-l", "Vérifie la syntaxe sans lancer", hidden), o("-a", "Mode interactif", hidden)},
        {arg("script", "Script", "index.php"), arg("args", "Valeurs transmises au script", "", many + noGlob)}),
      c("Images et vidéos", "yt-dlp", "Télécharge une vidéo ou son son depuis un site de vidéos.",
        "vidéo télécharger youtube son musique",
        {o("-x --extract-audio", "Garde seulement le son"),
         o("--audio-format", "Format du son (mp3, m4a, opus…)", val("format", "mp3")),
         o("-f --format", "Qualité ou format voulu", val("format", "best")),
         o("-o --output", "Nom du fichier (modèle)", val("modèle", "%(title)s.%(ext)s")),
         o("-F --list-formats", "Liste les formats disponibles"),
         o("--write-subs", "Télécharge aussi les sous-titres", hidden),
         o("--sub-lang --sub-langs", "Langues des sous-titres", val("langues", "fr") + hidden),
         o("-a --batch-file", "Télécharge les adresses listées dans ce fichier", val("fichier") + hidden)},
        {arg("url", "Adresse de la vidéo", "https://example.org/video", must + many + noGlob)},
        aliases({"youtube-dl"})),
      c("Texte", "pdftotext", "Extrait le texte d'un fichier PDF.", "pdf texte extraire convertir",
        {o("-layout", "Garde la mise en page"), o("-f", "Première page", val("page", "1")),
         o("-l", "Dernière page", val("page", "5")), o("-enc", "Encodage du texte", val("encodage", "UTF-8") + hidden)},
        {arg("pdf", "Fichier PDF", "document.pdf", must),
         arg("text", "Fichier texte écrit (- : l'écran)", "document.txt")}),
      c("Images et vidéos", "espeak", "Lit un texte à voix haute.", "voix parler lire synthèse",
        {o("-v", "Voix ou langue", val("voix", "fr")), o("-s", "Vitesse, en mots par minute", val("mots", "150")),
         o("-f", "Lit ce fichier", val("fichier") + replaces("text")),
         o("-w", "Enregistre dans ce fichier .wav", val("fichier", "voix.wav") + hidden)},
        {arg("text", "Texte à lire", "bonjour")}, aliases({"espeak-ng"})),
      c("Scripts et shell", "!!",
        "La commande précédente : bash la remet à cette place avant de lancer la ligne (sudo !! : la relance en "
        "administrateur).",
        "précédente relancer historique répéter", {}, {arg("args", "Mots ajoutés à la fin", "", many + noGlob)},
        man("bash")),
      c("Scripts et shell", "deactivate",
        "Quitte l'environnement virtuel Python ouvert par « source venv/bin/activate ».",
        "python environnement virtuel venv quitter", {}, {}));

  // java, php: every word after the class or the script belongs to the program.
  for (auto& r : out)
    if (r.name == "java" || r.name == "php") r.argEndsOptions = true;

  // ---- packages ----
  const auto pkgs = [](std::string_view label, const RoleExtra& extra = {}) {
    // Package names are words for the package manager and not paths, so noGlob goes with the
    // repeatable role. The snap block further down reuses this helper for enable and disable,
    // which is why it sits outside the aptitude one; a change meant for aptitude alone doesn't
    // belong here.
    return arg("packages", label, "firefox", many + noGlob + extra);
  };
  // Everything that aptitude sub-commands have in common is settled in this helper: the category,
  // the "aptitude " prefix, the manual page and two options. A call only gives the sub-command
  // word and what is particular to it, and passes sudo in the last parameter when the action
  // changes the system.
  const auto aptitude = [](std::string_view word, std::string_view summary, std::string_view keywords,
                           Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    // The list was taken by value, so adding to it touches this record alone. The shared options
    // go after the sub-command's own ones. A call must not list them again, or the record would
    // hold them twice.
    options.push_back(linuxShared::yes());
    // This comes from the same shared module as the confirmation option above, so that aptitude
    // uses the definition other package commands can use as well. Adding it for every word, even
    // for search or show, keeps the calls short.
    options.push_back(linuxShared::simulate());
    // The word is turned into a std::string first because a literal and a string_view can't be
    // joined with + directly: "install" gives the record name "aptitude install". The page is
    // common to all of them, as aptitude documents its sub-commands in a single manual page; extra
    // is added after it.
    return c("Mises à jour et logiciels", "aptitude " + std::string(word), summary, keywords, std::move(options),
             std::move(args), man("aptitude") + extra);
  };
  // The sub-commands that only read (search, show, why) carry no sudo, and those that change
  // packages or the package list do; a new entry should follow the same split. Older spellings are
  // aliases of one record, so dist-upgrade is explained by full-upgrade and safe-upgrade by
  // upgrade. The apt-get, apt-key and apt-config entries are written with c() directly and
  // therefore name their manual page themselves.
  appendAll(
      out,
      aptitude("install", "Installe des logiciels (comme apt install).", "installer logiciel paquet", {},
               {pkgs("Logiciels", must)}, sudo),
      aptitude("remove", "Désinstalle des logiciels, en gardant leurs réglages.", "désinstaller supprimer logiciel", {},
               {pkgs("Logiciels", must)}, sudo),
      aptitude("purge", "Désinstalle des logiciels et leurs réglages.", "désinstaller réglages logiciel", {},
               {pkgs("Logiciels", must)}, sudo),
      aptitude("update", "Met à jour la liste des logiciels disponibles.", "liste mise à jour", {}, {}, sudo),
      aptitude("upgrade", "Installe les mises à jour.", "mettre à jour logiciels", {}, {},
               sudo + aliases({"aptitude safe-upgrade"})),
      aptitude("full-upgrade", "Installe les mises à jour, en ajoutant ou retirant des logiciels s'il le faut.",
               "mise à jour complète", {}, {}, sudo + aliases({"aptitude dist-upgrade"})),
      aptitude("search", "Cherche un logiciel.", "chercher logiciel", {}, {pkgs("Mots ou motifs", must)}),
      aptitude("show", "Affiche la description d'un logiciel.", "description logiciel", {}, {pkgs("Logiciels", must)}),
      aptitude("why", "Dit pourquoi un logiciel est installé.", "pourquoi installé dépendance", {},
               {pkgs("Logiciels", must)}),
      linuxShared::apt("reinstall", "Réinstalle un logiciel déjà installé (répare ses fichiers).",
                       "réinstaller réparer logiciel", {linuxShared::yes()}, {linuxShared::pkg("Logiciels")}, sudo),
      linuxShared::apt("autoclean", "Supprime les paquets téléchargés qui ne sont plus disponibles.",
                       "nettoyer cache paquets", {}, {}, sudo),
      c("Mises à jour et logiciels", "apt-get build-dep", "Installe ce qu'il faut pour compiler un logiciel.",
        "compiler dépendances source", {linuxShared::yes()}, {linuxShared::pkg("Logiciels")},
        sudo + man("apt-get") + aliases({"apt build-dep"})),
      c("Mises à jour et logiciels", "apt-get source", "Télécharge le code source d'un logiciel.",
        "code source télécharger paquet", {o("--compile -b", "Le compile ensuite", hidden)},
        {linuxShared::pkg("Logiciels")}, man("apt-get") + aliases({"apt source"})),
      c("Mises à jour et logiciels", "apt-cache pkgnames", "Liste les noms de tous les paquets connus.",
        "liste noms paquets", {}, {arg("prefix", "Début du nom", "lib")}, man("apt-cache")),
      c("Mises à jour et logiciels", "apt-key list", "Liste les clés des dépôts (ancienne méthode).",
        "clés dépôts signature", {}, {}, man("apt-key") + aliases({"apt-key finger"})),
      c("Mises à jour et logiciels", "apt-key add",
        "Ajoute la clé d'un dépôt (ancienne méthode : préférez un fichier dans /etc/apt/keyrings).",
        "clé dépôt ajouter", {}, {arg("file", "Fichier de la clé (- : ce qui arrive par « | »)", "cle.asc", must)},
        sudo + man("apt-key")),
      c("Mises à jour et logiciels", "apt-key del", "Retire la clé d'un dépôt (ancienne méthode).", "clé dépôt retirer",
        {}, {arg("key", "Identifiant de la clé", "ABCD1234", must)}, sudo + man("apt-key")),
      c("Mises à jour et logiciels", "apt-config dump", "Affiche tous les réglages d'APT.", "réglages apt", {}, {},
        man("apt-config")),
      c("Mises à jour et logiciels", "apt-config shell",
        "Donne des réglages d'APT à un script, sous forme de variables.", "réglages apt script", {},
        {arg("pairs", "Variable puis réglage", "RandomSleep APT::Periodic::RandomSleep", must + many + noGlob)},
        man("apt-config")),
      c("Mises à jour et logiciels", "dpkg-divert", "Fait mettre ailleurs un fichier qu'un paquet installerait.",
        "paquet fichier détourner",
        {o("--add", "Ajoute ce détournement", group("action")),
         o("--remove", "Retire ce détournement", group("action")),
         o("--list", "Liste les détournements", group("action")), o("--rename", "Déplace aussi le fichier déjà là"),
         o("--divert", "Où mettre le fichier", val("chemin")), o("--package", "Sauf pour ce paquet", val("paquet")),
         o("--local", "Pour tous les paquets", hidden), o("--no-rename", "Sans déplacer le fichier", hidden),
         o("--quiet", "Sans messages", hidden)},
        {arg("file", "Fichier", "/usr/bin/programme")}, sudo));

  // Same shape as the aptitude helper but with nothing added to the options, because the
  // sub-commands below share none worth showing. Each one gives its word, its arguments and, if it
  // changes the system, sudo.
  const auto snap = [](std::string_view sub, std::string_view summary, std::string_view keywords,
                       Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    // With "set" the name becomes "snap set". The page is "snap" for every sub-command, and it has
    // to be given because the name alone doesn't tell whether a page exists for the two words
    // together.
    return c("Mises à jour et logiciels", "snap " + std::string(sub), summary, keywords, std::move(options),
             std::move(args), man("snap") + extra);
  };
  // snap set needs both a package and at least one name=value pair, as in snap set system
  // refresh.hold=forever, so its two arguments are required. In snap get the keys are optional:
  // without them it shows the settings the package has. Reading commands (get, changes, version)
  // go without sudo.
  appendAll(out,
            snap("set", "Change un réglage d'un logiciel Snap (system : de Snap lui-même).", "réglage snap", {},
                 {arg("snap", "Logiciel", "system", must),
                  arg("settings", "Réglages (nom=valeur)", "refresh.hold=forever", must + many + noGlob)},
                 sudo),
            snap("get", "Affiche un réglage d'un logiciel Snap.", "réglage snap", {},
                 {arg("snap", "Logiciel", "system", must), arg("keys", "Réglages", "refresh.hold", many + noGlob)}),
            snap("changes", "Liste les dernières opérations de Snap.", "historique opérations snap", {}, {}),
            snap("enable", "Réactive un logiciel Snap désactivé.", "activer snap", {}, {pkgs("Logiciels", must)}, sudo),
            snap("disable", "Désactive un logiciel Snap sans le désinstaller.", "désactiver snap", {},
                 {pkgs("Logiciels", must)}, sudo),
            snap("version", "Affiche la version de Snap et du système.", "version snap", {}, {}));

  // ---- services ----
  const auto systemctl = [](std::string_view word, std::string_view summary, std::string_view keywords,
                            Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    // Added to every systemctl record built here, after its own options, since systemctl accepts
    // --user with any of these words to address the session's own manager. It is hidden because
    // the system services are the usual subject. The parameter is a copy, so the caller's list
    // isn't affected.
    options.push_back(o("--user", "Services de votre session", hidden));
    // The full name is the two words together, "systemctl isolate" for instance, with one manual
    // page for all. Since extra comes after the page, a call can bring sudo, a check or both, as
    // isolate does with sudo + check(isolateRule).
    return c("Services et journaux", "systemctl " + std::string(word), summary, keywords, std::move(options),
             std::move(args), man("systemctl") + extra);
  };
  // isolate and rescue both act at once and may end the session in use, so both carry a check.
  // rescue has no target argument to look at, and its lambda gives the notice whatever the line
  // holds; isolate goes through isolateRule, which reads the target first. The two use the same
  // notice name and the same text, to be kept in step. set-default has no check because it only
  // decides what the next start will use.
  appendAll(
      out,
      systemctl(
          "list-dependencies", "Affiche ce dont un service ou une cible a besoin, en arbre.",
          "dépendances arbre cible service",
          {o("--reverse", "Ce qui en a besoin, au lieu de ce dont il a besoin"), o("--all", "Tout l'arbre", hidden)},
          {linuxShared::unit()}),
      systemctl("get-default", "Affiche la cible de démarrage (graphique ou texte).", "démarrage cible défaut", {}, {}),
      systemctl("set-default", "Choisit la cible de démarrage (graphique ou texte).", "démarrage cible défaut changer",
                {},
                {arg("target", "Cible", "multi-user.target",
                     must + describe(describeTarget) +
                         suggestions({{"graphical.target", "avec l'interface graphique"},
                                      {"multi-user.target", "en mode texte"}}))},
                sudo),
      systemctl("isolate", "Passe tout de suite à cette cible : arrête ce qu'elle ne demande pas.",
                "cible mode secours changer", {},
                {arg("target", "Cible", "multi-user.target", must + describe(describeTarget))},
                sudo + check(isolateRule)),
      systemctl("list-jobs", "Liste les opérations de services en cours.", "opérations en cours", {}, {}),
      systemctl("list-sockets", "Liste les sockets qui lancent des services.", "sockets",
                {o("--all", "Aussi les inactifs", hidden)}, {}),
      systemctl("rescue", "Passe en mode de secours (administrateur seul).", "secours mode", {}, {},
                sudo + check([](const ParseContext&) {
                  return std::vector<Notice>{warn("remote-access-cut",
                                                  "Arrête tout ce que cette cible ne demande pas : la session "
                                                  "graphique, et le réseau en mode de secours.")};
                })));

  // ---- network ----
  const auto ip = [](std::string_view name, std::string_view summary, std::string_view keywords, Items<ArgRecord> args,
                     const CommandExtra& extra = {}) {
    // Here the whole name is passed, "ip rule add" and not just "add", because the object before
    // the verb varies. The fourth parameter of c() is always an empty list: these records describe
    // no options of their own. exact and preSub are set for each of the records, and extra adds
    // aliases or sudo.
    return c("Réseau", name, summary, keywords, {}, std::move(args), exact + preSub + man("ip") + extra);
  };
  // Two kinds of other spellings are kept apart. aliases() holds forms with a verb, such as ip
  // rule list, and bareAliases() those where the verb is left out, such as ip rule, which ip
  // treats as a request to show. Only the show records have the second kind: a bare form on add or
  // del would make a harmless listing look like a change.
  appendAll(out,
            ip("ip maddress show", "Affiche les adresses de groupe (multicast) de chaque carte.",
               "multicast groupe adresses", {arg("dev", "Carte réseau", "eth0")},
               aliases({"ip maddr show", "ip m show"}) + bareAliases({"ip maddr", "ip maddress", "ip m"})),
            ip("ip rule show", "Affiche les règles qui choisissent la table de routes.", "règles routage tables", {},
               aliases({"ip rule list", "ip ru show", "ip ru list"}) + bareAliases({"ip rule", "ip ru"})),
            ip("ip rule add", "Ajoute une règle de choix de la table de routes.", "règle routage ajouter",
               {arg("selector", "Règle (from, to, table…)", "from 10.0.0.0/24 table 100", must + many + noGlob)}, sudo),
            ip("ip rule del", "Retire une règle de choix de la table de routes.", "règle routage retirer",
               {arg("selector", "Règle (from, to, table…)", "from 10.0.0.0/24 table 100", must + many + noGlob)},
               sudo + aliases({"ip rule delete"})));

  // nmcli lets people shorten its words, and the forms parameter collects the short spellings of a
  // command, such as "nmcli d wifi rescan". It has no default value, so a new record has to state
  // its short forms or pass an empty list on purpose.
  const auto nmcli = [](std::string_view name, std::string_view summary, std::string_view keywords,
                        Items<OptionRecord> options, Items<ArgRecord> args, std::vector<std::string> forms,
                        const CommandExtra& extra = {}) {
    // Both options concern how the output is laid out and belong to nmcli as a whole, which is why
    // they are joined to each record here. They come after the sub-command's own keywords, and
    // both are hidden so that they don't push those aside.
    appendAll(options, o("-t --terse", "Affichage brut, pour un script", hidden),
              o("-p --pretty", "Affichage soigné, avec titres", hidden));
    // The short forms become aliases of the one record, so the text is written once whatever the
    // spelling used. extra is added last and brings what only some records have: a bare alias for
    // radio, sudo and a check for hotspot, a warning for networking off.
    return c("Réseau", name, summary, keywords, std::move(options), std::move(args),
             aliases(std::move(forms)) + exact + man("nmcli") + extra);
  };
  // A small builder for arguments that are a plain on or off. The label is the caller's, while the
  // argument name stays "state", which is the name a rule would have to ask for.
  const auto switchArg = [](std::string_view label) {
    // The argument isn't marked as required, and that is deliberate in its one use below: nmcli
    // radio all with nothing after it shows the state, and with on or off it changes it. Adding
    // must here would make the reading form look incomplete.
    return arg("state", label, "on", suggestions({{"on", "allumer"}, {"off", "éteindre"}}));
  };
  // The hotspot settings (ssid, password, ifname, band, con-name) are declared as options without
  // dashes, because that is how nmcli reads them: a keyword followed by its value. networking has
  // four records, one for each action and one for the word alone, so that only the off form
  // carries the warning. Its lambda ignores the context: the command name itself is enough to know
  // that the network goes down.
  appendAll(
      out,
      nmcli("nmcli device wifi rescan", "Cherche de nouveau les réseaux Wi-Fi à proximité.", "wifi chercher réseaux",
            {o("ifname", "Sur cette carte", val("carte", "wlan0") + hidden)}, {},
            {"nmcli dev wifi rescan", "nmcli d wifi rescan"}),
      nmcli("nmcli device wifi hotspot", "Transforme cette machine en point d'accès Wi-Fi.",
            "wifi point d'accès partage connexion",
            {o("ssid", "Nom du réseau créé", val("nom", "MonPartage")),
             o("password", "Mot de passe du réseau créé", val("mot de passe") + hidden),
             o("ifname", "Sur cette carte", val("carte", "wlan0") + hidden),
             o("band", "Bande (a : 5 GHz, bg : 2,4 GHz)", val("bande", "bg") + hidden),
             o("con-name", "Nom de la connexion", val("nom", "Hotspot") + hidden)},
            {}, {"nmcli dev wifi hotspot", "nmcli d wifi hotspot"}, sudo + check(passwordOnLine)),
      nmcli("nmcli radio all", "Affiche l'état des radios (Wi-Fi, réseau mobile), ou les allume ou les éteint toutes.",
            "radio wifi mobile allumer éteindre", {}, {switchArg("État")}, {"nmcli r all"},
            bareAliases({"nmcli radio", "nmcli r"})),
      nmcli("nmcli networking on", "Rallume tout le réseau géré par NetworkManager.", "réseau allumer", {}, {},
            {"nmcli n on"}),
      nmcli("nmcli networking off", "Coupe tout le réseau géré par NetworkManager.", "réseau couper éteindre", {}, {},
            {"nmcli n off"}, check([](const ParseContext&) {
              return std::vector<Notice>{
                  warn("remote-access-cut", "À distance, couper le réseau vous fait perdre l'accès.")};
            })),
      nmcli("nmcli networking connectivity", "Dit si la machine a accès à Internet.", "internet accès connectivité", {},
            {arg("check", "check : vérifie maintenant", "check")}, {"nmcli n connectivity"}),
      nmcli("nmcli networking", "Dit si le réseau géré par NetworkManager est allumé (enabled) ou coupé.",
            "réseau état allumé coupé", {}, {}, {"nmcli n"}),
      nmcli("nmcli monitor", "Affiche les changements du réseau en direct (Ctrl+C pour arrêter).",
            "surveiller changements réseau", {}, {}, {"nmcli m"}));
  // ---- git and docker ----
  const auto git = [](std::string_view sub, std::string_view summary, std::string_view keywords,
                      Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    // Git names its pages after the first word of the sub-command, so the text is cut at the first
    // space. For "gc" there is no space, find() returns npos, and substr keeps the whole word:
    // "git-gc". For "lfs install" the cut leaves "lfs" and the page would be "git-lfs".
    std::string page = "git-" + std::string(sub.substr(0, sub.find(' ')));
    // The record name keeps all the words ("git lfs install"); only the page was shortened. The
    // LFS records need the finer page, git-lfs-install and so on, and give it through extra, which
    // is added after the general one. Keep that order when changing this line.
    return c("Git", "git " + std::string(sub), summary, keywords, std::move(options), std::move(args),
             man(page) + extra);
  };
  // gc's --prune has an optional value, so git gc --prune and git gc --prune=now are both
  // complete. For apply, -p takes its number attached, as in -p1. In lfs, track may be used
  // without a pattern, as it then lists those already followed, whereas untrack has nothing to do
  // without one and requires it.
  appendAll(
      out,
      git("gc", "Range et compresse le dépôt pour qu'il prenne moins de place.", "nettoyer compresser ranger dépôt",
          {o("--aggressive", "Compresse plus fort, plus lentement"),
           o("--prune", "Supprime les objets perdus plus vieux que cette date", val("date", "now", optional)),
           o("--auto", "Seulement si le dépôt en a besoin", hidden), o("-q --quiet", "Sans messages", hidden)},
          {}),
      git("apply", "Applique un fichier de changements (un diff) aux fichiers.", "appliquer patch diff changements",
          {o("--check", "Vérifie seulement que les changements s'appliquent"),
           o("--stat", "Montre seulement ce qui changerait"), o("-R --reverse", "Défait ces changements"),
           o("--index", "Prépare aussi les changements (git add)", hidden),
           o("--cached", "Seulement dans la préparation, sans toucher aux fichiers", hidden),
           o("-3 --3way", "Fusionne quand les changements ne s'appliquent pas tels quels", hidden),
           o("-p", "Retire autant de niveaux de dossiers des chemins", val("niveaux", "1") + attached + hidden),
           o("-v --verbose", "Dit ce qui est fait", hidden)},
          {arg("patches", "Fichiers de changements", "correction.diff", many)}),
      git("lfs install", "Prépare Git LFS (les gros fichiers gardés à part) pour cet utilisateur.",
          "gros fichiers lfs installer", {o("--local", "Seulement pour ce dépôt", hidden)}, {}, man("git-lfs-install")),
      git("lfs track", "Garde à part, avec Git LFS, les fichiers qui correspondent à ce motif.",
          "gros fichiers lfs suivre motif", {}, {arg("patterns", "Motifs de fichiers", "*.psd", many + noGlob)},
          man("git-lfs-track")),
      git("lfs untrack", "Ne garde plus à part les fichiers qui correspondent à ce motif.", "gros fichiers lfs", {},
          {arg("patterns", "Motifs de fichiers", "*.psd", must + many + noGlob)}, man("git-lfs-untrack")),
      git("lfs pull", "Télécharge les gros fichiers gardés à part (Git LFS).", "gros fichiers lfs télécharger", {},
          {arg("remote", "Dépôt distant", "origin")}, man("git-lfs-pull")),
      git("lfs ls-files", "Liste les fichiers gardés à part par Git LFS.", "gros fichiers lfs liste", {}, {},
          man("git-lfs-ls-files")));

  // Docker differs from git in how its pages are named: each word of the sub-command is part of
  // the page name, so nothing is cut here and the spaces are replaced instead. Copying the git
  // helper would send all the context records to the same page.
  const auto docker = [](std::string_view sub, std::string_view summary, std::string_view keywords,
                         Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    // At this point the page still has the spaces of the sub-command: "context ls" gives
    // "docker-context ls". It is a separate string, so what is done to it next leaves the record
    // name alone.
    std::string page = "docker-" + std::string(sub);
    // Every space is replaced and not just the first, so a deeper sub-command of three words would
    // work too. "docker-context ls" becomes "docker-context-ls", the form used by Docker's own
    // manual pages. The loop takes each character by reference; by value the changes would be
    // lost.
    for (char& ch : page)
      if (ch == ' ') ch = '-';
    // The name is built again from sub, with its spaces, because it has to be what people type:
    // "docker context ls". Only the page uses the dashes.
    return c("Docker", "docker " + std::string(sub), summary, keywords, std::move(options), std::move(args),
             man(page) + extra);
  };
  appendAll(
      out,
      docker(
          "context ls", "Liste les machines Docker connues (contextes).", "contextes machines docker",
          {o("-q --quiet", "Seulement les noms", hidden), o("--format", "Modèle d'affichage", val("modèle") + hidden)},
          {}, aliases({"docker context list"})),
      docker("context use", "Choisit la machine Docker à utiliser.", "contexte machine docker choisir", {},
             {arg("context", "Contexte", "default", must)}),
      docker("context show", "Affiche la machine Docker utilisée.", "contexte machine docker actuel", {}, {}),
      docker("context create", "Ajoute une machine Docker (contexte).", "contexte machine docker ajouter",
             {o("--docker", "Adresse de la machine (host=ssh://…)", val("réglages", "host=ssh://marie@serveur"))},
             {arg("context", "Nom", "serveur", must)}),
      docker("context rm", "Oublie une machine Docker (contexte).", "contexte machine docker oublier",
             {o("-f --force", "Même si elle est utilisée", hidden)},
             {arg("contexts", "Contextes", "serveur", must + many + noGlob)}, aliases({"docker context remove"})));
  // ---- package scripts and start-up scripts ----
  const auto lsb = [](std::string_view name, std::string_view summary, Items<ArgRecord> args) {
    // These names are shell functions that a start-up script gets by sourcing one common file, so
    // they have no options and no page of their own. The page must be stated here: left empty, it
    // could be filled at the end of newRecords with the name of the function.
    return c("Scripts et shell", name, summary, "message script démarrage service lsb", {}, std::move(args),
             man("init-functions"));
  };
  // Written as a function and not as one shared value so that each record receives its own
  // argument to keep. The message is free text made of several words, hence many, and it isn't
  // required.
  const auto message = [] { return arg("message", "Message", "Starting server", many + noGlob); };
  // Most of these functions take a message; the two that close an announcement, log_end_msg and
  // log_action_end_msg, take a return code first. That code is required because it decides the
  // ending: 0 prints success, another number failure. In scripts it is usually $?, the result of
  // the command run just before. After these come the tools that package scripts call, which are
  // mostly seen when reading such a script and seldom typed by hand.
  appendAll(
      out,
      lsb("log_daemon_msg", "Annonce le démarrage ou l'arrêt d'un service (fonction de /lib/lsb/init-functions).",
          {message()}),
      lsb("log_begin_msg", "Annonce une étape d'un script de démarrage (fonction de /lib/lsb/init-functions).",
          {message()}),
      lsb("log_action_begin_msg", "Annonce une action d'un script de démarrage (fonction de /lib/lsb/init-functions).",
          {message()}),
      lsb("log_action_cont_msg", "Complète l'annonce de l'action en cours (fonction de /lib/lsb/init-functions).",
          {message()}),
      lsb("log_progress_msg", "Ajoute un mot à l'annonce en cours (fonction de /lib/lsb/init-functions).", {message()}),
      lsb("log_action_msg", "Écrit un message d'un script de démarrage (fonction de /lib/lsb/init-functions).",
          {message()}),
      lsb("log_success_msg", "Écrit un message de réussite (fonction de /lib/lsb/init-functions).", {message()}),
      lsb("log_failure_msg", "Écrit un message d'échec (fonction de /lib/lsb/init-functions).", {message()}),
      lsb("log_warning_msg", "Écrit un avertissement (fonction de /lib/lsb/init-functions).", {message()}),
      lsb("log_end_msg",
          "Termine l'annonce par « ok » ou « échec » selon ce code (fonction de /lib/lsb/init-functions).",
          {arg("status", "Code de retour (0 : réussite)", "0", must)}),
      lsb("log_action_end_msg", "Termine l'annonce d'une action selon ce code (fonction de /lib/lsb/init-functions).",
          {arg("status", "Code de retour (0 : réussite)", "0", must), arg("message", "Précision", "", many + noGlob)}),
      c("Mises à jour et logiciels", "ucf",
        "Installe un fichier de réglages d'un paquet en gardant les changements faits à la main.",
        "réglages paquet fichier configuration",
        {o("--purge", "Oublie ce fichier de réglages"), o("-v --verbose", "Dit ce qui est fait", hidden),
         o("--debconf-ok", "Peut poser ses questions par debconf", hidden),
         o("--three-way", "Fusionne les changements des deux côtés", hidden),
         o("-n --no-action", "Montre ce qui serait fait, sans rien faire", hidden)},
        {arg("new", "Nouvelle version du fichier", "/usr/share/paquet/exemple.conf"),
         arg("dest", "Fichier de réglages", "/etc/paquet.conf")},
        sudo),
      c("Mises à jour et logiciels", "ucfr", "Dit à ucf à quel paquet appartient un fichier de réglages.",
        "réglages paquet fichier propriétaire",
        {o("-p --purge", "Retire ce lien entre le paquet et le fichier"),
         o("-v --verbose", "Dit ce qui est fait", hidden),
         o("-f --force", "Même si un autre paquet a ce fichier", hidden)},
        {arg("package", "Paquet", "paquet", must), arg("file", "Fichier de réglages", "/etc/paquet.conf", must)}, sudo),
      c("Mises à jour et logiciels", "ucfq", "Dit quels fichiers de réglages ucf suit, et pour quel paquet.",
        "réglages paquet fichier",
        {o("-w --with-colons", "Sortie pour un script (champs séparés par « : »)"),
         o("-v --verbose", "Plus de détails", hidden)},
        {arg("what", "Fichiers ou paquets", "paquet", must + many + noGlob)}),
      c("Mises à jour et logiciels", "update-xmlcatalog", "Ajoute ou retire une entrée d'un catalogue XML du système.",
        "catalogue xml paquet",
        {o("--add", "Ajoute l'entrée", group("action")), o("--del", "Retire l'entrée", group("action")),
         o("--type", "Sorte d'entrée (public, system, delegate…)", val("sorte", "public")),
         o("--id", "Identifiant de l'entrée", val("identifiant")),
         o("--package", "Catalogue de ce paquet", val("paquet")), o("--root", "Catalogue principal du système"),
         o("--local", "Catalogue local à désigner", val("fichier")),
         o("--catalog", "Catalogue à modifier", val("fichier") + hidden), o("--verbose", "Dit ce qui est fait"),
         o("--quiet", "Sans messages", hidden)},
        {}, sudo),
      c("Mises à jour et logiciels", "update-catalog", "Ajoute ou retire un catalogue SGML du système.",
        "catalogue sgml paquet",
        {o("--add", "Ajoute le catalogue", group("action")), o("--remove", "Retire le catalogue", group("action")),
         o("--super", "Dans le catalogue principal du système"), o("--quiet", "Sans messages")},
        {arg("catalogs", "Catalogues", "/etc/sgml/paquet.cat", many)}, sudo),
      c("Mises à jour et logiciels", "install-sgmlcatalog", "Ancienne façon d'ajouter ou de retirer un catalogue SGML.",
        "catalogue sgml paquet",
        {o("--install", "Ajoute le catalogue", group("action")), o("--remove", "Retire le catalogue", group("action")),
         o("--quiet", "Sans messages")},
        {arg("args", "Catalogue et paquet", "paquet", many + noGlob)}, sudo),
      c("Mises à jour et logiciels", "update-perl-sax-parsers", "Enregistre ou retire un lecteur XML de Perl (SAX).",
        "perl xml sax paquet",
        {o("--add", "Enregistre ce lecteur", val("module")), o("--remove", "Retire ce lecteur", val("module")),
         o("--priority", "Priorité du lecteur", val("nombre", "50")), o("--update", "Refait la liste des lecteurs"),
         o("--quiet", "Sans messages", hidden)},
        {}, sudo),
      c("Système et disques", "command-not-found", "Propose le paquet qui fournit une commande introuvable.",
        "commande introuvable paquet proposer", {o("--ignore-installed", "Même pour les commandes installées", hidden)},
        {arg("command", "Commande introuvable", "htop", must)}),
      c("Système et disques", "dbus-send",
        "Envoie un message sur le bus D-Bus (aux services du système ou de la session).", "dbus message service bus",
        {o("--system", "Bus du système"), o("--session", "Bus de votre session"),
         o("--dest", "Service destinataire", val("nom", "org.freedesktop.DBus")),
         o("--print-reply", "Affiche la réponse", val("forme", "literal", optional)),
         o("--type", "Sorte de message (method_call, signal)", val("sorte", "method_call")),
         o("--reply-timeout", "Attente de la réponse, en millisecondes", val("millisecondes") + hidden),
         o("--address", "Adresse du bus", val("adresse") + hidden)},
        {arg("path", "Objet", "/", must), arg("method", "Méthode ou signal", "org.freedesktop.DBus.ListNames", must),
         arg("args", "Valeurs (type:valeur)", "string:bonjour", many + noGlob)}),
      c("Fichiers et dossiers", "lesspipe",
        "Écrit les réglages qui permettent à less d'ouvrir les archives et autres fichiers.",
        "less archives ouvrir réglages", {}, {}, aliases({"lessfile"})));

  // Each record names its manual page: the command's own, unless it says otherwise. The other
  // spellings of a tool (unxz is xz -d), the tools of package scripts and the old ways are
  // explained, not offered in the Build view and the search.
  static const std::vector<std::string_view> explainedOnly = {
      "bunzip2",          "unxz",       "uncompress", "dash",         "ksh",         "csh",         "!!",
      "restorecon",       "run-parts",  "sshd",       "apt-key list", "apt-key add", "apt-key del", "apt-config dump",
      "apt-config shell", "dpkg-divert"};
  // This pass comes after the last appendAll because it must see every new record, and it takes
  // them by reference since it changes them in place. Records that existed before this module are
  // not in this vector and are not affected.
  for (auto& r : out) {
    // An explicit page wins: only an empty one is filled. The first word of the name is used, and
    // when there is no space find() returns npos and the whole name is kept, so pstree gets
    // "pstree". Shell-category records without a page are left empty, since a function such as
    // deactivate has no page under its own name, and a link to one would lead nowhere.
    if (r.man.empty() && r.category != Category::shell) r.man = r.name.substr(0, r.name.find(' '));
    // The match is on the record's main name, all words included: "apt-key list" is found,
    // "apt-key" alone would not be. Aliases aren't compared and don't need to be, as they belong
    // to the same record: unlzma follows unxz. A record renamed above must be renamed in the list
    // too, or it would start to be offered. zsh and fish are absent from the list, so they remain
    // offered, unlike dash, ksh and csh.
    if (std::find(explainedOnly.begin(), explainedOnly.end(), r.name) != explainedOnly.end()) r.explainOnly = true;
  }
  // The finished vector is handed over whole and nothing here keeps a reference to it. The caller
  // is then free to move each record out.
  return out;
}

}  // namespace

// Must run once, after the modules that build curl, rsync, ssh, tar and the others have filled the
// vector. A base record that isn't there yet is not an error: its branch simply never matches and
// its options stay missing, with no message. A second call would append all the new records again,
// and would repeat the additions that are made with a plain push_back.
void addEverydayMore(std::vector<CommandRecord>& commands) {
  // The temporary returned by newRecords() lives until the loop ends, so moving each record out of
  // it is sound and avoids copying its lists. The push may reallocate commands, which makes
  // earlier references into it invalid; that is why the completion below is a separate loop,
  // started after the last push.
  for (auto& r : newRecords()) commands.push_back(std::move(r));

  // This loop changes records in place and never adds one to commands, so r stays valid for the
  // whole turn. It also passes over the records just added, without effect, because none of them
  // bears a name tested below.
  for (auto& r : commands) {
    // The catalogue can hold records for other shells, and a name such as curl may exist in more
    // than one. The options below are those of the Unix tools, so a record of the same name for
    // another shell must not receive them.
    if (r.shell != Shell::bash) continue;
    // This is a reference into the record and not a copy. The branches below change options,
    // arguments and aliases but not the name, so it remains correct until the end of the turn; a
    // branch that renamed its record would change what it refers to.
    const std::string& n = r.name;
    // Names are compared in full, so "apt autoremove" or "git rebase" means exactly that record,
    // and at most one branch runs for each. If a base record is renamed elsewhere, its branch here
    // goes quiet without any error. The first branches complete option lists; the last ones also
    // adjust arguments and bare aliases, some behind a test on what the record already holds, such
    // as git rebase, which gets its extra branch only if it has a single argument.
    if (n == "curl") {
      // Some values have their own reading. For -C a lone dash means "find the place yourself", so
      // dash() gives it a sentence. -r uses describeRange, which turns 0-1023 into bytes 0 to
      // 1023, and --limit-rate uses describeRate, where 500k already has its unit. -F is
      // repeatable because a form has one -F for each field. Common options come first and stay
      // visible, the rarer ones are hidden.
      addMissing(
          r,
          o("-C --continue-at", "Reprend un téléchargement interrompu (- : là où il s'est arrêté)",
            val("octet", "-", dash("là où le fichier déjà là s'arrête"))),
          o("-F --form", "Envoie un formulaire (nom=valeur, nom=@fichier pour un fichier)",
            val("champ", "fichier=@photo.jpg", many)),
          o("--data-urlencode", "Donnée à envoyer, encodée pour une adresse web", val("données", "q=bonjour")),
          o("--json", "Envoie ces données JSON (avec les en-têtes qui vont avec)", val("json", "{\"a\":1}")),
          o("-T --upload-file", "Envoie ce fichier au serveur", val("fichier", "rapport.pdf")),
          o("-w --write-out", "Affiche ces renseignements à la fin (%{http_code} : le code de réponse)",
            val("modèle", "%{http_code}")),
          o("-A --user-agent", "Se présente sous ce nom", val("nom", "Mozilla/5.0") + hidden),
          o("-e --referer", "Page d'où l'on dit venir", val("adresse") + hidden),
          o("-b --cookie", "Envoie ces cookies (ou ceux de ce fichier)", val("cookies", "cookies.txt") + hidden),
          o("-c --cookie-jar", "Enregistre les cookies reçus dans ce fichier", val("fichier", "cookies.txt") + hidden),
          o("-x --proxy", "Passe par ce proxy", val("proxy", "http://proxy:3128") + hidden),
          o("--connect-timeout", "Attente au plus pour se connecter, en secondes", val("secondes", "5") + hidden),
          o("-m --max-time", "Durée maximale de toute l'opération, en secondes", val("secondes", "10") + hidden),
          o("--retry", "Nombre de nouveaux essais en cas d'échec passager", val("nombre", "3") + hidden),
          o("-r --range", "Seulement une partie du fichier", val("octets", "0-1023", describe(describeRange)) + hidden),
          o("--limit-rate", "Limite le débit", val("débit", "500k", describe(describeRate)) + hidden),
          o("--compressed", "Demande une réponse compressée et la décompresse", hidden),
          o("--resolve", "Utilise cette adresse IP pour ce nom (nom:port:adresse)", val("réglage") + hidden),
          o("-4 --ipv4", "Seulement IPv4", hidden), o("-6 --ipv6", "Seulement IPv6", hidden),
          o("-# --progress-bar", "Barre de progression simple", hidden),
          o("-G --get", "Envoie les données de -d dans l'adresse (GET)", hidden),
          o("-n --netrc", "Lit l'identifiant dans ~/.netrc", hidden),
          o("--create-dirs", "Crée les dossiers de -o", hidden), o("--http2", "En HTTP/2", hidden),
          o("--tlsv1.2", "TLS 1.2 au moins", hidden),
          o("--cacert", "Certificat d'autorité à utiliser", val("fichier") + hidden),
          o("-E --cert", "Certificat client", val("fichier") + hidden));
    } else if (n == "rsync") {
      // --bwlimit is described through describeKibRate and --max-size and --min-size through
      // values::size, because a bare number is in kibibytes for the first and in bytes for the
      // others. --include and --exclude are read by rsync in the order written and the first
      // pattern that matches wins: --include '*.jpg' --exclude '*' copies only the photos, the
      // reverse order copies none. That is why the text of --include mentions its place.
      addMissing(
          r, o("-t --times", "Garde les dates de modification"),
          o("-H --hard-links", "Garde les liens physiques", hidden),
          o("-c --checksum", "Compare le contenu des fichiers, pas seulement leur taille et leur date"),
          o("-i --itemize-changes", "Dit pour chaque fichier ce qui change", hidden),
          o("--partial", "Garde les fichiers à moitié transférés, pour reprendre"),
          o("--info", "Quels renseignements afficher (progress2 : la progression d'ensemble)",
            val("réglage", "progress2")),
          o("--stats", "Affiche un bilan du transfert", hidden),
          o("--numeric-ids", "Garde les numéros d'utilisateur et de groupe, sans les noms", hidden),
          o("--exclude-from", "Ignore les motifs listés dans ce fichier", val("fichier", "exclure.txt")),
          o("--include", "Garde ces fichiers (avant un --exclude)", val("motif", "*.jpg", many)),
          o("--include-from", "Garde les motifs listés dans ce fichier", val("fichier") + hidden),
          o("--remove-source-files", "Supprime à la source les fichiers transférés (un déplacement)"),
          o("--link-dest", "Pour les fichiers inchangés, un lien vers ce dossier de sauvegarde au lieu d'une copie",
            val("dossier", "../hier")),
          o("--bwlimit", "Limite le débit (en Kio/s sans unité)", val("débit", "1000", describe(describeKibRate))),
          o("--chown", "Donne ces propriétaire et groupe aux fichiers copiés",
            val("utilisateur:groupe", "www-data:www-data")),
          o("--chmod", "Donne ces droits aux fichiers copiés", val("droits", "D755,F644") + hidden),
          o("--ignore-existing", "Ne touche pas aux fichiers déjà à destination"),
          o("--max-size", "Ignore les fichiers plus gros", val("taille", "100M", describe(values::size))),
          o("--min-size", "Ignore les fichiers plus petits", val("taille", "1K", describe(values::size)) + hidden),
          o("-l --links", "Garde les liens symboliques comme liens", hidden),
          o("-L --copy-links", "Copie ce que désignent les liens", hidden), o("-p --perms", "Garde les droits", hidden),
          o("-o --owner", "Garde le propriétaire", hidden), o("-g --group", "Garde le groupe", hidden),
          o("-D", "Garde les fichiers spéciaux et périphériques", hidden),
          o("-x --one-file-system", "Reste sur le même disque", hidden),
          o("-A --acls", "Garde les listes de droits (ACL)", hidden),
          o("-X --xattrs", "Garde les attributs étendus", hidden), o("-q --quiet", "Sans messages", hidden),
          o("-R --relative", "Garde les chemins donnés à destination", hidden),
          o("-b --backup", "Garde une copie des fichiers remplacés", hidden),
          o("--delete-after", "Supprime à la fin, pas au début (avec --delete)", hidden),
          o("--delete-excluded", "Supprime aussi à destination les fichiers ignorés", hidden),
          o("--append", "Complète les fichiers à moitié transférés", hidden),
          o("--inplace", "Écrit directement dans les fichiers de destination", hidden),
          o("-W --whole-file", "Copie les fichiers entiers, sans chercher les changements", hidden),
          o("--size-only", "Compare seulement les tailles", hidden),
          o("--timeout", "Attente au plus, en secondes", val("secondes") + hidden),
          o("--rsync-path", "Commande rsync à lancer sur l'autre machine", val("commande", "sudo rsync") + hidden),
          o("--files-from", "Seulement les fichiers listés dans ce fichier", val("fichier") + hidden),
          o("-8 --8-bit-output", "Noms affichés tels quels", hidden),
          o("-0 --from0", "Listes séparées par un caractère nul", hidden));
    } else if (n == "ssh") {
      // Case changes the meaning of many ssh letters: -k and -K, -x and -X, -e and -E, -b and -B
      // are different options, so flags must not be folded to one case. Those with val() take the
      // next word. That matters for reading the line: in ssh -F reglages serveur, the host is
      // "serveur", and without val() on -F the file name would be taken for it. Only -Y is visible
      // here, the rest is hidden.
      addMissing(
          r, o("-Y", "Permet d'afficher les fenêtres distantes, sans les restrictions de -X"),
          o("-q", "Sans messages d'avertissement", hidden), o("-4", "Seulement IPv4", hidden),
          o("-6", "Seulement IPv6", hidden), o("-T", "Sans terminal", hidden),
          o("-F", "Fichier de réglages", val("fichier", "~/.ssh/config") + hidden),
          o("-E", "Écrit les messages de débogage dans ce fichier", val("fichier") + hidden),
          o("-M", "Connexion maîtresse, partagée par les suivantes", hidden),
          o("-S", "Socket de la connexion partagée", val("fichier") + hidden),
          o("-O", "Commande pour la connexion partagée (check, exit…)", val("commande", "exit") + hidden),
          o("-g", "Laisse d'autres machines utiliser les ports redirigés", hidden),
          o("-K", "Connexion Kerberos (GSSAPI)", hidden), o("-k", "Sans transmettre Kerberos", hidden),
          o("-x", "Sans afficher les fenêtres distantes", hidden), o("-a", "Sans partager les clés", hidden),
          o("-c", "Chiffrement à utiliser", val("chiffrement") + hidden),
          o("-G", "Affiche les réglages appliqués", hidden), o("-V", "Affiche la version", hidden),
          o("-b", "Part de cette adresse de la machine", val("adresse") + hidden),
          o("-e", "Caractère d'échappement (none : aucun)", val("caractère", "~") + hidden),
          o("-B", "Part de cette carte réseau", val("carte") + hidden),
          o("-P", "Nom d'une connexion (dans les journaux)", val("nom") + hidden),
          o("-Q", "Liste ce que ssh sait faire (cipher, key…)", val("sorte", "key") + hidden),
          o("-W", "Relie l'entrée et la sortie à cette machine:port (pour un rebond)", val("machine:port") + hidden));
    } else if (n == "scp") {
      // Several letters don't mean what they mean for ssh, so this list can't be shared with the
      // one above: -B and -O take no value here but do for ssh, -S names a program and not a
      // socket, and -l is a speed and not a user. That speed is in kilobits, so 8000 is about 1
      // megabyte per second; it has no describeRate, which would present the number as a size in
      // bytes.
      addMissing(r, o("-3", "Copie entre deux machines distantes en passant par celle-ci"),
                 o("-o", "Réglage supplémentaire (comme ssh -o)", val("réglage", "Port=2222") + hidden),
                 o("-l", "Limite le débit, en kilobits par seconde", val("débit", "8000") + hidden),
                 o("-v", "Affiche le détail, pour comprendre un problème", hidden), o("-4", "Seulement IPv4", hidden),
                 o("-6", "Seulement IPv6", hidden), o("-B", "Sans rien demander (pour un script)", hidden),
                 o("-F", "Fichier de réglages de ssh", val("fichier") + hidden),
                 o("-O", "Ancien protocole de copie (SCP au lieu de SFTP)", hidden),
                 o("-c", "Chiffrement à utiliser", val("chiffrement") + hidden),
                 o("-S", "Programme de connexion à utiliser", val("programme") + hidden));
    } else if (n == "tar") {
      // The first five belong to the group "action" because tar does one main operation per run:
      // appending, updating, joining, deleting or comparing. The options after them only modify an
      // operation and stay outside the group, so they can be combined freely. Some make sense only
      // together with another: --null changes how the list given to -T is split, and --wildcards
      // and --anchored change how names are matched. --checkpoint has an optional value and is
      // complete without a number.
      addMissing(
          r, o("-r --append", "Ajoute des fichiers à la fin de l'archive", group("action")),
          o("-u --update", "Ajoute seulement les fichiers plus récents que dans l'archive", group("action") + hidden),
          o("-A --catenate --concatenate", "Ajoute le contenu d'autres archives", group("action") + hidden),
          o("--delete", "Retire ces fichiers de l'archive", group("action") + hidden),
          o("-d --diff --compare", "Compare l'archive avec les fichiers", group("action") + hidden),
          o("-a --auto-compress", "Compression choisie d'après le nom de l'archive (.gz, .xz…)"),
          o("-T --files-from", "Archive les fichiers listés dans ce fichier", val("fichier", "liste.txt")),
          o("-X --exclude-from", "Ignore les motifs listés dans ce fichier", val("fichier", "exclure.txt") + hidden),
          o("--wildcards", "Les noms donnés sont des motifs (*.md)", hidden),
          o("--overwrite", "Remplace les fichiers déjà là sans demander", hidden),
          o("--one-file-system", "Reste sur le même disque", hidden),
          o("--exclude-vcs", "Ignore les dossiers .git, .svn…", hidden),
          o("--no-same-owner", "Les fichiers extraits sont à vous", hidden),
          o("--same-owner", "Garde le propriétaire (administrateur)", hidden),
          o("--numeric-owner", "Propriétaires en chiffres", hidden),
          o("--owner", "Propriétaire donné aux fichiers archivés", val("utilisateur") + hidden),
          o("--group", "Groupe donné aux fichiers archivés", val("groupe") + hidden),
          o("-h --dereference", "Archive ce que désignent les liens", hidden),
          o("-W --verify", "Vérifie l'archive après l'avoir écrite", hidden),
          o("--totals", "Affiche le total écrit", hidden),
          o("--checkpoint", "Signe de vie tous les N enregistrements", val("nombre", "", optional) + hidden),
          o("-O --to-stdout", "Extrait vers l'écran (ou « > »), sans créer de fichiers", hidden),
          o("-m --touch", "Les fichiers extraits prennent la date du moment", hidden),
          o("-P --absolute-names", "Garde le / du début des chemins", hidden),
          o("-S --sparse", "Garde les fichiers creux compacts", hidden),
          o("-w --interactive", "Demande confirmation pour chaque fichier", hidden),
          o("--lzma", "Compression lzma (.tar.lzma)", hidden), o("--lzip", "Compression lzip (.tar.lz)", hidden),
          o("-Z --compress", "Ancienne compression (.tar.Z)", hidden),
          o("--transform --xform", "Renomme les fichiers au passage (expression sed)", val("expression") + hidden),
          o("--remove-files", "Supprime les fichiers une fois archivés", hidden),
          o("--keep-newer-files", "Ne remplace pas les fichiers plus récents", hidden),
          o("--skip-old-files", "Ne remplace pas les fichiers déjà là, sans erreur", hidden),
          o("--null", "Liste de -T séparée par des caractères nuls", hidden),
          o("--anchored", "Les motifs partent du début du nom", hidden),
          o("--acls", "Garde les listes de droits (ACL)", hidden), o("--xattrs", "Garde les attributs étendus", hidden),
          o("--selinux", "Garde les contextes SELinux", hidden),
          o("--sort", "Ordre des fichiers dans l'archive (name)", val("ordre", "name") + hidden),
          o("--mtime", "Date donnée aux fichiers archivés", val("date") + hidden));
    } else if (n == "du") {
      // All of these are hidden, as they refine a measure and don't change what du is for. -b and
      // --apparent-size count the length of the files, while the default counts the blocks used,
      // so a file of 1 byte shows as 1 with -b but usually takes 4 Kio on the disk. The threshold
      // of -t goes through the size parser, which puts 100M into words.
      addMissing(r, o("-b --bytes", "Tailles en octets (taille réelle, pas la place sur le disque)", hidden),
                 o("-k", "Tailles en Kio", hidden), o("-m", "Tailles en Mio", hidden),
                 o("--apparent-size", "Taille réelle des fichiers, pas la place sur le disque", hidden),
                 o("-L --dereference", "Mesure ce que désignent les liens", hidden),
                 o("-t --threshold", "Seulement au-dessus de cette taille",
                   val("taille", "100M", describe(values::size)) + hidden),
                 o("--time", "Avec la date de dernière modification", hidden),
                 o("-0 --null", "Lignes terminées par un caractère nul", hidden),
                 o("--inodes", "Compte les fichiers au lieu de leur taille", hidden));
    } else if (n == "dpkg") {
      // Each --force-… is declared as a flag of its own, since dpkg writes what is forced after
      // the dash and not as a separate value. One text can then say exactly what is being
      // overridden. confnew and confold are opposites: the first takes the package's settings
      // file, the second keeps the one in place, and neither asks. All are hidden, so that they
      // are explained when met and not put forward.
      addMissing(r, o("--force-all", "Passe outre toutes les vérifications", hidden),
                 o("--force-remove-essential", "Retire même un paquet dont le système a besoin", hidden),
                 o("--force-depends", "Passe outre les dépendances", hidden),
                 o("--force-overwrite", "Remplace les fichiers d'un autre paquet", hidden),
                 o("--force-confnew", "Prend les nouveaux fichiers de réglages sans demander", hidden),
                 o("--force-confold", "Garde vos fichiers de réglages sans demander", hidden),
                 o("--force-architecture", "Même pour une autre architecture", hidden));
    } else if (n == "apt autoremove") {
      // apt autoremove NAME also removes that package.
      if (r.args.empty()) {
        // Added only if the record has no argument yet, so a base record that later gets its own
        // list of packages won't end up with two. The shared helper gives the same argument as the
        // other apt commands, here with a label saying that the named packages go in addition to
        // the unused ones.
        r.args.push_back(linuxShared::pkg("Logiciels à retirer aussi"));
        // This has to follow the push_back, because back() is the argument just added. The name
        // must be optional: plain apt autoremove is the usual form and removes only what nothing
        // needs any more.
        r.args.back().required = false;
      }
    } else if (n == "snap list") {
      // snap keeps earlier revisions of a package for going back to them, and the plain list shows
      // only the current ones. The option is visible because it is the way to see what those
      // revisions are.
      addMissing(r, o("--all", "Aussi les anciennes versions gardées"));
    } else if (n == "systemctl list-units") {
      // systemctl -t service: list-units, systemctl's action when none is named.
      for (auto& opt : r.options)
        if (opt.key() == "--type" && !opt.hasFlag("-t")) opt.flags.push_back("-t");
      // systemctl with no word after it does the same as systemctl list-units, so the lone word is
      // recorded as a bare alias of this record. The loop above has completed --type with its
      // short form -t, after checking that it isn't there already. Together they let systemctl -t
      // service be explained in full.
      r.bareAliases.push_back("systemctl");
      // Useful in scripts, where the title and the closing count would otherwise be read as two
      // more services. It is hidden because on a screen those lines are a help.
      addMissing(r, o("--no-legend", "Sans les lignes de titre et de total", hidden));
      // This one is pushed without a test for an existing argument, unlike the branch for apt
      // autoremove, so it relies on the record having none called "patterns" and on this function
      // running once. The patterns are matched by systemctl against unit names: ssh* finds
      // ssh.service and ssh.socket. No must, since the full list needs no pattern.
      r.args.push_back(arg("patterns", "Services (motifs)", "ssh*", many + noGlob));
    } else if (n == "nmcli device status") {
      // nmcli alone: each card with its connection.
      r.bareAliases.push_back("nmcli");
    } else if (n == "git rebase") {
      // git rebase --onto main old-base feature: the branch to move comes last.
      if (r.args.size() == 1) r.args.push_back(arg("moved", "Branche à déplacer (l'actuelle par défaut)", "feature"));
    }
  }
}

}  // namespace quillo::catalogue
