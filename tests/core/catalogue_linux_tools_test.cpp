// The monitoring, systemd, package-manager, boot, file and archive tool records: their risk marks
// against look-alikes, what their describers say of a value, and how their short forms read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using namespace quillo;
using Strings = std::vector<std::string>;

// Flattens what the engine warns about into "level: text" strings, in the order it gives them, so
// one comparison of vectors checks the level, wording, number and order of the notices. A line
// with nothing to warn about gives an empty vector.
Strings notices(const std::string& line) {
  Strings out;
  for (const auto& n : engine().explain(line, Shell::bash).warnings)
    out.push_back(std::string(levelName(n.level)) + ": " + n.text.str());
  return out;
}

// The item of the first command part whose raw text is raw, as "raw = desc".
std::string item(const std::string& line, const std::string& raw) {
  // Parts are searched in line order and the first match wins, so a word typed twice can only be
  // checked at its first place. Nested command lines are not searched.
  for (const auto& part : engine().explain(line, Shell::bash).parts)
    for (const auto& it : part.items)
      if (it.raw == raw) return it.raw + " = " + it.desc.str();
  // A miss comes back as text that matches no expected value, so the failed comparison shows which
  // word was not found.
  return "(no item " + raw + ")";
}

// The level prefix is part of these texts because notices() puts it there. The comparison is
// exact, so rewording the French notice in its record means changing it here too.
constexpr const char* kRdd =
    "danger: pacman retire le paquet sans regarder qui en dépend : les programmes qui s'en servent peuvent cesser de "
    "marcher, le système compris. Retirez-le avec pacman -R, qui vérifie.";
constexpr const char* kPassword =
    "warn: Le mot de passe écrit sur la ligne reste dans l'historique et se voit dans la liste des processus.";
constexpr const char* kGrub =
    "warn: Le démarrage de ce disque est remplacé : un mauvais disque, ou une machine UEFI traitée en BIOS, et la "
    "machine ne démarre plus.";

// Most risky lines stand beside a close harmless one that must give no notice. For pacman, two d's
// are needed, glued as in -Rdd or apart as in -R -d -d, while -Rd stays silent. For 7z, -psecret
// puts a password on the line, but a bare -p does not.
TEST(LinuxTools, RiskMarksAgainstLookAlikes) {
  const struct {
    std::string line;
    Strings expected;
  } cases[] = {
      {"sudo pacman -Rdd glibc", {kRdd}},
      {"pacman -R -d -d systemd", {kRdd}},
      {"pacman -Rd firefox", {}},
      {"sudo pacman -Rns firefox", {}},
      {"pacman -Sy firefox", {}},
      {"pacman -Sy", {}},
      {"sudo pacman -Syu firefox", {}},
      {"7z a -pS3cret secret.7z docs/", {kPassword}},
      {"7z x -p archive.7z", {}},
      {"7z e -psecret archive.7z", {kPassword}},
      {"unrar x -phunter2 photos.rar", {kPassword}},
      {"unrar x photos.rar", {}},
      {"sudo grub-install /dev/sda", {kGrub}},
      {"sudo grub-install --target=x86_64-efi --efi-directory=/boot/efi", {}},
      {"sudo update-initramfs -d -k 6.1.0-9-amd64", {"danger: Sans son image de démarrage, ce noyau ne démarre plus."}},
      {"sudo update-initramfs -u -k all", {}},
      {"sudo bootctl remove", {"warn: Sans autre chargeur installé, la machine ne démarre plus."}},
      {"bootctl status", {}},
      {"sudo networkctl down eth0", {"warn: À distance, couper cette connexion peut vous faire perdre l'accès."}},
      {"sudo dnf install --nogpgcheck paquet.rpm",
       {"danger: Sans vérification des signatures, un paquet modifié serait installé sans alerte."}},
      {"sudo yum install -y httpd", {}},
      {"sudo rpm -e --nodeps glibc",
       {"danger: rpm retire le paquet sans regarder qui en dépend : les programmes qui s'en servent (souvent tout "
        "le système, pour glibc) cessent de marcher. Utilisez dnf remove, qui vérifie les dépendances."}},
      {"rpm -qi glibc", {}},
  };
  // Whole lists are compared, so an empty expected list refuses notices of every level, and an
  // extra notice fails a risky line too.
  for (const auto& tc : cases) EXPECT_EQ(notices(tc.line), tc.expected) << tc.line;
}

