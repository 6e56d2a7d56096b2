#include "app/application.h"


#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <future>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/activation.h"
#include "app/appearance.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/single_instance.h"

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

void installViews(MainWindow& window, const Views& views) {
  if (ExplainView* explain = views.explain) {
    window.setView(explain);
    // A drop anywhere in the window is explained, and what another launch or a step hands over.
    QObject::connect(&window, &MainWindow::dropped, explain, &ExplainView::dropped);
    QObject::connect(&window, &MainWindow::resized, explain, &ExplainView::updateNarrow);
    QObject::connect(&window, &MainWindow::selectionRequested, explain, &ExplainView::quilloSelection);
    QObject::connect(&window, &MainWindow::commandRequested, explain, &ExplainView::explainCommand);
    QObject::connect(&window, &MainWindow::textRequested, explain, &ExplainView::explainText);
    QObject::connect(&window, &MainWindow::sourceFocusRequested, explain,
                     [explain](Qt::FocusReason reason) { explain->source()->setFocus(reason); });
    QObject::connect(&window, &MainWindow::leaving, explain, &ExplainView::leaveLanguage);
    QObject::connect(&window, &MainWindow::returning, explain, &ExplainView::returnToLanguage);
    QObject::connect(explain, &ExplainView::showRequested, &window,
                     [&window] { window.showMode(QStringLiteral("explain")); });
    QObject::connect(explain, &ExplainView::editOpened, &window,
                     [&window] { window.showMode(QStringLiteral("build")); });
  }
  if (BuildView* build = views.build) {
    window.setView(build);
    QObject::connect(&window, &MainWindow::resized, build, &BuildView::updateNarrow);
    QObject::connect(&window, &MainWindow::leaving, build, &BuildView::leaveLanguage);
    QObject::connect(&window, &MainWindow::returning, build, &BuildView::returnToPlace);
    QObject::connect(build, &BuildView::explanationRequested, &window,
                     [&window] { window.showExplain(Qt::OtherFocusReason); });
    QObject::connect(build, &BuildView::explainRequested, &window, &MainWindow::explainCommand);
  }
  if (HelpView* help = views.help) {
    window.setView(help);
    // Drawn again whenever its tab is pressed; emptied by a language switch, drawn again in the
    // new language when it is shown next.
    QObject::connect(&window, &MainWindow::helpOpening, help, &HelpView::renderGuide);
    QObject::connect(&window, &MainWindow::leaving, help, &HelpView::leaveLanguage);
    QObject::connect(&window, &MainWindow::resized, help, &HelpView::followWindowHeight);
  }
  if (FavoritesView* favorites = views.favorites) {
    window.setView(favorites);
    // The tab always draws the list; a save button opens a new favourite with its command.
    QObject::connect(&window, &MainWindow::favoritesOpening, favorites, [favorites] { favorites->renderFavorites(); });
    QObject::connect(&window, &MainWindow::newFavoriteRequested, favorites, [favorites](const QString& command) {
      favorites->editFavorite(Favorite{QString(), command});
    });
    QObject::connect(&window, &MainWindow::leaving, favorites, &FavoritesView::leaveLanguage);
    QObject::connect(&window, &MainWindow::returning, favorites, &FavoritesView::returnTo);
    QObject::connect(favorites, &FavoritesView::explainRequested, &window, &MainWindow::explainCommand);
  }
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

  // The catalogue is built in a thread while Qt starts and the window is made; the first view
  // to need the engine (the Build view's list, when it is first shown) takes it from there.
  std::future<std::unique_ptr<Quillo>> engine = Session::buildEngine();

  QApplication app(argc, argv);
  configureApplication();
  if (!guard.listen(&error)) {
    fail(error);
    return 1;
  }

  applyStoredLanguage();
  // The appearance follows the desktop (dark or light, high contrast, the font) while it runs.
  AppearanceFollower appearance(app);

  // The one engine of the window, shared by its views; it outlives the window and its views.
  Session session(std::move(engine));
  MainWindow window;
  const std::unique_ptr<DesktopServices> services = makeDesktopServices();
  // The views have let go of the old engine's records by then: after a language switch the
  // engine starts again, before the views show their content in the new language.
  QObject::connect(&window, &MainWindow::languageChanged, &session, &Session::followLanguage);
  // The Build view is the one the window opens on: it is there for the first frame.
  installViews(window, {.build = new BuildView(session)});

  // The three other views, out of sight at first, are made once the window is on screen (or at
  // once, when the launch asks for the Explain view); then the launch arguments are applied.
  FavoritesOptions favorites;
  bool complete = false;
  const auto completeWindow = [&] {
    if (std::exchange(complete, true)) return;
    installViews(window, {.explain = new ExplainView(session, *services), .help = new HelpView(*services)});
    // Favourites that earlier versions kept in the settings move into their own file, once.
    {
      const std::unique_ptr<QSettings> settings = openSettings();
      const StoreMove moved =
          moveFavoritesFromSettings(*settings, FavoritesStore(FavoritesStore::defaultPath()),
                                    [](const QString& text) { return parseFavorites(text.toUtf8()).has_value(); });
      if (moved == StoreMove::moved) trace("favorites-moved");
      if (moved == StoreMove::failed || moved == StoreMove::kept) favorites.earlierCopy = settings->fileName();
    }
    installViews(window, {.favorites = new FavoritesView(session, *services, favorites)});
    // What start-up used and let go (the catalogue's building, the first layouts) goes back to
    // the system once the window is idle.
#ifdef __GLIBC__
    QTimer::singleShot(0, &window, [] { malloc_trim(0); });
#endif
  };
  QObject::connect(&guard, &SingleInstance::secondLaunch, &window,
                   [&window, &completeWindow](const QStringList& args, const QString& /*workingDirectory*/,
                                              const QString& token, const QString& startupId) {
                     completeWindow();
                     raiseWithActivation(window, {token, startupId}, [&window] { window.bringToFront(); });
                     applyLaunchArguments(window, args);
                   });
  if (hasSelectionFlag(arguments) || explainArgument(arguments)) {
    completeWindow();
    // Once the window is shown; the flag makes the entry point run at most once.
    QMetaObject::invokeMethod(
        &window,
        [&] {
          if (launchFlag.take()) applyLaunchArguments(window, arguments);
        },
        Qt::QueuedConnection);
  } else {
    QObject::connect(&window, &MainWindow::painted, &window, completeWindow, Qt::QueuedConnection);
  }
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
