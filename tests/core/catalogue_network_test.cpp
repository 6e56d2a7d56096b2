// Real lines of the network and transfer tools (curl, wget, rsync, dig and their kin): each word
// gets its item, values glued to a short option (rsync -f'- *.o', -M--fake-super, -@-1) and
// "--no-X" included, and a value says what it does where one short text can.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/quillo.h"
#include "support.h"

namespace {

using namespace quillo;
using quillo::testing::expectRoles;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::LangGuard;
using quillo::testing::RoleCase;

TEST(NetworkLines, EveryWordHasItsRole) {
  const RoleCase cases[] = {
      // curl: a proxy and its login, a date condition (a leading "-" asks for an older file),
      // options that apply to the next address only.
      {"curl --socks5 proxy.example:1080 -U marie:secret https://example.com", "curl",
       "--socks5 proxy.example:1080=Passe par ce proxy SOCKS5 (les noms sont résolus ici)|-U marie:secret=Identifiant "
       "et mot de passe du proxy|https://example.com=Adresse web"},
      {"curl -z \"-Wed 01 Sep 2021 12:18:00\" -R -o page.html https://example.com", "curl",
       "-z \"-Wed 01 Sep 2021 12:18:00\"=Condition sur la date du fichier distant (- devant : plus ancien que) : "
       "seulement si le fichier est plus ancien que Wed 01 Sep 2021 12:18:00|-R=Donne au fichier enregistré la date "
       "du fichier distant|-o page.html=Enregistre dans ce fichier|https://example.com=Adresse web"},
      {"curl --url-query q=1 -Z https://a.example -: --no-progress-meter https://b.example", "curl",
       "--url-query q=1=Ajoute ce paramètre à l'adresse (après ?), encodé comme --data-urlencode|-Z=Télécharge les "
       "adresses en même temps, pas l'une après l'autre|https://a.example=Adresse web|-:=Les options qui suivent "
       "valent pour l'adresse suivante seulement|--no-progress-meter=Sans barre de progression, mais avec les messages "
       "d'erreur|https://b.example=Adresse web"},
      // curl and wget switch any option off with --no-.
      {"curl --no-location https://example.com", "curl",
       "--no-location=Désactivé : Suit les redirections|https://example.com=Adresse web"},
      {"wget --load-cookies cookies.txt -X /cgi-bin --no-cookies --no-span-hosts https://example.com/", "wget",
       "--load-cookies cookies.txt=Envoie les cookies de ce fichier (comme un navigateur connecté)|-X /cgi-bin=Sans "
       "ces dossiers du site|--no-cookies=Sans cookies|--no-span-hosts=Désactivé : En récursif : va aussi sur les "
       "autres sites|https://example.com/=Adresse web"},
      // rsync: values glued to short options, a filter rule, an option turned off by its letter.
      {"rsync -ai -f'- *.o' -M--fake-super src/ host:/dest/", "rsync",
       "-a=Copie fidèle : dossiers, droits, dates et liens|-i=Dit pour chaque fichier ce qui change|-f - *.o=Règle de "
       "filtre : ce qui est copié ou non : exclut *.o|-M --fake-super=Option passée au rsync de l'autre machine "
       "seulement (avec --daemon : réglage du service)|src/=Source : le contenu du dossier|host:/dest/=Destination : "
       "sur l'autre machine"},
      {"rsync -av --no-p --filter=': .rsync-filter' -@-1 src/ dest/", "rsync",
       "-a=Copie fidèle : dossiers, droits, dates et liens|-v=Affiche chaque fichier copié|--no-p=Désactivé : Garde "
       "les droits|--filter=': .rsync-filter'=Règle de filtre : ce qui est copié ou non : lit les règles des fichiers "
       ".rsync-filter de chaque dossier|-@ -1=Écart de dates toléré, en secondes (-1 : à la nanoseconde)|src/=Source : "
       "le contenu du dossier|dest/=Destination"},
      {"rsync -avFF --del host:src/dir /dest", "rsync",
       "-a=Copie fidèle : dossiers, droits, dates et liens|-v=Affiche chaque fichier copié|-F=Lit les règles des "
       "fichiers .rsync-filter de chaque dossier (-FF : sans les copier)|-F=Lit les règles des fichiers .rsync-filter "
       "de chaque dossier (-FF : sans les copier)|--del=Supprime à destination ce qui n'existe plus à la source, "
       "pendant le transfert|host:src/dir=Source : le fichier ou le dossier lui-même|/dest=Destination"},
      {"rsync-ssl --type=openssl -aiv example.com::mod/ dest", "rsync-ssl",
       "--type=openssl=rsync-ssl : programme qui chiffre la connexion au serveur rsync (openssl, gnutls, stunnel)|"
       "-a=Copie fidèle : dossiers, droits, dates et liens|-i=Dit pour chaque fichier ce qui change|-v=Affiche chaque "
       "fichier copié|example.com::mod/=Source : le contenu du dossier|dest=Destination"},
      // dig: -x makes the name unnecessary, and the words after it are more questions.
      {"dig +qr www.isc.org any -x 127.0.0.1 isc.org ns +noqr", "dig",
       "+qr=Affiche aussi la question envoyée|www.isc.org=Nom de domaine|any=Nom de domaine : type "
       "d'information|-x 127.0.0.1=Cherche le nom d'une adresse IP|isc.org=Nom de domaine|ns=Nom de domaine : type "
       "d'information|+noqr=N'affiche pas la question envoyée"},
      // busctl, nmcli (a sub-command shortened, an option before it) and ip.
      {"busctl get-property --verbose org.freedesktop.systemd1 /org/freedesktop/systemd1 "
       "org.freedesktop.systemd1.Manager Environment",
       "busctl get-property",
       "--verbose=Affiche le détail : chaque valeur avec son type|org.freedesktop.systemd1=Service du "
       "bus|/org/freedesktop/systemd1=Objet|org.freedesktop.systemd1.Manager=Interface|Environment=Propriétés"},
      {"nmcli dev wifi con \"Cafe Hotspot 1\" password caffeine name \"My cafe\"", "nmcli dev wifi con",
       "\"Cafe Hotspot 1\"=Nom du réseau|password caffeine=Mot de passe du réseau|name \"My cafe\"=Nom donné à la "
       "connexion enregistrée"},
      {"nmcli -s dev wifi hotspot con-name QuickHotspot", "nmcli dev wifi hotspot",
       "-s=Affiche le mot de passe du réseau créé|con-name QuickHotspot=Nom de la connexion"},
      {"ip neigh get 10.0.1.10 dev eth0", "ip neigh get", "10.0.1.10=Adresse IP|dev eth0=Carte réseau"},
      // docker service, and the ps options that docker top passes on.
      {"docker service create --name my-service --network host --replicas 2 busybox top", "docker service create",
       "--name my-service=Nom du service|--network host=Réseau où brancher le service|--replicas 2=Nombre de copies "
       "du conteneur à faire tourner|busybox=Image|top=Commande à lancer dans le conteneur"},
      {"docker container top 8601afda2b -x", "docker container top",
       "8601afda2b=Conteneur|-x=Options de ps (aux, -x…)"},
      // ufw's log word before the rule; tc's ingress queue and a connection state that starts with "-".
      {"ufw allow log 22/tcp", "ufw allow",
       "log=Note dans le journal chaque nouvelle connexion qui suit la règle|22/tcp=Port ou service : port 22, TCP"},
      {"tc -s qdisc show dev eth0 ingress", "tc qdisc show",
       "-s=Ajoute les compteurs (paquets, pertes)|dev eth0=Carte réseau|ingress=Seulement la file d'entrée (les "
       "paquets reçus)"},
      {"tc filter add dev eth0 ingress flower ct_state -trk action ct", "tc filter add",
       "dev eth0=Carte réseau|ingress=Discipline et ses réglages : trafic qui arrive|flower=Discipline et ses "
       "réglages|ct_state=Discipline et ses réglages|-trk=Discipline et ses réglages|action=Discipline et ses "
       "réglages|ct=Discipline et ses réglages"},
  };
  expectRoles(cases);
}

// Every rsync option that deletes at the destination gets the danger; a dry run does not.
TEST(NetworkLines, RsyncDeletionsWarn) {
  struct Case {
    const char* line;
    bool danger;
  } cases[] = {
      {"rsync -a --delete src/ dest/", true},          {"rsync -a --del src/ dest/", true},
      {"rsync -a --delete-after src/ dest/", true},    {"rsync -a --delete-delay src/ dest/", true},
      {"rsync -an --delete-before src/ dest/", false}, {"rsync -a src/ dest/", false},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const auto& n : firstCommand(c.line).warnings) found = found || n.id == "sync-delete";
    EXPECT_EQ(found, c.danger) << c.line;
  }
}

// What a filter rule or a date condition does, in English too.
TEST(NetworkLines, ValuesSayWhatTheyDoInEnglish) {
  LangGuard guard("en");
  struct Case {
    const char* line;
    const char* items;
  } cases[] = {
      {"rsync -f'+ x/' -f'P *.bak' a/ b/",
       "-f + x/=Filter rule: what is copied or not: keeps x/, even if a later rule excludes it|-f P *.bak=Filter "
       "rule: what is copied or not: never deletes *.bak at the destination|a/=Source: the contents of the folder|"
       "b/=Destination"},
      {"curl -z 2024-01-01 https://example.com",
       "-z 2024-01-01=Condition on the remote file's date (a leading -: older than): only if the file is newer than "
       "2024-01-01|https://example.com=Web address"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.line)), c.items) << c.line;
}

}  // namespace
