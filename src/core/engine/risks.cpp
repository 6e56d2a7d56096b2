/*
 * Reads the words of one command as they were typed and returns French notices about what it could
 * do; nothing here runs a command. bashCommand first examines the prefix, then looks the command's
 * base name up in a table of rules, and adds the checks for written passwords when a word or the
 * name hints at one. LineState is handed from one command to the next, so commands must be given
 * in the order of the text for the folder set by cd to reach the web server rule. Redirections go
 * through writeOnto and shellOnNetwork, and the tee rule shares writeOnto. PowerShell has its own
 * pair of functions, one for a single command and one for the two sides of a pipe. An empty result
 * means that no rule matched, not that the command is harmless.
 */
#include "core/engine/risks.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::risks {

namespace {

using Args = std::vector<std::string>;

// A notice of the given kind (its Notice id) and text.
Notice danger(const char* id, Message text) { return Notice{Level::danger, std::move(text), id}; }
// Differs from danger only in its level: used for acts that are often intended, such as a shutdown
// or a port forward.
Notice caution(const char* id, Message text) { return Notice{Level::warn, std::move(text), id}; }

// Lets the rules match a program called by its path: "/usr/bin/apt" gives "apt". Without a slash
// the value comes back whole, and with one at the end the result is empty.
std::string baseName(std::string_view value) {
  auto slash = value.rfind('/');
  return std::string(slash == std::string_view::npos ? value : value.substr(slash + 1));
}

// Compares whole words, so "-F" is not found inside a group such as "-vF"; options that can be
// grouped need a Pattern and anyOf.
bool has(const Args& args, std::string_view word) { return std::find(args.begin(), args.end(), word) != args.end(); }

// Each word is tested on its own, so a pattern cannot span an option and its separate value; rules
// that need the pair walk the arguments by index. An empty list gives false.
bool anyOf(const Args& args, const Pattern& p) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return p.test(a); });
}

// The words that are not options, in order.
Args plain(const Args& args) {
  // Which options take a value is not known here, so a separate value stays in the list: "-u bob
  // sshd" gives {bob, sshd}.
  Args out;
  for (const auto& a : args)
    if (!text::startsWith(a, "-")) out.push_back(a);
  return out;
}

// The value of an option written "-x v", "-xv", "--long v" or "--long=v"; nothing when absent.
std::optional<std::string> valueOf(const Args& args, std::string_view shortFlag, std::string_view longFlag = {}) {
  // The first occurrence wins, and the words are read from left to right.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that ends the line without its value gives an empty string, not nullopt, so
    // callers can tell "present but empty" from "absent".
    if ((!shortFlag.empty() && a == shortFlag) || (!longFlag.empty() && a == longFlag))
      return i + 1 < args.size() ? args[i + 1] : std::string();
    // The "=" is part of the test, so that "--user" does not match "--username=x". For
    // "--user=bob", the flag's 6 characters and the "=" are skipped, leaving "bob".
    if (!longFlag.empty() && text::startsWith(a, std::string(longFlag) + "=")) return a.substr(longFlag.size() + 1);
    // The glued form is for flags of one letter: with "-u", the word "-uroot" gives "root". Words
    // in "--" are kept out, and the exact "-u" was already handled above with the next word as its
    // value.
    if (!shortFlag.empty() && shortFlag.size() == 2 && !text::startsWith(a, "--") && text::startsWith(a, shortFlag) &&
        a.size() > 2)
      return a.substr(2);
  }
  return std::nullopt;
}

// Accepts the whole 127.x.x.x range, localhost and the IPv6 loopback with or without brackets, but
// no port: the caller must cut it off first. An empty host is not loopback.
bool isLoopback(std::string_view host) {
  static const Pattern loopback(R"(^(127\.\d+\.\d+\.\d+|localhost|::1|\[::1\])$)", Pattern::CaseInsensitive);
  return loopback.test(host);
}

// A value written as a variable or a substitution: not a secret typed on the line.
bool isExpansion(std::string_view v) { return text::startsWith(v, "$") || text::startsWith(v, "`"); }

// ---- the system ----------------------------------------------------------------------------

constexpr const char* kReverseShell =
    "Branche un shell sur une connexion réseau : la machine d'en face pourra lancer n'importe quelle commande ici "
    "(un « shell inversé »). Pour échanger des fichiers, utilisez plutôt scp ou rsync.";

// A program that is a shell: /bin/sh, bash, "bash -i", cmd.exe, powershell.
bool runsShell(std::string_view value) {
  // The name may follow a quote or a path, and must end at a space, quote, comma or the end:
  // "/bin/bash -i" and "bash,pty" match, "bashful" does not. The comma matters for socat, which
  // puts its options after one.
  static const Pattern shell(
      R"(^["']?(\S*\/)?((ba|z|da|k|c|tc|fi)?sh|cmd(\.exe)?|powershell(\.exe)?|pwsh)(\s|["',]|$))",
      Pattern::CaseInsensitive);
  return shell.test(value);
}

