#include <gtest/gtest.h>

#include "sys/manual_reader.h"

namespace {

using quillo::sys::isSafePageName;
using quillo::sys::readManual;
using quillo::sys::readManualPage;

TEST(ManualReader, RefusesNamesThatCouldBeOptionsOrPaths) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"ls", true},          {"git-lfs", true},     {"systemd.unit", true}, {"", false},
      {"-l", false},         {"--help", false},     {"../etc/passwd", false}, {"/bin/ls", false},
      {"a b", false},        {"ls\n", false},       {"x\\y", false},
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

}  // namespace
