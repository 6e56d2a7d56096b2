// The core records (ls, cp, mv, rm, mkdir, find, grep, tar, chmod, du, ps, kill), their risk rules and
// edit guard, the shared helpers they use (broad targets, mode descriptions), and how the engine
// parses lines written with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::joined;
using quillo::testing::valuesOf;
using quillo::testing::noticesOf;

using namespace quillo;
using namespace quillo::catalogue;

// ---- the catalogue as a whole ---------------------------------------------------------------

// The command list: category by category, the records in list order.
constexpr std::size_t kFinalBashRecords = 720;
constexpr std::size_t kFinalPowerShellRecords = 8;

// The tools for programming, text and files, keys, terminals and media: appended to the
// categories above, or in categories of their own after them.
const std::vector<std::pair<std::string, std::vector<std::string>>>& toolRecords() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
      {"Texte", {"egrep",    "fgrep",    "jq",   "base64", "base32", "numfmt", "tac",     "rev",     "cmp",
                 "comm",     "join",     "fold", "fmt",    "od",     "xxd",    "hexdump", "strings", "iconv",
                 "dos2unix", "unix2dos", "seq",  "shuf",   "split",  "vim",    "emacs",   "yes"}},
      {"Scripts et shell", {"bc", "expr", "getopt"}},
      {"Fichiers et dossiers", {"truncate", "shred", "mktemp", "mkfifo", "install", "zstd"}},
      {"Programmation",
       {"python3",
        "pip",
        "pip install",
        "pip uninstall",
        "pip list",
        "pip freeze",
        "pip show",
        "pip download",
        "pip check",
        "pip cache purge",
        "pip config list",
        "node",
        "npm",
        "npm install",
        "npm ci",
        "npm uninstall",
        "npm update",
        "npm run",
        "npm start",
        "npm test",
        "npm init",
        "npm list",
        "npm outdated",
        "npm audit",
        "npm view",
        "npm search",
        "npm publish",
        "npm cache clean",
        "npm config set",
        "npm config get",
        "npm link",
        "npm pack",
        "npm version",
        "npx",
        "make",
        "./configure",
        "gcc",
        "g++",
        "cmake",
        "patch",
        "shellcheck",
        "perl",
        "ruby",
        "ctags",
        "prove",
        "cpan",
        "objdump",
        "nm",
        "readelf",
        "size",
        "c++filt",
        "filterdiff",
        "lsdiff",
        "interdiff"}},
      {"Chiffrement et clés",
       {"openssl",
        "openssl version",
        "openssl req",
        "openssl x509",
        "openssl genrsa",
        "openssl genpkey",
        "openssl rsa",
        "openssl pkey",
        "openssl ec",
        "openssl ecparam",
        "openssl pkcs8",
        "openssl s_client",
        "openssl s_server",
        "openssl enc",
        "openssl base64",
        "openssl dgst",
        "openssl rand",
        "openssl passwd",
        "openssl pkcs12",
        "openssl verify",
        "openssl crl",
        "openssl ciphers",
        "openssl asn1parse",
        "openssl list",
        "openssl speed",
        "openssl pkeyutl",
        "openssl smime",
        "openssl cms",
        "openssl ts",
        "openssl ca",
        "openssl kdf",
        "openssl mac",
        "openssl dsa",
        "openssl rsautl",
        "openssl ocsp",
        "openssl pkcs7",
        "openssl crl2pkcs7",
        "openssl dhparam",
        "openssl spkac",
        "openssl pkeyparam",
        "gpg"}},
      {"SSH et transferts", {"ssh-add", "ssh-agent"}},
      {"Terminal",
       {"tmux",
        "tmux new-session",
        "tmux attach-session",
        "tmux list-sessions",
        "tmux kill-session",
        "tmux kill-server",
        "tmux detach-client",
        "tmux rename-session",
        "tmux new-window",
        "tmux split-window",
        "tmux send-keys",
        "tmux select-window",
        "tmux select-pane",
        "tmux switch-client",
        "tmux list-windows",
        "tmux list-panes",
        "tmux kill-window",
        "tmux kill-pane",
        "tmux has-session",
        "tmux source-file",
        "tmux set-option",
        "tmux show-options",
        "tmux capture-pane",
        "tmux resize-pane",
        "tmux display-message",
        "tmux list-keys",
        "screen",
        "script",
        "tabs",
        "clear",
        "tput"}},
      {"Images et vidéos", {"convert", "mogrify", "identify", "rsvg-convert", "ffmpeg", "ffprobe"}},
  };
  return tools;
}

