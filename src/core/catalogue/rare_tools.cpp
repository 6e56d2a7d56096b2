// Rarer tools that the manual pages of a Debian machine show in their examples: the iproute2
// family (devlink, rdma, dcb, vdpa, tipc, bridge…) with the general shape of their sub-commands
// (an object, a verb, the object's settings as words), kernel and namespace tools of util-linux,
// systemd's helpers, the zip companions and lzop, sudo's helpers, dpkg's, and a few programming
// tools. They follow every other record; the options that some records already there lack are
// added by name at the end.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/pattern.h"

namespace quillo::catalogue {

namespace {

// What a word of a closed list stands for: its label, or nothing for another word.
Describer named(Choices list) {
  // The returned function owns its list: the parameter, taken by value, is moved into the capture,
  // so a record can keep the describer long after the caller's braced list or local variable is
  // gone. Reading the parameter after this line would see a moved-from vector. A caller that still
  // needs its own list passes it by name and a copy is made, as family does with objects.
  return [list = std::move(list)](const std::string& value) -> std::optional<std::string> {
    // The search stops at the first equal value, so if a word were listed twice the earlier label
    // would win. Equality is on the whole word and respects case: with VERBS(), "del" gives
    // "retire", while "Del" or "dele" matches nothing and falls through to the end. The lists are
    // about a dozen entries at the longest, so a plain scan is enough.
    for (const auto& c : list)
      if (c.value == value) return c.label;
    // Returning nothing, rather than an empty label, says that the word is outside the list. The
    // iproute2 tools accept shortened words such as "sh" for "show"; such a word gets no
    // description here, but it is not reported as wrong by this function, so a list may stay
    // incomplete.
    return std::nullopt;
  };
}

// A negative number among keyword-value settings (locredit -1470): a value, not an option. Compiled
// once, shared by the records that read their settings so.
const Pattern& negativeNumber() {
  // A static local is built at the first call and its initialisation is safe between threads, so
  // the pattern does not depend on the order in which source files set up their globals. The
  // anchors matter: "-1470" matches, while "-s", "-1x" and "-1.5" do not and remain option-like
  // words. "1470" does not match either, and needs no exception since it has no dash.
  static const Pattern p(R"(^-[0-9]+$)");
  return p;
}

// The verbs of the iproute2 tools, as most of their objects take them.
const Choices& VERBS() {
  // Synonyms are separate entries with one label ("show" and "list", "del" and "delete"), because
  // named compares whole words and knows no aliases. The list is static and handed out by
  // reference; named(VERBS()) then copies it, so a describer stays valid by itself. "show" is also
  // the sample verb given in family: if it leaves this list, that sample must change with it.
  static const Choices v = {{"show", "affiche"},
                            {"list", "affiche"},
                            {"set", "change des réglages"},
                            {"add", "ajoute"},
                            {"new", "crée"},
                            {"del", "retire"},
                            {"delete", "retire"},
                            {"flush", "vide"},
                            {"replace", "remplace"},
                            {"monitor", "suit les changements en direct"},
                            {"help", "aide de l'objet"}};
  return v;
}

// An iproute2 tool: options, then an object, a verb and the object's settings. Only the general
// shape is known: the settings are read as words, not one by one.
CommandRecord family(std::string_view name, std::string_view summary, std::string_view keywords, Choices objects,
                     Items<OptionRecord> options, std::string_view example, const CommandExtra& extra = {}) {
  // The shared options go after those the tool passed in, and before options is moved into the
  // record below. They take the letters j, p, V and b, so a tool that joins this family must not
  // give one of them another meaning. The present ones respect that: devlink uses s, n, v, i and
  // N, rdma uses d and r, bridge uses s, d and c. A tool that differs should call c directly.
  appendAll(options, o("-j --json -json", "Au format JSON (pour un script)"),
            o("-p --pretty -pretty", "JSON lisible (avec -j)", hidden),
            o("-V --Version -Version", "Affiche la version", hidden),
            o("-b --batch -batch", "Lit les commandes dans ce fichier", val("fichier", "commandes.txt") + hidden),
            o("-force --force", "Continue après une erreur (avec -b)", hidden));
  // front() on an empty vector is undefined, hence the test. Otherwise the first object listed
  // becomes the sample value of the role, so the order of the braced lists matters: devlink shows
  // "dev", dcb shows "app" and tipc shows "bearer". Put a common object first when adding or
  // sorting entries.
  std::string first = objects.empty() ? std::string() : objects.front().value;
  // Three roles are filled from left to right: in "dcb app show dev eth0", app is the object, show
  // the verb, and dev and eth0 both fall in settings. The object is marked must; the verb is not,
  // as "devlink dev" alone is a valid line. objects serves both the suggestions and the describer,
  // so it is copied rather than moved. extra comes last, which is how devlink, dcb and vdpa bring
  // in sudo.
  CommandRecord r = c("Réseau", name, summary, keywords, std::move(options),
                      {arg("object", "Objet", first, must + suggestions(objects) + describe(named(objects))),
                       arg("verb", "Action", "show", suggestions(VERBS()) + describe(named(VERBS()))),
                       arg("settings", "Élément visé et réglages", std::string(example), many + noGlob)},
                      man(std::string(name)) + extra);
  // Without this pattern a setting such as -1470 would look like an unknown option because of its
  // dash. It is assigned on the finished record, so it replaces a pattern that extra might have
  // put there: a family tool that needs another one has to set it on the record returned. Words
  // like -s do not match and keep their meaning as options.
  r.positional = negativeNumber();
  return r;
}

// A program that the record's tool starts, with the rest of the line as its arguments.
ArgRecord program(std::string_view label, std::string_view example) {
  // The role name "command" is fixed because other code refers to it: taskset's -p says
  // replaces("command"). Renaming it here means renaming it there too. As the role covers the rest
  // of the line, the started program keeps its own options: in "taskset 0x3 gcc -c main.c", the -c
  // is gcc's, although taskset has a -c as well.
  return arg("command", label, example, remoteLocal + raw);
}

// The first six records come from family and differ by their objects, a few options and the sample
// settings. The last four have neither object nor verb, so they call c directly and list what they
// take in full. A new tool of the iproute2 kind fits family if "tool object verb settings"
// describes its lines.
std::vector<CommandRecord> networkFamily() {
  std::vector<CommandRecord> out;
  // Six family records and four others make the ten reserved. Here and in the functions below,
  // reserve is a capacity and not a limit: when a tool is added without raising the number, the
  // vector grows and moves its records, which costs time but changes no result. For the same
  // reason no pointer into out should be kept between two additions.
  out.reserve(10);
  // The records are passed as arguments instead of building the vector from a braced list, because
  // the elements of an initializer_list are const and would have to be copied, with their vectors
  // of options and roles. As arguments they are temporaries that can be moved.
  appendAll(
      out,
      family("devlink", "Règle les cartes réseau avancées (ports, partage, alertes de santé, mémoire de la carte).",
             "carte réseau port santé switch smartnic",
             {{"dev", "l'appareil entier"},
              {"port", "ses ports"},
              {"sb", "sa mémoire de paquets partagée"},
              {"monitor", "suit ses changements en direct"},
              {"dpipe", "ses tables de traitement des paquets"},
              {"resource", "ses ressources"},
              {"region", "ses zones de mémoire lisibles"},
              {"health", "ses alertes de santé"},
              {"trap", "les paquets qu'il renvoie au système"},
              {"lc", "ses cartes de ligne"},
              {"rate", "ses limites de débit"}},
             {o("-s --statistics", "Ajoute les compteurs"), o("-n --no-nice-names", "Noms bruts des ports", hidden),
              o("-v --verbose", "Plus de détails", hidden), o("-i --iec", "Débits en unités de 1024", hidden),
              o("-N -Netns", "Dans cet espace réseau", val("espace", "ns1") + hidden)},
             "pci/0000:01:00.0", sudo),
      family("rdma", "Règle les cartes RDMA (InfiniBand, RoCE) : appareils, liens, ressources, compteurs.",
             "rdma infiniband roce carte réseau",
             {{"dev", "l'appareil"},
              {"link", "ses ports"},
              {"resource", "ses ressources en usage"},
              {"res", "ses ressources en usage"},
              {"system", "les réglages de tout le système"},
              {"statistic", "ses compteurs"},
              {"monitor", "suit ses changements en direct"}},
             {o("-d --details -details", "Ajoute le détail"), o("-r --raw", "Détails du pilote, bruts", hidden)},
             "link mlx5_0/1"),
      family("dcb", "Règle le partage du débit d'une carte réseau entre les sortes de trafic (DCB).",
             "dcb carte réseau priorité débit trafic",
             {{"app", "les priorités par application"},
              {"buffer", "la mémoire des files"},
              {"dcbx", "la négociation avec le switch"},
              {"ets", "le partage du débit"},
              {"maxrate", "le débit maximal par classe"},
              {"pfc", "les pauses par priorité"}},
             {o("-s --statistics", "Ajoute les compteurs"),
              o("-n --netns", "Dans cet espace réseau", val("espace", "ns1") + hidden),
              o("-i --iec", "Débits en unités de 1024", hidden), o("-N --Numeric", "Nombres sans noms", hidden)},
             "dev eth0", sudo),
      family("vdpa", "Gère les cartes virtuelles vDPA données aux machines virtuelles.", "vdpa virtio carte virtuelle",
             {{"dev", "les cartes vDPA"}, {"mgmtdev", "les appareils qui les créent"}}, {}, "vdpa0", sudo),
      family("tipc", "Règle le réseau de grappe TIPC (liens, nœuds, porteurs).", "tipc grappe cluster lien",
             {{"bearer", "les porteurs"},
              {"link", "les liens"},
              {"media", "les supports"},
              {"nametable", "la table des noms"},
              {"node", "le nœud"},
              {"socket", "les prises"},
              {"peer", "les voisins"}},
             {}, "monitor"),
      family("bridge", "Affiche ou règle les ponts réseau du noyau : ports, adresses apprises, VLAN.",
             "pont bridge vlan fdb switch",
             {{"link", "les ports du pont"},
              {"fdb", "les adresses apprises"},
              {"mdb", "les groupes de diffusion"},
              {"vlan", "les VLAN"},
              {"vni", "les numéros VXLAN"},
              {"monitor", "suit les changements en direct"}},
             {o("-s --statistics", "Ajoute les compteurs"), o("-d --details", "Ajoute le détail", hidden),
              o("-c --color", "En couleurs", hidden)},
             "dev eth0"));
  // From here on the records do not pass through family, so they get none of its shared options:
  // lnstat's -j is written out for that reason. Its letters also have other meanings than in the
  // family (-s takes a level for the column titles, where the family tools use it for counters),
  // so adding the shared list to it would be wrong.
  out.push_back(c("Réseau", "lnstat", "Affiche en continu les compteurs réseau du noyau (/proc/net/stat).",
                  "compteurs réseau noyau statistiques",
                  {o("-c --count", "Nombre d'affichages (-1 : sans fin)", val("nombre", "10")),
                   o("-i --interval", "Secondes entre deux affichages", val("secondes", "1")),
                   o("-f --file", "Fichier de compteurs", val("nom", "rt_cache")),
                   o("-k --keys", "Compteurs à montrer", val("clés", "arp_cache:entries")),
                   o("-s --subject", "Titres des colonnes (0 : aucun)", val("niveau", "1") + hidden),
                   o("-d --dump", "Liste les compteurs disponibles"), o("-j --json", "Au format JSON", hidden),
                   o("-w --width", "Largeur des colonnes", val("largeur", "10") + hidden)},
                  {}, man("lnstat")));
  // The cards role is many without must, since arpd can be started with no interface named. It
  // carries sudo because the daemon works with the kernel's table of neighbours, which an ordinary
  // user cannot change.
  out.push_back(
      c("Réseau", "arpd", "Garde les adresses matérielles du réseau local dans une base, pour le noyau.",
        "arp voisins cache adresses",
        {o("-b", "Fichier de la base", val("fichier", "/var/tmp/arpd.db")), o("-l", "Affiche la base et s'arrête"),
         o("-a", "Questions envoyées avant d'abandonner", val("nombre", "3") + hidden),
         o("-k", "Sans interroger le noyau", hidden)},
        {arg("cards", "Cartes réseau", "eth0", many + noGlob)}, sudo + man("arpd")));
  // "file" is declared as an option although it has no dash: rtmon reads it as a keyword followed
  // by its value, as in "rtmon file /var/log/rtmon.log". Declared as a role, the word "file"
  // itself would be taken for the path. completeRecords uses the same dashless form for the
  // keywords of ip, such as encap, nhid and xdp.
  out.push_back(c("Réseau", "rtmon",
                  "Enregistre les changements d'adresses et de routes dans un fichier (ip monitor le relit).",
                  "routes journal changements réseau",
                  {o("file", "Fichier où écrire", val("fichier", "/var/log/rtmon.log"))}, {}, man("rtmon")));
  // The five kinds of probe (--tcp, --udp, --icmp, --arp, --tcp-connect) share the group name
  // "mode", because one run sends one kind. Another kind must carry the same name to count as an
  // alternative to these. Options that refine a probe, such as --flags or --icmp-type, stay
  // outside the group since they are written beside the mode: "nping --tcp --flags syn -p 80
  // example.org".
  out.push_back(
      c("Réseau", "nping", "Envoie des paquets choisis (TCP, UDP, ICMP, ARP) et montre les réponses.",
        "paquets ping tcp udp icmp test réseau",
        {o("-c --count", "Nombre de paquets par cible", val("nombre", "1")),
         o("--tcp", "Paquets TCP", group("mode")),
         o("--udp", "Paquets UDP", group("mode")),
         o("--icmp", "Paquets ICMP (ping)", group("mode")),
         o("--arp", "Paquets ARP", group("mode")),
         o("--tcp-connect", "Connexions TCP complètes (sans être administrateur)", group("mode")),
         o("-p --dest-port", "Ports visés", val("ports", "80", optional) + attached),
         o("-g --source-port", "Port de départ", val("port", "53") + hidden),
         o("--flags", "Drapeaux TCP", val("drapeaux", "syn") + hidden),
         o("--ttl", "Durée de vie des paquets (nombre de routeurs)", val("nombre", "64") + hidden),
         o("--icmp-type", "Sorte de message ICMP", val("sorte", "echo") + hidden),
         o("--delay", "Pause entre deux paquets", val("durée", "1s")),
         o("--rate", "Paquets par seconde", val("nombre", "10") + hidden),
         o("-e --interface", "Carte réseau", val("carte", "eth0") + hidden),
         o("--data-string", "Texte mis dans les paquets", val("texte", "test") + hidden),
         o("--echo-server", "Serveur d'écho, avec ce mot de passe", val("mot de passe", "secret") + hidden),
         o("--echo-client", "Client d'un serveur d'écho, avec ce mot de passe", val("mot de passe", "secret") + hidden),
         o("-v -vv -vvv --verbose", "Plus de détails", hidden),
         o("-q", "Moins de messages", hidden),
         o("-H --hide-sent", "Sans les paquets envoyés", hidden)},
        {arg("targets", "Machines visées", "example.org", many + noGlob)}, man("nping")));
  return out;
}

// Many of these tools start another program or act on a device. Where one starts a program, its
// last role comes from program(), which covers the rest of the line; a role placed after it would
// have no word left, except in taskset, where an option takes the program away. Notices are
// attached either to one option with warnText or to the whole command with check, depending on
// what makes the line risky.
std::vector<CommandRecord> systemTools() {
  std::vector<CommandRecord> out;
  out.reserve(32);
  // The category text is repeated as a literal in perfTools and in moreSubcommands (btrfs, lvm
  // lvpoll), outside the reach of this variable. If the wording changes here it has to change
  // there as well, so that these tools still share one category.
  const char* sys = "Système et disques";
  // The namespace options take an optional value: "-n" alone creates a new network, while
  // "--net=file" also ties it to a file. Without optional, "unshare -n bash" would read bash as
  // that file and leave no program. Their sample is empty for the same reason, as the bare option
  // is the usual form. The program itself is not required: unshare starts a shell when none is
  // given.
  out.push_back(
      c(sys, "unshare", "Lance un programme dans des espaces séparés du reste du système (conteneur à la main).",
        "espace noms namespace conteneur isoler",
        {o("-f --fork", "Lance le programme comme nouveau processus"),
         o("-p --pid", "Ses propres numéros de processus", val("fichier", "", optional)),
         o("-m --mount", "Ses propres montages", val("fichier", "", optional)),
         o("-u --uts", "Son propre nom de machine", val("fichier", "", optional)),
         o("-n --net", "Son propre réseau (vide)", val("fichier", "", optional)),
         o("-i --ipc", "Sa propre mémoire partagée", val("fichier", "", optional)),
         o("-U --user", "Ses propres utilisateurs", val("fichier", "", optional)),
         o("-C --cgroup", "Ses propres groupes de contrôle", val("fichier", "", optional) + hidden),
         o("-T --time", "Ses propres horloges", val("fichier", "", optional) + hidden),
         o("-r --map-root-user", "Vous y êtes administrateur (root)"),
         o("-c --map-current-user", "Vous y gardez votre numéro", hidden),
         o("--map-auto", "Donne des numéros d'utilisateurs de plus", hidden),
         o("--mount-proc", "Monte un /proc à lui", val("dossier", "", optional)),
         o("--kill-child", "Arrête le programme quand unshare s'arrête", val("signal", "", optional) + hidden),
         o("--propagation", "Partage des montages", val("mode", "private") + hidden),
         o("-R --root", "Dossier racine du programme", val("dossier", "/srv/racine") + hidden),
         o("-w --wd", "Dossier de travail", val("dossier", "/") + hidden),
         o("--boottime", "Décale l'horloge depuis le démarrage (secondes)", val("secondes", "300") + hidden),
         o("--monotonic", "Décale l'horloge monotone (secondes)", val("secondes", "300") + hidden)},
        {program("Programme à lancer (un shell par défaut)", "bash")}, man("unshare")));
  // The four actions share a group because a run does one of them, while -n narrows the chosen
  // one: with 3:5 it concerns partitions 3, 4 and 5. The role accepts several words since partx
  // can be given a partition followed by the disk that holds it. -a, -d and -u act on the kernel's
  // view, which is why the record carries sudo.
  out.push_back(
      c(sys, "partx", "Dit au noyau quelles partitions un disque a, ou les affiche (sans rien écrire sur le disque).",
        "partitions noyau disque table",
        {o("-s --show", "Affiche les partitions", group("action")),
         o("-a --add", "Les fait connaître au noyau", group("action")),
         o("-d --delete", "Les fait oublier au noyau (le disque ne change pas)", group("action")),
         o("-u --update", "Met à jour ce que le noyau en sait", group("action")),
         o("-n --nr", "Seulement ces partitions (M:N, -1 : la dernière)", val("numéros", "3:5")),
         o("-o --output", "Colonnes", val("colonnes", "START,SIZE")),
         o("-g --noheadings", "Sans la ligne de titre", hidden), o("-b --bytes", "Tailles en octets", hidden),
         o("-t --type", "Sorte de table", val("sorte", "gpt") + hidden), o("-v --verbose", "Plus de détails", hidden)},
        {arg("targets", "Partition ou disque", "/dev/sda", must + many)}, sudo + man("partx")));
  // There are no roles, hence the empty braces after the options: both files that readprofile
  // reads are named through options, -m for the symbols and -p for the profile. A bare word on the
  // line therefore has no role to fill.
  out.push_back(c(sys, "readprofile", "Lit le profil du noyau : le temps passé dans chaque fonction.",
                  "profil noyau fonctions",
                  {o("-a --all", "Toutes les fonctions, même sans temps"), o("-v --verbose", "Plus de détails"),
                   o("-m --mapfile", "Table des symboles", val("fichier", "/boot/System.map")),
                   o("-p --profile", "Fichier du profil", val("fichier", "/proc/profile")),
                   o("-M --multiplier", "Règle la fréquence du profil", val("nombre", "20") + hidden),
                   o("-r --reset", "Remet le profil à zéro", hidden), o("-b --histbin", "Compteurs par case", hidden)},
                  {}, man("readprofile")));
  // The group holds the kinds of object, and the options outside it change what is printed about
  // them, so "ipcs -m -p" is a normal line and not a conflict. -i needs a kind beside it: shared
  // memory, queues and semaphores are numbered separately, so an identifier such as 0 can exist in
  // each of them.
  out.push_back(c(
      sys, "ipcs", "Liste la mémoire partagée, les files de messages et les sémaphores des programmes.",
      "mémoire partagée ipc sémaphores",
      {o("-m --shmems", "La mémoire partagée", group("kind")), o("-q --queues", "Les files de messages", group("kind")),
       o("-s --semaphores", "Les sémaphores", group("kind")), o("-a --all", "Tout (par défaut)", group("kind")),
       o("-l --limits", "Les limites"), o("-p --pid", "Les programmes qui s'en servent", hidden),
       o("-t --time", "Les dates d'usage", hidden), o("-u --summary", "Le résumé", hidden),
       o("-i --id", "Seulement cet élément", val("numéro", "0") + hidden), o("--human", "Tailles lisibles", hidden)},
      {}, man("ipcs")));
  // A limit option works in two ways, so its value is optional: "-n" shows the limit on open
  // files, "-n1024:4096" sets it to 1024 (soft) and 4096 (hard). If the value were compulsory, the
  // word after a bare "-n" would be swallowed as a limit. The target is either an existing process
  // through -p or the program in the last role; without either, prlimit deals with itself.
  out.push_back(c(sys, "prlimit",
                  "Affiche ou change les limites d'un programme (fichiers ouverts, mémoire, processus…).",
                  "limites ressources ulimit processus",
                  {o("-p --pid", "Processus visé", val("numéro", "1234")),
                   o("-n --nofile", "Fichiers ouverts (douce:dure)", val("limite", "1024:4096", optional)),
                   o("-u --nproc", "Processus de l'utilisateur", val("limite", "512", optional)),
                   o("--rss", "Mémoire utilisée", val("limite", "", optional)),
                   o("-t --cpu", "Temps de processeur, en secondes", val("limite", "10", optional)),
                   o("-v --as", "Mémoire adressable", val("limite", "", optional) + hidden),
                   o("-c --core", "Taille des fichiers core", val("limite", "0", optional) + hidden),
                   o("-f --fsize", "Taille des fichiers écrits", val("limite", "", optional) + hidden),
                   o("-s --stack", "Taille de la pile", val("limite", "", optional) + hidden),
                   o("-o --output", "Colonnes", val("colonnes", "RESOURCE,SOFT") + hidden),
                   o("--noheadings", "Sans la ligne de titre", hidden), o("--raw", "Sans mise en forme", hidden)},
                  {program("Programme à lancer avec ces limites", "sort gros.txt")}, man("prlimit")));
  // The warning hangs on -I and not on the command, because the other uses read the disk and write
  // an image, while -I goes the other way. The sample offset 1048576 is 1 MiB, that is 2048
  // sectors of 512 bytes, a usual place for a first partition; -o and -O count in bytes, so a
  // sector number must be multiplied first. "-" is accepted as the image and means standard
  // output.
  out.push_back(c(sys, "e2image",
                  "Copie les informations d'un système de fichiers ext2/3/4 dans une image (pour l'analyser).",
                  "ext4 image sauvegarde métadonnées",
                  {o("-r", "Image brute, de la taille du disque"), o("-Q", "Image au format QCOW2"),
                   o("-a", "Avec les données des fichiers, pas seulement leur description"),
                   o("-o", "Décalage de lecture, en octets", val("octets", "1048576")),
                   o("-O", "Décalage d'écriture, en octets", val("octets", "1048576")),
                   o("-I", "Remet une image sur le disque",
                     warnText("disk-overwrite", "Les informations de l'image remplacent celles du disque.")),
                   o("-p", "Montre l'avancement", hidden), o("-f", "Même si le système de fichiers est monté", hidden)},
                  {arg("source", "Partition ou image lue", "/dev/sda1", must),
                   arg("image", "Image écrite (- : la sortie)", "sda1.img", must + dash("la sortie standard"))},
                  man("e2image")));
  // -b changes how the range is read, not what is done with it, so it stays outside the action
  // group and goes with either -e or -d. The same number then means a block number instead of an
  // amount or address of memory, which is why its label speaks of counting.
  out.push_back(
      c(sys, "chmem", "Met en service ou retire des blocs de mémoire vive de la machine.", "mémoire ram blocs",
        {o("-e --enable", "Met ces blocs en service", group("action")),
         o("-d --disable", "Les retire du service", group("action")),
         o("-b --blocks", "Compte en numéros de blocs, pas en octets"), o("-v --verbose", "Plus de détails", hidden)},
        {arg("range", "Taille ou plage de mémoire", "1024", must)}, sudo + man("chmem")));
  // The order of the two roles decides the reading: in "setarch i386 bash", i386 fills the
  // architecture and bash begins the program, which takes the rest of the line. program() must
  // stay last. The architecture is not marked must, as setarch can be used for its options alone.
  out.push_back(c(sys, "setarch",
                  "Lance un programme comme sur une autre sorte de processeur, ou sans adresses au hasard.",
                  "architecture 32 bits processeur personnalité",
                  {o("-R --addr-no-randomize", "Sans adresses tirées au hasard"), o("--32bit", "Adresses sur 32 bits"),
                   o("-v --verbose", "Dit ce qui est fait", hidden),
                   o("-L --addr-compat-layout", "Ancienne disposition de la mémoire", hidden),
                   o("--list", "Liste les architectures", hidden), o("--uname-2.6", "Se dit noyau 2.6", hidden)},
                  {arg("arch", "Architecture", "i386"), program("Programme à lancer", "bash")}, man("setarch")));
  // --init-groups, --clear-groups and --groups share a group because each of them decides the
  // supplementary groups, and two of them would contradict each other. --groups shows how the
  // extras combine: its value, its group and hidden are joined with +. The sample "-all" is a
  // value although it starts with a dash; for capabilities the sign says remove.
  out.push_back(
      c(sys, "setpriv", "Lance un programme avec d'autres droits : utilisateur, groupes, capacités.",
        "droits utilisateur capacités privilèges",
        {o("--reuid", "Utilisateur", val("utilisateur", "1000")), o("--regid", "Groupe", val("groupe", "1000")),
         o("--init-groups", "Avec les groupes de cet utilisateur", group("groups")),
         o("--clear-groups", "Sans groupe de plus", group("groups")),
         o("--groups", "Avec ces groupes", val("groupes", "100") + group("groups") + hidden),
         o("--inh-caps", "Capacités héritées", val("capacités", "-all")),
         o("--bounding-set", "Capacités possibles", val("capacités", "-all") + hidden),
         o("--no-new-privs", "Le programme ne peut plus gagner de droits", hidden),
         o("-d --dump", "Affiche les droits actuels", hidden)},
        {program("Programme à lancer", "bash")}, man("setpriv")));
  // Both roles are required and their order is the meaning: new root first, then where the old one
  // goes. The samples belong together: with "." as the new root, "old_root" is a folder inside it,
  // and the kernel wants the old root to be placed beneath the new one.
  out.push_back(c(sys, "pivot_root", "Change le dossier racine du système (au démarrage ou dans un conteneur).",
                  "racine démarrage conteneur", {},
                  {arg("new", "Nouvelle racine", ".", must), arg("old", "Où mettre l'ancienne", "old_root", must)},
                  sudo + man("pivot_root")));
  // The line has two shapes. "taskset 0x3 make" fills mask and command; "taskset -p 0x3 1234" must
  // fill mask and pid. That is the work of replaces("command") on -p: it takes the program role
  // away so that 1234 reaches pid, which otherwise stands behind a role that covers the rest of
  // the line. The mask 0x3 is binary 11, processors 0 and 1; with -c the same choice is written
  // 0,1.
  out.push_back(c(sys, "taskset", "Affiche ou choisit les processeurs sur lesquels un programme tourne.",
                  "processeur cœurs affinité cpu",
                  {o("-p --pid", "Un processus déjà lancé", replaces("command")),
                   o("-c --cpu-list", "Processeurs donnés en liste (0,2-3)"),
                   o("-a --all-tasks", "Tous ses fils d'exécution", hidden)},
                  {arg("mask", "Processeurs (masque ou liste)", "0x3"), program("Programme à lancer", "make"),
                   arg("pid", "Numéro du processus", "1234")},
                  man("taskset")));
  // Detaching and listing exclude each other and share a group. -f, --show, -P and -r are left out
  // of it because attaching a file combines them, as in "losetup -fP --show disque.img". The
  // device role is not required for the same reason: with -f the tool finds a free device itself.
  out.push_back(c(
      sys, "losetup", "Fait d'un fichier image un disque (/dev/loopN), ou l'en détache.",
      "loop image disque monter fichier",
      {o("-f --find", "Prend le premier disque loop libre"), o("--show", "Affiche le nom du disque donné"),
       o("-d --detach", "Détache ce disque loop", group("action")),
       o("-D --detach-all", "Détache tous les disques loop", group("action")),
       o("-a --all", "Liste les disques loop en usage", group("action")), o("-l --list", "Liste en colonnes"),
       o("-P --partscan", "Lit aussi ses partitions"), o("-r --read-only", "En lecture seule"),
       o("-o --offset", "Commence à cet octet du fichier", val("octets", "1048576") + hidden),
       o("--sizelimit", "S'arrête à cette taille", val("octets", "") + hidden),
       o("-j --associated", "Les disques de ce fichier", val("fichier", "disque.img") + hidden)},
      {arg("device", "Disque loop", "/dev/loop0"), arg("file", "Fichier image", "disque.img")}, sudo + man("losetup")));
  // The data-loss notice belongs to -r alone, so listing or creating a device does not raise it.
  // The device is optional since "zramctl" by itself lists them and -f chooses a free one. -s sets
  // how much data the device can hold before compression, not the memory that it will use.
  out.push_back(
      c(sys, "zramctl", "Crée, règle ou liste les disques en mémoire compressée (zram, souvent pour le swap).",
        "zram mémoire compressée swap",
        {o("-f --find", "Prend le premier disque zram libre"), o("-s --size", "Taille", val("taille", "1G")),
         o("-a --algorithm", "Méthode de compression", val("méthode", "zstd")),
         o("-r --reset", "Vide et remet à zéro ce disque",
           warnText("data-loss", "Ce que le disque zram contient est perdu.")),
         o("-t --streams", "Nombre de fils de compression", val("nombre", "4") + hidden),
         o("-o --output", "Colonnes", val("colonnes", "NAME,DISKSIZE") + hidden),
         o("-n --noheadings", "Sans la ligne de titre", hidden), o("-b --bytes", "Tailles en octets", hidden)},
        {arg("device", "Disque zram", "/dev/zram0")}, sudo + man("zramctl")));
  // The sample filter "PID == 1" contains spaces and is still one value, so on a real line it has
  // to be quoted. -i and --summary work with or without a value, hence optional: a bare -i covers
  // both IPv4 and IPv6. There are no roles, as the selection is made with options.
  out.push_back(
      c(sys, "lsfd", "Liste les fichiers ouverts des programmes (le successeur de lsof).",
        "fichiers ouverts processus descripteurs lsof",
        {o("-p --pid", "Seulement ces processus", val("numéros", "1234")),
         o("-Q --filter", "Seulement les lignes qui vérifient cette expression", val("expression", "PID == 1")),
         o("-o --output", "Colonnes", val("colonnes", "PID,NAME")),
         o("-n --noheadings", "Sans la ligne de titre", hidden), o("-J --json", "Au format JSON", hidden),
         o("-r --raw", "Sans mise en forme", hidden), o("-u --notruncate", "Sans couper les colonnes", hidden),
         o("-i --inet", "Seulement les connexions réseau", val("4 ou 6", "", optional) + hidden),
         o("-H --list-columns", "Liste les colonnes", hidden),
         o("--summary", "Résumé par sorte de fichier", val("réglage", "", optional)),
         o("-C --counter", "Compte les lignes de ce filtre", val("nom:expression", "") + hidden)},
        {}, man("lsfd")));
  // The actions are written twice, once for the suggestions and once for the describer, and the
  // two lists must be kept equal: a word added to one of them would be proposed without a label,
  // or labelled without being proposed. The region options work together: --start 1G --length 32M
  // --areas 8 covers 32M from that point in eight zones of 4M each.
  out.push_back(c(sys, "dmstats", "Mesure les lectures et écritures de zones d'un disque du device-mapper (LVM…).",
                  "device-mapper statistiques disque lvm",
                  {o("--start", "Début de la zone", val("taille", "1G")),
                   o("--length --len", "Longueur de la zone", val("taille", "32M")),
                   o("--areas", "Découpe en tant de zones", val("nombre", "8")),
                   o("--segments", "Une zone par segment"), o("--filemap", "Zones des fichiers donnés"),
                   o("--alldevices", "Tous les disques", hidden), o("--allregions", "Toutes les zones", hidden),
                   o("--interval", "Secondes entre deux relevés", val("secondes", "1") + hidden),
                   o("--count", "Nombre de relevés", val("nombre", "5") + hidden),
                   o("--regionid", "Cette zone", val("numéro", "0") + hidden)},
                  {arg("action", "Action", "list",
                       must +
                           suggestions({{"create", "crée des zones mesurées"},
                                        {"delete", "les retire"},
                                        {"list", "les liste"},
                                        {"report", "affiche les mesures"},
                                        {"print", "affiche les compteurs bruts"},
                                        {"clear", "remet à zéro"}}) +
                           describe(named({{"create", "crée des zones mesurées"},
                                           {"delete", "les retire"},
                                           {"list", "les liste"},
                                           {"report", "affiche les mesures"},
                                           {"print", "affiche les compteurs bruts"},
                                           {"clear", "remet à zéro"}}))),
                   arg("devices", "Disques ou fichiers", "vg00/lvol1", many)},
                  sudo + man("dmstats")));
  // The devices are optional, and leaving them out widens the action instead of making the line
  // incomplete: the tool then handles the devices that it finds by itself. -d and -l take words
  // meant for the device-mapper and for LVM, so "retry" and "wholevg" are not options of this
  // record.
  out.push_back(
      c(sys, "blkdeactivate", "Démonte et arrête les disques virtuels (LVM, chiffrés, RAID logiciel).",
        "démonter désactiver lvm device-mapper",
        {o("-u --umount", "Démonte d'abord ce qui y est monté"),
         o("-d --dmoption", "Réglages du device-mapper (force, retry)", val("réglages", "retry")),
         o("-l --lvmoption", "Réglages de LVM (wholevg)", val("réglages", "wholevg")),
         o("-e --errors", "Montre les erreurs", hidden), o("-v --verbose", "Plus de détails", hidden)},
        {arg("devices", "Disques (tous par défaut)", "/dev/vg/lvol0", many)},
        sudo + man("blkdeactivate") + check([](const ParseContext&) {
          // The parse context is unnamed because the notice does not depend on the options or on
          // the devices named. The vector type is spelled out since a lambda cannot deduce its
          // return type from a bare braced list; wipedSlots and cmpSecrets, which declare their
          // return type, can return plain braces.
          return std::vector<Notice>{
              warn("devices-deactivated", "Les disques arrêtés ne sont plus lisibles : ce qui s'en sert s'arrête.")};
        })));
  // Terminal, speed and terminal type share one role with many, because agetty accepts the speed
  // before or after the terminal name; three separate roles would label "9600 ttyS1" wrongly. The
  // role is must because the line to open has to be named. In the sample "ttyS1 9600", both words
  // land in it.
  out.push_back(
      c(sys, "agetty", "Ouvre une invite de connexion sur un terminal ou une ligne série (lancé par systemd).",
        "connexion terminal série console login",
        {o("-L --local-line", "Ligne locale, sans surveiller la porteuse"),
         o("-8 --8bits", "Caractères sur 8 bits", hidden),
         o("-a --autologin", "Connecte cet utilisateur sans mot de passe", val("utilisateur", "moi") + hidden),
         o("-t --timeout", "Abandonne après tant de secondes", val("secondes", "60")),
         o("-w --wait-cr", "Attend un retour chariot", hidden),
         o("-I --init-string", "Texte envoyé au modem", val("texte", "ATZ") + hidden),
         o("-s --keep-baud", "Garde la vitesse", hidden),
         o("-m --extract-baud", "Lit la vitesse donnée par le modem", hidden),
         o("--noclear", "Sans effacer l'écran", hidden)},
        {arg("words", "Terminal, vitesse et sorte de terminal", "ttyS1 9600", must + many + noGlob)},
        sudo + man("agetty")));
  // Signals are written as options, so each one offered has its own entry, and they share a group
  // since one signal is sent per run. "-KILL" and "-9" are two spellings in one entry. It alone
  // carries the force-kill notice: a process cannot catch KILL, so it has no chance to save
  // anything, whereas TERM and HUP can be handled and STOP can be undone with CONT.
  out.push_back(c(
      sys, "skill", "Envoie un signal aux programmes de ces utilisateurs, terminaux ou noms (plutôt pkill).",
      "signal arrêter utilisateur terminal",
      {o("-u --user", "De cet utilisateur", val("utilisateur", "alice", many)),
       o("-t --tty", "De ce terminal", val("terminal", "pts/1", many)),
       o("-c --command", "De ce nom", val("nom", "firefox", many)),
       o("-p --pid", "Ce processus", val("numéro", "1234", many) + hidden),
       o("-n --no-action", "Montre seulement ce qui serait fait", hidden),
       o("-v --verbose", "Dit ce qui est fait", hidden), o("-l --list", "Liste les signaux", hidden),
       o("-KILL -9", "Signal KILL : arrêt forcé",
         group("signal") + warnText("force-kill", "Les programmes n'ont pas le temps d'enregistrer leur travail.")),
       o("-STOP", "Signal STOP : met en pause", group("signal")), o("-CONT", "Signal CONT : reprend", group("signal")),
       o("-HUP", "Signal HUP : relit sa configuration", group("signal")),
       o("-TERM", "Signal TERM : demande de s'arrêter", group("signal"))},
      {arg("targets", "Utilisateurs, terminaux, noms ou numéros", "alice", many + noGlob)},
      man("skill") + check([](const ParseContext&) {
        // This notice comes with the command whatever its words are, in addition to the one on
        // -KILL, because the targets are chosen by user, terminal or name and one word can match
        // many processes. snice selects in the same way but only changes priorities, and has no
        // such check.
        return std::vector<Notice>{
            warn("broad-process-match", "Tous les programmes de ces utilisateurs ou terminaux sont visés.")};
      })));
  // The priority is not an option: "+7" starts with a plus, so it reaches the role like the names
  // after it. One role with many therefore holds both, as in "+7 alice", and its label has to
  // explain the order. A larger number gives the process less priority, as with nice.
  out.push_back(c(sys, "snice",
                  "Change la priorité des programmes de ces utilisateurs, terminaux ou noms (plutôt renice).",
                  "priorité nice utilisateur",
                  {o("-u --user", "De cet utilisateur", val("utilisateur", "alice", many)),
                   o("-t --tty", "De ce terminal", val("terminal", "pts/1", many)),
                   o("-c --command", "De ce nom", val("nom", "firefox", many)),
                   o("-p --pid", "Ce processus", val("numéro", "1234", many) + hidden),
                   o("-n --no-action", "Montre seulement ce qui serait fait", hidden)},
                  {arg("targets", "Priorité (+N : moins prioritaire) et cibles", "+7", many + noGlob)}, man("snice")));
  // The applet is treated as a started program, so "busybox ls -l" gives -l to ls and not to
  // busybox. The two options of the record are those that come in place of an applet name.
  out.push_back(c(sys, "busybox", "Lance l'un des petits outils réunis dans busybox (ls, sh, wget…).",
                  "busybox outils embarqué",
                  {o("--list", "Liste les outils inclus"), o("--install", "Crée un lien par outil", hidden)},
                  {program("Outil et ses arguments", "ls -l")}, man("busybox")));
  return out;
}

// systemd-cryptenroll --wipe-slot: the slots named lose their key; "empty" only clears unused ones.
std::vector<Notice> wipedSlots(const ParseContext& ctx) {
  // It stops at the first value that is not exactly "empty" and gives one notice however many
  // slots are named. "--wipe-slot=empty" gives none, while a slot number or a kind such as
  // "password" gives the danger. A list that arrives as one text, "empty,0" for instance, differs
  // from "empty" and is reported too, which is the cautious reading.
  for (const auto& v : ctx.args("--wipe-slot"))
    if (v != "empty")
      return {danger("key-slot-wipe",
                     "Les clés de ces emplacements sont effacées : gardez une autre façon d'ouvrir le disque.")};
  // Reached when the option is absent, as the loop then has nothing to visit, and when its values
  // are all "empty". An empty vector means no notice.
  return {};
}

// Most of the tools here read, convert or test, and carry no sudo; it is set on
// systemd-cryptenroll, which changes the header of a disk, and on systemd-sysctl, which writes
// kernel settings. The tools that work by verb name that role "action" and keep a suggestions list
// and a describer list that have to stay equal.
std::vector<CommandRecord> systemdTools() {
  std::vector<CommandRecord> out;
  out.reserve(12);
  // The same category text appears as a literal in smallTools and as another local variable in
  // moreSubcommands, so a change of wording has to be made in the three places.
  const char* svc = "Services et journaux";
  // A worked case: "-p /mnt/disque" gives mnt-disque, because the leading slash is dropped and the
  // inner one becomes a dash; with --suffix mount it gives mnt-disque.mount, the unit name that
  // systemd expects for that mount point. -u goes back the other way. That is why the sample role
  // is a path and the sample suffix is "mount".
  out.push_back(c(svc, "systemd-escape", "Transforme un texte ou un chemin en nom utilisable pour une unité systemd.",
                  "unité nom échapper chemin",
                  {o("-p --path", "Le texte est un chemin"), o("-u --unescape", "Fait l'inverse : retrouve le texte"),
                   o("--suffix", "Ajoute ce suffixe (service, mount…)", val("suffixe", "mount")),
                   o("--template", "Nom d'instance de ce modèle", val("modèle", "getty@.service")),
                   o("--instance", "Seulement la partie instance (avec -u)", hidden),
                   o("-m --mangle", "Corrige un nom d'unité", hidden)},
                  {arg("texts", "Textes", "/mnt/disque", must + many + noGlob)}, man("systemd-escape")));
  // The action is required, but the files are not, since list and setup work without one. As
  // encrypt and decrypt read one file and write another, the role takes several words and their
  // order is the direction. An action that is not in the two lists is still accepted by the
  // describer; it simply gets no label.
  out.push_back(c(svc, "systemd-creds", "Chiffre, déchiffre ou liste les secrets donnés aux services.",
                  "secret chiffrer service identifiants",
                  {o("--name", "Nom du secret", val("nom", "motdepasse") + hidden),
                   o("--with-key", "Clé utilisée", val("clé", "host") + hidden),
                   o("-p --pretty", "Sortie à coller dans une unité", hidden)},
                  {arg("action", "Action", "list",
                       must +
                           suggestions({{"list", "liste les secrets du service"},
                                        {"cat", "affiche un secret"},
                                        {"encrypt", "chiffre"},
                                        {"decrypt", "déchiffre"},
                                        {"setup", "prépare la clé de la machine"}}) +
                           describe(named({{"list", "liste les secrets du service"},
                                           {"cat", "affiche un secret"},
                                           {"encrypt", "chiffre"},
                                           {"decrypt", "déchiffre"},
                                           {"setup", "prépare la clé de la machine"}}))),
                   arg("files", "Fichiers", "secret.cred", many)},
                  man("systemd-creds")));
  // The command's check calls wipedSlots, which looks the option up by the spelling "--wipe-slot";
  // renaming the option here without changing it there would silence the notice. The sample value
  // "empty" is the one that raises nothing. The options that add a key and the one that wipes
  // slots can share a line, which is how a key is replaced, so they are not in a common group.
  out.push_back(c(svc, "systemd-cryptenroll",
                  "Ajoute ou retire une façon d'ouvrir un disque chiffré (puce TPM2, clé FIDO2, mot de passe).",
                  "chiffrement luks tpm2 fido2 déverrouiller",
                  {o("--tpm2-device", "Puce TPM2 (auto : celle de la machine)", val("appareil", "auto")),
                   o("--fido2-device", "Clé FIDO2", val("appareil", "auto")),
                   o("--pkcs11-token-uri", "Carte à puce", val("adresse", "auto")),
                   o("--password", "Ajoute un mot de passe"), o("--recovery-key", "Ajoute une clé de secours"),
                   o("--wipe-slot", "Efface ces emplacements de clé", val("emplacements", "empty")),
                   o("--tpm2-pcrs", "Mesures du démarrage exigées", val("liste", "7") + hidden),
                   o("--tpm2-public-key", "Clé publique des mesures signées", val("fichier", "pcr.pem") + hidden),
                   o("--tpm2-signature", "Signature des mesures", val("fichier", "pcr.json") + hidden),
                   o("--tpm2-with-pin", "Demande aussi un code", val("yes ou no", "yes") + hidden)},
                  {arg("device", "Disque chiffré", "/dev/sda2", must)},
                  sudo + man("systemd-cryptenroll") + check(wipedSlots)));
  // The kinds of difference form one value separated by commas, "overridden,extended", so they are
  // a single word for the parser. The folders are optional because without them the usual
  // configuration folders are compared.
  out.push_back(c(svc, "systemd-delta",
                  "Montre les fichiers de configuration de systemd remplacés ou complétés par d'autres.",
                  "configuration remplacé surcharge drop-in",
                  {o("-t --type", "Sortes de différences", val("sortes", "overridden,extended")),
                   o("--diff", "Avec les différences", val("yes ou no", "yes") + hidden),
                   o("--no-pager", "Affiche tout d'un coup", hidden)},
                  {arg("prefixes", "Dossiers à comparer", "/etc", many)}, man("systemd-delta")));
  out.push_back(c(svc, "systemd-cat", "Envoie la sortie d'une commande dans le journal de systemd.",
                  "journal sortie enregistrer",
                  {o("-t --identifier", "Nom sous lequel écrire", val("nom", "monscript")),
                   o("-p --priority", "Importance des messages", val("niveau", "info")),
                   o("--level-prefix", "Lit l'importance au début des lignes", val("yes ou no", "yes") + hidden)},
                  {program("Commande dont la sortie va au journal", "ls")}, man("systemd-cat")));
  // The question is a single role without many, so a text with spaces has to be one quoted word,
  // as the sample suggests. The sample timeout of 0 means waiting without limit, not giving up at
  // once. --echo has an optional value because the bare option already means that the typed text
  // is shown.
  out.push_back(
      c(svc, "systemd-ask-password", "Demande un mot de passe, sur le terminal ou par les agents de systemd.",
        "mot de passe demander",
        {o("--timeout", "Attente au plus, en secondes", val("secondes", "0")),
         o("--no-tty", "Sans demander sur le terminal", hidden), o("-n", "Sans fin de ligne après la réponse"),
         o("--echo", "Montre ce qui est tapé", val("yes, no ou masked", "", optional) + hidden),
         o("--id", "Nom de la demande", val("nom", "demande") + hidden),
         o("--keyname", "Garde la réponse sous ce nom", val("nom", "disque") + hidden)},
        {arg("message", "Question posée", "Mot de passe :")}, man("systemd-ask-password")));
  // Both -a and --inetd decide how the program receives the connection. Without them the program
  // is started once and gets the listening socket, so a plain tool such as the sample cat is
  // really useful only when those options hand it the connection itself.
  out.push_back(c(svc, "systemd-socket-activate",
                  "Écoute un port et lance le programme à la première connexion (pour tester un service).",
                  "socket port activation tester",
                  {o("-l --listen", "Adresse ou port écouté", val("adresse", "2000")),
                   o("-a --accept", "Un programme par connexion"), o("-d --datagram", "En UDP", hidden),
                   o("-E --setenv", "Variable donnée au programme", val("variable", "X=1") + hidden),
                   o("--inetd", "À la façon d'inetd", hidden)},
                  {program("Programme à lancer", "cat")}, man("systemd-socket-activate")));
  // The files are optional: when none is given, the tool goes through the sysctl.d folders.
  // --prefix filters the settings by their path, "/net/ipv4", and not the files. sudo is there
  // because the values are written to the running kernel.
  out.push_back(c(svc, "systemd-sysctl", "Applique les réglages du noyau des fichiers sysctl.d.",
                  "noyau réglages sysctl",
                  {o("--prefix", "Seulement ces réglages", val("préfixe", "/net/ipv4") + hidden),
                   o("--cat-config", "Affiche les fichiers lus")},
                  {arg("files", "Fichiers", "/etc/sysctl.d/99-local.conf", many)}, sudo + man("systemd-sysctl")));
  // The file options each name one component of a boot image, and the measurement depends on their
  // contents, so leaving out one that the real image holds gives other values. --linux is the one
  // shown; the rest are hidden. The private key serves "sign", as "calculate" works without it.
  // The three actions are listed twice and have to stay the same in both lists.
  out.push_back(
      c(svc, "systemd-measure", "Calcule ou signe les mesures qu'un noyau donnera à la puce TPM2.",
        "tpm2 mesure signature démarrage",
        {o("--linux", "Noyau", val("fichier", "vmlinuz")),
         o("--osrel", "Fichier os-release", val("fichier", "os-release") + hidden),
         o("--cmdline", "Ligne de commande du noyau", val("fichier", "cmdline") + hidden),
         o("--initrd", "Image de démarrage", val("fichier", "initrd") + hidden),
         o("--private-key", "Clé de signature", val("fichier", "clé.pem") + hidden),
         o("--public-key", "Clé publique", val("fichier", "pub.pem") + hidden),
         o("--dtb", "Arbre des périphériques", val("fichier", "machine.dtb") + hidden),
         o("--splash", "Image de démarrage affichée", val("fichier", "splash.bmp") + hidden),
         o("--pcrpkey", "Clé publique des mesures", val("fichier", "pub.pem") + hidden),
         o("--bank", "Sorte d'empreinte", val("nom", "sha256") + hidden),
         o("-j --json", "Au format JSON", val("mode", "", optional) + hidden)},
        {arg("action", "Action", "calculate",
             must + suggestions({{"calculate", "calcule"}, {"sign", "signe"}, {"status", "affiche l'état"}}) +
                 describe(named({{"calculate", "calcule"}, {"sign", "signe"}, {"status", "affiche l'état"}})))},
        man("systemd-measure")));
  return out;
}

// These records carry no sudo, since they work on the user's own files. lzop and pv accept "-"
// among their files as standard input, declared with dash; the zip tools here have no such
// declaration, and funzip reads its input when no archive is named.
std::vector<CommandRecord> fileTools() {
  std::vector<CommandRecord> out;
  out.reserve(8);
  const char* arch = "Archives";
  // The listing styles share a group because one is chosen at a time. -h and -t are outside it:
  // they add a title line and totals to the chosen style, as in "zipinfo -m -h archive.zip". The
  // second role holds patterns that zipinfo compares with names inside the archive, so "*.txt" is
  // not meant for the shell to replace by files of the current folder.
  out.push_back(
      c(arch, "zipinfo", "Liste en détail le contenu d'une archive zip (droits, tailles, taux).",
        "zip contenu lister archive",
        {o("-1", "Seulement les noms", group("format")),
         o("-2", "Les noms, avec titre et total", group("format") + hidden),
         o("-s", "Format court, comme ls -l (par défaut)", group("format")),
         o("-m", "Format moyen, avec le taux de compression", group("format")),
         o("-l", "Format long, avec les tailles compressées", group("format")),
         o("-v", "Tout ce que l'archive dit", group("format")), o("-h", "La ligne de titre"), o("-t", "Les totaux"),
         o("-T", "Dates triables (aaaammjj.hhmmss)"), o("-z", "Le commentaire de l'archive", hidden),
         o("-M", "Page par page", hidden)},
        {arg("archive", "Archive", "archive.zip", must), arg("files", "Fichiers de l'archive", "*.txt", many + noGlob)},
        man("zipinfo")));
  out.push_back(c(arch, "funzip", "Décompresse le premier fichier d'une archive zip (ou gzip) vers la sortie.",
                  "zip décompresser sortie",
                  {o("-password", "Mot de passe de l'archive", val("mot de passe", "secret") + hidden)},
                  {arg("archive", "Archive (l'entrée par défaut)", "archive.zip")}, man("funzip")));
  // -w reverses the direction. Without it the comments go to the output; with it they are read
  // from the input and put in the archive. The usual sequence is to write them to a file, edit it,
  // and feed it back with -w, so the archive role is required in both cases.
  out.push_back(c(arch, "zipnote", "Affiche les commentaires d'une archive zip, ou les y écrit (-w).",
                  "zip commentaire",
                  {o("-w", "Écrit les commentaires lus sur l'entrée"),
                   o("-b", "Dossier de travail", val("dossier", "/tmp") + hidden)},
                  {arg("archive", "Archive", "archive.zip", must)}, man("zipnote")));
  // -p takes an optional, attached value: "-pdossier" names a folder, while a bare -p stands for
  // the current one. If the value could be a separate word, "lzop -p notes.txt" would lose its
  // file to the option. -U and -k contradict each other and -k is the default, so the originals
  // stay unless -U is given.
  out.push_back(c(arch, "lzop", "Compresse ou décompresse des fichiers .lzo (très rapide, moins serré que gzip).",
                  "lzo compresser décompresser",
                  {o("-d --decompress --uncompress", "Décompresse", group("action")),
                   o("-l --list", "Liste les tailles et le taux", group("action")),
                   o("-t --test", "Vérifie les fichiers compressés", group("action")),
                   o("-x --extract", "Décompresse dans le dossier courant", group("action")),
                   o("-c --stdout --to-stdout", "Écrit sur la sortie, garde les fichiers"),
                   o("-o --output", "Fichier à écrire", val("fichier", "sortie.lzo")),
                   o("-f --force", "Remplace les fichiers qui existent déjà"),
                   o("-U --unlink --delete", "Supprime les fichiers d'origine une fois faits"),
                   o("-k --keep", "Garde les fichiers d'origine (par défaut)", hidden),
                   o("-v --verbose", "Plus de détails"),
                   o("-q --quiet --silent", "Sans messages", hidden),
                   o("-1 --fast", "Rapide", group("level") + hidden),
                   o("-9 --best", "Plus serré", group("level") + hidden),
                   o("-p --path", "Dossier où écrire", val("dossier", "", optional) + attached + hidden),
                   o("-S --suffix", "Suffixe au lieu de .lzo", val("suffixe", ".lzo") + hidden),
                   o("-r --recursive", "Dans les dossiers", hidden),
                   o("-n --name", "Reprend le nom d'origine", hidden),
                   o("-N --no-name", "Sans le nom d'origine", hidden),
                   o("-P", "Reprend le nom et le chemin d'origine", hidden),
                   o("--ls", "Liste comme ls -l", hidden),
                   o("--info", "Informations sur les fichiers", hidden),
                   o("--sysinfo", "Informations sur le système", hidden)},
                  {arg("files", "Fichiers", "notes.txt", many + dash("l'entrée standard"))}, man("lzop")));
  // -s matters when the input is a pipe: pv cannot know the total there, so it has no percentage
  // and no remaining time to show. With the samples, 1G at a limit of 1M per second takes 1024
  // seconds, about 17 minutes. The display options -p, -t, -e, -r and -b combine freely, which is
  // why they share no group.
  out.push_back(c(
      arch, "pv", "Passe des données d'un côté à l'autre en montrant l'avancement, le débit et le temps restant.",
      "progression débit avancement copie",
      {o("-p --progress", "La barre d'avancement"), o("-t --timer", "Le temps passé"),
       o("-e --eta", "Le temps restant"), o("-r --rate", "Le débit"), o("-b --bytes", "Les octets passés"),
       o("-n --numeric", "Des pourcentages en chiffres, pour un script"), o("-q --quiet", "Rien d'affiché"),
       o("-s --size", "Taille attendue", val("taille", "1G")),
       o("-L --rate-limit", "Débit au plus", val("débit", "1M")),
       o("-N --name", "Nom montré devant la barre", val("nom", "copie")),
       o("-l --line-mode", "Compte des lignes, pas des octets", hidden),
       o("-E -EE --skip-errors", "Saute les erreurs de lecture", hidden),
       o("-d --watchfd", "Suit les fichiers ouverts par ce processus", val("processus", "1234")),
       o("-c --cursor", "Place la barre à sa ligne", hidden), o("-W --wait", "Attend les premières données", hidden),
       o("-S --stop-at-size", "S'arrête à la taille donnée", hidden), o("-f --force", "Même sans terminal", hidden),
       o("-i --interval", "Secondes entre deux mises à jour", val("secondes", "1") + hidden)},
      {arg("files", "Fichiers lus (l'entrée par défaut)", "image.iso", many + dash("l'entrée standard"))}, man("pv")));
  return out;
}

std::vector<CommandRecord> accountTools() {
  std::vector<CommandRecord> out;
  out.reserve(6);
  const char* users = "Droits et utilisateurs";
  // The two format options have different closed lists: JSON can be written but is absent from the
  // formats read, so the input list has two entries against three for the output. A format added
  // to the tool has to be placed in the right list, or in both.
  out.push_back(c(
      users, "cvtsudoers", "Convertit le fichier sudoers en un autre format (JSON, LDIF) ou en filtre des règles.",
      "sudoers convertir json ldap",
      {o("-f --output-format", "Format écrit",
         val("format", "json", choices({{"json", "JSON"}, {"ldif", "LDIF, pour LDAP"}, {"sudoers", "sudoers"}}))),
       o("-i --input-format", "Format lu", val("format", "ldif", choices({{"ldif", "LDIF"}, {"sudoers", "sudoers"}}))),
       o("-o --output", "Fichier écrit", val("fichier", "sudoers.json")),
       o("-m --match", "Seulement les règles de cet utilisateur ou de cette machine", val("filtre", "user=alice")),
       o("-b --base", "Base LDAP", val("base", "ou=SUDOers,dc=example,dc=org")),
       o("-e --expand-aliases", "Remplace les alias par ce qu'ils valent", hidden),
       o("-p --prune-matches", "Avec -m, retire ce qui ne correspond pas", hidden),
       o("-d --defaults", "Seulement ces réglages", val("sortes", "all") + hidden),
       o("-c --config", "Fichier de configuration", val("fichier", "/etc/cvtsudoers.conf") + hidden)},
      {arg("files", "Fichiers sudoers lus", "/etc/sudoers", many)}, man("cvtsudoers")));
  // The same role means two things: a session to replay, or, after -l, a search such as "user
  // alice". Search expressions have a variable number of words, so the role is many and its label
  // names both uses. sudo is needed because the recorded sessions belong to root.
  out.push_back(c(users, "sudoreplay", "Liste ou rejoue les sessions enregistrées par sudo.",
                  "sudo session journal rejouer",
                  {o("-l", "Liste les sessions (avec une recherche)"),
                   o("-d --directory", "Dossier des sessions", val("dossier", "/var/log/sudo-io") + hidden),
                   o("-s --speed", "Vitesse de lecture", val("facteur", "2") + hidden),
                   o("-m --max-wait", "Pause au plus, en secondes", val("secondes", "2") + hidden)},
                  {arg("words", "Session, ou recherche (user, command, cwd…)", "user alice", many + noGlob)},
                  sudo + man("sudoreplay")));
  // There is no sudo extra here, on purpose of the tool itself: sudoedit asks for the rights on
  // its own and runs the editor as the calling user on a copy. Putting sudo in front would make
  // the editor run as root, which is what the tool is there to avoid.
  out.push_back(c(users, "sudoedit",
                  "Modifie un fichier protégé avec votre éditeur, sur une copie remise en place ensuite.",
                  "modifier fichier administrateur éditeur",
                  {o("-u --user", "En tant que cet utilisateur", val("utilisateur", "www-data")),
                   o("-g --group", "Avec ce groupe", val("groupe", "audio"))},
                  {arg("files", "Fichiers à modifier", "/etc/hosts", must + many)}, man("sudoedit")));
  // The category is an argument of each record, so this tool can stand under SSH although its
  // neighbours in the function are about accounts. -4 and -6 share the "version" group as they
  // exclude each other. -H hashes the names in the output, so the lines can go into a known_hosts
  // file that hides which machines it lists.
  out.push_back(c("SSH et transferts", "ssh-keyscan", "Récupère les clés publiques SSH de machines (pour known_hosts).",
                  "clé hôte known_hosts empreinte ssh",
                  {o("-t", "Sortes de clés", val("sortes", "ed25519")), o("-p", "Port", val("port", "22")),
                   o("-f", "Lit les machines dans ce fichier", val("fichier", "machines.txt")),
                   o("-H", "Cache les noms des machines (hachés)"),
                   o("-T", "Attente au plus, en secondes", val("secondes", "5") + hidden),
                   o("-4", "Seulement IPv4", group("version") + hidden),
                   o("-6", "Seulement IPv6", group("version") + hidden), o("-c", "Demande les certificats", hidden),
                   o("-D", "Au format DNS (SSHFP)", hidden), o("-v", "Plus de détails", hidden)},
                  {arg("hosts", "Machines", "example.org", many + noGlob)}, man("ssh-keyscan")));
  return out;
}

// dpkg-divert alone carries sudo, because it changes the state of the installed system. The others
// inspect a package, print variables or run a build, which an ordinary user does in the source
// folder.
std::vector<CommandRecord> packageTools() {
  std::vector<CommandRecord> out;
  out.reserve(6);
  const char* pkg = "Mises à jour et logiciels";
  // The samples show how the parts fit: the role is the path that the package wants,
  // /usr/bin/exemple, and --divert is where its file goes instead, /usr/bin/exemple.orig.
  // --package names the one package whose file keeps the real name. --rename moves a file that is
  // already there; without it the diversion is recorded but that file stays where it is.
  out.push_back(
      c(pkg, "dpkg-divert", "Détourne un fichier d'un paquet : le paquet l'installera sous un autre nom.",
        "détourner fichier paquet dpkg",
        {o("--add", "Ajoute le détournement (par défaut)", group("action")),
         o("--remove", "Retire le détournement", group("action")),
         o("--list", "Liste les détournements", group("action")),
         o("--divert", "Nom sous lequel le paquet installe le fichier", val("fichier", "/usr/bin/exemple.orig")),
         o("--rename", "Déplace aussi le fichier déjà là"), o("--no-rename", "Sans déplacer le fichier", hidden),
         o("--package", "Paquet autorisé à garder le vrai nom", val("paquet", "monpaquet")),
         o("--local", "Pour tous les paquets", hidden), o("--test", "Montre seulement ce qui serait fait", hidden),
         o("--quiet", "Sans messages", hidden)},
        {arg("file", "Fichier détourné", "/usr/bin/exemple", must)}, sudo + man("dpkg-divert")));
  // The words after the action differ in number and meaning: a file and a version for rm_conffile,
  // two names for mv_conffile, a path and a target for the link actions. One role with many covers
  // them. The "--" and the script's own arguments at the end belong to that role as well, and its
  // label says so since the tool needs them there.
  out.push_back(c(pkg, "dpkg-maintscript-helper",
                  "Dans les scripts d'un paquet, retire, déplace ou change un fichier de configuration.",
                  "paquet script conffile debian", {},
                  {arg("action", "Action", "rm_conffile",
                       must +
                           suggestions({{"rm_conffile", "retire un fichier de configuration"},
                                        {"mv_conffile", "renomme un fichier de configuration"},
                                        {"symlink_to_dir", "remplace un lien par un dossier"},
                                        {"dir_to_symlink", "remplace un dossier par un lien"},
                                        {"supports", "dit si l'action est possible"}}) +
                           describe(named({{"rm_conffile", "retire un fichier de configuration"},
                                           {"mv_conffile", "renomme un fichier de configuration"},
                                           {"symlink_to_dir", "remplace un lien par un dossier"},
                                           {"dir_to_symlink", "remplace un dossier par un lien"},
                                           {"supports", "dit si l'action est possible"}}))),
                   arg("words", "Fichiers, version et paquet, puis -- et les arguments du script", "/etc/ancien.conf",
                       many + noGlob)},
                  man("dpkg-maintscript-helper")));
  // -c hands the rest of the line to another command. Its group is called "run" only so that
  // endsOptions("run") can refer to it, and the two texts have to match. In "dpkg-architecture -a
  // arm64 -c debian/rules build", -a is read before and the words after -c go to the command role,
  // which has the same name and extras as the one program() makes.
  out.push_back(
      c(pkg, "dpkg-architecture", "Dit l'architecture de construction ou de destination d'un paquet Debian.",
        "architecture debian construction croisée",
        {o("-a --host-arch", "Architecture de destination", val("architecture", "arm64") + attached),
         o("-t --host-type", "Type GNU de destination", val("type", "aarch64-linux-gnu") + attached + hidden),
         o("-e --equal", "Vrai si l'architecture est celle-ci", val("architecture", "amd64") + attached),
         o("-i --is", "Vrai si l'architecture correspond à ce motif", val("motif", "linux-any") + attached),
         o("-q --query", "Donne cette variable", val("variable", "DEB_HOST_MULTIARCH") + attached),
         o("-l --list", "Liste les variables"), o("-L --list-known", "Liste les architectures connues", hidden),
         o("-s --print-set", "Commandes pour les mettre dans l'environnement", hidden),
         o("-c --command", "Lance une commande avec ces variables", group("run") + hidden),
         o("-u --print-unset", "Commandes pour les retirer de l'environnement", hidden)},
        {arg("command", "Commande lancée avec ces variables", "debian/rules build", remoteLocal + raw)},
        man("dpkg-architecture") + endsOptions("run")));
  // One named list feeds both the suggestions and the describer below, so the two cannot drift
  // apart as lists written twice might. named takes its list by value and keeps a copy, so nothing
  // refers to this local once the function returns.
  const Choices steps = {{"build", "compile le logiciel"},
                         {"binary", "fait les paquets .deb"},
                         {"binary-arch", "fait les paquets propres à l'architecture"},
                         {"binary-indep", "fait les paquets communs à toutes les architectures"},
                         {"build-arch", "compile ce qui est propre à l'architecture"},
                         {"build-indep", "compile ce qui est commun"},
                         {"clean", "nettoie ce que la construction a laissé"}};
  // The name is a path because this is how the build script is called; "./debian/rules" is the
  // same file typed differently and has to be an alias, since names are compared as text. The
  // script is part of each source package and has no manual page, so the record points to the one
  // of dpkg-buildpackage, which runs it.
  out.push_back(c(pkg, "debian/rules", "Lance une étape de la construction d'un paquet Debian (un Makefile).",
                  "construire paquet debian étape makefile", {},
                  {arg("targets", "Étapes", "binary", many + noGlob + suggestions(steps) + describe(named(steps)))},
                  aliases({"./debian/rules"}) + man("dpkg-buildpackage")));
  out.push_back(
      c(pkg, "lintian", "Vérifie un paquet Debian et signale ce qui ne suit pas les règles.",
        "paquet debian vérifier qualité",
        {o("-i --info", "Explique chaque remarque"), o("-I --display-info", "Ajoute les remarques d'information"),
         o("-E --display-experimental", "Ajoute les remarques expérimentales", hidden),
         o("-L --display-level", "Niveaux à montrer", val("niveau", "+info")),
         o("--pedantic", "Ajoute les remarques pointilleuses", hidden),
         o("--tag-display-limit", "Remarques au plus par sorte", val("nombre", "0") + hidden),
         o("-v --verbose", "Plus de détails", hidden), o("--color", "Couleurs", val("quand", "auto") + hidden)},
        {arg("files", "Paquets (.deb, .changes, .dsc)", "paquet.deb", many)}, man("lintian")));
  return out;
}

std::vector<CommandRecord> programmingTools() {
  std::vector<CommandRecord> out;
  out.reserve(10);
  const char* prog = "Programmation";
  // After the headers, h2xs accepts libraries as the linker writes them. The pattern at the end
  // makes words that start with -l or -L positional, so in "h2xs -n Mon::Module foo.h -lfoo
  // -L/opt/lib" the last two join the headers role while -n stays an option. No option of this
  // record starts with either letter; one that did would collide with the pattern.
  out.push_back(c(
      prog, "h2xs", "Prépare un module Perl (fichiers de départ), éventuellement à partir d'un en-tête C.",
      "perl module xs squelette",
      {o("-n --name", "Nom du module", val("nom", "Mon::Module")),
       o("-X --omit-XS", "Sans partie en C (module Perl seul)"), o("-A --omit-autoload", "Sans chargement automatique"),
       o("-c --omit-constant", "Sans constantes", hidden), o("-f --force", "Remplace un module existant"),
       o("-e --omit-enums", "Sans les énumérations", val("motif", "", optional) + hidden),
       o("-O --overwrite-ok", "Peut écrire dans un dossier existant", hidden),
       o("-P --omit-pod", "Sans documentation", hidden), o("-x --autogen-xsubs", "Fonctions C reprises", hidden),
       o("-v --version", "Version du module", val("version", "0.01") + hidden),
       o("-p --remove-prefix", "Préfixe retiré des noms", val("préfixe", "rpc_") + hidden),
       o("-M --func-mask", "Seulement les fonctions de ce motif", val("motif", "^rpc") + hidden),
       o("-s --const-subs", "Ces constantes en fonctions", val("noms", "") + hidden),
       o("-F --cpp-flags", "Options du préprocesseur", val("options", "-DDEBUG") + hidden),
       o("-o --opaque-re", "Types vus comme opaques", val("motif", "") + hidden),
       o("-a --gen-accessors", "Fonctions d'accès aux structures", hidden),
       o("-b --compat-version", "Plus vieux Perl visé", val("version", "5.8.0") + hidden)},
      {arg("headers", "En-têtes C, puis bibliothèques (-lnom, -Ldossier)", "foo.h", many)},
      man("h2xs") + positional("^-[lL]")));
  // LLVM's own tools read single-dash long options, with their values after "=".
  out.push_back(
      c(prog, "llc", "Traduit du code LLVM (.ll, .bc) en assembleur ou en fichier objet pour un processeur.",
        "llvm compilateur assembleur objet bpf",
        {o("-march --march", "Processeur visé (x86-64, aarch64, bpf…)", val("architecture", "bpf") + equals),
         o("-mcpu --mcpu", "Modèle de processeur", val("modèle", "generic") + equals),
         o("-mtriple --mtriple", "Système visé", val("triplet", "x86_64-linux-gnu") + equals),
         o("-mattr --mattr", "Particularités du processeur", val("liste", "+avx2") + equals + hidden),
         o("-filetype --filetype", "Sorte de fichier produit",
           val("sorte", "obj", choices({{"asm", "assembleur"}, {"obj", "fichier objet"}, {"null", "aucun"}})) + equals),
         o("-o", "Fichier écrit", val("fichier", "prog.o")),
         o("-O", "Optimisation (0 à 3)", val("niveau", "2") + attached),
         o("-relocation-model --relocation-model", "Adresses du code (pic : position libre)",
           val("modèle", "pic") + equals + hidden),
         o("-x86-asm-syntax --x86-asm-syntax", "Écriture de l'assembleur x86",
           val("syntaxe", "intel", choices({{"att", "celle d'AT&T"}, {"intel", "celle d'Intel"}})) + equals + hidden)},
        {arg("file", "Code LLVM (l'entrée par défaut)", "prog.bc", dash("l'entrée standard"))}, exact + man("llc")));
  // The value of -checks often begins with a dash, so it is tied to the option by "=":
  // "-checks=-*,modernize-*" is one word. It is read from left to right: "-*" switches everything
  // off, then "modernize-*" switches that family on; the reverse order would leave nothing active.
  // The files role also covers the "--" and the compiler options after it, as its label says.
  out.push_back(
      c(prog, "clang-tidy", "Vérifie du code C ou C++ et propose des corrections (règles de style, bugs).",
        "vérifier code c++ style lint",
        {o("-checks --checks", "Règles à appliquer (-* : aucune, puis celles ajoutées)",
           val("règles", "-*,modernize-*") + equals),
         o("-fix --fix", "Applique les corrections proposées"),
         o("-dump-config --dump-config", "Affiche les réglages utilisés (au format .clang-tidy)"),
         o("-list-checks --list-checks", "Liste les règles actives"),
         o("-p", "Dossier de compile_commands.json", val("dossier", "build")),
         o("-config --config", "Réglages écrits ici", val("réglages", "{Checks: '-*'}") + equals + hidden),
         o("-header-filter --header-filter", "En-têtes vérifiés aussi", val("motif", ".*") + equals + hidden),
         o("-warnings-as-errors --warnings-as-errors", "Règles qui font échouer", val("règles", "*") + equals + hidden),
         o("-export-fixes --export-fixes", "Écrit les corrections dans ce fichier",
           val("fichier", "fixes.yaml") + equals + hidden),
         o("-quiet --quiet", "Moins de messages", hidden)},
        {arg("files", "Fichiers sources (puis -- et les options du compilateur)", "main.cpp", many)},
        exact + man("clang-tidy")));
  // scan-build watches a real build, so the last role is the build command with its own options:
  // in "scan-build -o /tmp/rapport make -j4", -o is read here and -j4 goes to make. The order
  // matters for -k too, which both programs have: it belongs to whichever name it follows.
  out.push_back(c(prog, "scan-build", "Construit un projet en cherchant des bugs dans le code (analyse de clang).",
                  "analyse bugs code construire clang",
                  {o("-o", "Dossier du rapport HTML", val("dossier", "/tmp/rapport")),
                   o("-v", "Plus de détails", hidden), o("-V --view", "Ouvre le rapport à la fin", hidden),
                   o("--status-bugs", "Échoue si des bugs sont trouvés", hidden),
                   o("-k --keep-going", "Continue après une erreur", hidden),
                   o("--use-cc", "Compilateur C à utiliser", val("programme", "clang") + hidden),
                   o("--use-c++", "Compilateur C++ à utiliser", val("programme", "clang++") + hidden),
                   o("-enable-checker", "Active cette vérification", val("vérification", "alpha.core") + hidden),
                   o("-disable-checker", "Désactive cette vérification", val("vérification") + hidden)},
                  {program("Commande de construction", "make -j4")}, man("scan-build")));
  out.push_back(c(prog, "llvm-tli-checker",
                  "Compare les fonctions de bibliothèque que LLVM croit présentes à celles d'un fichier.",
                  "llvm bibliothèque fonctions vérifier",
                  {o("--triple", "Système visé", val("triplet", "x86_64-linux-gnu")),
                   o("--dump-tli", "Affiche ce que LLVM croit présent"),
                   o("--report", "Détail du rapport", val("niveau", "summary") + equals + hidden),
                   o("--libdir", "Dossier des bibliothèques", val("dossier") + hidden)},
                  {arg("files", "Bibliothèques ou fichiers objet", "libc.so", many)}, man("llvm-tli-checker")));
  // --obj, --exe and -e are spellings of one option and share its value. -f has an optional value,
  // so in "llvm-symbolizer -f 0x401000" the address must stay an address and not become the
  // setting. The role takes many words because an input may also be a program followed by an
  // address, and its label tells both forms.
  out.push_back(
      c(prog, "llvm-symbolizer", "Traduit des adresses d'un programme en noms de fonctions, fichiers et lignes.",
        "adresse symbole ligne débogage",
        {o("--obj --exe -e", "Programme lu", val("fichier", "a.out") + attached),
         o("-f --functions", "Avec les noms de fonctions", val("réglage", "", optional) + hidden),
         o("-C --demangle", "Noms C++ lisibles", hidden), o("--no-demangle", "Noms C++ bruts", hidden),
         o("-i --inlining --inlines", "Avec les fonctions recopiées", hidden),
         o("-p --pretty-print", "Lisible par une personne"), o("-s --basenames", "Noms de fichiers sans dossier"),
         o("--relativenames", "Noms de fichiers relatifs"), o("--no-inlines", "Sans les fonctions recopiées", hidden),
         o("--output-style", "Style", val("style", "GNU") + hidden),
         o("--print-address -a --addresses", "Avec les adresses", hidden),
         o("--adjust-vma", "Décalage des adresses", val("décalage", "0") + hidden),
         o("--print-source-context-lines", "Avec des lignes du source", val("nombre", "3") + hidden),
         o("--verbose", "Plus de détails", hidden),
         o("--debug-file-directory", "Dossier des fichiers de débogage", val("dossier", "/usr/lib/debug") + hidden)},
        {arg("addresses", "Adresses (ou « programme adresse »)", "0x401000", many + noGlob)}, man("llvm-symbolizer")));
  // -Q and -S take a whole expression as a single value. It contains parentheses, spaces and names
  // with $, which the shell would interpret, so on a real line it has to stand in single quotes.
  // The backslashes in the sample belong to the C++ literal: the value itself is (eq? $kind "f").
  out.push_back(
      c(prog, "readtags", "Cherche des noms dans un fichier tags fait par ctags.", "ctags tags recherche symbole",
        {o("-t --tag-file", "Fichier tags", val("fichier", "tags")), o("-l --list", "Liste tout"),
         o("-p --prefix-match", "Noms qui commencent ainsi"), o("-i --icase-match", "Sans tenir compte des majuscules"),
         o("-Q --filter", "Seulement ce que l'expression garde", val("expression", "(eq? $kind \"f\")")),
         o("-S --sorter", "Tri", val("expression", "(<> $name &name)") + hidden),
         o("-e --extension-fields", "Avec les champs de plus"), o("-n --line-number", "Avec les numéros de ligne"),
         o("-E --escape-output", "Caractères spéciaux protégés", hidden),
         o("-A --print-pseudo-tags", "Avec les pseudo-entrées", hidden),
         o("-D --list-pseudo-tags", "Liste les pseudo-entrées", hidden)},
        {arg("names", "Noms cherchés (- : fin des options)", "mafonction", many + noGlob)}, man("readtags")));
  // --system, --session and --address are three ways to choose the bus, hence their common group;
  // --address joins its value, the group and hidden. The samples form a harmless call: Ping
  // belongs to the standard Peer interface and does nothing but answer. The action comes first and
  // "values" collects the arguments of the method, whose number depends on the service.
  out.push_back(
      c(prog, "gdbus", "Parle aux services D-Bus : liste leurs méthodes, les appelle, suit leurs signaux.",
        "dbus appeler méthode signal service",
        {o("--system -y", "Bus du système", group("bus")), o("--session -e", "Bus de la session", group("bus")),
         o("--address -a", "Bus à cette adresse", val("adresse", "unix:path=/run/bus") + group("bus") + hidden),
         o("--dest -d", "Service visé", val("nom", "org.freedesktop.UPower")),
         o("--object-path -o", "Objet visé", val("chemin", "/")),
         o("--method -m", "Méthode appelée", val("méthode", "org.freedesktop.DBus.Peer.Ping")),
         o("--signal -s", "Signal envoyé", val("signal", "org.example.Signal") + hidden),
         o("--recurse -r", "Avec les objets du dessous", hidden),
         o("--only-properties -p", "Seulement les propriétés", hidden), o("--xml -x", "En XML", hidden),
         o("--timeout -t", "Attente au plus, en secondes", val("secondes", "10") + hidden),
         o("--activate", "Lance le service s'il ne tourne pas", hidden)},
        {arg("action", "Action", "introspect",
             must +
                 suggestions({{"introspect", "décrit un objet"},
                              {"call", "appelle une méthode"},
                              {"monitor", "suit les messages"},
                              {"emit", "envoie un signal"},
                              {"wait", "attend qu'un service arrive"}}) +
                 describe(named({{"introspect", "décrit un objet"},
                                 {"call", "appelle une méthode"},
                                 {"monitor", "suit les messages"},
                                 {"emit", "envoie un signal"},
                                 {"wait", "attend qu'un service arrive"}}))),
         arg("values", "Arguments", "", many + noGlob)},
        man("gdbus")));
  // The application is not required, because list-apps takes none. The words after it depend on
  // the action: files for "launch", a name and possibly a parameter for "action"; so they share
  // one role with many. The two lists of actions have to stay equal.
  out.push_back(
      c(prog, "gapplication", "Lance une application de bureau par D-Bus, ou lui demande une action.",
        "application lancer action dbus", {},
        {arg("action", "Action", "launch",
             must +
                 suggestions({{"launch", "lance l'application"},
                              {"action", "demande une action"},
                              {"list-apps", "liste les applications"},
                              {"list-actions", "liste ses actions"}}) +
                 describe(named({{"launch", "lance l'application"},
                                 {"action", "demande une action"},
                                 {"list-apps", "liste les applications"},
                                 {"list-actions", "liste ses actions"}}))),
         arg("app", "Application", "org.gnome.TextEditor"), arg("values", "Fichiers ou action et valeur", "", many)},
        man("gapplication")));
  // There are no roles because the tool is a filter: data comes in on the input and goes out on
  // the output, and no file is named. With -e the code works on the decoded data through $_,
  // between reading and writing, so it is independent of the two formats. The sample contains $
  // and needs single quotes on a real line.
  out.push_back(c(prog, "cpanel_json_xs", "Convertit des données entre JSON, YAML, Storable et d'autres formats.",
                  "json yaml convertir",
                  {o("-f", "Format lu", val("format", "json")), o("-t", "Format écrit", val("format", "json-pretty")),
                   o("-e", "Code Perl appliqué aux données ($_)", val("code", "$_ = [1]"))},
                  {}, man("cpanel_json_xs")));
  // The value of -v is optional: with 5.36.0 it lists the modules of that Perl, and alone it lists
  // the versions known. The modules role also accepts a pattern between slashes, /motif/; such a
  // word looks like a path but is not one, which is why noGlob is added.
  out.push_back(c(prog, "corelist", "Dit depuis quelle version de Perl un module est livré avec Perl.",
                  "perl module version cœur",
                  {o("-a", "Toutes les versions où il est"), o("-d", "La première version", hidden),
                   o("-v", "Les modules de cette version de Perl", val("version", "5.36.0", optional)),
                   o("-r", "La date de sortie", val("version", "", optional) + hidden),
                   o("--diff", "Différence entre deux versions", hidden), o("--utils", "Les outils", hidden),
                   o("--feature -f", "Les fonctions du langage", hidden)},
                  {arg("modules", "Modules (ou /motif/)", "Data::Dumper", many + noGlob)}, man("corelist")));
  out.push_back(c(prog, "llvm-strings", "Affiche les textes lisibles d'un fichier binaire.", "texte binaire chaînes",
                  {o("-a --all", "Tout le fichier", hidden), o("-f --print-file-name", "Avec le nom du fichier"),
                   o("-n --bytes", "Longueur minimale", val("nombre", "4")),
                   o("-t --radix", "Avec la position (o, d, x)", val("base", "x") + attached)},
                  {arg("files", "Fichiers", "a.out", many)}, man("llvm-strings")));
  // -x works on the text between the two encodings: the input is decoded with -f, transformed,
  // then encoded with -t. A transformation such as Any-Latin can therefore change which characters
  // the output encoding has to hold. -c, -i and --callback decide what happens to those that it
  // cannot.
  out.push_back(c(prog, "uconv", "Convertit un texte d'un encodage à l'autre, ou le transforme (ICU).",
                  "encodage convertir utf-8 translittérer",
                  {o("-f --from-code", "Encodage lu", val("encodage", "latin1")),
                   o("-t --to-code", "Encodage écrit", val("encodage", "utf-8")),
                   o("-x", "Transformation (translittération, normalisation)", val("règles", "Any-Latin")),
                   o("-c", "Saute les caractères impossibles"), o("-i", "Sans caractères de remplacement", hidden),
                   o("--callback", "Que faire d'un caractère impossible", val("action", "escape") + hidden),
                   o("-o --output", "Fichier écrit", val("fichier", "sortie.txt") + hidden),
                   o("-l --list", "Liste les encodages", hidden),
                   o("-L --list-transliterators", "Liste les transformations", hidden)},
                  {arg("files", "Fichiers", "texte.txt", many)}, man("uconv")));
  out.push_back(c(prog, "lexgrog", "Lit le nom et la description d'une page de manuel (comme mandb).",
                  "manuel page nom description",
                  {o("-m --man", "Page de man (par défaut)", hidden), o("-c --cat", "Page déjà mise en forme"),
                   o("-w --whatis", "Comme whatis le montrerait"), o("-f --filters", "Les filtres à appliquer"),
                   o("-E --encoding", "Encodage", val("encodage", "UTF-8") + hidden)},
                  {arg("files", "Pages", "page.1", must + many)}, man("lexgrog")));
  return out;
}

// openssl cmp and fipsinstall: a certificate asked of a CMP server, the FIPS module's settings.
// A password written after -secret pass: is seen by every user (ps) and kept in the history.
std::vector<Notice> cmpSecrets(const ParseContext& ctx) {
  // Four options whose value is a password source are looked up, and the first value that starts
  // with "pass:" gives the notice; the function then returns, so two such secrets in one line give
  // a single warning. "pass:abc" is reported, "env:SECRET" and "file:pw.txt" are not. Without
  // these options the loops visit nothing and the result is empty.
  for (const auto* key : {"-secret", "-keypass", "-newkeypass", "-srv_secret"})
    for (const auto& v : ctx.args(key))
      if (v.starts_with("pass:"))
        return {warn("secret-on-line",
                     "Le mot de passe écrit dans la commande reste dans l'historique du shell et se voit dans la "
                     "liste des programmes (ps). Préférez env: ou file:.")};
  return {};
}

// An openssl sub-command is a record of its own with a name of two words. Its options are whole
// words behind a single dash, so those records are marked exact. tsget and CA.pl are separate
// programs; CA.pl has the same style of option, while tsget uses single letters.
std::vector<CommandRecord> keyTools() {
  std::vector<CommandRecord> out;
  out.reserve(6);
  const char* keys = "Chiffrement et clés";
  // cmpSecrets is attached with check and looks up password options by their spelling. An option
  // added here that accepts "pass:" has to be added to its list as well, or its value would raise
  // no notice. The samples of -secret, -keypass and -newkeypass use "env:", a form that the check
  // accepts. -cmd has a closed list since the protocol defines these requests.
  out.push_back(c(keys, "openssl cmp", "Demande, renouvelle ou révoque un certificat auprès d'un serveur CMP.",
                  "certificat demander renouveler révoquer cmp autorité",
                  {o("-config", "Fichier de réglages", val("fichier", "openssl.cnf")),
                   o("-section", "Sections des réglages à lire", val("sections", "insta")),
                   o("-cmd", "Demande",
                     val("demande", "ir",
                         choices({{"ir", "premier certificat"},
                                  {"cr", "certificat de plus"},
                                  {"kur", "renouvelle la clé"},
                                  {"p10cr", "demande PKCS#10"},
                                  {"rr", "révoque"},
                                  {"genm", "demande d'informations"}}))),
                   o("-server", "Serveur CMP", val("adresse", "ca.example.org/pkix/")),
                   o("-path", "Chemin sur le serveur", val("chemin", "pkix/") + hidden),
                   o("-recipient", "Nom de l'autorité", val("nom", "/CN=CA") + hidden),
                   o("-ref", "Référence de l'utilisateur", val("référence", "1234") + hidden),
                   o("-secret", "Secret partagé avec le serveur", val("source", "env:SECRET") + hidden),
                   o("-cert", "Certificat actuel", val("fichier", "cert.pem") + hidden),
                   o("-key", "Clé actuelle", val("fichier", "key.pem") + hidden),
                   o("-newkey", "Clé du nouveau certificat", val("fichier", "nouvelle.pem")),
                   o("-newkeypass", "Mot de passe de cette clé", val("source", "env:PASS") + hidden),
                   o("-keypass", "Mot de passe de la clé actuelle", val("source", "env:PASS") + hidden),
                   o("-subject", "Nom demandé", val("nom", "/CN=moi") + hidden),
                   o("-reqexts", "Extensions demandées (section)", val("section", "v3_req") + hidden),
                   o("-certout", "Fichier du certificat reçu", val("fichier", "cert.pem")),
                   o("-cacertsout", "Fichier des certificats de l'autorité", val("fichier", "ca.pem") + hidden),
                   o("-chainout", "Fichier de la chaîne", val("fichier", "chaine.pem") + hidden),
                   o("-trusted", "Certificats de confiance", val("fichiers", "ca.crt") + hidden),
                   o("-untrusted", "Certificats intermédiaires", val("fichiers", "inter.crt") + hidden),
                   o("-oldcert", "Certificat à renouveler ou révoquer", val("fichier", "ancien.pem") + hidden),
                   o("-revreason", "Raison de la révocation", val("code", "0") + hidden),
                   o("-days", "Durée de validité demandée", val("jours", "365") + hidden),
                   o("-csr", "Demande PKCS#10", val("fichier", "req.csr") + hidden),
                   o("-verbosity", "Niveau de détail", val("niveau", "6") + hidden),
                   o("-batch", "Sans rien demander", hidden),
                   o("-proxy", "Serveur mandataire", val("adresse", "proxy:8080") + hidden),
                   o("-tls_used", "Par TLS", hidden)},
                  {}, exact + man("openssl-cmp") + check(cmpSecrets)));
  // There are two uses. Without -verify the tool computes the module's fingerprint and writes the
  // file named by -out; with it, the file named by -in is read and compared with the module. Both
  // samples are fipsmodule.cnf because the second run checks what the first one wrote. No role is
  // needed, as the files are named by options.
  out.push_back(c(keys, "openssl fipsinstall",
                  "Prépare le module FIPS d'openssl : vérifie son empreinte et écrit ses réglages.",
                  "fips module certifié installer",
                  {o("-module", "Fichier du module", val("fichier", "/usr/lib/ossl-modules/fips.so")),
                   o("-out", "Fichier de réglages écrit", val("fichier", "fipsmodule.cnf")),
                   o("-in", "Fichier de réglages lu (avec -verify)", val("fichier", "fipsmodule.cnf")),
                   o("-provider_name", "Nom du module dans les réglages", val("nom", "fips")),
                   o("-verify", "Vérifie les réglages au lieu de les écrire"),
                   o("-section_name", "Nom de la section", val("nom", "fips_sect") + hidden),
                   o("-mac_name", "Méthode d'empreinte", val("nom", "HMAC") + hidden),
                   o("-corrupt_desc", "Simule une panne de ce test (essai)", val("test", "SHA1") + hidden),
                   o("-quiet", "Sans messages", hidden)},
                  {}, exact + man("openssl-fipsinstall")));
  // -h is the server's address here and not a request for help. The reply's name comes from the
  // request's: with -e .tsr, demande.tsq gives demande.tsr. That is what makes several requests in
  // one run possible; -o gives one fixed name and so suits a single request.
  out.push_back(c(keys, "tsget", "Envoie des demandes d'horodatage à un serveur et garde ses réponses.",
                  "horodatage tsa signature date",
                  {o("-h", "Adresse du serveur", val("adresse", "https://tsa.example.org/tsa")),
                   o("-e", "Suffixe des réponses", val("suffixe", ".tsr")),
                   o("-o", "Fichier de la réponse", val("fichier", "reponse.tsr") + hidden),
                   o("-C", "Certificats de confiance", val("fichier", "ca.pem")),
                   o("-k", "Clé privée du client", val("fichier", "client.key") + hidden),
                   o("-c", "Certificat du client", val("fichier", "client.pem") + hidden),
                   o("-p", "Mot de passe de la clé", val("mot de passe", "") + hidden),
                   o("-P", "Dossier des certificats", val("dossier", "/etc/ssl/certs") + hidden),
                   o("-v", "Plus de détails"), o("-d", "Messages de débogage", hidden)},
                  {arg("files", "Demandes (.tsq)", "demande.tsq", many)}, man("tsget")));
  // Each action is a whole word behind a dash, and some begin alike: -newreq and -newreq-nodes,
  // -sign, -signCA and -signcert. They have to be compared as whole words, not by their start.
  // -sign and -signreq are two names of one action and share an entry. -extra-cmd is not an
  // action, and its sample "-days 30" is one value with a space, to be quoted.
  out.push_back(
      c(keys, "CA.pl", "Gère une petite autorité de certification de test (avec openssl).",
        "autorité certification ca test",
        {o("-newca", "Crée l'autorité", group("action")), o("-newreq", "Crée une demande et sa clé", group("action")),
         o("-newreq-nodes", "Crée une demande et sa clé sans mot de passe", group("action")),
         o("-newcert", "Crée un certificat auto-signé", group("action")),
         o("-sign -signreq", "Signe la demande", group("action")),
         o("-signCA", "Signe une autorité intermédiaire", group("action")),
         o("-signcert", "Signe à partir d'un certificat", group("action")),
         o("-xsign", "Signe et affiche", group("action") + hidden),
         o("-pkcs12", "Réunit certificat et clé dans un fichier PKCS#12", group("action")),
         o("-verify", "Vérifie des certificats", group("action")),
         o("-crl", "Fait la liste de révocation", group("action")),
         o("-revoke", "Révoque un certificat", group("action")),
         o("-extra-cmd", "Option de plus pour openssl", val("option", "-days 30") + hidden)},
        {arg("words", "Nom ou fichiers", "", many)}, man("CA.pl")));
  return out;
}

// perf's other sub-commands: only their general shape (their own words are read as a whole).
std::vector<CommandRecord> perfTools() {
  std::vector<CommandRecord> out;
  out.reserve(8);
  // This helper captures nothing and makes a record from the sub-command's name alone: "lock"
  // gives the name "perf lock", the page perf-lock, and the aliases "./perf lock" and "~/bin/perf
  // lock" for a perf built by hand. There is one role, with many, so the label passed in has to
  // say what the words are.
  auto perf = [](std::string_view word, std::string_view summary, std::string_view keywords,
                 Items<OptionRecord> options, std::string_view label, std::string_view example) {
    // -v and -q are added for the callers, so the option lists below must not declare them again.
    // The parameter is taken by value, which lets it be extended here and moved into the record
    // afterwards.
    appendAll(options, o("-v --verbose", "Plus de détails", hidden), o("-q --quiet", "Moins de messages", hidden));
    // kvm, c2c, lock and bench pass their words on to another perf command or a test: options included.
    const bool passesOn = word == "kvm" || word == "c2c" || word == "lock" || word == "bench";
    // A string is needed because a string_view cannot simply be joined to a literal with +. It is
    // then used four times, for the name, the page and the two aliases.
    const std::string sub(word);
    // For the four sub-commands that pass words on, the pattern "^-" matches a word starting with
    // a dash, so in "perf kvm record -a" the -a can be kept with the words meant for the other
    // command. The rest add an empty CommandExtra, so that an unknown dash word is still treated
    // as an option. The parentheses are required: ?: binds more loosely than +.
    return c("Système et disques", "perf " + sub, summary, keywords, std::move(options),
             {arg("words", label, example, many + noGlob)},
             man("perf-" + sub) + aliases({"./perf " + sub, "~/bin/perf " + sub}) +
                 (passesOn ? positional("^-") : CommandExtra{}));
  };
  // perf record, stat, script and trace are not made here; completeRecords looks their records up
  // by name and adds options to them. A sub-command belongs here when its general shape is enough,
  // with its own first words (record, report, start) described in the label instead of in separate
  // roles.
  appendAll(
      out,
      perf("config", "Lit ou change les réglages de perf (~/.perfconfig, /etc/perfconfig).",
           "réglages perf configuration",
           {o("--user", "Réglages de l'utilisateur", group("where")),
            o("--system", "Réglages du système", group("where")), o("-l --list", "Liste les réglages")},
           "Réglages (nom ou nom=valeur)", "report.children=false"),
      perf(
          "inject", "Ajoute des informations à un enregistrement de perf (traces, identifiants, machine virtuelle).",
          "enregistrement perf ajouter trace",
          {o("-i --input", "Fichier lu", val("fichier", "perf.data")),
           o("-o --output", "Fichier écrit", val("fichier", "inj.data")),
           o("-b --build-ids", "Ajoute les identifiants des programmes"),
           o("--itrace", "Décode les traces du processeur", val("réglages", "i100us", optional) + hidden),
           o("--strip", "Retire ce qui ne sert plus", hidden), o("-f --force", "Sans vérifier le propriétaire", hidden),
           o("--guestmount", "Dossier des fichiers des machines virtuelles", val("dossier", "~/guestmount") + hidden),
           o("--guest-data", "Enregistrement d'une machine virtuelle", val("fichier,pid,décalage", "") + hidden),
           o("--vm-time-correlation", "Recale l'heure d'une machine virtuelle",
             val("réglages", "dry-run", optional) + hidden)},
          "Réglages", ""),
      perf("bench", "Lance des tests de vitesse du noyau et du système (ordonnanceur, mémoire, futex…).",
           "test vitesse benchmark noyau",
           {o("-f --format", "Présentation",
              val("format", "default", choices({{"default", "lisible"}, {"simple", "en chiffres seuls"}}))),
            o("-r --repeat", "Nombre de répétitions", val("nombre", "10") + hidden)},
           "Groupe, test et ses réglages", "sched pipe"),
      perf("daemon", "Fait tourner des sessions de perf record en arrière-plan (démarre, arrête, interroge).",
           "arrière-plan sessions enregistrement",
           {o("--config", "Fichier de réglages", val("fichier", "~/.perfconfig") + hidden),
            o("--session", "Seulement cette session", val("nom", "cycles") + hidden),
            o("-x --field-separator", "Séparateur", val("caractère", ":") + hidden)},
           "Action (start, stop, ping, signal)", "start"),
      perf("timechart", "Dessine en SVG ce que font les processeurs et les programmes au fil du temps.",
           "graphique temps processeurs svg",
           {o("-i --input", "Fichier lu", val("fichier", "perf.data")),
            o("-o --output", "Image écrite", val("fichier", "output.svg")),
            o("--highlight", "Met en valeur ce programme, ou les tâches plus longues que cette durée",
              val("nom ou durée", "gcc")),
            o("-w --width", "Largeur de l'image", val("pixels", "1000") + hidden),
            o("-P --power-only", "Seulement l'énergie", hidden), o("-T --tasks-only", "Seulement les tâches", hidden),
            o("-I --io-only", "Seulement les entrées-sorties", hidden),
            o("-p --process", "Seulement ce processus", val("nom ou numéro", "make") + hidden),
            o("-g --callchain", "Avec les piles d'appels", hidden)},
           "record et la commande à mesurer", "record make"),
      perf("kvm", "Mesure une machine virtuelle KVM depuis la machine hôte.", "kvm machine virtuelle mesurer",
           {o("--host", "Mesure l'hôte"), o("--guest", "Mesure la machine virtuelle"),
            o("--guestkallsyms", "Symboles du noyau invité", val("fichier", "guest.kallsyms") + hidden),
            o("--guestmodules", "Modules du noyau invité", val("fichier", "guest.modules") + hidden),
            o("--guestmount", "Dossier des fichiers des machines virtuelles", val("dossier", "~/guestmount") + hidden),
            o("--guest-code", "Lit le code de l'invité", hidden)},
           "Action de perf et ses options (record, report, top, stat)", "top"),
      perf("c2c", "Trouve les données partagées entre processeurs qui ralentissent un programme.",
           "cache partage faux processeurs", {}, "record ou report, et leurs options", "record"),
      perf("lock", "Mesure l'attente sur les verrous du noyau.", "verrous attente noyau", {},
           "record, report ou contention, et leurs options", "report"),
      perf("buildid-cache", "Garde une copie des programmes mesurés, pour lire les mesures plus tard.",
           "identifiants copie cache",
           {o("-a --add", "Ajoute ces fichiers", val("fichiers", "/usr/bin/ls")),
            o("-k --kcore", "Ajoute ce noyau", val("fichier", "/proc/kcore")),
            o("-r --remove", "Retire ces fichiers", val("fichiers", "/usr/bin/ls") + hidden),
            o("-l --list", "Liste la copie", hidden)},
           "Fichiers", ""));
  return out;
}

// Two categories are used, one for documents and fonts and one for programming, and the records
// name theirs one by one. The two LLVM tools at the end tie values to options with "=", so a word
// after such an option stays free to be a file.
std::vector<CommandRecord> documentTools() {
  std::vector<CommandRecord> out;
  out.reserve(12);
  const char* prog = "Programmation";
  const char* text = "Texte";
  // The list has its own name because of its length; groff receives a copy. Values are attached
  // since roff tools glue them: "-Tpdf", "-mman". That also explains the familiar "-man", which is
  // -m with the value "an". The sample of -P, "-l", is an option for the output tool, so it starts
  // with a dash and is best glued too: "-P-l".
  Items<OptionRecord> roffOptions = {o("-m", "Macros (man, ms, me…)", val("macros", "man") + attached),
                                     o("-T", "Sortie (utf8, pdf, ps, html, dvi…)", val("sortie", "utf8") + attached),
                                     o("-p", "Passe par pic (dessins)"),
                                     o("-t", "Passe par tbl (tableaux)"),
                                     o("-e", "Passe par eqn (formules)"),
                                     o("-s", "Passe par soelim (fichiers inclus)"),
                                     o("-R", "Passe par refer (références)", hidden),
                                     o("-g", "Passe par grn", hidden),
                                     o("-G", "Passe par grap", hidden),
                                     o("-j", "Passe par chem", hidden),
                                     o("-k", "Passe par preconv (encodage)"),
                                     o("-K", "Encodage lu", val("encodage", "utf8") + hidden),
                                     o("-S", "Mode sûr (par défaut)", hidden),
                                     o("-U", "Mode non sûr", hidden),
                                     o("-P", "Option pour l'outil de sortie", val("option", "-l") + attached),
                                     o("-X", "Affiche dans la fenêtre gxditview"),
                                     o("-Z", "Sortie intermédiaire, sans mise en page finale"),
                                     o("-V", "Montre seulement la chaîne des outils"),
                                     o("-z", "Sans sortie (seulement les erreurs)", hidden),
                                     o("-l", "Envoie à l'impression", hidden),
                                     o("-w", "Active cet avertissement", val("nom", "all") + hidden),
                                     o("-i", "Lit aussi l'entrée après les fichiers", hidden)};
  out.push_back(c(text, "groff",
                  "Met en page un document roff (page de manuel, article) pour l'écran, en PDF ou en PostScript.",
                  "roff manuel mise en page pdf", roffOptions,
                  {arg("files", "Documents", "page.1", many + dash("l'entrée standard"))}, man("groff")));
  // grog prints the groff command that it guesses and formats nothing unless --run is given. Its
  // options are therefore few and mostly choices to be carried into that command, such as -T for
  // the output; the long groff list above does not apply to it.
  out.push_back(c(
      text, "grog", "Devine les options de groff qui conviennent à un document (et les affiche).",
      "groff options deviner",
      {o("-T", "Sortie", val("sortie", "utf8") + attached), o("-m", "Macros", val("macros", "man") + attached + hidden),
       o("-k", "Passe par preconv", hidden), o("-s", "Passe par soelim", hidden), o("-S", "Mode sûr", hidden),
       o("--run", "Lance aussi la commande trouvée", hidden), o("--ligatures", "Avec les ligatures", hidden)},
      {arg("files", "Documents", "article.ms", many)}, man("grog")));
  // Neither role is required: with one file the page goes to the output, and with none the
  // documentation is read from the input. The order tells reading from writing, so "pod2man
  // outil.pod outil.1" writes the second file.
  out.push_back(
      c(text, "pod2man", "Transforme une documentation Perl (POD) en page de manuel.", "pod perl manuel convertir",
        {o("-s --section", "Section du manuel", val("section", "1")),
         o("-c --center", "Texte du centre de l'en-tête", val("texte", "") + hidden),
         o("-r --release", "Version indiquée", val("texte", "") + hidden),
         o("-n --name", "Nom de la page", val("nom", "OUTIL") + hidden), o("-u --utf8", "Garde l'UTF-8", hidden),
         o("-q --quotes", "Guillemets", val("style", "none") + hidden)},
        {arg("input", "Fichier POD", "outil.pod"), arg("output", "Page écrite", "outil.1")}, man("pod2man")));
  // The pattern is one word made of a family and properties, "sans:weight=bold"; words after it
  // choose which properties are printed, so the two need separate roles. In the sample format the
  // doubled backslash is C++ escaping: the value holds a backslash and an n, which fontconfig
  // itself turns into a new line.
  out.push_back(c(text, "fc-match", "Dit quelle police le système choisit pour un nom ou un motif.",
                  "police fonte fontconfig choisir",
                  {o("-s --sort", "Toutes les polices, de la meilleure à la pire"),
                   o("-a --all", "Toutes, sans en écarter", hidden),
                   o("-f --format", "Présentation", val("format", "%{family}\\n") + hidden),
                   o("-v --verbose", "Tout ce qui est connu", hidden)},
                  {arg("pattern", "Police ou motif", "sans:weight=bold"),
                   arg("elements", "Propriétés à montrer", "family", many + noGlob)},
                  man("fc-match")));
  // The first word is read as the pattern, so asking for one property of the whole list still
  // needs a pattern: "fc-list : family", where the lone colon matches any font. The sample
  // ":lang=fr" starts with a colon for the same reason, as it names no family.
  out.push_back(
      c(text, "fc-list", "Liste les polices installées (ou celles d'un motif).", "polices fontes liste",
        {o("-f --format", "Présentation", val("format", "%{family}\\n")),
         o("-v --verbose", "Tout ce qui est connu", hidden),
         o("-q --quiet", "Sans rien afficher (code de retour)", hidden)},
        {arg("pattern", "Motif", ":lang=fr"), arg("elements", "Propriétés à montrer", "family", many + noGlob)},
        man("fc-list")));
  // The samples fit together: the definition fr_FR with the encoding UTF-8 gives the locale
  // fr_FR.UTF-8. The name is not required because --list-archive works without one. sudo is there
  // since compiled locales go into a system folder by default.
  out.push_back(
      c(prog, "localedef", "Compile une langue et région (locale) à partir de ses définitions.",
        "locale langue compiler région",
        {o("-f --charmap", "Encodage", val("encodage", "UTF-8")),
         o("-i --inputfile", "Définition de la langue", val("nom", "fr_FR")),
         o("-c --force", "Écrit même avec des avertissements", hidden),
         o("--list-archive", "Liste les locales compilées", hidden),
         o("--delete-from-archive", "Retire ces locales", hidden), o("-v --verbose", "Plus de détails", hidden)},
        {arg("name", "Nom de la locale", "fr_FR.UTF-8")}, sudo + man("localedef")));
  // The profile is optional, as sprof can derive its name from the library: libdemo.so.1 gives
  // libdemo.so.1.profile, the name that the dynamic linker uses when LD_PROFILE asks for a
  // recording. The library itself is required because the profile has addresses and no function
  // names.
  out.push_back(c(prog, "sprof", "Lit le profil d'une bibliothèque partagée (LD_PROFILE).",
                  "profil bibliothèque partagée",
                  {o("-p --flat-profile", "Le temps par fonction"), o("-q --graph", "Qui appelle quoi"),
                   o("-c --call-pairs", "Les paires d'appels")},
                  {arg("library", "Bibliothèque", "libdemo.so.1", must),
                   arg("profile", "Fichier de profil", "libdemo.so.1.profile")},
                  man("sprof")));
  // The four members of the group each ask for one part of the generated code, which goes with -o
  // to a chosen file. With none of them rpcgen writes the parts to separate files named after the
  // description, so prot.x leads to prot.h among others. -D is glued to its name as for a C
  // compiler: "-DDEBUG".
  out.push_back(c(prog, "rpcgen", "Écrit le code C d'un service RPC à partir de sa description (.x).",
                  "rpc code générer",
                  {o("-h", "L'en-tête", group("what")), o("-c", "Les conversions XDR", group("what")),
                   o("-l", "Le code client", group("what")), o("-m", "Le code serveur", group("what")),
                   o("-T", "Avec les tables de répartition"), o("-o", "Fichier écrit", val("fichier", "prot_svc.c")),
                   o("-s", "Serveur sur ce transport", val("transport", "tcp")),
                   o("-n", "Serveur sur ce réseau", val("réseau", "tcp") + hidden),
                   o("-D", "Définit ce nom", val("nom", "DEBUG") + attached), o("-N", "Nouveau style", hidden),
                   o("-a", "Tous les fichiers", hidden)},
                  {arg("file", "Description", "prot.x", must)}, man("rpcgen")));
  out.push_back(c(prog, "enc2xs", "Fait un module Perl d'encodage à partir de tables de caractères (.ucm).",
                  "perl encodage module table",
                  {o("-M", "Nom du module", val("nom", "Mon")), o("-C", "Fait la liste des encodages installés")},
                  {arg("files", "Tables", "table.ucm", many)}, man("enc2xs")));
  // The two report options take an optional value tied with "=": alone they switch the report on,
  // and "=false" switches it off. If the value could be a separate word, "-instruction-info
  // code.s" would lose its file. The numbers depend on -mcpu, since the result is a simulation of
  // that processor and not a measurement.
  out.push_back(c(
      prog, "llvm-mca", "Estime le temps qu'un morceau d'assembleur prend sur un processeur donné.",
      "assembleur processeur performances analyse",
      {o("-mtriple --mtriple", "Système visé", val("triplet", "x86_64-unknown-linux-gnu") + equals),
       o("-mcpu --mcpu", "Processeur visé", val("processeur", "znver3") + equals),
       o("-iterations --iterations", "Nombre de tours simulés", val("nombre", "100") + equals),
       o("-timeline --timeline", "Avec la chronologie des instructions"),
       o("-o", "Fichier écrit", val("fichier", "rapport.txt") + hidden),
       o("-resource-pressure --resource-pressure", "Usage des unités", val("booléen", "", optional) + equals + hidden),
       o("-instruction-info --instruction-info", "Détails des instructions",
         val("booléen", "", optional) + equals + hidden),
       o("-all-stats --all-stats", "Tous les chiffres", hidden)},
      {arg("files", "Fichier d'assembleur", "code.s", many)}, man("llvm-mca")));
  // "=" is needed for -opcode-index, whose sample -1 would otherwise look like an option of its
  // own: "-opcode-index=-1" is one word. The mode also decides the direction of -benchmarks-file:
  // the measuring modes write it, and "analysis" reads it to produce the two output files below.
  // There is no role, as the input is named by options.
  out.push_back(
      c(prog, "llvm-exegesis", "Mesure une instruction du processeur (latence, débit) en la répétant.",
        "instruction processeur latence mesurer",
        {o("-mode --mode", "Mesure",
           val("mesure", "latency",
               choices({{"latency", "latence"},
                        {"uops", "micro-opérations"},
                        {"inverse_throughput", "débit"},
                        {"analysis", "analyse de mesures déjà faites"}})) +
               equals),
         o("-opcode-name --opcode-name", "Instruction", val("nom", "ADD64rr") + equals),
         o("-opcode-index --opcode-index", "Numéro de l'instruction (-1 : toutes)", val("numéro", "-1") + equals),
         o("-snippets-file --snippets-file", "Fichier d'assembleur à mesurer",
           val("fichier", "code.s") + equals + hidden),
         o("-benchmarks-file --benchmarks-file", "Fichier des mesures", val("fichier", "mesures.yaml") + equals),
         o("-analysis-clusters-output-file --analysis-clusters-output-file", "Fichier des groupes",
           val("fichier", "groupes.csv") + equals + hidden),
         o("-analysis-inconsistencies-output-file --analysis-inconsistencies-output-file", "Fichier des écarts",
           val("fichier", "ecarts.html") + equals + hidden),
         o("-repetition-mode --repetition-mode", "Façon de répéter", val("mode", "loop") + equals + hidden)},
        {}, man("llvm-exegesis")));
  return out;
}

// The records come from packages of several kinds, so the category changes from one to the next;
// the local variable covers the package tools and the others spell theirs out. sudo is set where
// the tool changes the system for everyone: update-rc.d, ucfr and applygnupgdefaults.
std::vector<CommandRecord> debianTools() {
  std::vector<CommandRecord> out;
  out.reserve(8);
  const char* pkg = "Mises à jour et logiciels";
  // The script comes before the action, the reverse of "systemctl enable name", so the two roles
  // must keep this order: "update-rc.d monservice defaults". The levels are optional and go with
  // enable or disable, as in "disable 2 3 4 5"; they are one role because their number varies.
  out.push_back(c(pkg, "update-rc.d",
                  "Active, désactive ou retire le lancement au démarrage d'un ancien script /etc/init.d.",
                  "démarrage init.d service activer",
                  {o("-f", "Même si le script est encore là (avec remove)"),
                   o("-n", "Montre seulement ce qui serait fait", hidden)},
                  {arg("name", "Script de /etc/init.d", "monservice", must),
                   arg("action", "Action", "defaults",
                       must +
                           suggestions({{"defaults", "lancé aux niveaux habituels"},
                                        {"defaults-disabled", "prévu mais pas lancé"},
                                        {"enable", "lancé au démarrage"},
                                        {"disable", "plus lancé au démarrage"},
                                        {"remove", "retiré du démarrage"}}) +
                           describe(named({{"defaults", "lancé aux niveaux habituels"},
                                           {"defaults-disabled", "prévu mais pas lancé"},
                                           {"enable", "lancé au démarrage"},
                                           {"disable", "plus lancé au démarrage"},
                                           {"remove", "retiré du démarrage"}}))),
                   arg("levels", "Niveaux", "2 3 4 5", many + noGlob)},
                  sudo + man("update-rc.d")));
  // The package is the first word and the file the second; swapped, they would still look like two
  // valid words, which is why each has its own label. -p removes the link between the same two, so
  // both remain required.
  out.push_back(c(pkg, "ucfr", "Note qu'un fichier de configuration appartient à un paquet (ucf).",
                  "configuration paquet ucf",
                  {o("-p --purge", "Retire cette note"), o("-f --force", "Même si un autre paquet le tient", hidden),
                   o("-v --verbose", "Plus de détails", hidden), o("-d --debug", "Messages de débogage", hidden)},
                  {arg("package", "Paquet", "monpaquet", must),
                   arg("file", "Fichier de configuration", "/etc/monpaquet.conf", must)},
                  sudo + man("ucfr")));
  out.push_back(c(pkg, "debconf", "Lance un programme avec les questions de configuration des paquets (debconf).",
                  "debconf configuration questions paquet",
                  {o("-f --frontend", "Interface des questions", val("interface", "readline") + attached),
                   o("-p --priority", "Questions de cette importance au moins", val("priorité", "critical") + hidden)},
                  {program("Programme ou réglage (question, champ, valeur)", "sh -x monscript")}, man("debconf")));
  // -c describes a database on the command line, one setting at a time, so it is given several
  // times and its value is marked many. The sample "Name:sauvegarde" and the destination
  // "sauvegarde" are the same name on purpose: the first defines the database that the second
  // refers to.
  out.push_back(c(
      pkg, "debconf-copydb", "Copie des réponses de debconf d'une base dans une autre.", "debconf base copier réponses",
      {o("-p --pattern", "Seulement les questions de ce motif", val("motif", "^slrn/")),
       o("-c --config", "Réglage d'une base", val("réglage", "Name:sauvegarde", many)),
       o("--owner-pattern", "Seulement les questions de ces paquets", val("motif", "^monpaquet$") + hidden)},
      {arg("source", "Base lue", "configdb", must), arg("dest", "Base écrite", "sauvegarde", must)},
      man("debconf-copydb")));
  // The new name is taken from the package's contents, not from the old name: paquet.deb at
  // version 1.0 for amd64 becomes paquet_1.0_amd64.deb, or paquet_1.0.deb with -a. -s has an
  // optional value, so a file after a bare -s should stay a file. An existing target is kept
  // unless -o is given.
  out.push_back(c(pkg, "dpkg-name", "Renomme des fichiers .deb en paquet_version_architecture.deb.",
                  "renommer paquet deb",
                  {o("-a --no-architecture", "Sans l'architecture dans le nom"),
                   o("-o --overwrite", "Remplace les fichiers qui existent"),
                   o("-s --subdir", "Range dans ce dossier", val("dossier", "pool", optional) + hidden),
                   o("-c --create-dir", "Crée les dossiers", hidden),
                   o("-k --symlink", "Crée des liens au lieu de renommer", hidden)},
                  {arg("files", "Paquets", "paquet.deb", must + many)}, man("dpkg-name")));
  // gpgconf --list-dirs socketdir: the one folder asked for.
  const Choices gpgDirs = {{"socketdir", "le dossier des prises de communication"},
                           {"homedir", "le dossier des clés"},
                           {"agent-socket", "la prise de l'agent"},
                           {"agent-ssh-socket", "la prise de l'agent pour ssh (SSH_AUTH_SOCK)"},
                           {"dirmngr-socket", "la prise de dirmngr"},
                           {"bindir", "le dossier des programmes"},
                           {"sysconfdir", "le dossier des réglages du système"}};
  // --list-dirs declares no value, although a word may follow it: the word goes to the dir role,
  // where gpgDirs supplies suggestions and labels. "gpgconf --list-dirs" alone thus stays
  // complete, and "--list-dirs socketdir" is explained. --kill, --launch and --reload do need a
  // component, so it is their value. The group holds the actions, and -n, -q and -v modify them
  // from outside.
  out.push_back(
      c("Chiffrement et clés", "gpgconf", "Règle, vérifie et redémarre les parties de GnuPG (agent, dirmngr…).",
        "gnupg agent composants réglages",
        {o("--list-components", "Liste les parties", group("action")),
         o("--check-programs", "Vérifie qu'elles marchent", group("action")),
         o("--list-options", "Liste les réglages d'une partie", val("partie", "gpg-agent") + group("action")),
         o("--kill", "Arrête cette partie", val("partie", "gpg-agent") + group("action")),
         o("--launch", "Lance cette partie", val("partie", "gpg-agent") + group("action")),
         o("--reload", "Relit les réglages de cette partie", val("partie", "gpg-agent") + group("action")),
         o("--list-dirs", "Liste les dossiers, ou donne celui-ci", group("action")),
         o("--change-options", "Change les réglages de cette partie", val("partie", "gpg") + group("action") + hidden),
         o("--apply-defaults", "Applique les réglages du système", group("action") + hidden),
         o("--list-config", "Affiche les réglages communs du système", group("action") + hidden),
         o("--show-versions", "Affiche les versions des parties et des bibliothèques", group("action") + hidden),
         o("--create-socketdir", "Crée le dossier des prises de communication", group("action") + hidden),
         o("--remove-socketdir", "Supprime le dossier des prises de communication", group("action") + hidden),
         o("-n --dry-run", "Montre sans rien changer", hidden), o("-q --quiet", "Moins de messages", hidden),
         o("-v --verbose", "Plus de détails", hidden)},
        {arg("dir", "Dossier demandé (avec --list-dirs)", "socketdir",
             noGlob + suggestions(gpgDirs) + describe(named(gpgDirs)))},
        man("gpgconf")));
  // -E changes the meaning of what follows: the words are then a server and its options, not
  // commands for the agent. Three pieces must agree on it: the group "exec" on the option,
  // endsOptions("exec") on the record, and labelWhen("-E") on the role, which changes its label.
  // In the usual case the role holds agent commands, ended by /bye.
  out.push_back(c("Chiffrement et clés", "gpg-connect-agent", "Envoie des commandes à l'agent de GnuPG (ou à dirmngr).",
                  "gnupg agent commandes",
                  {o("--dirmngr", "À dirmngr plutôt qu'à l'agent"),
                   o("-E --exec", "Lance ce serveur et lui parle (les mots suivants : le serveur et ses options)",
                     group("exec") + hidden),
                   o("-S --raw-socket", "Par cette prise", val("prise", "") + hidden),
                   o("-v --verbose", "Plus de détails", hidden), o("--hex", "Réponses en hexadécimal", hidden)},
                  {arg("commands", "Commandes (/bye pour finir)", "reloadagent /bye",
                       many + noGlob + labelWhen("-E", "Serveur à lancer et ses options"))},
                  man("gpg-connect-agent") + endsOptions("exec")));
  // The order of the files carries the meaning: the signature first, then the data it covers. With
  // a single file the signature must contain its data. The sample "-" of -o is standard output.
  // gpgv trusts the keys of the keyring that it is given, so the choice of --keyring decides what
  // a good signature means.
  out.push_back(c("Chiffrement et clés", "gpgv", "Vérifie la signature d'un fichier avec les clés de confiance seules.",
                  "signature vérifier gnupg clés",
                  {o("--keyring", "Clés de confiance à utiliser", val("fichier", "trustedkeys.kbx", many)),
                   o("--homedir", "Dossier des clés", val("dossier", "~/.gnupg") + hidden),
                   o("-o --output", "Écrit aussi les données signées dans ce fichier", val("fichier", "-") + hidden),
                   o("-q --quiet", "Moins de messages", hidden), o("-v --verbose", "Plus de détails", hidden),
                   o("--status-fd", "Écrit l'état sur ce descripteur", val("numéro", "1") + hidden),
                   o("--weak-digest", "Refuse cette empreinte", val("empreinte", "SHA1") + hidden)},
                  {arg("files", "Signature, puis fichiers signés", "paquet.tar.gz.sig", must + many)}, man("gpgv")));
  // The two empty braces are the options and then the roles: the tool takes neither. sudo is
  // needed since it writes in the home folders of the other users.
  out.push_back(c("Chiffrement et clés", "applygnupgdefaults",
                  "Applique les réglages communs de GnuPG (/etc/gnupg/gpgconf.conf) à tous les utilisateurs.",
                  "gnupg réglages système utilisateurs", {}, {}, sudo + man("applygnupgdefaults")));
  out.push_back(c("Terminal", "appres", "Liste les réglages X (ressources) d'un programme graphique.",
                  "x11 ressources réglages", {o("-name", "Nom du programme", val("nom", "xterm"))},
                  {arg("words", "Classe, nom et niveau", "XTerm", many + noGlob)}, man("appres")));
  // -screen is followed by two words, a number and a size, so its label and sample both have two
  // parts: screen 0, 1280 by 1024 points with 24 bits of colour. The last role takes further
  // words, which leaves room for a value written in two words. The display number must be free,
  // and programs then reach the server through DISPLAY, here ":1".
  out.push_back(
      c("Terminal", "Xvfb", "Lance un serveur X sans écran, en mémoire (pour tester des programmes graphiques).",
        "x11 écran virtuel tests",
        {o("-screen", "Écran et sa taille (numéro puis LxHxP)", val("écran taille", "0 1280x1024x24")),
         o("-fbdir", "Écrit l'image de l'écran dans ce dossier", val("dossier", "/var/tmp")),
         o("-pixdepths", "Profondeurs de couleur", val("profondeurs", "24")), o("-ac", "Sans contrôle d'accès", hidden),
         o("-nolisten", "N'écoute pas ce transport", val("transport", "tcp") + hidden)},
        {arg("display", "Numéro d'affichage", ":1"), arg("more", "Valeurs de plus", "", many + noGlob)}, man("Xvfb")));
  // The output is optional, and leaving it out makes objcopy rewrite the input file in place, so
  // the second word matters. The samples of --add-section and --change-section-vma use the same
  // section, .linux: the first fills it from a file and the second gives it an address, which is
  // how the two are combined in one call.
  out.push_back(c("Programmation", "objcopy", "Copie un fichier objet en changeant ses sections ou son format.",
                  "objet sections binaire elf",
                  {o("-O --output-target", "Format écrit", val("format", "binary") + attached),
                   o("-I --input-target", "Format lu", val("format", "elf64-x86-64") + attached + hidden),
                   o("-j --only-section", "Seulement cette section", val("section", ".text")),
                   o("-R --remove-section", "Retire cette section", val("section", ".comment")),
                   o("--add-section", "Ajoute une section depuis un fichier", val("section=fichier", ".linux=vmlinux")),
                   o("--change-section-vma", "Déplace une section", val("section=adresse", ".linux=0x2000000")),
                   o("--only-keep-debug", "Garde seulement le débogage"), o("--strip-debug", "Retire le débogage"),
                   o("-S --strip-all", "Retire tous les symboles"),
                   o("--add-gnu-debuglink", "Lien vers ce fichier de débogage", val("fichier", "prog.debug"))},
                  {arg("input", "Fichier lu", "prog.o", must), arg("output", "Fichier écrit", "prog.bin")},
                  man("objcopy")));
  return out;
}

// Sub-commands of systemd-analyze, systemctl, nmcli, flatpak and lvm that the records there lack.
std::vector<CommandRecord> moreSubcommands() {
  // The sub-commands of one parent look alike, so a local lambda per parent builds them: it puts
  // the parent's name in front, adds the common options and the page, and leaves the rest to the
  // call. The lambdas capture by reference, which is valid since they are used only inside this
  // function. The complete name, "systemctl isolate" for instance, is what lookups compare.
  std::vector<CommandRecord> out;
  out.reserve(40);
  const char* svc = "Services et journaux";
  auto analyze = [&](std::string_view sub, std::string_view summary, std::string_view keywords, ArgRecord role,
                     Items<OptionRecord> options = {}) {
    // The option is added for the callers, so their lists leave it out. options has an empty
    // default and is taken by value, which makes it safe to extend here. The role is a single
    // ArgRecord: a sub-command that needs two roles cannot use this helper as it stands.
    appendAll(options, o("--no-pager", "Affiche tout d'un coup", hidden));
    return c(svc, "systemd-analyze " + std::string(sub), summary, keywords, std::move(options), {std::move(role)},
             exact + man("systemd-analyze"));
  };
  // In the compare-versions sample the parts are compared as numbers: "1.2 lt 1.10" is true
  // because 2 is less than 10, although a comparison of text would say the opposite. The operator
  // stands between the versions, so the three words share one role. These sub-commands share the
  // page of systemd-analyze, not one page each.
  appendAll(
      out,
      analyze("exit-status", "Dit ce que veulent dire des codes de sortie de service.", "code sortie service",
              arg("codes", "Codes ou noms", "0 1", many + noGlob)),
      analyze("capability", "Dit ce que sont des capacités du noyau (par nom ou numéro).", "capacités droits noyau",
              arg("names", "Capacités", "cap_net_admin", many + noGlob)),
      analyze("condition", "Vérifie des conditions de service (Condition…=, Assert…=) sur cette machine.",
              "condition service vérifier", arg("conditions", "Conditions", "ConditionACPower=true", many + noGlob),
              {o("--unit", "Celles de ce service", val("service", "ssh.service") + hidden)}),
      analyze("timestamp", "Traduit une date écrite à la systemd (now, yesterday, 2024-01-01 08:00).",
              "date temps traduire", arg("dates", "Dates", "tomorrow", must + many + noGlob)),
      analyze("compare-versions", "Compare deux numéros de version comme systemd (et RPM) le font.", "version comparer",
              arg("words", "Versions, et entre elles lt, le, eq, ne, ge ou gt", "1.2 lt 1.10", must + many + noGlob)),
      analyze("inspect-elf", "Lit les informations d'un programme ou d'un fichier core (paquet d'origine…).",
              "programme core paquet elf", arg("files", "Fichiers", "/usr/bin/ls", must + many),
              {o("--json", "Au format JSON", val("format", "pretty", optional))}));
  // The three hidden options are the same for each sub-command built here. Roles are passed as a
  // list since the number differs, and extra adds to the page what a given call needs: sudo in the
  // three cases below, and a notice for isolate.
  auto systemctl = [&](std::string_view sub, std::string_view summary, std::string_view keywords, Items<ArgRecord> args,
                       const CommandExtra& extra = {}) {
    return c(svc, "systemctl " + std::string(sub), summary, keywords,
             {o("--user", "Services de votre session", hidden), o("--now", "Tout de suite aussi", hidden),
              o("--runtime", "Jusqu'au prochain démarrage seulement", hidden)},
             std::move(args), man("systemctl") + extra);
  };
  appendAll(
      out,
      systemctl("isolate", "Passe à cette cible et arrête tout ce qu'elle ne demande pas (rescue, multi-user…).",
                "cible niveau arrêter isoler", {arg("target", "Cible", "multi-user.target", must)},
                sudo + check([](const ParseContext&) {
                  // The notice comes for any target, as the record cannot know which services a
                  // target asks for. "isolate multi-user.target" may keep the network while
                  // "isolate rescue.target" stops it; hence the wording with "perhaps". It matters
                  // to someone connected through SSH, who could lose the way back in.
                  return std::vector<Notice>{warn("remote-access-cut",
                                                  "Les services que cette cible ne demande pas s'arrêtent, "
                                                  "peut-être le réseau et SSH.")};
                })),
      systemctl("link", "Fait connaître à systemd un fichier de service placé hors de ses dossiers.",
                "service fichier lien ajouter",
                {arg("files", "Fichiers de service", "/opt/app/app.service", must + many)}, sudo),
      systemctl("mount-image", "Monte une image disque dans l'espace d'un service qui tourne.", "image monter service",
                {arg("words", "Service, image, dossier et réglages", "app.service", must + many)}, sudo));
  const char* net = "Réseau";
  // The first form is the record's name and the remaining ones become its aliases, so the complete
  // spelling should come first: that is also the text under which completeRecords looks up names
  // such as "nmcli connection up". nmcli accepts many shortenings; those to be recognised have to
  // be listed.
  auto nmcli = [&](std::vector<std::string> forms, std::string_view summary, std::string_view keywords,
                   Items<ArgRecord> args) {
    // The name is copied before erase, because erase shifts the other forms down and a reference
    // to the front would then show the second one: "nmcli con edit" instead of "nmcli connection
    // edit". The list must hold at least one form, since front() on an empty vector is undefined.
    std::string name = forms.front();
    forms.erase(forms.begin());
    return c(net, name, summary, keywords, {}, std::move(args), aliases(std::move(forms)) + exact + man("nmcli"));
  };
  appendAll(out,
            nmcli({"nmcli connection edit", "nmcli con edit", "nmcli c edit", "nmcli c e"},
                  "Ouvre l'éditeur interactif d'une connexion (ou d'une nouvelle).", "connexion éditer modifier",
                  {arg("words", "Connexion (ou type et con-name)", "MaBox", many + noGlob)}),
            nmcli({"nmcli connection import", "nmcli con import", "nmcli c import"},
                  "Importe une connexion VPN depuis un fichier (WireGuard, OpenVPN…).", "vpn importer connexion",
                  {arg("words", "type, sorte, file et fichier", "type wireguard file wg0.conf", many + noGlob)}),
            nmcli({"nmcli connection export", "nmcli con export", "nmcli c export"},
                  "Écrit les réglages d'une connexion VPN dans un fichier.", "vpn exporter connexion",
                  {arg("id", "Connexion", "MonVPN", must), arg("file", "Fichier écrit", "vpn.conf")}),
            nmcli({"nmcli device modify", "nmcli dev modify", "nmcli d modify", "nmcli d mod"},
                  "Change des réglages d'une carte active, sans toucher à la connexion enregistrée.",
                  "carte modifier réglages",
                  {arg("dev", "Carte réseau", "eth0", must),
                   arg("settings", "Réglages et valeurs", "ipv4.method manual", many + noGlob)}));
  const char* pkg = "Mises à jour et logiciels";
  // The sub-command's name serves twice, for the record ("flatpak build-init") and for its page
  // ("flatpak-build-init"). The words share one role, so the label lists them in the order the
  // tool reads them. Options are optional for the caller and taken by value, then extended below.
  auto flatpak = [&](std::string_view sub, std::string_view summary, std::string_view keywords, std::string_view label,
                     std::string_view example, Items<OptionRecord> options = {}) {
    // These three are common to the sub-commands below, so a call must not declare --user,
    // --system or -v again. They are appended after the specific ones and hidden.
    appendAll(options, o("--user", "Pour vous seulement", hidden), o("--system", "Pour toute la machine", hidden),
              o("-v --verbose", "Plus de détails", hidden));
    return c(pkg, "flatpak " + std::string(sub), summary, keywords, std::move(options),
             {arg("words", label, example, many)}, exact + man("flatpak-" + std::string(sub)));
  };
  // Labels and samples follow the same order, and the last parts may be missing from the sample:
  // for build-init, "build" is the folder, then come the application, the SDK and the runtime, and
  // the version is left out. For remote-modify the notice is on --no-gpg-verify alone, as changing
  // the address or disabling the source does not switch off signature checks. config keeps its
  // four actions in a group.
  appendAll(
      out,
      flatpak("build-init", "Prépare un dossier où construire une application Flatpak.",
              "construire application dossier", "Dossier, nom, SDK, moteur et version",
              "build org.example.App org.gnome.Sdk org.gnome.Platform"),
      flatpak("build", "Lance une commande dans le dossier de construction d'une application Flatpak.",
              "construire commande application", "Dossier et commande", "build make"),
      flatpak("build-finish", "Termine la construction d'une application Flatpak (droits, commande de départ).",
              "construire terminer droits", "Dossier", "build",
              {o("--socket", "Donne accès à cette prise", val("prise", "wayland")),
               o("--share", "Partage ceci avec la machine", val("ressource", "network")),
               o("--filesystem", "Donne accès à ces fichiers", val("dossier", "home")),
               o("--command", "Commande lancée au départ", val("commande", "mon-app"))}),
      flatpak("build-export", "Range une application construite dans un dépôt Flatpak.", "exporter dépôt application",
              "Dépôt et dossier", "repo build"),
      flatpak("build-bundle", "Fait d'une application d'un dépôt un fichier .flatpak à partager.",
              "paquet fichier partager application", "Dépôt, fichier, nom et branche",
              "repo app.flatpak org.example.App"),
      flatpak("build-sign", "Signe une application d'un dépôt Flatpak.", "signer dépôt", "Dépôt, nom et branche",
              "repo org.example.App", {o("--gpg-sign", "Clé de signature", val("clé", "ABCD1234"))}),
      flatpak("build-commit-from", "Copie des versions d'une branche d'un dépôt Flatpak dans une autre.",
              "dépôt branche copier", "Dépôt et branches", "repo app/org.example.App/x86_64/stable",
              {o("--src-ref", "Branche copiée", val("branche", "app/org.example.App/x86_64/master")),
               o("--src-repo", "Dépôt d'où copier", val("dépôt", "repo-dev")),
               o("--timestamp", "Date de la version", val("date", "NOW"))}),
      flatpak("build-update-repo", "Met à jour le résumé d'un dépôt Flatpak.", "dépôt résumé", "Dépôt", "repo"),
      flatpak("config", "Affiche ou change les réglages de Flatpak (langues installées…).", "réglages langues",
              "Réglage et valeur", "languages",
              {o("--get", "Affiche ce réglage", group("action")), o("--set", "Change ce réglage", group("action")),
               o("--unset", "Retire ce réglage", group("action")), o("--list", "Liste les réglages", group("action"))}),
      flatpak("create-usb", "Copie des applications sur une clé USB pour les installer ailleurs sans réseau.",
              "usb copier hors ligne", "Dossier de la clé et applications", "/media/cle org.example.App"),
      flatpak("document-export", "Donne à une application Flatpak l'accès à un fichier.", "document accès fichier",
              "Fichier", "~/rapport.pdf",
              {o("-a --app", "Application qui y a accès", val("application", "org.example.App", many)),
               o("-r --allow-write", "Aussi en écriture", hidden)}),
      flatpak("document-info", "Dit quelles applications ont accès à un fichier partagé.", "document accès", "Fichier",
              "~/rapport.pdf"),
      flatpak("enter", "Lance une commande dans une application Flatpak qui tourne.", "entrer application commande",
              "Instance et commande", "org.example.App bash"),
      flatpak("make-current", "Choisit la branche d'une application lancée par défaut.", "branche défaut",
              "Application et branche", "org.example.App stable"),
      flatpak("remote-info", "Affiche les informations d'une application dans un dépôt distant.",
              "dépôt distant informations", "Dépôt et application", "flathub org.example.App"),
      flatpak("remote-modify", "Change les réglages d'un dépôt distant.", "dépôt distant modifier", "Dépôt", "flathub",
              {o("--url", "Nouvelle adresse", val("adresse", "https://dl.flathub.org/repo/")),
               o("--no-gpg-verify", "Sans vérifier les signatures",
                 warnText("signature-unchecked",
                          "Les applications de ce dépôt ne sont plus vérifiées : une fausse passerait.")),
               o("--enable", "Active le dépôt", hidden), o("--disable", "Désactive le dépôt", hidden)}),
      flatpak("repo", "Affiche les informations d'un dépôt local.", "dépôt informations", "Dépôt", "repo",
              {o("--info", "Les informations générales"), o("--branches", "Les branches", hidden),
               o("--metadata", "Les réglages d'une branche", val("branche", "") + hidden)}));
  // Keywords and category are the same for each action, so the helper takes neither. extra is
  // added last and has an empty default; behave_screen_edge is the call that uses it. The name is
  // built as "xdotool " plus the action, so the bare command cannot come from here.
  auto xdotool = [&](std::string_view sub, std::string_view summary, Items<OptionRecord> options, Items<ArgRecord> args,
                     const CommandExtra& extra = {}) {
    return c("Variables et raccourcis", "xdotool " + std::string(sub), summary,
             "clavier souris fenêtre automatiser simuler", std::move(options), std::move(args),
             exact + man("xdotool") + extra);
  };
  // behave_screen_edge is followed by other xdotool actions with their own options, such as "key
  // --clearmodifiers ctrl+t"; its pattern "^-" lets those dash words be part of the role. The
  // plain xdotool record in the middle is made with c, as the helper would add an action to its
  // name. It reads a script from a file, or from the input when given "-".
  appendAll(
      out,
      xdotool("behave_screen_edge",
              "Lance d'autres actions de xdotool quand la souris touche un coin ou un bord de l'écran.",
              {o("--delay", "Attente au bord avant d'agir, en millisecondes", val("ms", "500")),
               o("--quiesce", "Attente avant de pouvoir agir de nouveau", val("ms", "1000") + hidden)},
              {arg("where", "Bord ou coin", "top-left", must),
               arg("words", "Actions de xdotool à lancer", "key ctrl+t", many + noGlob)},
              positional("^-")),
      xdotool("exec", "Lance un programme (dans une chaîne d'actions de xdotool).",
              {o("--sync", "Attend la fin du programme"),
               o("--args", "Nombre d'arguments du programme", val("nombre", "1") + hidden),
               o("--terminator", "Mot qui finit les arguments", val("mot", "--") + hidden)},
              {program("Programme à lancer", "gnome-screensaver-command --lock")}),
      c("Variables et raccourcis", "xdotool",
        "Simule le clavier et la souris ; seul, lit ses actions dans un fichier ou sur l'entrée (-).",
        "clavier souris fenêtre automatiser simuler script",
        {o("--version -v", "Affiche la version", hidden), o("--help -h", "Affiche l'aide", hidden)},
        {arg("script", "Fichier d'actions de xdotool", "actions.txt", dash("les actions lues sur l'entrée standard")),
         arg("args", "Valeurs du script ($1, $2…)", "", many + noGlob)},
        man("xdotool")),
      xdotool("selectwindow", "Attend un clic et choisit la fenêtre cliquée (pour l'action suivante).", {},
              {arg("words", "Actions suivantes", "windowkill", many + noGlob)}),
      xdotool("windowsize", "Change la taille d'une fenêtre.",
              {o("--usehints", "En lignes et colonnes de terminal"), o("--sync", "Attend que ce soit fait", hidden)},
              {arg("window", "Fenêtre", "%1"), arg("size", "Largeur et hauteur", "800 600", many + noGlob)}),
      xdotool("set_desktop_viewport", "Déplace la vue du bureau à cette position.", {},
              {arg("position", "Position (x y)", "1280 0", must + many + noGlob)}));
  // The role is named "action", and the check given to replace below asks the context for that
  // name, so the two must change together. The list serves the suggestions and the describer,
  // which therefore agree. The page is that of the sub-command, btrfs-qgroup for instance.
  auto btrfs = [&](std::string_view sub, std::string_view summary, std::string_view keywords, Choices actions,
                   const CommandExtra& extra = {}) {
    // The first action becomes the sample, and front() has no guard here, so the list must not be
    // empty. The order is worth care: replace lists "status" first, which reads the state, and not
    // "start", which overwrites a disk.
    std::string first = actions.front().value;
    return c("Système et disques", "btrfs " + std::string(sub), summary, keywords, {},
             {arg("action", "Action", first, must + suggestions(actions) + describe(named(actions))),
              arg("words", "Groupes, disques et dossiers", "", many)},
             exact + sudo + man("btrfs-" + std::string(sub)) + extra);
  };
  appendAll(
      out,
      btrfs("qgroup", "Gère les quotas d'un système de fichiers btrfs (groupes, limites).", "quota limite taille btrfs",
            {{"create", "crée un groupe"},
             {"show", "affiche les groupes et leur usage"},
             {"destroy", "supprime un groupe"},
             {"assign", "range un groupe dans un autre"},
             {"remove", "l'en retire"},
             {"limit", "fixe une taille maximale"}}),
      btrfs("replace", "Remplace un disque d'un système de fichiers btrfs par un autre, à chaud.",
            "remplacer disque btrfs",
            {{"status", "affiche l'avancement"}, {"start", "commence le remplacement"}, {"cancel", "l'arrête"}},
            check([](const ParseContext& ctx) {
              // The values of the role are looked up by its name. Binding to a const reference is
              // right in both cases: it avoids a copy if a reference is returned, and keeps a
              // returned temporary alive until the end of the lambda.
              const auto& a = ctx.args("action");
              // The emptiness test has to come first: a line that stops at "btrfs replace" has no
              // action, and front() would be undefined. "start" gives the danger notice because
              // the target disk is overwritten; "status" and "cancel" give nothing.
              if (!a.empty() && a.front() == "start")
                return std::vector<Notice>{
                    danger("disk-tool", "Le nouveau disque est écrasé : ce qu'il contient est perdu.")};
              // The empty vector is written with its type because the return statements of a
              // lambda without a declared type must all deduce the same one; a bare {} would not
              // compile.
              return std::vector<Notice>{};
            })));
  const char* keys = "Chiffrement et clés";
  // In openssl engine, -t and -tt are two different options and have separate entries, whereas -v
  // to -vvvv differ in degree and share one. Such words must be compared whole, and exact is set
  // on the three records. The codes of errstr are hexadecimal digits taken from an openssl
  // message, so 2006D080 is a single word and not a number in base ten.
  appendAll(
      out,
      c(keys, "openssl nseq", "Range des certificats dans une suite Netscape, ou les en sort.",
        "certificats suite netscape",
        {o("-in", "Fichier lu", val("fichier", "certs.pem")), o("-out", "Fichier écrit", val("fichier", "nseq.pem")),
         o("-toseq", "Fait la suite à partir des certificats")},
        {}, exact + man("openssl-nseq")),
      c(keys, "openssl engine", "Liste les moteurs de chiffrement d'openssl et ce qu'ils savent faire.",
        "moteur matériel chiffrement",
        {o("-t", "Dit si chaque moteur est disponible"), o("-tt", "Avec la raison quand il ne l'est pas"),
         o("-c", "Ce que chaque moteur sait faire"), o("-v -vv -vvv -vvvv", "Ses commandes de réglage")},
        {arg("engines", "Moteurs", "dynamic", many + noGlob)}, exact + man("openssl-engine")),
      c(keys, "openssl errstr", "Traduit un code d'erreur d'openssl en texte.", "erreur code texte", {},
        {arg("codes", "Codes d'erreur", "2006D080", must + many + noGlob)}, exact + man("openssl-errstr")));
  // The operation is a closed list because it has to name the one that is already under way:
  // lvpoll follows a pvmove, a conversion or a merge started earlier and does not start one.
  // --abort gives it up instead of following it. The record is named "lvm lvpoll", the way it is
  // called, while its page is just lvpoll.
  out.push_back(
      c("Système et disques", "lvm lvpoll", "Reprend le suivi d'une opération LVM en cours (déplacement, conversion).",
        "lvm reprendre déplacement conversion",
        {o("--polloperation", "Opération",
           val("opération", "pvmove",
               choices({{"pvmove", "déplacement"},
                        {"convert", "conversion"},
                        {"merge", "fusion"},
                        {"merge_thin", "fusion d'un instantané fin"}}))),
         o("--abort", "Abandonne l'opération"), o("--handlemissingpvs", "Continue sans les disques absents", hidden),
         o("-i --interval", "Avancement toutes les N secondes", val("secondes", "10") + hidden)},
        {arg("volume", "Volume (groupe/volume)", "vg00/lvol1", must)}, exact + sudo + man("lvpoll")));
  return out;
}

// Small tools with one job each, met once or twice in the manual pages' examples.
std::vector<CommandRecord> smallTools() {
  // Records with one or two options stay together here whatever their subject, so the category
  // changes from one to the next. The three local variables cover those used several times and the
  // others are written out. One call adds the whole list, so a new tool goes in as one more
  // argument.
  std::vector<CommandRecord> out;
  out.reserve(28);
  const char* prog = "Programmation";
  const char* keys = "Chiffrement et clés";
  const char* term = "Terminal";
  // Some entries hold details that are easy to lose. vgdb's pattern "^-c$" matches the exact word
  // -c, which separates two commands for valgrind, and not other words starting with -c. gpgtar
  // and python-config have a second name as an alias, gpg-zip and python3-config. findent and
  // troff glue values to letters, as in "-i2" or "-rF1". appstreamcli writes its actions twice, so
  // both lists change together.
  appendAll(
      out,
      c("Texte", "t1asm", "Assemble une police Type 1 lisible en fichier .pfb (ou .pfa avec -a).",
        "police type1 assembler",
        {o("-a --pfa", "Au format .pfa (texte)"), o("-b --pfb", "Au format .pfb (par défaut)", hidden)},
        {arg("input", "Police lisible", "police.raw"), arg("output", "Police écrite", "police.pfb")}, man("t1asm")),
      c("Texte", "t1disasm", "Rend lisible une police Type 1 (.pfb ou .pfa).", "police type1 désassembler", {},
        {arg("input", "Police", "police.pfb"), arg("output", "Texte écrit", "police.raw")}, man("t1disasm")),
      c("Archives", "zipdetails", "Montre la structure interne d'une archive zip, octet par octet.",
        "zip structure analyser",
        {o("-v", "Tous les détails"), o("--redact", "Cache les noms des fichiers", hidden),
         o("--scan", "Cherche les entrées sans lire le sommaire", hidden)},
        {arg("archive", "Archive", "archive.zip", must)}, man("zipdetails")),
      c(prog, "validlocale", "Dit si une langue et région (locale) est valable et installée.", "locale vérifier langue",
        {}, {arg("locale", "Locale", "fr_FR.UTF-8", must)}, man("validlocale")),
      c(term, "xauth", "Affiche ou change les clés qui autorisent l'accès à un écran X.",
        "x11 autorisation cookie écran",
        {o("-f", "Fichier des clés", val("fichier", "~/.Xauthority")), o("-q", "Sans messages", hidden),
         o("-n", "Adresses en chiffres", hidden)},
        {arg("words", "Action (list, add, extract, merge, generate…) et ses valeurs", "list", many + noGlob)},
        man("xauth")),
      c(term, "xvfb-run", "Lance un programme graphique sur un écran X virtuel (Xvfb), sans vrai écran.",
        "x11 écran virtuel tests lancer",
        {o("-a --auto-servernum", "Prend un numéro d'écran libre"),
         o("-n --server-num", "Numéro d'écran", val("numéro", "99")),
         o("-s --server-args", "Options de Xvfb", val("options", "-screen 0 1280x1024x24")),
         o("-f --auth-file", "Fichier des clés", val("fichier", "") + hidden),
         o("-e --error-file", "Fichier des erreurs", val("fichier", "") + hidden)},
        {program("Programme à lancer", "xlogo")}, man("xvfb-run")),
      c(prog, "llvm-cxxfilt", "Rend lisibles les noms de fonctions C++ codés par le compilateur.",
        "noms c++ lisibles symboles",
        {o("-n --no-strip-underscore", "Sans retirer le _ de tête", hidden),
         o("-t --types", "Aussi les noms de types", hidden), o("-p --no-params", "Sans les paramètres", hidden)},
        {arg("names", "Noms codés (l'entrée par défaut)", "_Z3foov", many + noGlob)}, man("llvm-cxxfilt")),
      c(keys, "gpgtar", "Met des fichiers dans une archive tar chiffrée ou signée avec GnuPG, ou les en sort.",
        "archive chiffrer tar gnupg",
        {o("-e --encrypt", "Chiffre", group("action")), o("-d --decrypt", "Déchiffre et extrait", group("action")),
         o("-t --list-archive", "Liste le contenu", group("action")), o("-s --sign", "Signe"),
         o("-r --recipient", "Pour ce destinataire", val("clé", "alice@example.org", many)),
         o("-o --output", "Fichier écrit", val("fichier", "archive.gpg")),
         o("-c --symmetric", "Chiffre avec un mot de passe", hidden),
         o("-C --directory", "Extrait dans ce dossier", val("dossier", "sortie") + hidden),
         o("--gpg-args", "Options données à gpg", val("options", "") + hidden)},
        {arg("files", "Fichiers ou archive", "documents", many)}, man("gpgtar") + aliases({"gpg-zip"})),
      c("Services et journaux", "dbus-update-activation-environment",
        "Donne des variables d'environnement aux services lancés par D-Bus (et systemd avec --systemd).",
        "dbus variables environnement session",
        {o("--systemd", "Aussi aux services de la session systemd"), o("--all", "Toutes les variables"),
         o("--verbose", "Plus de détails", hidden)},
        {arg("variables", "Variables (NOM ou NOM=valeur)", "DISPLAY", many + noGlob)},
        man("dbus-update-activation-environment")),
      c(keys, "watchgnupg", "Affiche les messages que les programmes de GnuPG écrivent sur une prise.",
        "gnupg journal messages prise",
        {o("--force", "Remplace une prise qui existe"), o("--tcp", "Écoute ce port TCP", val("port", "4711") + hidden),
         o("--time-only", "Heure seule, sans la date")},
        {arg("socket", "Prise", "/run/user/1000/gnupg/S.log")}, man("watchgnupg")),
      c(prog, "findent", "Remet en forme l'indentation d'un programme Fortran.", "fortran indentation mise en forme",
        {o("-i", "Indentation", val("nombre", "2") + attached),
         o("-r", "Indentation des boucles", val("nombre", "0") + attached),
         o("--relabel", "Renumérote les étiquettes (début, pas)", val("début,pas", "10,10") + attached),
         o("--query-relabel", "Montre seulement la renumérotation", val("niveau", "1") + attached)},
        {}, man("findent")),
      c(keys, "dirmngr-client", "Vérifie un certificat auprès de dirmngr (révocation, OCSP).",
        "certificat révocation ocsp",
        {o("--ocsp", "Par OCSP"), o("--validate", "Valide toute la chaîne", hidden),
         o("--pem", "Certificat au format PEM", hidden)},
        {arg("files", "Certificats", "cert.der", many)}, man("dirmngr-client")),
      c("Mises à jour et logiciels", "appstreamcli",
        "Cherche dans le catalogue des logiciels (AppStream) et vérifie ses fichiers.",
        "logiciels catalogue appstream chercher",
        {o("--details", "Avec les détails", hidden), o("--no-net", "Sans réseau", hidden),
         o("--no-color", "Sans couleurs", hidden)},
        {arg("action", "Action", "search",
             must +
                 suggestions({{"search", "cherche un logiciel"},
                              {"get", "affiche un logiciel"},
                              {"what-provides", "cherche ce qui fournit ceci"},
                              {"validate", "vérifie un fichier de description"},
                              {"refresh-cache", "refait le catalogue"}}) +
                 describe(named({{"search", "cherche un logiciel"},
                                 {"get", "affiche un logiciel"},
                                 {"what-provides", "cherche ce qui fournit ceci"},
                                 {"validate", "vérifie un fichier de description"},
                                 {"refresh-cache", "refait le catalogue"}}))),
         arg("words", "Sorte et valeur, ou fichier", "firefox", many + noGlob)},
        man("appstreamcli")),
      c(prog, "bats", "Lance des tests écrits pour bash (fichiers .bats).", "tests bash bats",
        {o("-t --tap", "Résultats au format TAP"), o("-r --recursive", "Dans les dossiers"),
         o("-j --jobs", "Tests en parallèle", val("nombre", "4") + hidden),
         o("-f --filter", "Seulement ces tests", val("motif", "") + hidden)},
        {arg("files", "Tests", "tests.bats", must + many)}, man("bats")),
      c(prog, "ccache", "Lance le compilateur en gardant ses résultats : la même compilation est ensuite immédiate.",
        "compilation cache accélérer",
        {o("-s --show-stats", "Affiche les statistiques"), o("-z --zero-stats", "Remet les statistiques à zéro"),
         o("-C --clear", "Vide le cache"), o("-M --max-size", "Taille du cache au plus", val("taille", "5G"))},
        {program("Compilation à lancer", "gcc -c main.c")}, man("ccache")),
      c(prog, "vgdb", "Relie gdb à un programme lancé sous valgrind, ou envoie une commande à valgrind.",
        "valgrind gdb déboguer",
        {o("--port", "Port où attendre gdb", val("port", "1234") + attached),
         o("--pid", "Ce processus", val("numéro", "1234") + attached)},
        {arg("words", "Commande de valgrind", "leak_check", many + noGlob)}, man("vgdb") + positional("^-c$")),
      c("Texte", "tbl", "Prépare les tableaux d'un document roff (pour troff ou nroff).", "roff tableaux", {},
        {arg("files", "Documents", "document.ms", many + dash("l'entrée standard"))}, man("tbl")),
      c("Texte", "troff", "Met en page un document roff (groff le lance avec ce qu'il faut).", "roff mise en page",
        {o("-m", "Macros", val("macros", "man") + attached), o("-T", "Sortie", val("sortie", "ps") + attached),
         o("-r", "Donne une valeur à ce registre", val("registre et valeur", "F1") + attached),
         o("-z", "Sans sortie (seulement les erreurs)", hidden)},
        {arg("files", "Documents", "page.1", many + dash("l'entrée standard"))}, man("troff")),
      c(term, "luit", "Lance un programme en traduisant son ancien encodage en UTF-8 pour le terminal.",
        "encodage terminal traduire", {o("-encoding", "Encodage du programme", val("encodage", "ISO 8859-1"))},
        {program("Programme à lancer", "ssh vieille-machine")}, man("luit")),
      c("SSH et transferts", "lwp-request", "Envoie une requête web et affiche la réponse (outil Perl).",
        "http requête web",
        {o("-m", "Méthode", val("méthode", "GET")),
         o("-H", "En-tête de plus", val("en-tête", "Accept: text/html", many)),
         o("-e", "Affiche les en-têtes de la réponse"), o("-d", "Sans le contenu", hidden)},
        {arg("urls", "Adresses", "https://example.org", many + noGlob)}, man("lwp-request")),
      c(prog, "register-python-argcomplete", "Écrit le code qui complète les options d'un script Python (argcomplete).",
        "complétion python script", {o("-s --shell", "Shell visé", val("shell", "bash"))},
        {arg("programs", "Scripts", "mon-script.py", must + many)}, man("register-python-argcomplete")),
      c(prog, "llvm-config", "Donne les options de compilation pour utiliser les bibliothèques LLVM.",
        "llvm compilation options",
        {o("--cxxflags", "Options du compilateur C++"), o("--ldflags", "Options de l'éditeur de liens"),
         o("--libs", "Bibliothèques"), o("--version", "Version", hidden),
         o("--cflags", "Options du compilateur C", hidden)},
        {arg("components", "Parties de LLVM", "core", many + noGlob)}, man("llvm-config")),
      c(prog, "python-config", "Donne les options de compilation pour utiliser Python depuis du C.",
        "python compilation options",
        {o("--cflags", "Options du compilateur"), o("--ldflags", "Options de l'éditeur de liens"),
         o("--libs", "Bibliothèques"), o("--includes", "Dossiers des en-têtes", hidden),
         o("--embed", "Pour intégrer Python", hidden)},
        {}, man("python-config") + aliases({"python3-config"})),
      c("Mises à jour et logiciels", "dpkg-buildflags",
        "Donne les options de compilation de Debian (durcissement, optimisation).", "compilation options debian",
        {o("--export", "Sous la forme de",
           val("forme", "sh",
               choices({{"sh", "commandes export du shell"},
                        {"cmdline", "arguments de commande"},
                        {"configure", "arguments de configure"},
                        {"make", "réglages de make"}})) +
               attached),
         o("--get", "Une seule variable", val("variable", "CFLAGS")), o("--list", "Liste les variables"),
         o("--status", "Dit d'où viennent les valeurs", hidden)},
        {}, man("dpkg-buildflags")),
      c(keys, "gpg-wks-server", "Gère un annuaire de clés web (WKS) pour les adresses d'un domaine.",
        "clés annuaire domaine web",
        {o("--list-domains", "Liste les domaines servis"), o("--install-key", "Installe cette clé pour cette adresse"),
         o("--remove-key", "Retire la clé de cette adresse", hidden), o("--cron", "Le travail régulier", hidden)},
        {arg("words", "Clé et adresse", "", many + noGlob)}, man("gpg-wks-server")),
      c(prog, "json_pp", "Affiche des données JSON lisiblement, ou les convertit (outil Perl).",
        "json lisible convertir",
        {o("-f", "Format lu", val("format", "json")), o("-t", "Format écrit", val("format", "json")),
         o("-json_opt", "Réglages", val("réglages", "pretty,utf8"))},
        {}, man("json_pp")),
      c(prog, "libnetcfg", "Règle l'accès réseau des modules Perl (libnet.cfg).", "perl réseau réglages",
        {o("-h", "Aide"), o("-d", "Sans rien demander", hidden),
         o("-o", "Fichier écrit", val("fichier", "libnet.cfg") + hidden)},
        {}, man("libnetcfg")));
  return out;
}

// The words a sub-command takes after its own options and roles, read as a whole.
ArgRecord settingsRole(std::string_view label) { return arg("settings", label, "", many + noGlob); }

// The options that real lines give to records already there, by record name or another of its
// spellings (docker container cp is docker cp); and the words that some sub-commands take after
// their own (ip link add … type macsec port 11).
void completeRecords(std::vector<CommandRecord>& commands) {
  using Complete = void (*)(CommandRecord&);
  // The table is built at the first call by a lambda that is invoked at once, then stays constant.
  // Its keys are views of string literals, which live as long as the program; a key made from a
  // temporary string would dangle. The values are plain function pointers, so the lambdas stored
  // in them must capture nothing.
  static const std::unordered_map<std::string_view, Complete> byName = [] {
    std::unordered_map<std::string_view, Complete> m;
    {
      // Each entry has its own block so that the name f can be used again. emplace keeps what is
      // there when a key already exists: a second block for "git config" further down would be
      // ignored without an error, so new options for a listed command go into its present lambda.
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--get-urlmatch", "Réglage qui vaut pour cette adresse"),
                   o("--get-color", "Couleur d'un réglage"), o("--type", "Sorte de valeur", val("sorte", "bool")));
      };
      m.emplace("git config", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-l --local", "Copie locale, par liens"),
                   o("-s --shared", "Partage les objets du dépôt local"));
      };
      m.emplace("git clone", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // The pattern is optional and is written with "=": in "git log --remotes main", main is a
        // revision to show and not a pattern for the remote branches. The same holds for --column
        // of git tag below.
        addMissing(r, o("--remotes", "Les branches distantes", val("motif", "", optional)));
      };
      m.emplace("git log", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // --end-of-options protects a name that begins with a dash: what follows it is taken as a
        // revision, not as an option. --default is used when the line names no revision, so its
        // sample HEAD is a fallback and has no effect beside an explicit name.
        addMissing(r, o("--symbolic-full-name", "Nom complet de la référence"),
                   o("--end-of-options", "Fin des options : la suite est un nom"), o("--all", "Toutes les références"),
                   o("--default", "Référence si aucune n'est donnée", val("référence", "HEAD")));
      };
      m.emplace("git rev-parse", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--add-file", "Ajoute ce fichier", val("fichier", "configure")));
      };
      m.emplace("git archive", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-m --merge", "Garde les changements en les fusionnant")); };
      m.emplace("git checkout", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("--stdin", "Lit les commits sur l'entrée")); };
      m.emplace("git cherry-pick", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("--column", "En colonnes", val("réglage", "", optional))); };
      m.emplace("git tag", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--ignore-unmatch", "Sans erreur quand aucun fichier ne correspond"));
      };
      m.emplace("git rm", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // These words combine patterns, so their place on the line matters: in "git grep -e foo
        // --and -e bar" a line must hold both. Without an operator, patterns are joined by "or",
        // which is why --or is hidden. --all-match works on whole files: the file must contain
        // each pattern, though not on the same line.
        addMissing(r, o("--and", "Et (entre deux -e)"), o("--or", "Ou (entre deux -e)", hidden),
                   o("--not", "Sauf (devant -e)", hidden), o("--all-match", "Fichiers où tous les motifs sont"));
      };
      m.emplace("git grep", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-v --verbose", "Plus de détails"), o("--porcelain", "Pour un script"));
      };
      m.emplace("git worktree list", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // One function serves both names registered below, because "docker run" creates a
        // container and starts it, and so takes the settings of "docker create". An option added
        // here reaches both records.
        addMissing(r, o("--isolation", "Isolation (Windows)", val("sorte", "default") + hidden),
                   o("--kernel-memory", "Mémoire du noyau au plus", val("taille", "50M") + hidden),
                   o("--storage-opt", "Réglage du stockage", val("réglage", "size=120G") + hidden),
                   o("--blkio-weight-device", "Part des lectures et écritures sur ce disque",
                     val("disque:poids", "/dev/sda:200") + hidden),
                   o("--device-cgroup-rule", "Règle d'accès aux périphériques", val("règle", "c 42:* rmw") + hidden));
      };
      m.emplace("docker run", f);
      m.emplace("docker create", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-o --opt", "Réglage du pilote", val("réglage", "type=tmpfs", many)));
      };
      m.emplace("docker volume create", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // Two of these work as a pair: --config-only makes a network that merely stores settings,
        // and --config-from takes them from such a network, here mv-config. The sample scope
        // "swarm" then makes the real network available across the machines of the cluster.
        addMissing(r, o("--scope", "Portée", val("portée", "swarm")),
                   o("--config-only", "Seulement des réglages, pour d'autres réseaux"),
                   o("--config-from", "Reprend les réglages de ce réseau", val("réseau", "mv-config")),
                   o("--aux-address", "Adresse réservée", val("nom=adresse", "host1=172.28.1.5") + hidden),
                   o("-o --opt", "Réglage du pilote", val("réglage", "encrypted=true", many)),
                   o("--ingress", "Réseau d'entrée du swarm", hidden));
      };
      m.emplace("docker network create", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // The value is a weight compared with the other containers and not an amount: against the
        // usual 1024, 512 gets half as much processor time when both are busy, and the whole of it
        // when the machine is otherwise idle.
        addMissing(r, o("-c --cpu-shares", "Part du processeur", val("poids", "512")),
                   o("--kernel-memory", "Mémoire du noyau au plus", val("taille", "50M") + hidden));
      };
      m.emplace("docker container update", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-f --filter", "Seulement ce qui vérifie ce filtre", val("filtre", "is-official=true")));
      };
      m.emplace("docker search", f);
    }
    {
      // The key is the long spelling. It reaches the record either by its name or by one of its
      // aliases, so the table need not know which of "docker cp" and "docker container cp" the
      // record was given as its name. The other docker entries written with "container", "image"
      // or "network" rely on the same rule.
      Complete f = [](CommandRecord& r) { addMissing(r, o("-L --follow-link", "Suit les liens symboliques")); };
      m.emplace("docker container cp", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-a --all", "Aussi les conteneurs arrêtés"),
                   o("--format", "Présentation", val("modèle", "{{.Name}}")));
      };
      m.emplace("docker container stats", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-a --all-tags", "Toutes les versions de l'image")); };
      m.emplace("docker image pull", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-v --verbose", "Plus de détails")); };
      m.emplace("docker network inspect", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("--no-trunc", "Sans couper les numéros")); };
      m.emplace("docker network ls", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // Each value is itself a name and a setting joined by "=", and many is set because the
        // daemon takes one setting per option: two storage settings mean two --storage-opt.
        addMissing(r, o("--storage-opt", "Réglage du stockage", val("réglage", "dm.basesize=20G", many)),
                   o("--add-runtime", "Ajoute un moteur de conteneurs", val("nom=programme", "runc=runc", many)),
                   o("--exec-opt", "Réglage d'exécution", val("réglage", "native.cgroupdriver=systemd", many)));
      };
      m.emplace("dockerd", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-l --show-location", "Le dossier d'installation")); };
      m.emplace("flatpak info", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--nosocket", "Retire l'accès à cette prise", val("prise", "x11") + attached));
      };
      m.emplace("flatpak override", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--columns", "Colonnes", val("colonnes", "application,pid")));
      };
      m.emplace("flatpak ps", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-d --show-details", "Avec les détails")); };
      m.emplace("flatpak remotes", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-d --devel", "Avec les outils de développement")); };
      m.emplace("flatpak run", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // -t and -tt are different options, not one letter repeated. Together they mark a period:
        // "-t 2024-01-01 -tt 2024-02-01" keeps the files changed in January 2024, the first date
        // included and the second excluded. The suffixes of -n are a single value with colons
        // between them.
        addMissing(r, o("-n --suffixes", "Sans compresser ces suffixes", val("suffixes", ".jpg:.png")),
                   o("-t --from-date", "Fichiers changés depuis cette date", val("date", "2024-01-01")),
                   o("-tt --before-date", "Fichiers changés avant cette date", val("date", "2024-01-01")),
                   o("-b --temp-path", "Dossier de travail", val("dossier", "/tmp")),
                   o("-g --grow", "Ajoute à l'archive sans la refaire"),
                   o("-U --copy-entries --copy", "Copie des fichiers d'une archive dans une autre"),
                   o("-Z --compression-method", "Méthode de compression", val("méthode", "bzip2")));
      };
      m.emplace("zip", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // Several of these letters change what the other words mean: with -M the tool works on
        // prime numbers for the server, with -r the value is a machine name to print in the
        // record. They are added as options here; the words that remain on the line are treated
        // just below.
        addMissing(r, o("-M", "Nombres premiers pour le serveur (moduli)", val("action", "generate")),
                   o("-h", "Certificat de machine, pas d'utilisateur"),
                   o("-U", "La clé de l'autorité est dans l'agent"),
                   o("-r", "Enregistrement DNS (SSHFP) de cette machine", val("machine", "example.org")));
        // The record may already have a role that accepts several words, so its roles are examined
        // before one is added. A second role with many would have nothing left to take, as the
        // first one absorbs the remaining words. The test also makes this step harmless if it is
        // repeated.
        bool files = false;
        // The flag stays true once set, so one such role anywhere in the list is enough. With no
        // roles at all the loop does nothing and the flag stays false.
        for (const auto& a : r.args) files = files || a.many;
        // Added at the end so that the roles already there keep their place and are filled first.
        // It gives a home to the keys that follow -s when a certificate is made, where several
        // files can be signed in one run.
        if (!files) r.args.push_back(arg("files", "Clés ou fichiers", "id_ed25519.pub", many));
      };
      m.emplace("ssh-keygen", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-p --poll", "Suit les montages en direct", val("actions", "", optional)),
                   o("-e --evaluate", "Traduit LABEL= et UUID= en disques"),
                   o("-M --mountpoint", "Ce point de montage", val("dossier", "/boot")),
                   o("-f --first-only", "Seulement le premier"),
                   o("-O --options", "Montages avec ces réglages", val("réglages", "rw")));
      };
      m.emplace("findmnt", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-r --pattern", "Seulement les réglages de ce motif", val("motif", "forward")));
      };
      m.emplace("sysctl", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // Most of these belong to the reencrypt action: --encrypt turns a plain disk into an
        // encrypted one, and --reduce-device-size then leaves room for the header, 32M in the
        // sample. The file system has to be shrunk by at least that much beforehand, since its
        // last 32M would otherwise have no place. --init-only and --resume-only split the work
        // into a preparation and a continuation.
        addMissing(r, o("--encrypt", "Chiffre un disque qui ne l'est pas"), o("--decrypt", "Retire le chiffrement"),
                   o("--reduce-device-size", "Place réservée en fin de disque", val("taille", "32M")),
                   o("--resume-only", "Reprend un rechiffrement commencé"), o("--init-only", "Prépare sans commencer"),
                   o("--new-keyfile", "Nouveau fichier de clé", val("fichier", "nouvelle.key")),
                   o("--new-token-id", "Numéro du nouveau jeton", val("numéro", "1") + hidden),
                   o("--volume-key-file", "Fichier de la clé du volume", val("fichier", "volume.key") + hidden),
                   o("--active-name", "Nom du disque ouvert", val("nom", "data") + hidden));
      };
      m.emplace("cryptsetup", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-u", "Sans trier"),
                   o("--list-kinds-full", "Liste les sortes de noms", val("langage", "", optional)),
                   o("--put-field-prefix", "Préfixe les champs de plus", hidden),
                   o("--print-language", "Dit le langage de chaque fichier"));
      };
      m.emplace("ctags", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // The settings are optional and attached with "=", because training is followed by a list
        // of sample files: in "zstd --train-cover FILES" the first file must not be read as a
        // setting. The three options are different methods for the same result, a dictionary file.
        addMissing(
            r, o("--train-cover", "Fait un dictionnaire (méthode cover)", val("réglages", "", optional) + attached),
            o("--train-fastcover", "Fait un dictionnaire (méthode rapide)", val("réglages", "", optional) + attached),
            o("--train-legacy", "Fait un dictionnaire (ancienne méthode)", val("réglages", "", optional) + attached));
      };
      m.emplace("zstd", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--export-ownertrust", "Écrit la confiance donnée aux clés"),
                   o("--import-ownertrust", "Reprend la confiance donnée aux clés"),
                   o("--import-options", "Réglages de l'import", val("réglages", "restore")));
      };
      m.emplace("gpg", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // With -iR nmap draws its own targets, so a line may be complete without naming a machine.
        // The value counts the machines to draw and is not an address.
        addMissing(r, o("-iR", "Tant de machines au hasard", val("nombre", "100")));
      };
      m.emplace("nmap", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--format", "Présentation (sysv, berkeley, gnu)", val("style", "berkeley")));
      };
      m.emplace("size", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // Options that can stand alone have an optional value, and the two trace options also have
        // it attached, so that a word after them can still be a script. -s takes the script to run
        // and -g the language in which to write a starting script, so "python" and
        // "syscall-counts" are not interchangeable samples.
        addMissing(
            r, o("--itrace", "Décode les traces du processeur", val("réglages", "", optional) + attached),
            o("--no-itrace", "Sans décoder les traces"),
            o("--insn-trace", "Chaque instruction", val("réglage", "", optional) + attached),
            o("--xed", "Désassemble avec xed"), o("--ns", "Heures à la nanoseconde"),
            o("-g --gen-script", "Écrit un script de départ", val("langage", "python")),
            o("-s --script", "Lance ce script sur les mesures", val("script", "syscall-counts")),
            o("-l --list", "Liste les scripts fournis", val("langage", "", optional)),
            o("--show-task-events", "Avec les créations et fins de tâches"),
            o("--time", "Seulement cette période", val("début,fin", "")),
            o("-C --cpu", "Seulement ces processeurs", val("numéros", "0")),
            o("--guestkallsyms", "Symboles du noyau invité", val("fichier", "guest.kallsyms") + hidden),
            o("--guestmount", "Dossier des fichiers des machines virtuelles", val("dossier", "~/guestmount") + hidden),
            o("--guest-code", "Lit le code de l'invité", hidden));
        // Pushed without looking at the roles already there, unlike in ssh-keygen above, so
        // running the completion twice on one record would add the role twice. Being last, it
        // receives the words that the earlier roles leave: the script's own arguments.
        r.args.push_back(settingsRole("Script et ses arguments"));
      };
      m.emplace("perf script", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("-F --pf", "Aussi les défauts de page", val("sorte", "all")),
                   o("--no-syscalls", "Sans les appels système"),
                   o("--max-events", "S'arrête après tant d'événements", val("nombre", "10")));
      };
      m.emplace("perf trace", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // -S has an optional, attached value so that the program to measure can follow a bare -S.
        // --control names two pipes in one value, "fifo:" and then the pipe for commands and the
        // one for replies, separated by a comma. The -D delay is in milliseconds: with 100, the
        // first tenth of a second of the program is not measured.
        addMissing(r, o("--kcore", "Garde une copie de /proc/kcore"),
                   o("--sample-identifier", "Identifiant dans chaque mesure", hidden),
                   o("--buildid-all", "Identifiants de tous les programmes", hidden),
                   o("--switch-events", "Enregistre les changements de tâche", hidden),
                   o("-m --mmap-pages", "Taille de la mémoire tampon", val("pages", "64M") + attached + hidden),
                   o("--per-thread", "Par fil d'exécution", hidden),
                   o("--control", "Se laisse piloter par ces tubes (fifo:commande,réponse)",
                     val("tubes", "fifo:perf.control,perf.ack") + hidden),
                   o("-S --snapshot", "Garde les traces en mémoire, écrites sur demande",
                     val("réglage", "", optional) + attached + hidden),
                   o("--aux-sample", "Échantillons des traces du processeur", val("réglage", "", optional) + hidden),
                   o("-D --delay", "Attend tant de millisecondes avant de mesurer", val("ms", "100") + hidden));
      };
      m.emplace("perf record", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // --table needs repeated runs to have rows, so it goes with -r, as its label says. --null
        // counts nothing and keeps the elapsed time, which avoids the cost of the counters. The
        // --timeout value is in milliseconds: 1000 is one second.
        addMissing(r, o("--bpf-prog -b", "Compte pour ce programme BPF", val("numéro", "17247")),
                   o("--table", "Tableau de chaque tour (avec -r)"),
                   o("-n --null", "Sans compteur, seulement le temps"),
                   o("--timeout", "S'arrête après tant de millisecondes", val("ms", "1000") + hidden));
      };
      m.emplace("perf stat", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // These go together when a key is derived instead of data being signed or encrypted: -kdf
        // names the method and -kdflen the length of the result in bytes, so 32 gives 256 bits.
        // -pkeyopt_passin lets a setting be read as a password instead of standing in the command.
        addMissing(r, o("-kdf", "Méthode de dérivation de clé", val("méthode", "HKDF")),
                   o("-kdflen", "Longueur de la clé dérivée", val("octets", "32")),
                   o("-pkeyopt_passin", "Réglage lu comme un mot de passe", val("réglage", "pass")));
      };
      m.emplace("openssl pkeyutl", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // A keyword of ip, so it is an option without a dash whose value is the next word. It
        // stops at that one word: what follows the kind, and the settings of each type of
        // interface, are left to the role added below.
        addMissing(r, o("encap", "Encapsulation", val("sorte", "fou") + hidden));
        // The settings depend on the type of interface, which is not known in detail here: in
        // "type macsec port 11" the words "port 11" have no option of their own. The role collects
        // them. It goes to the end, so that the roles of the record itself are filled first, and
        // it must be added once.
        r.args.push_back(settingsRole("Réglages de cette sorte de carte"));
      };
      m.emplace("ip link add", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // encap takes the kind as its value, and the words after the kind go to the role added
        // below: in "encap mpls 200", mpls is the value and 200 a setting. nhid refers to a next
        // hop already recorded under that number, so such a route needs no via or dev of its own.
        addMissing(r, o("encap", "Encapsulation des paquets", val("sorte", "mpls")),
                   o("nhid", "Saut suivant enregistré", val("numéro", "10")),
                   o("realm", "Domaine de la route", val("domaine", "2") + hidden));
        r.args.push_back(settingsRole("Réglages de l'encapsulation"));
      };
      // Both names get the same function because the two verbs take the same route description;
      // replace only accepts that the route already exists. If the two are one record, with the
      // second name as an alias, the lookup below stops at the first hit and the role is added
      // once.
      m.emplace("ip route add", f);
      m.emplace("ip route replace", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // xdp and netns are keywords that follow the interface, while -force keeps its dash, as ip
        // takes it before the object. "xdp off" removes the program, so the sample is the value
        // that always exists; a real program needs more words after the keyword.
        addMissing(r, o("xdp", "Programme XDP (off : le retire)", val("réglage", "off")),
                   o("netns", "Déplace la carte dans cet espace réseau", val("espace", "ns1")),
                   o("-force", "Même si un programme est déjà là", hidden));
      };
      m.emplace("ip link set", f);
    }
    {
      Complete f = [](CommandRecord& r) { addMissing(r, o("-n --no-strip-underscore", "Sans retirer le _ de tête")); };
      m.emplace("c++filt", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--as-numbered-lines", "Lignes numérotées du fichier d'avant ou d'après",
                        val("before ou after", "after")));
      };
      m.emplace("filterdiff", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("scope", "Seulement les adresses de cette portée", val("portée", "global")));
      };
      m.emplace("ip address flush", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("type", "Seulement les cartes de cette sorte", val("sorte", "bridge") + tail));
      };
      m.emplace("ip link show", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // ap takes the hardware address of an access point, which is useful when several share one
        // network name. ifname chooses the card and is independent of it. Both are keywords
        // without a dash, placed after the connection.
        addMissing(r, o("ap", "Point d'accès Wi-Fi visé (adresse)", val("adresse", "00:11:22:33:44:55")),
                   o("ifname", "Carte à utiliser", val("carte", "wlan0") + hidden));
      };
      m.emplace("nmcli connection up", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        // -P has its value attached, as in "-PMyPlugin"; written this way the word after it stays
        // a test file. --source may be repeated, hence many, since a run can combine several kinds
        // of tests.
        addMissing(r, o("--source", "Sorte de source des tests", val("sorte", "Perl", many)),
                   o("--formatter", "Module de présentation", val("module", "TAP::Formatter::HTML")),
                   o("-P", "Extension de prove", val("extension", "MyPlugin") + attached),
                   o("--perl-option", "Option donnée à perl", val("option", "-w") + hidden),
                   o("--file-option", "Option de la source fichier", val("option", "") + hidden));
      };
      m.emplace("prove", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--from-pattern", "Seulement depuis ces services", val("motif", "*.target")),
                   o("--to-pattern", "Seulement vers ces services", val("motif", "*.target")));
      };
      m.emplace("systemd-analyze dot", f);
    }
    {
      Complete f = [](CommandRecord& r) {
        addMissing(r, o("--iterations", "Nombre de prochaines dates", val("nombre", "5")));
      };
      m.emplace("systemd-analyze calendar", f);
    }
    return m;
  }();
  // Each record is visited once and changed in place. The loop goes over the records and not over
  // the table, so a name of the table that matches no record is passed over without a message; a
  // misspelt key shows only by its missing effect.
  for (auto& r : commands) {
    // The name has priority over the aliases: a record whose name and alias both have an entry
    // gets the name's entry alone. The comparison is on the complete text, so "git" does not match
    // "git log".
    auto found = byName.find(r.name);
    // The aliases are tried in order and the search ends at the first that has an entry; when the
    // name was found the condition is false at once and none is tried. Take a record named "docker
    // cp" with the alias "docker container cp": the name misses, the first alias hits, and the
    // same completion applies.
    for (std::size_t a = 0; found == byName.end() && a < r.aliases.size(); ++a) found = byName.find(r.aliases[a]);
    if (found != byName.end()) {
      // A record with an entry does not reach the branch below. That branch looks at the prefix
      // "tc " with its space, so tcpdump is left out, and leaves alone a record that already has a
      // pattern. An entry added to the table for a tc command would thus have to set
      // negativeNumber itself, or "locredit -1470" would again look like an option.
      found->second(r);
    } else if (r.name.starts_with("tc ") && !r.positional) {
      // Settings such as "locredit -1470" take negative numbers: they are values, not options.
      r.positional = negativeNumber();
    }
  }
}

}  // namespace

