#pragma once
// The recipes: goals named in everyday words (freeing disk space, stopping a frozen program), each
// with the commands that reach it, in order, and a one-line explanation per command. Commands are
// templates whose fields, written {{name}}, the user fills in once for the whole recipe.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo {

/// One recipe. As written, every text is French. Localised, `steps` hold the commands of the
/// current language (field names translated) and `examples` are keyed by the translated names;
/// `name`, `keywords` and the step explanations stay French and are translated where shown.
struct Recipe {
  std::string name;      ///< the goal
  std::string keywords;  ///< extra search words, separated by single spaces
  /// [explanation, command template] per step, in order.
  std::vector<std::pair<std::string, std::string>> steps;
  /// An example value per field, in order of the fields' first appearance; empty without fields.
  std::vector<std::pair<std::string, std::string>> examples;

  bool operator==(const Recipe&) const = default;
};

/// The recipes' data, as one object.
struct QuilloRecipes {
  /// The recipes localised for the language chosen when this object was made, in display order.
  std::vector<Recipe> recipes;
  /// The records exactly as written.
  std::vector<Recipe> source;
};

/// The 20 recipes exactly as written (French), in display order. Built once, read-only.
const std::vector<Recipe>& recipeSource();

/// A recipe for the current language: each template translated as a whole, then every field
/// {{x}} in it written {{tr(x)}}; each example pair (field, value) as (tr(field), tr(value)).
Recipe localise(const Recipe& recipe);

/// The recipes localised for the current language, with the source alongside.
QuilloRecipes quilloRecipes();

/// Whether a recipe matches a search query: every word of the query occurs in its name, its
/// keywords or the word "recettes" (all translated, case and accents ignored). The query is
/// taken without its surrounding white space.
bool recipeMatches(const Recipe& recipe, std::string_view query);

/// The recipes of a list that match a query, in the list's order.
std::vector<const Recipe*> findRecipes(const std::vector<Recipe>& list, std::string_view query);

}  // namespace quillo