std::vector<std::pair<std::string, std::vector<std::string>>> withTools(
    std::vector<std::pair<std::string, std::vector<std::string>>> order) {
  for (const auto& [category, names] : toolRecords()) {
    auto it = std::find_if(order.begin(), order.end(), [&](const auto& entry) { return entry.first == category; });
    if (it == order.end()) it = order.insert(order.end(), {category, {}});
    it->second.insert(it->second.end(), names.begin(), names.end());
  }
  return order;
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& finalListOrder() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> order = withTools({
      {"Fichiers et dossiers",
       {"ls", "cp", "mv", "rm", "mkdir", "find", "touch", "cd", "pwd", "ln", "rmdir", "stat", "file", "tree",
        "basename", "dirname", "realpath", "readlink", "locate"}},
      {"Texte",
       {"grep", "echo", "nano", "cat",   "less", "head", "tail", "wc",    "sort",   "sed",       "diff",  "awk",
        "cut",  "uniq", "tee",  "xargs", "tr",   "more", "nl",   "paste", "column", "sha256sum", "md5sum"}},
      {"Mises à jour et logiciels",
       {"apt update",
        "apt upgrade",
        "apt full-upgrade",
        "apt install",
        "apt remove",
        "apt purge",
        "apt autoremove",
        "apt clean",
        "apt search",
        "apt list",
        "snap install",
        "snap remove",
        "snap refresh",
        "snap list",
        "snap find",
        "flatpak install",
        "flatpak uninstall",
        "flatpak update",
        "flatpak list",
        "flatpak search",
        "dpkg",
        "apt show",
        "apt-cache policy",
        "apt-cache search",
        "apt-cache depends",
        "apt-cache rdepends",
        "apt-cache showpkg",
        "apt-cache madison",
        "apt-cache stats",
        "apt-cache dumpavail",
        "apt-mark hold",
        "apt-mark unhold",
        "apt-mark showhold",
        "apt-mark showmanual",
        "apt-mark auto",
        "apt-mark manual",
        "dpkg-query",
        "flatpak run",
        "flatpak info",
        "flatpak remotes",
        "flatpak remote-add",
        "flatpak remote-delete",
        "flatpak remote-ls",
        "flatpak ps",
        "flatpak kill",
        "flatpak override",
        "flatpak repair",
        "flatpak history",
        "flatpak mask",
        "flatpak pin",
        "snap info",
        "snap run",
        "snap services",
        "snap start",
        "snap stop",
        "snap restart",
        "snap logs",
        "snap connections",
        "snap revert",
        "add-apt-repository",
        "update-alternatives"}},
      {"Réseau",
       {"ip address show",
        "ip route show",
        "ip link set",
        "ping",
        "tracepath",
        "ss",
        "dig",
        "curl",
        "wget",
        "hostname",
        "nmcli device status",
        "nmcli device wifi list",
        "nmcli device wifi connect",
        "ip neigh show",
        "traceroute",
        "nslookup",
        "host",
        "nc",
        "ip link show",
        "ip link add",
        "ip link delete",
        "ip address add",
        "ip address delete",
        "ip address flush",
        "ip route add",
        "ip route replace",
        "ip route delete",
        "ip route get",
        "ip neigh add",
        "ip neigh delete",
        "ip neigh flush",
        "ip netns list",
        "ip netns add",
        "ip netns delete",
        "ip netns exec",
        "ip netns set",
        "ip netns list-id",
        "ip netns pids",
        "ip netns identify",
        "ip vrf exec",
        "ip macsec",
        "ip nexthop",
        "ip stats",
        "ip tcp_metrics",
        "ip fou",
        "ip ntable",
        "ip sr",
        "ip ioam",
        "ip vrf",
        "ip monitor",
        "nmcli connection show",
        "nmcli connection up",
        "nmcli connection down",
        "nmcli connection add",
        "nmcli connection modify",
        "nmcli connection delete",
        "nmcli connection reload",
        "nmcli device show",
        "nmcli device connect",
        "nmcli device disconnect",
        "nmcli radio wifi",
        "nmcli general status",
        "tc qdisc show", "tc qdisc add", "tc qdisc change", "tc qdisc del", "tc class show", "tc class add",
        "tc filter show", "tc filter add", "tcpdump", "nmap", "route", "route add", "route del", "arp",
        "ifconfig", "netstat", "iwconfig", "iw dev", "iw list", "iw reg get", "iw reg set", "ethtool", "mtr",
        "whois", "telnet", "socat"}},
      {"Pare-feu",
       {"ufw status", "ufw enable", "ufw disable", "ufw allow", "ufw deny", "ufw limit", "ufw delete", "ufw default",
        "ufw reset", "ufw reject", "ufw route allow", "ufw route deny", "ufw route reject", "ufw route limit",
        "ufw insert", "ufw prepend", "ufw app list", "ufw app info", "ufw logging",
        "iptables", "ip6tables", "iptables-save", "iptables-restore", "nft", "nft list ruleset",
        "nft list tables", "nft list table", "nft list chain", "nft add table", "nft add chain", "nft add rule",
        "nft insert rule", "nft delete rule", "nft delete table", "nft flush ruleset", "nft flush chain"}},
      {"SSH et transferts", {"ssh", "scp", "rsync", "ssh-keygen", "ssh-copy-id", "sftp",
        "sshpass", "smbclient"}},
      {"Services et journaux",
       {"systemctl status",
        "systemctl start",
        "systemctl stop",
        "systemctl restart",
        "systemctl enable",
        "systemctl disable",
        "journalctl",
        "systemctl daemon-reload",
        "systemctl list-units",
        "systemctl is-active",
        "systemctl cat",
        "systemctl show",
        "systemctl edit",
        "systemctl mask",
        "systemctl unmask",
        "systemctl list-timers",
        "systemctl list-unit-files",
        "systemctl reload",
        "systemctl reload-or-restart",
        "systemctl is-enabled",
        "systemctl is-failed",
        "systemctl reset-failed",
        "systemctl kill",
        "systemctl poweroff",
        "systemctl reboot",
        "systemctl suspend",
        "systemctl hibernate",
        "nginx", "apache2ctl", "certbot", "certbot certonly", "certbot renew", "certbot certificates",
        "certbot delete", "certbot revoke", "service", "start-stop-daemon", "systemd-analyze blame",
        "systemd-analyze", "systemd-analyze critical-chain", "systemd-analyze plot", "systemd-analyze verify",
        "systemd-analyze security", "systemd-analyze calendar", "systemd-analyze timespan",
        "systemd-analyze cat-config", "systemd-analyze dot", "systemd-analyze unit-paths",
        "systemd-analyze dump", "logger", "mysql", "mysqldump", "mysqladmin", "psql", "pg_dump", "sqlite3",
        "systemd-run", "loginctl"}},
      {"Système et disques",
       {"du",
        "ps",
        "kill",
        "df",
        "lsblk",
        "free",
        "killall",
        "uname",
        "reboot",
        "shutdown",
        "top",
        "mount",
        "umount",
        "lsof",
        "date",
        "which",
        "history",
        "uptime",
        "dmesg",
        "pgrep",
        "pkill",
        "htop",
        "lscpu",
        "lsusb",
        "lspci",
        "who",
        "w",
        "watch",
        "sleep",
        "timeout",
        "nohup",
        "nice",
        "renice",
        "jobs",
        "bg",
        "fg",
        "hostnamectl status",
        "hostnamectl set-hostname",
        "timedatectl status",
        "timedatectl set-timezone",
        "timedatectl list-timezones",
        "blkid",
        "fdisk",
        "mkfs",
        "fsck",
        "dd",
        "sync",
        "type",
        "whereis",
        "man",
        "timedatectl set-ntp",
        "timedatectl set-time",
        "timedatectl timesync-status",
        "timedatectl show",
        "timedatectl set-local-rtc",
        "hostnamectl hostname",
        "poweroff", "halt", "init", "telinit", "last", "lastlog", "parted", "sgdisk", "gdisk", "badblocks",
        "hdparm", "wipefs", "mdadm", "pvs", "vgs", "lvs", "pvdisplay", "vgdisplay", "lvdisplay", "pvcreate",
        "pvremove", "pvresize", "pvmove", "vgcreate", "vgextend", "vgreduce", "vgchange", "vgrename", "vgremove",
        "lvcreate", "lvextend", "lvresize", "lvreduce", "lvremove", "lvrename", "lvchange", "lvconvert", "lvm",
        "btrfs subvolume create", "btrfs subvolume delete", "btrfs subvolume list", "btrfs subvolume snapshot",
        "btrfs subvolume show", "btrfs subvolume get-default", "btrfs subvolume set-default",
        "btrfs filesystem show", "btrfs filesystem df", "btrfs filesystem usage", "btrfs filesystem resize",
        "btrfs filesystem defragment", "btrfs balance start", "btrfs balance status", "btrfs balance cancel",
        "btrfs scrub start", "btrfs scrub status", "btrfs scrub cancel", "btrfs device stats",
        "btrfs device add", "btrfs device remove", "btrfs property get", "btrfs property set",
        "btrfs quota enable", "btrfs qgroup show", "at", "atq", "atrm", "batch", "flock", "nproc", "apropos",
        "whatis",
        "cryptsetup", "swapon", "swapoff", "mkswap", "e2fsck", "resize2fs", "tune2fs", "smartctl", "findmnt",
        "fuser", "mountpoint", "sysctl", "modprobe", "lsmod", "rmmod", "modinfo", "udevadm", "hwclock", "vmstat",
        "iostat", "iotop", "lshw", "dmidecode", "sensors",
        "ncdu", "pidof",
        "bash",
        "sh"}},
      {"Droits et utilisateurs",
       {"chmod", "chown", "passwd", "adduser", "deluser", "usermod", "id", "whoami", "su", "groups", "chgrp", "useradd",
        "groupadd", "umask",
        "visudo", "getent",
        "chage"}},
      {"Archives", {"tar", "zip", "unzip", "gzip", "gunzip", "xz", "bzip2", "7z a", "7z x", "7z l"}},
      {"Variables et raccourcis", {"source", "export", "alias", "unalias", "env", "printenv", "unset",
        "xdotool key", "xdotool type", "xdotool mousemove", "xdotool click", "xdotool search",
        "xdotool getactivewindow", "xdotool windowactivate", "xdotool getmouselocation", "xdotool getwindowname",
        "dircolors", "notify-send", "xclip", "xsel", "mail"}},
      {"Git",
       {"git init",
        "git clone",
        "git status",
        "git add",
        "git commit",
        "git push",
        "git pull",
        "git fetch",
        "git log",
        "git diff",
        "git branch",
        "git switch",
        "git checkout",
        "git merge",
        "git rebase",
        "git restore",
        "git reset",
        "git revert",
        "git stash push",
        "git stash pop",
        "git stash list",
        "git remote",
        "git remote add",
        "git config",
        "git clean",
        "git tag",
        "git show",
        "git cherry-pick",
        "git stash apply",
        "git stash drop",
        "git stash show",
        "git stash clear",
        "git stash branch",
        "git remote set-url",
        "git remote remove",
        "git remote rename",
        "git remote show",
        "git remote get-url",
        "git remote prune",
        "git worktree add",
        "git worktree list",
        "git worktree remove",
        "git worktree prune",
        "git reflog",
        "git bisect start",
        "git bisect good",
        "git bisect bad",
        "git bisect skip",
        "git bisect reset",
        "git bisect run",
        "git bisect log",
        "git bisect visualize",
        "git bisect replay",
        "git bisect terms",
        "git rm",
        "git mv",
        "git blame",
        "git grep",
        "git ls-files",
        "git rev-parse",
        "git describe",
        "git shortlog",
        "git archive",
        "git ls-remote",
        "git rev-list",
        "git submodule update",
        "git submodule add",
        "git submodule status",
        "git bundle create",
        "git bundle verify",
        "git bundle list-heads",
        "git bundle unbundle",
        "git format-patch",
        "git am",
        "git request-pull",
        "git filter-branch",
        "git replace",
        "git sparse-checkout set",
        "git sparse-checkout add",
        "git sparse-checkout init",
        "git sparse-checkout list",
        "git sparse-checkout disable",
        "git sparse-checkout reapply",
        "git subtree add",
        "git subtree pull",
        "git subtree push",
        "git subtree merge",
        "git subtree split",
        "git show-ref",
        "git for-each-ref",
        "git interpret-trailers",
        "git checkout-index",
        "git check-attr",
        "git check-ref-format",
        "git merge-base",
        "git name-rev",
        "git cherry",
        "git show-branch",
        "git whatchanged",
        "git range-diff",
        "git notes add",
        "git notes show",
        "git notes list",
        "git notes remove",
        "git fsck",
        "git count-objects",
        "git prune",
        "git cat-file",
        "git hash-object",
        "git diff-tree",
        "git read-tree",
        "git write-tree",
        "git commit-tree",
        "git update-index",
        "git var",
        "git pack-objects",
        "git fast-export",
        "git fast-import",
        "git commit-graph write",
        "git commit-graph verify",
        "git multi-pack-index write",
        "git multi-pack-index verify",
        "git merge-file",
        "git column",
        "git daemon"}},
      {"Docker",
       {"docker run",
        "docker ps",
        "docker exec",
        "docker logs",
        "docker start",
        "docker stop",
        "docker restart",
        "docker rm",
        "docker images",
        "docker pull",
        "docker rmi",
        "docker build",
        "docker stats",
        "docker volume ls",
        "docker volume rm",
        "docker system df",
        "docker system prune",
        "docker compose up",
        "docker compose down",
        "docker compose ps",
        "docker compose logs",
        "docker compose pull",
        "docker inspect",
        "docker cp",
        "docker container prune",
        "docker create",
        "docker kill",
        "docker pause",
        "docker unpause",
        "docker top",
        "docker port",
        "docker rename",
        "docker attach",
        "docker wait",
        "docker diff",
        "docker commit",
        "docker export",
        "docker update",
        "docker tag",
        "docker push",
        "docker history",
        "docker save",
        "docker load",
        "docker import",
        "docker plugin ls",
        "docker plugin install",
        "docker plugin rm",
        "docker plugin enable",
        "docker plugin disable",
        "docker image prune",
        "docker search",
        "docker login",
        "docker logout",
        "docker volume create",
        "docker volume inspect",
        "docker volume prune",
        "docker network ls",
        "docker network create",
        "docker network rm",
        "docker network inspect",
        "docker network connect",
        "docker network disconnect",
        "docker network prune",
        "docker info",
        "docker version",
        "docker events",
        "docker compose build",
        "docker compose stop",
        "docker compose start",
        "docker compose restart",
        "docker compose rm",
        "docker compose config",
        "docker compose top",
        "docker compose images",
        "docker compose exec",
        "docker compose run",
        "dockerd", "kubectl", "kubectl get", "kubectl describe", "kubectl apply", "kubectl create",
        "kubectl delete", "kubectl logs", "kubectl exec", "kubectl port-forward", "kubectl scale",
        "kubectl rollout status", "kubectl rollout restart", "kubectl rollout undo", "kubectl rollout history",
        "kubectl config get-contexts", "kubectl config use-context", "kubectl config current-context",
        "kubectl config view", "kubectl top", "kubectl cluster-info", "kubectl version", "kubectl completion",
        "kubectl edit", "kubectl run", "kubectl expose"}},
      {"Tâches planifiées", {"ligne crontab", "crontab"}},
      {"Scripts et shell",
       {"read",     "printf",  "mapfile",  "test", "[",      "[[",      "set",     "shopt",  "trap",
        "local",    "declare", "readonly", "let",  "shift",  "getopts", "return",  "exit",   "break",
        "continue", "true",    "false",    ":",    "exec",   "command", "builtin", "hash",   "wait",
        "disown",   "pushd",   "popd",     "dirs", "ulimit", "help",    "bind",    "enable", "complete",
        "compgen",  "compopt", "caller",   "fc",   "times",  "suspend", "logout",  "coproc"}},
  });
  return order;
}

