/*
 * Appends a second batch of French command records to the system, network, SSH and services themes
 * of a Linux catalogue. A record joins a command name, its summary and search words with its
 * options, positional words and modifiers. Before the records come small callbacks of two kinds:
 * risk rules, which read the parsed command and return notices, and describers, which turn a typed
 * word into an explanation or return nullopt. Records refer to them through check, describe and
 * describeIn. The callbacks look options and words up by the keys that the records declare, such
 * as "-l", "host" or "ops", so both sides must change together.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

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
using linuxShared::host;
using linuxShared::names;

// ---- risk rules ------------------------------------------------------------------------------

// nc -l: a listener reachable from every machine, unless it is bound to the loopback address.
std::vector<Notice> listenRule(const ParseContext& ctx) {
  static const Pattern loopback(R"(^(127\.\d+\.\d+\.\d+|localhost|::1)$)", Pattern::CaseInsensitive);
  // Without -l, nc connects outwards and opens nothing, so the host word is not even looked at.
  if (!ctx.has("-l")) return {};
  const auto& hosts = ctx.args("host");
  // One loopback word is enough to stay silent. With an empty list any_of gives false, so a
  // listener with no address falls through to the notice, which fits a port bound to no particular
  // interface.
  if (std::any_of(hosts.begin(), hosts.end(), [](const std::string& h) { return loopback.test(h); })) return {};
  // This notice is built with danger, whereas the pkill and fsck rules below use warn. The first
  // string is a key for the kind of risk, the second the sentence for the user.
  return {danger("port-exposed", "Le port sera ouvert à toutes les machines qui peuvent joindre celle-ci.")};
}

// pkill: without -x the name is matched anywhere, so "pkill fire" also stops firefox.
std::vector<Notice> pkillRule(const ParseContext& ctx) {
  // The test uses "-x", the first spelling of the option declared as "-x --exact" in the pkill
  // record. If that spelling changes there, this line must follow, or the warning will appear on
  // exact matches too.
  if (ctx.has("-x")) return {};
  // The advice to try pgrep -l first works because pgrep and pkill select processes in the same
  // way, so the listing shows what would be stopped.
  return {
      warn("broad-process-match",
           "Tous les programmes dont le nom contient ce mot seront arrêtés. Vérifiez avec pgrep -l, ou ajoutez -x.")};
}

// fsck: checking a mounted partition can damage it, whatever the options.
std::vector<Notice> fsckRule(const ParseContext& /*ctx*/) {
  // The context is ignored, so the reminder also appears for read-only runs such as fsck -N or
  // fsck -n. It states a condition to meet before the command and does not claim that the
  // partition is mounted.
  return {warn("mounted-partition", "La partition doit être démontée avant (umount), sinon elle peut être abîmée.")};
}

// ---- describers ------------------------------------------------------------------------------

// lsof: a network address written apart from -i (":80", "tcp:443", "UDP:domain") names a port.
std::optional<std::string> lsofTarget(const std::string& value) {
  // The protocol is optional but the colon must come at the start or right after it. That keeps
  // ordinary paths out: /var/log has no such prefix and gets no description here. There is no end
  // anchor, so a word may go on after the port, as in ":80,443".
  static const Pattern port(R"(^(tcp|udp)?:\w+)", Pattern::CaseInsensitive);
  if (!port.test(value)) return std::nullopt;
  // Everything after the first colon is kept as typed: "tcp:443" has its colon at index 3, so
  // substr(4) gives "443" and the text becomes "port 443". A service name works the same way,
  // "UDP:domain" giving "port domain". The pattern has already ensured that find succeeds.
  return tr("port {0}", {value.substr(value.find(':') + 1)});
}

// man: a single digit before the page names is the section of the manual.
std::optional<std::string> manSection(const std::string& value) {
  // Both anchors are needed so that only a one-character word counts: "5" is a section, while
  // "10", "3p" and "ls" are left without a description. The position of the word is not checked,
  // only its shape.
  static const Pattern digit(R"(^\d$)");
  if (digit.test(value)) return std::string("section du manuel");
  return std::nullopt;
}

// dd: one name=value setting.
std::optional<std::string> describeDd(const std::string& value) {
  // The leading part lets fsync stand anywhere in a comma-separated list, so conv=fsync and
  // conv=notrunc,fsync both match. conv=notrunc alone does not, and neither does conv=fdatasync,
  // which lacks the letters "fsync" in a row.
  static const Pattern fsync(R"(^conv=.*fsync)");
  // The table is keyed by the name before the "=" sign. Settings whose meaning depends on the
  // value, status and conv, are handled by the two tests below instead, so status=none or
  // conv=notrunc ends up with no description.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> DD = {{
      {"if", "fichier ou disque lu"},
      {"of", "fichier ou disque écrit : son contenu est remplacé"},
      {"bs", "taille des blocs copiés en une fois"},
      {"count", "nombre de blocs à copier"},
  }};
  // The two tests on the whole word come before the split because "status" and "conv" are not in
  // the table. Moving them after the lookup would be harmless only as long as that stays true.
  if (value == "status=progress") return std::string("affiche la progression");
  if (fsync.test(value)) return std::string("écrit tout sur le disque avant de terminer");
  // A word without "=" (bs, while it is being typed) names no setting yet.
  const std::size_t eq = value.find('=');
  // This guard must come before the substr calls: npos + 1 wraps to 0, so "bs" without a sign
  // would otherwise be read as its own value.
  if (eq == std::string::npos) return std::nullopt;
  // The view points into value and copies nothing. It is used only before the function returns,
  // and the results are new strings, so no reference to the argument escapes.
  const std::string_view name = std::string_view(value).substr(0, eq);
  auto entry = std::find_if(DD.begin(), DD.end(), [&](const auto& e) { return e.first == name; });
  if (entry != DD.end() && name == "bs") {
    // A block size that values::size can read is added to the label, so bs=4M shows its amount
    // after the colon. When it cannot be read, as may happen in the middle of typing, the code
    // falls through and the plain label is returned. The pieces are translated before being
    // joined, because the complete sentence changes with the amount.
    if (auto amount = values::size(value.substr(eq + 1))) return tr(std::string(entry->second)) + tr(" : ") + *amount;
  }
  // Names must match exactly: "bs" is found, but "ibs" or an empty name, as in "=4M", is not and
  // leads to the nullopt below.
  if (entry != DD.end()) return std::string(entry->second);
  return std::nullopt;
}

