#include "sys/manual_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using quillo::sys::isSafePageName;
using quillo::sys::readManual;
using quillo::sys::readManualPage;

TEST(ManualReader, RefusesNamesThatCouldBeOptionsOrPaths) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"ls", true},   {"git-lfs", true}, {"systemd.unit", true},   {"", false},
      {"-l", false},  {"--help", false}, {"../etc/passwd", false}, {"/bin/ls", false},
      {"a b", false}, {"ls\n", false},   {"x\\y", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafePageName(c.name), c.safe) << c.name;
}

TEST(ManualReader, ReadsAnInstalledPage) {
  auto text = readManualPage("ls", "en");
  ASSERT_TRUE(text.has_value()) << "the ls manual page should be installed (man-db, coreutils)";
  EXPECT_NE(text->find("NAME"), std::string::npos);
  EXPECT_NE(text->find("SYNOPSIS"), std::string::npos);
}

TEST(ManualReader, AnswersTheFirstPageThatExists) {
  auto answer = readManual({"quillo-no-such-page-x", "ls"}, "en");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->page, "ls");
  EXPECT_FALSE(readManual({"quillo-no-such-page-x"}, "en").has_value());
}

TEST(ManualReader, HostileNamesReadNothing) {
  for (const char* name : {"-a", "--html=x", "/etc/passwd", "../../etc/passwd", "ls;id", "$(id)"})
    EXPECT_FALSE(readManualPage(name, "en").has_value()) << name;
}

// Runs each case with a stand-in "man" first on PATH, so that every way a read can fail is seen.
TEST(ManualReader, SaysWhyAPageWasNotRead) {
  using quillo::sys::ManualFailure;
  using quillo::sys::ManualLimits;
  using namespace std::chrono_literals;
  char folder[] = "/tmp/quillo-man-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string man = std::string(folder) + "/man";
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  setenv("PATH", (std::string(folder) + ":" + oldPath).c_str(), 1);
  struct Case {
    const char* script;
    ManualLimits limits;
    ManualFailure expected;
  } cases[] = {
      {"echo NAME; echo '       tool - a tool'", {}, ManualFailure::none},
      {"exit 16", {}, ManualFailure::missing},
      {"exit 0", {}, ManualFailure::empty},
      {"exec sleep 5", {200ms, 4u << 20, std::nullopt}, ManualFailure::timedOut},
      {"head -c 100000 /dev/zero | tr '\\0' x", {5000ms, 1000, std::nullopt}, ManualFailure::tooLarge},
      // A deadline shared by the whole line, already past: nothing is started.
      {"echo NAME", {5000ms, 4u << 20, std::chrono::steady_clock::now() - 1ms}, ManualFailure::timedOut},
  };
  for (const auto& c : cases) {
    {
      std::ofstream out(man);
      out << "#!/bin/sh\n" << c.script << "\n";
    }
    ASSERT_EQ(chmod(man.c_str(), 0700), 0);
    ManualFailure why = ManualFailure::refused;
    auto text = readManualPage("tool", "en", c.limits, &why);
    EXPECT_EQ(why, c.expected) << c.script;
    EXPECT_EQ(text.has_value(), c.expected == ManualFailure::none) << c.script;
  }
  ManualFailure why = ManualFailure::none;
  EXPECT_FALSE(readManualPage("--html", "en", {}, &why).has_value());
  EXPECT_EQ(why, ManualFailure::refused);
  setenv("PATH", oldPath.c_str(), 1);
  unlink(man.c_str());
  rmdir(folder);
}

}  // namespace