TEST(CoreCatalogue, CountsAndCategoryOrder) {
  const auto& data = engine().data();
  std::size_t bash = 0, powershell = 0;
  for (const auto& r : data.commands) {
    if (r.shell == Shell::bash)
      ++bash;
    else if (r.shell == Shell::powershell)
      ++powershell;
    else
      ADD_FAILURE() << r.name << " has shell " << shellName(r.shell);
  }
  EXPECT_EQ(bash, kFinalBashRecords);
  EXPECT_EQ(powershell, kFinalPowerShellRecords);

  std::size_t expectedTotal = 0;
  for (const auto& [category, names] : finalListOrder()) expectedTotal += names.size();
  EXPECT_EQ(expectedTotal, kFinalBashRecords);

  // Within each category, exactly these records, in this order.
  for (const auto& [category, names] : finalListOrder()) {
    std::vector<std::string> listed;
    for (const auto& r : data.commands)
      if (r.shell == Shell::bash && r.category == category) listed.push_back(r.name);
    EXPECT_EQ(listed, names) << category;
  }

  // Names, aliases and bare aliases are the keys of the name indexes: 1128 for bash, and 29 (in
  // lower case) for PowerShell, none claimed by two records (a record may list its own name as a
  // bare alias, as git remote does).
  std::map<std::string, const CommandRecord*> bashKeys, psKeys;
  for (const auto& r : data.commands) {
    std::vector<std::string> keys{r.name};
    keys.insert(keys.end(), r.aliases.begin(), r.aliases.end());
    if (r.shell == Shell::bash) keys.insert(keys.end(), r.bareAliases.begin(), r.bareAliases.end());
    auto& index = r.shell == Shell::bash ? bashKeys : psKeys;
    for (const auto& k : keys) {
      auto [it, fresh] = index.emplace(r.shell == Shell::bash ? k : text::toLower(k), &r);
      EXPECT_TRUE(fresh || it->second == &r) << k << " is claimed by " << it->second->name << " and " << r.name;
    }
  }
  EXPECT_EQ(bashKeys.size(), 1128u);
  EXPECT_EQ(psKeys.size(), 29u);

  std::vector<std::string> categories;
  for (const auto& entry : finalListOrder()) categories.push_back(entry.first);
  const std::vector<std::string> titles = {"Fichiers et dossiers",
                                           "Texte",
                                           "Mises à jour et logiciels",
                                           "Réseau",
                                           "Pare-feu",
                                           "SSH et transferts",
                                           "Services et journaux",
                                           "Système et disques",
                                           "Droits et utilisateurs",
                                           "Archives",
                                           "Variables et raccourcis",
                                           "Git",
                                           "Docker",
                                           "Tâches planifiées",
                                           "Scripts et shell",
                                           "Programmation",
                                           "Chiffrement et clés",
                                           "Terminal",
                                           "Images et vidéos"};
  EXPECT_EQ(categories, titles);
  EXPECT_EQ(data.categories, titles);

  // The core records open their categories, in this order.
  const struct {
    const char* category;
    std::vector<std::string> first;
  } openings[] = {
      {"Fichiers et dossiers", {"ls", "cp", "mv", "rm", "mkdir", "find"}},
      {"Texte", {"grep"}},
      {"Archives", {"tar"}},
      {"Droits et utilisateurs", {"chmod"}},
      {"Système et disques", {"du", "ps", "kill"}},
  };
  for (const auto& opening : openings) {
    std::vector<std::string> listed;
    for (const auto& r : data.commands)
      if (r.shell == Shell::bash && r.category == opening.category && listed.size() < opening.first.size())
        listed.push_back(r.name);
    EXPECT_EQ(listed, opening.first) << opening.category;
  }

  // Every bash record is listed under a known category and found by its name; PowerShell has none.
  for (const auto& r : data.commands) {
    if (r.shell != Shell::bash) {
      EXPECT_TRUE(r.category.empty()) << r.name;
      continue;
    }
    EXPECT_NE(std::find(categories.begin(), categories.end(), r.category), categories.end()) << r.name;
    EXPECT_EQ(engine().bashRecord(r.name), &r) << r.name;
  }
}

