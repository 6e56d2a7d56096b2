// Writes a PNG of each tab, with the four views put in as the program does, in the light and the
// dark appearance: quillo_screenshots OUTDIR [en].
// Not a test: a tool for looking at the window (run it with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/build_view.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::settle;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shots::Options shot = shots::prepare(argc, argv);
  const QString& out = shot.out;
  const bool english = shot.english;
  const int width = qEnvironmentVariableIntValue("QUILLO_SHOT_WIDTH");
  shots::NoServices services;
  Session session;
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    applyStyle(app, a);
    MainWindow window;
    // The four views, as the program puts them in (no manual pages, no shortcut section).
    installViews(window, {.explain = new ExplainView(session, services, ExplainViewOptions{false, false}),
                          .build = new BuildView(session),
                          .help = new HelpView(services, HelpViewOptions{false, false}),
                          .favorites = new FavoritesView(session, services)});
    if (width > 0) window.resize(width, 600);
    window.show();
    // A few shared widgets in the empty views, to see their looks.
    if (qEnvironmentVariableIsSet("QUILLO_SHOT_SAMPLES")) {
      QWidget* result = window.view(QStringLiteral("explain"))->findChild<QWidget*>(QStringLiteral("result"));
      QWidget* code = h(Tag::code, {}, {"rm -rf ./build"});
      append(result,
             {notice({quillo::Level::danger, "Supprime des dossiers entiers sans aucune confirmation."}),
              notice({quillo::Level::warn, "Attention"}), notice({quillo::Level::info, "Information"}),
              h(Tag::h3, {}, {"rm"}), code, h(Tag::p, {.cls = QStringLiteral("hint")}, {"Un indice"}),
              copyButton([] { return QStringLiteral("x"); }, code), saveButton([] { return QStringLiteral("x"); })});
    }
    for (const char* mode : MainWindow::kModes) {
      if (auto* tab = window.findChild<QPushButton*>(QStringLiteral("tab-") + QLatin1String(mode))) tab->click();
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      const QString name =
          QStringLiteral("%1/%2-%3%4.png")
              .arg(out, QLatin1String(mode), a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light"),
                   english ? QStringLiteral("-en") : QString());
      window.grab().save(name);
      if (qEnvironmentVariableIsSet("QUILLO_SHOT_DEBUG")) {
        QWidget* nav = window.findChild<QWidget*>(QStringLiteral("nav"));
        const QImage img = window.grab().toImage();
        qInfo("nav %d,%d %dx%d in %d,%d", nav->x(), nav->y(), nav->width(), nav->height(),
              nav->mapTo(&window, QPoint(0, 0)).x(), nav->mapTo(&window, QPoint(0, 0)).y());
        for (int y = 30; y < 50; ++y) qInfo("%d %s", y, qPrintable(img.pixelColor(200, y).name()));
      }
      if (qEnvironmentVariableIsSet("QUILLO_SHOT_DEBUG"))
        for (auto* b : window.findChildren<QPushButton*>())
          qInfo("%s %d,%d %dx%d hint %d font %d", qPrintable(b->objectName()), b->x(), b->y(), b->width(), b->height(),
                b->sizeHint().width(), b->font().pixelSize());
    }
  }
  return 0;
}
