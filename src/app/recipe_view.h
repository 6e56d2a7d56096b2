#pragma once
// The recipes in the Build view: the section of the command list that names the recipes matching
// the search, and a recipe opened in the view's `form` as a step sheet (each field asked once,
// every step's command filled in, checked and ready to copy).
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/step_sheet.h"
#include "core/content/recipes.h"

namespace quillo {
class Quillo;
}

namespace quillo::app {

/// The object name of the recipes section of the command list.
inline constexpr const char* kRecipesSection = "recipes";

/// The collapsible "Recettes" section for a query (taken without its surrounding white space):
/// its summary shows the number of matching recipes, its body one button of classes `command`
/// and `recipe` per match, labelled with the translated name; a click calls `open`. Open when
/// the query is not empty. Null when no recipe matches.
QWidget* recipeSection(const std::vector<Recipe>& recipes, const QString& query,
                       const std::function<void(const Recipe&)>& open);

/// What the step sheet shows for a recipe: its name as title, its steps, its examples as the
/// fields' placeholders.
Sheet recipeSheet(const Recipe& recipe);

/// Draws a recipe into `container` as a step sheet under `back`; the focus goes to its first
/// field when it has one.
StepSheet* showRecipe(QWidget* container, QWidget* back, const Recipe& recipe, const Quillo& engine,
                      ExplainAction explain);

}  // namespace quillo::app
