// The records of the programming, text, key, terminal and media tools: which record a typed
// line reaches through short forms and other names, what their describers say about a value,
// options that end at the script's name, jq's own reading of its words, and the cautions of
// shred, truncate, mogrify, pip and a password written on an openssl or gpg line.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::LangGuard;
using quillo::testing::noticesOf;

using namespace quillo;

// The titles are the filter of both invariant tests below and are compared with a record's
// category as exact French text. A title that matched nothing would drop its records from the
// checks without a word, which is what the count in the first test watches for.
const std::vector<std::string>& toolCategories() {
  static const std::vector<std::string> c = {"Programmation", "Chiffrement et clés", "Terminal", "Images et vidéos"};
  return c;
}

// ---- invariants ---------------------------------------------------------------------------

// Every record of the tool categories reads its own example line completely: its name followed
// by the placeholder of each required role, and of each option that shows in the form.
TEST(ToolRecords, ExampleLinesAreFullyUnderstood) {
  std::size_t seen = 0;
  for (const auto& r : engine().data().commands) {
    if (std::find(toolCategories().begin(), toolCategories().end(), r.category) == toolCategories().end()) continue;
    ++seen;
    // The line is the record's name plus, in role order, the placeholders of required roles that
    // have one. They are parsed as if typed, so a placeholder has to be a value the record itself
    // can read.
    std::string line = r.name;
    for (const auto& a : r.args)
      if (a.required && !a.placeholder.empty()) line += " " + a.placeholder;
    ExplainPart part = firstCommand(line);
    ASSERT_TRUE(part.parsed != nullptr) << line;
    // The line has to come back to this very record; another one reached through a shared short
    // form or a similar name fails here even if it reads the line well.
    EXPECT_EQ(part.parsed->cmd, &r) << line;
    EXPECT_TRUE(part.complete) << line << " -> " << itemsOf(part);
    for (const auto& item : part.items) EXPECT_FALSE(item.unknown) << line << " -> " << itemsOf(part);
  }
  // A loop that skips its whole input passes; this floor makes the test fail if the filter matches
  // too few records.
  EXPECT_GT(seen, 100u);
}

// Within a record, a flag names one option only, an option's "replaces" names one of its roles,
// and a summary is one sentence.
TEST(ToolRecords, FlagsRolesAndSummariesHoldTogether) {
  for (const auto& r : engine().data().commands) {
    if (std::find(toolCategories().begin(), toolCategories().end(), r.category) == toolCategories().end()) continue;
    std::set<std::string> flags;
    for (const auto& o : r.options) {
      // insert() returns false in second when the flag is already in the set, so a repeat is
      // caught whether it sits in another option or in the same one.
      for (const auto& f : o.flags) EXPECT_TRUE(flags.insert(f).second) << r.name << " " << f;
      // replaces is optional; when set, it must equal the name of a role of this same record,
      // which the search below checks.
      if (o.replaces.empty()) continue;
      EXPECT_TRUE(std::any_of(r.args.begin(), r.args.end(), [&](const ArgRecord& a) { return a.name == o.replaces; }))
          << r.name << " " << o.key() << " replaces " << o.replaces;
    }
    // An ASSERT, because back() on an empty string is undefined behaviour in the line below.
    ASSERT_FALSE(r.summary.empty()) << r.name;
    EXPECT_EQ(r.summary.back(), '.') << r.name;
    // Every record names its manual page, but a project's own script (./configure) has none.
    if (r.name.front() != '.') {
      EXPECT_FALSE(r.man.empty()) << r.name;
    }
  }
}

// ---- recognition --------------------------------------------------------------------------