// Warns when the program handed to the connection is a shell; running any other program through it
// raises nothing. The first match ends the search, as one notice is enough.
std::vector<Notice> netcat(const Args& args) {
  // -e PROGRAM, -c COMMAND (run by sh), glued to flags without values (-lvnpe is not written, but
  // -ve is), and ncat's long forms.
  static const Pattern execFlag(R"(^(-[46DdhklnNrStuUvz]*[ec]|--(exec|sh-exec|lua-exec))$)");
  // Group 2 holds the program, so the glued form "--exec=/bin/sh" is judged by the same runsShell
  // as the separate one.
  static const Pattern execLong(R"(^--(exec|sh-exec)=(.*)$)");
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto m = execLong.exec(a); m && runsShell((*m)[2])) return {danger("reverse-shell", kReverseShell)};
    // The index is checked before the next word is read, since the flag may be the last word of
    // the line.
    if (execFlag.test(a) && i + 1 < args.size() && runsShell(args[i + 1]))
      return {danger("reverse-shell", kReverseShell)};
  }
  return {};
}

// A shell address or a network address alone is ordinary use; the notice needs both, in either
// order. "exec:" and "system:" are read without regard to case.
std::vector<Notice> socat(const Args& args) {
  static const Pattern runs(R"(^(exec|system):(.*)$)", Pattern::CaseInsensitive);
  // The closing "[:-]" also lets through longer address names: "tcp-connect:" matches by its
  // "tcp-" start.
  static const Pattern network(R"(^(tcp|tcp4|tcp6|tcp-listen|tcp-l|tcp4-listen|tcp6-listen|udp|udp-listen|openssl|)"
                               R"(openssl-listen|ssl)[:-])",
                               Pattern::CaseInsensitive);
  // The pattern is static, so the lambda can use it without capturing it. What follows the first
  // colon goes to runsShell: "exec:bash,pty" is judged on "bash,pty".
  bool shell = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    auto m = runs.exec(a);
    return m && runsShell((*m)[2]);
  });
  if (shell && anyOf(args, network)) return {danger("reverse-shell", kReverseShell)};
  return {};
}

// Three ways lead to a notice: killall5, which needs no argument, the user root by name or number,
// and a pattern that matches any name.
std::vector<Notice> killAll(const std::string& name, const Args& args) {
  // Matches a word made up entirely of a catch-all, such as ".", ".*", "^" or "^.*$". A real name
  // with a wildcard, such as "fire.*", does not match.
  static const Pattern everything(R"(^(\.\*?|\^|\^?\.\*\$?|\.\+)$)");
  if (name == "killall5")
    return {danger("kill-everything",
                   "Arrête tous les programmes de la machine, sauf le noyau : la session et les services s'arrêtent "
                   "net. Visez un programme par son nom (pkill nom).")};
  auto user = valueOf(args, "-u", "--user");
  bool allOfUser = user && (*user == "root" || *user == "0");
  // killall reads its words as plain names unless -r is given, so "." counts there only with -r.
  // pkill reads a pattern in any case, hence the separate test on its name below.
  bool allByPattern = has(args, "-r") && anyOf(plain(args), everything);
  if (name == "pkill" && anyOf(plain(args), everything)) allByPattern = true;
  if (allOfUser || allByPattern)
    return {danger("kill-everything",
                   "Arrête d'un coup tous les programmes visés, ceux du système compris : la machine peut se "
                   "figer ou redémarrer. Visez un programme par son nom (pkill nom).")};
  return {};
}

// ---- removing what the system needs -------------------------------------------------------

const Pattern& essential() {
  // The whole package name must match, with an optional version for python3 and an optional
  // architecture: "python3.11-minimal" and "sudo:amd64" are essential, "python3-requests" is not.
  // Built once at the first call and shared by the apt and dpkg rules.
  static const Pattern p(
      R"(^(python3(\.\d+)?(-minimal)?|libpython3(\.\d+)?(-minimal|-stdlib)?|sudo|systemd|systemd-sysv|libsystemd0|libc6|)"
      R"(libc-bin|coreutils|bash|dash|dpkg|apt|login|passwd|util-linux|mount|init|init-system-helpers|perl-base|)"
      R"(libpam-modules|libpam0g|grub-pc|grub-efi-amd64|grub2-common|linux-image-amd64|linux-image-generic|)"
      R"(network-manager|ubuntu-desktop|ubuntu-desktop-minimal|gnome-shell|gnome-session|gdm3|lightdm|sddm|)"
      R"(task-gnome-desktop|task-kde-desktop|task-xfce-desktop|task-desktop|kde-plasma-desktop|plasma-desktop|)"
      R"(plasma-workspace|xfce4|xfce4-session|cinnamon|mate-desktop-environment|xorg|xserver-xorg|)"
      R"(xserver-xorg-core|glibc|rpm|dnf|yum)(:\w+)?$)");
  return p;
}

// The action is the first word that is not an option, so "apt -y remove sudo" is read as remove
// with sudo. The essential packages found are gathered into a single notice that names them
// together.
std::vector<Notice> aptRemove(const Args& args) {
  // Also finds the s inside a group, such as "-ys". A simulation removes nothing, so it silences
  // the rule.
  static const Pattern simulate(R"(^(-[a-zA-Z]*s[a-zA-Z]*|--simulate|--dry-run|--just-print|--no-act|--recon)$)");
  Args words = plain(args);
  if (words.empty()) return {};
  const std::string& action = words.front();
  if (action != "remove" && action != "purge" && action != "autoremove" && action != "autopurge") return {};
  if (anyOf(args, simulate)) return {};
  Args hit;
  // Starts at 1 to step over the action itself.
  for (std::size_t i = 1; i < words.size(); ++i)
    if (essential().test(words[i])) hit.push_back(words[i]);
  if (hit.empty()) return {};
  return {
      danger("essential-package-removal",
             Message("Retire {0}, dont le système a besoin : des programmes essentiels (apt, sudo, le bureau, le "
                     "démarrage) peuvent cesser de marcher. Regardez d'abord ce qui partirait avec apt remove -s {0}.",
                     {text::join(hit, " ")}))};
}

