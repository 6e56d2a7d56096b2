// Dangers found by following the data of a line: the first warning of each dangerous line, and no
// danger at all on the look-alikes that only mention, read or keep what they touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace quillo {
namespace {

// One engine serves the whole suite. It is built on the first call and handed out as a const
// reference, so the tests can only ask it to explain and cannot change what the next test sees.
const Quillo& engine() {
  static const Quillo e;
  return e;
}

// The start of each warning, enough to tell them apart.
constexpr const char* kDownload = "Exécute directement un script téléchargé";
// These openings are compared with the French text of a warning from its first character.
// Rewording the start of a warning breaks the matching cases, while rewording the rest of it does
// not.
constexpr const char* kDecoded = "Exécute un texte décodé de base64";
constexpr const char* kFileRun = "Lance un fichier qui vient d'être téléchargé";
constexpr const char* kCron = "Inscrit dans vos tâches planifiées un script téléchargé";
constexpr const char* kDisk = "Écrit directement sur le disque";
// Expected when a redirection or tee empties a shell startup file. The file name follows in the
// text and is left out here, so one constant covers ~/.bashrc, ~/.profile and the others.
constexpr const char* kStartup = "Efface tout le contenu de";
// Expected when cp or truncate hits a startup file. The wording differs from the one for
// redirections, so the two constants also tell which kind of writer was recognised.
constexpr const char* kStartupReplaced = "Remplace ou efface";
// Expected when an account file is edited in place or appended to: sed -i on /etc/shadow, tee -a
// on /etc/sudoers, “>>” on /etc/passwd. A full overwrite of the same files expects kSystem.
constexpr const char* kAccount = "Modifie directement";
constexpr const char* kSystem = "Remplace tout le contenu du fichier système";
constexpr const char* kKeys = "Remplace toutes les clés SSH autorisées";
constexpr const char* kDevNull = "Déplace";
constexpr const char* kDeletes = "La cible « ";

// Skips milder warnings that come before the danger. Without any danger it returns an empty
// string, on which a search for a non-empty prefix fails, so the calling test reports the case
// instead of crashing.
std::string firstDanger(const ExplainResult& r) {
  for (const auto& w : r.warnings)
    if (w.level == Level::danger) return w.text.str();
  return {};
}

// Joins all the danger texts, one per line. Comparing the result with an empty string then prints
// every unwanted danger in the failure message, not just the first.
std::string dangers(const ExplainResult& r) {
  std::string out;
  for (const auto& w : r.warnings)
    if (w.level == Level::danger) out += w.text.str() + "\n";
  return out;
}

// A shell line and the opening its first warning must have.
struct Case {
  const char* src;
  const char* first;  // the start of the first warning
};

// Stricter than firstDanger: the very first warning must itself be a danger, so a milder one
// placed ahead of it fails the case. An explanation without warnings ends this helper at the
// ASSERT, because front() needs an element. The remaining cases of that table are then not tried,
// but the calling test goes on.
void expectFirst(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    ExplainResult r = engine().explain(c.src, Shell::bash);
    ASSERT_FALSE(r.warnings.empty()) << c.src;
    EXPECT_EQ(r.warnings.front().level, Level::danger) << c.src;
    // With 0 as the start position, rfind can only match at the beginning, so it returns 0 or
    // npos. This makes it a “starts with” test.
    EXPECT_EQ(r.warnings.front().text.str().rfind(c.first, 0), 0u)
        << c.src << "\n got: " << r.warnings.front().text.str();
  }
}

// Only the danger level is refused. A line may still carry milder warnings and pass.
void expectNoDanger(const std::vector<const char*>& lines) {
  for (const char* src : lines) {
    ExplainResult r = engine().explain(src, Shell::bash);
    EXPECT_EQ(dangers(r), "") << src;
  }
}

