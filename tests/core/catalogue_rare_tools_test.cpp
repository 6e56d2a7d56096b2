// The rarer tools of the manual pages' examples: which record a real line reaches and that every
// word of it is understood (the iproute2 family's general shape, negative numbers as values,
// options found through another name of a record, words passed on to another perf command), what
// a word of a closed list says, and the warnings that depend on the values given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;

using namespace quillo;

TEST(RareTools, RealLinesReachTheirRecordFullyUnderstood) {
  struct Case {
    const char* line;
    const char* record;
  } cases[] = {
      {"devlink port function set pci/0000:01:00.0/1 hw_addr 00:00:00:11:22:33", "devlink"},
      {"devlink -s trap show", "devlink"},
      {"rdma statistic qp set link mlx5_2/1 auto type on", "rdma"},
      {"dcb ets set dev eth0 tc-tsa all:strict", "dcb"},
      // Negative numbers in keyword-value settings are values, not options.
      {"tc qdisc replace dev eth0 parent 100:4 cbs locredit -1470 hicredit 30 sendslope -980000 idleslope 20000",
       "tc qdisc change"},
      {"devlink sb tc bind set pci/0000:03:00.0/1 tc 0 type ingress pool 0 th -5", "devlink"},
      // An option added by name reaches the record under its other spellings too.
      {"docker container cp -L /tmp/somefile.ln myappcontainer:/tmp/", "docker cp"},
      // perf kvm, bench and lock pass their words on, dashes included.
      {"perf bench sched messaging -t -g 20", "perf bench"},
      {"perf kvm --host --guest --guestmount=~/guestmount top", "perf kvm"},
      {"ip link add link eth0 macsec0 type macsec port 11 encrypt on", "ip link add"},
      {"ip route add 10.1.1.0/30 encap mpls 200/300 via 10.1.1.1 dev eth0", "ip route add"},
      {"llvm-exegesis -mode=latency -opcode-name=ADD64rr", "llvm-exegesis"},
      {"groff -X -P-resolution -P100 -man foo.1", "groff"},
      {"prlimit --pid 13134 --rss --nofile=1024:4095", "prlimit"},
      {"unshare --user --map-root-user sh -c whoami", "unshare"},
      {"nping --tcp -p80 --flags ack echo.nmap.org", "nping"},
      {"h2xs -n ONC::RPC -lrpc rpcsvc/rusers", "h2xs"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    ASSERT_TRUE(part.parsed != nullptr) << c.line;
    EXPECT_EQ(part.parsed->cmd->name, c.record) << c.line;
    EXPECT_TRUE(part.complete) << c.line << " -> " << itemsOf(part);
    for (const auto& item : part.items) EXPECT_FALSE(item.unknown) << c.line << " -> " << itemsOf(part);
  }
}

// A word of a closed list says what it stands for; another word keeps the role's label alone.
TEST(RareTools, WordsOfAClosedListSayWhatTheyAre) {
  struct Case {
    const char* line;
    const char* raw;
    const char* desc;
  } cases[] = {
      {"devlink port show", "port", "Objet : ses ports"},
      {"devlink port show", "show", "Action : affiche"},
      {"devlink port split pci/0000:01:00.0/1 count 4", "split", "Action"},
      {"dmstats report --interval 1 vg00/lvol1", "report", "Action : affiche les mesures"},
      {"update-rc.d foobar disable", "disable", "Action : plus lancé au démarrage"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.line);
    bool found = false;
    for (const auto& item : part.items)
      if (item.raw == c.raw) {
        found = true;
        EXPECT_EQ(item.desc.str(), c.desc) << c.line;
      }
    EXPECT_TRUE(found) << c.line << " -> " << itemsOf(part);
  }
}

// The kinds of the line-wide warnings, "level:id", in order.
std::vector<std::string> kindsOf(const std::string& line) {
  std::vector<std::string> out;
  for (const auto& n : engine().explain(line, Shell::bash).warnings)
    out.push_back(std::string(levelName(n.level)) + ":" + n.id);
  return out;
}

TEST(RareTools, WarningsFollowTheValuesGiven) {
  struct Case {
    const char* line;
    std::vector<std::string> kinds;
  } cases[] = {
      {"systemd-cryptenroll /dev/sda1 --wipe-slot=empty --tpm2-device=auto", {}},
      {"systemd-cryptenroll /dev/sda1 --wipe-slot=tpm2 --tpm2-device=auto", {"danger:key-slot-wipe"}},
      {"openssl cmp -cmd genm -server 127.0.0.1/pkix/ -ref 1234 -secret pass:1234-5678", {"warn:secret-on-line"}},
      {"openssl cmp -cmd genm -server 127.0.0.1/pkix/ -ref 1234 -secret env:CMP_SECRET", {}},
      {"btrfs replace start 1 /dev/sdc /mnt/vault/", {"danger:disk-tool"}},
      {"btrfs replace status /mnt/vault/", {}},
      {"systemctl isolate rescue.target", {"warn:remote-access-cut"}},
      {"skill -STOP -u viro", {"warn:broad-process-match"}},
      {"zramctl --find --size 1024M", {}},
      {"zramctl --reset /dev/zram0", {"danger:data-loss"}},
  };
  for (const auto& c : cases) EXPECT_EQ(kindsOf(c.line), c.kinds) << c.line;
}

}  // namespace