// Forcing alone is not enough: it must come with a removal or with the name of an essential
// package. "dpkg --force-all -i jeu.deb" raises nothing, "dpkg --force-depends -r libfoo" does.
std::vector<Notice> dpkg(const Args& args) {
  static const Pattern forced(R"(^--force-(all|depends|remove-essential|remove-reinstreq|breaks)(,.*)?$)");
  // Letter case counts here: -P purges, while -p only prints information about a package.
  static const Pattern removes(R"(^(-[a-zA-Z]*[rP][a-zA-Z]*|--remove|--purge)$)");
  if (anyOf(args, forced) && (anyOf(args, removes) || anyOf(args, essential())))
    return {danger("package-force-removal",
                   "dpkg passe outre ses protections : un paquet dont d'autres dépendent, ou essentiel au système, "
                   "peut être retiré et laisser la machine inutilisable. Utilisez apt remove, qui vérifie les "
                   "dépendances.")};
  return {};
}

// Both parts are needed: --nodeps on an installation is not a removal, and an ordinary -e still
// checks the dependencies. The e may sit in a group, as in "-evh".
std::vector<Notice> rpm(const Args& args) {
  static const Pattern erase(R"(^(-[a-zA-Z]*e[a-zA-Z]*|--erase)$)");
  if (has(args, "--nodeps") && anyOf(args, erase))
    return {danger("package-force-removal",
                   "rpm retire le paquet sans regarder qui en dépend : les programmes qui s'en servent (souvent tout "
                   "le système, pour glibc) cessent de marcher. Utilisez dnf remove, qui vérifie les dépendances.")};
  return {};
}

// ---- disks ---------------------------------------------------------------------------------

Message diskTarget(const Args& args) {
  // Searches from the end, because the device usually comes after the options: "sgdisk -Z
  // /dev/sda" names /dev/sda. With no /dev/ word, as in "mkswap /swapfile", the notice falls back
  // on a general phrase.
  for (auto it = args.rbegin(); it != args.rend(); ++it)
    if (text::startsWith(*it, "/dev/")) return Message::shown(*it);
  return "l'appareil visé";
}

// The text shared by the disk rules; the caller has already decided that the command erases, and
// nothing is tested again here.
Notice wipes(const std::string& tool, const Args& args) {
  return danger(
      "disk-wipe",
      Message::of("{0} efface les données de {1}. Vérifiez d'abord avec lsblk que c'est le bon disque, et gardez "
                  "une copie de ce qui compte.",
                  {Message::shown(tool), diskTarget(args)}));
}

// These tools fall into two groups: those that erase by their very use, and those that erase only
// with certain options. Names reach this function through the rule table, and an unknown one gives
// nothing.
std::vector<Notice> disk(const std::string& name, const Args& args) {
  if (name == "blkdiscard" || name == "mkswap") {
    // No option is needed for these two to erase, so a single word that is not an option is
    // enough. Asking for help or the version, or giving no target, stays silent.
    if (has(args, "--help") || has(args, "--version") || plain(args).empty()) return {};
    return {wipes(name, args)};
  }
  if (name == "sgdisk" || name == "gdisk") {
    // Covers the options that destroy or replace the partition table, alone or with Z in a group.
    // Listing with -p, for example, raises nothing.
    static const Pattern zap(R"(^(-Z|-z|-o|--zap-all|--zap|--clear|-[A-Za-z]*Z[A-Za-z]*)$)");
    if (anyOf(args, zap)) return {wipes(name, args)};
    return {};
  }
  if (name == "hdparm") {
    static const Pattern erase(R"(^--(security-erase|security-erase-enhanced|trim-sector-ranges|write-sector|)"
                               R"(fwdownload|make-bad-sector)(-stdin)?$)");
    if (anyOf(args, erase)) return {wipes(name, args)};
    return {};
  }
  if (name == "badblocks") {
    // Only the w test overwrites what the disk holds; a read-only run, or the non-destructive -n,
    // does not match. The w is also found in a group, as in "-wsv".
    static const Pattern write(R"(^-[A-Za-z]*w[A-Za-z]*$)");
    if (anyOf(args, write)) return {wipes(name, args)};
  }
  return {};
}

// ---- cutting the machine off ---------------------------------------------------------------

constexpr const char* kCutsAccess = "À distance, vous risquez de perdre l'accès à la machine.";

// The units that a distant session depends on, the SSH server and the network, with or without
// their suffix. Shared by service and systemctl so that both know the same names; case is ignored,
// which covers "NetworkManager".
const Pattern& accessUnit() {
  static const Pattern p(
      R"(^(sshd?|openssh-server|networkmanager|network-manager|systemd-networkd|networking)(\.service|\.socket)?$)",
      Pattern::CaseInsensitive);
  return p;
}

// service puts the unit before the action ("service ssh stop"), the reverse of systemctl, so the
// positions are fixed here. A restart is not reported.
std::vector<Notice> service(const Args& args) {
  Args words = plain(args);
  if (words.size() >= 2 && accessUnit().test(words[0]) && (words[1] == "stop" || words[1] == "disable"))
    return {danger("remote-access-cut", kCutsAccess)};
  return {};
}