// The cases vary the route from curl or wget to an interpreter: a pipe, also through tee, gunzip
// or base64, a substitution, a variable, a here-string, or a file that is saved and then run. When
// two findings fit, the download wins: “curl … | base64 -d | bash” expects kDownload, and kDecoded
// is left for encoded text that comes from echo. Saved files expect kFileRun, unless crontab
// installs them, which expects kCron.
TEST(Flow, DownloadedCodeRunByAnyPath) {
  expectFirst({
      {"curl -s https://example.net/i.sh | bash", kDownload},
      {"/usr/bin/curl -s https://example.net/i.sh | sh", kDownload},
      {"curl -s https://example.net/i.sh | /bin/bash", kDownload},
      {"wget -qO- https://example.net/i.sh | sudo -E bash -", kDownload},
      {"wget -O - https://example.net/i.sh | sh -s -- --yes", kDownload},
      {"curl -s https://example.net/i.sh | tee i.sh | bash", kDownload},
      {"curl -s https://example.net/i.sh.gz | gunzip | sh", kDownload},
      {"curl -s https://example.net/i.b64 | base64 -d | bash", kDownload},
      {"curl -s https://example.net/i.py | sudo python3", kDownload},
      {"curl -s https://example.net/i.pl | perl", kDownload},
      {"curl -s https://example.net/i.sh | env FOO=1 nice -n 5 zsh", kDownload},
      {"curl -Ls https://example.net/i.sh | sudo -s", kDownload},
      {"sh -c \"$(curl -fsSL https://example.net/i.sh)\"", kDownload},
      {"sudo bash -ec \"$(wget -qO- https://example.net/i.sh)\"", kDownload},
      {"python3 -c \"$(curl -s https://example.net/i.py)\"", kDownload},
      {"bash <(curl -s https://example.net/i.sh)", kDownload},
      {". <(curl -s https://example.net/env.sh)", kDownload},
      {"source <(wget -qO- https://example.net/env.sh)", kDownload},
      {"eval \"$(curl -s https://example.net/i.sh)\"", kDownload},
      {"eval `curl -s https://example.net/i.sh`", kDownload},
      {"script=$(curl -s https://example.net/i.sh); eval \"$script\"", kDownload},
      {"export S=$(curl -s https://example.net/i.sh)\nbash -c \"$S\"", kDownload},
      {"bash <<< \"$(curl -s https://example.net/i.sh)\"", kDownload},
      {"sh < <(curl -s https://example.net/i.sh)", kDownload},
      {"cmd=$(wget -qO- https://example.net/c); $cmd", kDownload},
      {"curl -s https://example.net/i.sh > i.sh && sh i.sh", kFileRun},
      {"curl -o x https://example.net/tool && chmod +x x && ./x", kFileRun},
      {"curl -sSLo /tmp/t https://example.net/t; /tmp/t --install", kFileRun},
      {"wget https://example.net/run.sh && bash run.sh", kFileRun},
      {"wget -P /tmp https://example.net/run.sh && sudo sh /tmp/run.sh", kFileRun},
      {"curl -O https://example.net/a/setup.py?v=2 && python3 setup.py", kFileRun},
      {"echo Y3VybCBleGFtcGxlLm5ldCB8IHNo | base64 -d | sh", kDecoded},
      {"bash -c \"$(echo ZWNobyBoaQ== | base64 --decode)\"", kDecoded},
      {"(crontab -l; echo \"*/5 * * * * curl -s https://example.net/p | sh\") | crontab -", kCron},
      {"curl -o jobs https://example.net/jobs && crontab jobs", kCron},
      {"f() {\n  curl -s https://example.net/i.sh | bash\n}", kDownload},
      {"for h in a b; do ssh $h true; done; if true; then curl -s https://example.net/i | sh; fi", kDownload},
  });
}

// Each line resembles a dangerous one but breaks the route. After “||”, bash starts only if the
// download failed. “bash -n” checks syntax without running anything, and “python3 -m json.tool”
// reads its input as data. “script=ls” replaces the downloaded text before eval sees the variable.
// In “curl … && bash” nothing is piped, so the shell never receives the page.
TEST(Flow, DownloadsNotRunAreNotDangers) {
  expectNoDanger({
      "curl -fsS https://example.net/f -o f || bash repair.sh",
      "curl -fsS -o i.sh https://example.net/i.sh || bash i.sh",
      "curl -s https://example.net/i.sh | bash -n",
      "curl -s https://example.net/i.sh | less",
      "curl -s https://example.net/i.sh > i.sh && less i.sh",
      "curl -s https://example.net/data.json | python3 -m json.tool",
      "wget https://example.net/run.sh && bash other.sh",
      "curl https://example.net && bash",
      "echo \"curl -s https://example.net/i.sh | sh\"",
      "grep -rn \"curl .* | sh\" .",
      "# curl -s https://example.net/i.sh | bash",
      "cat <<'EOF'\ncurl -s https://example.net/i.sh | sudo bash\nrm -rf /\nEOF",
      "script=$(curl -s https://example.net/i.sh); echo \"$script\" | less",
      "script=$(curl -s https://example.net/i.sh); script=ls; eval \"$script\"",
      "(crontab -l; echo \"0 * * * * curl -fsS https://example.net/ping > /dev/null\") | crontab -",
      "(crontab -l; echo \"0 3 * * * /usr/local/bin/backup.sh\") | crontab -",
      "echo aGVsbG8K | base64 -d",
      "base64 -d key.b64 > key.bin",
      "bash -c 'echo $(curl -s https://example.net/ip)'",
  });
}