// Options of one group exclude each other in the form; a "many" role is at most one per record;
// every key that a rule, a need or a "replaces" names exists in its record.
TEST(CoreCatalogue, GroupsAndKeysHoldTogether) {
  struct Case {
    const char* command;
    const char* option;
    std::vector<std::string> excluded;  // other options of the same group
  } cases[] = {
      {"mv", "-f", {"-i", "-n"}},
      {"cp", "-i", {"-n"}},
      {"rm", "-f", {"-i", "-I"}},
      {"ls", "-t", {"-S"}},
      {"tar", "-x", {"-c", "-t"}},
      {"tar", "-z", {"-j", "-J"}},
      {"du", "-d", {"-s", "-a"}},
      {"find", "-name", {"-iname"}},
      {"grep", "-l", {"-c", "-o"}},
      {"grep", "-F", {"-E", "-P"}},
      {"kill", "-9", {"-15", "-2", "-1", "-19", "-18", "-s"}},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    ASSERT_NE(rec, nullptr) << c.command;
    const OptionRecord* opt = rec->findOption(c.option);
    ASSERT_NE(opt, nullptr) << c.command << " " << c.option;
    std::set<std::string> others;
    for (const auto& other : rec->options)
      if (&other != opt && !opt->group.empty() && other.group == opt->group) others.insert(other.key());
    EXPECT_EQ(others, std::set<std::string>(c.excluded.begin(), c.excluded.end())) << c.command << " " << c.option;
  }

  for (const auto& r : engine().commands()) {
    auto known = [&](const std::string& key) {
      return r.findOption(key) != nullptr ||
             std::any_of(r.args.begin(), r.args.end(), [&](const ArgRecord& a) { return a.name == key; });
    };
    EXPECT_LE(std::count_if(r.args.begin(), r.args.end(), [](const ArgRecord& a) { return a.many; }), 1) << r.name;
    for (const auto& o : r.options) {
      EXPECT_EQ(r.findOption(o.key()), &o) << r.name << ": flag " << o.key() << " used twice";
      if (!o.replaces.empty()) {
        EXPECT_TRUE(known(o.replaces)) << r.name << " " << o.key();
      }
    }
    for (const auto& n : r.needs) {
      for (const auto& key : n.any) EXPECT_TRUE(known(key)) << r.name << " need " << key;
      if (!n.when.empty()) {
        EXPECT_TRUE(known(n.when)) << r.name << " need when " << n.when;
      }
    }
    if (!r.mergeLast.empty()) {
      EXPECT_TRUE(known(r.mergeLast)) << r.name;
    }
    if (!r.number.empty()) {
      EXPECT_TRUE(known(r.number)) << r.name;
    }
  }
}