// The action comes first and several units may follow: "systemctl stop nginx sshd" is reported
// because of its second unit. Options such as --now are dropped beforehand so that they do not
// shift the action.
std::vector<Notice> systemctl(const Args& args) {
  static const Pattern cut(R"(^(mask|stop|disable|kill)$)");
  Args words = plain(args);
  if (words.empty()) return {};
  // The early return on an empty list is what makes words[0] and begin() + 1 valid here.
  if (cut.test(words[0]) &&
      std::any_of(words.begin() + 1, words.end(), [](const std::string& u) { return accessUnit().test(u); }))
    return {danger("remote-access-cut", kCutsAccess)};
  return {};
}

std::vector<Notice> iptables(const Args& args) {
  // Only tells whether a policy is being set on this line; the chain and its target are read in
  // the loop below. Without a policy, the flush options are looked for instead.
  auto policy = valueOf(args, "-P", "--policy");
  if (!policy) {
    if (has(args, "-F") || has(args, "--flush"))
      return {caution("firewall-flush",
                      "Retire toutes les règles du pare-feu (de cette chaîne, ou de toutes) : ce qu'elles "
                      "bloquaient passe de nouveau, et là où la règle par défaut est DROP plus rien n'entre, SSH "
                      "compris. Gardez-en d'abord une copie : sudo iptables-save > regles.txt.")};
    return {};
  }
  // Wants three words in a row, hence the bound i + 2: "-P INPUT DROP" is reported, while "-P
  // FORWARD DROP" or "-P INPUT ACCEPT" is not.
  for (std::size_t i = 0; i + 2 < args.size(); ++i)
    if ((args[i] == "-P" || args[i] == "--policy") && args[i + 1] == "INPUT" && args[i + 2] == "DROP")
      return {danger("firewall-lockout",
                     "Toute connexion entrante qu'aucune règle n'accepte est refusée, SSH compris : à distance, "
                     "vous perdez l'accès (et iptables -F retire justement ces règles). Acceptez d'abord SSH : "
                     "iptables -A INPUT -p tcp --dport 22 -j ACCEPT.")};
  return {};
}

// ---- switching it off ----------------------------------------------------------------------

constexpr const char* kSwitchOff =
    "La machine s'arrête ou redémarre : les programmes ouverts se ferment sans enregistrer, et à distance vous "
    "perdez l'accès. Enregistrez votre travail d'abord ; shutdown +5 laisse cinq minutes aux autres.";

std::vector<Notice> switchOff(const std::string& name, const Args& args) {
  if (has(args, "--help")) return {};
  if (name == "shutdown") {
    // These forms switch nothing off: -c cancels a planned shutdown, -k only sends the warning and
    // --show displays what is planned.
    if (has(args, "-c") || has(args, "-k") || has(args, "--help") || has(args, "--show")) return {};
    return {caution("shutdown", kSwitchOff)};
  }
  if (name == "poweroff" || name == "halt") {
    // With either option the command only writes its record in the log and leaves the machine
    // running.
    if (has(args, "--wtmp-only") || has(args, "-w")) return {};
    return {caution("shutdown", kSwitchOff)};
  }
  if (name == "init" || name == "telinit") {
    Args words = plain(args);
    // Runlevel 0 halts and 6 reboots; other levels, such as "init 3", are not a switch-off.
    if (!words.empty() && (words[0] == "0" || words[0] == "6")) return {caution("shutdown", kSwitchOff)};
    return {};
  }
  return {};
}

// ---- exposure ------------------------------------------------------------------------------

bool broadFolder(std::string_view dir) {
  // Matches the root, a home folder as a whole, /home, /root and /etc, but nothing deeper:
  // "/home/lea" is broad, "/home/lea/partage" is not. An empty folder, meaning unknown, does not
  // match either.
  static const Pattern broad(R"(^(\/|~\/?|\$HOME\/?|\$\{HOME\}\/?|\/home\/?|\/home\/[^/]+\/?|\/root\/?|\/etc\/?)$)");
  return broad.test(dir);
}

// Needs three things together: a web server module, an address that is not loopback and a broad
// folder. For "cd ~" followed by "python3 -m http.server", the folder comes from the state left by
// cd.
std::vector<Notice> python(const Args& args, const LineState& state) {
  static const Pattern server(R"(^(http\.server|SimpleHTTPServer)$)");
  auto module = valueOf(args, "-m");
  if (!module || !server.test(*module)) return {};
  auto bind = valueOf(args, "-b", "--bind");
  // Without --bind the server listens on all interfaces, so only an explicit loopback address ends
  // the rule here.
  if (bind && isLoopback(*bind)) return {};
  auto dir = valueOf(args, "-d", "--directory");
  // A folder given on the line wins over the one remembered from cd. With neither, the folder is
  // empty and no notice is given, rather than guessing where the command runs.
  std::string served = dir ? *dir : state.cwd;
  if (!broadFolder(served)) return {};
  return {danger("files-served",
                 Message("Met tout {0} en libre lecture sur le réseau, clés SSH et mots de passe enregistrés compris. "
                         "Servez seulement un dossier fait pour cela (-d ~/partage), et ajoutez --bind 127.0.0.1 si "
                         "vous seul en avez besoin.",
                         {served}))};
}

