// The window's long lists: importing a favourites file of N entries (default 60,000) into an empty
// store, then opening the Favoris tab, scrolling its list and opening it again; the Build view's
// command list at start-up and while its search text is typed. Each step is timed until the
// window has been laid out and painted; the resident memory is read after the import and after
// the tab was opened. quillo_lists_bench [ENTRIES]; run with QT_QPA_PLATFORM=offscreen.
// Targets at 60,000 entries: import <= 2 s and <= 150 MB resident, opening the tab <= 100 ms.
// Not a test: it prints what it measured and asserts nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/favorites_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

class NoServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

/// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
  return 0;
}

/// Everything posted, then a synchronous paint of the window.
void settle(QWidget& window) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  window.repaint();
}

double ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

/// A favourites file of `count` entries: short named ones, unnamed ones, and every 40th a long
/// command that wraps.
QByteArray favouritesFile(int count) {
  QByteArray out = "[";
  for (int i = 0; i < count; ++i) {
    if (i) out += ',';
    const QByteArray n = QByteArray::number(i);
    if (i % 40 == 39)
      out += "{\"name\":\"Sauvegarde " + n + "\",\"command\":\"rsync -av --delete --exclude '*.tmp' " +
             "--exclude node_modules /home/marie/projets/" + n + "/ /media/sauvegarde/projets/" + n + "/\"}";
    else if (i % 3 == 0)
      out += "{\"name\":\"\",\"command\":\"ls -la /srv/" + n + "\"}";
    else
      out += "{\"name\":\"Serveur " + n + "\",\"command\":\"ssh marie@serveur-" + n + "\"}";
  }
  out += "]";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  configureApplication();
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir home;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  quillo::i18n::setLang("fr");
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60000;
  applyStyle(app, Appearance::light);
  NoServices services;

  QElapsedTimer clock;
  clock.start();
  Session session;
  MainWindow window;
  auto* build = new BuildView(session);
  installViews(window, {.build = build});
  window.resize(560, 900);
  window.show();
  settle(window);
  const double startup = ms(clock);

  // The Build list while a search is typed, one letter at a time, then erased.
  QLineEdit* search = build->search();
  const QString word = QStringLiteral("archive");
  double typed = 0, worst = 0;
  int keys = 0;
  for (int round = 0; round < 5; ++round) {
    for (int i = 1; i <= word.size() * 2; ++i) {
      const int len = i <= word.size() ? i : word.size() * 2 - i;
      clock.start();
      search->setText(word.left(len));
      settle(window);
      const double t = ms(clock);
      typed += t;
      worst = std::max(worst, t);
      ++keys;
      QApplication::processEvents();
    }
  }
  std::printf("Build view: window with its list shown %.1f ms; search keystroke mean %.2f ms, max %.2f ms\n", startup,
              typed / keys, worst);

  const QString path = home.filePath(QStringLiteral("favoris.json"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(favouritesFile(count));
    std::printf("favourites file: %d entries, %.2f MB\n", count, static_cast<double>(f.size()) / 1e6);
  }
  const double rssBefore = statusMb("VmRSS");

  auto* view = new FavoritesView(session, services);
  installViews(window, {.favorites = view});
  window.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
  settle(window);
  QApplication::processEvents();

  // The import: until the view drew its list with the message, and the window was painted.
  bool drawn = false;
  QObject::connect(view, &FavoritesView::rendered, view, [&drawn] { drawn = true; });
  clock.start();
  view->importFavorites(path);
  while (!drawn) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  settle(window);
  const double import = ms(clock);
  QApplication::processEvents();
  const double rssImport = statusMb("VmRSS");
  std::printf("import: %.1f ms, resident %.1f MB (before %.1f MB)  target <= 2000 ms and <= 150 MB at 60,000\n", import,
              rssImport, rssBefore);

  // Opening the tab again (from another tab), three times.
  for (int i = 0; i < 3; ++i) {
    window.findChild<QPushButton*>(QStringLiteral("tab-build"))->click();
    settle(window);
    QApplication::processEvents();
    clock.start();
    window.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    settle(window);
    std::printf("open the Favoris tab: %.1f ms  target <= 100 ms\n", ms(clock));
    QApplication::processEvents();
  }

  // The list is laid out a batch at a time after it is shown: until its last row has its place.
  if (auto* rows = window.findChild<QAbstractItemView*>(QStringLiteral("fav-list"))) {
    clock.start();
    const QModelIndex last = rows->model()->index(rows->model()->rowCount() - 1, 0);
    while (rows->visualRect(last).isEmpty() && clock.elapsed() < 60000) QApplication::processEvents();
    std::printf("whole list laid out: %.1f ms after the tab was shown\n", ms(clock));
  }

  // Scrolling: ten steps of a page through the list (the page's or the list's own scroll bar).
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : window.findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->isVisible() && (!bar || b->maximum() > bar->maximum())) bar = b;
  if (bar) {
    double scrolled = 0;
    for (int i = 0; i < 10; ++i) {
      clock.start();
      bar->setValue(bar->value() + bar->pageStep());
      settle(window);
      scrolled += ms(clock);
      QApplication::processEvents();
    }
    std::printf("scroll by a page: mean %.2f ms\n", scrolled / 10);
  }
  std::printf("resident after the tab: %.1f MB, peak %.1f MB\n", statusMb("VmRSS"), statusMb("VmHWM"));
  return 0;
}
