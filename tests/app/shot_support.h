#pragma once
// What the screenshot tools share: how they are called (OUTDIR [en]), letting queued events run
// before a grab, and a desktop that offers nothing.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>

#include "app/application.h"
#include "app/desktop_services.h"
#include "core/i18n.h"

namespace quillo::app::shots {

/// The tool's arguments: the folder to write into, and whether to show the English texts.
struct Options {
  QString out;
  bool english = false;
  QString suffix;  ///< "-en" after the file names of the English pictures
};

/// Sets the program up as it starts, with a throw-away settings store, chooses the language and
/// makes the output folder.
inline Options prepare(int argc, char** argv) {
  configureApplication();
  QStandardPaths::setTestModeEnabled(true);
  Options o;
  o.out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  o.english = argc > 2 && QByteArray(argv[2]) == "en";
  o.suffix = o.english ? QStringLiteral("-en") : QString();
  i18n::setLang(o.english ? "en" : "fr");
  QDir().mkpath(o.out);
  return o;
}

/// Lets layouts and queued updates settle before a picture is taken.
inline void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

/// No manual pages, no selection, no shortcuts, and exports that fail.
class NoServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

}  // namespace quillo::app::shots