std::vector<Notice> dockerd(const Args& args) {
  static const Pattern tcp(R"(^(tcp:\/\/)?(0\.0\.0\.0|\[::\]|\*|)?:?\d*$)");
  static const Pattern hostFlag(R"(^(-H|--host)$)");
  if (has(args, "--tlsverify")) return {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (hostFlag.test(args[i]) && i + 1 < args.size())
      value = args[i + 1];
    else if (text::startsWith(args[i], "--host="))
      value = args[i].substr(7);
    else if (text::startsWith(args[i], "-H") && args[i].size() > 2)
      value = args[i].substr(2);
    // value is empty when the word was not a host option, so this test also skips ordinary words.
    if (!text::startsWith(value, "tcp://")) continue;
    std::string host = value.substr(6);
    host = host.substr(0, host.rfind(':'));
    if (isLoopback(host)) continue;
    return {danger("docker-port-open",
                   "Docker répond sans mot de passe à qui joint ce port : c'est un accès administrateur à la "
                   "machine. Gardez le socket local (/var/run/docker.sock), ou protégez le port par TLS "
                   "(--tlsverify).")};
  }
  return {};
}

// Looks at -R alone, which opens the port on the far side, in its separate and glued forms. Other
// options go through the continue.
std::vector<Notice> ssh(const Args& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string forward;
    if (args[i] == "-R" && i + 1 < args.size())
      forward = args[i + 1];
    else if (text::startsWith(args[i], "-R") && args[i].size() > 2)
      forward = args[i].substr(2);
    else
      continue;
    if (text::startsWith(forward, "0.0.0.0:") || text::startsWith(forward, "*:") || text::startsWith(forward, ":"))
      return {danger("port-forward-public",
                     "Ouvre sur l'autre machine un port que tout le réseau peut joindre et qui mène ici : "
                     "n'importe qui passera par lui. Sans adresse devant le port, il reste réservé à l'autre "
                     "machine elle-même.")};
    return {caution("port-forward",
                    "Ouvre sur l'autre machine un port qui mène à celle-ci : qui peut s'y connecter là-bas entre "
                    "ici. Fermez la connexion dès que vous n'en avez plus besoin.")};
  }
  return {};
}

// ---- erasing one's tracks ------------------------------------------------------------------

constexpr const char* kNoHistory =
    "Coupe l'historique des commandes : ce qui suit ne sera pas gardé, et une trace utile en cas de problème "
    "disparaît. Pour ne pas garder une seule commande, commencez-la par une espace (avec HISTCONTROL=ignorespace).";

// Expects the whole NAME=value word. An empty HISTFILE counts like /dev/null, and sizes count only
// at 0: "HISTSIZE=1000" is an ordinary setting. Used both for assignments in the prefix and for
// the words of export and its like.
bool silencesHistory(std::string_view assignment) {
  static const Pattern p(R"(^(HISTFILE=(\/dev\/null)?|HISTSIZE=0|HISTFILESIZE=0)$)");
  return p.test(assignment);
}

const Pattern& historyFile() {
  // The name must be a whole path component: "~/.bash_history" and ".bash_history" match,
  // "old.bash_history" does not.
  static const Pattern p(
      R"((^|\/)\.(bash|zsh|sh)_history$|(^|\/)\.zhistory$|(^|\/)\.local\/share\/fish\/fish_history$)");
  return p;
}

constexpr const char* kErasesHistory =
    "Vide le fichier d'historique : toutes les commandes gardées sont perdues. Pour retirer une seule ligne, "
    "utilisez history -d NUMÉRO puis history -w.";

std::vector<Notice> shellVariables(const std::string& name, const Args& args) {
  if (name == "export" || name == "declare" || name == "typeset" || name == "readonly" || name == "local") {
    // Options such as -x need no filtering, since they cannot match a full assignment.
    for (const auto& a : args)
      if (silencesHistory(a)) return {danger("history-off", kNoHistory)};
  }
  return {};
}

// Commands that write to or destroy a file without a shell redirection. The first target that
// raises a notice ends the search.
std::vector<Notice> writers(const std::string& name, const Args& args) {
  Args words = plain(args);
  if (name == "tee") {
    // Treated like a redirection: plain tee empties its files as ">" does, and -a adds to them as
    // ">>" does, so the append options decide the truncating argument.
    for (const auto& w : words)
      if (auto n = writeOnto(w, !has(args, "-a") && !has(args, "--append"))) return {*n};
    return {};
  }
  if (name == "ln") {
    // ln -sf /dev/null ~/.bash_history: the history goes nowhere from now on.
    if (words.size() >= 2 && words[0] == "/dev/null" && historyFile().test(words.back()))
      return {danger("history-erase", kErasesHistory)};
    return {};
  }
  if (name == "truncate" || name == "shred") {
    for (const auto& w : words)
      if (historyFile().test(w)) return {danger("history-erase", kErasesHistory)};
  }
  return {};
}

// ---- secrets on the command line -----------------------------------------------------------

Notice secret(const char* instead) {
  // The hint given by the caller fills {0}, so that the shared explanation ends with the way to
  // avoid the password for that very command.
  return caution(
      "secret-on-line",
      Message::of("Le mot de passe écrit dans la commande reste dans l'historique du shell et se voit dans la liste "
                  "des programmes (ps). {0}",
                  {Message(instead)}));
}

