// Writes PNGs of editing an explained command: the cards of a line with their "Modifier" buttons,
// and the Build view's form in edit mode after a change. quillo_edit_screenshots OUTDIR [en]. Not a
// test: a tool for looking at the views (run it with QT_QPA_PLATFORM=offscreen). Both appearances,
// or only the one QUILLO_APPEARANCE forces.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::NoServices;
using shots::settle;

namespace {}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shots::Options shot = shots::prepare(argc, argv);
  const QString& out = shot.out;
  const QByteArray forced = qgetenv("QUILLO_APPEARANCE").trimmed().toLower();
  const QString& suffix = shot.suffix;
  NoServices services;
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    const QString look = a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    if (!forced.isEmpty() && forced != look.toLatin1()) continue;
    applyStyle(app, a);
    Session session;
    MainWindow window;
    window.resize(640, 900);
    window.show();
    ExplainViewOptions options;
    options.linuxApp = false;
    auto* view = new ExplainView(session, services, options);
    installViews(window, {.explain = view});
    installViews(window, {.build = new BuildView(session)});
    window.showMode(QStringLiteral("explain"));
    view->source()->setPlainText(QStringLiteral("cd ~/Documents && ls -la ~/Documents > liste.txt; foo --bar"));
    settle();
    window.grab().save(QStringLiteral("%1/edit-cards-%2%3.png").arg(out, look, suffix));

    // The second card's button, then -h ticked in the form.
    QPushButton* second = nullptr;
    int seen = 0;
    for (auto* b : window.findChildren<QPushButton*>(QStringLiteral("part-edit")))
      if (++seen == 2) second = b;
    if (second) second->click();
    settle();
    if (auto* h = window.findChild<QCheckBox*>(QStringLiteral("opt-h"))) h->click();
    settle();
    window.grab().save(QStringLiteral("%1/edit-form-%2%3.png").arg(out, look, suffix));
    (void)view;
  }
  return 0;
}
