// System administration records: services and start-up (service, start-stop-daemon, init and
// the switching-off commands, systemd-analyze), sessions and logs (last, lastlog, logger),
// containers (dockerd, kubectl, after the Docker records), databases (mysql, psql, sqlite3 and their dump tools),
// disks, RAID and volumes (parted, sgdisk, gdisk, badblocks, hdparm, mdadm, the LVM tools, btrfs) and the small desktop
// and shell tools (notify-send, xclip, xsel, at, flock, getent…). A few options are added to records already there
// (free, uptime, pgrep, pkill, who, w, watch, file, df, lsblk, dmesg).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_admin_shared.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using admin::wordTable;
using linuxShared::commandToRun;
using linuxShared::names;

// ---- rules -------------------------------------------------------------------------------------

// The LVM and RAID commands that throw data away name what goes.
std::vector<Notice> lvRemoveRule(const ParseContext&) {
  // The context goes unread, so this notice doesn't depend on what is typed after lvremove: a
  // half-written command gets the same text as one that names its volume. lvremove attaches the
  // rule with check(lvRemoveRule).
  return {
      danger("data-loss", "Le volume est supprimé avec tout ce qu'il contient. Vérifiez le nom avec lvs, et gardez une "
             "copie de ce qui compte.")};
}
// Attached to vgremove. It is a rule of its own, not shared with lvRemoveRule, because one group
// takes several volumes with it and the reader has to look at both vgs and lvs before going on.
std::vector<Notice> vgRemoveRule(const ParseContext&) {
  return {
      danger("data-loss", "Le groupe de volumes est supprimé avec tous ses volumes et leurs données. Vérifiez avec vgs et "
             "lvs avant.")};
}
// Attached to pvremove. pvresize and pvmove also work on LVM disks but carry no rule, since they
// keep the data: one follows a new disk size, the other copies blocks elsewhere.
std::vector<Notice> pvRemoveRule(const ParseContext&) {
  return {
      danger("data-loss", "Le disque n'est plus marqué pour LVM : les volumes qui s'y trouvaient sont perdus. Vérifiez "
             "avec pvs avant.")};
}
std::vector<Notice> pvCreateRule(const ParseContext&) {
  // A warn where the three removal rules above use danger: preparing a disk is a normal step of
  // setting up LVM, and the risk lies in naming the wrong one. The text therefore sends the reader
  // to lsblk, which also shows disks that LVM doesn't know yet.
  return {
      warn("disk-wipe", "Le disque ou la partition est préparé pour LVM : ce qu'il contenait n'est plus lisible. Vérifiez "
           "avec lsblk que c'est le bon.")};
}
// lvreduce, lvresize -L -…: a volume made smaller cuts what lies beyond its new end.
std::vector<Notice> lvShrinkRule(const ParseContext& ctx) {
  // Starts false and is never set back, so one shrinking value is enough whatever the order. -2G
  // given to -L or -10%VG given to -l sets it; 10G, +5G and 100%FREE leave it false.
  bool shrinks = false;
  for (const char* key : {"-L", "-l"})
    for (const auto& v : ctx.args(key))
      if (text::startsWith(v, "-")) shrinks = true;
  // The common case for lvresize, growing or setting a total size, leaves here with an empty list
  // and so shows no notice.
  if (!shrinks) return {};
  // Same code and text as in lvReduceRule. If the wording changes, change both, or lvresize and
  // lvreduce will describe one and the same loss in two ways.
  return {
      danger("data-loss", "Le volume rapetisse : ce qui se trouve au-delà de sa nouvelle taille est perdu. Réduisez "
             "d'abord le système de fichiers (ou ajoutez -r), et gardez une copie.")};
}
// lvreduce can only make a volume smaller, so unlike lvShrinkRule this one doesn't look at the
// sign of the size: lvreduce -L 8G, with no minus at all, cuts the volume just as -L -2G does.
std::vector<Notice> lvReduceRule(const ParseContext&) {
  return {
      danger("data-loss", "Le volume rapetisse : ce qui se trouve au-delà de sa nouvelle taille est perdu. Réduisez "
             "d'abord le système de fichiers (ou ajoutez -r), et gardez une copie.")};
}
// mdadm --create and --zero-superblock erase what the disks named hold.
std::vector<Notice> mdadmRule(const ParseContext& ctx) {
  // Tested before the -f and -r case and returns at once, so a command that creates a grappe gets
  // the stronger notice alone. With -C and -f together, the result is the single disk-wipe danger
  // and the second test is never reached.
  if (ctx.has("-C") || ctx.has("--zero-superblock"))
    return {
        danger("disk-wipe", "Les disques nommés sont réécrits pour la grappe RAID : ce qu'ils contiennent est perdu. "
               "Vérifiez-les avec lsblk d'abord.")};
  // Only a warn: the data still lives on the other disks of the grappe, and what is lost for now
  // is the spare copy. The text says so, since a second failure before the disk is replaced is the
  // real danger.
  if (ctx.has("-f") || ctx.has("-r"))
    return {
        warn("data-loss", "Le disque sort de la grappe RAID : elle continue sans lui, sans copie de secours tant qu'il "
             "n'est pas remplacé.")};
  // Reading or running a grappe (-D, -E, -S or -A on their own) ends here with no notice.
  return {};
}
// btrfs subvolume delete: the subvolume and its files go, with no trash.
std::vector<Notice> subvolumeDeleteRule(const ParseContext&) {
  // The option -c or -R makes no difference to the notice. The last sentence of the text reassures
  // about snapshots because a btrfs snapshot is a subvolume of its own and outlives the one it was
  // taken from.
  return {
      danger("data-loss", "Le sous-volume est supprimé avec tous ses fichiers, sans corbeille. Un instantané gardé "
             "ailleurs n'est pas touché.")};
}
// wipefs -a or -o: the signatures named are erased (-n only shows them).
std::vector<Notice> wipefsRule(const ParseContext& ctx) {
  // This test has to come first. wipefs -a -n is a trial run that writes nothing, and with the
  // tests the other way round it would be announced as wiping the disk.
  if (ctx.has("-n")) return {};
  // Without -a or -o, wipefs just lists the signatures it finds, so the plain form wipefs /dev/sdb
  // falls through to the empty list at the end.
  if (ctx.has("-a") || ctx.has("-o"))
    return {
        danger("disk-wipe", "Les signatures effacées rendent le disque illisible (partitions, système de fichiers). "
               "Vérifiez avec lsblk que c'est le bon disque.")};
  return {};
}

// ---- describers ------------------------------------------------------------------------------

std::optional<std::string> describeRunlevel(const std::string& value) {
  // Built on the first call and kept for later ones. S and s, q and Q, u and U each have their own
  // entry with the same text, because init accepts both letters. 2 and 4 share a plain wording,
  // while 3 and 5 differ by the desktop: init 3 stops at text mode, init 5 brings up the graphical
  // one.
  static const Describer d = wordTable({
      {"0", "éteint la machine"},
      {"6", "redémarre la machine"},
      {"1", "mode de secours, un seul utilisateur"},
      {"S", "mode de secours, un seul utilisateur"},
      {"s", "mode de secours, un seul utilisateur"},
      {"2", "mode multi-utilisateur"},
      {"3", "mode multi-utilisateur, sans bureau"},
      {"4", "mode multi-utilisateur"},
      {"5", "mode multi-utilisateur avec bureau"},
      {"q", "relit sa configuration"},
      {"Q", "relit sa configuration"},
      {"u", "se relance lui-même"},
      {"U", "se relance lui-même"},
  });
  return d(value);
}

// Explains the action typed after a service name. It knows seven actions, three more than the four
// that the service record suggests: reload, force-reload and try-restart are explained when
// someone types them but aren't put forward.
std::optional<std::string> describeServiceAction(const std::string& value) {
  // The wording completes a sentence about the service, hence "lui fait relire sa configuration"
  // and "son état". Keep that form for a new entry. force-reload and try-restart are conditional,
  // and their text must say so: one may restart the service, the other does nothing when it is
  // stopped.
  static const Describer d = wordTable({
      {"start", "démarre le service"},
      {"stop", "arrête le service"},
      {"restart", "redémarre le service"},
      {"reload", "lui fait relire sa configuration"},
      {"force-reload", "relit sa configuration, ou redémarre"},
      {"status", "affiche son état"},
      {"try-restart", "redémarre seulement s'il tourne"},
  });
  return d(value);
}

// lvcreate -L 10G, lvextend -L +5G, lvresize -L -2G; -l 100%FREE.
std::optional<std::string> describeLvSize(const std::string& value) {
  // Three groups: an optional sign, a number with an optional decimal part, and at most one unit
  // letter. +5G splits into "+", "5" and "G"; 1.5T into "", "1.5" and "T". The anchors refuse
  // anything longer, so 10GiB or 100%FREE don't match.
  static const Pattern sized(R"(^([+-]?)(\d+(?:\.\d+)?)([bBsSkKmMgGtTpPeE]?)$)");
  auto m = sized.exec(value);
  // No value means no explanation, which is the right outcome for text that is half typed or isn't
  // a size.
  if (!m) return std::nullopt;
  // LVM reads sizes in powers of 1024, in mebibytes when no unit is written.
  std::string unit = (*m)[3].empty() ? std::string("m") : text::toLower((*m)[3]);
  // The position of a letter here is used as an index into "KMGTPE" on the next lines, so the two
  // strings must keep the same letters in the same order. b and s are left out on purpose: they
  // aren't multiples and are handled as the not-found case.
  static const std::string UNITS = "kmgtpe";
  // Reading unit[0] is valid because an empty unit was replaced by "m" above. For +5G the unit is
  // "g" and the index 2; for a bare 10 it is "m" and the index 1.
  const std::size_t at = UNITS.find(unit[0]);
  // Found letters become a binary unit: index 2 gives "G" and then "Gio". Not found leaves two
  // possibilities, since the pattern lets through no other letter: s gives "secteurs", b gives
  // "octets".
  const std::string unitWord =
      at == std::string::npos ? std::string(unit == "s" ? "secteurs" : "octets") : std::string(1, "KMGTPE"[at]) + "io";
  // The number stays exactly as typed, with its decimals, and just the unit word goes through tr.
  // -L 1.5T ends up as "1.5 Tio" and a bare -L 10 as "10 Mio".
  std::string amount = (*m)[2] + " " + tr(unitWord);
  // The sign changes the meaning, not just the amount: +5G reads "5 Gio de plus", -2G reads "2 Gio
  // de moins", and 10G without a sign is the total the volume will have. Each case is a whole
  // sentence with {0} in it, so a translation can put the amount where its grammar wants it.
  if ((*m)[1] == "+") return tr("{0} de plus", {amount});
  if ((*m)[1] == "-") return tr("{0} de moins", {amount});
  return tr("taille totale {0}", {amount});
}