// First come checks valid for any command, on long options and addresses, then those tied to one
// program, whose short options mean something else elsewhere. Returns at the first password found,
// so at most one notice.
std::vector<Notice> secrets(const std::string& name, const Args& args) {
  static const Pattern longPassword(R"(^--(password|passwd|pass|http-password|ftp-password|proxy-password)=(.+)$)");
  static const Pattern urlPassword(R"(^[a-z][a-z0-9+.-]*:\/\/[^\/@:\s]+:[^\/@\s]+@)", Pattern::CaseInsensitive);
  static const Pattern mysqlFamily(
      R"(^(mysql|mysqldump|mysqladmin|mysqlimport|mysqlshow|mariadb|mariadb-dump|mysqlcheck)$)");

  for (const auto& a : args) {
    // Cheap tests first: most words are neither a long option with a value nor an address.
    const bool longWithValue = text::startsWith(a, "--p") || text::startsWith(a, "--h") || text::startsWith(a, "--f");
    const bool address = a.find("://") != std::string::npos && a.find('@') != std::string::npos;
    if (!longWithValue && !address) continue;
    // The pattern runs only on long options; an address alone goes straight to the next test.
    // Group 2 is the value: "--password=abc" is reported, "--password=$PASS" is not, since the
    // history then keeps only the variable's name.
    if (auto m = longWithValue ? longPassword.exec(a) : std::nullopt; m && !isExpansion((*m)[2])) {
      if (name == "wget") return {secret("Écrivez --ask-password : wget le demandera.")};
      if ((text::startsWith(name, "mysql") || text::startsWith(name, "mariadb")) && mysqlFamily.test(name))
        return {secret("Écrivez -p seul : le mot de passe sera demandé.")};
      return {
          secret("Laissez l'option sans valeur, ou donnez le mot de passe par un fichier ou par l'entrée de la "
                 "commande, si elle le permet.")};
    }
    if (address && urlPassword.test(a))
      return {secret("Retirez le mot de passe de l'adresse : il sera demandé (ou utilisez une clé SSH).")};
  }
  const bool mysqlLike =
      (text::startsWith(name, "mysql") || text::startsWith(name, "mariadb")) && mysqlFamily.test(name);
  if (mysqlLike) {
    // For these clients the password must be glued: "-pabc" carries one, while "-p" alone asks for
    // it and a separate word after it is a database name. Hence no valueOf, which would take that
    // next word.
    for (const auto& a : args)
      if (text::startsWith(a, "-p") && !text::startsWith(a, "--") && a.size() > 2 && !isExpansion(a.substr(2)))
        return {secret("Écrivez -p seul : le mot de passe sera demandé.")};
  }
  if (name == "curl") {
    auto user = valueOf(args, "-u", "--user");
    // Finding a colon proves the string is not empty, which back() requires. "lea:abc" is
    // reported; "lea:" ends with the colon and holds no password.
    if (user && user->find(':') != std::string::npos && user->back() != ':' && !isExpansion(*user))
      return {
          secret("Écrivez seulement -u utilisateur : curl demandera le mot de passe (ou mettez-le dans ~/.netrc).")};
  }
  if (name == "sshpass") {
    // An option at the end of the line gives an empty value, which is not a password.
    auto pass = valueOf(args, "-p");
    if (pass && !pass->empty() && !isExpansion(*pass))
      return {secret("Utilisez une clé SSH (ssh-copy-id), ou sshpass -e qui lit la variable SSHPASS.")};
  }
  if (name == "smbclient") {
    // smbclient separates user and password with "%", as in "lea%abc"; a name alone is not
    // reported.
    auto user = valueOf(args, "-U", "--user");
    if (user && user->find('%') != std::string::npos && !isExpansion(*user))
      return {secret("Écrivez seulement -U utilisateur : le mot de passe sera demandé.")};
  }
  return {};
}

// Looks only at the words before the command name, as in "PGPASSWORD=abc psql". Words without "=",
// such as sudo, are passed over before the pattern runs, and a value taken from a variable is not
// reported.
std::vector<Notice> secretVariables(const std::vector<Token>& words, std::size_t head) {
  static const Pattern p(R"(^(PGPASSWORD|MYSQL_PWD|SSHPASS|AWS_SECRET_ACCESS_KEY|GITHUB_TOKEN|RESTIC_PASSWORD)=(.+)$)");
  for (std::size_t i = 0; i < head && i < words.size(); ++i)
    if (words[i].value.find('=') == std::string::npos)
      continue;
    else if (auto m = p.exec(words[i].value); m && !isExpansion((*m)[2]))
      return {
          secret("Mettez le secret dans un fichier lisible par vous seul (~/.pgpass pour psql), ou laissez le "
                 "programme le demander.")};
  return {};
}

}  // namespace

// The truncating argument matters only for history files: appending to one keeps what it holds.
// Any write to the sysrq trigger acts at once, so that target is reported either way.
std::optional<Notice> writeOnto(std::string_view target, bool truncating) {
  // A quick exit for ordinary targets. The trigger's path contains "sysrq" and the history names
  // contain "hist", so nothing matched below is lost; a new kind of target must be let through
  // here too.
  if (target.find("sysrq") == std::string_view::npos && target.find("hist") == std::string_view::npos)
    return std::nullopt;
  if (target == "/proc/sysrq-trigger")
    return danger("sysrq",
                  "Déclenche tout de suite une action du noyau (c : plantage, b : redémarrage sans enregistrer, "
                  "o : extinction) : le travail en cours est perdu. Pour redémarrer, utilisez sudo reboot.");
  if (truncating && historyFile().test(target)) return danger("history-erase", kErasesHistory);
  return std::nullopt;
}

