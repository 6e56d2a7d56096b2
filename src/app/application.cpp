#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "app/activation.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/single_instance.h"
#include "app/style.h"

namespace quillo::app {

bool hasSelectionFlag(const QStringList& arguments) {
  for (const QString& a : arguments)
    if (a == QLatin1String("--selection")) return true;
  return false;
}

std::optional<QString> explainArgument(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QLatin1String("--explain"));
  if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
  return arguments[at + 1];
}

void applyLaunchArguments(MainWindow& window, const QStringList& arguments) {
  if (hasSelectionFlag(arguments))
    window.quilloSelection();
  else if (auto text = explainArgument(arguments))
    window.explainText(*text);
}

namespace {

void fail(const QString& why) {
  std::fprintf(stderr, "impossible de lancer quillo: %s\n", why.toLocal8Bit().constData());
}

int runChecked(int argc, char** argv) {
  // Read before Qt sees them: only an element exactly "--selection" means something.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  LaunchFlag launchFlag(hasSelectionFlag(arguments) || explainArgument(arguments).has_value());

  SingleInstance guard{QLatin1String(kApplicationId)};
  QString error;
  switch (guard.handOver(arguments, QDir::currentPath(), &error)) {
    case SingleInstance::Start::handedOver:
      trace("handed-over");
      return 0;
    case SingleInstance::Start::failed:
      fail(error);
      return 1;
    case SingleInstance::Start::primary:
      break;
  }

  QApplication app(argc, argv);
  configureApplication();
  if (!guard.listen(&error)) {
    fail(error);
    return 1;
  }

  applyStoredLanguage();
  applyStyle(app, systemAppearance());

  // The one engine of the window, shared by its views; it outlives the window and its views.
  Session session;
  MainWindow window;
  const std::unique_ptr<DesktopServices> services = makeDesktopServices();
  // The views have let go of the old engine's records by then: after a language switch the
  // engine starts again, before the views show their content in the new language.
  QObject::connect(&window, &MainWindow::languageChanged, &session, &Session::followLanguage);
  // Each build of the document gets its Explain view before the entry point may use it.
  QObject::connect(&window, &MainWindow::loaded, &window,
                   [&window, &session, &services] { ExplainView::attach(window, session, *services); });
  QObject::connect(&window, &MainWindow::loaded, &window, [&window, &session] { BuildView::attach(window, session); });
  QObject::connect(&window, &MainWindow::loaded, &window,
                   [&window, &services] { HelpView::attach(window, *services); });
  // Favourites that earlier versions kept in the settings move into their own file, once.
  FavoritesOptions favorites;
  {
    const std::unique_ptr<QSettings> settings = openSettings();
    const StoreMove moved =
        moveFavoritesFromSettings(*settings, FavoritesStore(FavoritesStore::defaultPath()),
                                  [](const QString& text) { return parseFavorites(text.toUtf8()).has_value(); });
    if (moved == StoreMove::moved) trace("favorites-moved");
    if (moved == StoreMove::failed || moved == StoreMove::kept) favorites.earlierCopy = settings->fileName();
  }
  QObject::connect(&window, &MainWindow::loaded, &window, [&window, &session, &services, &favorites] {
    FavoritesView::attach(window, session, *services, favorites);
  });
  // After every complete build of the views; the flag makes the entry point run at most once.
  QObject::connect(&window, &MainWindow::loaded, &window, [&window, &launchFlag, &arguments] {
    if (launchFlag.take()) applyLaunchArguments(window, arguments);
  });
  QObject::connect(&guard, &SingleInstance::secondLaunch, &window,
                   [&window](const QStringList& args, const QString& /*workingDirectory*/, const QString& token,
                             const QString& startupId) {
                     raiseWithActivation(window, {token, startupId}, [&window] { window.bringToFront(); });
                     applyLaunchArguments(window, args);
                   });
  window.rebuild();
  window.show();
  trace("ready");
  return app.exec();
}

}  // namespace

int run(int argc, char** argv) {
  try {
    return runChecked(argc, argv);
  } catch (const std::exception& e) {
    fail(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    fail(QStringLiteral("erreur inconnue"));
  }
  return 1;
}

}  // namespace quillo::app