// Explains the value of -l when it is a share, such as 100%FREE. A plain number of extents gives
// no explanation, because what it amounts to depends on the extent size of the group, which isn't
// in the command.
std::optional<std::string> describeExtents(const std::string& value) {
  // Case is ignored, so 50%vg matches like 50%VG. A leading plus is accepted but stays outside the
  // groups: +100%FREE gives "100" and "FREE" and is explained like 100%FREE. A leading minus
  // doesn't match and returns no explanation.
  static const Pattern percent(R"(^\+?(\d+)%(FREE|VG|PVS|ORIGIN)$)", Pattern::CaseInsensitive);
  auto m = percent.exec(value);
  if (!m) return std::nullopt;
  std::string of = (*m)[2];
  // The pattern ignores case but the comparisons below don't, so the word is put in capitals
  // first: 50%free would otherwise fall to the last, vaguest sentence. The lambda takes an
  // unsigned char because std::toupper is undefined for negative values other than EOF.
  std::transform(of.begin(), of.end(), of.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  // 100%FREE gives "100 % de la place libre du groupe". FREE and VG must stay apart: 50%VG is half
  // of the whole group, used parts included, which may be far more than half of what is left.
  if (of == "FREE") return tr("{0} % de la place libre du groupe", {(*m)[1]});
  if (of == "VG") return tr("{0} % du groupe de volumes", {(*m)[1]});
  // What remains is PVS or ORIGIN, as the pattern allows four words and two are dealt with above.
  // They share a general sentence that doesn't say whose space is meant.
  return tr("{0} % de la place", {(*m)[1]});
}

// ---- shared pieces -------------------------------------------------------------------------------

// The LVM tools share their common options.
const std::vector<OptionRecord>& lvmCommon() {
  // Built once and handed out by reference; lvm() copies the entries into each record. The four
  // are marked hidden, so they don't push the options that belong to a command out of sight.
  static const std::vector<OptionRecord> list = {
      o("-v --verbose", "Plus de détails", hidden),
      o("-y --yes", "Répond oui à toutes les questions", hidden),
      o("-f --force", "Force l'opération, sans les vérifications habituelles", hidden),
      o("-t --test", "Essai : montre ce qui serait fait, sans rien écrire", hidden),
  };
  return list;
}

// Builds the record of an LVM tool. The options vector is taken by value, so the function can
// extend it without touching the caller's, and the command's own options stay in front of the
// common ones. For vgs this gives -o, then -v, -y, -f and -t.
CommandRecord lvm(std::string_view name, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra = {}) {
  // A common option is skipped when the command already has one with the same key, which lets a
  // record give its own meaning to, say, -t. None of the records below does so yet. opt refers to
  // the static list and not to the vector being extended, so it stays valid when push_back moves
  // the elements.
  for (const auto& opt : lvmCommon())
    if (std::none_of(options.begin(), options.end(), [&](const OptionRecord& r) { return r.key() == opt.key(); }))
      options.push_back(opt);
  // sudo is put on every LVM record here, the listing tools included, since they need root to read
  // the disks. Callers pass just what is particular to them in extra, such as a check.
  return c("Système et disques", name, summary, keywords, std::move(options), std::move(args), sudo + extra);
}

// The argument for a list of disks. It isn't required unless the caller adds must: pvs and
// pvdisplay work without a disk and show them all, while pvcreate has nothing to do without one.
ArgRecord devices(std::string_view label = "Disques ou partitions", const Extra& extra = {}) {
  return arg("devices", label, "/dev/sdb1", many + noGlob + extra);
}

// The size options of lvcreate, lvextend, lvresize and lvreduce.
std::vector<OptionRecord> lvSize() {
  // Returned by value, unlike lvmCommon, because lvcreate adds options of its own to the result.
  // -L and -l are two ways of giving the same size and each has its own describer, since 10G and
  // 100%FREE share no syntax.
  return {
      o("-L --size", "Taille", val("taille", "10G", describe(describeLvSize))),
      o("-l --extents", "Taille en blocs ou en part de la place", val("blocs", "100%FREE", describe(describeExtents))),
      o("-r --resizefs", "Agrandit ou réduit aussi le système de fichiers"),
  };
}

// One volume written as group/volume. It stays single unless the caller adds many, as lvremove and
// lvchange do; for lvresize or lvreduce a second word would be a disk or a mistake, not another
// volume.
ArgRecord volume(std::string_view label = "Volume (groupe/volume)", const Extra& extra = {}) {
  return arg("lv", label, "vg0/donnees", extra);
}

// Builds the record of a btrfs sub-command. forms holds complete command lines ("btrfs sub list"),
// not just the shortened word. btrfs accepts shortened words at both levels, and a spelling
// missing from forms isn't tied to the record by it.
CommandRecord btrfs(std::string_view sub, std::vector<std::string> forms, std::string_view summary,
                    std::string_view keywords, std::vector<OptionRecord> options, std::vector<ArgRecord> args,
                    const Extra& extra = {}) {
  // The manual page follows the first word of sub: for "subvolume create" the space is at index 9,
  // so substr keeps "subvolume" and the names are btrfs and btrfs-subvolume. A sub without a space
  // would give npos, and substr would then keep it whole.
  return c("Système et disques", "btrfs " + std::string(sub), summary, keywords, std::move(options), std::move(args),
           aliases(std::move(forms)) + exact + sudo + man("btrfs btrfs-" + std::string(sub.substr(0, sub.find(' ')))) +
               extra);
}

// Builds the record of a systemd-analyze sub-command that has a word of its own. It can't be used
// for the bare command: with an empty sub the name would end in a space, which is why that record
// is written out by hand further down.
CommandRecord analyze(std::string_view sub, std::string_view summary, std::string_view keywords,
                      std::vector<ArgRecord> args = {}) {
  // The category is Services et journaux although the records are pushed into themes.system: the
  // list a record goes to and the category it states are set separately. There is no sudo, as
  // these commands read the state of systemd without root.
  return c("Services et journaux", "systemd-analyze " + std::string(sub), summary, keywords,
           {o("--user", "Services de votre session", hidden), o("--no-pager", "Sans affichage page par page", hidden),
            o("--system", "Services de la machine", hidden)},
           std::move(args), man("systemd-analyze"));
}

// kubectl: the options of every sub-command.
const std::vector<OptionRecord>& kubeCommon() {
  // Options added to every kubectl record by kubectl(). A sub-command that uses one of these
  // letters for something else declares it itself and its version wins: logs has -f for --follow,
  // so --filename isn't added there.
  static const std::vector<OptionRecord> list = {
      o("-n --namespace", "Espace de noms", val("espace", "default")),
      o("-A --all-namespaces", "Tous les espaces de noms"),
      o("-o --output", "Présentation",
        val("format", "wide",
            choices(
                {{"wide", "plus de colonnes"}, {"yaml", "YAML"}, {"json", "JSON"}, {"name", "seulement les noms"}}))),
      o("-l --selector", "Seulement ce qui porte ces étiquettes", val("étiquettes", "app=web")),
      o("-f --filename", "Fichier ou dossier de description", val("fichier", "deploiement.yaml", many)),
      o("--context", "Grappe à utiliser (contexte)", val("contexte") + hidden),
      o("--kubeconfig", "Fichier de connexion", val("fichier") + hidden),
  };
  return list;
}

// The options of the listings (get) and of the commands that write (apply, create, delete).
std::vector<OptionRecord> kubeListing() {
  // Used by get alone. It returns a fresh vector each time, which kubectl() then extends with the
  // common options.
  return {
      o("-w --watch", "Suit les changements en direct", hidden),
      o("--show-labels", "Ajoute les étiquettes", hidden),
      o("--sort-by", "Trie selon ce champ", val("champ", ".metadata.creationTimestamp") + hidden),
      o("--field-selector", "Seulement ce qui a ces valeurs", val("champs", "status.phase=Running") + hidden),
  };
}
// The caller's options come first and the two shared by the writing commands are added behind
// them. For apply the order is -k, --prune, --dry-run, -R, then whatever kubectl() adds. With the
// default empty list, as for create, just --dry-run and -R remain.
std::vector<OptionRecord> kubeWriting(std::vector<OptionRecord> more = {}) {
  // The value is optional because --dry-run has long been accepted on its own as well as in the
  // form --dry-run=client. With client the object is merely printed; nothing is sent to be stored.
  more.push_back(o("--dry-run", "Essai, sans rien changer", val("mode", "client", optional) + hidden));
  more.push_back(o("-R --recursive", "Aussi les sous-dossiers (avec -f)", hidden));
  return more;
}

// Builds a kubectl record on the same plan as lvm(): own options first, then the common ones that
// aren't already there. sub may be two words, as in "rollout undo", or empty for kubectl itself.
CommandRecord kubectl(std::string_view sub, std::string_view summary, std::string_view keywords,
                      std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra = {}) {
  // The comparison is on the key, the first spelling of an option, so "-f --follow" and "-f
  // --filename" count as the same one. As in lvm(), opt points into the static list and survives
  // the growth of options.
  for (const auto& opt : kubeCommon())
    if (std::none_of(options.begin(), options.end(), [&](const OptionRecord& r) { return r.key() == opt.key(); }))
      options.push_back(opt);
  // An empty sub must give exactly "kubectl". Joining it as usual would leave "kubectl " with a
  // space at the end, and the name would no longer equal the command typed.
  std::string name = sub.empty() ? std::string("kubectl") : "kubectl " + std::string(sub);
  // No sudo, unlike the Docker service: kubectl talks to a remote server with the rights written
  // in the user's connection file, and root would look for a different file. The single kubectl
  // page serves as manual for the sub-commands too.
  return c("Docker", name, summary, keywords, std::move(options), std::move(args), man("kubectl") + extra);
}

// The sorts of objects of kubectl, said once for all its records.
const Describer& kubeObject() {
  // Short names and long ones are separate entries because people type both: po, pod and pods, or
  // svc and services. pod and deployment are in the singular, as they are usually followed by one
  // name. Names of actual objects, such as web-6d4f9, aren't in the table.
  static const Describer d = wordTable({{"pods", "les conteneurs en marche (pods)"},
                                        {"po", "les conteneurs en marche (pods)"},
                                        {"pod", "un conteneur en marche (pod)"},
                                        {"deployments", "les déploiements"},
                                        {"deploy", "les déploiements"},
                                        {"deployment", "un déploiement"},
                                        {"services", "les services"},
                                        {"svc", "les services"},
                                        {"nodes", "les machines de la grappe"},
                                        {"no", "les machines de la grappe"},
                                        {"namespaces", "les espaces de noms"},
                                        {"ns", "les espaces de noms"},
                                        {"all", "les objets courants"},
                                        {"configmaps", "les réglages"},
                                        {"cm", "les réglages"},
                                        {"secrets", "les secrets"},
                                        {"ingress", "les entrées web"},
                                        {"pvc", "les demandes de stockage"},
                                        {"events", "les événements"}});
  return d;
}

// One argument takes the sort and the names together, as in "pods web-6d4f9", because kubectl lets
// the number of names vary and also accepts the form pod/web-6d4f9. The label can be changed for
// commands that expect a particular sort, such as rollout.
ArgRecord kubeObjects(std::string_view label = "Sorte d'objet et noms") {
  return arg("objects", label, "pods", many + noGlob + describe(kubeObject()));
}

// The databases' client options.
const std::vector<OptionRecord>& mysqlOptions() {
  // Shared by mysql, mysqldump and mysqladmin. Callers that add options work on a copy. The value
  // of -p is optional and attached because that is how these clients read it: in mysql -p boutique
  // the password is asked for and boutique is the database, while in -pboutique it would be the
  // password.
  static const std::vector<OptionRecord> list = {
      o("-u --user", "Utilisateur de la base", val("utilisateur", "root")),
      o("-p --password", "Demande le mot de passe (collé à -p, il est écrit en clair)",
        val("mot de passe", "", optional) + attached),
      o("-h --host", "Machine du serveur", val("machine", "localhost")),
      o("-P --port", "Port du serveur", val("port", "3306") + hidden),
      o("-D --database", "Base à utiliser", val("base", "boutique") + hidden),
      o("-e --execute", "Lance cette requête et quitte", val("requête", "SHOW DATABASES;")),
      o("-S --socket", "Socket local du serveur", val("fichier") + hidden),
      o("-B --batch", "Résultat sans cadre, séparé par des tabulations", hidden),
      o("-N --skip-column-names", "Sans les noms de colonnes", hidden),
      o("-s --silent", "Moins de décorations", hidden),
      o("-t --table", "Résultat en tableau", hidden),
      o("-v --verbose", "Plus de détails", hidden),
      o("-E --vertical", "Une ligne par colonne", hidden),
      o("--default-character-set", "Jeu de caractères", val("jeu", "utf8mb4") + hidden),
      o("--ssl-mode", "Chiffrement de la connexion", val("mode", "REQUIRED") + hidden),
      o("--protocol", "Sorte de connexion", val("sorte", "tcp") + hidden),
  };
  return list;
}

// The database name for the MySQL and PostgreSQL records, never marked must: these clients can
// start without one, and with -A mysqldump takes none. sqlite3 doesn't use it, because there the
// database is a file.
ArgRecord database(std::string_view label = "Base de données", const Extra& extra = {}) {
  return arg("database", label, "boutique", extra);
}

// The connection options of psql and pg_dump. They can't be merged with mysqlOptions, as the
// letters clash: here -p is the port and -W asks for the password, whereas the MySQL tools use -P
// for the port and -p for the password.
const std::vector<OptionRecord>& pgOptions() {
  static const std::vector<OptionRecord> list = {
      o("-U --username", "Utilisateur de la base", val("utilisateur", "postgres")),
      o("-h --host", "Machine du serveur", val("machine", "localhost")),
      o("-p --port", "Port du serveur", val("port", "5432") + hidden),
      o("-d --dbname", "Base à utiliser", val("base", "boutique")),
      o("-W --password", "Demande le mot de passe"),
      o("-w --no-password", "Ne demande jamais le mot de passe", hidden),
  };
  return list;
}

}  // namespace