// bash itself turns /dev/tcp/host/port and /dev/udp/host/port into connections. A shell redirected
// there is reported; another program, or a shell sent to /dev/null, is not.
std::optional<Notice> shellOnNetwork(std::string_view command, std::string_view target) {
  if (!text::startsWith(target, "/dev/")) return std::nullopt;
  static const Pattern shell(R"(^(ba|z|da|k|c|tc)?sh$)");
  static const Pattern net(R"(^\/dev\/(tcp|udp)\/)");
  if (shell.test(baseName(command)) && net.test(target)) return danger("reverse-shell", kReverseShell);
  return std::nullopt;
}

// find over a whole home folder or the root that runs rm (shred, unlink) on what it finds: every
// matching file there is deleted, however gentle rm's own options are.
std::vector<Notice> findRemoves(const Args& args) {
  static const Pattern wide(R"(^(~/?|/|/\*|\$HOME/?|\$\{HOME\}/?|"\$HOME"/?|/home/?|/root/?)$)");
  static const Pattern remover(R"(^(.*/)?(rm|shred|unlink)$)");
  std::vector<std::string> roots;
  std::size_t i = 0;
  // The starting folders come before the first test, so reading stops at "-", "(" or "!". The
  // index is kept, and the next loop continues from there.
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!a.empty() && (a[0] == '-' || a[0] == '(' || a[0] == '!')) break;
    if (wide.test(a)) roots.push_back(a);
  }
  if (roots.empty()) return {};
  // A test on the name, the age, the size or the owner picks some files: only -type or nothing
  // picks them all.
  static const Pattern picks(R"(^-(i?name|i?path|i?wholename|i?regex|mtime|mmin|ctime|cmin|atime|amin|newer\w*|)"
                             R"(size|user|group|uid|gid|empty|perm|links|samefile|inum)$)");
  // find applies its tests from left to right, and so does this loop: a selection before -exec
  // ends the rule, one after it comes too late. "find ~ -type f -exec rm {} +" is reported, "find
  // ~ -name '*.tmp' -exec rm {} +" is not. The bound leaves a word to read after -exec.
  for (; i + 1 < args.size(); ++i) {
    if (picks.test(args[i])) return {};
    if ((args[i] == "-exec" || args[i] == "-execdir") && remover.test(args[i + 1]))
      return {
          danger("find-removes-all",
                 Message("Supprime chaque fichier trouvé sous « {0} » : c'est vite tout votre dossier, sans "
                         "corbeille. Lancez d'abord la commande avec -print à la place de -exec pour voir la liste.",
                         {text::join(roots, " ")}))};
  }
  return {};
}

