#include "app/program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QSysInfo>
#include <QTranslator>
#include <cstdio>

#include "app/accessibility.h"
#include "core/i18n.h"

namespace quillo::app {

void configureApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("quillo"));
  // What screen readers read of the window's own widgets.
  installAccessibility();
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

bool runsOnWindows() {
#ifdef Q_OS_WIN
  return true;
#else
  return QSysInfo::productType() == QLatin1String("windows");
#endif
}

}  // namespace quillo::app