// Works in two stages: it completes records that other code has already put in themes.files and
// themes.system, then appends its own. It must therefore run after those lists are filled. When a
// name isn't found its branch simply doesn't run, and nothing reports that the options weren't
// added.
void addLinuxAdminSystem(LinuxThemes& themes) {
  // References, not copies: the records have to land in the lists of the caller. Pushing into
  // system may move its elements, so no reference to a record may be kept across a push_back; the
  // loops that hold one end before the first push.
  auto& system = themes.system;
  // Receives two records here, service and start-stop-daemon. The databases and systemd-analyze go
  // to system even though they state the same category.
  auto& services = themes.services;

  // ---- records already there: the options people add ----
  for (auto& r : themes.files) {
    // file normally says no more than "block special" for a disk. With -s it opens the device and
    // reads its content, which is what one wants for /dev/sda1, so this option is left visible and
    // the others are hidden.
    if (r.name == "file")
      addMissing(r, {o("-s --special-files", "Lit aussi les disques et partitions (/dev/sda1)"),
                     o("--mime-type", "Seulement le type MIME", hidden),
                     o("-k --keep-going", "Tous les types trouvés", hidden),
                     o("-0 --print0", "Noms séparés par un caractère nul", hidden)});
  }
  // The record is taken by non-const reference so that the changes stay in the list. The branches
  // compare whole names and are chained with else, so a record enters one branch at most.
  for (auto& r : system) {
    if (r.name == "free") {
      addMissing(r, {o("-g --gibi", "Tailles en gibioctets", hidden), o("-k --kibi", "Tailles en kibioctets", hidden),
                     o("-b --bytes", "Tailles en octets", hidden), o("-t --total", "Ajoute une ligne de total"),
                     o("-w --wide", "Sépare tampons et cache", hidden),
                     o("-c --count", "Nombre d'affichages (avec -s)", val("nombre", "3") + hidden),
                     o("--si", "En puissances de 1000", hidden), o("-l --lohi", "Mémoire basse et haute", hidden)});
    } else if (r.name == "uptime") {
      // For uptime -h is help, whereas for free and df it means readable sizes. It has to be
      // spelled out here so that the letter isn't explained with the more common meaning.
      addMissing(r, {o("-h --help", "Affiche l'aide de la commande", hidden),
                     o("-V --version", "Affiche la version", hidden)});
    } else if (r.name == "pgrep" || r.name == "pkill") {
      // pgrep and pkill select processes in the same way, so the options that choose them are
      // added to both from one place. The test below then gives each what the other doesn't share:
      // output for pgrep, signals for pkill.
      addMissing(r, {o("-n --newest", "Seulement le plus récent"), o("-o --oldest", "Seulement le plus ancien"),
                     o("-P --parent", "Seulement les enfants de ce processus", val("numéro", "1234")),
                     o("-i --ignore-case", "Sans tenir compte des majuscules"),
                     o("-t --terminal", "Seulement ceux de ce terminal", val("terminal", "pts/1") + hidden),
                     o("-U --uid", "Seulement ceux de cet utilisateur réel", val("utilisateur", "marie") + hidden),
                     o("-g --pgroup", "Seulement ce groupe de processus", val("groupe") + hidden),
                     o("-s --session", "Seulement cette session", val("session") + hidden),
                     o("--ns", "Dans les espaces de noms de ce processus", val("numéro") + hidden)});
      // The outer test lets in two names, so the else branch is pkill. Its signals are options in
      // themselves: -HUP is one word and not -H -U -P. -TERM and -15 are two spellings in one
      // entry, while -9 and -KILL are two entries with the same text.
      if (r.name == "pgrep")
        addMissing(r, {o("-d --delimiter", "Séparateur entre les numéros", val("séparateur", ",")),
                       o("-v --inverse", "Ceux qui ne correspondent pas", hidden),
                       o("-w --lightweight", "Aussi les fils d'exécution", hidden)});
      else
        addMissing(r, {o("-c --count", "Compte les programmes arrêtés", hidden),
                       o("-9", "Arrêt forcé immédiat (KILL)", hidden),
                       o("-HUP", "Demande de relire la configuration (HUP)", hidden),
                       o("-TERM -15", "Demande l'arrêt (TERM, par défaut)", hidden),
                       o("-KILL", "Arrêt forcé immédiat (KILL)", hidden),
                       o("-USR1", "Signal USR1 (sens propre à chaque programme)", hidden)});
    } else if (r.name == "who") {
      addMissing(
          r, {o("-q --count", "Seulement les noms et leur nombre"), o("-r --runlevel", "Niveau de marche", hidden),
              o("-u --users", "Ajoute le temps d'inactivité", hidden), o("-H --heading", "Ajoute les titres", hidden),
              o("-m", "Seulement ce terminal-ci", hidden), o("-l --login", "Terminaux en attente de connexion", hidden),
              o("-d --dead", "Sessions terminées", hidden),
              o("-T -w --mesg", "Ajoute si les messages sont permis", hidden)});
    } else if (r.name == "w") {
      // -f is a switch, not a simple addition: it turns the origin column on or off depending on
      // how w was built, hence "Ajoute ou retire" in the text.
      addMissing(r, {o("-u --no-current", "Sans tenir compte du programme en cours", hidden),
                     o("-f --from", "Ajoute ou retire la machine d'origine", hidden),
                     o("-i --ip-addr", "Adresse IP au lieu du nom", hidden),
                     o("-o --old-style", "Ancienne présentation", hidden)});
    } else if (r.name == "watch") {
      // -q needs a number: with 5, watch stops once five refreshes in a row have shown the same
      // result. -e and -b both react to a failing command, but one ends watch and the other just
      // makes a sound.
      addMissing(r, {o("-e --errexit", "S'arrête si la commande échoue", hidden),
                     o("-x --exec", "Lance la commande sans passer par sh", hidden),
                     o("-c --color", "Garde les couleurs", hidden), o("-p --precise", "Intervalle précis", hidden),
                     o("-b --beep", "Bip si la commande échoue", hidden),
                     o("-q --equexit", "S'arrête quand le résultat ne change plus", val("nombre", "5") + hidden)});
    } else if (r.name == "df") {
      // -x and -t are opposites and each takes one type: -x tmpfs leaves out the memory file
      // systems, -t ext4 keeps nothing but ext4. The columns after --output are optional, since
      // the option on its own shows every column.
      addMissing(r,
                 {o("-x --exclude-type", "Sauf ce type de système de fichiers", val("type", "tmpfs")),
                  o("-t --type", "Seulement ce type de système de fichiers", val("type", "ext4") + hidden),
                  o("--total", "Ajoute une ligne de total"), o("-l --local", "Seulement les disques locaux", hidden),
                  o("-a --all", "Aussi les systèmes de fichiers virtuels", hidden),
                  o("-P --portability", "Présentation POSIX, une ligne par disque", hidden),
                  o("-k", "Tailles en kibioctets", hidden), o("-m", "Tailles en mébioctets", hidden),
                  o("--output", "Colonnes à afficher", val("colonnes", "source,size,used,avail", optional) + hidden)});
    } else if (r.name == "lsblk") {
      addMissing(
          r,
          {o("-d --nodeps", "Seulement les disques, sans leurs partitions"), o("-J --json", "Au format JSON", hidden),
           o("-b --bytes", "Tailles en octets", hidden), o("-a --all", "Aussi les disques vides", hidden),
           o("-l --list", "Une liste au lieu d'un arbre", hidden), o("-n --noheadings", "Sans les titres", hidden),
           o("-S --scsi", "Seulement les disques SCSI et SATA", hidden),
           o("-m --perms", "Propriétaire et droits", hidden),
           o("-e --exclude", "Sauf ces numéros de périphériques", val("numéros", "7") + hidden)});
    } else if (r.name == "dmesg") {
      // The notice for -c sits on the option itself and not in a rule, as it depends on nothing
      // else in the command. The messages are printed first and then cleared from the kernel's
      // buffer, so a second dmesg starts nearly empty.
      addMissing(r, {o("-k --kernel", "Seulement les messages du noyau", hidden),
                     o("-c --read-clear", "Affiche puis efface les messages",
                       hidden + warnText("log-erase", "Les messages du noyau seront effacés.")),
                     o("-x --decode", "Ajoute la source et le niveau de chaque message", hidden),
                     o("-f --facility", "Seulement ces sources", val("sources", "kern") + hidden),
                     o("-e --reltime", "Heure lisible et écart entre messages", hidden),
                     o("-L --color", "Couleurs", val("quand", "always", optional) + hidden)});
    } else if (r.name == "reboot") {
      // reboot already has a record, which is why it is completed here and left out of the loop
      // that creates poweroff and halt. With -w nothing restarts: the entry in the log is the only
      // effect.
      addMissing(r, {o("-f --force", "Tout de suite, sans arrêter proprement les services"),
                     o("-p --poweroff", "Éteint au lieu de redémarrer", hidden),
                     o("-w --wtmp-only", "Note seulement l'arrêt dans le journal, sans arrêter", hidden),
                     o("--no-wall", "Sans prévenir les utilisateurs", hidden)});
    } else if (r.name == "fdisk") {
      // -x is the one left visible because it only reads the disk. -w controls whether old
      // signatures are erased when a new table is written and takes a word such as always, not a
      // yes or no switch.
      addMissing(r, {o("-x --list-details", "Affiche les partitions en détail, sans rien modifier"),
                     o("-s --getsz", "Taille de la partition", hidden),
                     o("-b --sector-size", "Taille des secteurs", val("octets", "512") + hidden),
                     o("-t --type", "Sorte de table", val("sorte", "gpt") + hidden),
                     o("-w --wipe", "Efface les signatures", val("quand", "always") + hidden)});
    }
  }

  // ---- services and start-up ----
  services.push_back(
      c("Services et journaux", "service",
        "Démarre, arrête ou interroge un service (ancien outil ; systemctl le remplace).",
        "démarrer arrêter redémarrer service état",
        {o("--status-all", "État de tous les services"), o("--full-restart", "Arrête puis redémarre", hidden)},
        {arg("unit", "Service", "ssh"),
         arg("action", "Action", "restart",
             suggestions({{"start", "démarrer"}, {"stop", "arrêter"}, {"restart", "redémarrer"}, {"status", "état"}}) +
                 describe(describeServiceAction))},
        sudo));

  // The first three options are modes, and a call uses one of them. -x, -p, -n and -u then say
  // which process is meant. --retry takes a plan: TERM/30/KILL/5 sends TERM, waits up to 30
  // seconds, sends KILL and waits 5 more. What follows -- goes untouched to the program started.
  services.push_back(c("Services et journaux", "start-stop-daemon",
                       "Démarre ou arrête un programme de service (dans les scripts de démarrage).",
                       "démarrer arrêter programme service script init",
                       {o("-S --start", "Démarre le programme"),
                        o("-K --stop", "Arrête le programme"),
                        o("-T --status", "Dit si le programme tourne"),
                        o("-x --exec", "Programme visé", val("programme", "/usr/sbin/sshd")),
                        o("-p --pidfile", "Fichier qui garde son numéro", val("fichier", "/run/sshd.pid")),
                        o("-n --name", "Nom du processus visé", val("nom") + hidden),
                        o("-u --user", "Seulement ceux de cet utilisateur", val("utilisateur") + hidden),
                        o("-a --startas", "Programme à lancer", val("programme") + hidden),
                        o("-c --chuid", "Lance sous cet utilisateur", val("utilisateur", "www-data") + hidden),
                        o("-g --group", "Lance sous ce groupe", val("groupe") + hidden),
                        o("-b --background", "Lance en arrière-plan"),
                        o("-m --make-pidfile", "Écrit le fichier du numéro"),
                        o("--remove-pidfile", "Retire le fichier du numéro à l'arrêt", hidden),
                        o("-o --oknodo", "Réussit même s'il n'y a rien à faire", hidden),
                        o("-q --quiet", "Sans messages", hidden),
                        o("-v --verbose", "Plus de messages", hidden),
                        o("-R --retry", "Attend l'arrêt, puis insiste (TERM/30/KILL/5)", val("plan", "30") + hidden),
                        o("-s --signal", "Signal envoyé", val("signal", "TERM") + hidden),
                        o("-t --test", "Montre ce qui serait fait", hidden),
                        o("-d --chdir", "Dossier de travail", val("dossier") + hidden),
                        o("-r --chroot", "Racine du programme", val("dossier") + hidden),
                        o("-N --nicelevel", "Priorité", val("nombre", "10") + hidden),
                        o("-I --iosched", "Priorité des disques", val("classe") + hidden),
                        o("-k --umask", "Droits par défaut", val("masque", "022") + hidden),
                        o("-O --output", "Sortie dans ce fichier", val("fichier") + hidden),
                        o("--notify-await", "Attend que le programme se dise prêt", hidden)},
                       {arg("args", "Valeurs transmises au programme (après --)", "--daemon", many + noGlob)}, sudo));

  // The two commands share their options and differ in wording, so one loop writes both records.
  // An option changed here changes for both; the same words added to reboot above are a separate
  // list and must be kept in step by hand.
  for (std::string_view name : {"poweroff", "halt"}) {
    // Chooses the summary and the keywords. The difference matters to the reader: poweroff cuts
    // the current, whereas halt may leave the machine powered on with the system stopped.
    const bool off = name == "poweroff";
    system.push_back(
        c("Système et disques", std::string(name),
          off ? "Éteint la machine." : "Arrête le système (sans forcément couper le courant).",
          off ? "éteindre arrêter ordinateur" : "arrêter système",
          {o("-f --force", "Tout de suite, sans arrêter proprement les services"),
           o("-p --poweroff", "Coupe aussi le courant", hidden), o("--reboot", "Redémarre au lieu d'arrêter", hidden),
           o("-w --wtmp-only", "Note seulement l'arrêt dans le journal, sans arrêter", hidden),
           o("-d --no-wtmp", "Sans le noter dans le journal", hidden),
           o("--no-wall", "Sans prévenir les utilisateurs", hidden)},
          {}, sudo));
  }
  // Two names for one action, written as two records rather than an alias, so each shows up under
  // its own name. The level is required, and describeRunlevel explains it: init 6 reads "redémarre
  // la machine".
  for (std::string_view name : {"init", "telinit"})
    system.push_back(c("Système et disques", std::string(name),
                       "Change le niveau de marche du système (0 éteint, 6 redémarre).",
                       "niveau marche éteindre redémarrer", {},
                       {arg("level", "Niveau", "3", must + describe(describeRunlevel))}, sudo + man("telinit init")));

  // Takes no argument, so the default empty list of analyze() is used. The times are those of
  // single services that start side by side, so they don't add up to the length of the start-up;
  // critical-chain below shows what really held it back.
  system.push_back(analyze("blame", "Liste les services par temps de démarrage, le plus lent en premier.",
                           "démarrage lent services temps"));
  // The bare command, written without analyze() because the name has no second word. With no
  // sub-command systemd-analyze does what time does, so that spelling is tied to this record and
  // needs none of its own.
  system.push_back(c("Services et journaux", "systemd-analyze", "Affiche le temps du dernier démarrage.",
                     "démarrage lent temps boot", {o("--user", "Services de votre session", hidden)}, {},
                     bareAliases({"systemd-analyze time"}) + man("systemd-analyze")));
  // The unit names are optional and hidden: without one, the chain shown is that of the default
  // target, which is what most readers look for.
  system.push_back(analyze("critical-chain", "Montre la chaîne de services qui a retardé le démarrage.",
                           "démarrage lent chaîne services", {arg("units", "Services", "", many + noGlob + hidden)}));
  // The drawing goes to standard output as SVG text. Without a redirection it fills the terminal,
  // hence the reminder in the summary.
  system.push_back(
      analyze("plot", "Dessine le démarrage (image SVG, à rediriger dans un fichier).", "démarrage dessin"));
  // Takes paths to files, not names of units already loaded, as the example ./mon.service shows.
  // For that reason the argument has no noGlob, whereas the unit names of security just below do.
  system.push_back(analyze("verify", "Vérifie des fichiers de service.", "vérifier fichier service",
                           {arg("files", "Fichiers de service", "./mon.service", must + many)}));
  system.push_back(analyze("security", "Note l'exposition de chaque service (plus c'est haut, moins il est protégé).",
                           "sécurité services exposition", {arg("units", "Services", "ssh.service", many + noGlob)}));
  // The example holds both spaces and asterisks. Typed bare, the shell would split it into three
  // words and could replace the asterisks with file names, so the date has to reach systemd quoted
  // as one argument. noGlob marks it as text and not as file names.
  system.push_back(analyze("calendar", "Dit quand tombera une date de minuterie systemd.", "minuterie date calendrier",
                           {arg("dates", "Dates", "Mon *-*-* 08:00", must + many + noGlob)}));
  // Like a calendar date, a duration may contain a space: 1h 30min is one value and comes back as
  // 1h 30min with its total in microseconds.
  system.push_back(analyze("timespan", "Traduit une durée écrite à la systemd.", "durée temps",
                           {arg("spans", "Durées", "1h 30min", must + many + noGlob)}));
  // The path is relative to the folders where configuration is searched, such as /etc, and not to
  // the current folder. systemd/logind.conf therefore shows /etc/systemd/logind.conf when it
  // exists, followed by the fragments of its .d folders.
  system.push_back(analyze("cat-config", "Affiche un fichier de configuration de systemd avec ses ajouts.",
                           "configuration fichier systemd",
                           {arg("files", "Fichiers", "systemd/logind.conf", must + many)}));
  // Writes a description of the graph in the language of Graphviz, not an image. It has to be
  // piped into dot, and without a pattern the graph covers so many units that it is hard to read.
  system.push_back(analyze("dot", "Dessine les liens entre services (à passer à dot).", "dépendances dessin",
                           {arg("patterns", "Services", "", many + noGlob)}));
  system.push_back(analyze("unit-paths", "Liste les dossiers où systemd cherche les services.", "dossiers services"));
  system.push_back(analyze("dump", "Affiche l'état complet de systemd (très long).", "état systemd"));

  // ---- sessions and logs ----
  system.push_back(
      c("Système et disques", "last", "Affiche les dernières connexions et les redémarrages.",
        "connexions historique sessions redémarrage",
        {o("-n --limit", "Nombre de lignes", val("nombre", "10")),
         o("-x --system", "Aussi les arrêts et changements de niveau"),
         o("-F --fulltimes", "Dates et heures complètes", hidden), o("-i --ip", "Adresses IP au lieu des noms", hidden),
         o("-a --hostlast", "Machine d'origine en dernière colonne", hidden),
         o("-w --fullnames", "Noms complets", hidden), o("-d --dns", "Noms des machines", hidden),
         o("-s --since", "Depuis cette date", val("date", "yesterday") + hidden),
         o("-t --until", "Jusqu'à cette date", val("date", "today") + hidden),
         o("-f --file", "Lit ce fichier de connexions", val("fichier", "/var/log/wtmp") + hidden)},
        {arg("names", "Utilisateurs ou terminaux (reboot : les redémarrages)", "reboot",
             many + noGlob + describe(wordTable({{"reboot", "les redémarrages"}})))},
        aliases({"lastb"}) + number("-n")));
  // -b and -t point in opposite directions: -b 90 keeps accounts whose last login is more than 90
  // days old, -t 7 keeps those seen in the last seven days. The first is the one for finding
  // accounts nobody uses.
  system.push_back(c("Système et disques", "lastlog", "Affiche la dernière connexion de chaque compte.",
                     "dernière connexion comptes",
                     {o("-u --user", "Seulement ce compte", val("utilisateur", "marie")),
                      o("-b --before", "Connexions plus vieilles que N jours", val("jours", "90")),
                      o("-t --time", "Connexions des N derniers jours", val("jours", "7"))},
                     {}));
  // The priority joins a source and a level with a dot, as in user.err. -i and --id both add a
  // process number, but -i uses that of logger itself, while --id can be given another one, for
  // instance that of the script that calls it.
  system.push_back(c(
      "Services et journaux", "logger", "Écrit un message dans le journal du système.", "journal message écrire syslog",
      {o("-t --tag", "Nom affiché devant le message", val("nom", "sauvegarde")),
       o("-p --priority", "Gravité (source.niveau)", val("priorité", "user.err")),
       o("-i", "Ajoute le numéro du processus", hidden), o("-s --stderr", "L'affiche aussi dans le terminal"),
       o("-f --file", "Envoie les lignes de ce fichier", val("fichier") + hidden),
       o("-n --server", "Vers ce serveur de journaux", val("machine") + hidden),
       o("-P --port", "Port du serveur", val("port", "514") + hidden), o("-T --tcp", "Par TCP", hidden),
       o("-d --udp", "Par UDP", hidden), o("--id", "Numéro du processus", val("numéro", "", optional) + hidden),
       o("-e --skip-empty", "Sans les lignes vides", hidden),
       o("--journald", "Entrée de journal complète", val("fichier", "", optional) + hidden)},
      {arg("message", "Message", "Sauvegarde terminée", many + noGlob)}));

  // ---- databases ----
  system.push_back(c(
      "Services et journaux", "mysql", "Se connecte à une base MySQL ou MariaDB (quit pour sortir).",
      "base données sql mysql mariadb requête",
      [] {
        // auto drops the reference and the const, so this is a copy. With auto& the line wouldn't
        // allow the additions below, and the shared list must stay as it is for mysqldump and
        // mysqladmin. The lambda is called on the spot just to build this list.
        auto list = mysqlOptions();
        appendAll(list, o("-r --raw", "Valeurs écrites telles quelles, sans échappement", hidden),
                  o("-H --html", "Résultat en HTML", hidden), o("-X --xml", "Résultat en XML", hidden),
                  o("-f --force", "Continue après une erreur SQL", hidden),
                  o("--local-infile", "Permet LOAD DATA LOCAL", val("0 ou 1", "1", optional) + hidden));
        return list;
      }(),
      {database()}, aliases({"mariadb"})));
  // mysqldump writes SQL text to standard output, which is usually redirected to a file; -r names
  // the file instead. The first word is the database and the following ones are tables of it,
  // unless -B or -A changes that reading.
  system.push_back(c(
      "Services et journaux", "mysqldump", "Copie une base MySQL ou MariaDB en commandes SQL (sauvegarde).",
      "sauvegarde base données export sql",
      [] {
        // Again a copy of the shared list, needed here all the more because one entry is about to
        // be erased from it.
        auto list = mysqlOptions();
        // -B names the databases here, not the batch output.
        std::erase_if(list, [](const OptionRecord& opt) { return opt.key() == "-B"; });
        // Has to follow the erase above: the new --databases entry also has the key -B, so adding
        // it first would see it removed with --batch. -B changes how the words after it are read:
        // in -B boutique clients both are databases, without it clients is a table of boutique.
        appendAll(list, o("-A --all-databases", "Toutes les bases"),
                  o("-B --databases", "Les noms qui suivent sont tous des bases"),
                  o("--single-transaction", "Copie cohérente sans bloquer la base"),
                  o("--routines", "Avec les procédures", hidden), o("--triggers", "Avec les déclencheurs", hidden),
                  o("--no-data", "Seulement la structure, sans les lignes", hidden),
                  o("--quick", "Ligne par ligne (grosses tables)", hidden),
                  o("--lock-tables", "Bloque les tables pendant la copie", hidden),
                  o("-r --result-file", "Écrit dans ce fichier", val("fichier", "base.sql") + hidden));
        return list;
      }(),
      {database("Base, puis tables"), arg("tables", "Tables", "", many + noGlob + hidden)}, aliases({"mariadb-dump"})));
  // Passes mysqlOptions() straight to the record, with nothing to add. The action argument takes
  // several words because mysqladmin runs several commands in one call (status ping), and because
  // create, drop and password are followed by a value, as in create boutique.
  system.push_back(c("Services et journaux", "mysqladmin",
                     "Administre un serveur MySQL ou MariaDB (état, mots de passe…).",
                     "administrer serveur base données", mysqlOptions(),
                     {arg("action", "Action", "status",
                          many + noGlob +
                              describe(wordTable({{"status", "état du serveur en une ligne"},
                                                  {"ping", "dit si le serveur répond"},
                                                  {"processlist", "requêtes en cours"},
                                                  {"create", "crée une base"},
                                                  {"drop", "supprime une base"},
                                                  {"reload", "relit les droits"},
                                                  {"shutdown", "arrête le serveur"},
                                                  {"version", "version du serveur"},
                                                  {"variables", "réglages du serveur"},
                                                  {"password", "change le mot de passe"}})))},
                     aliases({"mariadb-admin"})));
  // The backslash is doubled for C++ alone; the reader sees \q. The second word after the database
  // is the user name, which is rarely typed that way since -U does the same, so it is hidden.
  system.push_back(
      c("Services et journaux", "psql", "Se connecte à une base PostgreSQL (\\q pour sortir).",
        "base données sql postgresql requête",
        [] {
          // A copy of the shared list, so that the letters specific to psql don't reach pg_dump.
          auto list = pgOptions();
          // Several of these letters mean something else in pg_dump: here -f reads queries, -c
          // runs one, -t drops the titles and -v sets a variable, while there they name the output
          // file, clean first, pick a table and give details. They must stay out of pgOptions.
          appendAll(list, o("-c --command", "Lance cette requête et quitte", val("requête", "SELECT version();")),
                    o("-f --file", "Lance les requêtes de ce fichier", val("fichier", "requetes.sql")),
                    o("-l --list", "Liste les bases"), o("-t --tuples-only", "Sans titres ni bilan", hidden),
                    o("-A --no-align", "Sans alignement", hidden), o("-x --expanded", "Une ligne par colonne", hidden),
                    o("-q --quiet", "Moins de messages", hidden),
                    o("-v --set --variable", "Variable", val("nom=valeur") + hidden),
                    o("-o --output", "Résultat dans ce fichier", val("fichier") + hidden),
                    o("-1 --single-transaction", "Tout ou rien (avec -f)", hidden),
                    o("-X --no-psqlrc", "Sans lire ~/.psqlrc", hidden));
          return list;
        }(),
        {database(), arg("user", "Utilisateur", "", hidden)}));
  system.push_back(c(
      "Services et journaux", "pg_dump", "Copie une base PostgreSQL (sauvegarde).",
      "sauvegarde base données postgresql export",
      [] {
        // Starts again from the shared connection options, not from the list of psql.
        auto list = pgOptions();
        // Here -f is a file that is written. The format decides what can be done later: p is plain
        // SQL that psql reads back, c, d and t are for pg_restore. Copies in parallel with -j need
        // the folder format, d, because several processes can't write into one stream.
        appendAll(list, o("-f --file", "Écrit dans ce fichier", val("fichier", "base.sql")),
                  o("-F --format", "Format",
                    val("format", "c",
                        choices({{"p", "texte SQL"},
                                 {"c", "archive compressée (pour pg_restore)"},
                                 {"d", "dossier"},
                                 {"t", "tar"}})) +
                        attached),
                  o("-t --table", "Seulement cette table", val("table") + hidden),
                  o("-s --schema-only", "Seulement la structure", hidden),
                  o("-a --data-only", "Seulement les lignes", hidden),
                  o("-C --create", "Avec la création de la base", hidden),
                  o("-c --clean", "Avec la suppression avant", hidden),
                  o("-j --jobs", "Nombre de copies en parallèle (avec -F d)", val("nombre", "4") + hidden),
                  o("-Z --compress", "Niveau de compression", val("niveau", "6") + hidden),
                  o("-v --verbose", "Plus de messages", hidden), o("-O --no-owner", "Sans les propriétaires", hidden));
        return list;
      }(),
      {database()}, aliases({"pg_dumpall"})));
  // sqlite3 puts whole words behind a single dash: -csv is one option and not -c -s -v, hence the
  // exact mark on the record. The file is created if it doesn't exist, and when a query follows
  // it, sqlite3 runs that query and leaves without opening its prompt.
  system.push_back(
      c("Services et journaux", "sqlite3", "Ouvre une base SQLite (un simple fichier ; .quit pour sortir).",
        "base données sql fichier sqlite",
        {o("-header", "Avec les noms de colonnes"), o("-column", "Résultat en colonnes"), o("-csv", "Résultat en CSV"),
         o("-json", "Résultat en JSON", hidden), o("-line", "Une ligne par colonne", hidden),
         o("-batch", "Sans questions (pour un script)", hidden), o("-readonly", "Sans rien modifier", hidden),
         o("-separator", "Séparateur des colonnes", val("séparateur", ",") + hidden),
         o("-cmd", "Commande lancée avant", val("commande", ".mode box") + hidden),
         o("-init", "Lit d'abord ce fichier", val("fichier") + hidden), o("-echo", "Affiche chaque commande", hidden),
         o("-bail", "S'arrête à la première erreur", hidden)},
        {arg("file", "Fichier de la base", "donnees.db"),
         arg("sql", "Requête ou commande (.tables, .schema…)", "SELECT * FROM clients;", many + noGlob)},
        exact));

  // ---- disks and partitions ----
  system.push_back(c(
      "Système et disques", "parted", "Affiche ou modifie les partitions d'un disque (l'effet est immédiat).",
      "partitions disque partitionner gpt",
      {o("-l --list", "Affiche les partitions de tous les disques"),
       o("-s --script", "Sans questions (pour un script)"),
       o("-a --align", "Alignement des partitions", val("réglage", "optimal") + hidden),
       o("-m --machine", "Sortie facile à lire pour un script", hidden), o("-f --fix", "Répare sans demander", hidden)},
      {arg("device", "Disque", "/dev/sdb"),
       arg("actions", "Actions", "print",
           many + noGlob +
               describe(wordTable({{"print", "affiche les partitions"},
                                   {"mklabel", "crée une table de partitions vide : tout le disque est perdu"},
                                   {"mkpart", "crée une partition"},
                                   {"rm", "supprime une partition"},
                                   {"resizepart", "change la fin d'une partition"},
                                   {"name", "nomme une partition"},
                                   {"set", "change un drapeau (boot, esp…)"},
                                   {"unit", "unité affichée"},
                                   {"gpt", "table GPT"},
                                   {"msdos", "table MBR (ancienne)"},
                                   {"primary", "partition principale"},
                                   {"align-check", "vérifie l'alignement"}})))},
      sudo));
  // Values are written as number:value. 1:0:+512M creates partition 1 from the default start (0)
  // with an end 512 MiB further on; 1:ef00 then sets the type of that same partition. Capitals
  // matter: -Z erases the GPT and the MBR tables, -z the GPT one alone.
  system.push_back(c(
      "Système et disques", "sgdisk", "Modifie les partitions GPT d'un disque, sans questions.",
      "partitions gpt disque",
      {o("-p --print", "Affiche les partitions"), o("-Z --zap-all", "Efface les tables GPT et MBR"),
       o("-o --clear", "Nouvelle table GPT vide"),
       o("-n --new", "Crée une partition (numéro:début:fin)", val("partition", "1:0:+512M")),
       o("-t --typecode", "Type de la partition (numéro:code)", val("type", "1:ef00")),
       o("-c --change-name", "Nom de la partition (numéro:nom)", val("nom", "1:EFI") + hidden),
       o("-d --delete", "Supprime cette partition", val("numéro", "2")),
       o("-i --info", "Détails de cette partition", val("numéro", "1") + hidden), o("-v --verify", "Vérifie le disque"),
       o("-e --move-second-header", "Place la copie de la table à la fin", hidden),
       o("-b --backup", "Garde la table dans ce fichier", val("fichier", "table.gpt")),
       o("-l --load-backup", "Reprend la table de ce fichier", val("fichier", "table.gpt") + hidden),
       o("-R --replicate", "Copie la table sur ce disque", val("disque", "/dev/sdc") + hidden),
       o("-G --randomize-guids", "Nouveaux identifiants", hidden), o("-g --mbrtogpt", "Passe de MBR à GPT", hidden),
       o("-z --zap", "Efface la table GPT", hidden), o("-L --list-types", "Liste les types de partitions", hidden)},
      {arg("device", "Disque", "/dev/sdb")}, sudo));
  // Has a single option because everything else is asked at gdisk's own prompt. Nothing is written
  // to the disk until the w command is given there, which is the main difference from sgdisk.
  system.push_back(c("Système et disques", "gdisk", "Modifie les partitions GPT d'un disque, en questions et réponses.",
                     "partitions gpt disque", {o("-l", "Affiche les partitions sans rien modifier")},
                     {arg("device", "Disque", "/dev/sdb")}, sudo));
  // -w and -n can't be used together: both write, but -n puts the old content back. -b and -c set
  // the size of one pass: 64 blocks of 4096 bytes make 256 KiB tested at a time. The last block is
  // the second word after the disk and limits the test to the part before it.
  system.push_back(c(
      "Système et disques", "badblocks", "Cherche les secteurs abîmés d'un disque.",
      "secteurs défectueux disque vérifier",
      {o("-v", "Affiche la progression et le bilan"), o("-s", "Affiche l'avancement"),
       o("-w", "Test en écriture : tout le contenu du disque est effacé"),
       o("-n", "Test en écriture qui garde le contenu (lent)"),
       o("-o", "Écrit la liste des secteurs abîmés dans ce fichier", val("fichier", "secteurs.txt")),
       o("-b", "Taille des blocs", val("octets", "4096") + hidden),
       o("-c", "Blocs testés à la fois", val("nombre", "64") + hidden),
       o("-t", "Motif écrit", val("motif", "random") + hidden), o("-p", "Passes sans erreur", val("nombre") + hidden)},
      {arg("device", "Disque", "/dev/sdb", must), arg("last", "Dernier bloc", "", hidden)}, sudo));
  // For -S, -B, -W and -M the value is stuck to the letter, as in -W1. Most of these letters also
  // work alone to read the setting, so in hdparm -W /dev/sda the disk must not be taken for the
  // value of -W. The security options, in contrast, take theirs as the next word.
  system.push_back(
      c("Système et disques", "hdparm", "Affiche ou règle un disque SATA (vitesse, veille, cache).",
        "disque vitesse veille cache sata",
        {o("-I", "Tout ce que le disque dit de lui-même"), o("-t", "Mesure la vitesse de lecture du disque"),
         o("-T", "Mesure la vitesse de lecture du cache"), o("-i", "Identité en bref", hidden),
         o("-C", "État (actif ou en veille)"), o("-y", "Met le disque en veille", hidden),
         o("-Y", "Met le disque en sommeil profond", hidden),
         o("-S", "Délai avant la mise en veille", val("code", "120") + attached + hidden),
         o("-B", "Gestion de l'énergie (1 à 255)", val("niveau", "127") + attached + hidden),
         o("-W", "Cache d'écriture (0 ou 1)", val("0 ou 1", "1") + attached + hidden),
         o("-M", "Bruit du disque", val("niveau") + attached + hidden),
         o("--user-master", "Mot de passe de l'utilisateur ou du maître", val("u ou m", "u") + hidden),
         o("--security-set-pass", "Pose un mot de passe de sécurité", val("mot de passe") + hidden),
         o("--security-erase", "Efface tout le disque", val("mot de passe") + hidden),
         o("--security-erase-enhanced", "Efface tout le disque (mode renforcé)", val("mot de passe") + hidden)},
        {arg("device", "Disque", "/dev/sda", must + many + noGlob)}, sudo));
  // wipefsRule asks for -a, -o and -n, the first spelling of the entries below. Keep them in step:
  // if a letter changed here without the rule, the notice would no longer appear. -o takes the
  // position that wipefs itself prints, usually in hexadecimal.
  system.push_back(c(
      "Système et disques", "wipefs", "Affiche ou efface les signatures d'un disque (partitions, système de fichiers).",
      "effacer signature disque partition",
      {o("-a --all", "Efface toutes les signatures"), o("-n --no-act", "Montre ce qui serait effacé"),
       o("-o --offset", "Efface la signature à cet endroit", val("position", "0x438")),
       o("-b --backup", "Garde une copie de chaque signature effacée", hidden),
       o("-f --force", "Même sur un disque utilisé", hidden),
       o("-t --types", "Seulement ces types", val("types") + hidden), o("-q --quiet", "Sans messages", hidden)},
      {arg("device", "Disque ou partition", "/dev/sdb", must + many + noGlob)}, sudo + check(wipefsRule)));

  // ---- RAID ----
  system.push_back(
      c("Système et disques", "mdadm", "Crée, assemble, surveille ou répare une grappe RAID logicielle.",
        "raid grappe disques miroir",
        {o("-C --create", "Crée une grappe avec ces disques"),
         o("-A --assemble", "Remet en marche une grappe existante"),
         o("-D --detail", "Affiche l'état d'une grappe"),
         o("-E --examine", "Lit ce qu'un disque dit de sa grappe"),
         o("-S --stop", "Arrête une grappe"),
         o("-s --scan", "Cherche les grappes et disques connus"),
         o("-a --add", "Ajoute un disque à la grappe"),
         o("-r --remove", "Retire un disque de la grappe"),
         o("-f --fail", "Marque un disque comme en panne"),
         o("-G --grow", "Change la taille ou le niveau"),
         o("-F --monitor --follow", "Surveille les grappes et prévient en cas de panne"),
         o("-Q --query", "Dit ce qu'est un périphérique", hidden),
         o("-I --incremental", "Ajoute un disque qui vient d'apparaître", hidden),
         o("--zero-superblock", "Efface la marque RAID d'un disque"),
         o("-l --level", "Niveau RAID",
           val("niveau", "1",
               suggestions({{"1", "miroir"}, {"5", "parité"}, {"6", "double parité"}, {"10", "miroir et bandes"}}))),
         o("-n --raid-devices", "Nombre de disques", val("nombre", "2")),
         o("-x --spare-devices", "Disques de secours", val("nombre", "1") + hidden),
         o("-c --config", "Fichier de réglages", val("fichier", "/etc/mdadm/mdadm.conf") + hidden),
         o("-e --metadata", "Format de la marque RAID", val("format", "1.2") + hidden),
         o("-z --size", "Place utilisée sur chaque disque", val("taille") + hidden),
         o("-b --brief", "Présentation courte", hidden),
         o("-v --verbose", "Plus de détails", hidden),
         o("-q --quiet", "Moins de messages", hidden),
         o("-R --run", "Démarre même incomplète", hidden),
         o("-m --super-minor", "Numéro de la grappe", val("numéro") + hidden),
         o("--backup-file", "Fichier de secours pendant --grow", val("fichier") + hidden),
         o("--delay", "Secondes entre deux vérifications", val("secondes", "60") + hidden),
         o("--daemonise", "Surveille en arrière-plan", hidden),
         o("-1 --oneshot", "Vérifie une fois", hidden),
         o("--rebuild-map", "Refait la liste des grappes", hidden),
         o("--mail", "Adresse à prévenir", val("adresse") + hidden)},
        {arg("devices", "Grappe (/dev/md0) et disques", "/dev/md0", many)}, sudo + check(mdadmRule)));

  // ---- LVM ----
  system.push_back(
      lvm("pvs", "Liste les disques préparés pour LVM.", "lvm volumes physiques disques",
          {o("-o --options", "Colonnes", val("colonnes") + hidden), o("-a --all", "Aussi les autres disques", hidden)},
          {devices()}));
  // Groups are optional: without a name vgs lists them all. The same holds for lvs, vgdisplay and
  // lvdisplay, and that is why their argument has no must.
  system.push_back(lvm("vgs", "Liste les groupes de volumes LVM et leur place libre.", "lvm groupes volumes place",
                       {o("-o --options", "Colonnes", val("colonnes") + hidden)},
                       {arg("vg", "Groupes", "", many + noGlob)}));
  // Takes groups as well as volumes: vg0 lists what the group contains, vg0/donnees one volume.
  // The internal volumes shown by -a are those LVM makes for itself, such as the halves of a
  // mirror.
  system.push_back(lvm(
      "lvs", "Liste les volumes LVM et leur taille.", "lvm volumes logiques taille",
      {o("-o --options", "Colonnes", val("colonnes") + hidden), o("-a --all", "Aussi les volumes internes", hidden)},
      {arg("lv", "Groupes ou volumes", "", many + noGlob)}));
  system.push_back(lvm("pvdisplay", "Affiche les disques LVM en détail.", "lvm disques détail", {}, {devices()}));
  system.push_back(lvm("vgdisplay", "Affiche les groupes de volumes en détail.", "lvm groupes détail", {},
                       {arg("vg", "Groupes", "", many + noGlob)}));
  system.push_back(lvm("lvdisplay", "Affiche les volumes LVM en détail.", "lvm volumes détail", {},
                       {arg("lv", "Volumes", "", many + noGlob)}));
  // The label is repeated although it is the default one: extra is the second parameter of
  // devices(), so must can't be passed without writing the first. The check comes last and ends up
  // in the extra of lvm(), after sudo.
  system.push_back(lvm("pvcreate", "Prépare des disques ou partitions pour LVM.", "lvm préparer disque", {},
                       {devices("Disques ou partitions", must)}, check(pvCreateRule)));
  system.push_back(lvm("pvremove", "Retire la marque LVM d'un disque.", "lvm retirer disque", {},
                       {devices("Disques ou partitions", must)}, check(pvRemoveRule)));
  // Useful after the partition or virtual disk under LVM has been made larger: the group doesn't
  // see the added space until this has run. Then come lvextend and the file system, in that order.
  system.push_back(lvm("pvresize", "Ajuste LVM à la nouvelle taille d'un disque.", "lvm taille disque", {},
                       {devices("Disques ou partitions", must)}));
  // The first disk is the one to empty and the others are where its blocks may go. The argument
  // isn't required: --abort needs no disk, and pvmove on its own takes up a move that was
  // interrupted.
  system.push_back(
      lvm("pvmove", "Déplace les données d'un disque LVM vers les autres.", "lvm déplacer disque",
          {o("-i --interval", "Affiche l'avancement toutes les N secondes", val("secondes", "10") + hidden),
           o("-n --name", "Seulement ce volume", val("volume") + hidden),
           o("--abort", "Annule le déplacement en cours", hidden), o("-b --background", "En arrière-plan", hidden)},
          {devices("Disque à vider, puis disques d'arrivée")}));
  // Arguments are listed in the order they are typed, the group before its disks. The block size
  // set here fixes the grain of all sizes in the group: with 4M, a volume of 10G takes 2560
  // blocks, and a size that doesn't fall on a block is rounded.
  system.push_back(lvm("vgcreate", "Crée un groupe de volumes avec des disques LVM.", "lvm créer groupe",
                       {o("-s --physicalextentsize", "Taille des blocs", val("taille", "4M") + hidden)},
                       {arg("vg", "Nom du groupe", "vg0", must), devices("Disques", must)}));
  system.push_back(lvm("vgextend", "Ajoute un disque à un groupe de volumes.", "lvm agrandir groupe disque", {},
                       {arg("vg", "Groupe", "vg0", must), devices("Disques", must)}));
  // The disk has to be empty of data, which pvmove sees to beforehand. The argument has no must
  // because --removemissing works without it: the disks it drops are absent and can't be named.
  system.push_back(lvm("vgreduce", "Retire un disque vide d'un groupe de volumes.", "lvm retirer disque groupe",
                       {o("--removemissing", "Retire les disques absents", hidden)},
                       {arg("vg", "Groupe", "vg0", must), devices("Disques")}));
  // The three values are fixed, so they are given as choices. n makes the volumes of the group
  // disappear from /dev until they are activated again, and it is refused for those still mounted.
  // Without a group the command applies to all of them.
  system.push_back(
      lvm("vgchange", "Active ou désactive les volumes d'un groupe.", "lvm activer groupe",
          {o("-a --activate", "Active (y) ou désactive (n)",
             val("y ou n", "y", choices({{"y", "active"}, {"n", "désactive"}, {"ay", "active automatiquement"}})))},
          {arg("vg", "Groupes", "vg0", many + noGlob)}));
  // Two arguments of one word each, as both names are always needed and their roles differ.
  // lvrename below uses a single list instead, because its group can be written apart or joined to
  // the volume name.
  system.push_back(lvm("vgrename", "Renomme un groupe de volumes.", "lvm renommer groupe", {},
                       {arg("old", "Nom actuel", "vg0", must), arg("new", "Nouveau nom", "donnees", must)}));
  // Accepts several groups, and vgRemoveRule covers them in one notice. LVM asks before removing
  // the volumes inside, unless -y or -f is given.
  system.push_back(lvm("vgremove", "Supprime un groupe de volumes.", "lvm supprimer groupe", {},
                       {arg("vg", "Groupes", "vg0", must + many + noGlob)}, check(vgRemoveRule)));
  system.push_back(
      lvm("lvcreate", "Crée un volume LVM dans un groupe.", "lvm créer volume",
          [] {
            // lvSize() returns a fresh vector, so adding to it here leaves the lists of lvextend,
            // lvresize and lvreduce unchanged.
            auto list = lvSize();
            // With -s the positional argument isn't the group but the volume to copy, and -L
            // becomes the room kept for later changes, not the size of the copy. With a thin
            // volume the announced size goes to -V and may exceed the space that really exists.
            appendAll(list, o("-n --name", "Nom du volume", val("nom", "donnees")),
                      o("-s --snapshot", "Crée un instantané du volume nommé"),
                      o("-T --thin", "Volume à allocation fine", hidden),
                      o("--type", "Sorte de volume", val("sorte", "raid1") + hidden),
                      o("-m --mirrors", "Nombre de copies", val("nombre", "1") + hidden),
                      o("-i --stripes", "Nombre de bandes", val("nombre", "2") + hidden),
                      o("-V --virtualsize", "Taille annoncée (volume fin)", val("taille") + hidden));
            return list;
          }(),
          {arg("vg", "Groupe (ou volume pour un instantané)", "vg0", must), devices("Disques à utiliser")}));
  // No check here: growing a volume loses nothing. The file system inside doesn't follow by
  // itself, though, and the new space stays unused until -r or a separate command extends it.
  system.push_back(lvm("lvextend", "Agrandit un volume LVM.", "lvm agrandir volume", lvSize(),
                       {volume("Volume (groupe/volume)", must), devices("Disques à utiliser")}));
  // The one size command that goes both ways, so its rule looks at the value: -L +5G shows
  // nothing, -L -2G shows the data-loss notice. The describer explains the same value in words
  // next to it.
  system.push_back(lvm("lvresize", "Change la taille d'un volume LVM.", "lvm taille volume", lvSize(),
                       {volume("Volume (groupe/volume)", must), devices("Disques à utiliser")}, check(lvShrinkRule)));
  // Always shrinks, hence lvReduceRule, which doesn't look at the value. There is no list of
  // disks, as no new space has to be found.
  system.push_back(lvm("lvreduce", "Réduit un volume LVM.", "lvm réduire volume", lvSize(),
                       {volume("Volume (groupe/volume)", must)}, check(lvReduceRule)));
  // Several volumes may be named, which is why the notice asks to check with lvs first. A group
  // given alone stands for every volume in it.
  system.push_back(lvm("lvremove", "Supprime un volume LVM et ses données.", "lvm supprimer volume", {},
                       {volume("Volumes (groupe/volume)", must + many + noGlob)}, check(lvRemoveRule)));
  // Three words in the usual form: the group, the old name and the new one. They share one
  // argument because LVM also accepts vg0/ancien followed by the new name, which makes two.
  system.push_back(lvm("lvrename", "Renomme un volume LVM.", "lvm renommer volume", {},
                       {arg("names", "Groupe, ancien et nouveau nom", "vg0 ancien nouveau", must + many + noGlob)}));
  system.push_back(lvm("lvchange", "Change un réglage d'un volume LVM (activer, lecture seule…).", "lvm activer volume",
                       {o("-a --activate", "Active (y) ou désactive (n)", val("y ou n", "y")),
                        o("-p --permission", "Lecture seule (r) ou écriture (rw)", val("droit", "r") + hidden)},
                       {volume("Volumes", many + noGlob)}));
  // What the volume argument stands for depends on the option: with --merge it is the snapshot,
  // which disappears once merged, and not the volume it came from. With -m the number counts extra
  // copies, so 1 means two sets of data and 0 goes back to a single one.
  system.push_back(lvm(
      "lvconvert", "Change la sorte d'un volume LVM (miroir, cache, fusion d'instantané…).",
      "lvm convertir volume miroir instantané",
      {o("-m --mirrors", "Nombre de copies", val("nombre", "1")), o("--type", "Nouvelle sorte", val("sorte", "raid1")),
       o("--merge", "Fusionne un instantané dans son volume d'origine"),
       o("--splitmirrors", "Sépare des copies", val("nombre", "1") + hidden),
       o("--cachepool --cachevol", "Volume de cache", val("volume") + hidden),
       o("--thinpool", "Réserve de volumes fins", val("volume") + hidden), o("--repair", "Répare le volume", hidden),
       o("--uncache", "Retire le cache", hidden), o("--splitcache", "Sépare le cache", hidden),
       o("-i --interval", "Avancement toutes les N secondes", val("secondes") + hidden),
       o("--stripes", "Nombre de bandes", val("nombre") + hidden)},
      {volume("Volume (groupe/volume)", must), devices("Disques à utiliser")}));
  // The tool itself, with no sub-command. It goes through lvm() like the others and so receives
  // the four common options and sudo.
  system.push_back(lvm("lvm", "Ouvre l'invite des outils LVM.", "lvm volumes", {}, {}));

  // ---- btrfs ----
  auto path = [](std::string_view label, const Extra& extra = {}) { return arg("path", label, "/mnt/donnees", extra); };
  // The forms list the shortened words people type for subvolume: subvol, sub and su. Several
  // paths may be given, and each must not exist yet while its parent folder must.
  system.push_back(btrfs("subvolume create", {"btrfs subvol create", "btrfs sub create", "btrfs su create"},
                         "Crée un sous-volume btrfs.", "btrfs sous-volume créer", {},
                         {path("Chemin du sous-volume", must + many)}));
  // Has more forms than the other records because both words get shortened, as in "btrfs sub del".
  // They matter here, since the record also carries the data-loss rule: a spelling tied to no
  // record would bring no notice.
  system.push_back(
      btrfs("subvolume delete",
            {"btrfs subvol delete", "btrfs sub delete", "btrfs su delete", "btrfs subvolume del", "btrfs sub del"},
            "Supprime un sous-volume btrfs et tous ses fichiers.", "btrfs sous-volume supprimer",
            {o("-c --commit-after", "Attend l'écriture sur le disque", hidden),
             o("-R --recursive", "Avec les sous-volumes qu'il contient", hidden)},
            {path("Sous-volumes", must + many)}, check(subvolumeDeleteRule)));
  // Lists subvolumes of the whole file system and not just those under the path, which merely
  // tells which file system is meant. -o is what limits the list to that place, and -s to
  // snapshots.
  system.push_back(btrfs("subvolume list", {"btrfs subvol list", "btrfs sub list", "btrfs su list", "btrfs sub ls"},
                         "Liste les sous-volumes btrfs.", "btrfs sous-volumes liste",
                         {o("-a", "Tous, avec leur chemin", hidden), o("-p", "Avec leur parent", hidden),
                          o("-s", "Seulement les instantanés"), o("-o", "Seulement sous ce chemin", hidden)},
                         {path("Chemin", must)}));
  // Source and destination have separate arguments because their order can't be swapped. If the
  // destination is an existing folder, the snapshot is created inside it under the name of the
  // source. A read-only snapshot (-r) is the kind that btrfs send accepts.
  system.push_back(btrfs(
      "subvolume snapshot", {"btrfs subvol snapshot", "btrfs sub snapshot", "btrfs su snapshot", "btrfs sub snap"},
      "Prend un instantané d'un sous-volume.", "btrfs instantané sauvegarde", {o("-r", "Instantané en lecture seule")},
      {arg("source", "Sous-volume", "/mnt/donnees", must), arg("dest", "Instantané", "/mnt/.snap/2026-12-22", must)}));
  system.push_back(btrfs("subvolume show", {"btrfs subvol show", "btrfs sub show"}, "Affiche un sous-volume en détail.",
                         "btrfs sous-volume détail", {}, {path("Sous-volume", must)}));
  system.push_back(btrfs("subvolume get-default", {"btrfs sub get-default"}, "Affiche le sous-volume monté par défaut.",
                         "btrfs défaut", {}, {path("Chemin", must)}));
  // The path has no must because the command has two forms: a number needs the path to say which
  // file system it belongs to (256 /mnt/donnees), while the path of a subvolume is enough on its
  // own.
  system.push_back(btrfs("subvolume set-default", {"btrfs sub set-default"}, "Choisit le sous-volume monté par défaut.",
                         "btrfs défaut", {}, {arg("id", "Numéro ou chemin", "256", must), path("Chemin")}));
  // The target is optional: without one, every btrfs file system found is listed. It can be a
  // mounted path or one of the disks.
  system.push_back(btrfs("filesystem show", {"btrfs fi show", "btrfs filesystem sh", "btrfs fi sh"},
                         "Liste les systèmes de fichiers btrfs et leurs disques.", "btrfs disques liste", {},
                         {arg("target", "Chemin ou disque", "/dev/sdb", many + noGlob)}));
  // Counts by sort of data (data, metadata, system) and not by disk, so its figures differ from
  // those of the ordinary df. usage, next, adds the space that isn't yet given to any sort.
  system.push_back(btrfs("filesystem df", {"btrfs fi df"}, "Affiche la place utilisée, par sorte de données.",
                         "btrfs place utilisée", {o("-h --human-readable", "Tailles lisibles", hidden)},
                         {path("Chemin", must)}));
  system.push_back(btrfs("filesystem usage", {"btrfs fi usage", "btrfs fi us"},
                         "Affiche la place utilisée et libre, en détail.", "btrfs place libre",
                         {o("-T", "En tableau", hidden), o("-h --human-readable", "Tailles lisibles", hidden)},
                         {path("Chemin", must)}));
  // The size comes before the path. +2G and -1G are relative, a bare size is the new total, and
  // max is the only word the table explains. Shrinking is done before the partition is reduced;
  // growing is done after it is extended.
  system.push_back(btrfs(
      "filesystem resize", {"btrfs fi resize"}, "Change la taille d'un système de fichiers btrfs.",
      "btrfs taille agrandir réduire", {},
      {arg("size", "Taille (+2G, -1G, max)", "max", must + describe(wordTable({{"max", "toute la place du disque"}}))),
       path("Chemin (monté)", must)}));
  // The algorithm is attached and optional: -czstd picks one, -c alone takes the default. In -c
  // zstd the second word would be read as a path to defragment. A folder without -r doesn't have
  // its files treated.
  system.push_back(
      btrfs("filesystem defragment", {"btrfs filesystem defrag", "btrfs fi defrag", "btrfs fi defragment"},
            "Défragmente des fichiers btrfs (et peut les compresser).", "btrfs défragmenter compresser",
            {o("-r", "Aussi les sous-dossiers"), o("-v", "Affiche chaque fichier", hidden),
             o("-f", "Écrit tout de suite sur le disque", hidden),
             o("-c", "Compresse avec cet algorithme", val("algorithme", "zstd", optional) + attached + hidden),
             o("-t", "Taille visée des morceaux", val("taille", "32M") + hidden)},
            {path("Fichiers ou dossiers", must + many)}));
  // In -dusage=50 the option is -d and usage=50 its filter: only data blocks less than half full
  // are rewritten, which frees space quickly. Without a filter everything is rewritten, which can
  // take hours; btrfs then waits a few seconds before starting, and --full-balance skips that
  // delay. "btrfs balance" is the old short form of this command.
  system.push_back(
      btrfs("balance start", {"btrfs balance"}, "Répartit les données sur les disques et libère les blocs peu remplis.",
            "btrfs équilibrer place",
            {o("-d", "Seulement les données (-dusage=50 : blocs remplis à moins de 50 %)",
               val("filtre", "usage=50", optional) + attached),
             o("-m", "Seulement les métadonnées", val("filtre", "usage=50", optional) + attached),
             o("-s", "Seulement les données du système", val("filtre", "", optional) + attached + hidden),
             o("--full-balance", "Tout, sans demander", hidden), o("--bg --background", "En arrière-plan", hidden),
             o("-f", "Force la conversion", hidden), o("-v", "Plus de détails", hidden)},
            {path("Chemin (monté)", must)}));
  // An empty list of forms: no other spelling is tied to this record. The sub-command is the
  // follow-up to balance start, whose progress it reports from another terminal.
  system.push_back(btrfs("balance status", {}, "Affiche l'avancement de la répartition.", "btrfs équilibrer état", {},
                         {path("Chemin", must)}));
  // Stops after the block being moved, so the file system stays consistent and the blocks already
  // moved keep their new place.
  system.push_back(btrfs("balance cancel", {}, "Arrête la répartition en cours.", "btrfs équilibrer arrêter", {},
                         {path("Chemin", must)}));
  // Runs in the background and returns at once unless -B is given, so the result is read later
  // with scrub status. Repair needs a second good copy of the data; on a single copy an error is
  // found but can't be mended.
  system.push_back(btrfs("scrub start", {"btrfs scrub"},
                         "Vérifie toutes les données du disque et répare ce qui peut l'être.",
                         "btrfs vérifier réparer erreurs",
                         {o("-B", "Attend la fin et affiche le bilan"), o("-d", "Bilan par disque", hidden),
                          o("-r", "Lecture seule, sans réparer", hidden)},
                         {path("Chemin ou disque", must)}));
  system.push_back(btrfs("scrub status", {}, "Affiche l'avancement et le bilan de la vérification.",
                         "btrfs vérifier état", {o("-d", "Par disque", hidden)}, {path("Chemin ou disque", must)}));
  system.push_back(btrfs("scrub cancel", {}, "Arrête la vérification en cours.", "btrfs vérifier arrêter", {},
                         {path("Chemin ou disque", must)}));
  // The counters are kept on the file system and survive a restart, so an old error goes on
  // showing. -z prints them and then sets them to zero, which makes it possible to tell new errors
  // from old ones.
  system.push_back(btrfs("device stats", {"btrfs dev stats"}, "Affiche les erreurs vues sur chaque disque.",
                         "btrfs erreurs disque", {o("-z", "Remet les compteurs à zéro", hidden)},
                         {arg("target", "Chemin ou disque", "/mnt/donnees", must)}));
  // Disks and path share one argument: the number of disks varies and the path comes last, so no
  // fixed position could separate them. Adding a disk doesn't spread the existing data over it;
  // balance start does.
  system.push_back(btrfs("device add", {"btrfs dev add"}, "Ajoute un disque au système de fichiers btrfs.",
                         "btrfs ajouter disque", {o("-f", "Même si le disque contient déjà quelque chose", hidden)},
                         {arg("devices", "Disques, puis chemin", "/dev/sdc /mnt/donnees", must + many + noGlob)}));
  // delete is the older name of the same action, so it is a form of this record and not one of its
  // own. The command moves the data before letting go of the disk, so it can take long, and it
  // fails if the others lack the room.
  system.push_back(btrfs("device remove", {"btrfs dev remove", "btrfs device delete", "btrfs dev del"},
                         "Retire un disque du système de fichiers btrfs (ses données vont sur les autres).",
                         "btrfs retirer disque", {},
                         {arg("devices", "Disques, puis chemin", "/dev/sdc /mnt/donnees", must + many + noGlob)}));
  system.push_back(btrfs(
      "property get", {"btrfs prop get"}, "Affiche les propriétés d'un fichier ou sous-volume.", "btrfs propriétés", {},
      {arg("target", "Fichier ou sous-volume, puis propriété", "/mnt/donnees", must + many + noGlob)}));
  // Three values in a fixed order: the target, the property and what it becomes. In the example,
  // compression is set to zstd for what is written from then on; the content already there isn't
  // rewritten.
  system.push_back(btrfs("property set", {"btrfs prop set"}, "Change une propriété (compression, lecture seule…).",
                         "btrfs propriété compression lecture seule", {},
                         {arg("target", "Fichier ou sous-volume, propriété et valeur", "/mnt/donnees compression zstd",
                              must + many + noGlob)}));
  system.push_back(btrfs("quota enable", {}, "Active les quotas du système de fichiers btrfs.", "btrfs quotas", {},
                         {path("Chemin", must)}));
  // Depends on quota enable having been run on the file system, since the groups it reads don't
  // exist before that. The limits have their own columns, added by -r and -e.
  system.push_back(
      btrfs("qgroup show", {}, "Affiche la place occupée par chaque sous-volume (quotas).", "btrfs quotas place",
            {o("-r", "Avec la limite", hidden), o("-e", "Avec la limite exclusive", hidden)}, {path("Chemin", must)}));

  // ---- users and rights ----
  auto& users = themes.users;
  // visudo edits a copy and puts it in place only if its syntax is right. A broken sudoers file
  // would make sudo refuse to work, and with it the usual way to repair the file. -c makes the
  // same check without opening the editor.
  users.push_back(c("Droits et utilisateurs", "visudo",
                    "Modifie les droits sudo en vérifiant le fichier avant de l'enregistrer.",
                    "sudo sudoers droits administrateur",
                    {o("-c --check", "Vérifie seulement le fichier, sans l'ouvrir"),
                     o("-f --file", "Autre fichier à modifier", val("fichier", "/etc/sudoers.d/marie")),
                     o("-s --strict", "Vérification stricte", hidden), o("-q --quiet", "Moins de messages", hidden)},
                    {}, sudo));
  // Three bases are suggested and eight are explained when typed. The keys are optional: getent
  // passwd lists the accounts, getent passwd marie shows one. The answer comes from all the
  // sources the system is set up with, network directories included, and not just from
  // /etc/passwd.
  users.push_back(c("Droits et utilisateurs", "getent",
                    "Cherche dans les bases du système : comptes, groupes, noms de machines.",
                    "utilisateur groupe compte machine chercher",
                    {o("-s --service", "Source à interroger", val("source", "files") + hidden)},
                    {arg("database", "Base", "passwd",
                         must + suggestions({{"passwd", "comptes"}, {"group", "groupes"}, {"hosts", "machines"}}) +
                             describe(wordTable({{"passwd", "les comptes"},
                                                 {"group", "les groupes"},
                                                 {"hosts", "les noms de machines"},
                                                 {"ahosts", "les adresses des machines"},
                                                 {"shadow", "les mots de passe chiffrés"},
                                                 {"services", "les noms des ports"},
                                                 {"protocols", "les protocoles"},
                                                 {"networks", "les réseaux"}}))),
                     arg("keys", "Noms cherchés", "marie", many + noGlob)}));

  // ---- scheduling and small tools ----
  system.push_back(
      c("Système et disques", "at", "Lance une commande une seule fois, à l'heure dite (Ctrl+D pour finir).",
        "programmer plus tard heure une fois",
        {o("-f", "Lit les commandes dans ce fichier", val("fichier", "tache.sh")),
         o("-m", "Prévient par courriel à la fin"), o("-l", "Liste les tâches en attente (comme atq)"),
         o("-d -r", "Supprime ces tâches (comme atrm)"), o("-c", "Affiche le contenu de ces tâches"),
         o("-q", "File d'attente", val("lettre", "a") + hidden), o("-M", "Jamais de courriel", hidden),
         o("-t", "Heure au format [[SS]AA]MMJJhhmm", val("heure") + hidden)},
        {arg("time", "Quand", "now + 5 minutes",
             many + noGlob +
                 suggestions(
                     {{"now + 5 minutes", "dans 5 minutes"}, {"22:30", "à 22 h 30"}, {"midnight", "à minuit"}}))}));
  system.push_back(
      c("Système et disques", "atq", "Liste les tâches at en attente.", "tâches programmées liste", {}, {}));
  // The numbers are those shown in the first column of atq, and at least one is needed. This is
  // the same action as at -d.
  system.push_back(c("Système et disques", "atrm", "Supprime des tâches at en attente.", "supprimer tâche programmée",
                     {}, {arg("jobs", "Numéros des tâches", "3", must + many + noGlob)}));
  // Reads its commands from the input, like at, but takes no time: they start once the load has
  // fallen low enough.
  system.push_back(c("Système et disques", "batch", "Lance des commandes quand la machine est peu chargée.",
                     "plus tard charge", {o("-f", "Lit les commandes dans ce fichier", val("fichier"))}, {}));
  // With -n the second copy gives up at once, with -w 10 it waits up to ten seconds, and with
  // neither it waits as long as needed. The command can be written as plain words after the lock
  // file or as one string for sh after -c; replaces("command") ties that option to the argument it
  // stands in for.
  system.push_back(c("Système et disques", "flock",
                     "Lance une commande seulement si personne ne tient le verrou (une seule copie à la fois).",
                     "verrou une seule fois script cron",
                     {o("-n --nonblock", "Abandonne tout de suite si le verrou est pris"),
                      o("-w --wait --timeout", "Attend au plus ce nombre de secondes", val("secondes", "10")),
                      o("-x -e --exclusive", "Verrou pour soi seul (par défaut)", hidden),
                      o("-s --shared", "Verrou partagé", hidden), o("-u --unlock", "Libère le verrou", hidden),
                      o("-E --conflict-exit-code", "Code de retour si le verrou est pris", val("code") + hidden),
                      o("-o --close", "Ne transmet pas le verrou à la commande", hidden),
                      o("-c --command", "Commande à lancer (par sh)",
                        val("commande", "sauvegarde.sh", script) + replaces("command") + hidden)},
                     {arg("lock", "Fichier verrou (ou numéro)", "/tmp/sauvegarde.lock", must),
                      commandToRun("Commande à lancer", "rsync -a ~/ /media/usb/")}));
  // --ignore takes away from the count but never goes below one: with 8 processors, --ignore 1
  // gives 7. Without --all the figure is what this process may use, which can be lower than what
  // the machine has.
  system.push_back(
      c("Système et disques", "nproc", "Affiche le nombre de processeurs utilisables.", "processeurs cœurs nombre",
        {o("--all", "Tous les processeurs de la machine"), o("--ignore", "En retire N", val("nombre", "1") + hidden)},
        {}));
  // Prints shell commands that set LS_COLORS and changes nothing by itself, so its output has to
  // go through eval. The syntax differs between shells, hence -b and -c. Without a file the
  // built-in colours are used.
  system.push_back(c("Variables et raccourcis", "dircolors", "Écrit les réglages de couleurs de ls (à passer à eval).",
                     "couleurs ls terminal",
                     {o("-b --sh --bourne-shell", "Pour bash et sh"), o("-c --csh --c-shell", "Pour csh", hidden),
                      o("-p --print-database", "Affiche les couleurs par défaut")},
                     {arg("file", "Fichier de couleurs", "~/.dircolors")}));
  // Several words widen the search by default, as any one of them is enough; -a narrows it to
  // descriptions that contain them all.
  system.push_back(c("Système et disques", "apropos", "Cherche les manuels dont la description contient ces mots.",
                     "chercher manuel commande description",
                     {o("-a --and", "Tous les mots doivent y être"), o("-e --exact", "Mots exacts", hidden),
                      o("-s --sections --section", "Seulement ces sections", val("sections", "1,8") + hidden),
                      o("-r --regex", "Mots lus comme des expressions", hidden),
                      o("-w --wildcard", "Mots avec * et ?", hidden), o("-l --long", "Sans couper les lignes", hidden)},
                     {arg("words", "Mots cherchés", "partition", must + many + noGlob)}));
  // Matches the exact name of a page, whereas apropos also searches in descriptions. -r and -w
  // loosen that match.
  system.push_back(c("Système et disques", "whatis", "Affiche la description d'une commande en une ligne.",
                     "description commande manuel",
                     {o("-s --sections --section", "Seulement ces sections", val("sections", "1") + hidden),
                      o("-r --regex", "Noms lus comme des expressions", hidden),
                      o("-w --wildcard", "Noms avec * et ?", hidden), o("-l --long", "Sans couper les lignes", hidden)},
                     {names("Commandes", "ls")}));
  // The title is required and the text isn't. The duration is in milliseconds, so 5000 is five
  // seconds, and the desktop is free to ignore it; a critical notice normally stays until it is
  // closed.
  system.push_back(
      c("Variables et raccourcis", "notify-send", "Affiche une notification sur le bureau.",
        "notification bureau message alerte",
        {o("-u --urgency", "Urgence",
           val("niveau", "normal",
               choices({{"low", "faible"}, {"normal", "normale"}, {"critical", "critique (reste affichée)"}}))),
         o("-t --expire-time", "Durée d'affichage, en millisecondes", val("ms", "5000")),
         o("-i --icon", "Icône", val("icône", "dialog-information")),
         o("-a --app-name", "Nom du programme", val("nom") + hidden),
         o("-c --category", "Catégorie", val("catégorie") + hidden),
         o("-h --hint", "Indication de plus", val("indication") + hidden),
         o("-e --transient", "Ne reste pas dans l'historique", hidden),
         o("-w --wait", "Attend que la notification se ferme", hidden)},
        {arg("summary", "Titre", "Sauvegarde", must), arg("body", "Texte", "Terminée sans erreur")}));
  // Options are words behind a single dash, as for sqlite3, hence exact. Without -selection, xclip
  // uses the mouse selection and not the clipboard of Ctrl+V, which surprises many people.
  // clipboard and its short form c are two choices with the same text.
  system.push_back(c("Variables et raccourcis", "xclip", "Copie vers le presse-papiers, ou colle ce qu'il contient.",
                     "presse-papiers copier coller",
                     {o("-selection -sel", "Presse-papiers visé",
                        val("lequel", "clipboard",
                            choices({{"clipboard", "celui de Ctrl+C et Ctrl+V"},
                                     {"primary", "la sélection à la souris"},
                                     {"c", "celui de Ctrl+C et Ctrl+V"}}))),
                      o("-o -out", "Colle : affiche ce que contient le presse-papiers"),
                      o("-i -in", "Copie l'entrée (par défaut)", hidden),
                      o("-t -target", "Sorte de contenu", val("type", "image/png") + hidden),
                      o("-r -rmlastnl", "Sans le dernier saut de ligne", hidden),
                      o("-f -filter", "Copie et fait suivre l'entrée", hidden),
                      o("-l -loops", "Nombre de collages servis", val("nombre") + hidden)},
                     {arg("files", "Fichiers à copier", "notes.txt", many)}, exact));
  // The same job as xclip with other letters: -b picks the clipboard of Ctrl+V, and without it
  // xsel works on the mouse selection. It takes no file, so text comes from a pipe or a
  // redirection.
  system.push_back(
      c("Variables et raccourcis", "xsel", "Copie vers le presse-papiers, ou colle ce qu'il contient.",
        "presse-papiers copier coller",
        {o("-b --clipboard", "Celui de Ctrl+C et Ctrl+V"), o("-p --primary", "La sélection à la souris", hidden),
         o("-i --input", "Copie l'entrée"), o("-o --output", "Colle : affiche ce qu'il contient"),
         o("-a --append", "Ajoute au contenu", hidden), o("-c --clear", "Vide le presse-papiers", hidden),
         o("-k --keep", "Garde le contenu après la fin du programme", hidden),
         o("-s --secondary", "La sélection secondaire", hidden)},
        {}));
  // The text has no argument of its own because it is read from the input: echo fini | mail -s
  // Rapport followed by the address. Without a pipe the command waits for typing, and Ctrl+D ends
  // it. Without an address it reads the mail received.
  system.push_back(
      c("Variables et raccourcis", "mail", "Envoie un courriel (le texte est lu sur l'entrée).",
        "courriel envoyer message",
        {o("-s", "Sujet", val("sujet", "Rapport")), o("-a -A", "Pièce jointe ou en-tête", val("fichier") + hidden),
         o("-c", "Copie à", val("adresses") + hidden), o("-b", "Copie cachée à", val("adresses") + hidden),
         o("-r", "Adresse d'envoi", val("adresse") + hidden),
         o("-u", "Lit les courriels de cet utilisateur", val("utilisateur") + hidden)},
        {arg("to", "Destinataires", "marie@example.org", many + noGlob)}, aliases({"mailx"})));
}