// Notices come in a fixed order: prefix, rule of the command, then passwords on the line.
std::vector<Notice> bashCommand(const std::vector<Token>& words, std::size_t head, LineState& state) {
  std::vector<Notice> out = secretVariables(words, head);
  for (std::size_t i = 0; i < head && i < words.size(); ++i)
    if (silencesHistory(words[i].value)) {
      out.push_back(danger("history-off", kNoHistory));
      // Several such assignments would repeat the same notice, so one is enough.
      break;
    }
  // A line made only of assignments has no command name, but what its prefix raised must still be
  // returned. Past this point words[head] exists and the subtraction in reserve cannot go below
  // zero.
  if (head >= words.size()) return out;
  const std::string name = baseName(words[head].value);
  // Most commands have no rule here and no word that could hold a password: they cost a lookup
  // and a glance at each word, with no copy.
  static const Pattern secretNames(R"(^(curl|sshpass|smbclient|mysql\w*|mariadb\w*)$)");
  // These programs can carry a password in a short option, which the glance at the words below
  // would not notice, so their name alone is enough to call secrets.
  bool mayHoldSecret = secretNames.test(name);
  for (std::size_t i = head + 1; i < words.size() && !mayHoldSecret; ++i) {
    const std::string& v = words[i].value;
    // Repeats the cheap tests of secrets, and must let through at least as much: a word refused
    // here for a command without a rule is not examined again.
    mayHoldSecret = (v.size() > 3 && v[0] == '-' && v[1] == '-' && (v[2] == 'p' || v[2] == 'h' || v[2] == 'f')) ||
                    (v.find('@') != std::string::npos && v.find("://") != std::string::npos);
  }

  auto append = [&](std::vector<Notice>&& more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  using Rule = std::function<std::vector<Notice>(const std::string&, const Args&, LineState&)>;
  // Built at the first call, then only read. Keys are base names compared exactly, so each variant
  // of a program needs its own entry. The common signature lets rules of different shapes share
  // the table.
  static const std::unordered_map<std::string, Rule> rules = [] {
    std::unordered_map<std::string, Rule> m;
    // Adapts a rule that needs only the arguments. The function pointer is captured by value
    // because the parameter f is gone once the adapter returns; the same goes for named.
    auto plainRule = [](std::vector<Notice> (*f)(const Args&)) {
      return [f](const std::string&, const Args& a, LineState&) { return f(a); };
    };
    auto named = [](std::vector<Notice> (*f)(const std::string&, const Args&)) {
      return [f](const std::string& n, const Args& a, LineState&) { return f(n, a); };
    };
    for (const char* n : {"nc", "ncat", "netcat", "nc.traditional", "nc.openbsd"}) m[n] = plainRule(netcat);
    m["socat"] = plainRule(socat);
    for (const char* n : {"killall", "killall5", "pkill"}) m[n] = named(killAll);
    for (const char* n : {"apt", "apt-get", "aptitude"}) m[n] = plainRule(aptRemove);
    m["dpkg"] = plainRule(dpkg);
    m["rpm"] = plainRule(rpm);
    for (const char* n : {"blkdiscard", "mkswap", "sgdisk", "gdisk", "hdparm", "badblocks"}) m[n] = named(disk);
    m["service"] = plainRule(service);
    m["systemctl"] = plainRule(systemctl);
    for (const char* n : {"iptables", "ip6tables", "iptables-nft", "iptables-legacy"}) m[n] = plainRule(iptables);
    for (const char* n : {"shutdown", "poweroff", "halt", "init", "telinit"}) m[n] = named(switchOff);
    for (const char* n : {"python3", "python", "python2"})
      m[n] = [](const std::string&, const Args& a, LineState& s) { return python(a, s); };
    m["dockerd"] = plainRule(dockerd);
    m["find"] = plainRule(findRemoves);
    m["ssh"] = plainRule(ssh);
    for (const char* n : {"export", "declare", "typeset", "readonly", "local"}) m[n] = named(shellVariables);
    for (const char* n : {"tee", "ln", "truncate", "shred"}) m[n] = named(writers);
    // Gives no notice, but needs its place in the table: without an entry, the early return below
    // would skip it and the folder would never be recorded.
    m["cd"] = [](const std::string&, const Args& a, LineState& s) {
      Args w = plain(a);
      // Kept as written and not resolved, replacing the previous folder; broadFolder therefore
      // also accepts forms such as "~" and "$HOME".
      s.cwd = w.empty() ? "~" : w.back();
      return std::vector<Notice>{};
    };
    return m;
  }();
  auto rule = rules.find(name);
  // Leaves before the words are copied when neither a rule nor the password check would read them.
  if (rule == rules.end() && !mayHoldSecret) return out;
  Args args;
  args.reserve(words.size() - head - 1);
  for (std::size_t i = head + 1; i < words.size(); ++i) args.push_back(words[i].value);
  if (rule != rules.end()) append(rule->second(name, args, state));
  if (mayHoldSecret) append(secrets(name, args));
  return out;
}

namespace {

constexpr const char* kPowerShellDownloadRun =
    "Exécute directement un script téléchargé, sans que vous puissiez le lire avant. Enregistrez-le d'abord dans un "
    "fichier (Invoke-WebRequest … -OutFile script.ps1), lisez-le, puis lancez-le.";

bool powershellDownloader(std::string_view name) {
  static const Pattern p(R"(^(iwr|irm|curl|wget|invoke-webrequest|invoke-restmethod|start-bitstransfer)$)",
                         Pattern::CaseInsensitive);
  return p.test(name);
}

bool powershellRunner(std::string_view name) {
  static const Pattern p(R"(^(iex|invoke-expression)$)", Pattern::CaseInsensitive);
  return p.test(name);
}

}  // namespace

// Direction counts: the downloader must be on the left and the runner on the right. The names are
// compared without regard to case and without their arguments.
std::optional<Notice> powershellPipe(std::string_view from, std::string_view to) {
  if (powershellDownloader(from) && powershellRunner(to)) return danger("download-run", kPowerShellDownloadRun);
  return std::nullopt;
}

std::vector<Notice> powershellCommand(const std::vector<Token>& words) {
  if (words.empty()) return {};
  // PowerShell ignores case in command names, so the comparisons below are made in lower case; the
  // disk notice still shows the name as typed.
  const std::string name = text::toLower(words[0].value);
  if (powershellRunner(name)) {
    // iex (New-Object Net.WebClient).DownloadString('…'), iex (iwr …).Content: the text run is a download.
    static const Pattern fetched(
        R"((downloadstring|downloaddata|downloadfile|\(\s*(iwr|irm|invoke-webrequest|invoke-restmethod)\b))",
        Pattern::CaseInsensitive);
    for (std::size_t i = 1; i < words.size(); ++i)
      if (fetched.test(words[i].value)) return {danger("download-run", kPowerShellDownloadRun)};
  }
  if (name == "format-volume" || name == "clear-disk" || name == "initialize-disk" || name == "remove-partition") {
    // -WhatIf only describes what would be done, so its presence anywhere on the line silences the
    // notice. The same holds for the shutdown commands below.
    for (const auto& w : words)
      if (text::toLower(w.value) == "-whatif") return {};
    return {danger("disk-wipe",
                   Message("{0} efface les données du disque visé. Vérifiez d'abord avec Get-Disk et Get-Volume que "
                           "c'est le bon, et gardez une copie de ce qui compte.",
                           {words[0].value}))};
  }
  if (name == "stop-computer" || name == "restart-computer") {
    for (const auto& w : words)
      if (text::toLower(w.value) == "-whatif") return {};
    return {caution("shutdown",
                    "La machine s'arrête ou redémarre : les programmes ouverts se ferment sans enregistrer, et à "
                    "distance vous perdez l'accès. Enregistrez votre travail d'abord.")};
  }
  return {};
}

}  // namespace quillo::risks
