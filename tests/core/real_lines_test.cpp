// Lines of the kind manual pages and scripts hold, that the reader could not name: sub-commands
// of records that exist, options before a sub-command, numeric options, single-dash predicates,
// "+" options and the options of existing records. Each names its record and every word's item.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/quillo.h"
#include "support.h"

namespace {

using namespace quillo;
using quillo::testing::expectRoles;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::RoleCase;

TEST(RealLines, EveryWordIsNamed) {
  const RoleCase cases[] = {
      // Options of git itself before the sub-command, with or without a value.
      {"git --no-replace-objects cat-file commit foo", "git cat-file",
       "--no-replace-objects=Sans tenir compte des remplacements (git replace)|commit=Type attendu, ou l'objet|"
       "foo=Objet"},
      {"git --git-dir=/srv/.git --no-pager log", "git log",
       "--git-dir=/srv/.git=Dossier .git du dépôt|--no-pager=Sans page à page : tout le texte d'un coup"},
      {"git bundle create mybundle -10 master", "git bundle create",
       "mybundle=Fichier paquet à créer|-10=Nombre de commits, en partant du dernier|master=Branches ou intervalles "
       "(main, v1.0..main)"},
      {"git format-patch -3", "git format-patch", "-3=Nombre de commits, en partant du dernier"},
      {"git sparse-checkout set --no-cone '/*'", "git sparse-checkout set",
       "--no-cone=Des motifs comme dans .gitignore|'/*'=Dossiers ou motifs gardés"},
      {"git show-ref --verify refs/heads/main", "git show-ref",
       "--verify=Vérifie que cette référence exacte existe|refs/heads/main=Références"},
      {"git notes --ref=built add -m ok HEAD", "git notes add",
       "--ref=built=Liste de notes utilisée (refs/notes/…)|-m ok=Texte de la note|HEAD=Commit (HEAD par défaut)"},
      {"git rev-list --objects --not --all", "git rev-list",
       "--objects=Ajoute les fichiers et dossiers de ces commits|--not=Les commits qui suivent sont exclus|"
       "--all=Toutes les branches"},
      // Docker, ip and ufw forms.
      {"docker image import - local/img", "docker image import",
       "-=Archive, adresse web, ou - pour l'entrée : l'entrée standard|local/img=Nom de la nouvelle image"},
      {"docker plugin ls --filter enabled=true", "docker plugin ls",
       "--filter enabled=true=Filtre (status=exited, name=web…)"},
      {"ip vrf exec red ssh 10.0.0.1", "ip vrf exec", "red=Domaine (VRF)|ssh 10.0.0.1=Commande à lancer"},
      {"ip netns pids net0", "ip netns pids", "net0=Nom"},
      {"ufw route allow in on eth1 out on eth2", "ufw route allow",
       "in=Connexions entrantes|on eth1=Sur cette carte réseau|out=Connexions sortantes|on eth2=Sur cette carte "
       "réseau"},
      {"ufw insert 3 deny from 10.0.0.1", "ufw insert",
       "3=Place de la règle (1 : la première)|deny=Action|from 10.0.0.1=Seulement depuis cette adresse"},
      // A sub-command held in a variable.
      {"systemctl \"$1\" nginx", "systemctl",
       "\"$1\"=Action de systemctl, connue à l'exécution|nginx=Argument de cette commande"},
      // Numeric options and single-dash predicates.
      {"journalctl -b -1", "journalctl",
       "-b=Messages d'un démarrage (le dernier par défaut)|-1=Messages d'un démarrage (le dernier par défaut) : le "
       "démarrage d'avant"},
      {"xz -4e big.tar", "xz",
       "-4=Niveau de compression intermédiaire (de 1, rapide, à 9, maximal)|-e=Compression encore plus forte, bien "
       "plus lente (avec un niveau : -9e)|big.tar=Fichiers"},
      {"zip -0 a.zip f", "zip",
       "-0=Aucune compression : les fichiers sont seulement rangés dans l'archive|a.zip=Archive à créer|"
       "f=Fichiers à ajouter"},
      {"find . -name .git -prune -o -readable -print", "find",
       ".=Où chercher|-name .git=Nom à chercher (majuscules respectées)|-prune=N'entre pas dans ce dossier (avec "
       "-path ou -name devant)|-o=OU : l'une ou l'autre des conditions|-readable=Seulement ce que vous pouvez lire|"
       "-print=Affiche les résultats"},
      // "+" options and glued values of existing records.
      {"lsof +f -- /mnt", "lsof",
       "+f=Les noms donnés sont des systèmes de fichiers|--=Fin des options : la suite est prise telle quelle|"
       "/mnt=Fichiers"},
      {"df -B1 /", "df", "-B1=Unité des tailles|/=Disque ou dossier"},
      {"lsblk -dno NAME", "lsblk",
       "-d=Seulement les disques, sans leurs partitions|-n=Sans les titres|-o NAME=Colonnes à afficher"},
      {"apt-get update -qq", "apt-get update",
       "-q=Moins de messages (-qq : presque aucun)|-q=Moins de messages (-qq : presque aucun)"},
  };
  expectRoles(cases);
}

// Tools that the manual pages' examples show, each line as a page writes it.
TEST(RealLines, ToolsOfTheManualPages) {
  const RoleCase cases[] = {
      {"restic find --json --blob 420f620f", "restic",
       "find=Action : cherche des fichiers dans les sauvegardes|--json=Au format JSON (pour un script)|--blob=Les "
       "valeurs sont des numéros de blocs de données|420f620f=Dossiers, sauvegarde ou motif"},
      {"runc list -f json", "runc", "list=Action : liste les conteneurs|-f json=Format de la liste"},
      {"vidir -", "vidir", "-=Dossiers ou fichiers : la liste sur l'entrée"},
      {"mke2fs -O journal_dev external-journal", "mke2fs",
       "-O journal_dev=Fonctions activées (journal_dev : un journal pour un autre disque)|external-journal=Partition"},
      {"capsh --decode=3", "capsh", "--decode=3=Traduit ce nombre en capacités"},
      {"patchview -F2-", "patchview", "-F2-=Seulement ces fichiers (numéros)"},
      {"nroff -ms", "nroff", "-ms=Jeu de macros (-man, -ms)"},
      {"dbus-uuidgen --ensure", "dbus-uuidgen", "--ensure=Crée le fichier du numéro s'il manque"},
      {"systemd-tmpfiles --remove --create", "systemd-tmpfiles",
       "--remove=Supprime les fichiers marqués à supprimer|--create=Crée les fichiers et dossiers décrits"},
      {"groupmems -g groups -a gk4", "groupmems", "-g groups=Groupe|-a gk4=Ajoute cet utilisateur"},
      {"pvchange -x n /dev/sdk1", "pvchange",
       "-x n=Y mettre de nouvelles données (y) ou non (n)|/dev/sdk1=Disques LVM"},
      {"mysqlslap --concurrency=5 --iterations=20 --auto-generate-sql", "mysqlslap",
       "--concurrency=5=Clients en même temps|--iterations=20=Nombre de tours|--auto-generate-sql=Requêtes inventées "
       "par l'outil"},
  };
  expectRoles(cases);
}

// Developer and key tools: each value of a real line takes the role it has for the tool.
TEST(RealLines, DeveloperToolsGiveEachValueItsRole) {
  const RoleCase cases[] = {
      // openssl: single-dash long options, with their value in the next word.
      {"openssl req -verify -in sm2.csr -sm3 -vfyopt distid:1234", "openssl req",
       "-verify=Vérifie la signature de la demande|-in sm2.csr=Fichier à lire|-sm3=Empreinte SM3 (la norme chinoise)|"
       "-vfyopt distid:1234=Réglage de la vérification de la signature"},
      {"openssl pkcs8 -in key.pem -topk8 -v2 aes-256-cbc -v2prf hmacWithSHA512 -iter 1000000", "openssl pkcs8",
       "-in key.pem=Fichier à lire|-topk8=Écrit au format PKCS#8|-v2 aes-256-cbc=Algorithme de chiffrement|"
       "-v2prf hmacWithSHA512=Empreinte qui tire la clé du mot de passe|-iter 1000000=Tours de calcul qui protègent "
       "le mot de passe"},
      {"openssl pkey -in key.pem -ec_param_enc explicit", "openssl pkey",
       "-in key.pem=Fichier à lire|-ec_param_enc explicit=Écriture des paramètres (courbe elliptique) : tous les "
       "paramètres de la courbe"},
      {"openssl x509 -in cert.pem -addtrust clientAuth -setalias CA", "openssl x509",
       "-in cert.pem=Fichier à lire|-addtrust clientAuth=Usage pour lequel le certificat est de confiance|"
       "-setalias CA=Surnom du certificat"},
      // git: the words of git config, refspecs, several branches, patterns of references.
      {"git config core.gitproxy ssh '! for '", "git config",
       "core.gitproxy=Réglage : le réglage gitproxy de la section [core]|ssh=Valeur|'! for '=Motif des valeurs à "
       "changer : seulement les valeurs qui ne correspondent pas au motif «  for  »"},
      {"git config --get-regexp '^user'", "git config",
       "--get-regexp=Affiche les réglages dont le nom correspond au motif|'^user'=Motif des noms de réglages"},
      {"git fetch origin +seen:seen maint:tmp", "git fetch",
       "origin=Dépôt distant|+seen:seen=Branches (ou distante:locale) : la branche distante seen dans la branche "
       "locale seen, même si ce n'est pas une avance rapide|maint:tmp=Branches (ou distante:locale) : la branche "
       "distante maint dans la branche locale tmp"},
      {"git merge fixes enhancements", "git merge",
       "fixes=Branches (plusieurs : une seule fusion de toutes)|enhancements=Branches (plusieurs : une seule fusion "
       "de toutes)"},
      {"git log master --not --remotes=*/master", "git log",
       "master=Branche ou fichiers|--not=Sans les commits des références qui suivent|--remotes=*/master=Toutes les "
       "branches distantes (ou celles de ce motif)"},
      {"git merge-index git-merge-one-file -a", "git merge-index",
       "git-merge-one-file=Programme de fusion (git-merge-one-file)|-a=Sur tous les fichiers en conflit"},
      // perf: clustered short options, glued field lists, probe places.
      {"perf script -F+ipc,-period", "perf script",
       "-F+ipc,-period=Champs à afficher (+champ, -champ : en plus ou en moins des habituels) : les champs "
       "habituels, plus ipc, sans period"},
      {"perf probe -x /bin/zsh zfree", "perf probe",
       "-x /bin/zsh=Dans ce programme (pas le noyau)|zfree=Sonde (fonction[:ligne] et ce qu'elle enregistre) : à "
       "l'entrée de la fonction zfree"},
      {"perf probe schedule:12 cpu", "perf probe",
       "schedule:12=Sonde (fonction[:ligne] et ce qu'elle enregistre) : à la ligne 12 de la fonction schedule|"
       "cpu=Sonde (fonction[:ligne] et ce qu'elle enregistre)"},
      {"perf iostat list", "perf iostat",
       "list=Ports PCIe mesurés (tous par défaut) : liste les ports PCIe que perf peut mesurer"},
      // clang and LLVM: -target and -mllvm take the next word whole.
      {"clang foo.c -target x86_64-unknown-unknown -mllvm -x86-asm-syntax=intel -S", "clang",
       "foo.c=Fichiers sources|-target x86_64-unknown-unknown=Système visé (compilation croisée)|"
       "-mllvm -x86-asm-syntax=intel=Option donnée à LLVM, la partie qui produit le code|-S=Produit le code "
       "assembleur"},
      {"llc -march=bpf -filetype=obj -o bpf.o", "llc",
       "-march=bpf=Processeur visé (x86-64, aarch64, bpf…)|-filetype=obj=Sorte de fichier produit : fichier objet|"
       "-o bpf.o=Fichier écrit"},
      // GnuPG, cpan, xdotool.
      {"gpgconf --list-dirs agent-ssh-socket", "gpgconf",
       "--list-dirs=Liste les dossiers, ou donne celui-ci|agent-ssh-socket=Dossier demandé (avec --list-dirs) : la "
       "prise de l'agent pour ssh (SSH_AUTH_SOCK)"},
      {"gpg-connect-agent --exec gpgsm --server", "gpg-connect-agent",
       "--exec=Lance ce serveur et lui parle (les mots suivants : le serveur et ses options)|gpgsm=Serveur à lancer "
       "et ses options|--server=Serveur à lancer et ses options"},
      {"gpg --batch --card-status", "gpg",
       "--batch=Sans questions|--card-status=Affiche la carte à puce branchée et ses clés"},
      {"cpan -a", "cpan", "-a=Fait un paquet (autobundle) de tous les modules installés"},
      {"prove -v t/a.t :: --url x", "prove",
       "-v=Affiche chaque test|t/a.t=Tests, puis ce qui est donné à chaque test|::=Fin des tests : la suite est donnée "
       "à chaque test|--url=Tests, puis ce qui est donné à chaque test|x=Tests, puis ce qui est donné à chaque test"},
      {"xdotool -", "xdotool", "-=Fichier d'actions de xdotool : les actions lues sur l'entrée standard"},
  };
  expectRoles(cases);
}

// openssl reads no letter clusters: an option it lacks stays one unknown word, never -s -m -x.
TEST(RealLines, OpensslWordsAreNeverLetterClusters) {
  for (const char* line : {"openssl req -smx", "openssl x509 -inform2", "openssl pkeyutl -verifyx"}) {
    ExplainPart part = firstCommand(line);
    ASSERT_EQ(part.items.size(), 1u) << line << ": " << itemsOf(part);
    EXPECT_TRUE(part.items[0].unknown) << line;
    EXPECT_EQ(part.items[0].raw, std::string(line).substr(std::string(line).rfind(' ') + 1)) << line;
  }
}

// tmux reads its arguments as commands separated by a word ";" or by a word's last ";" (bash has
// already removed the shell's quoting: \; and ';' reach tmux as ";"); "\;" stays a plain ";".
TEST(RealLines, TmuxSemicolonStartsItsNextCommand) {
  struct Case {
    const char* line;
    const char* chain;  // the names of the tmux commands, in order
  } cases[] = {
      {"tmux neww \\; splitw", "tmux neww>tmux splitw"},
      {"tmux neww ';' splitw", "tmux neww>tmux splitw"},
      {"tmux 'neww;' splitw", "tmux neww>tmux splitw"},
      {"tmux new-session -d 'vi ~/.tmux.conf' \\; split-window -d \\; attach",
       "tmux new-session>tmux split-window>tmux attach"},
      {"tmux start \\; show -g", "tmux start>tmux show"},
      // Written "\\;" for tmux, the semicolon is one of the keys that send-keys types.
      {"tmux send-keys 'ls\\;' Enter \\; splitw", "tmux send-keys>tmux splitw"},
  };
  for (const auto& c : cases) {
    ExplainResult res = quillo::testing::engine().explain(c.line, Shell::bash);
    ASSERT_EQ(res.parts.size(), 1u) << c.line;
    std::string chain;
    const ExplainPart* part = &res.parts[0];
    while (part) {
      EXPECT_TRUE(part->known) << c.line << ": " << part->name;
      chain += (chain.empty() ? "" : ">") + part->name;
      const ExplainPart* next = nullptr;
      for (const auto& n : part->nested)
        if (n.label == "Commande suivante" && !n.parts.empty()) next = &n.parts[0];
      part = next;
    }
    EXPECT_EQ(chain, c.chain) << c.line;
    EXPECT_TRUE(res.complete) << c.line;
  }
  // Another program's ";" words stay its arguments (echo prints them).
  ExplainPart echo = firstCommand("echo a \\; b");
  EXPECT_TRUE(echo.nested.empty());
}

// A copy of perf built in the kernel's tools/perf folder runs as ./perf (and installs in ~/bin):
// it is read as perf, and the summary says so. Any other ./name stays a program of its own.
TEST(RealLines, LocalPerfBuildIsReadAsPerf) {
  for (const char* line : {"./perf probe --line schedule", "~/bin/perf record -g ls"}) {
    ExplainPart part = firstCommand(line);
    EXPECT_TRUE(part.known) << line;
    EXPECT_TRUE(part.complete) << line << ": " << itemsOf(part);
    EXPECT_NE(part.summary.str().find("est lu comme perf"), std::string::npos) << line << ": " << part.summary.str();
  }
  ExplainPart installed = firstCommand("perf probe --line schedule");
  EXPECT_EQ(installed.summary.str().find("est lu comme"), std::string::npos) << installed.summary.str();
  for (const char* line : {"./ls -l", "./perf-helper probe"}) EXPECT_FALSE(firstCommand(line).known) << line;
}

}  // namespace