// The container tools besides docker: the Docker service itself and kubectl. They follow the
// Docker records in their category.
void addContainerAdmin(DevThemes& themes) {
  // A reference, so the records are added behind those already in the list. Calling this before
  // the Docker records are added would put dockerd and kubectl at the head of the category.
  auto& list = themes.docker;
  // -H may be repeated, hence many: the service can listen on the local socket and on a network
  // address together. The three certificate files go with --tls or --tlsverify; the second also
  // demands a certificate from the client, which is what keeps strangers out of an address open on
  // the network.
  list.push_back(c("Docker", "dockerd", "Le service Docker lui-même (démarré d'habitude par systemd).",
                   "service docker démon",
                   {o("-H --host", "Où il attend les ordres (socket ou adresse)",
                      val("adresse", "unix:///var/run/docker.sock", many)),
                    o("--tlsverify", "Exige un certificat des clients"),
                    o("--tls", "Chiffre les échanges", hidden),
                    o("--tlscacert", "Autorité des certificats", val("fichier") + hidden),
                    o("--tlscert", "Certificat", val("fichier") + hidden),
                    o("--tlskey", "Clé", val("fichier") + hidden),
                    o("-D --debug", "Messages de débogage"),
                    o("-l --log-level", "Niveau des messages", val("niveau", "info") + hidden),
                    o("--data-root", "Dossier des images et conteneurs", val("dossier", "/var/lib/docker") + hidden),
                    o("--config-file", "Fichier de réglages", val("fichier", "/etc/docker/daemon.json") + hidden),
                    o("-G --group", "Groupe qui peut piloter Docker", val("groupe", "docker") + hidden),
                    o("--iptables", "Règle le pare-feu", val("true ou false", "true", optional) + hidden),
                    o("--bip", "Adresse du pont docker0", val("adresse") + hidden),
                    o("--dns", "Serveur DNS des conteneurs", val("adresse") + hidden),
                    o("--insecure-registry", "Dépôt d'images sans HTTPS", val("adresse") + hidden),
                    o("--registry-mirror", "Miroir du dépôt d'images", val("adresse") + hidden),
                    o("-s --storage-driver", "Stockage des images", val("pilote", "overlay2") + hidden),
                    o("--userns-remap", "Utilisateurs des conteneurs décalés", val("utilisateur", "default") + hidden),
                    o("--live-restore", "Les conteneurs continuent si le service redémarre", hidden),
                    o("-p --pidfile", "Fichier du numéro", val("fichier") + hidden),
                    o("--containerd", "Socket de containerd", val("fichier") + hidden),
                    o("--experimental", "Fonctions en essai", hidden)},
                   {}, sudo));

  // The empty sub gives the plain name kubectl. This record carries just the common options, so it
  // can explain a command whose sub-command has no record here.
  list.push_back(kubectl("", "Pilote une grappe Kubernetes.", "kubernetes grappe conteneurs pods", {}, {}));
  // kubeListing() options come first, then the common ones, among them -n, -A and -o, which are
  // used with get most of all.
  list.push_back(kubectl("get", "Liste des objets de la grappe (pods, services…).", "lister pods services",
                         kubeListing(), {kubeObjects()}));
  list.push_back(kubectl("describe", "Affiche un objet en détail, avec ses événements.", "détail pod événements", {},
                         {kubeObjects()}));
  // Has no argument: what to apply comes from -f, one of the common options, or from -k. --prune
  // deletes objects that the files no longer describe, so it acts on more than what is being
  // applied.
  list.push_back(kubectl("apply", "Crée ou met à jour les objets décrits dans un fichier.",
                         "appliquer déployer fichier yaml",
                         kubeWriting({o("-k --kustomize", "Dossier kustomize", val("dossier") + hidden),
                                      o("--prune", "Retire ce qui n'est plus décrit", hidden)}),
                         {}));
  list.push_back(kubectl("create", "Crée un objet.", "créer objet", kubeWriting(), {kubeObjects()}));
  // The objects are named either by sort and name or through -f. --all covers one sort in the
  // current namespace. --force goes with a grace period of 0: the object is dropped from the
  // records at once, without waiting to learn that its containers have stopped.
  list.push_back(
      kubectl("delete", "Supprime des objets de la grappe.", "supprimer pod objet",
              kubeWriting({o("--all", "Tous ceux de cette sorte"), o("--force", "Sans attendre l'arrêt propre", hidden),
                           o("--grace-period", "Attente de l'arrêt, en secondes", val("secondes", "0") + hidden)}),
              {kubeObjects()}));
  // The record where a command's own option replaces a common one: -f means --follow here, so
  // kubectl() finds the key -f taken and leaves --filename out. -p reads the container that ran
  // before a restart, the one that holds the reason for a crash.
  list.push_back(kubectl("logs", "Affiche les messages d'un pod.", "journal messages pod",
                         {o("-f --follow", "Affiche les nouvelles lignes en direct (Ctrl+C pour arrêter)"),
                          o("--tail", "Seulement les N dernières lignes", val("lignes", "100")),
                          o("-c --container", "Conteneur du pod", val("conteneur") + hidden),
                          o("-p --previous", "Du conteneur d'avant (après un plantage)", hidden),
                          o("--since", "Depuis ce temps", val("durée", "1h") + hidden),
                          o("--all-containers", "Tous les conteneurs du pod", hidden)},
                         {arg("pod", "Pod", "web-6d4f9", must)}));
  // The command runs inside the container, not on this machine, which is what remoteExec marks. It
  // is normally written after --, so that its own options aren't taken for those of kubectl. A
  // shell needs -i and -t together.
  list.push_back(kubectl("exec", "Lance une commande dans un pod.", "lancer commande pod shell",
                         {o("-i --stdin", "Garde l'entrée ouverte"), o("-t --tty", "Ouvre un terminal"),
                          o("-c --container", "Conteneur du pod", val("conteneur") + hidden)},
                         {arg("pod", "Pod", "web-6d4f9", must),
                          arg("command", "Commande à lancer dans le conteneur", "bash", remoteExec + raw)}));
  // In 8080:80 the first port is opened on this machine and the second is that of the pod or
  // service. With the default address only programs on this machine can reach it; --address widens
  // that. The link lasts as long as the command runs.
  list.push_back(kubectl("port-forward", "Relie un port de cette machine à un pod ou un service.",
                         "port rediriger accéder pod",
                         {o("--address", "Adresses où écouter", val("adresses", "127.0.0.1") + hidden)},
                         {arg("target", "Pod ou service", "svc/web", must),
                          arg("ports", "Ports (local:distant)", "8080:80", must + many + noGlob)}));
  // The number is the total wanted, not a change: with 3, a deployment that has 5 copies loses two
  // and one that has 1 gains two. 0 stops them all and keeps the deployment.
  list.push_back(kubectl("scale", "Change le nombre de copies d'un déploiement.", "copies réplicas échelle",
                         {o("--replicas", "Nombre de copies", val("nombre", "3"))}, {kubeObjects()}));
  // Returns when the deployment is complete, or with an error if it gets stuck, which makes it
  // useful in a script right after apply.
  list.push_back(
      kubectl("rollout status", "Suit le déploiement en cours.", "déploiement état", {}, {kubeObjects("Déploiement")}));
  list.push_back(kubectl("rollout restart", "Redémarre les pods d'un déploiement, l'un après l'autre.",
                         "redémarrer déploiement", {}, {kubeObjects("Déploiement")}));
  // Without --to-revision it goes back one version. The numbers it accepts are those listed by
  // rollout history.
  list.push_back(kubectl("rollout undo", "Revient à la version précédente d'un déploiement.", "annuler déploiement",
                         {o("--to-revision", "Version visée", val("numéro") + hidden)}, {kubeObjects("Déploiement")}));
  list.push_back(kubectl("rollout history", "Liste les versions d'un déploiement.", "versions déploiement", {},
                         {kubeObjects("Déploiement")}));
  list.push_back(kubectl("config get-contexts", "Liste les grappes connues (contextes).", "contextes grappes", {}, {}));
  // Writes the choice into the connection file, so later commands in any terminal using that file
  // go to this grappe. The common option --context does the same for one command and leaves the
  // file alone.
  list.push_back(kubectl("config use-context", "Choisit la grappe à piloter.", "contexte grappe choisir", {},
                         {arg("context", "Contexte", "production", must)}));
  list.push_back(kubectl("config current-context", "Affiche la grappe pilotée.", "contexte grappe", {}, {}));
  // Keys and passwords are masked in the output unless --raw is given, so the result of --raw
  // shouldn't be shared. --minify keeps just the part that belongs to the current context.
  list.push_back(kubectl("config view", "Affiche le fichier de connexion.", "configuration connexion",
                         {o("--minify", "Seulement le contexte en cours", hidden), o("--raw", "Avec les clés", hidden)},
                         {}));
  // Needs the sort to be stated: pods or nodes. The figures come from a measuring service in the
  // grappe, and the command fails where that service isn't installed.
  list.push_back(kubectl("top", "Affiche le processeur et la mémoire utilisés.", "charge mémoire pods machines", {},
                         {kubeObjects("Pods ou machines (nodes)")}));
  list.push_back(
      kubectl("cluster-info", "Affiche l'adresse de la grappe et de ses services.", "grappe adresse", {}, {}));
  // With --client the grappe isn't contacted, so the command answers even when it is out of reach.
  list.push_back(kubectl("version", "Affiche la version de kubectl et de la grappe.", "version",
                         {o("--client", "Seulement kubectl")}, {}));
  list.push_back(kubectl("completion", "Écrit le script de complétion pour un shell.", "complétion shell", {},
                         {arg("shell", "Shell", "bash", must)}));
  list.push_back(
      kubectl("edit", "Ouvre un objet dans l'éditeur et l'applique.", "modifier objet", {}, {kubeObjects()}));
  // For a trial one combines --rm, -i and -t: the terminal opens in the new pod, and the pod is
  // deleted on leaving. --restart Never makes a pod that isn't started again when its command
  // ends. As with exec, the command runs in the container.
  list.push_back(kubectl("run", "Lance un pod à partir d'une image.", "lancer pod image",
                         {o("--image", "Image", val("image", "nginx")), o("--rm", "Le supprime à la fin"),
                          o("-i --stdin", "Garde l'entrée ouverte"), o("-t --tty", "Ouvre un terminal"),
                          o("--restart", "Quand le relancer", val("règle", "Never") + hidden),
                          o("--port", "Port du conteneur", val("port", "80") + hidden)},
                         {arg("name", "Nom", "essai", must),
                          arg("command", "Commande à lancer dans le conteneur", "sh", remoteExec + raw)}));
  // With --port 80 and --target-port 8080, the service answers on 80 and passes the traffic to
  // 8080 in the containers. Left out, the second takes the value of the first, which is right only
  // if the program listens on that same port.
  list.push_back(kubectl("expose", "Rend un déploiement joignable par un service.", "service exposer port",
                         {o("--port", "Port du service", val("port", "80")),
                          o("--target-port", "Port du conteneur", val("port", "8080") + hidden),
                          o("--type", "Sorte de service", val("sorte", "NodePort") + hidden)},
                         {kubeObjects()}));
}

}  // namespace quillo::catalogue
