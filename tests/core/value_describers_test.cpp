// What the catalogue's describers say of one value (a count, an age, a size, a duration, a date
// format, a port forward, a signal, a sort key, "-"), in French and in English.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

using quillo::testing::LangGuard;

// What the catalogue says of one value, in French and in English.
TEST(ValueDescribers, WhatThisValueDoes) {
  // The rows pin down arithmetic and signs as much as wording. A size is rescaled by 1024, so 1536
  // bytes read as 1.5 KiB. A bare find size counts 512-byte blocks, so 20 gives 10240 bytes, about
  // 10 KiB. With dd, block size and count are multiplied: 10 blocks of 4 MiB make at most 40 MiB,
  // and without bs= the block is 512 bytes, so 2048 of them make 1 MiB. The dash of nice -10 only
  // introduces the number, which lowers the priority by 10, while renice -5 keeps the sign and
  // means -5, higher than normal.
  struct Case {
    const char* line;
    // Zero-based position of the item under test among those of the first command. It is 1 for the
    // find rows because the starting folder takes place 0, and 3 for ps aux --sort because a, u
    // and x are three items of their own. The dd product is expected on the count= word, which is
    // at 3 when bs= is written and at 2 when it is not.
    std::size_t item;
    // The whole description is expected: the item's label, then " : " and what the value means.
    // When the value can't be read, as in head -n abc or date +%Q, the label stands alone with no
    // colon after it. In a four-field port forward the leading bind address is left out of the
    // text, which names only the two ports and the target host.
    const char* fr;
    // The same description under English rules: no space before the colon, a decimal point where
    // French has a comma (1.5 against 1,5), and KiB or MiB where French has Kio or Mio. A new row
    // needs both texts, since the loop below checks it once in each language.
    const char* en;
  } cases[] = {
      {"tail -n +10 data.csv", 0, "Nombre de lignes à afficher : de la ligne 10 jusqu'à la fin",
       "Number of lines to show: from line 10 to the end"},
      {"tail -n 20 data.csv", 0, "Nombre de lignes à afficher : les 20 dernières lignes",
       "Number of lines to show: the last 20 lines"},
      {"tail -n1 data.csv", 0, "Nombre de lignes à afficher : la dernière ligne",
       "Number of lines to show: the last line"},
      {"tail -c +5 f", 0, "Nombre d'octets à afficher : à partir de l'octet 5 jusqu'à la fin",
       "Number of bytes to show: from byte 5 to the end"},
      {"head -n -5 data.csv", 0, "Nombre de lignes à afficher : toutes les lignes sauf les 5 dernières",
       "Number of lines to show: all lines but the last 5"},
      {"head -3 f", 0, "Nombre de lignes à afficher : les 3 premières lignes",
       "Number of lines to show: the first 3 lines"},
      {"head -c 1536 f", 0, "Nombre d'octets à afficher : les premiers 1,5 Kio",
       "Number of bytes to show: the first 1.5 KiB"},
      {"head -n abc f", 0, "Nombre de lignes à afficher", "Number of lines to show"},
      {"find . -mtime +30", 1, "Date de modification, en jours : modifié il y a plus de 30 jours",
       "Date of last change, in days: modified more than 30 days ago"},
      {"find . -mtime -30", 1, "Date de modification, en jours : modifié il y a moins de 30 jours",
       "Date of last change, in days: modified less than 30 days ago"},
      {"find . -mtime 30", 1,
       "Date de modification, en jours : modifié il y a 30 jours (entre 30 et 31 fois 24 heures)",
       "Date of last change, in days: modified 30 days ago (between 30 and 31 times 24 hours)"},
      {"find . -mmin -15", 1, "Date de modification, en minutes : modifié il y a moins de 15 minutes",
       "Date of last change, in minutes: changed less than 15 minutes ago"},
      {"find . -size +100M", 1, "Taille : plus de 100 Mio", "Size: more than 100 MiB"},
      {"find . -size -10k", 1, "Taille : moins de 10 Kio", "Size: less than 10 KiB"},
      {"find . -size 20", 1, "Taille : environ 10 Kio", "Size: about 10 KiB"},
      {"find . -size +1G", 1, "Taille : plus de 1 Gio", "Size: more than 1 GiB"},
      {"find / -perm -4000", 1,
       "Avec ces droits d'accès : avec le droit spécial setuid : lancé avec les droits de son propriétaire",
       "With these access permissions: with the special right setuid: runs with the rights of its owner"},
      {"find . -newer ref.txt", 1, "Plus récent que ce fichier : modifié après le dernier changement de ref.txt",
       "Newer than this file: changed after the last change of ref.txt"},
      {"cd -", 0, "Dossier où aller : revient au dossier précédent", "Folder to go to: back to the previous folder"},
      {"git switch -", 0, "Branche : revient à la branche précédente", "Branch: back to the previous branch"},
      {"cat -", 0, "Fichiers : l'entrée standard (ce qui arrive par « | »)",
       "Files: the standard input (what comes through “|”)"},
      {"sleep 5m", 0, "Durée : 5 minutes", "Duration: 5 minutes"},
      {"sleep 1.5h", 0, "Durée : 1,5 heures", "Duration: 1.5 hours"},
      {"sleep 30", 0, "Durée : 30 secondes", "Duration: 30 seconds"},
      {"sleep 1d", 0, "Durée : 1 jour", "Duration: 1 day"},
      {"timeout 10s ping x", 0, "Durée maximale : 10 secondes", "Longest duration: 10 seconds"},
      {"date +%F", 0, "Présentation : affiche AAAA-MM-JJ", "Format: shows YYYY-MM-DD"},
      {"date +%H:%M", 0, "Présentation : affiche hh:mm", "Format: shows hh:mm"},
      {"date +%s", 0, "Présentation : affiche ‹secondes depuis 1970›", "Format: shows ‹seconds since 1970›"},
      {"date +%Q", 0, "Présentation", "Format"},
      {"dd if=a of=b bs=4M count=10", 3, "Réglages : 10 blocs de 4 Mio, soit au plus 40 Mio",
       "Settings: 10 blocks of 4 MiB, that is at most 40 MiB"},
      {"dd if=a of=b count=2048", 2, "Réglages : 2048 blocs de 512 octets, soit au plus 1 Mio",
       "Settings: 2048 blocks of 512 bytes, that is at most 1 MiB"},
      {"ssh -L 8080:localhost:80 host", 0,
       "Rend un port distant accessible ici : le port 8080 de cette machine mène au port 80 de localhost (vu depuis "
       "l'autre machine)",
       "Makes a remote port reachable here: port 8080 of this machine leads to port 80 of localhost (as the other "
       "machine sees it)"},
      {"ssh -L 127.0.0.1:5432:db:5432 host", 0,
       "Rend un port distant accessible ici : le port 5432 de cette machine mène au port 5432 de db (vu depuis "
       "l'autre machine)",
       "Makes a remote port reachable here: port 5432 of this machine leads to port 5432 of db (as the other machine "
       "sees it)"},
      {"kill -USR1 1234", 0, "Signal à envoyer : USR1 : signal que le programme interprète lui-même",
       "Signal to send: USR1: a signal the program interprets itself"},
      {"kill -s HUP 1234", 0, "Signal à envoyer : HUP : recharge la configuration (services) ou arrête le programme",
       "Signal to send: HUP: reloads the configuration (services) or stops the program"},
      {"kill -0 1234", 0, "Signal à envoyer : n'envoie rien : vérifie seulement que le programme existe",
       "Signal to send: sends nothing: only checks that the program exists"},
      {"ps aux --sort=-%mem", 3, "Trie les résultats : par mémoire, du plus grand au plus petit",
       "Sorts the results: by memory, largest first"},
      {"ps axk -%cpu,pid", 2,
       "Trie les résultats : par processeur, du plus grand au plus petit, puis par numéro, du plus petit au plus grand",
       "Sorts the results: by processor, largest first, then by number, smallest first"},
      {"nice -10 make", 0, "Priorité : de 0 (normale) à 19 (la plus basse) : abaissée de 10",
       "Priority: from 0 (normal) to 19 (the lowest): lowered by 10"},
      {"renice -5 1234", 0,
       "Nouvelle priorité : de -20 (la plus haute) à 19 (la plus basse) : -5, plus haute que la normale (il faut être "
       "administrateur)",
       "New priority: from -20 (the highest) to 19 (the lowest): -5, higher than normal (needs administrator rights)"},
      {"more +10 notes.txt", 0,
       "Commence à cette ligne, ou à la première qui contient ce texte (+/texte) : à la ligne 10",
       "Starts at this line, or at the first one that contains this text (+/text): at line 10"},
      {"nano +12,3 f.txt", 0, "Ouvre le fichier à cette ligne (et colonne) : ligne 12, colonne 3",
       "Opens the file at this line (and column): line 12, column 3"},
      {"timedatectl set-ntp on", 0, "Mise à l'heure par le réseau : active", "Time set from the network: turns on"},
  };
  for (const auto& tc : cases) {
    for (const char* lang : {"fr", "en"}) {
      // The guard must exist before the line is explained and must outlive the str() call below,
      // so that both happen in the language being tested. Being declared inside the inner loop, it
      // is destroyed at the end of each pass, before the next language gets its own guard.
      LangGuard guard(lang);
      quillo::ExplainPart p = quillo::testing::firstCommand(tc.line);
      // Checked before indexing, because items[tc.item] past the end would be undefined behaviour.
      // The assertion is fatal: if a line yields too few items, the test function returns here and
      // the later rows are not tried.
      ASSERT_LT(tc.item, p.items.size()) << tc.line;
      // lang is turned into a std::string first because comparing two const char* with == would
      // compare addresses, not letters.
      const std::string expected = std::string(lang) == "fr" ? tc.fr : tc.en;
      if (expected.empty()) continue;
      // A mismatch here is not fatal, so one run lists the wrong descriptions of all the rows it
      // reaches. The language is added to the message because the same line is tried twice.
      EXPECT_EQ(p.items[tc.item].desc.str(), expected) << tc.line << " (" << lang << ")";
      // This matters most for the rows that expect a bare label: a value that can't be read must
      // not make its option or argument count as unknown.
      EXPECT_FALSE(p.items[tc.item].unknown) << tc.line;
    }
  }
}

}  // namespace
