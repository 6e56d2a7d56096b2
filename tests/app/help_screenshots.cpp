// Writes PNGs of the Help view in the light and the dark appearance:
// quillo_help_screenshots OUTDIR [en]. Not a test: a tool for looking at the view (run it with
// QT_QPA_PLATFORM=offscreen). The desktop answers that no shortcut is set yet.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "app/application.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/style.h"
#include "core/i18n.h"
#include "shot_support.h"

using namespace quillo::app;
using shots::settle;

namespace {

// Answers with no shortcut bound and refuses every attempt to bind one. One object therefore gives
// both shortcut pictures: the box offering the shortcut, then the same box after a refused change.
class NoShortcutYet : public DesktopServices {
 public:
  bool provides(Command) const override { return true; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
  Outcome<std::optional<QString>> shortcutKeys() override {
    // An empty string inside a success means that the desktop can manage the shortcut but none is
    // set. std::nullopt would mean that it cannot, and the view would show manual instructions
    // without a button.
    return Outcome<std::optional<QString>>::success(QString());
  }
  Outcome<bool> setShortcut(bool) override {
    return Outcome<bool>::fail(QStringLiteral("org.gnome.settings-daemon absent"));
  }
};

// Does nothing when no section has this id.
void open(QWidget* help, const char* id) {
  if (auto* d = help->findChild<Details*>(QLatin1String(id))) d->setOpen(true);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shots::Options shot = shots::prepare(argc, argv);
  const QString& out = shot.out;
  // Gives 0 when the variable is unset or not a number; the resize below then falls back to 560.
  const int width = qEnvironmentVariableIntValue("QUILLO_SHOT_WIDTH");
  NoShortcutYet services;
  const QString& suffix = shot.suffix;
  for (Appearance a : {Appearance::light, Appearance::dark}) {
    const QString look = a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    applyStyle(app, a);
    MainWindow window;
    window.resize(width > 0 ? width : 560, 900);
    window.show();
    // The options say not Windows, and inside the Linux desktop program: the pair for which the
    // shortcut section is built.
    auto* view = new HelpView(services, {false, true});
    installViews(window, {.help = view});
    // Attached before the click, which starts the drawing it has to catch.
    QSignalSpy drawn(view, &HelpView::shortcutDrawn);
    window.findChild<QPushButton*>(QStringLiteral("tab-help"))->click();
    // The result is not checked: without a signal the picture is taken after five seconds all the
    // same.
    drawn.wait(5000);
    settle();
    window.grab().save(QStringLiteral("%1/help-%2%3.png").arg(out, look, suffix));

    // The shortcut box after a refused change, and the licence agreement opened.
    QWidget* help = window.view(QStringLiteral("help"));
    open(help, "shortcut-section");
    if (auto* toggle = help->findChild<QPushButton*>(QStringLiteral("shortcut-toggle"))) {
      toggle->click();
      drawn.wait(5000);
    }
    open(help, "license-section");
    settle();
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("scroll"));
    // The maximum is read after settling, once the opened sections have taken their height.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle();
    window.grab().save(QStringLiteral("%1/help-open-%2%3.png").arg(out, look, suffix));
    scroll->verticalScrollBar()->setValue(0);
    settle();
    window.grab().save(QStringLiteral("%1/help-shortcut-%2%3.png").arg(out, look, suffix));
  }
  return 0;
}