// The same number reads differently by its place: in "sar -u 1 5" the 1 is the interval, while in
// "mpstat -P ALL 2 1" it is the count, ALL having gone to -P. For cal, 12 before a year is a
// month, and 2027 alone is a year.
TEST(LinuxTools, WhatAValueDoes) {
  const struct {
    std::string line, raw, expected;
  } cases[] = {
      {"sar -u 1 5", "1", "1 = Secondes entre deux mesures : une mesure par seconde"},
      {"sar -u 1 5", "5", "5 = Nombre de mesures : 5 mesures, puis s'arrête"},
      {"mpstat -P ALL 2 1", "2", "2 = Secondes entre deux mesures : une mesure toutes les 2 secondes"},
      {"mpstat -P ALL 2 1", "1", "1 = Nombre de mesures : une seule mesure, puis s'arrête"},
      {"cal 12 2026", "12", "12 = Mois ou année : le mois 12"},
      {"cal 2027", "2027", "2027 = Mois ou année : l'année 2027 entière"},
      {"lz4 -9 big.tar", "-9",
       "-9 = Niveau de compression (1 rapide à 12 meilleur) : niveau 9 : plus il est haut, plus c'est petit et lent"},
      {"7z a -mx0 a.7z dir/", "-mx0",
       "-mx0 = Réglage de compression (collé : -mx9 pour le niveau 9) : sans compression, seulement rangé"},
      {"7z a -mhe=on -pX a.7z dir/", "-mhe=on",
       "-mhe=on = Réglage de compression (collé : -mx9 pour le niveau 9) : chiffre aussi les noms des fichiers"},
      {"sar -n DEV 1 3", "-n DEV", "-n DEV = Réseau (DEV = chaque carte) : trafic de chaque carte"},
      {"fd -t d node_modules", "-t d", "-t d = Sorte : dossiers"},
      {"ar rcs libessai.a a.o", "s", "s = ajoute l'index des symboles"},
  };
  for (const auto& tc : cases) EXPECT_EQ(item(tc.line, tc.raw), tc.expected) << tc.line;

  // The language holds from here to the end of the test, so the French cases must run before this
  // line.
  quillo::testing::LangGuard english("en");
  EXPECT_EQ(item("sar -u 2 10", "10"), "10 = Number of measurements: 10 measurements, then stops");
  EXPECT_EQ(item("cal 2027", "2027"), "2027 = Month or year: the whole year 2027");
}

// The other spellings people type read as the record they stand for, and the command a tool runs is read.
TEST(LinuxTools, ShortFormsAndRunCommands) {
  // The second column is the full record name, subcommand included. A bare networkctl or
  // resolvectl must read as its list or status record.
  const struct {
    std::string line, name;
  } cases[] = {
      {"sudo dnf in htop", "dnf install"},
      {"yum install -y httpd", "dnf install"},
      {"sudo yum remove httpd", "dnf remove"},
      {"sudo zypper in vim", "zypper install"},
      {"sudo zypper dup", "zypper dist-upgrade"},
      {"zypper lr", "zypper repos"},
      {"brew rm wget", "brew uninstall"},
      {"7za x a.zip", "7z x"},
      {"7zz t a.7z", "7z t"},
      {"fdfind -e jpg", "fd"},
      {"networkctl", "networkctl list"},
      {"resolvectl", "resolvectl status"},
      {"coredumpctl gdb", "coredumpctl debug"},
      {"ncal -3", "cal"},
      {"grub2-install /dev/sda", "grub-install"},
  };
  for (const auto& tc : cases) {
    const ExplainPart part = quillo::testing::firstCommand(tc.line);
    const CommandRecord* record = engine().bashRecord(tc.name);
    // The record is dereferenced just below, so a name missing from the catalogue ends the test
    // here.
    ASSERT_NE(record, nullptr) << tc.name;
    // The match is made on the summary, so a case tells two records apart only if their summaries
    // differ.
    EXPECT_EQ(part.summary.str(), record->summary) << tc.line;
    EXPECT_TRUE(part.complete) << tc.line;
  }
  // strace, perf stat, valgrind, chroot and stdbuf explain the command they start.
  for (const char* line : {"strace -f ls -l", "perf stat -r 5 ls", "valgrind --leak-check=full ls",
                           "sudo chroot /mnt /bin/bash", "stdbuf -oL grep x"}) {
    const ExplainPart part = quillo::testing::firstCommand(line);
    // Both levels are checked for emptiness first, since front() on an empty vector is undefined.
    // The inner line's first part is then the started command, such as ls in "strace -f ls -l".
    ASSERT_FALSE(part.nested.empty()) << line;
    ASSERT_FALSE(part.nested.front().parts.empty()) << line;
    EXPECT_TRUE(part.nested.front().parts.front().known) << line;
  }
}

}  // namespace
