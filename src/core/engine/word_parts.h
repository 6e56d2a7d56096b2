#pragma once
// What the parts of a word become when bash expands it, in one short sentence each: wildcards
// (*.jpg, ?, [abc], **), braces ({a,b}, {1..10}), the tilde, the operators of ${…} (${f%.jpg},
// ${x:-def}, ${#x}, ${x/a/b}…), the special parameters ($?, $#, $1…) and $(( )).
#include <string>
#include <vector>

#include "core/engine/syntax.h"

namespace quillo::wordParts {

/// The sentences for one word of the tree, in the current language, in the order of its parts;
/// none for a word that bash passes on as written.
std::vector<std::string> describe(const syntax::Tree& tree, const syntax::Word& word);

}  // namespace quillo::wordParts
