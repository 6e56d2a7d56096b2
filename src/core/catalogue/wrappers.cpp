// Commands whose work is to run another command under some condition: another user (runuser, sg,
// doas, run0), other namespaces, priorities or processors (nsenter, chrt, numactl), a session of
// their own (setsid, dbus-run-session), a sandbox or a container (firejail, toolbox, distrobox,
// flatpak-spawn), a fake root (fakeroot), sleep held off (systemd-inhibit), or many times over
// (parallel). Each names the command it runs, so that the command is explained, its dangers
// with it.
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

namespace {

// The command run, with the rest of the line as its arguments; optional where the tool runs a
// shell without one.
ArgRecord program(std::string_view label, std::string_view example, bool required = true) {
  // linuxShared::commandToRun builds the record, so the commands declared here describe the
  // program they run in the same way. Only the label, the example and the requirement differ from
  // one to the next.
  ArgRecord r = linuxShared::commandToRun(label, example);
  // Set after the shared record is built, so the choice made by the caller wins over whatever
  // commandToRun put there.
  r.required = required;
  return r;
}

// parallel [options] command [args] ::: values… :::: files…: the command runs once per value
// ({} stands for it); a command written as one quoted word is a command line of its own.
WordsReading readParallel(const std::vector<Word>& words) {
  // Reads the line in three passes that share the index i: options, then the command up to the
  // first marker, then markers and values. Each word ends up in exactly one span, in order. For
  // "-j4 -k gzip {} ::: a.log b.log" the spans, as first word and count, are (0,1), (1,1), (2,2),
  // (4,1), (5,1) and (6,1).
  WordsReading out;
  // Appends a span and returns it so that the caller can set further fields. The reference points
  // into out.spans, and the next add may move the vector's contents, so it must be used up before
  // add is called again.
  auto add = [&](std::size_t first, std::size_t count, std::string desc) -> WordSpan& {
    WordSpan s;
    s.first = first;
    s.count = count;
    s.desc = std::move(desc);
    out.spans.push_back(std::move(s));
    return out.spans.back();
  };
  // One row per option, with its synonyms in a single string. The member value tells whether the
  // option takes a value, which decides whether the next word belongs to it or may start the
  // command; a wrong setting shifts the reading of the rest of the line.
  struct Flag {
    std::string_view names;  // blank-separated
    const char* desc;
    bool value;
  };
  // Static for two reasons: findFlag returns pointers into the table, and its lambda can use the
  // table without capturing it. The record of parallel in addWrappers repeats -j, -k and --dry-run
  // with the same descriptions, so a change of wording belongs in both places.
  static const Flag flags[] = {
      {"-j --jobs -P --max-procs", "Nombre de commandes lancées en même temps", true},
      {"-k --keep-order", "Résultats dans l'ordre des valeurs", false},
      {"--dry-run", "Affiche les commandes sans les lancer", false},
      {"--progress --bar --eta", "Montre l'avancement", false},
      {"-a --arg-file", "Prend les valeurs dans ce fichier", true},
      {"--colsep -C", "Sépare chaque ligne en colonnes ({1}, {2}…)", true},
      {"-N --max-args -n", "Nombre de valeurs par commande", true},
      {"-X -m", "Autant de valeurs que possible par commande", false},
      {"-q --quote", "Protège les caractères spéciaux de la commande", false},
      {"--tag", "Précède chaque ligne de sa valeur", false},
      {"--pipe", "Découpe l'entrée en blocs, un par commande", false},
      {"--line-buffer --lb", "Sorties mêlées ligne à ligne", false},
      {"-u --ungroup", "Sorties non regroupées", false},
      {"-0 --null", "Valeurs séparées par un caractère nul", false},
      {"-v --verbose", "Affiche chaque commande lancée", false},
      {"-r --no-run-if-empty", "Ne lance rien sans valeur", false},
      {"--halt", "Quand tout arrêter (soon,fail=1 : à la première erreur)", true},
      {"--joblog", "Journal des commandes lancées", true},
      {"--results --res", "Garde les sorties dans ce dossier", true},
      {"-S --sshlogin", "Lance les commandes sur ces machines", true},
      {"--timeout", "Arrête une commande qui dure plus longtemps", true},
      {"--delay", "Attente entre deux lancements", true},
      {"-I", "Texte remplacé par la valeur (au lieu de {})", true},
      {"--will-cite --no-notice", "Sans le message sur la citation", false},
      {"--shuf", "Valeurs dans le désordre", false},
      {"--nice", "Priorité des commandes", true},
  };
  // Returns the row that has w among its names, or nullptr. Whole names are compared, so "--job"
  // does not match "--jobs", and abbreviations are not recognised.
  auto findFlag = [](std::string_view w) -> const Flag* {
    for (const auto& f : flags) {
      std::string_view rest = f.names;
      // Walks the names from left to right: for "-j --jobs -P --max-procs" it compares "-j", cuts
      // it off with its blank, then compares "--jobs", and so on.
      while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        // For the last name blank is npos, and substr then takes everything left; the break below
        // must come after this comparison, or the last name would never be tried.
        if (rest.substr(0, blank) == w) return &f;
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
      }
    }
    return nullptr;
  };
  // Declared outside the loop because its final value marks where the command starts.
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    std::string_view v = words[i].value;
    // The first word that is not an option starts the command, and later dashes belong to it: in
    // "gzip -9 {}" the -9 is for gzip. A lone "-" is too short to be an option and ends the loop
    // too.
    if (v.size() < 2 || v[0] != '-') break;
    if (v == "--") {
      // The index is advanced here by hand because break skips the ++i of the loop; without it,
      // "--" would be counted again as the first word of the command.
      add(i++, 1, "Fin des options : la suite est prise telle quelle");
      break;
    }
    // name is what gets looked up, and v stays the full word. glued records that the value is
    // already inside this word, so the following one must not be taken.
    std::string_view name = v;
    bool glued = false;
    // Only long options are cut at "=": "--jobs=4" is looked up as "--jobs". In a short option the
    // sign is part of the value, so "-I=" is left whole and handled by the next step.
    if (const std::size_t eq = v.find('='); eq != std::string_view::npos && v.substr(0, 2) == "--") {
      name = v.substr(0, eq);
      glued = true;
    }
    const Flag* f = findFlag(name);
    // -j4, -N2: a short option and its value in one word.
    if (!f && name.size() > 2 && name[1] != '-') {
      // Tried only when the full word is unknown, so an exact name takes precedence. "-j4" is not
      // in the table, but its first two characters "-j" are. The test on name[1] keeps long
      // options out, which would otherwise be cut down to "--".
      f = findFlag(name.substr(0, 2));
      // The short form counts only if the option takes a value. "-k4" finds -k, which takes none,
      // so f is reset and the word is reported as unknown instead of passing for a plain -k.
      glued = f && f->value;
      if (!glued) f = nullptr;
    }
    if (!f) {
      // Covers a single word, since nothing tells whether an unlisted option takes a value. The
      // next word is then read as usual: with a dash it is another option, without one it starts
      // the command.
      WordSpan& s = add(i, 1, "Option absente de la base");
      // Set through the reference returned by add, before any other span is added.
      s.unknown = true;
      s.option = true;
      continue;
    }
    // A value in its own word gives one span of two words: "-j 4" is described once, and the extra
    // ++i steps over the 4. That value may start with a dash, as in "-a -", without being taken
    // for an option. If the option is the last word, the bound check sends it to the branch below,
    // which covers it alone.
    if (f->value && !glued && i + 1 < words.size()) {
      add(i, 2, f->desc);
      ++i;
    } else {
      add(i, 1, f->desc);
    }
  }
  // The command: the words up to the first ":::" or "::::" (none: the values come on the input).
  std::size_t end = i;
  // The variants ending in "+" stop the command as well. The size test comes first, so words[end]
  // is never read past the last word, and without a marker the command runs to the end of the
  // line.
  while (end < words.size() && words[end].value != ":::" && words[end].value != "::::" && words[end].value != ":::+" &&
         words[end].value != "::::+")
    ++end;
  // Skipped when nothing stands before the marker, as in "parallel ::: a b", or when the line
  // holds only options; an empty span would describe no word.
  if (end > i) {
    // A single span covers the whole command, however many words it has; nest, set below, says how
    // its inside is to be read.
    WordSpan& s = add(i, end - i, "Commande lancée pour chaque valeur ({} : la valeur)");
    s.label = "Commande lancée pour chaque valeur";
    // One word containing a blank was quoted, so it holds a full command line: "gzip -9 {}" in
    // quotes gives Nest::line. A single word without a blank, such as gzip, or several separate
    // words give Nest::words.
    s.nest = end - i == 1 && words[i].value.find(' ') != std::string_view::npos ? Nest::line : Nest::words;
  }
  // Remembers the kind of the last marker, which decides what the words after it are. The loop
  // starts at end, which is either a marker or the end of the line, so a marker has set this
  // before any value is described.
  bool files = false;
  // Markers may follow one another: in "::: a b :::: list.txt", a and b are values and list.txt is
  // a file of values.
  for (std::size_t k = end; k < words.size(); ++k) {
    std::string_view v = words[k].value;
    if (v == ":::" || v == ":::+") {
      add(k, 1, "Les valeurs suivent, une commande par valeur");
      // Needed when values come after files, as in ":::: list.txt ::: a"; without the reset, a
      // would be described as a file.
      files = false;
    } else if (v == "::::" || v == "::::+") {
      add(k, 1, "Les fichiers de valeurs suivent, une valeur par ligne");
      files = true;
    } else {
      // Each value gets a span of its own, so that it can be described separately from its
      // neighbours.
      add(k, 1, files ? "Fichier de valeurs" : "Valeur donnée à la commande");
    }
  }
  // An empty list of words passes through all the loops and returns a reading without spans.
  return out;
}

}  // namespace

