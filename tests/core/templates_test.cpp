#include "core/engine/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quillo;
using Names = std::vector<std::string>;

TEST(TemplateFields, NamesInOrderOfFirstAppearance) {
  const struct {
    const char* templ;
    Names names;
  } cases[] = {
      {"ssh marie@{{serveur}}", {"serveur"}},
      {"scp {{fichier}} {{serveur}}:/tmp && ssh {{serveur}}", {"fichier", "serveur"}},
      {"ping {{ nom du serveur }}", {"nom du serveur"}},
      {"echo {{l'hôte}} {{mot-clé_2}}", {"l'hôte", "mot-clé_2"}},
      {"echo {{Ποιότητα}} {{名前}}", {"Ποιότητα", "名前"}},
      {"docker ps --format '{{.Names}}' && docker inspect -f '{{json .}}' x", {}},
      {"echo {{1}} {{}} {{ }} {{_x}}", {}},
      {"echo {{{x}}}", {"x"}},
      {"echo {{a}}{{b}}\nls {{a}}", {"a", "b"}},
      {"echo {{serveur}", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(fields(c.templ), c.names) << c.templ;
}

TEST(TemplateFill, EscapesEachValueForItsPlace) {
  const struct {
    const char* templ;
    FieldValues values;
    const char* filled;
  } cases[] = {
      // Bare: a plain word stays bare, blanks are quoted, patterns stay active.
      {"ssh marie@{{serveur}}", {{"serveur", "192.168.1.20"}}, "ssh marie@192.168.1.20"},
      {"ssh marie@{{serveur}}", {{"serveur", "mon serveur"}}, "ssh marie@'mon serveur'"},
      {"ls {{motif}}", {{"motif", "*.log"}}, "ls *.log"},
      {"rm {{fichier}}", {{"fichier", "a;b"}}, "rm 'a;b'"},
      {"ls {{motif}}", {{"motif", "mes *.log"}}, "ls mes\\ *.log"},
      {"ping {{ nom du serveur }}", {{"nom du serveur", "  hote  "}}, "ping hote"},
      // Inside single quotes: close, escaped quote, reopen.
      {"grep '{{motif}}' f", {{"motif", "l'an"}}, "grep 'l'\\''an' f"},
      {"grep '{{motif}}' f", {{"motif", "$HOME \\n"}}, "grep '$HOME \\n' f"},
      // Inside double quotes: backslash before \ " $ and `.
      {"echo \"{{texte}}\"", {{"texte", "$HOME"}}, "echo \"\\$HOME\""},
      {"echo \"{{texte}}\"", {{"texte", "a\"b`c\\d 'e'"}}, "echo \"a\\\"b\\`c\\\\d 'e'\""},
      // Quotes close only with their own kind; an escaped quote opens nothing.
      {"echo \"it's {{x}}\"", {{"x", "$y"}}, "echo \"it's \\$y\""},
      {"echo \\\"{{x}}", {{"x", "a b"}}, "echo \\\"'a b'"},
      // Inside single quotes a backslash is an ordinary character: the quote after it closes.
      {"echo '\\'{{x}}", {{"x", "a b"}}, "echo '\\''a b'"},
      {"echo 'a' {{x}}", {{"x", "a b"}}, "echo 'a' 'a b'"},
      // Missing or blank values leave the field as written; other templates are not fields.
      {"ssh {{user}}@{{serveur}}", {{"serveur", "srv"}}, "ssh {{user}}@srv"},
      {"ssh {{ serveur }}", {{"serveur", " \t "}}, "ssh {{ serveur }}"},
      {"docker ps --format '{{.Names}}' {{x}}", {{"x", "a"}, {".Names", "b"}}, "docker ps --format '{{.Names}}' a"},
      // The same field twice, and several lines.
      {"scp {{f}} h:/ && rm {{f}}", {{"f", "x y"}}, "scp 'x y' h:/ && rm 'x y'"},
      {"echo '{{a}}\n{{a}}'", {{"a", "'"}}, "echo ''\\''\n'\\'''"},
  };
  for (const auto& c : cases) EXPECT_EQ(fill(c.templ, c.values), c.filled) << c.templ;
}

TEST(TemplateFill, InvalidBytesNeverBreakTheWalk) {
  const std::string broken = std::string("echo \xff{{x}} \"\xc3") + "{{x}}\"";
  EXPECT_EQ(fields(broken), Names{"x"});
  EXPECT_EQ(fill(broken, {{"x", "$"}}), "echo \xEF\xBF\xBD'$' \"\xEF\xBF\xBD\\$\"");
}

}  // namespace