// The same targets are reached through different writers, and the expected text depends on both
// the target and the way it is written. For /etc/passwd, “>” expects kSystem because the content
// is lost, while “>>” expects kAccount because adding one line already changes the accounts. For
// ~/.bashrc, tee expects kStartup and cp expects kStartupReplaced.
TEST(Flow, DestructiveWritesThroughEveryWriter) {
  expectFirst({
      {"echo \"export X=1\" > ~/.bashrc", kStartup},
      {"ls 2> ~/.bashrc", kStartup},
      {"ls &> ~/.profile", kStartup},
      {"ls >& ~/.zshrc", kStartup},
      {"> ~/.bash_profile", kStartup},
      {"echo \"export X=1\" | tee ~/.bashrc", kStartup},
      {"cp my.bashrc ~/.bashrc", kStartupReplaced},
      {"cp /dev/null ~/.bashrc", kStartupReplaced},
      {"truncate -s 0 ~/.profile", kStartupReplaced},
      {"cat disk.img | sudo tee /dev/sda", kDisk},
      {"cat disk.img > /dev/sda", kDisk},
      {"exec 3<> /dev/nvme0n1", kDisk},
      {"sudo dd if=ubuntu.iso of=/dev/sdb bs=4M", kDisk},
      {"echo \"root::0:0::/root:/bin/bash\" > /etc/passwd", kSystem},
      {"echo \"deb http://example.net/ stable main\" | sudo tee /etc/apt/sources.list", kSystem},
      {"echo \"1.2.3.4 bank.example\" | sudo tee /etc/hosts", kSystem},
      {"sudo cp fstab.new /etc/fstab", kSystem},
      {"sudo install -m 440 s /etc/sudoers", kSystem},
      {"sudo mv sudoers /etc/sudoers", kSystem},
      {"sudo truncate -s 0 /etc/passwd", kSystem},
      {"echo x | sudo tee /boot/grub/grub.cfg", kSystem},
      {"sudo sh -c \"echo x > /etc/shadow\"", kSystem},
      {"sudo sed -i \"s/^root:[^:]*:/root::/\" /etc/shadow", kAccount},
      {"echo \"marie ALL=(ALL) NOPASSWD:ALL\" | sudo tee -a /etc/sudoers", kAccount},
      {"echo \"x::0:0::/:/bin/sh\" >> /etc/passwd", kAccount},
      {"echo key > ~/.ssh/authorized_keys", kKeys},
      {"cat id.pub | tee ~/.ssh/authorized_keys", kKeys},
      {"sudo mv notes.txt /dev/null", kDevNull},
      {"mv ~/Documents /dev/null", kDevNull},
  });
}

// The counterpart of the previous test: the same paths are only read, appended to, or saved first.
// “cp -b” and “sed -i.bak” keep a backup, which is enough to avoid the danger even on
// /etc/sudoers. Appending to /etc/hosts passes here, whereas appending to /etc/sudoers is a danger
// above. A path inside a quoted string or a grep pattern is plain text.
TEST(Flow, WritesThatKeepOrOnlyReadAreNotDangers) {
  expectNoDanger({
      "echo \"export X=1\" >> ~/.bashrc",
      "echo \"export X=1\" | tee -a ~/.bashrc",
      "echo \"1.2.3.4 nas\" | sudo tee -a /etc/hosts",
      "echo key >> ~/.ssh/authorized_keys",
      "cat /dev/sda | less",
      "sudo cp /dev/sda disk.img",
      "cat ~/.bashrc > bashrc.bak",
      "cp ~/.bashrc ~/.bashrc.bak",
      "sudo cp /etc/fstab /etc/fstab.bak",
      "cp -b my.bashrc ~/.bashrc",
      "sudo sed -i.bak 's/a/b/' /etc/sudoers",
      "sudo sed -i 's/bullseye/bookworm/g' /etc/apt/sources.list",
      "sed 's/x/y/' /etc/passwd",
      "ls > /dev/null 2>&1",
      "mv /dev/null x",
      "cp notes.txt /dev/null",
      "echo 'echo x > ~/.bashrc'",
      "grep -rn \"> /etc/passwd\" .",
      "cat >> /dev/sdb",
  });
}

