// Writes PNGs of the recipes in the Build view, in the light and the dark appearance: the list
// with its recipes section, the recipes found by a query, a recipe of several steps with its
// field filled, and a recipe without fields: quillo_recipe_screenshots OUTDIR [en].
// Not a test: a tool for looking at the view (run it with QT_QPA_PLATFORM=offscreen).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

#include "app/application.h"
#include "app/build_view.h"
#include "app/elements.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/content/recipes.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::settle;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shots::Options shot = shots::prepare(argc, argv);
  const QString& out = shot.out;
  const QString& suffix = shot.suffix;
  const QByteArray only = qgetenv("QUILLO_APPEARANCE");
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    const QString look = a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    if (!only.isEmpty() && only != look.toUtf8()) continue;
    applyStyle(app, a);
    Session session;
    MainWindow window;
    auto* view = new BuildView(session);
    installViews(window, {.build = view});
    window.show();
    settle();
    window.grab().save(QStringLiteral("%1/recipes-list-%2%3.png").arg(out, look, suffix));
    view->search()->setText(QStringLiteral("recettes"));
    settle();
    window.grab().save(QStringLiteral("%1/recipes-all-%2%3.png").arg(out, look, suffix));
    view->search()->setText(QStringLiteral("sauvegarder"));
    settle();
    window.grab().save(QStringLiteral("%1/recipes-search-%2%3.png").arg(out, look, suffix));

    const auto& recipes = quillo::quilloRecipes().recipes;
    const struct {
      const char* name;
      const char* file;
      QStringList values;
    } shots[] = {
        {"Sauvegarder un dossier chaque nuit", "recipe-backup", {QStringLiteral("/media/usb"), QString()}},
        {"Créer un compte administrateur", "recipe-admin", {QStringLiteral("jean dupont")}},
        {"Nettoyer Docker", "recipe-docker", {}},
        {"Libérer de la place sur le disque", "recipe-disk", {}},
    };
    for (const auto& wanted : shots) {
      for (const auto& r : recipes)
        if (r.name == wanted.name) view->openRecipe(r);
      for (int i = 0; i < wanted.values.size(); ++i)
        if (auto* field = window.findChild<QLineEdit*>(QStringLiteral("field-%1").arg(i)))
          field->setText(wanted.values[i]);
      settle();
      window.grab().save(QStringLiteral("%1/%2-%3%4.png").arg(out, QLatin1String(wanted.file), look, suffix));
    }
  }
  return 0;
}