// What a built command still lacks, read from the record's needs: while `when` is absent or
// filled, one key of `any` must be filled.
std::vector<std::string> missingNeeds(const CommandRecord& rec, const std::set<std::string>& filled) {
  std::vector<std::string> out;
  for (const auto& n : rec.needs) {
    if (!n.when.empty() && !filled.count(n.when)) continue;
    if (std::none_of(n.any.begin(), n.any.end(), [&](const std::string& k) { return filled.count(k) > 0; }))
      out.push_back(n.msg);
  }
  return out;
}

TEST(CoreCatalogue, NeedsReportWhatIsMissingInOrder) {
  struct Case {
    const char* command;
    std::set<std::string> filled;
    std::vector<std::string> missing;
  } cases[] = {
      {"tar", {}, {"choisissez extraire, créer ou afficher", "indiquez le fichier d'archive"}},
      {"tar", {"-c", "-f"}, {"indiquez les fichiers à archiver"}},
      {"tar", {"-c", "-f", "files"}, {}},
      {"tar", {"-x", "-f"}, {}},
      {"tar", {"-t"}, {"indiquez le fichier d'archive"}},
      {"grep", {"pattern"}, {"indiquez un fichier, ou cochez -r"}},
      {"grep", {"pattern", "-r"}, {}},
      {"grep", {"pattern", "files"}, {}},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(missingNeeds(*rec, c.filled), c.missing)
        << c.command << " " << joined({c.filled.begin(), c.filled.end()});
  }
}

// ---- parsing lines written with the core records --------------------------------------------