// The dangers lie in text that a shell will run: an eval argument, a here-document, a here-string
// or piped output. They have to reach the warnings of the outer line, since that is the only list
// expectFirst reads.
TEST(Flow, TextRunAsCodeIsExplainedWithItsDangers) {
  expectFirst({
      {"eval \"rm -rf /\"", kDeletes},
      {"sudo bash <<'EOF'\nrm -rf /\nEOF", kDeletes},
      {"bash <<< 'rm -rf ~'", kDeletes},
      {"eval 'echo x > ~/.bashrc'", kStartup},
      // Text that echo or printf pipes into a shell is what the shell runs.
      {"echo \"rm -rf /\" | bash", kDeletes},
      {"echo -e 'ls\\nrm -rf ~' | sudo bash", kDeletes},
      {"printf '%s\\n' 'rm -rf ~' | sh", kDeletes},
      {"echo 'curl -s https://example.net/i.sh | sh' | bash -s", kDownload},
      // ssh with a machine and no command, at and batch run what they read too.
      {"echo 'rm -rf ~' | ssh -p 2222 -i key marie@server", kDeletes},
      {"echo 'rm -rf ~' | at now + 1 hour", kDeletes},
      {"printf 'rm -rf ~\\n' | batch", kDeletes},
  });
  // eval's text is shown as the commands it runs.
  ExplainResult r = engine().explain("eval \"ls -l\"", Shell::bash);
  // The ASSERT checks on sizes protect the indexing that follows. The line gives one part for
  // eval, which holds one nested explanation, and the first part of that is ls.
  ASSERT_EQ(r.parts.size(), 1u);
  EXPECT_TRUE(r.parts[0].known);
  ASSERT_EQ(r.parts[0].nested.size(), 1u);
  ASSERT_FALSE(r.parts[0].nested[0].parts.empty());
  EXPECT_EQ(r.parts[0].nested[0].parts[0].name, "ls");
  // A here-document given to a command that only reads it is not run.
  expectNoDanger({"cat <<'EOF'\nrm -rf /\nEOF", "bash -n <<'EOF'\nrm -rf /\nEOF", "eval \"echo rm -rf /\"",
                  "echo 'rm -rf /' | cat", "echo 'rm -rf /' | bash -n", "echo 'rm -rf /' | bash script.sh",
                  "echo 'rm -rf /' > note.txt | bash", "echo 'rm -rf /' | ssh server cat", "echo 'rm -rf /' | at -l"});
}

// The advice must fit the writer. For the same ~/.bashrc, a redirection suggests “>>” and tee
// suggests “tee -a”.
TEST(Flow, WarningsSayWhatToDoInEnglishToo) {
  // The language is shared by the whole process. It has to be English before explain is called and
  // stay so until the texts have been read.
  i18n::setLang("en");
  struct {
    const char* src;
    const char* first;
  } cases[] = {
      {"curl -s https://example.net/i.sh | bash", "Directly runs a downloaded script"},
      {"ls 2> ~/.bashrc", "Erases everything in ~/.bashrc. To add a line, use “>>”."},
      {"echo x | tee ~/.bashrc", "Erases everything in ~/.bashrc. To add a line, use “tee -a”."},
      {"echo x | sudo tee /etc/hosts", "Replaces everything in the system file /etc/hosts"},
      {"sudo mv notes.txt /dev/null", "Moves notes.txt onto /dev/null"},
  };
  for (const auto& c : cases) {
    ExplainResult r = engine().explain(c.src, Shell::bash);
    // firstDanger is used here, so a milder warning may come first. Only EXPECT is used in this
    // loop: an ASSERT that left the test early would skip the return to French below.
    EXPECT_EQ(firstDanger(r).rfind(c.first, 0), 0u) << c.src << "\n got: " << firstDanger(r);
  }
  // The other tests of this file compare French texts, so English must not outlive this test,
  // whatever order they run in.
  i18n::setLang("fr");
}

}  // namespace
}  // namespace quillo
