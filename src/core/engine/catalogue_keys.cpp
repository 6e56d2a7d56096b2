#include "core/engine/catalogue_keys.h"

#include <algorithm>
#include <string>

#include "core/text.h"

namespace quillo {

namespace {

struct KeySteps {
  std::string_view key;
  StepSet steps;
};

#include "catalogue_keys.inc"

// Characters that end a command word wherever they stand, unquoted or in a string that may be run
// as a command: blanks, operators, quotes and the expansions' marks.
bool cuts(char ch) {
  switch (ch) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case ';':
    case '&':
    case '|':
    case '(':
    case ')':
    case '<':
    case '>':
    case '\'':
    case '"':
    case '`':
    case '\\':
    case '$':
    case '=':
    case '/':
    case '{':
    case '}':
    case ',':
    case '!':
    case '#':
    case '*':
    case '?':
    case '[':
    case ']':
      return true;
    default:
      return false;
  }
}

void addWords(std::string_view text, StepSet& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && cuts(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size() && !cuts(text[end])) ++end;
    if (end > i) {
      const std::string_view word = text.substr(i, end - i);
      out |= stepsForKey(word);
      out |= stepsForKey(text::toLower(word));
    }
    i = end;
  }
}

}  // namespace

StepSet stepsForKey(std::string_view key) {
  const auto* end = std::end(kKeySteps);
  const auto* it = std::lower_bound(std::begin(kKeySteps), end, key,
                                    [](const KeySteps& k, std::string_view want) { return k.key < want; });
  return it != end && it->key == key ? it->steps : StepSet{0};
}

StepSet stepsForText(std::string_view text) {
  StepSet out = kAlwaysBuilt;
  addWords(text, out);
  // The same words with quotes and backslashes taken out, as bash reads r''m or \rm.
  std::string unquoted;
  unquoted.reserve(text.size());
  for (char ch : text)
    if (ch != '\'' && ch != '"' && ch != '\\') unquoted += ch;
  if (unquoted.size() != text.size()) addWords(unquoted, out);
  // Names made of punctuation ([, [[, ., :) are whole words between blanks.
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') ++end;
    if (end > i) out |= stepsForKey(text.substr(i, end - i));
    i = end;
  }
  return out;
}

int widenedRecords() { return kWidenedRecords; }

}  // namespace quillo
