// More storage and machine-administration records: encrypted disks (cryptsetup), swap, checks
// and settings of ext file systems, disk health (smartctl), mount points, kernel settings and
// modules (sysctl, modprobe, lsmod), devices (udevadm), sessions (loginctl), the hardware clock,
// alternatives, password ageing, load monitors (vmstat, iostat, iotop), hardware listings and
// pidof. A few options are added to records of the other administration files.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_admin_shared.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/pattern.h"

namespace quillo::catalogue {

namespace {

using admin::wordTable;
using linuxShared::commandToRun;
using linuxShared::names;

// cryptsetup luksFormat and erase: the disk's data can no longer be read.
std::vector<Notice> cryptsetupRule(const ParseContext& ctx) {
  // The anchors make this a test of the whole word, in exact case: "erase" matches, "open" and
  // "luksDump" do not.
  static const Pattern wipes(R"(^(luksFormat|erase|luksErase|reencrypt)$)");
  // The key "action" has to equal the name of the first arg in the cryptsetup record below; if one
  // is renamed alone, this lookup no longer reaches that argument.
  const auto& action = ctx.args("action");
  // The empty test comes first because front() on an empty list is undefined.
  if (action.empty() || !wipes.test(action.front())) return {};
  // reencrypt passes the same pattern but is handled apart: its data survives when the work runs
  // to its end, so it gets a warning about interruption and not the wiped-disk notice.
  if (action.front() == "reencrypt")
    return {
        warn("data-loss", "Le disque est rechiffré en place : une coupure pendant l'opération peut tout faire perdre. "
             "Gardez une copie de ce qui compte.")};
  // Only luksFormat, erase and luksErase come this far.
  return {
      danger("disk-wipe", "Les données du disque ne pourront plus être lues (tout ce qu'il contenait est perdu). Vérifiez "
             "avec lsblk que c'est le bon disque.")};
}

// fuser -k stops every program that uses the file or folder.
std::vector<Notice> fuserRule(const ParseContext& ctx) {
  // fuser without -k only lists programs and stops nothing, so it gets no notice. The name tested
  // here has to stay one of those the fuser record declares.
  if (!ctx.has("-k")) return {};
  return {warn("force-kill", "Tous les programmes qui utilisent ce fichier ou ce dossier seront arrêtés, sans enregistrer.")};
}

// sysctl -w: a kernel setting changed until the next start-up.
std::optional<std::string> describeSysctl(const std::string& value) {
  // Keys are whole words of the command, so a setting can have one text for its name and others
  // for given values: "net.ipv4.ip_forward" names it, "net.ipv4.ip_forward=1" says what that value
  // does. The static table is built at the first call and reused.
  static const Describer d = wordTable({
      {"net.ipv4.ip_forward=1", "la machine fait passer les paquets d'un réseau à l'autre (routeur)"},
      {"net.ipv4.ip_forward=0", "la machine ne fait plus passer les paquets d'un réseau à l'autre"},
      {"vm.swappiness", "tendance à utiliser la mémoire d'échange (0 à 100)"},
      {"fs.inotify.max_user_watches", "nombre de fichiers surveillés au plus"},
      {"net.ipv4.ip_forward", "routage des paquets entre les réseaux"},
      {"kernel.hostname", "nom de la machine"},
  });
  // The table goes first because its texts say more than the general one. "net.ipv4.ip_forward=0"
  // is answered here; "vm.swappiness=10" is not a key, as only the bare name is, and goes on to
  // the test for '='.
  if (auto known = d(value)) return known;
  if (value.find('=') != std::string::npos) return std::string("change ce réglage du noyau");
  // A bare name outside the table, such as "kernel.ostype", is left without a text.
  return std::nullopt;
}

// Explains the action word of cryptsetup by exact lookup, with nullopt for an unlisted one. It
// only describes: the notices about lost data come from cryptsetupRule, which has its own list of
// words, so a new action that destroys data has to be entered in both.
std::optional<std::string> describeCryptAction(const std::string& value) {
  // Two spellings of one action, such as luksOpen and open, are separate keys with the same text,
  // because the lookup knows no aliases. Change both together.
  static const Describer d = wordTable({
      {"open", "déverrouille le disque (il apparaît dans /dev/mapper)"},
      {"luksOpen", "déverrouille le disque (il apparaît dans /dev/mapper)"},
      {"close", "verrouille de nouveau le disque"},
      {"luksClose", "verrouille de nouveau le disque"},
      {"luksFormat", "chiffre le disque à neuf : son contenu est perdu"},
      {"status", "état du disque déverrouillé"},
      {"luksDump", "affiche l'en-tête de chiffrement"},
      {"luksAddKey", "ajoute un mot de passe ou une clé"},
      {"luksRemoveKey", "retire un mot de passe ou une clé"},
      {"luksChangeKey", "change un mot de passe"},
      {"luksKillSlot", "retire la clé de cet emplacement"},
      {"luksHeaderBackup", "garde une copie de l'en-tête"},
      {"luksHeaderRestore", "remet l'en-tête gardé"},
      {"isLuks", "dit si le disque est chiffré par LUKS"},
      {"luksUUID", "affiche l'identifiant"},
      {"resize", "ajuste la taille du disque déverrouillé"},
      {"erase", "efface toutes les clés : le contenu devient illisible"},
      {"benchmark", "mesure la vitesse des chiffrements"},
      {"reencrypt", "rechiffre le disque"},
      {"token", "gère les jetons (TPM, FIDO2)"},
  });
  return d(value);
}

}  // namespace

// Works in two stages. The loops first extend records already in the themes, found by name, so the
// functions that create df, lvcreate, mkfs, nc and the others have to run earlier; a name that is
// not found is passed over without an error. New records are then appended, so none of them goes
// through those loops. A second call on the same themes would append them again.
void addLinuxAdminStorage(LinuxThemes& themes) {
  // A reference, not a copy: what is pushed here lands in the caller's list. The network, users
  // and packages themes are reached through themes directly.
  auto& system = themes.system;

  // ---- records of the other administration files and of the base: a few more options ----
  for (auto& r : system) {
    // Names are compared in full and the branches exclude each other, so a record gets at most one
    // set of additions. r has to stay a reference, or a copy would be changed, and nothing may be
    // pushed to system inside the loop, as that could invalidate it.
    if (r.name == "df") {
      addMissing(r, {o("-B --block-size", "Unité des tailles", val("unité", "1G") + attached + hidden)});
    } else if (r.name == "btrfs filesystem resize") {
      // btrfs filesystem resize -1G: the size is the first word, written with its sign.
      r.positional = Pattern(R"(^-\d)");
    } else if (r.name == "lvcreate") {
      // The options with val take a word in lvcreate; --vdo is a plain switch that selects the
      // kind of volume and so has none.
      addMissing(r, {o("--thinpool", "Réserve de volumes fins", val("volume") + hidden),
                     o("-I --stripesize", "Taille des bandes", val("taille") + hidden),
                     o("--cachepool", "Réserve de cache", val("volume") + hidden),
                     o("--mirrorlog", "Journal du miroir", val("sorte") + hidden),
                     o("--vdo", "Volume dédupliqué et compressé", hidden)});
    } else if (r.name == "lvconvert") {
      // --trackchanges and --mergemirrors belong together: a copy split off with --splitmirrors
      // and --trackchanges can be put back with --mergemirrors, and only the parts changed
      // meanwhile are copied again. Both are switches.
      addMissing(r,
                 {o("--replace", "Remplace ce disque dans le miroir", val("disque") + hidden),
                  o("--mirrorlog", "Journal du miroir", val("sorte") + hidden), o("--name", "Nom", val("nom") + hidden),
                  o("--trackchanges", "Suit les changements (avec --splitmirrors)", hidden),
                  o("--mergemirrors", "Remet une copie séparée dans le miroir", hidden),
                  o("--poolmetadata", "Volume des métadonnées de la réserve", val("volume") + hidden),
                  o("-c --chunksize", "Taille des morceaux", val("taille") + hidden)});
    } else if (r.name == "mdadm") {
      // mdadm accepts --raid-disks as another spelling of --raid-devices.
      addMissing(r, {o("--raid-disks", "Nombre de disques", val("nombre", "2") + hidden)});
    } else if (r.name == "start-stop-daemon") {
      addMissing(r, {o("-C --no-close", "Garde les sorties ouvertes (avec --background)", hidden)});
    } else if (r.name == "logger") {
      // --rfc5424 may stand alone or carry a setting, hence optional. The other two work as a
      // pair: logger adds an --sd-param to the --sd-id given before it, so their order in a
      // command matters.
      addMissing(r, {o("--rfc5424", "Format de message RFC 5424", val("réglage", "", optional) + hidden),
                     o("--sd-id", "Identifiant de données structurées", val("nom") + hidden),
                     o("--sd-param", "Donnée structurée", val("nom=valeur") + hidden)});
    }
  }
  // A second pass for mkfs alone, which changes aliases and arguments as well as options. A form
  // is looked up before it is pushed, so one that the record already lists is not entered twice.
  for (auto& r : system) {
    if (r.name != "mkfs") continue;
    // mkfs.TYPE is how the tools are called most often; their usual options are shared.
    for (const char* form : {"mkfs.ext4", "mkfs.ext3", "mkfs.ext2", "mkfs.vfat", "mkfs.fat", "mkfs.exfat", "mkfs.btrfs",
                             "mkfs.xfs", "mkfs.ntfs", "mkfs.f2fs"})
      if (std::find(r.aliases.begin(), r.aliases.end(), form) == r.aliases.end()) r.aliases.push_back(form);
    // One record serves all these tools, though a letter can differ between them. For ext4 -F is a
    // switch that forces, while for vfat it takes the FAT size, as in mkfs.vfat -F 32, so its
    // value is optional. The partition name is -L for ext4 and btrfs but -n for vfat, so both are
    // needed.
    addMissing(r, {o("-L", "Nom donné à la partition", val("nom", "donnees")),
                   o("-F", "Force (ext4 : même sur un disque entier ; vfat : taille FAT)",
                     val("valeur", "", optional) + attached + hidden),
                   o("-f --force", "Force, même si le disque contient déjà un système de fichiers", hidden),
                   o("-n", "Nom de la partition (vfat)", val("nom", "USB") + hidden),
                   o("-m", "Part réservée à l'administrateur, en % (ext4)", val("pourcentage", "1") + hidden),
                   o("-d --data", "Répartition des données (btrfs)", val("profil", "raid1") + hidden),
                   o("-O --features", "Fonctions du système de fichiers", val("fonctions") + hidden),
                   o("-R --runtime-features", "Fonctions de marche (btrfs)", val("fonctions") + hidden),
                   o("-U --uuid", "Identifiant", val("uuid") + hidden), o("-q --quiet", "Moins de messages", hidden),
                   o("-v --verbose", "Plus de détails", hidden)});
    // mkfs.btrfs accepts several disks, as in mkfs.btrfs -d raid1 /dev/sdb /dev/sdc, so the first
    // argument has to take more than one word. front() needs a record with at least one argument,
    // so mkfs must keep declaring its device first.
    r.args.front().many = true;
  }
  // nc is looked up in the network theme, which the loops over system do not visit.
  for (auto& r : themes.network)
    if (r.name == "nc")
      addMissing(r, {o("-r", "Ports dans le désordre", hidden),
                     o("-i", "Pause entre deux lignes, en secondes", val("secondes", "1") + hidden),
                     o("-P", "Utilisateur du relais", val("utilisateur") + attached + hidden)});

  // ---- encrypted disks ----
  system.push_back(
      c("Système et disques", "cryptsetup", "Chiffre un disque, ou le déverrouille et le verrouille (LUKS).",
        "chiffrement disque luks déverrouiller mot de passe",
        {o("-v --verbose", "Plus de détails"), o("-y --verify-passphrase", "Demande le mot de passe deux fois"),
         o("--type", "Sorte de chiffrement", val("sorte", "luks2") + hidden),
         o("-d --key-file", "Lit la clé dans ce fichier", val("fichier") + hidden),
         o("-c --cipher", "Chiffrement", val("chiffrement", "aes-xts-plain64") + hidden),
         o("-s --key-size", "Taille de la clé, en bits", val("bits", "512") + hidden),
         o("-S --key-slot", "Emplacement de clé", val("numéro", "1") + hidden),
         o("--token-only", "Seulement par un jeton", hidden),
         o("--token-type", "Sorte de jeton", val("sorte", "systemd-tpm2") + hidden),
         o("--header", "En-tête dans ce fichier", val("fichier") + hidden),
         o("--header-backup-file", "Fichier de la copie de l'en-tête", val("fichier") + hidden),
         o("--allow-discards", "Permet TRIM sur un SSD", hidden), o("-q --batch-mode", "Sans questions", hidden),
         o("--readonly", "En lecture seule", hidden)},
        {arg("action", "Action", "open", must + describe(describeCryptAction)),
         arg("device", "Disque, puis nom une fois déverrouillé", "/dev/sdb1", many + noGlob)},
        sudo + check(cryptsetupRule)));

  // ---- swap ----
  system.push_back(
      c("Système et disques", "swapon", "Active une mémoire d'échange (swap), ou liste celles en service.",
        "swap mémoire échange activer",
        {o("--show", "Liste les mémoires d'échange en service"), o("-a --all", "Active tout ce que prévoit /etc/fstab"),
         o("-s --summary", "Liste en bref", hidden), o("-p --priority", "Priorité", val("nombre", "10") + hidden),
         o("-o --options", "Réglages", val("réglages", "pri=1") + hidden),
         o("-d --discard", "TRIM sur un SSD", val("quand", "", optional) + hidden),
         o("-v --verbose", "Plus de détails", hidden)},
        {arg("devices", "Partitions ou fichiers", "/swapfile", many)}, sudo));
  // devices is not marked must, because swapoff -a names no device; swapon is built the same way,
  // since --show and -a also stand alone there. Stopping a swap area moves its pages back to
  // memory, so it can take long, or fail when there is too little room.
  system.push_back(c("Système et disques", "swapoff", "Arrête une mémoire d'échange (swap).",
                     "swap mémoire échange arrêter",
                     {o("-a --all", "Toutes"), o("-v --verbose", "Plus de détails", hidden)},
                     {arg("devices", "Partitions ou fichiers", "/swapfile", many)}, sudo));
  // Here the device is must, as mkswap works on one named target. -F with --size creates that
  // target, as in mkswap -F --size 4G /swapfile. It has to run before swapon, which accepts only a
  // prepared area.
  system.push_back(
      c("Système et disques", "mkswap",
        "Prépare une partition ou un fichier comme mémoire d'échange (son contenu est perdu).",
        "swap créer mémoire échange",
        {o("-L --label", "Nom", val("nom", "swap") + hidden), o("-U --uuid", "Identifiant", val("uuid") + hidden),
         o("-f --force", "Sans les vérifications", hidden),
         o("--size -s", "Taille du fichier créé", val("taille", "4G") + hidden),
         o("-F --file", "Crée le fichier", hidden)},
        {arg("device", "Partition ou fichier", "/swapfile", must)}, sudo));

  // ---- ext file systems and disk health ----
  system.push_back(c(
      "Système et disques", "e2fsck", "Vérifie et répare une partition ext2, ext3 ou ext4 (démontée).",
      "vérifier réparer partition ext4 erreurs",
      {o("-n", "Répond non à tout : vérifie sans rien changer"), o("-y", "Répond oui à toutes les réparations"),
       o("-p", "Répare seul ce qui est sans risque"), o("-f", "Vérifie même si la partition semble saine"),
       o("-v", "Plus de détails", hidden), o("-c", "Cherche aussi les secteurs abîmés", hidden),
       o("-b", "Superbloc de secours", val("bloc", "32768") + hidden), o("-C", "Progression", val("fd", "0") + hidden)},
      {arg("device", "Partition", "/dev/sdb1", must)}, aliases({"fsck.ext4", "fsck.ext3", "fsck.ext2"}) + sudo));
  // The arguments follow the command's own order: resize2fs /dev/sdb1 20G sets the file system to
  // 20G, and without a size it fills the partition, so size is not must. The partition itself is
  // not changed: to grow, it is enlarged first; to shrink, the file system goes first, or its end
  // would be cut off.
  system.push_back(c(
      "Système et disques", "resize2fs", "Agrandit ou réduit un système de fichiers ext4.",
      "taille agrandir réduire partition ext4",
      {o("-p", "Affiche la progression"), o("-f", "Force, même sans vérification récente", hidden),
       o("-M", "Réduit au plus petit possible", hidden)},
      {arg("device", "Partition", "/dev/sdb1", must), arg("size", "Nouvelle taille (toute la place sans rien)", "20G")},
      sudo));
  // Case matters: -l only shows the settings, -L writes a name. -c counts mounts and -i counts
  // time; in -i a bare number is in days and the letter m stands for months, so the example 1m is
  // one month, not one minute.
  system.push_back(c("Système et disques", "tune2fs", "Affiche ou change les réglages d'un système de fichiers ext4.",
                     "réglages partition ext4 étiquette",
                     {o("-l", "Affiche les réglages"), o("-L", "Nom de la partition", val("nom", "donnees")),
                      o("-m", "Part réservée à l'administrateur, en %", val("pourcentage", "1")),
                      o("-c", "Vérification tous les N montages", val("nombre", "30") + hidden),
                      o("-i", "Vérification tous les N jours", val("durée", "1m") + hidden),
                      o("-U", "Nouvel identifiant", val("uuid", "random") + hidden),
                      o("-O", "Active ou retire des fonctions", val("fonctions") + hidden),
                      o("-o", "Réglages de montage par défaut", val("réglages") + hidden)},
                     {arg("device", "Partition", "/dev/sdb1", must)}, sudo));
  // The test runs inside the disk while smartctl returns, so -t and -l go together: smartctl -t
  // short starts it, smartctl -l selftest shows the result some minutes later, and -X stops it in
  // between. device is not must because --scan names none.
  system.push_back(
      c("Système et disques", "smartctl", "Affiche l'état de santé d'un disque (SMART), ou lance son test.",
        "santé disque smart usure erreurs",
        {o("-a --all", "Tout ce que le disque dit de sa santé"), o("-H --health", "Le bilan de santé en bref"),
         o("-i --info", "Identité du disque"), o("-x --xall", "Tout, en plus détaillé", hidden),
         o("-t --test", "Lance un test",
           val("test", "short",
               choices({{"short", "court (quelques minutes)"},
                        {"long", "complet (plusieurs heures)"},
                        {"conveyance", "après un transport"}}))),
         o("-l --log", "Affiche ce journal", val("journal", "selftest") + hidden),
         o("-A --attributes", "Les compteurs de santé", hidden),
         o("-d --device", "Sorte de disque", val("sorte", "sat") + hidden),
         o("-s --smart", "Active ou désactive SMART", val("on ou off", "on") + hidden),
         o("-X --abort", "Arrête le test en cours", hidden), o("--scan", "Liste les disques", hidden),
         o("-j --json", "Au format JSON", hidden)},
        {arg("device", "Disque", "/dev/sda")}, sudo));

  // ---- mount points and the programs that hold them ----
  system.push_back(c(
      "Système et disques", "findmnt", "Affiche ce qui est monté, et où, en arbre.", "montages disques dossiers monté",
      {o("-l --list", "Une liste au lieu d'un arbre"), o("-t --types", "Seulement ces types", val("types", "ext4")),
       o("-s --fstab", "Ce que prévoit /etc/fstab"), o("-D --df", "Place utilisée, comme df"),
       o("-n --noheadings", "Sans les titres", hidden), o("-o --output", "Colonnes", val("colonnes") + hidden),
       o("-T --target", "Le montage qui contient ce chemin", val("chemin") + hidden),
       o("-S --source", "Le montage de ce disque", val("disque") + hidden), o("-J --json", "Au format JSON", hidden),
       o("-r --raw", "Sans mise en forme", hidden), o("-v --nofsroot", "Sans le sous-dossier monté", hidden),
       o("--verify", "Vérifie /etc/fstab", hidden), o("-R --submounts", "Aussi ce qui est monté dessous", hidden)},
      {arg("target", "Dossier ou disque", "/home", many)}));
  // The argument is must, as fuser needs something to look for, and it can be a port: 80/tcp is
  // the short form of -n tcp 80. -m widens the search from one file to the whole mounted file
  // system, so with -k it can stop many more programs than the path suggests. check(fuserRule)
  // supplies the notice for -k.
  system.push_back(
      c("Système et disques", "fuser", "Dit quels programmes utilisent un fichier, un dossier ou un port.",
        "programme utilise fichier occupé port",
        {o("-v --verbose", "Présentation détaillée"), o("-m --mount", "Tout ce qui utilise ce disque"),
         o("-k --kill", "Arrête ces programmes"), o("-i --interactive", "Demande avant chaque arrêt", hidden),
         o("-n --namespace", "Espace", val("espace", "tcp") + hidden), o("-s --silent", "Sans rien afficher", hidden),
         o("-u --user", "Ajoute l'utilisateur", hidden)},
        {arg("files", "Fichiers, dossiers ou ports (80/tcp)", "/media/usb", must + many)}, check(fuserRule)));
  // The answer is the exit code, 0 for a mount point, so a script can use mountpoint -q /mnt/usb
  // as a condition. It takes one folder, hence must without many.
  system.push_back(c("Système et disques", "mountpoint", "Dit si un dossier est un point de montage (pour un script).",
                     "montage dossier vérifier",
                     {o("-q --quiet", "N'affiche rien : seul le code de retour répond"),
                      o("-d --fs-devno", "Numéro du disque monté", hidden)},
                     {arg("dir", "Dossier", "/mnt/usb", must)}));

  // ---- kernel settings and modules ----
  system.push_back(
      c("Système et disques", "sysctl", "Affiche ou change les réglages du noyau.", "noyau réglages paramètres kernel",
        {o("-a --all", "Tous les réglages"), o("-w --write", "Change ces réglages (jusqu'au redémarrage)"),
         o("-p --load", "Charge les réglages d'un fichier (/etc/sysctl.conf par défaut)",
           val("fichier", "", optional) + attached),
         o("--system", "Charge tous les fichiers de réglages"), o("-n --values", "Seulement les valeurs", hidden),
         o("-q --quiet", "Sans messages", hidden), o("-e --ignore", "Sans erreur pour un réglage inconnu", hidden)},
        {arg("settings", "Réglages", "vm.swappiness", many + noGlob + describe(describeSysctl))}, sudo));
  // The first word is the module and the rest are its settings, so modprobe vboxdrv name=value
  // fills module, then params. With -a the further words are modules too, yet the record has only
  // params to hold them.
  system.push_back(c(
      "Système et disques", "modprobe", "Charge ou retire un pilote du noyau (module).", "pilote module noyau charger",
      {o("-r --remove", "Retire le module"), o("-n --dry-run", "Montre ce qui serait fait", hidden),
       o("-v --verbose", "Plus de détails", hidden), o("-c --showconfig", "Affiche la configuration", hidden),
       o("-a --all", "Tous les noms donnés sont des modules", hidden)},
      {arg("module", "Module", "vboxdrv", must), arg("params", "Réglages du module", "", many + noGlob + hidden)},
      sudo));
  system.push_back(c("Système et disques", "lsmod", "Liste les pilotes chargés dans le noyau (modules).",
                     "pilotes modules noyau liste", {}, {}));
  // rmmod takes out just the named modules, while modprobe -r also removes the modules they needed
  // when nothing else uses them. The kernel normally refuses to drop a module in use; forcing it
  // with -f can crash the system.
  system.push_back(c("Système et disques", "rmmod", "Retire un pilote du noyau (module).", "retirer pilote module",
                     {o("-f --force", "Même s'il est utilisé", hidden)}, {names("Modules", "vboxdrv")}, sudo));
  // modinfo only reads, and its record is not marked sudo, unlike modprobe and rmmod. -F cuts the
  // output to one field, as in modinfo -F version e1000e.
  system.push_back(c("Système et disques", "modinfo", "Affiche les informations d'un pilote du noyau (module).",
                     "pilote module informations",
                     {o("-F --field", "Seulement ce champ", val("champ", "version") + hidden)},
                     {names("Modules", "e1000e")}));

  // ---- devices, sessions, clock ----
  system.push_back(c(
      "Système et disques", "udevadm", "Interroge ou pilote le gestionnaire de périphériques (udev).",
      "périphériques règles udev matériel",
      {o("-a --attribute-walk", "Tous les attributs, parents compris"),
       o("-q --query", "Ce qui est demandé", val("quoi", "property") + hidden),
       o("-n --name", "Périphérique", val("nom") + hidden), o("--reload", "Relit les règles (avec control)"),
       o("-R --reload-rules", "Relit les règles (ancien nom)", hidden),
       o("--action", "Événement simulé (avec trigger)", val("événement", "add") + hidden),
       o("--subsystem-match -s", "Seulement ce sous-système", val("nom") + hidden),
       o("--property", "Affiche les propriétés (avec monitor)", hidden),
       o("--udev", "Seulement les événements udev", hidden), o("--kernel", "Seulement les événements du noyau", hidden),
       o("--device", "Périphérique visé (avec lock)", val("périphérique") + hidden)},
      {arg("action", "Action", "info",
           many + noGlob +
               describe(wordTable({{"info", "informations sur le périphérique"},
                                   {"trigger", "rejoue les événements (les règles s'appliquent)"},
                                   {"control", "pilote le service udev"},
                                   {"monitor", "affiche les événements en direct"},
                                   {"settle", "attend la fin des événements"},
                                   {"test", "montre ce que feraient les règles"}})))},
      sudo));
  {
    // udevadm lock: udev leaves the disks alone while the command runs (partitioning, formatting).
    ArgRecord locked = commandToRun("Commande à lancer", "sfdisk /dev/sdb");
    // With --print no command is needed, so the argument built by commandToRun is made optional.
    // This has to be done before locked is moved into the record.
    locked.required = false;
    // A record of its own, because the options after lock are not those of the other actions. many
    // on -d allows several disks, as in udevadm lock -d /dev/sdb -d /dev/sdc. man names udevadm,
    // whose manual page covers its subcommands. locked is moved from here and must not be read
    // afterwards.
    system.push_back(
        c("Système et disques", "udevadm lock",
          "Lance une commande en tenant le verrou d'un disque : udev n'y touche pas pendant ce temps.",
          "verrou disque partitionner formater udev",
          {o("-d --device", "Disque verrouillé", val("disque", "/dev/sdb", many)),
           o("-b --backing", "Fichier image derrière le disque loop", val("fichier", "disque.img") + hidden),
           o("-t --timeout", "Attend le verrou au plus ce nombre de secondes", val("secondes", "10") + hidden),
           o("-p --print", "Affiche seulement les disques qui seraient verrouillés", hidden)},
          {std::move(locked)}, sudo + man("udevadm")));
  }
  // Without a time option the command starts at once; --on-calendar and --on-active set a timer
  // instead, so --on-active 30s starts it 30 seconds later. -p may be repeated, one setting each
  // time, hence many. With --scope the command is run by systemd-run itself and only gets its own
  // limits, while a service is started by systemd.
  system.push_back(
      c("Services et journaux", "systemd-run", "Lance une commande comme un service passager de systemd.",
        "lancer service passager limite",
        {o("--user", "Dans votre session"),
         o("-p --property", "Réglage du service", val("réglage", "MemoryMax=1G", many)),
         o("--unit -u", "Nom du service", val("nom") + hidden), o("-t --pty", "Dans ce terminal"),
         o("-S --shell", "Ouvre un shell", hidden), o("--scope", "Dans ce terminal, sous une limite", hidden),
         o("--on-calendar", "À cette date (minuterie)", val("date", "daily") + hidden),
         o("--on-active", "Après ce délai", val("durée", "30s") + hidden), o("-q --quiet", "Sans messages", hidden),
         o("--wait", "Attend la fin", hidden), o("--send-sighup", "Envoie HUP à la fin", hidden),
         o("-E --setenv", "Variable", val("variable") + hidden)},
        {commandToRun("Commande à lancer", "updatedb")}));
  // The action and what it acts on share one argument: in loginctl terminate-session 3 the table
  // explains the first word, and 3 is not a key, so wordTable gives nullopt for it. The example
  // list-sessions is also what loginctl does with no action.
  system.push_back(
      c("Services et journaux", "loginctl", "Affiche ou gère les sessions ouvertes sur la machine.",
        "sessions utilisateurs connectés",
        {o("--no-pager", "Sans affichage page par page", hidden), o("-a --all", "Aussi les propriétés vides", hidden)},
        {arg("action", "Action", "list-sessions",
             many + noGlob +
                 describe(wordTable({{"list-sessions", "liste les sessions"},
                                     {"list-users", "liste les utilisateurs connectés"},
                                     {"session-status", "état d'une session"},
                                     {"user-status", "état d'un utilisateur"},
                                     {"show-session", "réglages d'une session"},
                                     {"terminate-session", "ferme une session"},
                                     {"terminate-user", "ferme les sessions d'un utilisateur"},
                                     {"lock-session", "verrouille une session"},
                                     {"unlock-session", "déverrouille une session"},
                                     {"enable-linger", "ses services continuent après sa déconnexion"},
                                     {"disable-linger", "ses services s'arrêtent à sa déconnexion"}})))}));
  // -w and -s copy in opposite directions: -w writes the system time to the board, -s the board's
  // time to the system. Swapped texts would make a user overwrite the right clock with the wrong
  // one. --set takes its time from --date. A wrong choice between -u and -l shifts the time by the
  // offset of the time zone.
  system.push_back(
      c("Système et disques", "hwclock", "Affiche ou règle l'horloge de la carte mère.", "horloge matérielle heure",
        {o("-r --show", "Affiche l'heure de l'horloge"), o("-w --systohc", "Règle l'horloge sur l'heure du système"),
         o("-s --hctosys", "Règle le système sur l'horloge"), o("--set", "Règle l'horloge (avec --date)", hidden),
         o("--date", "Date et heure", val("date") + hidden), o("-u --utc", "L'horloge est en temps universel", hidden),
         o("-l --localtime", "L'horloge est à l'heure locale", hidden),
         o("--setepoch", "Règle l'époque (ancien matériel)", hidden), o("--epoch", "Époque", val("année") + hidden),
         o("--predict", "Prévoit l'heure à cette date", hidden), o("-v --verbose", "Plus de détails", hidden)},
        {}, sudo));
  // Each val holds one word, and the rest of the command goes to more. In --install
  // /usr/bin/editor editor /usr/bin/vim 50 the option takes the link, while the name, the path and
  // the priority 50 fall into more; in --set editor /usr/bin/vim the path does. In automatic mode
  // the highest priority wins, and --auto returns to that after a --set.
  system.push_back(c("Mises à jour et logiciels", "update-alternatives",
                     "Choisit le programme lancé par un nom commun (editor, java, python…).",
                     "choisir programme défaut version",
                     {o("--config", "Demande lequel choisir", val("nom", "editor")),
                      o("--display", "Affiche les choix possibles", val("nom", "editor")),
                      o("--query", "Affiche les choix, pour un script", val("nom") + hidden),
                      o("--list", "Liste les chemins possibles", val("nom") + hidden),
                      o("--set", "Choisit ce chemin", val("nom") + hidden),
                      o("--auto", "Revient au choix automatique", val("nom") + hidden),
                      o("--install", "Ajoute un choix (lien, nom, chemin, priorité)", val("lien") + hidden),
                      o("--remove", "Retire un choix", val("nom") + hidden),
                      o("--get-selections", "Liste tous les choix faits", hidden)},
                     {arg("more", "Chemin ou priorité", "", many + noGlob + hidden)}, sudo));
  // Goes to the users theme, not to system. The example values fit together: with -m 1, -M 90 and
  // -W 7 a password may be changed after 1 day, must be changed after 90, and the warning starts 7
  // days before, on day 83. -E is separate from that ageing: it closes the account on a date,
  // whatever the password's age.
  themes.users.push_back(
      c("Droits et utilisateurs", "chage", "Affiche ou change la durée de validité d'un mot de passe.",
        "mot de passe expiration compte durée",
        {o("-l --list", "Affiche les dates du compte"),
         o("-E --expiredate", "Date où le compte se ferme", val("date", "2027-06-30")),
         o("-M --maxdays", "Jours avant de devoir changer le mot de passe", val("jours", "90")),
         o("-m --mindays", "Jours avant de pouvoir le changer de nouveau", val("jours", "1") + hidden),
         o("-W --warndays", "Jours de préavis", val("jours", "7") + hidden),
         o("-d --lastday", "Date du dernier changement (0 : à changer maintenant)", val("date", "0") + hidden),
         o("-I --inactive", "Jours d'attente après l'expiration", val("jours") + hidden)},
        {arg("user", "Utilisateur", "marie")}, sudo));

  // ---- load and hardware ----
  system.push_back(
      c("Système et disques", "vmstat", "Affiche la mémoire, les processus et les disques, à intervalle régulier.",
        "mémoire processeur charge statistiques",
        {o("-s --stats", "Compteurs en liste", hidden), o("-d --disk", "Statistiques des disques", hidden),
         o("-w --wide", "Colonnes larges", hidden), o("-S --unit", "Unité", val("unité", "M") + hidden),
         o("-t --timestamp", "Ajoute l'heure", hidden), o("-a --active", "Mémoire active et inactive", hidden)},
        {arg("delay", "Intervalle en secondes", "1"), arg("count", "Nombre d'affichages", "5")}));
  // Disks, interval and count share one argument because the disks are optional and come first:
  // iostat -x sda 2 5 shows sda every 2 seconds, 5 times, while iostat 2 has only the interval and
  // goes on until stopped. vmstat has a fixed place for each of its two numbers.
  system.push_back(c("Système et disques", "iostat", "Affiche l'activité des disques et du processeur.",
                     "disques activité lent statistiques",
                     {o("-x", "Statistiques détaillées"), o("-h", "Tailles lisibles", hidden),
                      o("-m", "En mégaoctets par seconde", hidden), o("-c", "Seulement le processeur", hidden),
                      o("-d", "Seulement les disques", hidden), o("-z", "Sans les disques inactifs", hidden),
                      o("-t", "Ajoute l'heure", hidden)},
                     {arg("more", "Disques, intervalle, nombre", "2", many + noGlob)}));
  // iotop refreshes until it is stopped, so with -b into a file -n sets the end: iotop -b -n 3
  // writes 3 rounds. It names no target, hence the empty argument list.
  system.push_back(c(
      "Système et disques", "iotop", "Affiche en direct les programmes qui lisent et écrivent le plus sur les disques.",
      "disques activité programmes lent",
      {o("-o --only", "Seulement ceux qui lisent ou écrivent"), o("-a --accumulated", "Totaux depuis le début", hidden),
       o("-b --batch", "Mode texte, pour un fichier", hidden),
       o("-n --iter", "Nombre d'affichages", val("nombre") + hidden),
       o("-P --processes", "Par processus, pas par fil", hidden), o("-d --delay", "Délai", val("secondes") + hidden)},
      {}, sudo));
  // lshw writes whole words after a single dash. Read as grouped letters, -short would be -s -h -o
  // -r -t, so the record carries exact.
  system.push_back(
      c("Système et disques", "lshw", "Liste le matériel de la machine en détail.", "matériel composants carte",
        {o("-short", "Une ligne par composant"), o("-class -C", "Seulement cette sorte", val("sorte", "network")),
         o("-html", "En HTML", hidden), o("-json", "Au format JSON", hidden),
         o("-sanitize", "Sans les numéros de série", hidden), o("-businfo", "Avec les adresses de bus", hidden)},
        {}, exact + sudo));
  // -t picks a whole kind of entry, such as memory, while -s prints one value alone, such as
  // system-product-name, which suits a script. Both repeat what the firmware reports, so a field
  // can be empty or wrong.
  system.push_back(c("Système et disques", "dmidecode",
                     "Affiche ce que le micrologiciel dit du matériel (BIOS, mémoire, modèle).",
                     "matériel bios modèle mémoire série",
                     {o("-t --type", "Seulement cette sorte", val("sorte", "memory")),
                      o("-s --string", "Seulement cette valeur", val("clé", "system-product-name")),
                      o("-q --quiet", "Moins de détails", hidden)},
                     {}, sudo));
  system.push_back(c("Système et disques", "sensors", "Affiche les températures et les ventilateurs.",
                     "température ventilateur chaleur", {}, {}));
  // -o and -f are two halves of one use: -o writes the analysis to a file, -f opens it later
  // without reading the disk again. A lone dash means standard output for -o and standard input
  // for -f, hence a different dash text on each. -x matters for the example /, where other mounted
  // disks would otherwise be counted too.
  system.push_back(c(
      "Système et disques", "ncdu",
      "Montre ce qui prend de la place sur le disque, dossier par dossier (q pour quitter).",
      "place disque taille dossiers plein",
      {o("-x --one-file-system", "Reste sur le même disque"), o("-r", "Lecture seule : rien ne peut être supprimé"),
       o("-o", "Enregistre l'analyse dans ce fichier (- : la sortie)",
         val("fichier", "analyse.ncdu", dash("la sortie standard")) + attached),
       o("-f", "Lit une analyse enregistrée", val("fichier", "analyse.ncdu", dash("l'entrée standard")) + attached),
       o("-q", "Rafraîchit moins souvent (par SSH)", hidden), o("-0", "Sans rien afficher pendant l'analyse", hidden),
       o("-1", "Une ligne de progression", hidden), o("--exclude", "Sans ces fichiers", val("motif", "*.iso") + hidden),
       o("-e --extended", "Garde plus de détails (dates, droits)", hidden),
       o("--color", "Couleurs", val("thème", "dark") + hidden)},
      {arg("dir", "Dossier", "/")}));
  // Goes to the packages theme. source is not must, as -P, -C, -U and -S name the source by an
  // option and -L only lists. It is many because a deb line typed without quotes arrives as
  // several words, and such a line can hold square brackets, as in [arch=amd64], that are not a
  // file pattern. After -n, packages from the new source stay unseen until the next apt update.
  themes.packages.push_back(
      c("Mises à jour et logiciels", "add-apt-repository", "Ajoute une source de logiciels (PPA, dépôt) à apt.",
        "ppa dépôt source ajouter logiciels ubuntu",
        {o("-r --remove", "Retire la source au lieu de l'ajouter"), o("-y --yes", "Répond oui à toutes les questions"),
         o("-n --no-update", "Sans relire les listes de paquets ensuite"),
         o("-P --ppa", "PPA à ajouter", val("ppa", "ppa:user/repository") + hidden),
         o("-C --cloud", "Archive cloud à ajouter", val("archive") + hidden),
         o("-U --uri", "Adresse du dépôt", val("adresse") + hidden),
         o("-c --component", "Composant (main, universe…)", val("composant", "universe", many) + hidden),
         o("-S --sourceslist", "Ligne de source complète", val("ligne") + hidden),
         o("-s --enable-source", "Aussi les sources des paquets", hidden), o("-L --list", "Liste les sources", hidden)},
        {arg("source", "Source (ppa:…, ou une ligne deb)", "ppa:deadsnakes/ppa", many + noGlob)}, sudo));
  // The name has to match in full: pidof ssh does not find sshd. -x is needed for scripts, since
  // the running program is then the interpreter. %PPID stands for the parent of pidof, usually the
  // script that calls it, so -o %PPID lets a script look for other copies of itself.
  system.push_back(
      c("Système et disques", "pidof", "Donne le numéro d'un programme lancé, à partir de son nom exact.",
        "numéro processus pid programme",
        {o("-s", "Un seul numéro"), o("-x", "Aussi les scripts de ce nom"),
         o("-o", "Sauf ce numéro", val("numéro", "%PPID") + hidden), o("-c", "Seulement dans la même racine", hidden),
         o("-q", "N'affiche rien : seul le code de retour répond", hidden),
         o("-S", "Séparateur", val("séparateur", ",") + hidden)},
        {names("Programmes", "sshd")}));
}

}  // namespace quillo::catalogue