TEST(ToolRecords, ShortFormsAndOtherNamesReachTheirRecord) {
  // Three kinds of shortcut are mixed: a short sub-command (tmux a), another program name (cc for
  // gcc), and a word that stands for a sub-command, as sha256 does for openssl dgst. The following
  // word can decide: magick in.png leads to convert, but magick mogrify to mogrify. Bare tmux and
  // openssl keep records of their own.
  struct Case {
    const char* src;
    const char* record;
  } cases[] = {
      {"tmux new -s travail", "tmux new-session"},
      {"tmux a -t travail", "tmux attach-session"},
      {"tmux at", "tmux attach-session"},
      {"tmux ls", "tmux list-sessions"},
      {"tmux splitw -h", "tmux split-window"},
      {"tmux", "tmux"},
      {"pip3 install requests", "pip install"},
      {"python script.py", "python3"},
      {"npm i -D eslint", "npm install"},
      {"npm rm lodash", "npm uninstall"},
      {"npm ls", "npm list"},
      {"npm t", "npm test"},
      {"cc -o a a.c", "gcc"},
      {"clang++ main.cpp", "g++"},
      {"gawk -F, '{print $2}' f.csv", "awk"},
      {"mawk '{print}'", "awk"},
      {"vi /etc/hosts", "vim"},
      {"nvim .", "vim"},
      {"magick in.png out.jpg", "convert"},
      {"magick mogrify -resize 50% a.jpg", "mogrify"},
      {"hd f.bin", "hexdump"},
      {"unzstd a.zst", "zstd"},
      {"gpg2 --list-keys", "gpg"},
      {"openssl sha256 a.iso", "openssl dgst"},
      {"openssl aes-256-cbc -d -in a -out b", "openssl enc"},
      {"openssl req -new", "openssl req"},
      {"openssl", "openssl"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    // The expected name is looked up in the same engine and the two pointers are compared, so an
    // alias must lead to the shared record and not to a look-alike.
    EXPECT_EQ(part.parsed->cmd, engine().bashRecord(c.record)) << c.src;
  }
}

// The first argument of a script runner ends the options: what follows belongs to the script.
// Before it, the runner's own options are read; -m and -c end them too.
TEST(ToolRecords, ScriptRunnersHandTheRestToTheScript) {
  // The expected text lists items as typed=description, joined by "|". In "python3 -u train.py
  // --epochs 10", -u comes before the first free word and is python's; train.py is that word, so
  // --epochs and 10 are values for the script although the first looks like an option. With perl,
  // -e has already supplied the code, so f.txt is a file to read and not the script.
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"python3 script.py -v --name x",
       "script.py=Script Python|-v=Valeurs transmises au script|--name=Valeurs transmises au script|x=Valeurs "
       "transmises au script"},
      {"python3 -u train.py --epochs 10",
       "-u=Affiche la sortie tout de suite, sans la retenir|train.py=Script Python|--epochs=Valeurs transmises au "
       "script|10=Valeurs transmises au script"},
      {"python3 -m http.server 8000 --bind 127.0.0.1",
       "-m http.server=Lance ce module comme un programme : petit serveur web qui partage le dossier courant (port "
       "8000 par défaut)|8000=Valeurs transmises au module|--bind=Valeurs transmises au module|127.0.0.1=Valeurs "
       "transmises au module"},
      {"node app.js --port 3000",
       "app.js=Programme|--port=Valeurs transmises au programme|3000=Valeurs transmises au programme"},
      {"npx -y create-vite app --template react",
       "-y=Télécharge le paquet sans demander|create-vite=Commande du paquet|app=Valeurs transmises à la "
       "commande|--template=Valeurs transmises à la commande|react=Valeurs transmises à la commande"},
      {"perl -pi.bak -e 's/a/b/' f.txt",
       "-p=Lance le code sur chaque ligne lue et l'affiche|-i.bak=Modifie les fichiers sur place (avec une copie si "
       "un suffixe suit)|-e 's/a/b/'=Lance ce code|f.txt=Fichiers à lire"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

// ---- describers ---------------------------------------------------------------------------

TEST(ToolRecords, DescribersSayWhatTheValueDoes) {
  // What follows " : " is worked out from the value. For openssl, 730 days is 2 × 365 and becomes
  // "2 ans". For ffmpeg, 00:01:30 becomes 1 min 30 s, yet a plain 90 stays 90 s. In
  // scale=-1:720,hflip the comma separates two filters, -1 means a width in proportion, and the
  // two descriptions are joined with "puis".
  struct Case {
    const char* src;
    // A value with nothing to add keeps its label alone, as with the target build or the filter
    // eq=contrast=2. In screen -dmS srv the last letter of the cluster takes the next word, giving
    // -S srv, and ./run.sh is left as the command; with -r the free word travail is a session
    // instead.
    const char* items;
  } cases[] = {
      {"make -j4 install",
       "-j4=Tâches en même temps : 4 tâches à la fois|install=Cibles ou variables : installe ce "
       "qui a été construit (souvent avec sudo)"},
      {"make PREFIX=/usr", "PREFIX=/usr=Cibles ou variables : donne cette valeur à la variable PREFIX"},
      {"make build", "build=Cibles ou variables"},
      {"gcc -O2 -lm a.c",
       "-O2=Optimisation : optimisations habituelles pour un programme livré|-lm=Bibliothèque à "
       "lier : lie la bibliothèque libm|a.c=Fichiers sources"},
      {"patch -p1",
       "-p1=Niveaux de dossiers à retirer des noms : retire le premier dossier des noms (a/, b/ des "
       "correctifs de Git)"},
      {"pip install requests==2.31.0 flask", "requests==2.31.0=Paquets : exactement la version 2.31.0|flask=Paquets"},
      {"ffmpeg -ss 00:01:30 -i a.mp4 -t 90 b.mp4",
       "-ss 00:01:30=Commence à ce moment : 1 min 30 s|-i a.mp4=Fichier d'entrée|-t 90=Durée à garder : 90 s|"
       "b.mp4=Fichier produit"},
      {"ffmpeg -i a.mp4 -vf scale=-1:720,hflip b.mp4",
       "-i a.mp4=Fichier d'entrée|-vf scale=-1:720,hflip=Filtres vidéo (taille, cadence, rotation…) : redimensionne "
       "à 720 pixels de haut, largeur proportionnelle, puis retourne l'image de gauche à droite|b.mp4=Fichier produit"},
      {"ffmpeg -i a.mp4 -vf eq=contrast=2 b.mp4",
       "-i a.mp4=Fichier d'entrée|-vf eq=contrast=2=Filtres vidéo (taille, cadence, rotation…)|b.mp4=Fichier produit"},
      {"ffmpeg -i a.mkv -c:v copy b.mp4",
       "-i a.mkv=Fichier d'entrée|-c:v copy=Codec vidéo : copie le flux tel quel, sans réencoder (rapide, sans "
       "perte)|b.mp4=Fichier produit"},
      {"convert a.png -resize 800x600! b.png",
       "a.png=Images de départ, puis image produite|-resize 800x600!=Change la taille : exactement 800 × 600, "
       "proportions changées|b.png=Images de départ, puis image produite"},
      {"convert a.png -resize 50% b.png",
       "a.png=Images de départ, puis image produite|-resize 50%=Change la taille : "
       "à 50 % de la taille|b.png=Images de départ, puis image produite"},
      {"truncate -s +1G disk.img", "-s +1G=Nouvelle taille : agrandit de 1 Gio|disk.img=Fichiers"},
      {"openssl req -x509 -days 730 -subj /CN=example.org/O=Acme",
       "-x509=Produit directement un certificat auto-signé|-days 730=Durée de validité : valable 2 ans|-subj "
       "/CN=example.org/O=Acme=Nom du titulaire, sans questions : nom (site ou personne) : example.org ; "
       "organisation : Acme"},
      {"openssl s_client -connect example.org:443",
       "-connect example.org:443=Serveur et port : le port 443 de example.org"},
      {"openssl rand -hex 32", "-hex=En hexadécimal|32=Nombre d'octets : 32 octets tirés au hasard"},
      {"openssl enc -d -pass env:KEY", "-d=Déchiffre|-pass env:KEY=Source du mot de passe : lu dans la variable KEY"},
      {"tput setaf 1",
       "setaf=Caractéristique : couleur du texte (0 noir, 1 rouge, 2 vert, 3 jaune, 4 bleu…)|1=Valeurs"},
      // screen's words are a command to run, or a session with -r, -x or -R.
      {"screen -dmS srv ./run.sh",
       "-d=Détache la session (ailleurs s'il le faut)|-m=Crée la session même depuis screen "
       "(avec -d : en arrière-plan)|-S srv=Nom de la session|./run.sh=Commande à lancer"},
      {"screen -d -r travail",
       "-d=Détache la session (ailleurs s'il le faut)|-r=Revient dans une session "
       "détachée|travail=Session"},
      {"vim +42 a.c",
       "+42=Ouvre à cette ligne, ou à la première qui contient ce texte (+/texte) : à la ligne 42|"
       "a.c=Fichiers"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

TEST(ToolRecords, DescribersSpeakTheUsersLanguage) {
  // The guard lives to the end of the test, so the lines are both explained and turned into text
  // under English. The punctuation changes too: the label ends with ": " where French has a space
  // before the colon. 30 days is no whole year and stays in days, hence "valid for 30 days".
  LangGuard en("en");
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"make -j8", "-j8=Tasks at the same time: 8 tasks at once"},
      {"ffmpeg -ss 75.5 -i a.mp4 b.mp4",
       "-ss 75.5=Starts at this time: 75.5 s|-i a.mp4=Input file|b.mp4=File produced"},
      {"openssl req -days 30", "-days 30=Validity period: valid for 30 days"},
      {"convert a.png -resize x600 b.png",
       "a.png=Starting images, then the image produced|-resize x600=Changes the "
       "size: 600 pixels high, proportions kept|b.png=Starting images, then the "
       "image produced"},
      {"jq '.[0].name'", "'.[0].name'=Filter: the first element, then the field name"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

// ---- jq ---------------------------------------------------------------------------------

TEST(ToolRecords, JqReadsItsFilterOptionsAndFiles) {
  // The first free word is the filter and later ones are files, unless an option changes the
  // roles. With -f the filter comes from a file, so data.json is already an input; with --args the
  // words after the filter become values for $ARGS. --arg takes two words, so v and 1.2 belong to
  // it and the filter comes third. Options are still read after the filter, as -S shows.
  struct Case {
    const char* src;
    // -rc stays one item whose two descriptions are joined by " ; ". An option the base does not
    // know ends in "?", and the filter after it is still read. A filter that cannot be put into
    // words, such as the unclosed '.a | (.b', keeps its bare label rather than a partial account.
    const char* items;
  } cases[] = {
      {"jq .", ".=Filtre : tout le document, présenté lisiblement"},
      {"jq -r '.items[].id' r.json",
       "-r=Texte brut, sans guillemets|'.items[].id'=Filtre : le champ items, puis chaque élément, puis le champ "
       "id|r.json=Fichier JSON à lire"},
      {"jq -rc '.[] | keys' a.json b.json",
       "-rc=Texte brut, sans guillemets ; Un résultat par ligne, sans mise en page|'.[] | keys'=Filtre : chaque "
       "élément, puis la liste des clés|a.json=Fichier JSON à lire|b.json=Fichier JSON à lire"},
      {"jq --arg v 1.2 '.version = $v' p.json",
       "--arg v 1.2=Variable du filtre, en texte : $v|'.version = $v'=Filtre|p.json=Fichier JSON à lire"},
      {"jq '.a' - -S",
       "'.a'=Filtre : le champ a|-=Fichier JSON à lire : l'entrée standard|-S=Trie les clés des objets"},
      {"jq -f prog.jq data.json", "-f prog.jq=Lit le filtre dans ce fichier|data.json=Fichier JSON à lire"},
      {"jq -n '$ARGS' --args a b",
       "-n=Sans lire d'entrée : le filtre fabrique le résultat|'$ARGS'=Filtre|--args=Les "
       "valeurs après le filtre vont dans $ARGS, ce ne sont pas des fichiers|a=Valeur pour "
       "le filtre ($ARGS)|b=Valeur pour le filtre ($ARGS)"},
      {"jq -Z .", "-Z=Option absente de la base?|.=Filtre : tout le document, présenté lisiblement"},
      {"jq '[.[] | select(.ok)] | length'",
       "'[.[] | select(.ok)] | length'=Filtre : rassemble les résultats dans une "
       "liste, puis la longueur (éléments, clés ou caractères)"},
      {"jq '.a | (.b'", "'.a | (.b'=Filtre"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
  // --arg without its value: the line is read and the missing value said.
  EXPECT_EQ(noticesOf("jq --arg v"), std::vector<std::string>{"warn:Il manque une valeur après --arg."});
}

// ---- risks --------------------------------------------------------------------------------

TEST(ToolRecords, RiskyUsesAreMarked) {
  // Shared first half of the password notices; it ends with a space so the advice fitted to each
  // command can be appended. There is no space after "warn:" because noticesOf writes level and
  // text without one.
  const std::string secret = std::string("warn:") +
                             "Le mot de passe écrit dans la commande reste dans l'historique du shell et se voit dans "
                             "la liste des programmes (ps). ";
  const std::string opensslPass =
      secret + "Écrivez env:VARIABLE ou file:CHEMIN à la place de pass:…, ou laissez openssl le demander.";
  const std::string opensslK = secret + "Écrivez -pass env:VARIABLE ou -kfile CHEMIN, ou laissez openssl le demander.";
  // shred is also one of the disk tools named by the line-wide rule.
  const std::string disk = "danger:shred peut effacer un disque entier.";
  // Expected after the disk notice: lists are compared in order, so the line-wide rule must speak
  // before the record's own. With -u the second text is a different one, since the file itself
  // goes as well.
  const std::string shredded = "warn:Le contenu est écrasé : rien ne pourra être récupéré.";
  struct Case {
    const char* src;
    // An empty list asserts silence for the close variant of a risky line. For truncate the sign
    // decides: 0 empties the file, 10M may cut off what lies beyond, +10M only adds and says
    // nothing. For openssl, a password spelled out after -k or pass: is warned about, while "$KEY"
    // and env:KEY leave it out of the line.
    std::vector<std::string> notices;
  } cases[] = {
      {"openssl enc -aes-256-cbc -in a -out b -k hunter2", {opensslK}},
      {"openssl enc -aes-256-cbc -in a -out b -k \"$KEY\"", {}},
      {"openssl enc -aes-256-cbc -in a -out b -pass pass:hunter2", {opensslPass}},
      {"openssl enc -aes-256-cbc -in a -out b -pass env:KEY", {}},
      {"openssl rsa -in k.pem -passin pass:x -out k2.pem", {opensslPass}},
      {"openssl pkcs12 -export -in c.pem -inkey k.pem -out c.p12 -password pass:x", {opensslPass}},
      {"openssl passwd -6 hunter2", {secret + "Écrivez openssl passwd sans le mot de passe : il sera demandé."}},
      {"openssl passwd -6 -stdin", {}},
      {"gpg --batch --passphrase hunter2 -c f.txt",
       {secret + "Laissez gpg le demander, ou utilisez --passphrase-file."}},
      {"gpg --batch --passphrase-file p.txt -c f.txt", {}},
      {"gpg --delete-secret-keys alice@example.org",
       {"warn:Une clé secrète supprimée ne se récupère pas : sans copie, ce qui a été chiffré pour elle reste "
        "illisible."}},
      {"gpg --delete-key bob@example.org", {}},
      {"shred secret.txt", {disk, shredded}},
      {"shred -u -z secret.txt",
       {disk, "warn:Le contenu est écrasé puis le fichier supprimé : rien ne pourra être récupéré."}},
      {"truncate -s 0 app.log", {"warn:Le contenu du fichier est effacé : il ne reste qu'un fichier vide."}},
      {"truncate -s 10M app.log", {"warn:Ce qui dépasse la taille donnée est effacé du fichier."}},
      {"truncate -s +10M disk.img", {}},
      {"mogrify -resize 50% *.jpg",
       {"warn:Les images d'origine sont remplacées par le résultat : travaillez sur une copie, ou ajoutez -path "
        "DOSSIER."}},
      {"mogrify -path petites -resize 50% *.jpg", {}},
      {"pip install --break-system-packages yt-dlp",
       {"warn:Installe par-dessus les paquets Python du système : une mise à jour d'apt peut les casser, ou être "
        "cassée. Préférez un environnement virtuel (python3 -m venv .venv)."}},
      {"pip install --user yt-dlp", {}},
      {"ssh-add -D", {"warn:Toutes les clés sont retirées de l'agent : il faudra les rajouter."}},
      {"ssh-add -l", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

}  // namespace
