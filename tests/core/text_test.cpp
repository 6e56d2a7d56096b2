/*
 * Runs visible() over a table: control and direction characters must come out as symbols or
 * <U+XXXX>, an invalid byte as U+FFFD, and ordinary text unchanged.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, VisibleShowsEveryControlAsText) {
  // The literal is split before "2J" because \x9b would otherwise take the digit 2 into its
  // escape.
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"ls -l ~/Documents", "ls -l ~/Documents"},
      {"café — ok", "café — ok"},
      {"a\x1b[2Jb", "a␛[2Jb"},
      {"title\x1b]0;x\x07", "title␛]0;x␇"},
      {"line\nfeed\ttab\r", "line␊feed␉tab␍"},
      {std::string("nul\0byte", 8), "nul␀byte"},
      {"del\x7f", "del␡"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 <U+009B>2J"},
      {"rtl \xe2\x80\xae"
       "txt.exe",
       "rtl <U+202E>txt.exe"},
      {"iso \xe2\x81\xa6x\xe2\x81\xa9", "iso <U+2066>x<U+2069>"},
      {"bad \xff utf8", "bad \xef\xbf\xbd utf8"},
  };
  for (const auto& c : cases) EXPECT_EQ(quillo::text::visible(c.input), c.expected) << c.input;
}

}  // namespace