TEST(CoreParsing, ItemsOrderAndValues) {
  struct Case {
    const char* src;
    const char* items;
    const char* order;
    const char* values;
  } cases[] = {
      {"ls -la", "-l=Affichage détaillé : droits, propriétaire, taille, date|-a=Montre aussi les fichiers cachés",
       "-l,-a", ""},
      {"ls -lq", "-l=Affichage détaillé : droits, propriétaire, taille, date|-q=Option absente de la base?", "-l", ""},
      {"ls --color=auto", "--color=auto=Colore les noms selon leur type", "--color", "--color:auto"},
      {"ls --color", "--color=Colore les noms selon leur type", "--color", ""},
      {"ls --all=x", "--all=x=Option absente de la base?", "", ""},
      {"ls --colr", "--colr=Option absente de la base?", "", ""},
      {"ls -1 ~/Documents", "-1=Un seul nom par ligne|~/Documents=Dossier ou fichiers à afficher", "-1",
       "path:~/Documents"},
      {"tar xzf a.tar.gz", "x=Extrait l'archive|z=Compression gzip (.tar.gz, .tgz)|f a.tar.gz=Fichier d'archive",
       "-x,-z,-f", "-f:a.tar.gz"},
      {"tar -xzf a.tar.gz", "-x=Extrait l'archive|-z=Compression gzip (.tar.gz, .tgz)|-f a.tar.gz=Fichier d'archive",
       "-x,-z,-f", "-f:a.tar.gz"},
      {"tar -czvf sauvegarde.tgz photos",
       "-c=Crée une archive|-z=Compression gzip (.tar.gz, .tgz)|-v=Affiche chaque fichier traité|"
       "-f sauvegarde.tgz=Fichier d'archive|photos=Fichiers à archiver (ou à extraire)",
       "-c,-z,-v,-f", "-f:sauvegarde.tgz files:photos"},
      {"tar --extract --file=a.tar -C /tmp",
       "--extract=Extrait l'archive|--file=a.tar=Fichier d'archive|-C /tmp=Se place d'abord dans ce dossier",
       "-x,-f,-C", "-C:/tmp -f:a.tar"},
      {"ps aux",
       "a=Processus de tous les utilisateurs|u=Affichage détaillé : utilisateur, processeur, mémoire|"
       "x=Inclut les processus sans terminal",
       "aux", ""},
      {"ps -aux",
       "a=Processus de tous les utilisateurs|u=Affichage détaillé : utilisateur, processeur, mémoire|"
       "x=Inclut les processus sans terminal",
       "aux", ""},
      {"ps axfw",
       "a=Processus de tous les utilisateurs|x=Inclut les processus sans terminal|f=Affichage en arbre|"
       "w=Lignes plus larges",
       "axfw", ""},
      {"ps -ef", "-e=Tous les processus|-f=Affichage détaillé", "-e,-f", ""},
      {"ps -u marie --sort=-%mem",
       "-u marie=Processus de cet utilisateur|--sort=-%mem=Trie les résultats : par mémoire, du plus grand au plus "
       "petit",
       "-u,--sort", "--sort:-%mem -u:marie"},
      {"grep -3 erreur journal.log",
       "-3=Lignes affichées autour du résultat|erreur=Texte à chercher|journal.log=Fichiers ou dossiers", "-C",
       "-C:3 files:journal.log pattern:erreur"},
      {"grep -e x f", "-e x=Texte à chercher|f=Fichiers ou dossiers", "-e", "-e:x files:f"},
      {"grep -rin todo .",
       "-r=Cherche dans tous les sous-dossiers|-i=Ignore les majuscules|-n=Affiche les numéros de ligne|"
       "todo=Texte à chercher|.=Fichiers ou dossiers",
       "-r,-i,-n", "files:. pattern:todo"},
      {"rm -- -f", "--=Fin des options : la suite est prise telle quelle|-f=Fichiers à supprimer", "--", "files:-f"},
      {"rm -rf build",
       "-r=Supprime les dossiers et tout leur contenu|-f=Ne demande rien et ignore les fichiers absents|"
       "build=Fichiers à supprimer",
       "-r,-f", "files:build"},
      {"cp a b c", "a=Fichiers à copier|b=Fichiers à copier|c=Destination", "", "dest:c source:a,b"},
      {"cp -t /media/usb a b", "-t /media/usb=Dossier de destination|a=Fichiers à copier|b=Fichiers à copier", "-t",
       "-t:/media/usb source:a,b"},
      {"mkdir -pm 700 privé",
       "-p=Crée aussi les dossiers parents manquants|-m 700=Droits d'accès du dossier|"
       "privé=Dossiers à créer",
       "-p,-m", "-m:700 dirs:privé"},
      {"chmod 755 script.sh",
       "755=Droits : le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, "
       "exécuter|script.sh=Fichiers",
       "", "files:script.sh mode:755"},
      {"chmod -x script.sh", "-x=Droits : retire pour tout le monde (selon umask) : exécution|script.sh=Fichiers", "",
       "files:script.sh mode:-x"},
      {"chmod -R -rw dossier",
       "-R=Applique aussi à tout le contenu des dossiers|"
       "-rw=Droits : retire pour tout le monde (selon umask) : lecture, écriture|dossier=Fichiers",
       "-R", "files:dossier mode:-rw"},
      {"chmod --reference=modèle f", "--reference=modèle=Copie les droits de ce fichier|f=Fichiers", "--reference",
       "--reference:modèle files:f"},
      {"find . -type f -name '*.txt'",
       ".=Où chercher|-type f=Type d'élément cherché : fichier|-name '*.txt'=Nom à chercher (majuscules respectées)",
       "-type,-name", "-name:*.txt -type:f path:."},
      {"find . ! -name x -o -iname y",
       ".=Où chercher|!=Inverse la condition suivante|-name x=Nom à chercher (majuscules respectées)|"
       "-o=OU : l'une ou l'autre des conditions|-iname y=Nom à chercher, sans tenir compte des majuscules",
       "-not,-name,-o,-iname", "-iname:y -name:x path:."},
      // find's predicates are whole words: -xdevice is not -xdev.
      {"find . -xdevice", ".=Où chercher|-xdevice=Option absente de la base?", "", "path:."},
      // An option written in quotes is shown as the shell sees it, its value as written.
      {"find . \"-name\" '*.log'", ".=Où chercher|-name '*.log'=Nom à chercher (majuscules respectées)", "-name",
       "-name:*.log path:."},
      {"kill -9 1234", "-9=Force l'arrêt immédiat|1234=Numéros de processus (PID)", "-9", "pid:1234"},
      {"kill -SIGKILL 1234", "-SIGKILL=Force l'arrêt immédiat|1234=Numéros de processus (PID)", "-9", "pid:1234"},
      {"kill -9x 1234", "-9x=Option absente de la base?|1234=Numéros de processus (PID)", "", "pid:1234"},
      {"kill -l", "-l=Affiche la liste des signaux", "-l", ""},
      {"du -sh ~/Téléchargements",
       "-s=Seulement le total de chaque élément|-h=Tailles lisibles (Ko, Mo, Go)|"
       "~/Téléchargements=Dossiers à mesurer",
       "-s,-h", "path:~/Téléchargements"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    EXPECT_EQ(joined(part.parsed->ctx.order), c.order) << c.src;
    EXPECT_EQ(valuesOf(part.parsed->ctx), c.values) << c.src;
  }
}

// The role one more positional word would take.
TEST(CoreParsing, NextRole) {
  struct Case {
    const char* src;
    const char* next;  // nullptr: no role left
  } cases[] = {
      {"cp", "source"},          {"cp a", "dest"},       {"cp a b", "dest"},
      {"cp -t dir a", "source"}, {"grep", "pattern"},    {"grep x", "files"},
      {"grep -e x", "files"},    {"chmod 755", "files"}, {"chmod --reference=a", "files"},
      {"kill -l", nullptr},      {"rm a b", "files"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    const ArgRecord* next = part.parsed->ctx.next;
    if (c.next) {
      ASSERT_NE(next, nullptr) << c.src;
      EXPECT_EQ(next->name, c.next) << c.src;
    } else {
      EXPECT_EQ(next, nullptr) << c.src;
    }
  }
}

// find -exec runs to ";" or to "+" right after "{}"; without either, the rest is the command.
TEST(CoreParsing, FindExecRunsToItsClosingWord) {
  struct Case {
    const char* src;
    const char* items;   // the find part's own items
    const char* nested;  // the nested command's items
    const char* inner;   // raw words left open, or "" when the command is closed
  } cases[] = {
      {"find . -name x -exec rm {} \\;",
       ".=Où chercher|-name x=Nom à chercher (majuscules respectées)|-exec=Lance cette commande sur chaque résultat|"
       "\\;=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
      {"find . -exec rm {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
      {"find . -exec rm -v + {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "-v=Affiche chaque fichier supprimé|+=Fichiers à supprimer|{}=Fichiers à supprimer", ""},
      {"find . -execdir rm {} ';' -print",
       ".=Où chercher|-execdir=Lance cette commande sur chaque résultat|';'=Fin de la commande à lancer|"
       "-print=Affiche les résultats",
       "{}=Fichiers à supprimer", ""},
      {"find . -ok rm {}", ".=Où chercher|-ok=Comme -exec, mais demande avant chaque lancement",
       "{}=Fichiers à supprimer", "rm {}"},
      {"find . '-exec' rm {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    ASSERT_EQ(part.nested.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].label, "Commande lancée sur chaque résultat") << c.src;
    ASSERT_EQ(part.nested[0].parts.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].parts[0].name, "rm") << c.src;
    EXPECT_EQ(itemsOf(part.nested[0].parts[0]), c.nested) << c.src;
    std::vector<std::string> inner;
    if (part.inner)
      for (const auto& t : *part.inner) inner.push_back(t.raw);
    EXPECT_EQ(joined(inner, " "), c.inner) << c.src;
  }
}

// A value missing at the end of the line: a caution naming the flag as written, and `pending`.
TEST(CoreParsing, MissingValueAtTheEnd) {
  struct Case {
    const char* src;
    const char* written;
    const char* pending;
  } cases[] = {
      {"tar -xzf", "-f", "-f"},
      {"tar xzf", "f", "-f"},
      {"grep -e", "-e", "-e"},
      {"find . -name", "-name", "-name"},
      {"ps -u", "-u", "-u"},
      {"kill -s", "-s", "-s"},
      {"find . '-name'", "-name", "-name"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.pending != nullptr) << c.src;
    EXPECT_EQ(part.pending->key(), c.pending) << c.src;
    const Notice expected{Level::warn, Message("Il manque une valeur après {0}.", {c.written}), "missing-value"};
    EXPECT_NE(std::find(part.warnings.begin(), part.warnings.end(), expected), part.warnings.end()) << c.src;
    EXPECT_TRUE(part.complete) << c.src;
  }
  EXPECT_FALSE(firstCommand("tar -xzf a.tar").pending != nullptr);
}

// ---- risk rules -----------------------------------------------------------------------------

const char* const kWholeFolders = "danger:Supprime des dossiers entiers sans aucune confirmation.";
const char* const kPermanent = "warn:Suppression définitive : les fichiers ne vont pas à la corbeille.";
const char* const kEmptyVar = "danger:Si la variable est vide, la suppression part de la racine « / ».";

std::string broadTarget(const char* values) {
  return std::string("danger:") + tr("La cible « {0} » est très large : vous risquez de tout perdre.", {values});
}

TEST(CoreRules, Rm) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"rm -rf /", {broadTarget("/"), kWholeFolders}},
      {"rm -rf * .*", {broadTarget("* .*"), kWholeFolders}},
      {"rm -r $DIR/build", {kEmptyVar}},
      {"rm -r ${DIR}/x notes.txt", {kEmptyVar}},
      {"rm notes.txt", {kPermanent}},
      {"rm -f notes.txt", {kPermanent}},
      {"rm -r notes", {kPermanent}},
      {"rm -rf ~/Documents/vieux", {kWholeFolders}},
      {"rm -fr x", {kWholeFolders}},
      {"rm -R -f x", {kWholeFolders}},
      {"rm --recursive --force x", {kWholeFolders}},
      {"rm -i /etc", {broadTarget("/etc")}},
      {"rm -rf \"$HOME\" $HOME/x", {broadTarget("$HOME"), kWholeFolders}},
      {"rm ${HOME}/x", {kPermanent}},
      {"rm $1/ ~", {broadTarget("~"), kEmptyVar}},
      {"rm ''", {kPermanent}},
      {"rm -- -f", {kPermanent}},
      {"rm --no-preserve-root -rf /",
       {"danger:Désactive la protection qui empêche d'effacer tout le système.", broadTarget("/"), kWholeFolders}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

const char* const kDeleteWarning =
    "danger:Supprime définitivement tout ce qui est trouvé. Lancez d'abord la commande sans -delete.";
const char* const kDeleteFirst =
    "danger:-delete arrive avant toute condition : tout le contenu du dossier sera supprimé.";

TEST(CoreRules, FindDeleteBeforeAnyTest) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"find . -delete", {kDeleteWarning, kDeleteFirst}},
      {"find . -delete -name x", {kDeleteWarning, kDeleteFirst}},
      {"find . -name x -delete", {kDeleteWarning}},
      {"find . -maxdepth 1 -delete", {kDeleteWarning, kDeleteFirst}},
      {"find -L . -print -delete", {kDeleteWarning, kDeleteFirst}},
      {"find . -type f -delete", {kDeleteWarning}},
      {"find . -empty -delete", {kDeleteWarning}},
      {"find . -user marie -delete -name x", {kDeleteWarning}},
      {"find . -not -perm 644 -delete", {kDeleteWarning}},
      {"find . -name x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

TEST(CoreRules, FindCanBeReopenedOnlyWhenOrderDoesNotMatter) {
  struct Case {
    const char* src;
    bool editable;
  } cases[] = {
      {"find .", true},
      {"find . -name x -delete", true},
      {"find . -delete", true},
      {"find . -type f -size +100M -mtime -7", true},
      {"find . -delete -name x", false},
      {"find . -delete -empty", false},
      {"find . -name x -exec rm {} \\;", false},
      {"find . -execdir rm {} +", false},
      {"find . -ok rm {} \\;", false},
      {"find . ! -name x", false},
      {"find . -not -name x", false},
      {"find . -name x -or -name y", false},
      {"find . -name x -a -type f", false},
      {"find . -and -name x", false},
      {"find . \\( -name x \\)", false},
      {"find -L .", false},
      {"find . -print", false},
      {"find . -print0", false},
  };
  const CommandRecord* find = engine().bashRecord("find");
  ASSERT_NE(find, nullptr);
  ASSERT_TRUE(find->canEdit);
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    ASSERT_EQ(part.parsed->cmd, find) << c.src;
    EXPECT_EQ(part.parsed->cmd->canEdit(part.parsed->ctx), c.editable) << c.src;
  }
}

const char* const k777 = "danger:777 permet à tout le monde de modifier ces fichiers.";
const char* const kBroadChmod =
    "danger:Changer les droits d'une cible aussi large peut rendre le système inutilisable.";

const char* const kSetId =
    "danger:Le droit setuid ou setgid fait tourner le programme avec les droits de son propriétaire (souvent root) "
    "pour quiconque le lance : une porte ouverte vers l'administrateur. Pour lancer un programme en administrateur, "
    "utilisez sudo ; retirez ce droit avec chmod u-s,g-s.";

const char* const kSetGid =
    "warn:Le droit setgid donne aux nouveaux fichiers d'un dossier le groupe du dossier ; sur un programme, il le "
    "fait tourner avec les droits de ce groupe pour quiconque le lance. Réservez-le aux dossiers partagés.";

TEST(CoreRules, Chmod) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"chmod 777 f", {k777}},
      {"chmod 0777 f", {k777}},
      {"chmod 7777 f", {k777, kSetId}},
      {"chmod 2777 /srv/partage", {k777, kSetGid}},
      {"chmod 775 f", {}},
      {"chmod -R 755 /etc", {kBroadChmod}},
      {"chmod --recursive 644 ~", {kBroadChmod}},
      {"chmod -R 755 ~/site", {}},
      {"chmod 755 /etc", {}},
      {"chmod -R 777 /", {k777, kBroadChmod}},
      {"chmod -R u+x ./*", {kBroadChmod}},
      {"chmod -x script.sh", {}},
      {"chmod --reference=modèle /usr", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

const char* const kAllProcesses =
    "danger:-1 vise tous vos processus à la fois : votre session se ferme (en administrateur, tous ceux de la "
    "machine). Donnez le numéro du programme visé, que pgrep nom vous indique.";
const char* const kKill9 = "danger:Le programme n'a pas le temps d'enregistrer son travail.";

TEST(CoreRules, Kill) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"kill -9 1234", {kKill9}},
      {"kill -KILL 1234", {kKill9}},
      {"kill -- -1", {kAllProcesses}},
      {"kill -9 -- 1234 -1", {kKill9, kAllProcesses}},
      {"kill -1 1234", {}},
      {"kill -s KILL 1234", {}},
      {"kill 1234", {}},
      {"kill -- -12", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

TEST(CoreRules, OptionWarnings) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"mv -f a b", {"danger:Les fichiers du même nom à destination seront écrasés sans question."}},
      {"mv --force a b", {"danger:Les fichiers du même nom à destination seront écrasés sans question."}},
      {"mv -i a b", {}},
      {"cp -rf a b", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

// ---- shared helpers -------------------------------------------------------------------------

TEST(CoreHelpers, DescribeMode) {
  struct Case {
    const char* mode;
    std::optional<std::string> fr;
  } cases[] = {
      {"755", "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"},
      {"640", "le propriétaire : lire, écrire ; le groupe : lire ; les autres : aucun droit"},
      {"4755",
       "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"
       " ; plus un droit spécial (setuid, setgid ou sticky)"},
      {"0755", "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"},
      {"777",
       "le propriétaire : lire, écrire, exécuter ; le groupe : lire, écrire, exécuter ; "
       "les autres : lire, écrire, exécuter"},
      {"+x", "ajoute pour tout le monde (selon umask) : exécution"},
      {"u+x,go-w", "ajoute pour le propriétaire : exécution ; retire pour le groupe et les autres : écriture"},
      {"a=", "fixe exactement pour tout le monde : aucun droit"},
      {"o=rX,+t",
       "fixe exactement pour les autres : lecture, exécution (dossiers surtout) ; "
       "ajoute pour tout le monde (selon umask) : sticky"},
      {"u+z", std::nullopt},
      {"u+x,", std::nullopt},
      {"888", std::nullopt},
      {"75", std::nullopt},
      {"07555", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(describeMode(c.mode), c.fr) << c.mode;

  LangGuard english("en");
  EXPECT_EQ(describeMode("755"), "the owner: read, write, execute; the group: read, execute; others: read, execute");
}

TEST(CoreHelpers, BroadTargets) {
  struct Case {
    const char* value;
    bool unix;
  } unixCases[] = {
      {"/", true},       {"/*", true},          {"//", true},
      {"~", true},       {"~/", true},          {"~/*", true},
      {".", true},       {"..", true},          {"./*", true},
      {"../*", true},    {".*", true},          {"*", true},
      {"$HOME", true},   {"$HOME/", true},      {"${HOME}/*", true},
      {"/etc", true},    {"/usr/", true},       {"/var/*", true},
      {"", false},       {"/etc/nginx", false}, {"~/Documents", false},
      {"build/", false}, {"*.log", false},      {"/tmp", false},
      {"/mnt/*", false}, {"$HOME/x", false},
  };
  for (const auto& c : unixCases)
    EXPECT_EQ(broad({c.value}, BROAD_UNIX()), c.unix ? std::vector<std::string>{c.value} : std::vector<std::string>{})
        << c.value;
  EXPECT_EQ(broad({"", "*", "notes", ".*"}, BROAD_UNIX()), (std::vector<std::string>{"*", ".*"}));

  struct WinCase {
    const char* value;
    bool win;
  } winCases[] = {
      {"C:", true},
      {"C:\\", true},
      {"c:\\*", true},
      {"C:\\Windows", true},
      {"C:\\Users\\", true},
      {"C:\\Program Files (x86)", true},
      {"$env:USERPROFILE", true},
      {"$env:TEMP\\*", true},
      {"*", true},
      {"~", true},
      {"D:\\Data", false},
  };
  for (const auto& c : winCases) EXPECT_EQ(broad({c.value}, BROAD_WIN()).size(), c.win ? 1u : 0u) << c.value;

  struct VarCase {
    const char* value;
    bool empty;
  } varCases[] = {
      {"$DIR/", true}, {"${DIR}/x", true}, {"$1/", true}, {"$HOME/x", false}, {"${HOME}/", false}, {"$DIR", false},
  };
  for (const auto& c : varCases) EXPECT_EQ(startsWithVar({c.value}).size(), c.empty ? 1u : 0u) << c.value;
}

// The shown texts follow the language, including the rule texts composed from a template.
TEST(CoreCatalogue, EnglishTexts) {
  LangGuard english("en");
  struct Case {
    const char* src;
    const char* warning;  // first line-wide warning, translated as shown
    const char* firstItem;
  } cases[] = {
      {"rm -rf /", "The target “/” is very broad: you could lose everything.",
       "-r=Deletes folders and all their contents"},
      {"chmod 755 script.sh", "",
       "755=Permissions: the owner: read, write, execute; the group: read, execute; others: read, execute"},
      {"find . -type d", "", ".=Where to search"},
      {"kill -- -1",
       "-1 targets all your processes at once: your session closes (as administrator, every process of the machine). "
       "Give the number of the program you mean, which pgrep name tells you.",
       "--=End of options: what follows is taken as is"},
      {"tar -xzf", "A value is missing after -f.", "-x=Extracts the archive"},
  };
  for (const auto& c : cases) {
    ExplainResult res = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(res.warnings.empty() ? std::string() : res.warnings.front().text.str(), c.warning) << c.src;
    ExplainPart part = firstCommand(c.src);
    ASSERT_FALSE(part.items.empty()) << c.src;
    EXPECT_EQ(part.items.front().raw + "=" + tr(part.items.front().desc), c.firstItem) << c.src;
  }
}

}  // namespace
