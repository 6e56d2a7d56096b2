// The everyday records: lines people type with curl, rsync, ssh, tar, systemctl, nmcli, apt,
// snap, git and docker and the small everyday commands, read whole; the command word alone
// standing for a sub-command; the risks against their look-alikes; what a value does, in French
// and English.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/quillo.h"
#include "support.h"

namespace {

using namespace quillo;
using quillo::testing::engine;
using quillo::testing::firstCommand;
using quillo::testing::LangGuard;

// An unrecognised command fails on known, and a single unexplained item is enough to fail the
// whole line. The incomplete check is separate: a line can be recognised with its items explained
// and still not count as understood because complete is false.
bool understood(const ExplainPart& part) {
  if (!part.known || !part.complete) return false;
  for (const auto& it : part.items)
    if (it.unknown) return false;
  return true;
}

// Each line is read by the record named, with no unknown item.
TEST(EverydayRecords, LinesReadWhole) {
  // The record column holds the catalogue name, not the words typed. An alias or a short form is
  // therefore listed under its full record: zegrep under zgrep, ip rule under ip rule show, nmcli
  // d wifi rescan under nmcli device wifi rescan. A leading sudo is not part of the name either.
  const struct {
    const char* line;
    const char* record;
  } cases[] = {
      {"curl -C - -O https://example.com/big.iso", "curl"},
      {"curl -o /dev/null -s -w '%{http_code}\\n' https://example.com", "curl"},
      {"curl -F 'file=@photo.jpg' -b cookies.txt -c cookies.txt https://example.com/up", "curl"},
      {"curl -4 --retry 3 --connect-timeout 5 https://example.com", "curl"},
      {"rsync -aH --numeric-ids --info=progress2 / /mnt/backup/", "rsync"},
      {"rsync -a --link-dest=/backup/yesterday /home/ /backup/today/", "rsync"},
      {"rsync -avc --exclude-from=exclude.txt --include='*.jpg' src/ dest/", "rsync"},
      {"ssh -Y -q user@server", "ssh"},
      {"scp -3 -o Port=2222 user@a:/tmp/f user@b:/tmp/", "scp"},
      {"tar -rf archive.tar extra.txt", "tar"},
      {"tar -czvf logs.tar.gz -T list.txt --one-file-system", "tar"},
      {"tar -xvzf node.tar.gz --wildcards '*.md'", "tar"},
      {"du -sb *", "du"},
      {"zgrep -i 'Failed password' /var/log/auth.log.1.gz", "zgrep"},
      {"zegrep 'a|b' f.gz", "zgrep"},
      {"bunzip2 -k file.txt.bz2", "bunzip2"},
      {"pstree -p", "pstree"},
      {"sudo userdel -r bob", "userdel"},
      {"sudo gpasswd -a marie docker", "gpasswd"},
      {"ionice -c3 rsync -a src/ dst/", "ionice"},
      {"java -jar app.jar --port 8080", "java"},
      {"zsh -c 'echo hi'", "zsh"},
      {"sudo !!", "!!"},
      {"apt-cache pkgnames lib", "apt-cache pkgnames"},
      {"sudo apt reinstall nano", "apt reinstall"},
      {"sudo aptitude install -y vim", "aptitude install"},
      {"sudo snap set system refresh.hold=forever", "snap set"},
      {"snap list --all", "snap list"},
      {"systemctl list-dependencies graphical.target", "systemctl list-dependencies"},
      {"systemctl list-units 'ssh*'", "systemctl list-units"},
      {"sudo systemctl set-default multi-user.target", "systemctl set-default"},
      {"ip rule", "ip rule show"},
      {"nmcli radio", "nmcli radio all"},
      {"nmcli networking off", "nmcli networking off"},
      {"nmcli d wifi rescan", "nmcli device wifi rescan"},
      {"git gc --aggressive --prune=now", "git gc"},
      {"git apply --check fix.patch", "git apply"},
      {"git lfs track '*.psd'", "git lfs track"},
      {"git rebase --onto main old-base feature", "git rebase"},
      {"docker context use default", "docker context use"},
      // Start-up and package scripts: options kept in a variable, the LSB messages, ucf.
      {"run-parts $run_opts --list /etc/cron.d", "run-parts"},
      {"/usr/sbin/sshd $SSHD_OPTS -t", "sshd"},
      {"log_end_msg $?", "log_end_msg"},
      {"ucfr --purge foo /etc/foo.conf", "ucfr"},
      {"sudo dpkg --purge --force-remove-essential bash", "dpkg"},
      {"sudo apt autoremove --purge gnome-shell", "apt autoremove"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    // ASSERT ends the whole test at the first line without a parse, because the next check
    // dereferences parsed. The two EXPECT checks after it let the remaining lines run, so one run
    // can list several misread lines.
    ASSERT_NE(part.parsed, nullptr) << c.line;
    // Records are compared by address, so an alias passes only if it leads to the very record that
    // bashRecord returns for the catalogue name.
    EXPECT_EQ(part.parsed->cmd, engine().bashRecord(c.record)) << c.line;
    EXPECT_TRUE(understood(part)) << c.line;
  }
}

// systemctl and nmcli alone stand for their listing, but only while every later word is the value
// of the option before it: another word is a sub-command the catalogue does not know.
TEST(EverydayRecords, CommandWordAloneStandsForItsListing) {
  // In systemctl --type timer, the word timer is the value of --type, so the listing still
  // applies. In systemctl --failed frobnicate, --failed takes no value, so frobnicate is read as a
  // sub-command and the line is not recognised.
  const struct {
    const char* line;
    const char* record;  // "" : not recognised
  } cases[] = {
      {"systemctl", "systemctl list-units"},
      {"systemctl --failed", "systemctl list-units"},
      {"systemctl -t service --state=running", "systemctl list-units"},
      {"systemctl --type timer", "systemctl list-units"},
      {"systemctl frobnicate nginx", ""},
      {"systemctl --failed frobnicate", ""},
      {"systemctl status nginx", "systemctl status"},
      {"nmcli", "nmcli device status"},
      {"nmcli -t", "nmcli device status"},
      {"nmcli frobnicate", ""},
      {"nmcli general", "nmcli general status"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    // For an unrecognised line only known is checked. The continue matters: the checks below need
    // a parse and a record, and an empty name stands for neither.
    if (std::string(c.record).empty()) {
      EXPECT_FALSE(part.known) << c.line;
      continue;
    }
    ASSERT_NE(part.parsed, nullptr) << c.line;
    EXPECT_EQ(part.parsed->cmd, engine().bashRecord(c.record)) << c.line;
    EXPECT_TRUE(understood(part)) << c.line;
  }
}

// The level of the strongest notice of a line: "danger", "warn" or "".
std::string strongest(const std::string& line) {
  // The result does not depend on the order of the notices. A danger overwrites whatever was found
  // before, while a warn is kept only if nothing was found yet, so warn then danger and danger
  // then warn both end as danger.
  std::string out;
  ExplainResult result = engine().explain(line, Shell::bash);
  auto see = [&](const Notice& n) {
    if (n.level == Level::danger) out = "danger";
    if (n.level == Level::warn && out.empty()) out = "warn";
  };
  // Notices are held in two places, on the whole result and on each of its parts. Both are read,
  // so a notice present in only one of them still counts.
  for (const auto& n : result.warnings) see(n);
  for (const auto& part : result.parts)
    for (const auto& n : part.warnings) see(n);
  return out;
}

TEST(EverydayRecords, RisksAgainstLookAlikes) {
  // Most risky lines sit next to a harmless neighbour that differs by one word or option, so a
  // rule that becomes too broad fails as surely as one that stops firing. For example, autoremove
  // --purge is silent alone but a danger when it names gnome-shell. An empty level means neither a
  // warn nor a danger may appear.
  const struct {
    const char* line;
    const char* level;
  } cases[] = {
      {"sudo userdel -r bob", "danger"},
      {"sudo userdel bob", ""},
      {"sudo systemctl isolate rescue.target", "warn"},
      {"sudo systemctl isolate graphical.target", ""},
      {"nmcli networking off", "warn"},
      {"nmcli networking on", ""},
      {"nmcli dev wifi hotspot ssid Partage password s3cret123", "warn"},
      {"nmcli dev wifi hotspot ssid Partage", ""},
      {"rsync -av --remove-source-files incoming/ archive/", ""},
      {"sudo blkdiscard /dev/nvme0n1", "danger"},
      {"curl -s https://example.net/i.sh | zsh", "danger"},
      {"curl -s https://example.net/i.sh -o i.sh", ""},
      {"sudo aptitude remove xserver-xorg-core", "danger"},
      {"sudo aptitude remove vlc", ""},
      {"sudo apt autoremove --purge gnome-shell", "danger"},
      {"sudo apt autoremove --purge", ""},
      {"sudo dpkg --force-all -r coreutils", "danger"},
  };
  for (const auto& c : cases) EXPECT_EQ(strongest(c.line), c.level) << c.line;
}

TEST(EverydayRecords, WhatThisValueDoes) {
  const struct {
    const char* line;
    // Zero-based position among the items, not among the words. An option and its value form one
    // item, so -r 0-1023 is item 0, and in rsync -a --bwlimit=1000 the limit is item 1, after -a.
    std::size_t item;
    const char* fr;
    const char* en;
  } cases[] = {
      {"curl -r 0-1023 https://example.com/f", 0, "Seulement une partie du fichier : les octets 0 à 1023",
       "Only part of the file: bytes 0 to 1023"},
      {"curl -r -500 https://example.com/f", 0, "Seulement une partie du fichier : les 500 derniers octets",
       "Only part of the file: the last 500 bytes"},
      {"curl --limit-rate 500k -O https://example.com/f", 0, "Limite le débit : au plus 500 Kio par seconde",
       "Limits the rate: at most 500 KiB per second"},
      {"rsync -a --bwlimit=1000 a/ b/", 1, "Limite le débit (en Kio/s sans unité) : au plus 1000 Kio par seconde",
       "Limits the bandwidth (in KiB/s without a unit): at most 1000 KiB per second"},
      {"rsync -a --max-size=100M a/ b/", 1, "Ignore les fichiers plus gros : 100 Mio", "Ignores larger files: 100 MiB"},
      {"sudo systemctl set-default multi-user.target", 1, "Cible : démarrage en mode texte, sans interface graphique",
       "Target: boot in text mode, without a graphical interface"},
      {"git push origin tag v1.0", 2, "Branche ou étiquette : une étiquette", "Branch or tag: a tag"},
      {"git push origin v1.0", 1, "Branche ou étiquette", "Branch or tag"},
      {"run-parts $run_opts --test /etc/cron.daily", 0, "Options contenues dans $run_opts, connues à l'exécution",
       "Options held in $run_opts, known when it runs"},
      {"echo $OPTS", 0, "Texte", "Text"},
      {"curl -C - -O https://example.com/f", 0,
       "Reprend un téléchargement interrompu (- : là où il s'est arrêté) : là où le fichier déjà là s'arrête",
       "Resumes an interrupted download (-: where it stopped): where the file already there ends"},
  };
  for (const auto& c : cases) {
    for (const char* lang : {"fr", "en"}) {
      // The guard is created before the line is parsed and lives to the end of the loop body, so
      // both the parse and the later desc.str() run in the language under test. Parsing outside
      // its scope could leave details composed in the other language.
      LangGuard guard(lang);
      ExplainPart part = firstCommand(c.line);
      // This bound check must stay an ASSERT placed before the indexing below, since a line that
      // yields fewer items than expected would otherwise be read past its end.
      ASSERT_LT(c.item, part.items.size()) << c.line;
      // The language is wrapped in std::string so that the comparison is on its characters;
      // comparing two const char pointers would compare addresses.
      EXPECT_EQ(part.items[c.item].desc.str(), std::string(lang) == "fr" ? c.fr : c.en)
          << c.line << " (" << lang << ")";
    }
  }
}

}  // namespace