// Adds the records to the end of the given list. The name in replaces(...) refers to an argument
// of the same record: for runuser, -u replaces "user", the argument declared with arg("user").
// Renaming one means renaming the other.
void addWrappers(std::vector<CommandRecord>& commands) {
  // Headings used by several records are held once, so that their spelling cannot drift apart;
  // dbus-run-session and parallel write theirs in place, each being the only one here under its
  // heading.
  const char* users = "Droits et utilisateurs";
  const char* sys = "Système et disques";
  // Arguments are listed in the order they are typed, such as the group before the command for sg.
  // Records whose tool opens a shell by default, such as nsenter and fakeroot, pass false to
  // program, while doas and setsid keep the command required. toolbox enter declares only a
  // container. parallel is the exception: its ::: syntax does not fit a list of options and
  // arguments, so it declares a raw argument and hands the words to readParallel through reader.
  appendAll(
      commands,
      c(users, "runuser", "Lance une commande sous un autre utilisateur, sans mot de passe (pour root).",
        "utilisateur lancer root compte service",
        {o("-u --user", "Utilisateur qui lance la commande", val("utilisateur", "postgres") + replaces("user")),
         o("-l --login -", "Session complète, comme une vraie connexion"),
         o("-c --command", "Commande passée au shell de l'utilisateur", val("commande", "whoami", script)),
         o("--session-command", "Commande passée au shell, dans la même session",
           val("commande", "whoami", script) + hidden),
         o("-g --group", "Groupe principal", val("groupe", "www-data") + hidden),
         o("-G --supp-group", "Groupe de plus", val("groupe", "docker") + hidden),
         o("-m -p --preserve-environment", "Garde vos variables d'environnement", hidden),
         o("-w --whitelist-environment", "Garde ces variables", val("variables", "PATH") + hidden),
         o("-s --shell", "Shell à utiliser", val("shell", "/bin/bash") + hidden),
         o("-f --fast", "Shell lancé avec -f (csh)", hidden), o("-P --pty", "Dans un nouveau terminal", hidden)},
        {arg("user", "Utilisateur (root par défaut)", "marie", one + noGlob),
         program("Commande à lancer (après --)", "whoami", false)},
        sudo + man("runuser")),
      c(users, "sg", "Lance une commande avec un autre groupe (celui donné devient le groupe principal).",
        "groupe lancer droits newgrp",
        {o("-c", "Commande à lancer", val("commande", "id", script) + replaces("command"))},
        {arg("group", "Groupe", "docker", must), program("Commande à lancer", "id", false)}, man("sg")),
      c(users, "doas", "Lance une commande avec les droits d'un autre utilisateur (root par défaut), comme sudo.",
        "administrateur root droits sudo",
        {o("-u", "Utilisateur", val("utilisateur", "root")), o("-s", "Ouvre un shell", replaces("command")),
         o("-n", "Sans rien demander (échoue s'il faut un mot de passe)", hidden),
         o("-C", "Vérifie ce fichier de règles", val("fichier", "/etc/doas.conf") + replaces("command") + hidden),
         o("-L", "Oublie le mot de passe retenu", hidden)},
        {program("Commande à lancer", "apt update")}, man("doas")),
      c(users, "run0", "Lance une commande avec les droits d'un autre utilisateur (root par défaut), par systemd.",
        "administrateur root droits sudo systemd",
        {o("-u --user", "Utilisateur", val("utilisateur", "root")), o("-g --group", "Groupe", val("groupe") + hidden),
         o("-D --chdir", "Dossier de travail", val("dossier", "/") + hidden),
         o("--setenv", "Variable pour la commande", val("NOM=valeur", "LANG=C") + hidden),
         o("--nice", "Priorité (-20 à 19)", val("niveau", "10") + hidden),
         o("--unit", "Nom du service", val("nom") + hidden),
         o("--property", "Réglage du service", val("réglage", "MemoryMax=1G") + hidden),
         o("--description", "Description du service", val("texte") + hidden),
         o("--slice", "Tranche de systemd", val("tranche") + hidden),
         o("--background", "Couleur de fond du terminal", val("couleur") + hidden),
         o("--no-ask-password", "Sans demander de mot de passe", hidden)},
        {program("Commande à lancer (un shell par défaut)", "apt update", false)}, man("run0")),
      c(sys, "nsenter", "Lance une commande dans les espaces de noms d'un autre processus (un conteneur, la machine).",
        "espace noms namespace conteneur entrer",
        {o("-t --target", "Processus dont on prend les espaces", val("numéro", "1")), o("-a --all", "Tous ses espaces"),
         o("-m --mount", "Ses montages", val("fichier", "", optional)),
         o("-u --uts", "Son nom de machine", val("fichier", "", optional)),
         o("-i --ipc", "Sa mémoire partagée", val("fichier", "", optional)),
         o("-n --net", "Son réseau", val("fichier", "", optional)),
         o("-p --pid", "Ses numéros de processus", val("fichier", "", optional)),
         o("-U --user", "Ses utilisateurs", val("fichier", "", optional)),
         o("-C --cgroup", "Ses groupes de contrôle", val("fichier", "", optional) + hidden),
         o("-T --time", "Ses horloges", val("fichier", "", optional) + hidden),
         o("-S --setuid", "Numéro d'utilisateur", val("numéro", "0") + hidden),
         o("-G --setgid", "Numéro de groupe", val("numéro", "0") + hidden),
         o("--preserve-credentials", "Garde vos numéros", hidden),
         o("-r --root", "Dossier racine", val("dossier", "", optional) + hidden),
         o("-w --wd", "Dossier de travail", val("dossier", "", optional) + hidden),
         o("-W --wdns", "Dossier de travail, vu de l'espace", val("dossier", "/") + hidden),
         o("-F --no-fork", "Sans nouveau processus", hidden),
         o("-Z --follow-context", "Contexte SELinux du processus", hidden)},
        {program("Commande à lancer (un shell par défaut)", "ip a", false)}, sudo + man("nsenter")),
      c(sys, "chrt", "Lance une commande avec une priorité temps réel, ou montre celle d'un processus (-p).",
        "priorité temps réel ordonnancement processus",
        {o("-p --pid", "Un processus déjà lancé", replaces("command")),
         o("-f --fifo", "Temps réel, premier arrivé premier servi", group("policy")),
         o("-r --rr", "Temps réel, chacun son tour (par défaut)", group("policy")),
         o("-b --batch", "Calculs longs, sans temps réel", group("policy")),
         o("-i --idle", "Seulement quand la machine n'a rien d'autre à faire", group("policy")),
         o("-o --other", "Normal, sans temps réel", group("policy")),
         o("-d --deadline", "Avec une échéance", group("policy") + hidden),
         o("-R --reset-on-fork", "Ses fils reprennent la priorité normale", hidden),
         o("-T --sched-runtime", "Durée (avec -d), en ns", val("ns") + hidden),
         o("-P --sched-period", "Période (avec -d), en ns", val("ns") + hidden),
         o("-D --sched-deadline", "Échéance (avec -d), en ns", val("ns") + hidden),
         o("-a --all-tasks", "Tous ses fils d'exécution", hidden),
         o("-m --max", "Affiche les priorités possibles", replaces("command")),
         o("-v --verbose", "Plus de détails", hidden)},
        {arg("priority", "Priorité (avec -p seul : numéro du processus)", "10"),
         program("Commande à lancer", "make", false), arg("pid", "Numéro du processus", "1234")},
        man("chrt")),
      c(sys, "numactl", "Lance une commande sur certains processeurs ou une certaine mémoire (machines NUMA).",
        "numa mémoire processeurs nœud",
        {o("-N --cpunodebind", "Sur les processeurs de ces nœuds", val("nœuds", "0") + attached),
         o("-m --membind", "Mémoire prise seulement sur ces nœuds", val("nœuds", "0") + attached),
         o("-i --interleave", "Mémoire répartie sur ces nœuds", val("nœuds", "all") + attached),
         o("-C --physcpubind", "Sur ces processeurs", val("processeurs", "0-3") + attached),
         o("-p --preferred", "Mémoire prise de préférence sur ce nœud", val("nœud", "0") + attached),
         o("-l --localalloc", "Mémoire prise sur le nœud où la commande tourne"),
         o("-H --hardware", "Affiche les nœuds de la machine", replaces("command")),
         o("-s --show", "Affiche les réglages actuels", replaces("command"))},
        {program("Commande à lancer", "./calcul", false)}, man("numactl")),
      c(sys, "setsid", "Lance une commande dans une nouvelle session, détachée du terminal.",
        "session détacher terminal arrière-plan",
        {o("-f --fork", "Toujours dans un nouveau processus"), o("-w --wait", "Attend la fin et rend son code"),
         o("-c --ctty", "Garde ce terminal comme terminal de contrôle", hidden)},
        {program("Commande à lancer", "firefox")}, man("setsid")),
      c(sys, "systemd-inhibit", "Lance une commande en empêchant la mise en veille ou l'arrêt tant qu'elle tourne.",
        "veille arrêt empêcher inhiber",
        {o("--what", "Ce qui est empêché (sleep, shutdown, idle…)", val("quoi", "sleep:idle")),
         o("--why", "Raison affichée", val("texte", "Sauvegarde")),
         o("--who", "Nom affiché", val("texte", "sauvegarde") + hidden),
         o("--mode", "Bloque (block) ou retarde (delay)", val("mode", "block") + hidden),
         o("--list", "Liste ce qui empêche la veille en ce moment", replaces("command")),
         o("--no-pager", "Sans page à page", hidden), o("--no-legend", "Sans les titres", hidden)},
        {program("Commande à lancer", "rsync -a ~/ /media/usb/")}, man("systemd-inhibit")),
      c("Services et journaux", "dbus-run-session", "Lance une commande avec son propre bus de session D-Bus.",
        "dbus session bus bureau",
        {o("--dbus-daemon", "Programme du bus", val("programme", "dbus-daemon") + hidden),
         o("--config-file", "Réglages du bus", val("fichier") + hidden)},
        {program("Commande à lancer", "gnome-shell")}, man("dbus-run-session")),
      c(users, "fakeroot", "Lance une commande qui se croit administrateur (pour fabriquer un paquet), sans l'être.",
        "faux root paquet construire",
        {o("-u --unknown-is-real", "Les fichiers inconnus gardent leur vrai propriétaire", hidden),
         o("-s", "Garde l'état dans ce fichier en sortant", val("fichier", "etat") + hidden),
         o("-i", "Reprend l'état de ce fichier", val("fichier", "etat") + hidden),
         o("-l --lib", "Bibliothèque à utiliser", val("fichier") + hidden),
         o("--faked", "Programme faked à utiliser", val("fichier") + hidden),
         o("-b --fd-base", "Premier descripteur libre", val("numéro") + hidden)},
        {program("Commande à lancer (un shell par défaut)", "dpkg-deb --build paquet", false)}, man("fakeroot")),
      c(sys, "firejail", "Lance un programme dans un bac à sable : il ne voit qu'une partie du système.",
        "bac à sable isoler sécurité programme",
        {o("--private", "Dossier personnel vide et jetable", val("dossier", "", optional)),
         o("--net", "Réseau (none : aucun)", val("carte", "none")), o("--noprofile", "Sans profil de sécurité"),
         o("--profile", "Profil de sécurité", val("fichier", "firefox")),
         o("--whitelist", "Seul ce qui est ainsi listé reste visible", val("chemin", "~/Téléchargements", many)),
         o("--read-only", "En lecture seule", val("chemin", "~", many)), o("--private-tmp", "Son propre /tmp", hidden),
         o("--nosound", "Sans le son", hidden), o("--seccomp", "Filtre les appels système", hidden),
         o("--caps.drop", "Capacités retirées", val("capacités", "all") + hidden),
         o("--dns", "Serveur DNS", val("adresse", "9.9.9.9") + hidden), o("--x11", "Affichage séparé", hidden),
         o("--list", "Liste les bacs à sable en cours", replaces("command"))},
        {program("Programme à lancer", "firefox", false)}, man("firejail")),
      c(sys, "toolbox run", "Lance une commande dans un conteneur toolbox.", "conteneur toolbox lancer",
        {o("-c --container", "Conteneur", val("nom", "fedora-toolbox-40")),
         o("-d --distro", "Distribution", val("nom", "fedora") + hidden),
         o("-r --release", "Version", val("version", "40") + hidden)},
        {program("Commande à lancer", "dnf install git")}, man("toolbox-run")),
      c(sys, "toolbox enter", "Ouvre un shell dans un conteneur toolbox.", "conteneur toolbox entrer",
        {o("-d --distro", "Distribution", val("nom", "fedora") + hidden),
         o("-r --release", "Version", val("version", "40") + hidden)},
        {arg("container", "Conteneur", "fedora-toolbox-40")}, man("toolbox-enter")),
      c(sys, "distrobox enter", "Entre dans un conteneur distrobox, ou y lance une commande (après --).",
        "conteneur distrobox entrer lancer",
        {o("-n --name", "Conteneur", val("nom", "ubuntu") + replaces("container")),
         o("-T --no-tty", "Sans terminal", hidden), o("-e --exec", "Lance la commande sans shell", hidden),
         o("-r --root", "Conteneur de root", hidden)},
        {arg("container", "Conteneur", "ubuntu"), program("Commande à lancer (après --)", "apt update", false)},
        man("distrobox-enter")),
      c(sys, "flatpak-spawn", "Lance une commande depuis une application Flatpak, hors du bac à sable avec --host.",
        "flatpak bac à sable lancer hôte",
        {o("--host", "Sur la machine elle-même, hors du bac à sable"),
         o("--env", "Variable pour la commande", val("NOM=valeur", "LANG=C", many) + hidden),
         o("--directory", "Dossier de travail", val("dossier", "~") + hidden),
         o("--clear-env", "Sans les variables d'environnement", hidden), o("--no-network", "Sans réseau", hidden),
         o("--sandbox", "Dans un bac à sable plus strict", hidden),
         o("--watch-bus", "S'arrête avec l'application", hidden)},
        {program("Commande à lancer", "ls ~")}, man("flatpak-spawn")),
      c("Scripts et shell", "parallel", "Lance une commande pour chaque valeur, plusieurs à la fois (GNU parallel).",
        "parallèle lancer plusieurs valeurs xargs",
        {o("-j --jobs", "Nombre de commandes lancées en même temps", val("nombre", "4")),
         o("-k --keep-order", "Résultats dans l'ordre des valeurs"),
         o("--dry-run", "Affiche les commandes sans les lancer")},
        {arg("command", "Commande, puis ::: et les valeurs", "gzip {} ::: *.log", must + raw)},
        reader(readParallel) + man("parallel")));
}

}  // namespace quillo::catalogue
