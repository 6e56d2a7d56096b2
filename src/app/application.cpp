#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <exception>

#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/style.h"
#include "core/i18n.h"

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

void configureApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("quillo"));
  QCoreApplication::setApplicationName(QStringLiteral("quillo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("quillo"));
  QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
  // The icon's PNG renderings compiled in by the build: no image plugin is needed to read them.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/org.quillo.Quillo.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(icon);
}

std::unique_ptr<QSettings> openSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quillo"),
                                     QStringLiteral("quillo"));
}

void applyStoredLanguage() {
  auto settings = openSettings();
  // The user's choice in the window wins; until there is one, the environment decides.
  const std::string stored = settings->value(QStringLiteral("quillo.langue")).toString().toStdString();
  i18n::setLang(stored.empty() ? i18n::environmentLanguage() : stored);
  applyQtTranslations();
}

bool applyQtTranslations() {
  // Owned by the application object, so gone with it.
  static QPointer<QTranslator> french;
  if (!QCoreApplication::instance()) return false;
  if (i18n::lang() != "fr") {
    if (french) QCoreApplication::removeTranslator(french);
    return true;
  }
  if (!french) {
    french = new QTranslator(QCoreApplication::instance());
    if (!french->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete french.data();
      return false;
    }
  }
  QCoreApplication::installTranslator(french);  // installing it again only moves it first
  return true;
}

void trace(const char* event) {
  static const bool on = qEnvironmentVariableIsSet("QUILLO_TRACE");
  if (!on) return;
  std::fprintf(stdout, "%s\n", event);
  std::fflush(stdout);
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

  MainWindow window;
  const std::unique_ptr<DesktopServices> services = makeDesktopServices();
  // Each build of the document gets its Explain view before the entry point may use it.
  QObject::connect(&window, &MainWindow::loaded, &window,
                   [&window, &services] { ExplainView::attach(window, *services); });
  QObject::connect(&window, &MainWindow::loaded, &window, [&window] { BuildView::attach(window); });
  QObject::connect(&window, &MainWindow::loaded, &window,
                   [&window, &services] { HelpView::attach(window, *services); });
  QObject::connect(&window, &MainWindow::loaded, &window,
                   [&window, &services] { FavoritesView::attach(window, *services); });
  // After every complete build of the views; the flag makes the entry point run at most once.
  QObject::connect(&window, &MainWindow::loaded, &window, [&window, &launchFlag, &arguments] {
    if (launchFlag.take()) applyLaunchArguments(window, arguments);
  });
  QObject::connect(&guard, &SingleInstance::secondLaunch, &window,
                   [&window](const QStringList& args, const QString& /*workingDirectory*/) {
                     window.bringToFront();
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
