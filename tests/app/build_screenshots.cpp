// Writes PNGs of the Build view in the light and the dark appearance: the command list, the list
// filtered by a query, and the tar form with a few options set: quillo_build_screenshots OUTDIR [en].
// Not a test: a tool for looking at the view (run it with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

#include "app/application.h"
#include "app/build_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::settle;

// Builds a fresh session and window for each appearance, drives one Build view through seven
// states and saves a grab of the window after each, so a run writes fourteen images. The states
// are the whole list, a query, a second query saved under the name "none", then the tar and rm
// forms, each first untouched and then filled in. A state is reached by changing the view and
// calling settle() before the grab, and that order must be kept. File names carry the look and the
// suffix, so the two appearances do not overwrite each other.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shots::Options shot = shots::prepare(argc, argv);
  const QString& out = shot.out;
  const QString& suffix = shot.suffix;
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    // The style goes on before the window is built, so the widgets are made under the look they
    // are shown in.
    applyStyle(app, a);
    const QString look = a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    Session session;
    MainWindow window;
    auto* view = new BuildView(session);
    installViews(window, {.build = view});
    window.show();
    settle();
    window.grab().save(QStringLiteral("%1/build-list-%2%3.png").arg(out, look, suffix));
    view->search()->setText(QStringLiteral("supprimer"));
    settle();
    window.grab().save(QStringLiteral("%1/build-search-%2%3.png").arg(out, look, suffix));
    view->search()->setText(QStringLiteral("zzz"));
    settle();
    window.grab().save(QStringLiteral("%1/build-none-%2%3.png").arg(out, look, suffix));
    // The rm form is opened straight over the tar form, without going back to the list.
    for (const auto* name : {"tar", "rm"}) {
      view->openForm(*view->engine().bashRecord(name));
      settle();
      // Prints the real heights beside the hinted and height-for-width ones, to find which widget
      // gets the wrong height in an image.
      if (qEnvironmentVariableIsSet("QUILLO_SHOT_DEBUG")) {
        QWidget* form = window.findChild<QWidget*>(QStringLiteral("form"));
        QWidget* page = window.findChild<QWidget*>(QStringLiteral("page"));
        qInfo("form %dx%d hint %d min %d hfw %d; page %dx%d hfw %d min %d", form->width(), form->height(),
              form->sizeHint().height(), form->minimumSizeHint().height(), form->heightForWidth(form->width()),
              page->width(), page->height(), page->heightForWidth(page->width()), page->minimumSizeHint().height());
      }
      window.grab().save(QStringLiteral("%1/build-%2-empty-%3%4.png").arg(out, QLatin1String(name), look, suffix));
      const bool tar = QByteArray(name) == "tar";
      const QStringList ticked = tar ? QStringList{QStringLiteral("-c"), QStringLiteral("-z"), QStringLiteral("-v")}
                                     : QStringList{QStringLiteral("-r"), QStringLiteral("-f")};
      // An option box is named "opt" plus its flag with the dash, so "-c" gives "opt-c". Each flag
      // here must have a box in the form, as the result is used directly.
      for (const QString& flag : ticked) window.findChild<QCheckBox*>(QStringLiteral("opt") + flag)->setChecked(true);
      if (tar) {
        window.findChild<QLineEdit*>(QStringLiteral("opt-f"))->setText(QStringLiteral("sauvegarde 2026.tar.gz"));
      }
      // The field is found as a plain QWidget, so its setPlainText slot is called by name. The
      // text gives two paths, one per line.
      if (auto* files = window.findChild<QWidget*>(QStringLiteral("arg-files")))
        files->metaObject()->invokeMethod(files, "setPlainText",
                                          Q_ARG(QString, QStringLiteral("mon-dossier\nmes photos/*.jpg")));
      settle();
      window.grab().save(QStringLiteral("%1/build-%2-%3%4.png").arg(out, QLatin1String(name), look, suffix));
    }
  }
  return 0;
}