// dd count=10 with bs=4M: how much is copied at most.
std::optional<std::string> ddWord(const std::string& value, const ParseContext& ctx) {
  // Only count depends on another word of the command. All other settings go to describeDd, which
  // sees a single word, and this function also returns there whenever the total cannot be worked
  // out.
  if (!text::startsWith(value, "count=")) return describeDd(value);
  std::string bs = "512";
  for (const auto& op : ctx.args("ops"))
    if (text::startsWith(op, "bs=") || text::startsWith(op, "ibs=")) bs = op.substr(op.find('=') + 1);
  // 512 bytes is dd's own default block size, used when no word sets one, so count=10 alone means
  // 5120 bytes. The loop covers every word of "ops", not just those before count, because dd
  // accepts its settings in any order. If bs is given twice, the last value is kept.
  auto block = values::bytes(bs);
  // 6 is the length of "count=". The number goes through the same reader as the block size because
  // dd allows size suffixes on both.
  auto blocks = values::bytes(value.substr(6));
  // The total is computed only if both numbers were read and their product fits in 64 bits. The
  // test divides instead of multiplying, since an overflow would wrap unnoticed. With blocks of
  // 4194304 bytes the limit is 4398046511103 blocks; one more would make exactly 2^64. The check
  // for zero must stay first, as it prevents a division by zero. Otherwise the generic count text
  // is shown.
  if (!block || !blocks || (*block != 0 && *blocks > (~0ULL) / *block)) return describeDd(value);
  // The count appears as typed, while the sizes are formatted from the numbers. With bs=4M, taken
  // as 4194304 bytes, count=10 gives 41943040 bytes. It is an upper limit because the input can
  // end earlier.
  return tr("{0} blocs de {1}, soit au plus {2}",
            {value.substr(6), values::byteCount(*block), values::byteCount(*blocks * *block)});
}

// ---- shared pieces of this file --------------------------------------------------------------

// The DNS server that nslookup and host may be asked to query instead of the usual one.
ArgRecord dnsServer() { return arg("server", "Serveur DNS à interroger", "9.9.9.9"); }

// ip neigh show takes the IP display options, except the short display.
Items<OptionRecord> neighOptions() {
  // The list is a local copy, so removing an entry here leaves the options of the other ip records
  // as they are.
  Items<OptionRecord> list = linuxShared::ipOptions();
  // The match is on the option's key. If the shared list stops using "-br" as that key, nothing is
  // erased and no error is raised, so the two must be kept in step.
  std::erase_if(list, [](const OptionRecord& opt) { return opt.key() == "-br"; });
  return list;
}

}  // namespace