// It compares the new records with what is in commands at the moment of the call, so it has to
// come after the modules whose records should be kept: a record added later under the same name is
// not noticed here. It only adds records and options; the completions by name are a separate step.
void addRareTools(std::vector<CommandRecord>& commands) {
  // The records are made first and moved in once: growing the whole list once per group would
  // move every record of the catalogue each time.
  std::vector<std::vector<CommandRecord>> groups;
  // One place for each function listed in the loop below. As with the other reservations, a number
  // that is too small would cost moves and lose nothing.
  groups.reserve(13);
  std::size_t count = 0;
  // The function names become pointers of one type, which lets a single loop call them; a function
  // with another signature could not join the list. The order given here is the order in which new
  // records reach the catalogue.
  for (auto* list : {networkFamily, systemTools, systemdTools, fileTools, accountTools, packageTools, programmingTools,
                     keyTools, perfTools, documentTools, debianTools, moreSubcommands, smallTools}) {
    // The function is called here, and its vector is moved into groups rather than copied. Its
    // size is read just after through back(), so the sum counts the records really made, whatever
    // each function reserved.
    groups.push_back(list());
    count += groups.back().size();
  }
  // A tool that an earlier module already has keeps that record: it gains the options it lacks.
  std::unordered_map<std::string, std::size_t> known;
  // Only bash records are indexed, so a command of the same name in another shell does not receive
  // these options: the new record is added beside it. If a name occurs twice, emplace keeps the
  // first index. Indexes are stored, and not pointers, because the reserve below may move the
  // records; an index stays right as long as records are added at the end.
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (commands[i].shell == Shell::bash) known.emplace(commands[i].name, i);
  // This is an upper bound, as a tool that is already known adds options and no record. With 500
  // records and 200 new ones, 3 of them known, room is made for 700 and 697 are used. After it the
  // loop appends without another reallocation.
  commands.reserve(commands.size() + count);
  // The index is not updated while records are appended, so two records of the same name among the
  // groups would both be added: their names have to differ from one function to the next. Groups
  // are emptied by moving, and are not read again afterwards.
  for (auto& group : groups)
    for (auto& r : group) {
      // For a known tool just the options are handed over. The new summary, roles, page and checks
      // are dropped with the record, so a notice written here for a tool that another module
      // already describes does not reach the catalogue.
      if (auto it = known.find(r.name); it != known.end())
        addMissing(commands[it->second], std::move(r.options));
      else
        commands.push_back(std::move(r));
    }
}

// This step is separate so that it can run when the list is complete: it looks for records of
// other modules, and a name that is not there yet is skipped for good. It should run once, since
// the roles added for perf script, ip link add and ip route add are pushed without a test and
// would appear twice.
void completeRareRecords(std::vector<CommandRecord>& commands) { completeRecords(commands); }

}  // namespace quillo::catalogue
