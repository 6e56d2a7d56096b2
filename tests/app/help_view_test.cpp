// The Help view: the guide in both languages and on Windows, the shortcut box against a stand-in
// desktop, the About block, and the licence texts read only when their section is opened.
#include "app/help_view.h"

#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/gsettings.h"
#include "app/main_window.h"
#include "app/style.h"
#include "core/content/guide.h"
#include "core/i18n.h"

using namespace quillo;
using namespace quillo::app;

namespace {

// Decodes a UTF-8 literal. The expected texts hold accents and French quotation marks, which
// QLatin1String would split into one wrong character per byte.
QString u8(const char* s) { return QString::fromUtf8(s); }

/// What the stand-in desktop answers to shortcut_keys.
enum class Keys { fails, none, empty, superB };

/// A desktop whose shortcut is a variable; set_shortcut binds <Super>b or removes it, or fails.
class FakeDesktop : public DesktopServices {
 public:
  // An empty setFailure means that changes succeed, so a test that wants a refusal must pass some
  // text.
  explicit FakeDesktop(Keys keys = Keys::empty, QString setFailure = {})
      : keys_(keys), setFailure_(std::move(setFailure)) {}

  bool provides(Command) const override { return true; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}

  Outcome<std::optional<QString>> shortcutKeys() override {
    // Each method that touches the variables below takes this lock, so the view may ask from
    // another thread while the test reads the counters.
    QMutexLocker lock(&mutex_);
    ++keyReads_;
    using Answer = Outcome<std::optional<QString>>;
    // The first two answers both lead the view to the manual instructions. The last two differ
    // only in the string: empty offers to turn the shortcut on, a binding offers to turn it off.
    switch (keys_) {
      case Keys::fails:
        return Answer::fail(QStringLiteral("gsettings: introuvable"));
      case Keys::none:
        return Answer::success(std::nullopt);
      case Keys::empty:
        return Answer::success(QString());
      case Keys::superB:
        return Answer::success(QStringLiteral("<Super>b"));
    }
    // Reached only if keys_ holds a value outside the enum; the function still has to return
    // something.
    return Answer::fail({});
  }

  Outcome<bool> setShortcut(bool on) override {
    QMutexLocker lock(&mutex_);
    // Recorded before the failure is considered, so a refused change also shows up in setCalls().
    setCalls_ << on;
    if (!setFailure_.isEmpty()) return Outcome<bool>::fail(setFailure_);
    // The next shortcutKeys() reports the new state. A refused change has already returned, so the
    // old binding is still the one read back.
    keys_ = on ? Keys::superB : Keys::empty;
    return Outcome<bool>::success(true);
  }

  QList<bool> setCalls() const {
    QMutexLocker lock(&mutex_);
    return setCalls_;
  }
  int keyReads() const {
    QMutexLocker lock(&mutex_);
    return keyReads_;
  }

 private:
  // Mutable because the const getters lock it too.
  mutable QMutex mutex_;
  Keys keys_;
  QString setFailure_;
  QList<bool> setCalls_;
  int keyReads_ = 0;
};

/// The texts a widget shows, in layout order: labels, buttons and licence blocks.
QStringList texts(QWidget* root) {
  QStringList out;
  // The search goes through all levels, so labels nested in inner rows are found as well. Tests
  // address the result by position, which makes the order of the widgets part of what they check.
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(w)) out << label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) out << button->text();
  }
  return out;
}