// Complements: processes and priorities, disks and partitions, time and host settings, shell
// jobs, manual lookup, DNS tools and more systemctl sub-commands. Each theme's records follow
// its base records.
void addLinuxSystemComplements(LinuxThemes& themes) {
  // ---- system: processes, mounting, time and history ----
  auto& system = themes.system;

  // The sort option offers top's column names, percent sign included, because that is what top
  // expects after -o. Text mode and the number of refreshes belong together: top -b keeps printing
  // until it is stopped, whereas top -b -n 1 writes one snapshot and ends.
  system.push_back(c(
      "Système et disques", "top", "Affiche en direct les programmes les plus gourmands (q pour quitter).",
      "processus charge processeur mémoire lent temps réel",
      {
          o("-o", "Trie selon cette colonne", val("colonne", "", choices({{"%CPU", "processeur"}, {"%MEM", "mémoire"}}))),
          o("-u", "Seulement les programmes de cet utilisateur", val("utilisateur", "marie")),
          o("-p", "Seulement ces numéros de processus", val("numéros", "1234") + hidden),
          o("-d", "Délai entre deux rafraîchissements, en secondes", val("secondes", "5") + hidden),
          o("-n", "Nombre de rafraîchissements avant de quitter", val("nombre", "1") + hidden),
          o("-b", "Mode texte, pour enregistrer le résultat dans un fichier", hidden),
      }));

  // Neither positional word is marked must, because mount has valid forms without them: mount -a
  // takes its list from /etc/fstab, and mount /mnt/usb finds the disk there. When both are given,
  // the device comes before the folder.
  system.push_back(c("Système et disques", "mount", "Rend un disque ou une clé USB accessible dans un dossier.",
                     "monter disque clé usb partition brancher",
                     {
                         o("-t --types", "Type du système de fichiers", val("type", "ext4") + hidden),
                         o("-o --options", "Réglages du montage (ro = lecture seule)", val("réglages", "ro")),
                         o("-a --all", "Monte tout ce qui est prévu dans /etc/fstab"),
                     },
                     {
                         arg("device", "Disque", "/dev/sdb1"),
                         arg("dir", "Dossier (il doit exister)", "/mnt/usb"),
                     },
                     sudo));

  // Unlike mount, the target is required here, and several may be given. It can be the device or
  // the folder where it is mounted, which is why the single word is labelled as either.
  system.push_back(c("Système et disques", "umount", "Détache un disque ou une clé USB avant de le retirer.",
                     "démonter éjecter retirer clé usb disque",
                     {
                         o("-l --lazy", "Retire le dossier tout de suite ; le disque n'est libéré qu'une fois plus utilisé"),
                     },
                     {
                         arg("dir", "Disque ou dossier", "/mnt/usb", must + many + noGlob),
                     },
                     sudo));

  // The port of -i is optional and attached: -i alone lists all network connections, -i:80 only
  // one port. When a space is left, as in "-i :80", the address can end up among the files, and
  // lsofTarget is set on that argument so that it is still explained as a port. Note the options
  // that begin with a plus sign: +D descends into subfolders, +d does not.
  system.push_back(c("Système et disques", "lsof", "Affiche quel programme utilise un port ou un fichier.",
                     "port fichier ouvert occupé utilisé processus",
                     {
                         o("-i", "Connexions réseau (avec :80, seulement ce port)",
                           val("port", ":80", optional) + attached),
                         o("-n", "N'affiche pas les noms des machines (plus rapide)"),
                         o("-P", "Affiche les numéros de port, pas leurs noms"),
                         o("-t", "Affiche seulement les numéros de processus"),
                         o("-u", "Fichiers ouverts par cet utilisateur", val("utilisateur", "marie") + hidden),
                         o("-p", "Fichiers ouverts par ce processus", val("numéro", "1234") + hidden),
                         o("+D", "Fichiers ouverts dans ce dossier et tous ses sous-dossiers", val("dossier", "/var/log")),
                         o("+d", "Fichiers ouverts dans ce dossier (sans les sous-dossiers)", val("dossier") + hidden),
                     },
                     {
                         arg("files", "Fichiers", "/media/usb", many + noGlob + describe(lsofTarget)),
                     },
                     sudo));

  // The presentation word must start with "+", otherwise date takes it for a new time to set. The
  // suggestions all show the same moment, 25 December 2026 at 14:30, so that they can be compared.
  // The last one uses a hyphen between hours and minutes and no space, which suits file names. -I
  // is attached because its optional precision is glued on, as in -Iseconds.
  system.push_back(c("Système et disques", "date", "Affiche la date et l'heure.", "date heure jour calendrier horloge",
                     {
                         o("-d --date", "Affiche cette date plutôt que maintenant", val("date", "yesterday")),
                         o("-u --utc --universal", "Heure universelle (UTC)"),
                         o("-s --set", "Change la date et l'heure de la machine",
                           val("date", "2026-12-25 14:30") + hidden),
                         o("-I", "Date au format international (2026-12-25)", attached + hidden),
                     },
                     {
                         arg("format", "Présentation", "+%F",
                             describe(values::dateFormat) +
                             suggestions({{"+%F", "2026-12-25"},
                                          {"+%d/%m/%Y", "25/12/2026"},
                                          {"+%H:%M", "14:30"},
                                          {"+%F_%H-%M", "pour un nom de fichier"}})),
                     }));

  // which follows $PATH and stops at the first match for each name; -a goes on to the later ones,
  // which shows when one installed copy hides another.
  system.push_back(c("Système et disques", "which", "Affiche où se trouve un programme.",
                     "chemin programme trouver emplacement commande",
                     {
                         o("-a", "Affiche tous les emplacements, pas seulement le premier"),
                     },
                     {
                         names("Programmes", "python3"),
                     }));

  // history is part of the shell, so it is marked builtin and its help is found in the manual of
  // bash. The options that read or write the file carry replaces("count") because the word after
  // them is a file name, not a number: compare history 20 with history -w ~/.bash_history. -c
  // empties the list held by the current shell; the saved file changes only when it is written.
  system.push_back(c(
      "Système et disques", "history", "Affiche les commandes déjà tapées.", "historique commandes précédentes tapées",
      {
          o("-c", "Efface tout l'historique", warnText("history-erase", "L'historique de ce terminal sera effacé.")),
          o("-d", "Efface la ligne de ce numéro", val("numéro", "42")),
          o("-w", "Écrit l'historique de ce terminal dans le fichier (~/.bash_history par défaut)", replaces("count")),
          o("-a", "Ajoute au fichier les commandes tapées depuis l'ouverture du terminal", replaces("count")),
          o("-r", "Ajoute à l'historique le contenu du fichier", replaces("count") + hidden),
          o("-n", "Lit dans le fichier les lignes que d'autres terminaux y ont ajoutées", replaces("count") + hidden),
          o("-s", "Ajoute ce texte à l'historique comme une commande tapée", hidden),
          o("-p", "Affiche le texte après le rappel de l'historique (!!, !$…), sans le garder", hidden),
      },
      {
          arg("count", "Nombre de commandes", "20"),
          arg("file", "Fichier d'historique", "~/.bash_history", hidden),
      },
      builtin + man("bash")));

  // ---- system: state of the machine and processes ----
  system.push_back(c("Système et disques", "uptime", "Affiche depuis quand la machine tourne, et sa charge.",
                     "allumé démarrage charge durée",
                     {
                         o("-p --pretty", "Durée écrite en mots"),
                         o("-s --since", "Date et heure du démarrage"),
                     }));

  // sudo is set because many systems let only the administrator read the kernel messages. The
  // empty braces mean that there are no positional words and keep the modifiers in the last place.
  // -C has its own warning since it deletes messages instead of showing them.
  system.push_back(c("Système et disques", "dmesg", "Affiche les messages du noyau (matériel, clés USB, erreurs).",
                     "noyau messages matériel erreurs usb journal",
                     {
                         o("-H --human", "Affichage lisible, page par page"),
                         o("-T --ctime", "Heures lisibles au lieu des secondes depuis le démarrage"),
                         o("-w --follow", "Attend et affiche les nouveaux messages"),
                         o("-l --level", "Seulement ce niveau de gravité",
                           val("niveau", "", choices({{"err", "erreurs"}, {"warn", "avertissements"}}))),
                         o("-C --clear", "Efface les messages du noyau",
                           hidden + warnText("log-erase", "Les messages du noyau seront effacés.")),
                     },
                     {}, sudo));

  // The pattern is a regular expression compared with the process name, and it matches anywhere in
  // it unless -x is given. -f widens the search to the whole command line, which helps with
  // scripts whose process name is that of their interpreter.
  system.push_back(c("Système et disques", "pgrep", "Trouve le numéro d'un programme à partir de son nom.",
                     "processus numéro pid chercher nom programme",
                     {
                         o("-l --list-name", "Affiche aussi le nom du programme"),
                         o("-a --list-full", "Affiche aussi la ligne de commande complète"),
                         o("-f --full", "Cherche dans toute la ligne de commande"),
                         o("-x --exact", "Nom exact seulement"),
                         o("-u --euid", "Seulement les programmes de cet utilisateur", val("utilisateur", "marie")),
                         o("-c --count", "Compte les programmes trouvés"),
                     },
                     {
                         arg("pattern", "Nom ou partie du nom", "firefox", must),
                     }));

  // The options that choose processes mirror those of pgrep, so a search can be tried there and
  // repeated here. pkillRule runs on this record and looks at -x only: adding -u or -f does not
  // silence it. Without --signal, TERM is sent, which a program can handle to close properly; KILL
  // leaves it no chance to do so.
  system.push_back(c("Système et disques", "pkill", "Arrête les programmes dont le nom correspond.",
                     "arrêter tuer fermer programme nom bloqué",
                     {
                         o("-x --exact", "Nom exact seulement"),
                         o("-f --full", "Cherche dans toute la ligne de commande"),
                         o("-u --euid", "Seulement les programmes de cet utilisateur", val("utilisateur", "marie")),
                         o("-e --echo", "Affiche chaque programme arrêté"),
                         o("--signal", "Signal à envoyer",
                           val("signal", "",
                               choices({{"TERM", "demande l'arrêt (par défaut)"},
                                        {"KILL", "arrêt forcé immédiat"},
                                        {"HUP", "recharge la configuration"}}))),
                     },
                     {
                         arg("pattern", "Nom ou partie du nom", "firefox", must),
                     },
                     check(pkillRule)));

  // The delay is counted in tenths of a second, so 10 means one second here, whereas 5 in the top
  // record means five seconds. Process numbers are given as one comma-separated word, 1234,5678.
  system.push_back(c("Système et disques", "htop",
                     "Affiche en direct les programmes, plus lisible que top (F10 pour quitter).",
                     "processus charge processeur mémoire lent temps réel",
                     {
                         o("-u --user", "Seulement les programmes de cet utilisateur", val("utilisateur", "marie")),
                         o("-t --tree", "Affichage en arbre"),
                         o("-d --delay", "Délai entre deux rafraîchissements, en dixièmes de seconde",
                           val("dixièmes", "10") + hidden),
                         o("-p --pid", "Seulement ces numéros de processus", val("numéros", "1234,5678") + hidden),
                     }));

  // ---- system: hardware and sessions ----
  system.push_back(c("Système et disques", "lscpu", "Affiche les informations sur le processeur.",
                     "processeur cpu cœurs matériel",
                     {
                         o("-e --extended", "Un tableau, une ligne par cœur", attached),
                     }));

  // The tree view gives the speed of each port, which helps to see whether a device is running
  // slower than it could.
  system.push_back(c("Système et disques", "lsusb", "Affiche les appareils USB branchés.",
                     "usb appareils périphériques matériel clé",
                     {
                         o("-t --tree", "Affichage en arbre, avec la vitesse"),
                         o("-v --verbose", "Tous les détails"),
                     }));

  // -nn is a single option, not -n typed twice by mistake: it shows names and numeric identifiers
  // together, while -n would replace the names by numbers.
  system.push_back(c("Système et disques", "lspci", "Affiche les cartes de la machine (graphique, réseau, son).",
                     "cartes matériel graphique réseau son pilote",
                     {
                         o("-k", "Affiche le pilote utilisé par chaque carte"),
                         o("-v", "Plus de détails"),
                         o("-nn", "Affiche aussi les identifiants numériques", hidden),
                     }));

  // Both options are read-only and need no administrator rights. who lists sessions, so a user
  // with several open terminals can appear several times.
  system.push_back(c("Système et disques", "who", "Affiche qui est connecté à la machine.",
                     "connectés utilisateurs sessions",
                     {
                         o("-b --boot", "Date du dernier démarrage", hidden),
                         o("-a --all", "Toutes les informations", hidden),
                     }));

  // Here -h removes the header line and does not ask for help, unlike in many other commands. The
  // user name is optional and limits the list to one account.
  system.push_back(c("Système et disques", "w", "Affiche qui est connecté et ce qu'il fait.",
                     "connectés utilisateurs sessions activité",
                     {
                         o("-s --short", "Affichage court"),
                         o("-h --no-header", "Sans la ligne d'en-tête", hidden),
                     },
                     {
                         arg("user", "Utilisateur", "marie"),
                     }));

  // ---- system: commands that run a command ----
  system.push_back(c("Système et disques", "watch",
                     "Relance une commande à intervalle régulier et affiche le résultat (Ctrl+C pour arrêter).",
                     "répéter relancer surveiller intervalle actualiser",
                     {
                         o("-n --interval", "Intervalle en secondes (2 par défaut)", val("secondes", "5")),
                         o("-d --differences", "Surligne ce qui a changé"),
                         o("-t --no-title", "Sans la ligne d'en-tête"),
                         o("-g --chgexit", "S'arrête dès que le résultat change", hidden),
                     },
                     {
                         commandToRun("Commande à relancer", "df -h"),
                     }));

  // A number without a suffix is in seconds, so 5 is five seconds, 2m is 120 and 1h is 3600. The
  // duration is required, and the same describer, values::duration, is used by timeout below so
  // that both explain a time in the same words.
  system.push_back(c("Système et disques", "sleep", "Attend un moment avant la suite.",
                     "attendre pause délai patienter", {},
                     {
                         arg("time", "Durée", "5",
                             must + suggestions({{"5", "5 secondes"}, {"2m", "2 minutes"}, {"1h", "1 heure"}}) +
                                 describe(values::duration)),
                     }));

  // The duration must stay before the command in this list, because timeout reads its first word
  // as the limit and the rest as the command to run. With -k 5s and a limit of 10s, the first
  // signal is sent after 10 seconds and KILL at 15 if the command is still running. When the limit
  // is reached the exit code is normally 124, which --preserve-status replaces by that of the
  // command.
  system.push_back(c("Système et disques", "timeout", "Lance une commande et l'arrête si elle dure trop longtemps.",
                     "durée limite arrêter délai temps maximum",
                     {
                         o("-s --signal", "Signal envoyé à la fin du délai (TERM par défaut)",
                           val("signal", "KILL", describe(values::signal))),
                         o("-k --kill-after", "Force l'arrêt si la commande tourne encore après ce délai",
                           val("durée", "5s", describe(values::duration))),
                         o("--preserve-status", "Rend le code de sortie de la commande, même arrêtée", hidden),
                         o("--foreground", "Laisse la commande lire le clavier", hidden),
                     },
                     {
                         arg("duration", "Durée maximale", "10s", must + describe(values::duration)),
                         commandToRun("Commande à lancer", "ping example.org"),
                     }));

  // nohup protects the command from the closing of the terminal but does not put it in the
  // background; that takes a final "&". The nohup.out file is used when the output would otherwise
  // go to the terminal.
  system.push_back(c("Système et disques", "nohup",
                     "Lance une commande qui continue après la fermeture du terminal (résultat dans nohup.out).",
                     "arrière-plan déconnexion terminal fermé continuer",
                     {},
                     {
                         commandToRun("Commande à lancer", "./sauvegarde.sh"),
                     }));

  // The value is added to the current priority, so 10 from a normal shell gives 10. nice also
  // knows an old form where -10 means an adjustment of 10, the dash being just that of an option;
  // this is why number is used here and signedNumber in renice.
  system.push_back(c("Système et disques", "nice", "Lance une commande en lui donnant moins de priorité.",
                     "priorité lent processeur ralentir",
                     {
                         o("-n --adjustment", "Priorité : de 0 (normale) à 19 (la plus basse)",
                           val("priorité", "10", describe(values::niceAdjustment))),
                     },
                     {
                         commandToRun("Commande à lancer", "tar -czf sauvegarde.tar.gz Documents"),
                     },
                     number("-n")));

  // The value replaces the priority instead of being added to it, and its sign counts: -10 is a
  // higher priority, 10 a lower one. An ordinary user can normally only lower the priority of
  // their own programs; raising it takes administrator rights. The words after the options are
  // process numbers unless -u makes them user names.
  system.push_back(c("Système et disques", "renice", "Change la priorité d'un programme déjà lancé.",
                     "priorité processus changer ralentir",
                     {
                         o("-n --priority", "Nouvelle priorité : de -20 (la plus haute) à 19 (la plus basse)",
                           val("priorité", "10", describe(values::priority))),
                         o("-p --pid", "Les numéros qui suivent sont des processus (par défaut)", hidden),
                         o("-u --user", "Les noms qui suivent sont des utilisateurs", hidden),
                     },
                     {
                         arg("ids", "Numéros de processus", "1234", must + many + noGlob),
                     },
                     signedNumber("-n")));

  // ---- system: shell jobs ----
  system.push_back(c("Système et disques", "jobs", "Liste les commandes lancées en arrière-plan dans ce terminal.",
                     "arrière-plan tâches suspendues terminal",
                     {
                         o("-l", "Affiche aussi les numéros de processus"),
                         o("-p", "Affiche seulement les numéros de processus", hidden),
                         o("-r", "Seulement les tâches en cours d'exécution", hidden),
                         o("-s", "Seulement les tâches suspendues", hidden),
                     },
                     {}, builtin + man("bash")));

  // The list of jobs belongs to the current shell, so bg has to be a builtin and cannot reach a
  // command started in another terminal. %1 is a job number as shown by jobs, not a process
  // number. Without it the most recent job is used.
  system.push_back(c("Système et disques", "bg", "Continue en arrière-plan une commande suspendue (Ctrl+Z).",
                     "arrière-plan reprendre suspendue tâche", {},
                     {
                         arg("job", "Tâche (dernière par défaut)", "%1"),
                     },
                     builtin + man("bash")));

  // fg is the counterpart of bg and names jobs in the same way. The terminal then waits for the
  // command again, and Ctrl+Z can suspend it once more.
  system.push_back(c("Système et disques", "fg", "Ramène au premier plan une commande en arrière-plan.",
                     "premier plan reprendre arrière-plan tâche", {},
                     {
                         arg("job", "Tâche (dernière par défaut)", "%1"),
                     },
                     builtin + man("bash")));

  // ---- system: host name and time settings ----
  system.push_back(c("Système et disques", "hostnamectl status", "Affiche le nom de la machine et la version du système.",
                     "nom machine système version", {}, {},
                     bareAliases({"hostnamectl"}) + exact + man("hostnamectl")));

  // The manual is given explicitly because the record's name has two words, while the page exists
  // under the first one only. sudo is set since the change is written to the system's
  // configuration, unlike the status record, which only reads.
  system.push_back(c("Système et disques", "hostnamectl set-hostname", "Change le nom de la machine, pour toujours.",
                     "renommer nom machine", {},
                     {
                         arg("name", "Nouveau nom", "serveur-maison", must),
                     },
                     sudo + exact + man("hostnamectl")));

  // timedatectl alone does the same as timedatectl status, so the short form is declared as a bare
  // alias and leads to this record.
  system.push_back(c("Système et disques", "timedatectl status",
                     "Affiche l'heure, le fuseau horaire et la synchronisation.",
                     "heure fuseau horaire synchronisation date", {}, {},
                     bareAliases({"timedatectl"}) + exact + man("timedatectl")));

  // The zone is an Area/City name, such as Europe/Paris, and must be one the system knows; the
  // next record lists them. Only the displayed local time changes: the clock itself, kept in UTC,
  // does not move.
  system.push_back(c("Système et disques", "timedatectl set-timezone", "Change le fuseau horaire.",
                     "fuseau horaire changer heure", {},
                     {
                         arg("zone", "Fuseau horaire", "Europe/Paris", must),
                     },
                     sudo + exact + man("timedatectl")));

  // Reading the list changes nothing, so this record has no sudo, unlike set-timezone.
  system.push_back(c("Système et disques", "timedatectl list-timezones", "Liste les fuseaux horaires.",
                     "fuseaux horaires liste", {}, {}, exact + man("timedatectl")));

  // ---- system: disks and partitions ----
  system.push_back(c("Système et disques", "blkid", "Affiche l'identifiant (UUID) et le type des disques.",
                     "uuid identifiant disque partition type", {},
                     {
                         arg("devices", "Disques", "/dev/sdb1", many + noGlob),
                     },
                     sudo));

  // The disk is optional because fdisk -l alone lists all disks. Without -l, fdisk opens an
  // interactive editor on the given disk, and changes reach it only when they are written from
  // there. The example is a whole disk, /dev/sdb, not a partition such as /dev/sdb1, since the
  // partition table belongs to the disk.
  system.push_back(c("Système et disques", "fdisk", "Affiche ou modifie les partitions d'un disque.",
                     "partitions disque partitionner",
                     {
                         o("-l --list", "Affiche les partitions sans rien modifier"),
                     },
                     {
                         arg("device", "Disque", "/dev/sdb", many + noGlob),
                     },
                     sudo));

  // One partition is required and the argument does not take several, so a second name is not
  // presented as another target to format. mkfs hands the work to a program for the chosen type,
  // such as mkfs.ext4; with no type it falls back to ext2, hence the value of offering choices.
  system.push_back(c("Système et disques", "mkfs", "Formate une partition : tout son contenu est effacé.",
                     "formater partition effacer clé usb",
                     {
                         o("-t --type", "Type du système de fichiers",
                           val("type", "",
                               choices({{"ext4", "Linux"},
                                        {"vfat", "FAT32, lisible partout"},
                                        {"exfat", "exFAT, gros fichiers"}}))),
                     },
                     {
                         arg("device", "Partition", "/dev/sdb1", must),
                     },
                     sudo));

  // The partition is optional because -A takes the list from /etc/fstab. Case matters in these
  // options: -N shows what would be run without running it, while -n does run the check but
  // refuses every repair. -y accepts every repair, so the two give opposite answers to the same
  // questions. fsckRule adds its reminder whichever of them is used.
  system.push_back(c("Système et disques", "fsck", "Vérifie et répare une partition.",
                     "vérifier réparer partition erreurs disque",
                     {
                         o("-N", "Montre ce qui serait fait, sans rien faire"),
                         o("-n", "Ne répare rien : répond non à chaque question (lecture seule)"),
                         o("-y", "Répare sans rien demander : répond oui à chaque question"),
                         o("-f", "Vérifie même une partition qui semble propre"),
                         o("-p -a", "Répare seul ce qui est sans risque", hidden),
                         o("-t", "Sorte de système de fichiers", val("sorte", "ext4") + hidden),
                         o("-C", "Montre l'avancement", hidden),
                         o("-V", "Dit ce qui est fait", hidden),
                         o("-A", "Vérifie toutes les partitions de /etc/fstab", hidden),
                     },
                     {
                         arg("device", "Partition", "/dev/sdb1", many + noGlob),
                     },
                     sudo + check(fsckRule)));

  // dd's settings have no dashes, so they are positional words of the form name=value, gathered
  // under the name "ops". ddWord looks them up by that same name to find the block size when it
  // explains count; renaming the argument here would make it fall back to 512 bytes. describeIn is
  // used instead of describe because that describer also needs the rest of the command. /dev/sdX
  // is left as a pattern to complete, since the output disk is overwritten.
  system.push_back(c("Système et disques", "dd", "Copie octet par octet, par exemple une image sur une clé USB.",
                     "copier image iso clé usb disque graver", {},
                     {
                         arg("ops", "Réglages", "if=image.iso",
                             must + many + noGlob + assign +
                                 suggestions({{"if=image.iso", "fichier lu"},
                                              {"of=/dev/sdX", "clé ou disque écrit"},
                                              {"bs=4M", "blocs de 4 Mo"},
                                              {"status=progress", "progression"}}) +
                                 describeIn(ddWord)),
                     },
                     sudo + noDash));

  // sync needs no option or argument, so the record stops after its search words. It flushes
  // pending writes but leaves the disk mounted; umount is still the step that detaches it.
  system.push_back(c("Système et disques", "sync",
                     "Écrit sur les disques tout ce qui est en attente (avant de retirer une clé).",
                     "écrire disque clé retirer attente"));

  // ---- system: finding commands and their manuals ----
  system.push_back(c("Système et disques", "type",
                     "Indique ce qu'est une commande : programme, raccourci ou commande du shell.",
                     "commande alias programme intégré",
                     {
                         o("-a", "Affiche toutes les définitions, pas seulement la première"),
                         o("-t", "Répond en un mot : alias, builtin, file, function ou keyword"),
                         o("-p", "Donne le chemin du programme qui serait lancé", hidden),
                         o("-P", "Cherche le programme dans $PATH, même si un raccourci ou une fonction porte ce nom",
                           hidden),
                         o("-f", "Ne tient pas compte des fonctions", hidden),
                     },
                     {
                         names("Commandes", "ls"),
                     },
                     builtin + man("bash")));

  // Without -b or -m, the program, its sources and its manual are all searched. Each option keeps
  // one kind, and using both keeps the two.
  system.push_back(c("Système et disques", "whereis", "Trouve un programme, ses sources et son manuel.",
                     "programme manuel sources emplacement",
                     {
                         o("-b", "Seulement les programmes"),
                         o("-m", "Seulement les manuels"),
                     },
                     {
                         names("Programmes", "python3"),
                     }));

  // man -k takes the word to look for, which makes the page names unnecessary.
  system.push_back(c("Système et disques", "man", "Affiche le manuel d'une commande (q pour quitter).",
                     "manuel aide documentation commande",
                     {
                         o("-k --apropos", "Cherche ces mots dans les descriptions des manuels"),
                         o("-L --locale", "Langue du manuel", val("langue", "fr") + hidden),
                         o("-f --whatis", "Affiche la description du manuel en une ligne", hidden),
                     },
                     {
                         arg("pages", "Commande", "ls",
                             must + many + noGlob + describe(manSection) +
                                 labelWhen("-k", "Mots cherchés (un manuel qui en contient un suffit)")),
                     }));

  // ---- network ----
  auto& network = themes.network;

  // "show" is what ip does when no action is given, so the spellings without it are bare aliases,
  // while those in aliases keep the action and shorten only the object. The options come from
  // neighOptions, and preSub reflects that ip expects them before the object, as in ip -4 neigh
  // show. Both the general page and ip-neighbour are named as manuals.
  network.push_back(c("Réseau", "ip neigh show", "Affiche les machines vues sur le réseau local (table ARP).",
                      "arp voisins machines réseau local", neighOptions(), {},
                      aliases({"ip n show", "ip neighbour show"}) +
                          bareAliases({"ip n", "ip neigh", "ip neighbour"}) + exact + preSub +
                          man("ip ip-neighbour")));

  // The options that limit the work multiply: the defaults of 30 steps and 3 tries allow up to 90
  // probes, while -m 15 -q 1 allows 15. ICMP or TCP probes can get through where a firewall drops
  // the usual UDP ones, though they often need administrator rights.
  network.push_back(
      c("Réseau", "traceroute", "Affiche chaque routeur traversé jusqu'à une machine, avec son temps de réponse.",
        "chemin route réseau étapes machine lent",
        {
            o("-n", "Affiche les adresses sans chercher les noms (plus rapide)"),
            o("-m", "Nombre maximal d'étapes (30 par défaut)", val("étapes", "15")),
            o("-I --icmp", "Utilise des paquets ICMP, comme ping"),
            o("-T --tcp", "Utilise des paquets TCP", hidden),
            o("-w --wait", "Temps d'attente de chaque réponse, en secondes", val("secondes", "2") + hidden),
            o("-q --queries", "Nombre d'essais par étape (3 par défaut)", val("nombre", "1") + hidden),
        },
        {
            host("Adresse ou nom"),
        }));

  // nslookup writes long names with one dash and joins the value with "=", as in -type=mx, which
  // is why the equals modifier is set. The five spellings of the first option are one setting, so
  // they share a record. The name to look up comes first and the server second; swapping the two
  // arguments would swap their meaning.
  network.push_back(
      c("Réseau", "nslookup", "Interroge le DNS : quelle adresse pour ce nom ?", "dns nom domaine adresse résoudre",
        {
            o("-type -query -querytype -q -t", "Type d'information demandée",
              val("type", "mx",
                  choices({{"a", "adresse IPv4"},
                           {"aaaa", "adresse IPv6"},
                           {"mx", "serveurs de messagerie"},
                           {"txt", "textes"},
                           {"ns", "serveurs DNS"},
                           {"soa", "zone"},
                           {"any", "tout"}})) +
                  equals),
            o("-timeout", "Temps d'attente d'une réponse, en secondes", val("secondes", "5") + equals + hidden),
            o("-port", "Port du serveur DNS", val("port", "53") + equals + hidden),
            o("-debug", "Affiche le détail des échanges", hidden),
        },
        {
            host("Nom de domaine"),
            dnsServer(),
        }));

  // The string "host" is the command, whereas the call host(...) below is the shared helper that
  // builds the machine argument. Types are in capitals here and in small letters for nslookup, but
  // DNS tools accept both. The value follows -t after a space, so equals is not used.
  network.push_back(c("Réseau", "host", "Interroge le DNS, en une ligne.", "dns nom domaine adresse résoudre",
                      {
                          o("-t", "Type d'information demandée",
                            val("type", "",
                                choices({{"A", "adresse IPv4"},
                                         {"AAAA", "adresse IPv6"},
                                         {"MX", "serveurs de messagerie"},
                                         {"TXT", "textes"}}))),
                          o("-a", "Toutes les informations", hidden),
                      },
                      {
                          host("Nom de domaine ou adresse IP"),
                          dnsServer(),
                      }));

  // Neither word is required, since listening can take a port alone, as in nc -l 8080. listenRule
  // reads the first argument by its name, "host", so that name must stay. -z is best used with -v,
  // because some versions otherwise report the result through the exit code alone, and -w prevents
  // a long wait on a port that never answers.
  network.push_back(c("Réseau", "nc", "Teste si un port répond, ou échange du texte par le réseau.",
                      "port tester réseau connexion netcat",
                      {
                          o("-z", "Teste seulement si le port répond, sans rien envoyer"),
                          o("-v", "Affiche le résultat en détail"),
                          o("-w", "Abandonne après ce nombre de secondes", val("secondes", "3")),
                          o("-u", "Utilise UDP au lieu de TCP"),
                          o("-l", "Attend une connexion sur ce port (écoute)"),
                      },
                      {
                          arg("host", "Machine", "example.org"),
                          arg("port", "Port", "443", many + noGlob),
                      },
                      aliases({"netcat"}) + check(listenRule)));

  // ---- SSH and transfers ----
  themes.ssh.push_back(c("SSH et transferts", "sftp",
                         "Ouvre une session de transfert de fichiers avec une autre machine (get, put, exit).",
                         "transfert fichiers ssh envoyer récupérer serveur",
                         {
                             o("-P", "Port SSH, si ce n'est pas 22", val("port", "2222")),
                             linuxShared::identity(),
                             o("-r", "Envoie ou récupère des dossiers entiers", hidden),
                         },
                         {
                             host("Utilisateur et machine", placeholder("marie@example.org")),
                         }));

  // ---- services and logs ----
  auto& services = themes.services;

  // This makes systemd read the unit files again but does not restart anything: a running service
  // keeps its old settings until it is restarted. It is therefore the step between editing a file
  // and restarting the service.
  services.push_back(c("Services et journaux", "systemctl daemon-reload",
                       "Relit les fichiers de services après une modification.",
                       "recharger relire services configuration modification",
                       {
                           o("--user", "Services de votre session", hidden),
                       },
                       {}, sudo + exact + man("systemctl")));

  // By default systemctl lists the units that are active, have failed or have a job pending; --all
  // adds the inactive ones held in memory. The filters combine, so --type and --state together
  // narrow the list. Reading it needs no administrator rights, hence no sudo.
  services.push_back(c("Services et journaux", "systemctl list-units", "Liste les services et leur état.",
                       "lister services état unités",
                       {
                           o("--type", "Type d'unités", val("type", "", choices({{"service", "services"},
                                                                                  {"timer", "minuteries"}}))),
                           o("--failed", "Seulement celles en échec"),
                           o("--all", "Aussi celles qui sont arrêtées"),
                           o("--state", "Seulement celles dans cet état", val("état", "running") + hidden),
                           o("--user", "Services de votre session", hidden),
                       },
                       {}, exact + man("systemctl")));

  // The answer is also the exit code, 0 when a unit is active and another value when it is not.
  // That is what makes -q useful in a script, where the printed word is not needed. The unit name
  // is required, through the must passed to the shared helper.
  services.push_back(c("Services et journaux", "systemctl is-active", "Dit si un service tourne (active) ou non.",
                       "service actif tourne état vérifier",
                       {
                           o("-q --quiet", "N'affiche rien : seul le code de retour répond (pour un script)"),
                           o("--user", "Services de votre session", hidden),
                       },
                       {
                           linuxShared::unit(must),
                       },
                       exact + man("systemctl")));
}

}  // namespace quillo::catalogue
