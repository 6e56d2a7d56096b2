#pragma once
// Splits a command line into words, control operators and redirections, without expanding
// anything. Offsets are UTF-16 code units, the unit of the program's text boxes.
#include <string>
#include <string_view>
#include <vector>

#include "core/shell.h"

namespace quillo {

enum class TokenType { word, op, redir };

/// One word, control operator or redirection operator of a command line.
struct Token {
  TokenType type = TokenType::word;
  std::string raw;                ///< word: exact source text; operator: the operator as matched
  std::string value;              ///< word: quotes removed, escapes resolved, substitutions verbatim
  std::vector<std::string> subs;  ///< word: source of each command written inside it, in order
  bool quoted = false;            ///< word: a quoted section was read in it
  int start = -1;                 ///< word, redir: offset of the first character
  int end = -1;                   ///< word: offset just after the last character

  bool isWord() const { return type == TokenType::word; }
};

struct TokenizeResult {
  std::vector<Token> tokens;
  bool unclosed = false;  ///< a quote, block or backtick substitution ran to the end of the text
};

/// Tokenizes src with the syntax of shell (cmd reads as bash).
/// Never fails: invalid UTF-8 is read as U+FFFD.
TokenizeResult tokenize(std::string_view src, Shell shell = Shell::bash);

}  // namespace quillo