/// The sections of the view, in order.
QList<Details*> sections(QWidget* help) {
  QList<Details*> out;
  // Direct children only, so that an index here matches the index of the section in the guide; the
  // sections that are not part of the guide come after it.
  for (QWidget* w : help->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (auto* d = qobject_cast<Details*>(w)) out << d;
  return out;
}

/// The summary line of a section, the labels of its body.
QWidget* summaryOf(Details* d) {
  // The summary is recognised by its "tag" property and not by its class. A section without one
  // gives nullptr, which titleOf() turns into an empty title so that a comparison fails instead of
  // crashing.
  for (QWidget* w : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->property("tag").toString() == QLatin1String("summary")) return w;
  return nullptr;
}
QString titleOf(Details* d) {
  QWidget* s = summaryOf(d);
  auto* label = s ? s->findChild<QLabel*>() : nullptr;
  return label ? label->text() : QString();
}
QStringList paragraphsOf(Details* d) {
  QStringList out;
  // Stays at the first level of the body, so the position of a label is the number of its
  // paragraph and labels inside nested boxes are not counted.
  for (QWidget* w : d->body()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (auto* label = qobject_cast<QLabel*>(w)) out << label->text();
  return out;
}

// Goes through the program's own translation table. Tests built on it check that the right text
// stands in the right place; the wording itself is checked by the literals in guideShown_data().
QString translated(std::string_view french) { return QString::fromStdString(quillo::tr(french)); }

/// A window with its Help view, shown on the Aide tab.
struct Fixture {
  // The tab is pressed last, because that press fills the view installed just before. Tests
  // declare their desktop, and what their loader captures, ahead of the fixture, so these are
  // destroyed after the window that uses them.
  explicit Fixture(DesktopServices& desktop, HelpViewOptions options = {}, LicenseLoader loader = embeddedLicenses) {
    window.show();
    view = new HelpView(desktop, options, std::move(loader));
    installViews(window, {.help = view});
    openTab();
  }
  void openTab() { window.findChild<QPushButton*>(QStringLiteral("tab-help"))->click(); }
  // This and the lookups below search afresh on each call. Pressing the tab rebuilds the contents,
  // so a section or text block fetched before openTab() must be fetched again afterwards.
  QWidget* help() const { return window.view(QStringLiteral("help")); }
  QWidget* box() const { return help()->findChild<QWidget*>(QStringLiteral("shortcut")); }
  Details* section(const char* id) const { return help()->findChild<Details*>(QLatin1String(id)); }
  QPlainTextEdit* legal(const char* id) const {
    return help()->findChild<QPlainTextEdit*>(QStringLiteral("legal-") + QLatin1String(id));
  }
  /// Opens (or closes) a section as a click on its title does.
  static void click(Details* d) { QTest::mouseClick(summaryOf(d), Qt::LeftButton); }

  MainWindow window;
  HelpView* view = nullptr;
};

/// Waits for the shortcut box to be drawn `times` more times.
bool waitDrawn(QSignalSpy& spy, int times = 1) {
  // Counts from the signals already received: with one received and one more wanted, the target is
  // 2. It must therefore be called right after the action that causes the drawing, before anything
  // else runs the event loop.
  const int target = static_cast<int>(spy.count()) + times;
  // One wait can return after a single signal, so it is repeated until the target is met. Each
  // wait has its own limit of five seconds, and the first to run out gives false.
  while (spy.count() < target)
    if (!spy.wait(5000)) return false;
  return true;
}

}  // namespace

// Lets Keys be a column type in shortcutBox_data(). The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Keys)

class HelpViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { applyStyle(*qApp, Appearance::light); }
  // Qt Test runs this before every test function and every data row, so a row that switched to
  // English does not affect the next one.
  void init() { i18n::setLang("fr"); }

  // ---- the guide's data ----------------------------------------------------------------------

  void windowsKeysAreParagraphs() {
    const QuilloGuide& g = quilloGuide();
    QCOMPARE(g.forWindows.size(), size_t{5});
    // Each replacement's place in the guide: sections 1, 3 and 7 (counted from 0 below).
    QList<QPair<int, int>> places;
    // A replacement is found by comparing the whole French paragraph. If a paragraph is reworded
    // without its key, found stays at 0 and the replacement would never be shown; two equal
    // paragraphs would give 2.
    for (const auto& [key, replacement] : g.forWindows) {
      int found = 0;
      for (int s = 0; s < static_cast<int>(g.guide.size()); ++s) {
        QVERIFY2(g.guide[s].title != key, "a title is never replaced");
        for (int p = 0; p < static_cast<int>(g.guide[s].paragraphs.size()); ++p)
          if (g.guide[s].paragraphs[p] == key) {
            places << qMakePair(s, p);
            ++found;
          }
      }
      QCOMPARE(found, 1);
      QVERIFY(replacement != key);
    }
    // Sorted by section, then paragraph, so the result does not depend on the order in which
    // forWindows lists its keys.
    std::sort(places.begin(), places.end());
    QCOMPARE(places, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {2, 1}, {6, 0}, {6, 1}}));
  }

  void everyTextHasEnglish() {
    const QuilloGuide& g = quilloGuide();
    std::vector<std::string_view> all;
    for (const GuideSection& s : g.guide) {
      all.push_back(s.title);
      for (std::string_view p : s.paragraphs) all.push_back(p);
    }
    for (const auto& [key, replacement] : g.forWindows) all.push_back(replacement);
    // Eight titles, 22 paragraphs and five Windows replacements make 35 texts. The count has to be
    // changed along with the guide, and it keeps the loop below from passing on a guide that came
    // out empty.
    QCOMPARE(all.size(), size_t{8 + 22 + 5});
    // A string_view need not end in a zero byte, so the failure message is made from a std::string
    // copy.
    for (std::string_view text : all) QVERIFY2(i18n::english().count(text) == 1, std::string(text).c_str());
  }

  // ---- the guide as shown --------------------------------------------------------------------

  void guideShown_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("paragraph");  // -1: the title
    QTest::addColumn<QString>("expected");
    QTest::newRow("fr title") << "fr" << false << 0 << -1 << u8("À quoi sert quillo ?");
    QTest::newRow("en title") << "en" << false << 6 << -1 << u8("Commands not in the database");
    QTest::newRow("fr linux middle click")
        << "fr" << false << 2 << 1
        << u8("Depuis un terminal, le plus rapide est de sélectionner la commande, puis de faire un clic du milieu "
              "dans la zone de texte.");
    QTest::newRow("fr windows copy and paste")
        << "fr" << true << 2 << 1
        << u8("Depuis un terminal, sélectionnez la commande, copiez-la (Ctrl+C ou clic droit), puis collez-la dans la "
              "zone de texte avec Ctrl+V.");
    // Joins both steps: the Windows paragraph replaces the French one, and its English translation
    // is what must appear.
    QTest::newRow("en windows: English of the Windows version")
        << "en" << true << 0 << 0
        << u8("quillo helps you write and understand Linux commands, to run in WSL or on a Linux server over SSH. It "
              "works without internet and without artificial intelligence.");
    QTest::newRow("en linux, manual leaves out 'often in English'")
        << "en" << false << 6 << 0
        << u8("The application then reads the manual installed on the computer. The risks of these commands are not "
              "checked.");
    QTest::newRow("windows keeps what it does not replace")
        << "fr" << true << 1 << 0
        << u8("Dans « Construire », cherchez ce que vous voulez faire, par exemple « copier » ou « place disque », ou "
              "ouvrez un thème.");
    QTest::newRow("sample field shown as typed, fr")
        << "fr" << false << 4 << 1
        << u8("Écrivez entre doubles accolades ce qui change à chaque fois, par exemple ssh marie@{{serveur}} : la "
              "valeur vous sera demandée.");
    QTest::newRow("sample field in English")
        << "en" << false << 4 << 1
        << u8("Put what changes each time in double curly braces, for example ssh marie@{{server}}: you will be asked "
              "for the value.");
  }

  void guideShown() {
    QFETCH(QString, lang);
    QFETCH(bool, windows);
    QFETCH(int, section);
    QFETCH(int, paragraph);
    QFETCH(QString, expected);
    i18n::setLang(lang.toStdString());
    FakeDesktop desktop;
    Fixture f(desktop, {windows, !windows});
    const QList<Details*> all = sections(f.help());
    // Guards the indexing below. A paragraph number out of range needs no guard, since value()
    // gives an empty string and the comparison fails.
    QVERIFY(section < all.size());
    if (paragraph < 0)
      QCOMPARE(titleOf(all[section]), expected);
    else
      QCOMPARE(paragraphsOf(all[section]).value(paragraph), expected);
  }

  /// Every section and paragraph, in order, each the translation of its (replaced) French text;
  /// the first section open, the others closed.
  void guideStructure_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("windows");
    QTest::newRow("fr linux") << "fr" << false;
    QTest::newRow("en linux") << "en" << false;
    QTest::newRow("fr windows") << "fr" << true;
    QTest::newRow("en windows") << "en" << true;
  }

  void guideStructure() {
    QFETCH(QString, lang);
    QFETCH(bool, windows);
    i18n::setLang(lang.toStdString());
    FakeDesktop desktop;
    Fixture f(desktop, {windows, !windows});
    const QuilloGuide& g = quilloGuide();
    // With eight guide sections this makes eleven on Linux and ten on Windows, where the shortcut
    // section is left out.
    const QList<Details*> all = sections(f.help());
    // The guide, then the shortcut section on Linux, then the two licence sections.
    QCOMPARE(all.size(), static_cast<qsizetype>(g.guide.size()) + (windows ? 0 : 1) + 2);
    // Counts the paragraphs that differ from the guide's own text. The check after the loop shows
    // that the Windows rows really met all five replacements and that the Linux rows met none.
    int replaced = 0;
    for (int s = 0; s < static_cast<int>(g.guide.size()); ++s) {
      QCOMPARE(all[s]->isOpen(), s == 0);
      QCOMPARE(titleOf(all[s]), translated(g.guide[s].title));
      QStringList expected;
      for (std::string_view p : g.guide[s].paragraphs) {
        // The replacement is chosen first and translated second: the keys of forWindows are French
        // paragraphs, so an English text would match none of them.
        expected << translated(g.shown(p, windows));
        if (g.shown(p, windows) != p) ++replaced;
      }
      QCOMPARE(paragraphsOf(all[s]), expected);
      // A simple sign of French left on an English page: these texts have no use for an accented
      // e.
      if (lang == QLatin1String("en"))
        for (const QString& text : expected) QVERIFY2(!text.contains(u8("é")), qPrintable(text));
    }
    QCOMPARE(replaced, windows ? 5 : 0);
  }

  void shortcutSection_data() {
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("linuxApp");
    QTest::addColumn<bool>("shown");
    QTest::newRow("linux desktop") << false << true << true;
    QTest::newRow("windows") << true << false << false;
    // Not being on Windows is not enough: the section also needs the second option.
    QTest::newRow("linux outside the desktop program") << false << false << false;
  }

  void shortcutSection() {
    QFETCH(bool, windows);
    QFETCH(bool, linuxApp);
    QFETCH(bool, shown);
    FakeDesktop desktop(Keys::superB);
    Fixture f(desktop, {windows, linuxApp});
    Details* section = f.section("shortcut-section");
    QCOMPARE(section != nullptr, shown);
    // Without the section nothing would show the answer, so the desktop must not have been asked
    // at all.
    if (!shown) {
      QCOMPARE(desktop.keyReads(), 0);
      return;
    }
    QVERIFY(!section->isOpen());
    QCOMPARE(titleOf(section), u8("Raccourci clavier"));
  }

  // ---- the shortcut box ----------------------------------------------------------------------

  void readableKeys_data() {
    // The rows fix the rule: each modifier loses its angle brackets, the parts are joined with a
    // plus sign, and a key of one letter becomes a capital. Thus <Primary><Alt>t gives
    // Primary+Alt+T, while a longer name such as space keeps its spelling.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("readable");
    QTest::newRow("proposed") << "<Super>b"
                              << "Super+B";
    QTest::newRow("two modifiers") << "<Primary><Alt>t"
                                   << "Primary+Alt+T";
    QTest::newRow("digit") << "<Control>1"
                           << "Control+1";
    QTest::newRow("named key stays") << "<Super>space"
                                     << "Super+space";
    QTest::newRow("function key") << "<Shift>F12"
                                  << "Shift+F12";
    QTest::newRow("no modifier") << "x"
                                 << "X";
    QTest::newRow("empty") << ""
                           << "";
  }

  void readableKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, readable);
    // Called on the class, so neither a window nor a desktop is needed.
    QCOMPARE(HelpView::readableKeys(keys), readable);
  }

  void shortcutBox_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("setFailure");
    QTest::addColumn<QString>("state");       // the paragraph after the explanation
    QTest::addColumn<QString>("button");      // "" when no button
    QTest::addColumn<QString>("stateAfter");  // after a click on the button
    QTest::addColumn<QString>("noticeAfter");

    // Ends in a colon and a space because the command follows in a label of its own, the third
    // text of the box.
    const QString manual = u8("Dans les réglages de votre système, associez un raccourci à cette commande : ");
    const QString proposed = u8("Raccourci proposé : Super+B (Super est la touche Windows).");
    const QString active = u8("Raccourci actif : Super+B (Super est la touche Windows).");
    QTest::newRow("cannot manage: fails") << "fr" << Keys::fails << "" << manual << ""
                                          << ""
                                          << "";
    QTest::newRow("cannot manage: none") << "fr" << Keys::none << "" << manual << ""
                                         << ""
                                         << "";
    QTest::newRow("none set: turn it on")
        << "fr" << Keys::empty << "" << proposed << u8("Activer le raccourci") << active << "";
    QTest::newRow("set: turn it off") << "fr" << Keys::superB << "" << active << u8("Désactiver le raccourci")
                                      << proposed << "";
    // After a refusal the state line is the same as before, and the notice carries the desktop's
    // own message behind a translated introduction.
    QTest::newRow("change refused") << "fr" << Keys::empty << u8("permission refusée") << proposed
                                    << u8("Activer le raccourci") << proposed
                                    << u8("Réglage impossible : permission refusée");
    QTest::newRow("en: set") << "en" << Keys::superB << "" << u8("Active shortcut: Super+B (Super is the Windows key).")
                             << u8("Turn off the shortcut")
                             << u8("Suggested shortcut: Super+B (Super is the Windows key).") << "";
    QTest::newRow("en: refused") << "en" << Keys::superB << u8("denied")
                                 << u8("Active shortcut: Super+B (Super is the Windows key).")
                                 << u8("Turn off the shortcut")
                                 << u8("Active shortcut: Super+B (Super is the Windows key).")
                                 << u8("Could not change the setting: denied");
  }

  void shortcutBox() {
    QFETCH(QString, lang);
    QFETCH(Keys, keys);
    QFETCH(QString, setFailure);
    QFETCH(QString, state);
    QFETCH(QString, button);
    QFETCH(QString, stateAfter);
    QFETCH(QString, noticeAfter);
    i18n::setLang(lang.toStdString());
    FakeDesktop desktop(keys, setFailure);
    // Built by hand and not with Fixture, whose constructor presses the tab before a spy could be
    // attached to the view.
    MainWindow window;
    window.show();
    auto* view = new HelpView(desktop, {false, true}, embeddedLicenses);
    installViews(window, {.help = view});
    QSignalSpy drawn(view, &HelpView::shortcutDrawn);
    window.findChild<QPushButton*>(QStringLiteral("tab-help"))->click();
    QVERIFY(waitDrawn(drawn));
    QWidget* box = window.view(QStringLiteral("help"))->findChild<QWidget*>(QStringLiteral("shortcut"));
    QVERIFY(box);

    const QString explanation = lang == QLatin1String("en")
                                    ? u8("Select a command in the terminal, then use the shortcut: quillo opens and "
                                         "explains it.")
                                    : u8("Sélectionnez une commande dans le terminal, puis utilisez le raccourci : "
                                         "quillo s'ouvre et l'explique.");
    QStringList shown = texts(box);
    QCOMPARE(shown.value(0), explanation);
    // Last, what works where: the selection under X11 and Wayland.
    QVERIFY2(shown.last().startsWith(lang == QLatin1String("en") ? u8("Under X11, quillo reads the selection")
                                                                 : u8("Sous X11, quillo lit la sélection")),
             qPrintable(shown.last()));
    QCOMPARE(shown.value(1), state);
    auto* toggle = box->findChild<QPushButton*>(QStringLiteral("shortcut-toggle"));
    // A row without a button expects the manual instructions. It ends inside this branch, since
    // the rest of the test needs something to click.
    if (button.isEmpty()) {
      // The manual way: the command to bind (this program by its absolute path), where each
      // desktop keeps its shortcuts, and nothing to click.
      QCOMPARE(shown.value(2), gsettings::selectionCommand(QCoreApplication::applicationFilePath()));
      QVERIFY2(shown.value(2).startsWith(QLatin1Char('/')), qPrintable(shown.value(2)));
      // The explanation, the sentence, the command, and five more labels that run from the KDE
      // Plasma line to the note on X11 and Wayland.
      QCOMPARE(shown.size(), 8);
      // The command fits in the section: beside its long sentence it was pushed out of the window.
      auto* command = box->findChild<QLabel*>(QStringLiteral("shortcut-command"));
      QVERIFY(command);
      QVERIFY2(box->minimumSizeHint().width() <= command->sizeHint().width() + 40,
               qPrintable(QString::number(box->minimumSizeHint().width())));
      QVERIFY2(shown.value(3).startsWith(QLatin1String("KDE Plasma")), qPrintable(shown.value(3)));
      QVERIFY(!toggle);
      return;
    }
    // The explanation, the state, the button and the note on X11 and Wayland.
    QCOMPARE(shown.size(), 4);
    QVERIFY(toggle);
    // A button text can contain the ampersand that marks its keyboard mnemonic, which the expected
    // label does not have.
    QCOMPARE(withoutMnemonic(toggle->text()), button);
    QVERIFY(hasClass(toggle, QStringLiteral("save")));

    toggle->click();
    QVERIFY(waitDrawn(drawn));
    // Exactly one request, with the opposite of the state at the start: true when no shortcut was
    // set, false when one was. A refused request counts as well.
    QCOMPARE(desktop.setCalls(), QList<bool>{keys == Keys::empty});
    // The box is expected to survive the redraw, but its contents are collected anew; toggle
    // belongs to the earlier drawing and is not used from here on.
    shown = texts(box);
    QCOMPARE(shown.value(1), stateAfter);
    QList<QLabel*> notices;
    for (auto* label : box->findChildren<QLabel*>())
      if (hasClass(label, QStringLiteral("notice"))) notices << label;
    // A successful change shows itself in the state line alone, so no notice may be left in the
    // box.
    if (noticeAfter.isEmpty()) {
      QVERIFY(notices.isEmpty());
    } else {
      QCOMPARE(notices.size(), 1);
      QCOMPARE(notices[0]->text(), noticeAfter);
      QVERIFY(hasClass(notices[0], QStringLiteral("warn")));
    }
    // Still one button, for the state now shown.
    QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
    // One read for opening the tab and one after the click. The second also happens after a
    // refusal, so the box shows what the desktop reports and not what was asked for.
    QCOMPARE(desktop.keyReads(), 2);
  }

  // ---- About and licence texts ---------------------------------------------------------------

  void about_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("licenseTitle");
    // The version macro is a string literal that the compiler joins to the one before it. The word
    // Contact and the address are separate labels, which makes four texts in all.
    QTest::newRow("fr") << "fr"
                        << QStringList{u8("quillo " QUILLO_VERSION), u8("Copyright © 2026 les développeurs de quillo"),
                                       u8("Contact : "), QLatin1String(kContactAddress)}
                        << u8("Contrat de licence (en anglais)");
    QTest::newRow("en") << "en"
                        << QStringList{u8("quillo " QUILLO_VERSION), u8("Copyright © 2026 the quillo developers"),
                                       u8("Contact: "), QLatin1String(kContactAddress)}
                        << u8("License agreement");
  }

  void about() {
    QFETCH(QString, lang);
    QFETCH(QStringList, lines);
    QFETCH(QString, licenseTitle);
    i18n::setLang(lang.toStdString());
    FakeDesktop desktop;
    Fixture f(desktop);
    QWidget* about = f.help()->findChild<QWidget*>(QStringLiteral("about"));
    QVERIFY(about);
    // The whole list is compared, so an extra label or button in the block fails the test as much
    // as a missing one.
    QCOMPARE(texts(about), lines);
    QCOMPARE(titleOf(f.section("license-section")), licenseTitle);
    QVERIFY(!f.section("license-section")->isOpen());
    QVERIFY(!f.section("components-section")->isOpen());
  }

  /// The licence texts are read when a licence section is first opened, once for both sections,
  /// again after a failed read, and shown again empty after the tab is pressed.
  void licensesOnDemand() {
    int reads = 0;
    bool failFirst = true;
    // Captures the two variables by reference, so the count stays right even if the view works
    // with a copy of the loader.
    const LicenseLoader loader = [&]() -> std::optional<QuilloLicenses> {
      ++reads;
      // std::exchange returns the old value and stores false, so the first call fails and all
      // later ones succeed.
      if (std::exchange(failFirst, false)) return std::nullopt;
      return QuilloLicenses{QStringLiteral("LICENSE TEXT"), QStringLiteral("COMPONENTS TEXT")};
    };
    FakeDesktop desktop;
    Fixture f(desktop, {}, loader);
    // Both pointers are good only until the tab is pressed again; after that the test asks the
    // fixture for the block anew.
    QPlainTextEdit* license = f.legal("license");
    QPlainTextEdit* components = f.legal("components");
    QVERIFY(license && components);
    QVERIFY(hasClass(license, QStringLiteral("legal")));
    // Strong focus lets the block be reached with the Tab key as well as by a click, so a long
    // text can be scrolled from the keyboard.
    QCOMPARE(license->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(reads, 0);
    QVERIFY(license->toPlainText().isEmpty() && components->toPlainText().isEmpty());

    // A failed read leaves the block empty, without a message; the next opening tries again.
    Fixture::click(f.section("license-section"));
    QCOMPARE(reads, 1);
    QVERIFY(license->toPlainText().isEmpty());
    Fixture::click(f.section("license-section"));  // closes: nothing read
    QCOMPARE(reads, 1);
    Fixture::click(f.section("license-section"));
    QCOMPARE(reads, 2);
    QCOMPARE(license->toPlainText(), QStringLiteral("LICENSE TEXT"));
    // One read brings both texts, yet each block is filled only when its own section opens.
    QVERIFY(components->toPlainText().isEmpty());

    // The other section, and closing and reopening, use what was read.
    Fixture::click(f.section("components-section"));
    // With the click above and the one below, the section is opened, closed and opened again, so
    // it ends open with its text in place.
    Fixture::click(f.section("components-section"));
    Fixture::click(f.section("components-section"));
    QCOMPARE(components->toPlainText(), QStringLiteral("COMPONENTS TEXT"));
    QCOMPARE(reads, 2);
    // The view's own counter includes the failed attempt, just as the loader's does.
    QCOMPARE(f.view->licenseReads(), 2);

    // The tab rebuilds the view: sections closed and empty, filled again without reading.
    f.openTab();
    QVERIFY(!f.section("components-section")->isOpen());
    QVERIFY(f.legal("components")->toPlainText().isEmpty());
    Fixture::click(f.section("components-section"));
    // The texts are kept outside the widgets that a rebuild replaces, so the new block is filled
    // without another call to the loader.
    QCOMPARE(f.legal("components")->toPlainText(), QStringLiteral("COMPONENTS TEXT"));
    QCOMPARE(reads, 2);
  }

  /// The texts compiled into the program: the repository's LICENSE as it is, and one notice per
  /// component with the versions filled in.
  void embeddedTexts() {
    const std::optional<QuilloLicenses> texts = embeddedLicenses();
    QVERIFY(texts);
    // The path is fixed at compile time, so the test needs the source tree to be in place when it
    // runs.
    QFile license(QStringLiteral(QUILLO_SOURCE_DIR "/LICENSE"));
    QVERIFY(license.open(QIODevice::ReadOnly));
    QCOMPARE(texts->license, QString::fromUtf8(license.readAll()));
    QVERIFY(texts->license.startsWith(QLatin1String("MIT License")));

    const QStringList lines = texts->components.split(QLatin1Char('\n'));
    // The line of 60 dashes that closes each group. It is compared as a whole line, so a longer or
    // shorter row of dashes inside a licence text is not taken for one.
    const QString rule(60, QLatin1Char('-'));
    // Each group: its component line, a blank, the licence text, a rule; then the closing list.
    // "<name> <version> (<licence>) <address>", the version a real one; a blank line after it.
    static const QRegularExpression heading(QStringLiteral("^(\\S+) \\d+\\.\\d+(\\.\\d+)? \\([^)]+\\) https://\\S+$"));
    QStringList names;
    int group = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      // The name may hold no space, and the version needs two or three numbers: 1.2 and 1.2.3
      // match, a lone 1 does not. A heading whose version was left out is therefore skipped here
      // and then missing from names.
      const QRegularExpressionMatch m = heading.match(lines[i]);
      if (!m.hasMatch()) continue;
      names << m.captured(1);
      QVERIFY(i + 1 < lines.size() && lines[i + 1].isEmpty());
      // The first group has no rule above it. From the second on, a heading has been seen earlier,
      // so i is at least 1 and the line before it exists.
      if (group > 0) QCOMPARE(lines[i - 1], rule);
      ++group;
    }
    QCOMPARE(names, (QStringList{u8("Qt"), u8("PCRE2"), u8("utf8proc"), u8("nlohmann/json")}));
    // Four components give four rules: the last group is closed by one too, before the final list.
    QCOMPARE(lines.count(rule), qsizetype{4});
    // Covers the whole text, licence notices included, so a mail address in a notice would fail
    // here as well.
    QVERIFY(!texts->components.contains(QLatin1Char('@')));
    // Two separate checks, because the longer title does not contain the shorter one: the word
    // LESSER stands in between.
    QVERIFY(texts->components.contains(QLatin1String("GNU LESSER GENERAL PUBLIC LICENSE")));
    QVERIFY(texts->components.contains(QLatin1String("GNU GENERAL PUBLIC LICENSE")));
    // Trimmed first, so line ends after the last sentence do not matter.
    QVERIFY(
        texts->components.trimmed().endsWith(QLatin1String("Components whose package holds no licence file: none.")));
  }

  /// The program's own reader feeds the licence block when opened.
  void embeddedShown() {
    FakeDesktop desktop;
    // No loader is passed, so the fixture falls back to embeddedLicenses, the reader of the
    // compiled texts.
    Fixture f(desktop);
    QVERIFY(f.legal("license")->toPlainText().isEmpty());
    Fixture::click(f.section("license-section"));
    QCOMPARE(f.legal("license")->toPlainText(), embeddedLicenses()->license);
    QCOMPARE(f.view->licenseReads(), 1);
  }

  /// Pressing the tab again reopens the first section only and asks the desktop again.
  void tabRebuilds() {
    FakeDesktop desktop;
    MainWindow window;
    window.show();
    auto* view = new HelpView(desktop, {false, true}, embeddedLicenses);
    installViews(window, {.help = view});
    // The installed view is itself the widget found by this name, so a rebuild changes its
    // children and the spy attached to it keeps working.
    QCOMPARE(window.view(QStringLiteral("help")), view);
    QSignalSpy drawn(view, &HelpView::shortcutDrawn);
    auto* tab = window.findChild<QPushButton*>(QStringLiteral("tab-help"));
    tab->click();
    QVERIFY(waitDrawn(drawn));
    QCOMPARE(window.mode(), QStringLiteral("help"));
    QList<Details*> all = sections(window.view(QStringLiteral("help")));
    // The first section starts open and the fourth closed, so these clicks reverse both. The state
    // checked after the second press can then only come from a rebuild.
    Fixture::click(all[0]);
    Fixture::click(all[3]);
    QVERIFY(!all[0]->isOpen() && all[3]->isOpen());
    tab->click();
    QVERIFY(waitDrawn(drawn));
    // The list is fetched again because the sections found earlier belong to the contents that the
    // second press replaced.
    all = sections(window.view(QStringLiteral("help")));
    QVERIFY(all[0]->isOpen() && !all[3]->isOpen());
    QCOMPARE(desktop.keyReads(), 2);
  }
};

// Supplies main() with the QApplication that initTestCase() reaches through qApp.
QTEST_MAIN(HelpViewTest)
#include "help_view_test.moc"
