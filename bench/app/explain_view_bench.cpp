// How long one keystroke takes in the Explain view, from the key press to the repainted window:
// the text is explained again, the cards are rebuilt and laid out, the popup is recomputed and the
// window is painted, for texts from a one-liner to a script of 20,000 characters.
// quillo_view_bench [KEYSTROKES [SECONDS]]; run with QT_QPA_PLATFORM=offscreen. A text stops
// after KEYSTROKES keystrokes or SECONDS seconds (at least 3 keystrokes), whichever comes first.
// Not a test: it prints what it measured and asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/desktop_services.h"
#include "app/explain_view.h"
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

struct Stats {
  double median, p95, max;
};

Stats stats(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

void press(QWidget* target, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &up);
}

/// Keystrokes alternately typing a letter and erasing it inside the text's last line; each one is
/// timed until the window has been laid out and painted again.
/// Milliseconds per keystroke: in all, and spent in the key's handling (explanation, cards,
/// popup), in the layout and in painting.
struct Phases {
  std::vector<double> total, input, layout, paint;
};

Phases keystrokes(MainWindow& window, ExplainView& view, const QString& text, int count, double seconds = 1e9) {
  QPlainTextEdit* source = view.source();
  source->setPlainText(text);
  QTextCursor cursor = source->textCursor();
  cursor.movePosition(QTextCursor::End);
  if (text.endsWith(QLatin1Char('\n'))) cursor.movePosition(QTextCursor::Left);
  source->setTextCursor(cursor);
  QApplication::processEvents();
  Phases out;
  QElapsedTimer clock;
  QElapsedTimer spent;
  spent.start();
  for (int i = 0; i < count && (i < 3 || spent.elapsed() < seconds * 1000); ++i) {
    clock.start();
    if (i % 2 == 0)
      press(source, Qt::Key_X, QStringLiteral("x"));
    else
      press(source, Qt::Key_Backspace, QString());
    const qint64 input = clock.nsecsElapsed();
    // Everything the keystroke posted (layout requests, widgets to show), then a synchronous paint.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    const qint64 layout = clock.nsecsElapsed();
    window.repaint();
    const qint64 total = clock.nsecsElapsed();
    out.total.push_back(static_cast<double>(total) / 1e6);
    out.input.push_back(static_cast<double>(input) / 1e6);
    out.layout.push_back(static_cast<double>(layout - input) / 1e6);
    out.paint.push_back(static_cast<double>(total - layout) / 1e6);
    QApplication::processEvents();  // deferred deletions and timers, outside the timing
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  configureApplication();
  QStandardPaths::setTestModeEnabled(true);
  quillo::i18n::setLang("fr");
  const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
  applyStyle(app, Appearance::light);
  NoServices services;
  Session session;
  MainWindow window;
  window.resize(560, 900);
  window.show();
  ExplainViewOptions options;
  options.linuxApp = false;
  auto* view = new ExplainView(session, services, options);
  installViews(window, {.explain = view});
  window.findChild<QPushButton*>(QStringLiteral("tab-explain"))->click();
  view->source()->setFocus();
  QApplication::processEvents();

  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"one-liner", quillo::bench::kOneLiner},  {"pipeline of 20", quillo::bench::pipeline20()},
      {"script", quillo::bench::script(2000)},  {"script", quillo::bench::script(4000)},
      {"script", quillo::bench::script(8000)},  {"script", quillo::bench::script(10000)},
      {"script", quillo::bench::script(20000)},
  };
  std::printf("keystroke to repainted Explain view, up to %d keystrokes or %.0f s each (median / p95 / max, ms)\n",
              count, seconds);
  for (const auto& c : cases) {
    const QString text = QString::fromStdString(c.text);
    keystrokes(window, *view, text, 4, seconds / 4);  // warm-up
    const Phases p = keystrokes(window, *view, text, count, seconds);
    const Stats s = stats(p.total);
    std::printf(
        "  %-15s %6d chars %4d lines  %8.2f / %8.2f / %8.2f  %6.2f ms per 1000 chars  (medians: key %.2f, layout "
        "%.2f, paint %.2f; %zu keystrokes)\n",
        c.name, static_cast<int>(text.size()), static_cast<int>(text.count(QLatin1Char('\n'))) + 1, s.median, s.p95,
        s.max, s.median * 1000.0 / static_cast<double>(text.size()), stats(p.input).median, stats(p.layout).median,
        stats(p.paint).median, p.total.size());
  }
  return 0;
}
