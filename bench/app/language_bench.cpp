// How long the language switch takes, from the click on the language button to the window painted
// again in the other language with the user's place back, in each view: the command list, a
// command form, the Explain view with a 2,000-character script, the Favoris view and the help.
// quillo_language_bench [SWITCHES]; run with QT_QPA_PLATFORM=offscreen.
// Not a test: it prints what it measured and asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "bench/lines.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

class NoServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

/// Runs the event loop until nothing is left to do for the switch (posted events, zero timers).
void settle() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  configureApplication();
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  quillo::i18n::setLang("fr");
  const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
  applyStyle(app, Appearance::light);
  NoServices services;
  Session session;
  MainWindow window;
  installViews(window, {.explain = new ExplainView(session, services, ExplainViewOptions{false, false})});
  installViews(window, {.build = new BuildView(session)});
  installViews(window, {.help = new HelpView(services, HelpViewOptions{false, false})});
  installViews(window, {.favorites = new FavoritesView(session, services)});
  QObject::connect(&window, &MainWindow::languageChanged, &session, &Session::followLanguage);
  window.resize(560, 900);
  window.show();
  settle();

  auto tab = [&window](const char* id) { window.findChild<QPushButton*>(QLatin1String(id))->click(); };
  const QString script = QString::fromStdString(quillo::bench::script(2000));
  const struct {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"command list", [&] { tab("tab-build"); }},
      {"command form",
       [&] {
         tab("tab-build");
         auto* build = qobject_cast<BuildView*>(window.view(QStringLiteral("build")));
         build->openForm(*session.engine().bashRecord("tar"));
       }},
      {"explain 2,000 chars",
       [&] {
         tab("tab-explain");
         qobject_cast<ExplainView*>(window.view(QStringLiteral("explain")))->source()->setPlainText(script);
       }},
      {"favorites", [&] { tab("tab-favorites"); }},
      {"help", [&] { tab("tab-help"); }},
  };
  std::printf("click on the language button to the window repainted in the other language (median / p95 / max, ms)\n");
  for (const auto& c : cases) {
    c.open();
    settle();
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
      QElapsedTimer clock;
      clock.start();
      window.findChild<QPushButton*>(QStringLiteral("lang"))->click();
      settle();
      window.repaint();
      ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      // Whatever a view does on its own a little later (a focus, a scroll) is not the switch.
      settle();
      if (!c.open) break;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-20s %8.2f / %8.2f / %8.2f  (%zu switches)\n", c.name, ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back(), ms.size());
  }
  return 0;
}
