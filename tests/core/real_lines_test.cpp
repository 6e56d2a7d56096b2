// Lines of the kind manual pages and scripts hold, that the reader could not name: sub-commands
// of records that exist, options before a sub-command, numeric options, single-dash predicates,
// "+" options and the options of existing records. Each names its record and every word's item.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/quillo.h"
#include "support.h"

namespace {

using namespace quillo;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;

TEST(RealLines, EveryWordIsNamed) {
  struct Case {
    const char* line;
    const char* name;
    const char* items;
  } cases[] = {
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
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    EXPECT_TRUE(part.known) << c.line;
    EXPECT_EQ(part.name, c.name) << c.line;
    EXPECT_EQ(itemsOf(part), c.items) << c.line;
    EXPECT_TRUE(part.complete) << c.line;
  }
}

// Tools that the manual pages' examples show, each line as a page writes it.
TEST(RealLines, ToolsOfTheManualPages) {
  struct Case {
    const char* line;
    const char* name;
    const char* items;
  } cases[] = {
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
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    EXPECT_TRUE(part.known) << c.line;
    EXPECT_EQ(part.name, c.name) << c.line;
    EXPECT_EQ(itemsOf(part), c.items) << c.line;
    EXPECT_TRUE(part.complete) << c.line;
  }
}

}  // namespace
