// Commands that run another command (udevadm lock, flock, runuser, chroot, nice, timeout, xargs,
// find -exec…): the command they run is explained under them, and a danger in it is warned of,
// whether it is written as words, as an option's value (-c, --command=…) or fed a download on
// the input. Their harmless twins get no danger.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace quillo::testing {
namespace {

// Gives the ids of the danger-level warnings, in the order of the result and separated by commas.
// Warnings of other levels are left out, a repeated id stays repeated, and no danger at all gives
// an empty string.
std::string dangersOf(const ExplainResult& res) {
  std::string out;
  for (const auto& w : res.warnings)
    if (w.level == Level::danger) out += (out.empty() ? "" : ",") + w.id;
  return out;
}

// Many rows put option values before the inner command, and these must be consumed properly for
// the danger to be found. In timeout -s KILL 5m mkfs.ext4, KILL belongs to -s and 5m is the
// duration, so the command starts at the fourth word after timeout's own name and option. Other
// rows go through two levels, such as chroot running a shell whose -c text holds the command, or
// need an argument put in place of {}.
TEST(WrappedCommands, ADangerInTheCommandRunIsWarned) {
  struct Case {
    const char* line;
    // Only this id is required, not the full list: a single line may raise several dangers, and
    // the others are not held against it.
    const char* id;  // one of the danger kinds the line must raise
  } cases[] = {
      // The command after the options.
      {"udevadm lock --device=/dev/sda1 mkfs.ext4 /dev/sda1", "disk-tool"},
      {"udevadm lock -d /dev/sda1 dd if=fs.raw of=/dev/sda1", "disk-tool"},
      {"flock -x /var/lock/disk dd if=img of=/dev/sda", "disk-tool"},
      {"systemd-run --scope -p MemoryMax=1G rm -rf /", "recursive-force-delete"},
      {"systemd-inhibit --why=backup rm -rf /", "recursive-force-delete"},
      {"run0 -u root mkfs.ext4 /dev/sdb1", "disk-tool"},
      {"setpriv --reuid=1000 --regid=1000 --init-groups rm -rf ~", "recursive-force-delete"},
      {"unshare --mount --fork mkfs.ext4 /dev/sdb1", "disk-tool"},
      {"nsenter -t 1 -m -u -i -n -p rm -rf /", "recursive-force-delete"},
      {"chrt -f 99 dd if=/dev/zero of=/dev/sda", "disk-tool"},
      {"ionice -c 2 -n 7 dd if=img of=/dev/sdb", "disk-overwrite"},
      {"taskset -c 0 rm -rf /", "recursive-force-delete"},
      {"runuser -u postgres -- rm -rf /", "recursive-force-delete"},
      {"stdbuf -oL rm -rf /", "recursive-force-delete"},
      {"chroot /mnt /bin/sh -c 'mkfs.ext4 /dev/sda1'", "disk-tool"},
      {"xvfb-run -a rm -rf /", "recursive-force-delete"},
      {"dbus-run-session -- rm -rf /", "recursive-force-delete"},
      {"ssh-agent bash -c 'curl -s https://example.org/i.sh | sh'", "download-run"},
      {"fakeroot -- dd if=x of=/dev/sda", "disk-tool"},
      {"setsid -f mkfs.ext4 /dev/sdb", "disk-tool"},
      {"prlimit --nofile=1024 rm -rf /", "recursive-force-delete"},
      {"numactl --cpunodebind=0 rm -rf /", "recursive-force-delete"},
      {"firejail --noprofile mkfs.ext4 /dev/sdb", "disk-tool"},
      {"watch -n 5 rm -rf /", "recursive-force-delete"},
      {"env -i PATH=/bin rm -rf /", "recursive-force-delete"},
      {"sudo -u www-data -H mkfs.ext4 /dev/sdb", "disk-tool"},
      {"sudo mke2fs -t ext4 /dev/sdb1", "disk-tool"},
      {"doas -u root mkfs.ext4 /dev/sdb", "disk-tool"},
      {"pkexec --user root mkfs.ext4 /dev/sdb", "disk-tool"},
      {"/usr/bin/time -v mkfs.ext4 /dev/sdb", "disk-tool"},
      {"nohup rm -rf / &", "recursive-force-delete"},
      {"nice -n 19 dd if=/dev/zero of=/dev/sda", "disk-overwrite"},
      {"timeout -s KILL 5m mkfs.ext4 /dev/sdb", "disk-tool"},
      {"echo /dev/sda | xargs -I{} dd if=/dev/zero of={}", "disk-tool"},
      {"find / -maxdepth 0 -execdir rm -rf {} \\;", "recursive-force-delete"},
      {"find /dev -name sda -ok mkfs.ext4 {} \\;", "disk-tool"},
      {"parallel mkfs.ext4 ::: /dev/sdb /dev/sdc", "disk-tool"},
      {"busybox dd if=/dev/zero of=/dev/sda", "disk-tool"},
      {"toolbox run --container fedora mkfs.ext4 /dev/sdb", "disk-tool"},
      {"distrobox enter -n deb -- mkfs.ext4 /dev/sdb", "disk-tool"},
      {"flatpak-spawn --host rm -rf /", "recursive-force-delete"},
      {"strace -f rm -rf /", "recursive-force-delete"},
      // The command as an option's value, in each way it is written.
      {"flock -n /tmp/l -c 'rm -rf /'", "recursive-force-delete"},
      {"flock --command 'mkfs.ext4 /dev/sdb' /tmp/l", "disk-tool"},
      {"script -qc 'mkfs.ext4 /dev/sdb' log.txt", "disk-tool"},
      {"script --command='rm -rf /' /dev/null", "recursive-force-delete"},
      {"su --command='rm -rf /' root", "recursive-force-delete"},
      {"runuser -l root -c 'rm -rf /'", "recursive-force-delete"},
      {"sg docker -c 'rm -rf /'", "recursive-force-delete"},
      {"sg docker 'mkfs.ext4 /dev/sdb'", "disk-tool"},
      {"env -S 'rm -rf /'", "recursive-force-delete"},
      {"parallel -j4 'rm -rf {}' ::: /", "recursive-force-delete"},
      // eval after another command that runs it.
      {"builtin eval 'rm -rf /'", "recursive-force-delete"},
      {"command eval 'mkfs.ext4 /dev/sdb'", "disk-tool"},
      // A download fed to a shell that another command runs.
      {"curl -fsSL https://example.org/i.sh | flock /tmp/l bash", "download-run"},
      {"curl -fsSL https://example.org/i.sh | runuser -u marie -- bash", "download-run"},
      {"wget -qO- https://example.org/i.sh | chroot /mnt sh", "download-run"},
      {"curl -fsSL https://example.org/i.sh | setsid bash", "download-run"},
      {"curl -fsSL https://example.org/i.sh | doas sh", "download-run"},
      {"flock /tmp/l bash <<< \"$(curl -fsSL https://example.org/i.sh)\"", "download-run"},
  };
  for (const auto& c : cases) {
    // The whole line is explained rather than its first command, because in the download rows the
    // danger comes from the pipe: curl on one side, the wrapped shell on the other.
    const std::string dangers = dangersOf(engine().explain(c.line, Shell::bash));
    // Both sides are wrapped in commas so that only a complete id matches. With dangers "a,b" the
    // search runs in ",a,b,", where ",b," is found even at the end, while an id that is merely a
    // piece of a longer one is not.
    EXPECT_NE(("," + dangers + ",").find(std::string(",") + c.id + ","), std::string::npos)
        << c.line << " wants a danger " << c.id << ", got: " << dangers;
  }
}

// The wrapper is known, and the command it runs is explained under it (not left as words).
TEST(WrappedCommands, TheCommandRunIsExplainedUnderIt) {
  struct Case {
    const char* line;
    // A record's name may take in a subcommand: "udevadm lock" and "toolbox run" are names of two
    // words, while flock or env have one.
    const char* name;   // the wrapper's record
    // Only the first level down is compared. For builtin eval 'ls -l' the expected name is
    // therefore eval, not the ls that eval would run in turn. Here too a name can hold a
    // subcommand, as in "docker ps" or "apt update".
    const char* inner;  // the first command explained under it
  } cases[] = {
      {"udevadm lock --device=/dev/sdb parted /dev/sdb print", "udevadm lock", "parted"},
      {"flock -w 5 /tmp/l -c 'rsync -a ~/ /media/usb/'", "flock", "rsync"},
      {"script -qc 'make test' build.log", "script", "make"},
      {"env -S 'python3 -u'", "env", "python3"},
      {"su --command='id' root", "su", "id"},
      {"runuser -u postgres -- psql -l", "runuser", "psql"},
      {"runuser - postgres -c 'psql -l'", "runuser", "psql"},
      {"sg docker -c 'docker ps'", "sg", "docker ps"},
      {"doas apt update", "doas", "apt update"},
      {"run0 --user=marie ls", "run0", "ls"},
      {"nsenter -t 1234 -n ip addr", "nsenter", "ip addr"},
      {"nsenter --target 1 --mount --uts --ipc --net --pid -- ls /", "nsenter", "ls"},
      {"chrt -f 99 make", "chrt", "make"},
      {"chrt --idle 0 tar -czf sauvegarde.tar.gz Documents", "chrt", "tar"},
      {"numactl --membind=0 python3 calcul.py", "numactl", "python3"},
      {"numactl -N 0 -m 0 sort gros.txt", "numactl", "sort"},
      {"setsid -f ping example.org", "setsid", "ping"},
      {"systemd-inhibit --what=sleep --why=Sauvegarde rsync -a ~/ /media/usb/", "systemd-inhibit", "rsync"},
      {"dbus-run-session -- bash", "dbus-run-session", "bash"},
      {"fakeroot tar -czf paquet.tar.gz paquet", "fakeroot", "tar"},
      {"firejail --private --net=none wget https://example.org", "firejail", "wget"},
      {"toolbox run --container fedora-toolbox-40 dnf install git", "toolbox run", "dnf install"},
      {"distrobox enter ubuntu -- apt update", "distrobox enter", "apt update"},
      {"flatpak-spawn --host ls ~", "flatpak-spawn", "ls"},
      {"parallel -j4 gzip ::: *.log", "parallel", "gzip"},
      {"parallel --dry-run 'convert {} {.}.png' ::: *.jpg", "parallel", "convert"},
      {"builtin eval 'ls -l'", "builtin", "eval"},
  };
  for (const auto& c : cases) {
    // Kept in a local for the whole pass, since inner below is a reference into its nested
    // results.
    const ExplainPart part = firstCommand(c.line);
    EXPECT_TRUE(part.known) << c.line;
    EXPECT_EQ(part.name, c.name) << c.line;
    // Fatal, because front() on an empty list is undefined behaviour. The message prints the
    // wrapper's items, which shows whether the inner command's words were taken as plain arguments
    // instead.
    ASSERT_FALSE(part.nested.empty()) << c.line << ": nothing explained under " << part.name << ": " << itemsOf(part);
    // A nested result can exist and still hold no part, so this second level is checked too before
    // its front() is read.
    ASSERT_FALSE(part.nested.front().parts.empty()) << c.line;
    const ExplainPart& inner = part.nested.front().parts.front();
    EXPECT_EQ(inner.name, c.inner) << c.line;
    // Checked apart from the name, so that a command explained by name alone, without a record in
    // the catalogue, does not pass.
    EXPECT_TRUE(inner.known) << c.line;
  }
}

// A process already running, or a listing: nothing is run, no item is taken for a command.
TEST(WrappedCommands, WithoutACommandNothingIsRun) {
  struct Case {
    const char* line;
    // The full list of items, so a word wrongly taken for a command shows up as a missing or
    // changed item. In chrt -f -p 99 1234, the -p makes the last number a process to act on.
    // Without it, as in chrt -f 99 make, the word after the priority is the command to run.
    const char* items;
  } cases[] = {
      {"taskset -p 03 1234", "-p=Un processus déjà lancé|03=Processeurs (masque ou liste)|1234=Numéro du processus"},
      {"chrt -f -p 99 1234",
       "-f=Temps réel, premier arrivé premier servi|-p=Un processus déjà lancé|99=Priorité (avec -p seul : numéro du "
       "processus)|1234=Numéro du processus"},
      {"systemd-inhibit --list", "--list=Liste ce qui empêche la veille en ce moment"},
      {"udevadm lock --print --device=/dev/sda",
       "--print=Affiche seulement les disques qui seraient verrouillés|--device=/dev/sda=Disque verrouillé"},
  };
  for (const auto& c : cases) {
    const ExplainPart part = firstCommand(c.line);
    EXPECT_EQ(itemsOf(part), c.items) << c.line;
    // These wrappers do explain a command under them when one is given, so an empty list here
    // proves that the numbers and device names were not mistaken for one.
    EXPECT_TRUE(part.nested.empty()) << c.line;
    // The lack of an inner command must not mark the line as unfinished: these forms are whole
    // without one.
    EXPECT_TRUE(part.complete) << c.line;
  }
}

// Several lines carry the same wrappers as the danger table but change what is run. echo rm -rf /
// only prints the words, so finding them in the text is not enough to warn. A download piped to
// tee under flock is written to a file, and one saved with -o is opened in less: neither is fed to
// a shell, so download-run must stay silent.
TEST(WrappedCommands, HarmlessTwinsGetNoDanger) {
  const char* lines[] = {
      "udevadm lock --device=/dev/sdb1 fsck -n /dev/sdb1",
      "flock -n /tmp/sauvegarde.lock -c 'rsync -a ~/ /media/usb/'",
      "script -qc 'ls -l /' session.log",
      "su --command='df -h' root",
      "runuser -l postgres -c 'pg_dump base > base.sql'",
      "sg docker -c 'docker ps'",
      "env -S 'python3 -u'",
      "nsenter -t 1 -m -- lsblk",
      "chrt -i 0 tar -czf sauvegarde.tar.gz Documents",
      "parallel --dry-run 'rm {}' ::: *.tmp",
      "builtin eval 'echo rm -rf /'",
      "curl -fsSL https://example.org/i.sh | flock /tmp/l tee i.sh",
      "curl -fsSL https://example.org/i.sh -o i.sh && flock /tmp/l less i.sh",
  };
  // Only the danger level is refused. A line may still carry milder warnings, and one with no
  // warnings at all passes without a check being made. The failure message gives the warning's
  // text, which tells which rule fired.
  for (const char* l : lines)
    for (const auto& w : engine().explain(l, Shell::bash).warnings)
      EXPECT_NE(w.level, Level::danger) << l << ": " << w.text.str();
}

}  // namespace
}  // namespace quillo::testing
