// The window skeleton, view switching, the translation rule of the element builder, the
// language button (and the place it keeps), the tab row and the selection entry point.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

/// Desktop services that never answer: no manual page, no selection, no export.
class QuietServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  // The callback is dropped without being called, so a view that asks for a manual page gets no
  // reply, and no late answer can reach a window that is already gone.
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

/// A window with its four views, wired as the program wires them.
struct Program {
  // The order of these members matters. The window is declared last, so it is destroyed first,
  // while the services and the session handed to its views still exist.
  QuietServices services;
  Session session;
  MainWindow window;
  Program() {
    // Each call names one view and leaves the other fields of the argument at their defaults, so
    // the views go in one after the other, as they may when a program fills its window in stages.
    installViews(window, {.explain = new ExplainView(session, services, ExplainViewOptions{false, false})});
    installViews(window, {.build = new BuildView(session)});
    installViews(window, {.help = new HelpView(services, HelpViewOptions{false, false})});
    installViews(window, {.favorites = new FavoritesView(session, services)});
  }
  template <typename View>
  View* viewOf(const char* mode) {
    // The widget registered for a mode is either the view itself or a container with the view as a
    // direct child; both are accepted. The result is null when the mode has no widget or its
    // widget is of another type, so callers can wait for a view with QTRY_VERIFY.
    QWidget* container = window.view(QLatin1String(mode));
    if (auto* view = qobject_cast<View*>(container)) return view;
    return container ? container->findChild<View*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  }
};

/// What the user sees of their place, in words that do not depend on the language: the view, the
/// values of its named fields, the command lines shown, the text being explained with its caret,
/// the focused widget, and whether a form edits a command of the explained text.
QStringList place(Program& p) {
  // The result is compared as a whole before and after a language switch. Anything added here must
  // therefore read the same in French and in English: object names, typed values, indexes and
  // positions, but no captions.
  MainWindow& w = p.window;
  QStringList out{QStringLiteral("mode ") + w.mode()};
  QWidget* view = w.view(w.mode());
  for (QWidget* f : view->findChildren<QWidget*>()) {
    const QString name = f->objectName();
    // isVisibleTo() tells whether the field would show if the window did, so fields inside a
    // hidden form or a closed section are left out, and nameless helper widgets too.
    if (name.isEmpty() || !f->isVisibleTo(&w)) continue;
    // Text fields give their content and check boxes their state. Other buttons give their name
    // alone, because their label changes with the language. QCheckBox is tried before
    // QAbstractButton, its base class, or its state would be lost.
    if (auto* line = qobject_cast<QLineEdit*>(f))
      out << name + QLatin1Char('=') + line->text();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(f))
      out << name + QLatin1Char('=') + box->toPlainText();
    else if (auto* check = qobject_cast<QCheckBox*>(f))
      out << name + (check->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    else if (qobject_cast<QAbstractButton*>(f))
      out << name;
  }
  // The output box is looked up from the window, not from the current view, and is listed when it
  // shows, whichever part of the window holds it.
  if (auto* output = w.findChild<QPlainTextEdit*>(QStringLiteral("output")); output && output->isVisibleTo(&w))
    out << QStringLiteral("output=") + output->toPlainText();
  for (auto* sheet : view->findChildren<StepSheet*>())
    if (sheet->isVisibleTo(&w)) out << QStringLiteral("step=") + sheet->filled(0);
  // An open section is known by its index, since its title is translated. This relies on the
  // sections being rebuilt in the same number and order.
  const auto sections = view->findChildren<Details*>();
  for (int i = 0; i < sections.size(); ++i)
    if (sections[i]->isOpen() && sections[i]->isVisibleTo(&w)) out << QStringLiteral("open section %1").arg(i);
  // The scroll bar's raw value is recorded, so the page has to come back to exactly the same
  // offset, not just near it.
  out << QStringLiteral("scrolled %1")
             .arg(w.findChild<QScrollArea*>(QStringLiteral("scroll"))->verticalScrollBar()->value());
  // The caret is read from the Explain view whatever the current mode is, so a switch made from
  // another view must keep it as well. A selection from 4 to 7 gives "caret 4-7"; without a
  // selection both numbers are equal.
  QPlainTextEdit* source = p.viewOf<ExplainView>("explain")->source();
  out << QStringLiteral("caret %1-%2").arg(source->textCursor().anchor()).arg(source->textCursor().position());
  // The focus widget is null when the application has no focus, and then "none" is recorded. A
  // focused widget without an object name gives an empty name, which does not match a named one.
  QWidget* focus = QApplication::focusWidget();
  out << QStringLiteral("focus ") + (focus ? focus->objectName() : QStringLiteral("none"));
  // The row under the point (1, 1) of the list is the first one in sight. The index is invalid and
  // its row is -1 when no row lies there, for example in an empty list.
  for (auto* rows : view->findChildren<RowList*>(QStringLiteral("fav-list")))
    if (rows->isVisibleTo(&w)) out << QStringLiteral("favourites from row %1").arg(rows->indexAt(QPoint(1, 1)).row());
  // qobject_cast gives null for a null focus as well, so this needs no check of its own. The
  // current row is added for item views alone, where the focus name does not tell which row is
  // meant.
  if (auto* list = qobject_cast<QAbstractItemView*>(focus))
    out << QStringLiteral("row %1").arg(list->currentIndex().row());
  if (BuildView* build = p.viewOf<BuildView>("build"); build && build->editing()) out << QStringLiteral("editing");
  return out;
}

/// The room the style sheet leaves for a button's label in its current state (focus included).
int labelRoom(QPushButton* button) {
  // initFrom() copies the widget's rectangle, focus, enabled state and the like, but not whether a
  // button is checked. State_On is added by hand, or the style would measure a pressed tab with
  // the rules of an unpressed one.
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  if (button->isChecked()) opt.state |= QStyle::State_On;
  // The style itself is asked for the contents rectangle, so the padding, border and focus frame
  // of the style sheet are already taken off the width.
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
}

/// The width of a button's label in the weight the style sheet shows it (bold when pressed).
int labelWidth(QPushButton* button) {
  // The weight is set by hand on a copy of the font and has to match the one the style sheet gives
  // to pressed and unpressed buttons. If the style sheet changes its weights, change them here
  // too.
  QFont shown = button->font();
  shown.setWeight(button->isChecked() ? QFont::DemiBold : QFont::Normal);
  // The mnemonic marker is removed first, because it is not drawn as a character and would make
  // the label look wider than it is.
  return QFontMetrics(shown).horizontalAdvance(withoutMnemonic(button->text()));
}

}  // namespace

// Builds the expected texts from UTF-8 literals. fromUtf8() is needed for accented words, which a
// Latin-1 conversion would garble.
static QStringList words(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* w : list) out << QString::fromUtf8(w);
  return out;
}

// Tests the window through its public methods, its signals and the object names of its widgets.
// Each test makes its own window, while the settings folder, the services, the session and the
// global language are shared. Qt Test runs initTestCase() once and init() before every test
// function and data row, so a test may leave the window language in English without harming the
// next one.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  // The folder is deleted with the test object, and the settings and favourites written during the
  // run go with it.
  QTemporaryDir settingsDir_;
  // Made on first use, after initTestCase() has prepared the application, and kept for the tests
  // that follow. The windows are local to the tests, so they are gone before it is.
  std::unique_ptr<Session> session_;

  /// The session of the windows that get views (made once).
  Session& session() {
    if (!session_) session_ = std::make_unique<Session>();
    return *session_;
  }
  QuietServices services_;
  /// Puts in the views whose parts a test reads: the Explain view (caption, text box, popup and
  /// explanation) and the Build view (search field, list and form).
  void withViews(MainWindow& w) {
    // The favourites and help places get no view here, which is why skeleton() can expect them to
    // be empty. Tests that need those views use Program instead.
    installViews(w, {.explain = new ExplainView(session(), services_, ExplainViewOptions{false, false}),
                     .build = new BuildView(session())});
  }
  // Needs withViews() to have run on this window: the cast result is used directly, and it is null
  // as long as the mode's widget is not a BuildView. source() has the same precondition for the
  // Explain view.
  static QLineEdit* search(MainWindow& w) {
    return qobject_cast<BuildView*>(w.view(QStringLiteral("build")))->search();
  }
  static QPlainTextEdit* source(MainWindow& w) {
    return qobject_cast<ExplainView*>(w.view(QStringLiteral("explain")))->source();
  }

  // Changes the stored choice, then makes it the current language. Call it before building a
  // window whose first texts matter. An empty code removes the key, which stands for a user who
  // has not chosen, and the texts are then French.
  void setStoredLanguage(const QString& code) {
    auto s = openSettings();
    if (code.isEmpty())
      s->remove(QStringLiteral("quillo.langue"));
    else
      s->setValue(QStringLiteral("quillo.langue"), code);
    // Written out before the language is applied, so that a settings object opened by
    // applyStoredLanguage() finds the new value.
    s->sync();
    applyStoredLanguage();
  }

  // isHidden() looks at the widget's own flag, whereas isVisible() would be false for every view
  // of a window that has not been shown. Tests can therefore use this without calling show().
  static QStringList visibleViews(MainWindow& w) {
    QStringList out;
    for (const char* m : MainWindow::kModes)
      if (!w.view(QLatin1String(m))->isHidden()) out << QLatin1String(m);
    return out;
  }

  // The search covers all push buttons in the window, so the name prefix keeps out the language
  // button and any checkable button belonging to a view.
  static QStringList pressedTabs(MainWindow& w) {
    QStringList out;
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->objectName().startsWith(QLatin1String("tab-")) && b->isChecked()) out << b->objectName();
    return out;
  }

 private slots:
  // Runs once, before the first init(). The settings path has to be redirected before
  // openSettings() creates an object, since QSettings::setPath() has no effect on objects that
  // already exist.
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    // The style is part of what is tested: label widths, minimum sizes and the tab row all depend
    // on it. A fixed appearance keeps the run independent of the desktop's own light or dark
    // choice.
    applyStyle(*qApp, Appearance::light);
  }

  // Puts the language back to the default before each test and each data row. translationRule(),
  // for instance, ends with "en" stored, and the next test would otherwise start in English.
  void init() { setStoredLanguage(QString()); }

  void window() {
    MainWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("main"));
    QCOMPARE(w.windowTitle(), QStringLiteral("quillo"));
    QCOMPARE(w.size(), QSize(460, 820));
    // At least 360 wide, and as wide as the tab row on one line needs.
    QCOMPARE(w.minimumHeight(), 480);
    // The minimum width depends on the font and the labels, so it is checked as a range, not as a
    // number. The upper bound of 460 makes sure that the default width can hold the whole row.
    QVERIFY(w.minimumWidth() >= 360);
    QVERIFY(w.minimumWidth() <= 460);
  }

  // The hidden column is the element's own flag, not whether the user sees it. "source" has false
  // although the Explain view around it is hidden at the start; "form" has true inside a view that
  // is shown.
  void skeleton_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("parentView");  // the view holding the element ("" for the row)
    QTest::newRow("tab-build") << "tab-build"
                               << "QPushButton" << false << "";
    QTest::newRow("tab-explain") << "tab-explain"
                                 << "QPushButton" << false << "";
    QTest::newRow("tab-favorites") << "tab-favorites"
                                   << "QPushButton" << false << "";
    QTest::newRow("tab-help") << "tab-help"
                              << "QPushButton" << false << "";
    QTest::newRow("lang") << "lang"
                          << "QPushButton" << false << "";
    QTest::newRow("build") << "build"
                           << "QWidget" << false << "";
    QTest::newRow("picker") << "picker"
                            << "QWidget" << false << "build";
    QTest::newRow("search") << "search"
                            << "QLineEdit" << false << "build";
    QTest::newRow("list") << "list"
                          << "QWidget" << false << "build";
    QTest::newRow("form") << "form"
                          << "QWidget" << true << "build";
    QTest::newRow("explain") << "explain"
                             << "QWidget" << true << "";
    QTest::newRow("source") << "source"
                            << "QPlainTextEdit" << false << "explain";
    QTest::newRow("suggest") << "suggest"
                             << "QWidget" << true << "explain";
    QTest::newRow("result") << "result"
                            << "QWidget" << false << "explain";
    QTest::newRow("favorites") << "favorites"
                               << "QWidget" << true << "";
    QTest::newRow("help") << "help"
                          << "QWidget" << true << "";
    QTest::newRow("drop") << "drop"
                          << "QLabel" << true << "";
  }

  void skeleton() {
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(bool, hidden);
    QFETCH(QString, parentView);
    MainWindow w;
    withViews(w);
    // The search runs through the whole window, so a size of 1 also proves that no other widget
    // uses the name. Lookups by name in the other tests depend on that.
    const auto found = w.findChildren<QWidget*>(id);
    QCOMPARE(found.size(), 1);
    QWidget* e = found.first();
    // inherits() accepts derived classes, so a row that says "QWidget" leaves the real type open.
    // The actual class name is printed when the check fails.
    QVERIFY2(e->inherits(type.toLatin1().constData()), e->metaObject()->className());
    QCOMPARE(e->isHidden(), hidden);
    // An empty parentView skips this check; it is used for the tabs, the language button, the
    // views themselves and the drop label.
    if (!parentView.isEmpty()) QVERIFY(w.view(parentView)->isAncestorOf(e));
    // Containers start empty; text fields start without text.
    if (id == QLatin1String("list") || id == QLatin1String("form") || id == QLatin1String("suggest") ||
        id == QLatin1String("result") || id == QLatin1String("favorites") || id == QLatin1String("help"))
      QCOMPARE(e->findChildren<QWidget*>().size(), 0);
    if (auto* line = qobject_cast<QLineEdit*>(e)) QVERIFY(line->text().isEmpty());
    if (auto* box = qobject_cast<QPlainTextEdit*>(e)) QVERIFY(box->toPlainText().isEmpty());
  }

  // No views are installed: the tabs, their pressed state and the view containers belong to the
  // bare window.
  void initialTabs() {
    MainWindow w;
    QCOMPARE(pressedTabs(w), QStringList{QStringLiteral("tab-build")});
    QCOMPARE(visibleViews(w), QStringList{QStringLiteral("build")});
    for (const char* id : {"tab-build", "tab-explain", "tab-favorites", "tab-help"})
      QVERIFY(w.findChild<QPushButton*>(QLatin1String(id))->isCheckable());
  }

  void texts_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("langButton");
    QTest::addColumn<QString>("searchPlaceholder");
    QTest::addColumn<QString>("searchName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("drop");
    QTest::newRow("fr") << "fr" << words({"Construire", "Taper / Expliquer", "Favoris", "Aide"}) << "English"
                        << "Que voulez-vous faire ? (copier, chercher…)"
                        << "Chercher une commande"
                        << "Tapez, collez ou glissez une commande"
                        << "Déposez la commande pour l'expliquer";
    QTest::newRow("en") << "en" << words({"Build", "Type / Explain", "Favorites", "Help"}) << "Français"
                        << "What do you want to do? (copy, search…)"
                        << "Search for a command"
                        << "Type, paste or drag a command"
                        << "Drop the command to explain it";
    // A stored code without texts of its own falls back to French. The language button still
    // offers English, as it does for "fr".
    QTest::newRow("de keeps French") << "de" << words({"Construire", "Taper / Expliquer", "Favoris", "Aide"})
                                     << "English"
                                     << "Que voulez-vous faire ? (copier, chercher…)"
                                     << "Chercher une commande"
                                     << "Tapez, collez ou glissez une commande"
                                     << "Déposez la commande pour l'expliquer";
  }

  void texts() {
    QFETCH(QString, lang);
    QFETCH(QStringList, tabs);
    // The language is set before the window is made, because the texts read below are those it is
    // built with.
    setStoredLanguage(lang);
    MainWindow w;
    withViews(w);
    QStringList shown;
    for (const char* id : {"tab-build", "tab-explain", "tab-favorites", "tab-help"})
      shown << withoutMnemonic(w.findChild<QPushButton*>(QLatin1String(id))->text());
    // The labels are compared without their mnemonics, so an access key can move to another letter
    // without touching the expected words.
    QCOMPARE(shown, tabs);
    QTEST(withoutMnemonic(w.findChild<QPushButton*>(QStringLiteral("lang"))->text()), "langButton");
    QTEST(search(w)->placeholderText(), "searchPlaceholder");
    QTEST(search(w)->accessibleName(), "searchName");
    QTEST(withoutMnemonic(w.findChild<QLabel*>(QStringLiteral("source-label"))->text()), "caption");
    QTEST(w.findChild<QLabel*>(QStringLiteral("drop"))->text(), "drop");
    QCOMPARE(source(w)->placeholderText(), QStringLiteral("tar -xzf archive.tar.gz"));
    // The property keeps the stored code itself, not the language of the texts: in the "de" row it
    // is "de" while all the captions above are French.
    QCOMPARE(w.property("lang").toString(), lang);
    // Everything is plain text: a label never interprets markup.
    for (auto* label : w.findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);
  }

  // The two numbers are the signals expected for one press of the tab. Building and explaining
  // announce nothing; the favourites and help tabs emit their opening signal.
  void tabSwitching_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("favoritesSignals");
    QTest::addColumn<int>("helpSignals");
    QTest::newRow("build") << "tab-build"
                           << "build" << 0 << 0;
    QTest::newRow("explain") << "tab-explain"
                             << "explain" << 0 << 0;
    QTest::newRow("favorites") << "tab-favorites"
                               << "favorites" << 1 << 0;
    QTest::newRow("help") << "tab-help"
                          << "help" << 0 << 1;
  }

  void tabSwitching() {
    QFETCH(QString, tab);
    QFETCH(QString, mode);
    QFETCH(int, favoritesSignals);
    QFETCH(int, helpSignals);
    MainWindow w;
    withViews(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy favorites(&w, &MainWindow::favoritesOpening);
    QSignalSpy help(&w, &MainWindow::helpOpening);
    // From every starting view, and twice in a row (a pressed tab stays pressed).
    for (const char* start : MainWindow::kModes) {
      // The start view is set before the spies are cleared, so a signal sent on the way to it is
      // not counted with those of the clicks.
      w.showMode(QLatin1String(start));
      favorites.clear();
      help.clear();
      // The second click falls on a tab that is already pressed. A plain checkable button would be
      // released by it, leaving no tab pressed, so both rounds make the same checks.
      for (int i = 0; i < 2; ++i) {
        w.findChild<QPushButton*>(tab)->click();
        QCOMPARE(visibleViews(w), QStringList{mode});
        QCOMPARE(pressedTabs(w), QStringList{QStringLiteral("tab-") + mode});
        QCOMPARE(w.mode(), mode);
      }
      // The Favoris and Aide views are rebuilt at every press of their tab.
      QCOMPARE(static_cast<int>(favorites.count()), 2 * favoritesSignals);
      // With two clicks per start view, the help row expects 2 * 1 = 2 signals and the other rows
      // 0. The second press of an open tab counts as much as the first.
      QCOMPARE(static_cast<int>(help.count()), 2 * helpSignals);
    }
    // Opening the Explain view puts the caret in its text box, so the user can type at once. This
    // needs the window to be really shown, hence the wait above.
    if (mode == QLatin1String("explain")) QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(source(w)));
  }

  // The window's keys, as a keyboard user presses them in the shown window.
  void keys() {
    MainWindow w;
    withViews(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy help(&w, &MainWindow::helpOpening);
    // The order of the table matters, as each press starts from the view the one before left.
    // Ctrl+4 opens help, the last tab, so Ctrl+PageDown goes round to build; later Ctrl+PageUp
    // from build goes round to help.
    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* mode;
    } presses[] = {
        {Qt::Key_2, Qt::ControlModifier, "explain"},
        {Qt::Key_1, Qt::ControlModifier, "build"},
        {Qt::Key_4, Qt::ControlModifier, "help"},
        {Qt::Key_PageDown, Qt::ControlModifier, "build"},
        {Qt::Key_PageDown, Qt::ControlModifier, "explain"},
        {Qt::Key_PageUp, Qt::ControlModifier, "build"},
        {Qt::Key_PageUp, Qt::ControlModifier, "help"},
        {Qt::Key_3, Qt::ControlModifier, "favorites"},
        {Qt::Key_F1, Qt::NoModifier, "help"},
    };
    for (const auto& p : presses) {
      // The key goes to the focused widget, as it would from a real keyboard, so a text box that
      // swallowed the shortcut would make this fail. The window receives it when nothing has the
      // focus.
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, p.key, p.modifiers);
      QCOMPARE(w.mode(), QLatin1String(p.mode));
      QCOMPARE(visibleViews(w), QStringList{QLatin1String(p.mode)});
    }
    // The three come from Ctrl+4, from Ctrl+PageUp going round from build, and from F1.
    QCOMPARE(static_cast<int>(help.count()), 3);  // Aide opens as its tab's click does
    // Ctrl+F: the shown view's search field, or its text box.
    w.showMode(QStringLiteral("build"));
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search(w)));
    w.showMode(QStringLiteral("explain"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(source(w)));
    // Ctrl+L switches the language, from the text box too; Ctrl+Q closes the window.
    QTest::keyClick(source(w), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(quillo::i18n::lang()), QStringLiteral("en"));
    // The focus is looked up again, because the language switch just before may have moved it or
    // replaced the widget that had it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(quillo::i18n::lang()), QStringLiteral("fr"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Q, Qt::ControlModifier);
    // Closing hides the window but does not delete it here: it is a local variable of the test and
    // is destroyed at its end.
    QVERIFY(!w.isVisible());
  }

  void showKeepsContent() {
    // Switching views rebuilds nothing: what the Build view holds is still there on return.
    MainWindow w;
    withViews(w);
    QWidget* list = w.view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("list"));
    // The search draws the list; then the list holds one line of the test's.
    search(w)->setText(QStringLiteral("copier"));
    // The marker goes in after the search text, since setting that text redraws the list and would
    // wipe it out. If a switch of views redrew the list, the single label counted below would be
    // gone or joined by others.
    clear(list);
    append(list, {h(Tag::p, {}, {raw(QStringLiteral("ligne"))})});
    w.showMode(QStringLiteral("help"));
    w.showMode(QStringLiteral("unknown"));
    // An unknown mode is ignored: the window stays on help instead of showing no view at all.
    QCOMPARE(w.mode(), QStringLiteral("help"));
    w.showMode(QStringLiteral("build"));
    QCOMPARE(list->findChildren<QLabel*>().size(), 1);
    QCOMPARE(search(w)->text(), QStringLiteral("copier"));
  }

  void selectionEntryPoint() {
    // No view is installed, so the window alone answers: it moves to the Explain view and emits
    // one signal. Reading the selection is left to whoever listens.
    MainWindow w;
    QSignalSpy asked(&w, &MainWindow::selectionRequested);
    w.quilloSelection();
    QCOMPARE(w.mode(), QStringLiteral("explain"));
    QCOMPARE(asked.count(), 1);
  }

  void saveButtonOpensFavorites() {
    MainWindow w;
    withViews(w);
    w.showMode(QStringLiteral("explain"));
    source(w)->setPlainText(QStringLiteral("ls -la"));
    QSignalSpy asked(&w, &MainWindow::newFavoriteRequested);
    // The button receives a function that returns the text, not the text itself, so it stays
    // independent of the Explain view.
    QPushButton* save = saveButton([&w] { return source(w)->toPlainText(); });
    // The button is placed in the result area, which gives it a parent inside the window and so an
    // owner that deletes it.
    append(w.view(QStringLiteral("explain"))->findChild<QWidget*>(QStringLiteral("result")), {save});
    QCOMPARE(withoutMnemonic(save->text()), QStringLiteral("Enregistrer"));
    save->click();
    QCOMPARE(w.mode(), QStringLiteral("favorites"));
    QCOMPARE(asked.count(), 1);
    // first() of the spy is the argument list of the first signal, and first() of that list is the
    // command to be saved.
    QCOMPARE(asked.first().first().toString(), QStringLiteral("ls -la"));
    // The Explain view is unchanged behind the Favoris view.
    w.findChild<QPushButton*>(QStringLiteral("tab-explain"))->click();
    QCOMPARE(source(w)->toPlainText(), QStringLiteral("ls -la"));
  }

  void languageSwitch_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("modeAfter");
    QTest::newRow("empty box: the same view") << ""
                                              << "help";
    QTest::newRow("command kept: the same view") << "rm -rf ./build"
                                                 << "help";
  }

  void languageSwitch() {
    QFETCH(QString, source);
    MainWindow w;
    withViews(w);
    QSignalSpy loaded(&w, &MainWindow::retranslated);
    // The class name is needed here: QFETCH has declared a local variable called source, which
    // hides the static function of the same name.
    WindowTest::source(w)->setPlainText(source);
    w.showMode(QStringLiteral("help"));
    w.findChild<QPushButton*>(QStringLiteral("lang"))->click();
    QCOMPARE(QString::fromStdString(quillo::i18n::lang()), QStringLiteral("en"));
    // The button must store the choice as well as apply it, or the next start would come back in
    // the old language.
    QCOMPARE(openSettings()->value(QStringLiteral("quillo.langue")).toString(), QStringLiteral("en"));
    // The signal may come from a later turn of the event loop, so it is waited for. The texts are
    // read after it.
    QTRY_COMPARE(loaded.count(), 1);
    // A single tab with this name shows that the switch left no old copy of the row beside the new
    // one.
    QCOMPARE(w.findChildren<QPushButton*>(QStringLiteral("tab-build")).size(), 1);
    QCOMPARE(withoutMnemonic(w.findChild<QPushButton*>(QStringLiteral("tab-build"))->text()), QStringLiteral("Build"));
    QCOMPARE(withoutMnemonic(w.findChild<QPushButton*>(QStringLiteral("lang"))->text()), QStringLiteral("Français"));
    QCOMPARE(WindowTest::source(w)->toPlainText(), source);
    QTEST(w.mode(), "modeAfter");
    // And back.
    w.findChild<QPushButton*>(QStringLiteral("lang"))->click();
    QCOMPARE(QString::fromStdString(quillo::i18n::lang()), QStringLiteral("fr"));
    QTRY_COMPARE(withoutMnemonic(w.findChild<QPushButton*>(QStringLiteral("tab-build"))->text()),
                 QStringLiteral("Construire"));
  }

  void commandListFollowsLanguage_data() {
    QTest::addColumn<bool>("outOfSight");
    QTest::newRow("list shown") << false;
    QTest::newRow("list out of sight") << true;
  }

  void commandListFollowsLanguage() {
    // The section titles and the rows of the whole list change language with the window, both
    // ways, whether the list is shown at the switch or only afterwards.
    QFETCH(bool, outOfSight);
    // The full program is used, and the list is filled from the catalogue. The French texts are
    // kept as the reference for the way back.
    Program p;
    MainWindow& w = p.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Each section's labels, then the name and summary of each of its rows, in the list's order.
    const auto shown = [&w] {
      QStringList out;
      // The sections are read in layout order, because findChildren() follows the order of the
      // object tree, which need not be the order on screen.
      QLayout* sections = w.view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("list"))->layout();
      for (int at = 0; at < sections->count(); ++at) {
        auto* d = qobject_cast<Details*>(sections->itemAt(at)->widget());
        // Layout entries that are not sections, such as spacers or other widgets, are skipped; the
        // cast also gives null for an entry without a widget.
        if (!d) continue;
        for (QLabel* label : d->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) out << label->text();
        for (QWidget* child : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
          for (QLabel* label : child->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            out << label->text();
        // Rows are items of a model, not widgets, so their texts cannot be found as labels. The
        // display text gives the name and DetailRole the summary; both are joined with a space
        // into one entry.
        for (auto* rows : d->body()->findChildren<RowList*>())
          for (int i = 0; i < rows->model()->rowCount(); ++i)
            out << rows->model()->index(i, 0).data().toString() + QLatin1Char(' ') +
                       rows->model()->index(i, 0).data(DetailRole).toString();
      }
      return out;
    };
    const QStringList french = shown();
    QVERIFY(french.contains(QStringLiteral("Fichiers et dossiers")));
    QVERIFY(french.contains(QStringLiteral("Recettes")));
    // The lower bound keeps the comparisons below from passing on a list that is empty or only
    // partly filled.
    QVERIFY(french.size() > 100);
    // Both buttons are looked up once and pressed again after the switch, which relies on the
    // window keeping the same button objects when it changes language.
    auto* lang = w.findChild<QPushButton*>(QStringLiteral("lang"));
    auto* build = w.findChild<QPushButton*>(QStringLiteral("tab-build"));
    // In this row the Build view is hidden at the moment of the switch, so its list has to be
    // brought up to date when the view comes back.
    if (outOfSight) w.findChild<QPushButton*>(QStringLiteral("tab-explain"))->click();
    lang->click();
    build->click();
    // The list may be redrawn after the click has returned, so one known English title is waited
    // for before the whole list is read.
    QTRY_VERIFY(shown().contains(QStringLiteral("Files and folders")));
    const QStringList english = shown();
    QVERIFY(english.contains(QStringLiteral("Recipes")));
    // The same sections and rows, most of their texts in English (command names stay as written).
    QCOMPARE(english.size(), french.size());
    qsizetype changed = 0;
    for (qsizetype i = 0; i < french.size(); ++i)
      if (english[i] != french[i]) ++changed;
    // Names such as tar are the same in both languages, so not all entries can differ. With 101
    // entries, 101 / 2 is 50 and at least 51 must have changed.
    QVERIFY2(changed > french.size() / 2, qPrintable(QString::number(changed)));
    // The way back starts from the help tab instead of the Explain tab, so two different views
    // take a turn in hiding the list.
    if (outOfSight) w.findChild<QPushButton*>(QStringLiteral("tab-help"))->click();
    lang->click();
    build->click();
    // The entire French list has to come back, entry for entry, not just one title.
    QTRY_COMPARE(shown(), french);
  }

  // The form column picks the branch that opens something; the focus column is the object name of
  // the widget that must have the focus before the switch and after it.
  void languageSwitchKeepsPlace_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("focus");
    QTest::newRow("command form") << "command"
                                  << "arg-files";
    QTest::newRow("recipe") << "recipe"
                            << "field-0";
    QTest::newRow("favourite form") << "favorite"
                                    << "fav-name";
    QTest::newRow("favourite sheet") << "sheet"
                                     << "field-0";
    QTest::newRow("form of an explained command") << "edit"
                                                  << "opt-f";
    QTest::newRow("explained text") << "text"
                                    << "source";
    QTest::newRow("command list, a section open and scrolled") << "list"
                                                               << "commands";
    QTest::newRow("favourites list, scrolled by itself") << "favlist"
                                                         << "tab-favorites";
    QTest::newRow("guide, clicked with the mouse") << "help"
                                                   << "lang";
  }

  void languageSwitchKeepsPlace() {
    // Whatever is open, the switch both ways rebuilds the window in the other language around the
    // same place: view, open form with its values, text and caret, focus.
    QFETCH(QString, form);
    QFETCH(QString, focus);
    Program p;
    MainWindow& w = p.window;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(p.viewOf<BuildView>("build"));
    BuildView* build = p.viewOf<BuildView>("build");
    auto* favorites = p.viewOf<FavoritesView>("favorites");
    // The part in double braces is a blank to fill in: it is what gives the step sheet its input
    // "field-0".
    const Favorite kept{QStringLiteral("Serveur"), QStringLiteral("ssh marie@{{serveur}}")};
    const auto explain = [&](const QString& text) {
      w.findChild<QPushButton*>(QStringLiteral("tab-explain"))->click();
      {
        // With signals blocked, the box does not start the view's own reaction to a text change.
        // The block ends with the inner braces, then sourceChanged() is called directly, once, so
        // that the explanation and its cards are there when the next line looks for them.
        const QSignalBlocker quiet(source(w));
        source(w)->setPlainText(text);
      }
      p.viewOf<ExplainView>("explain")->sourceChanged();
    };
    if (form == QLatin1String("command")) {
      // The record is dereferenced directly, so readlink has to be in the catalogue the engine was
      // built from.
      build->openForm(*build->engine().bashRecord("readlink"));
      // The argument holds two files, one on each line, so the comparison also shows that the line
      // break survives the switch.
      w.findChild<QPlainTextEdit*>(QStringLiteral("arg-files"))
          ->setPlainText(QStringLiteral("/usr/bin/python3\n~/lien"));
      w.findChild<QCheckBox*>(QStringLiteral("opt-f"))->setChecked(true);
    } else if (form == QLatin1String("recipe")) {
      QList<QAbstractButton*> recipes;
      for (auto* b : w.view(QStringLiteral("build"))->findChildren<QAbstractButton*>())
        if (hasClass(b, QStringLiteral("recipe"))) recipes << b;
      // The last recipe that asks for something.
      QVERIFY(recipes.size() > 1);
      QLineEdit* field = nullptr;
      // Recipes are tried from the last one backwards. One that asks for nothing shows no
      // "field-0", so the search goes on until a field appears or the list is used up; the check
      // below tells the two ends apart.
      while (!field && !recipes.isEmpty()) {
        recipes.takeLast()->click();
        field = w.findChild<QLineEdit*>(QStringLiteral("field-0"));
      }
      QVERIFY(field);
      field->setText(QStringLiteral("photos"));
    } else if (form == QLatin1String("favorite")) {
      // The favourites are stored before the tab is pressed, because the view is rebuilt from the
      // stored list at that press.
      QVERIFY(favorites->storeFavorites({kept}));
      w.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
      // The form is opened on the stored favourite and its name is changed without saving. The
      // switch has to keep both the new text and the link to the old entry, which the end of this
      // test relies on.
      favorites->editFavorite(kept, kept);
      w.findChild<QLineEdit*>(QStringLiteral("fav-name"))->setText(QStringLiteral("Serveur de test"));
    } else if (form == QLatin1String("sheet")) {
      w.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
      // The sheet is opened from the favourite value itself, so this branch does not need to store
      // it first.
      favorites->useFavorite(kept);
      w.findChild<QLineEdit*>(QStringLiteral("field-0"))->setText(QStringLiteral("example.org"));
    } else if (form == QLatin1String("edit")) {
      explain(QStringLiteral("cd /tmp && readlink -f lien"));
      // The last card's button: readlink's.
      const auto edits = w.view(QStringLiteral("explain"))->findChildren<QPushButton*>(QStringLiteral("part-edit"));
      QVERIFY(!edits.isEmpty());
      edits.last()->click();
      // The edit button must have opened the Build view's form for this very command; place() then
      // adds "editing" to what the switch has to keep.
      QCOMPARE(build->command()->name, std::string("readlink"));
      QVERIFY(build->editing());
    } else if (form == QLatin1String("text")) {
      explain(QStringLiteral("tar -xzf archive.tar.gz"));
      QTextCursor caret = source(w)->textCursor();
      // The anchor goes to 4 and the caret to 7, which selects "-xz" in "tar -xzf archive.tar.gz".
      // Anchor and caret differ, so losing the selection or turning it round would show.
      caret.setPosition(4);
      caret.setPosition(7, QTextCursor::KeepAnchor);
      // textCursor() returns a copy, so the changes take effect in the box when the cursor is set
      // back.
      source(w)->setTextCursor(caret);
    } else if (form == QLatin1String("favlist")) {
      // A list longer than the window, row 200 at its top.
      std::vector<Favorite> many;
      for (int i = 0; i < 500; ++i)
        many.push_back({QStringLiteral("Serveur %1").arg(i), QStringLiteral("ssh h%1").arg(i)});
      QVERIFY(favorites->storeFavorites(many));
      w.findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
      auto* rows = w.findChild<RowList*>(QStringLiteral("fav-list"));
      QVERIFY(rows);
      // Scrolling works once the list has laid out its rows. Row 200 having a rectangle that is
      // not empty is the sign for that.
      QTRY_VERIFY(!rows->visualRect(rows->model()->index(200, 0)).isEmpty());
      rows->scrollTo(rows->model()->index(200, 0), QAbstractItemView::PositionAtTop);
      QTRY_COMPARE(rows->indexAt(QPoint(1, 1)).row(), 200);
    } else if (form == QLatin1String("help")) {
      w.findChild<QPushButton*>(QStringLiteral("tab-help"))->click();
    } else if (form == QLatin1String("list")) {
      // The largest section, scrolled down to its middle, the focus on a row there.
      Details* largest = nullptr;
      RowList* rows = nullptr;
      // Looks through the lists of all sections for the one with the most rows. The comparison is
      // strict, so the first of several equal lists is kept.
      for (auto* d : w.view(QStringLiteral("build"))->findChildren<Details*>())
        for (auto* list : d->body()->findChildren<RowList*>())
          if (!rows || list->model()->rowCount() > rows->model()->rowCount()) {
            largest = d;
            rows = list;
          }
      // Row 10 is used below, so at least 11 rows are needed, numbered 0 to 10.
      QVERIFY(rows && rows->model()->rowCount() > 10);
      // The section must be open before its list is given the focus, since a widget inside a
      // hidden body cannot take it.
      largest->setOpen(true);
      rows->setCurrentIndex(rows->model()->index(10, 0));
      rows->setFocus(Qt::OtherFocusReason);
      auto* bar = w.findChild<QScrollArea*>(QStringLiteral("scroll"))->verticalScrollBar();
      // The scroll range grows when the opened section has been laid out, so a maximum above 0 is
      // waited for before half of it is taken.
      QTRY_VERIFY(bar->maximum() > 0);
      bar->setValue(bar->maximum() / 2);
      // A maximum of 1 would give 1 / 2 = 0, the top of the page, and the comparison would then
      // prove nothing about keeping the scroll position.
      QVERIFY(bar->value() > 0);
    }
    auto* lang = w.findChild<QPushButton*>(QStringLiteral("lang"));
    // The widget named `focus`: the one that has the focus when it has that name.
    QWidget* focused = QApplication::focusWidget();
    // A widget that already has the focus and the right name is kept. findChild() returns the
    // first match, which may be another list than the one a branch has just focused.
    if (!focus.isEmpty() && (!focused || focused->objectName() != focus)) focused = w.findChild<QWidget*>(focus);
    focused->setFocus(Qt::OtherFocusReason);
    // The class is remembered as well as the name, so that a widget of another kind under the same
    // name is not taken for the old one.
    const QString focusClass = QString::fromLatin1(focused->metaObject()->className());
    QTest::qWait(20);  // the new widgets are shown
    // Taken once, before the first switch. Both languages are compared with this same list, so a
    // small loss in the first round cannot become the reference of the second.
    const QStringList before = place(p);
    for (const char* next : {"en", "fr"}) {
      // A new spy is made in each round, so that its count starts from 0 and a signal of the
      // previous round is not mistaken for this one.
      QSignalSpy loaded(&w, &MainWindow::retranslated);
      // click() presses the button without moving the focus, so the focus of the open form can be
      // checked. The "lang" row uses a real mouse press instead, where the button itself is
      // expected to keep the focus.
      if (focus == QLatin1String("lang"))
        QTest::mouseClick(lang, Qt::LeftButton);
      else
        lang->click();
      QTRY_COMPARE(loaded.count(), 1);
      // What the old document had posted (layouts, deferred deletions) is handled by now.
      QTest::qWait(20);
      QCOMPARE(QString::fromStdString(quillo::i18n::lang()), QLatin1String(next));
      // The button is looked up again after each switch, because the pointer from before would be
      // unusable if the window had replaced it.
      lang = w.findChild<QPushButton*>(QStringLiteral("lang"));
      // The label names the language the next press leads to: "Français" while the window is in
      // English, "English" while it is in French.
      QCOMPARE(withoutMnemonic(lang->text()),
               QLatin1String(next) == QLatin1String("en") ? QStringLiteral("Français") : QStringLiteral("English"));
      // The favourites list scrolls by itself, apart from the page, and may reach its row a little
      // later than the rest, so its position is waited for before place() reads it.
      if (form == QLatin1String("favlist")) {
        auto* rows = w.findChild<RowList*>(QStringLiteral("fav-list"));
        QVERIFY(rows);
        QTRY_COMPARE(rows->indexAt(QPoint(1, 1)).row(), 200);
      }
      const QStringList after = place(p);
      // The lists are joined into one string each, so that a failure prints both places in full.
      QCOMPARE(after.join(QLatin1Char('|')), before.join(QLatin1Char('|')));
      QVERIFY2(after.contains(QStringLiteral("focus ") + focus), qPrintable(after.join(QLatin1Char('|'))));
      QCOMPARE(QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()), focusClass);
    }
    if (form == QLatin1String("favorite")) {
      // The favourite being edited is still the one a save replaces.
      w.findChild<QPushButton*>(QStringLiteral("fav-save"))->click();
      // One stored entry with the new name means that the save replaced the original. Had the link
      // to it been lost in the two switches, the edited favourite would have been added as a
      // second one.
      const std::vector<Favorite> stored = p.viewOf<FavoritesView>("favorites")->loadFavorites();
      QCOMPARE(stored.size(), std::size_t{1});
      QCOMPARE(stored.front().name, QStringLiteral("Serveur de test"));
    }
  }

  void focusedTabsShowTheirWholeLabel_data() {
    QTest::addColumn<QString>("lang");
    QTest::newRow("fr") << "fr";
    QTest::newRow("en") << "en";
  }

  void focusedTabsShowTheirWholeLabel() {
    // The focus frame takes room from the label: a focused tab, pressed or not, is wide enough for
    // its whole label, down to the window's minimum width.
    QFETCH(QString, lang);
    setStoredLanguage(lang);
    MainWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The smallest width is the hardest case, as the row has no spare room to share out.
    w.resize(w.minimumSize());
    for (const char* id : {"tab-build", "tab-explain", "tab-favorites", "tab-help", "lang"}) {
      auto* button = w.findChild<QPushButton*>(QLatin1String(id));
      // Each tab is measured first as it is, then pressed. The language button is not checkable
      // and gets the first round only; "tab-build" is pressed from the start, so both its rounds
      // measure the bold label.
      for (bool press : {false, true}) {
        if (press && !button->isCheckable()) continue;
        if (press) button->click();
        // The focus is set after the click, because pressing a tab can send the focus into the
        // view it opens.
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QTest::qWait(10);
        // Had the focus frame or the bold label made the row wider, the window would have grown,
        // and the measurement below would no longer be made at the smallest width.
        QCOMPARE(w.width(), w.minimumWidth());
        QVERIFY2(labelRoom(button) >= labelWidth(button),
                 qPrintable(QStringLiteral("%1%2: room %3 for a label of %4")
                                .arg(QLatin1String(id), press ? QStringLiteral(" pressed") : QString())
                                .arg(labelRoom(button))
                                .arg(labelWidth(button))));
      }
    }
  }

  // A width of 0 stands for the window's own minimum, which depends on the language and is known
  // only when the window exists.
  void tabRowStaysInPlace_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("width");
    QTest::newRow("fr, default width") << "fr" << 460;
    QTest::newRow("en, default width") << "en" << 460;
    QTest::newRow("fr, minimum width") << "fr" << 0;
    QTest::newRow("en, minimum width") << "en" << 0;
  }

  void tabRowStaysInPlace() {
    // With a category open the page scrolls; the tab row stays above it, on one line, whole.
    QFETCH(QString, lang);
    QFETCH(int, width);
    setStoredLanguage(lang);
    Program p;
    MainWindow& w = p.window;
    w.resize(width > 0 ? width : w.minimumWidth(), 820);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(p.viewOf<BuildView>("build"));
    // Opening the first section makes the page taller than the window, which is what brings up the
    // scroll bar waited for below.
    w.view(QStringLiteral("build"))->findChildren<Details*>().first()->setOpen(true);
    // The trailing underscore sets the button apart from the lang column that QFETCH has declared.
    auto* lang_ = w.findChild<QPushButton*>(QStringLiteral("lang"));
    lang_->setFocus(Qt::TabFocusReason);
    auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("scroll"));
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QWidget* nav = w.findChild<QWidget*>(QStringLiteral("nav"));
    // The row stays in place because it lies outside the scroll area, not because it is moved back
    // after scrolling.
    QVERIFY(!scroll->isAncestorOf(nav));
    // The rectangle is taken in window coordinates, so it can be compared with the scroll area's
    // position and with the row's own place after scrolling.
    const QRect row(nav->mapTo(&w, QPoint(0, 0)), nav->size());
    // QRect::bottom() is the last line inside the rectangle. A row at 0 with a height of 40 ends
    // at 39, so a page that starts at 40 passes.
    QVERIFY2(row.bottom() < scroll->mapTo(&w, QPoint(0, 0)).y(), "the row is above the page");
    QList<QPushButton*> buttons;
    for (const char* id : {"tab-build", "tab-explain", "tab-favorites", "tab-help", "lang"})
      buttons << w.findChild<QPushButton*>(QLatin1String(id));
    for (int i = 0; i < buttons.size(); ++i) {
      QPushButton* b = buttons[i];
      QVERIFY(b->isVisibleTo(&w));
      // One line: each button level with the first one.
      QVERIFY2(b->y() < buttons.first()->geometry().bottom() && b->geometry().bottom() > buttons.first()->y(),
               qPrintable(b->objectName()));
      // right() is the last column inside the button: at x 400 with a width of 60 it is 459, which
      // still fits a row 460 wide.
      QVERIFY2(b->x() >= 0 && b->geometry().right() < nav->width(), qPrintable(b->objectName()));
      // A button narrower than its size hint would have its label cut, even if it lies wholly
      // inside the row.
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
      // Neighbours must follow from left to right without sharing a column, in the order of the
      // list above.
      if (i > 0) QVERIFY2(buttons[i - 1]->geometry().right() < b->x(), qPrintable(b->objectName()));
    }
    // The page goes to its very end and pending events are handled, so a row that scrolled along
    // would have moved by now.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QCOMPARE(QRect(nav->mapTo(&w, QPoint(0, 0)), nav->size()), row);
  }

  // The tag is kept as a plain int in the table and cast back when the element is built. The word
  // has an English text, so a translated element shows "Copy" and the others keep "Copier".
  void translationRule_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("p is translated") << static_cast<int>(Tag::p) << "Copy";
    QTest::newRow("span is translated") << static_cast<int>(Tag::span) << "Copy";
    QTest::newRow("h2 is translated") << static_cast<int>(Tag::h2) << "Copy";
    QTest::newRow("button is translated") << static_cast<int>(Tag::button) << "Copy";
    QTest::newRow("label is translated") << static_cast<int>(Tag::label) << "Copy";
    QTest::newRow("code stays") << static_cast<int>(Tag::code) << "Copier";
    QTest::newRow("dt stays") << static_cast<int>(Tag::dt) << "Copier";
    QTest::newRow("h3 stays") << static_cast<int>(Tag::h3) << "Copier";
  }

  void translationRule() {
    QFETCH(int, tag);
    QFETCH(QString, expected);
    setStoredLanguage(QStringLiteral("en"));
    std::unique_ptr<QWidget> e(h(static_cast<Tag>(tag), {}, {"Copier"}));
    QString text;
    // Depending on the tag the builder makes a label or a button, so both casts are tried. If
    // neither fits, the text stays empty and the comparison fails.
    if (auto* label = qobject_cast<QLabel*>(e.get())) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(e.get())) text = button->text();
    QCOMPARE(text, expected);
    // A user's text equal to a French key is shown as typed, in every kind of element.
    std::unique_ptr<QWidget> r(h(static_cast<Tag>(tag), {}, {raw(QStringLiteral("Copier"))}));
    // raw() marks a text as the user's own, so it is not looked up even where the tag would
    // translate it. Command lines and favourite names need this.
    if (auto* label = qobject_cast<QLabel*>(r.get())) QCOMPARE(label->text(), QStringLiteral("Copier"));
    if (auto* button = qobject_cast<QAbstractButton*>(r.get())) QCOMPARE(button->text(), QStringLiteral("Copier"));
  }

  void builderChildrenAndProps() {
    setStoredLanguage(QStringLiteral("en"));
    // Nested lists are flattened one level, absent entries skipped, markup shown literally.
    std::unique_ptr<QWidget> p(
        h(Tag::p, {.id = QStringLiteral("x"), .cls = QStringLiteral("hint value")},
          {"Copier", nullptr, Children{Child(" "), Child(raw(QStringLiteral("<b>&amp;</b>"))), Child(nullptr)}}));
    auto* label = qobject_cast<QLabel*>(p.get());
    QVERIFY(label);
    // "Copier" becomes "Copy", the first null is skipped, then the nested list adds a space and
    // the raw text, and its own null adds nothing. The tags and the entity stay as they were
    // typed.
    QCOMPARE(label->text(), QStringLiteral("Copy <b>&amp;</b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->objectName(), QStringLiteral("x"));
    QVERIFY(hasClass(label, QStringLiteral("value")));
    // Class names are compared as whole words: "val" must not match the "value" given above.
    QVERIFY(!hasClass(label, QStringLiteral("val")));
    // The placeholder is translated; the accessible name is set as given.
    std::unique_ptr<QWidget> field(h(Tag::input, {.placeholder = QStringLiteral("Chercher une commande"),
                                                  .accessibleName = QStringLiteral("Chercher une commande"),
                                                  .value = QStringLiteral("ls")}));
    auto* line = qobject_cast<QLineEdit*>(field.get());
    QVERIFY(line);
    QCOMPARE(line->placeholderText(), QStringLiteral("Search for a command"));
    QCOMPARE(line->accessibleName(), QStringLiteral("Chercher une commande"));
    QCOMPARE(line->text(), QStringLiteral("ls"));
    // A block keeps its children in order; a click handler runs.
    int clicks = 0;
    // The plain pointer stays valid for the clicks below because the block built next takes the
    // button as its child and deletes it at the end of the test.
    QWidget* button = h(Tag::button, {.onClick = [&clicks] { ++clicks; }}, {"Enregistrer"});
    std::unique_ptr<QWidget> div(h(Tag::div, {}, {h(Tag::code, {}, {"ls"}), button}));
    // The code element is the one label of the block; the button keeps its text itself and adds
    // none.
    QCOMPARE(div->findChildren<QLabel*>().size(), 1);
    qobject_cast<QPushButton*>(button)->click();
    QCOMPARE(clicks, 1);
    QCOMPARE(qobject_cast<QPushButton*>(button)->text(), QStringLiteral("Save"));
  }

  void notices_data() {
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("level");
    QTest::newRow("danger") << int(quillo::Level::danger) << "danger";
    QTest::newRow("warn") << int(quillo::Level::warn) << "warn";
    QTest::newRow("info") << int(quillo::Level::info) << "info";
  }

  void notices() {
    QFETCH(int, grade);
    QFETCH(QString, level);
    setStoredLanguage(QStringLiteral("en"));
    // The notice is given the French text as a key and shows its translation. The grade becomes a
    // class name, which the style sheet can use to colour it.
    std::unique_ptr<QWidget> n(notice({static_cast<quillo::Level>(grade), "Copier"}));
    QVERIFY(hasClass(n.get(), QStringLiteral("notice")));
    QVERIFY(hasClass(n.get(), level));
    QCOMPARE(qobject_cast<QLabel*>(n.get())->text(), QStringLiteral("Copy"));
  }

  void details() {
    std::unique_ptr<QWidget> d(h(Tag::details, {.open = false}, {h(Tag::summary, {}, {"Aide"}), h(Tag::p, {}, {"x"})}));
    auto* section = qobject_cast<Details*>(d.get());
    QVERIFY(section);
    // isHidden() is used because the section has not been shown yet, when isVisible() would be
    // false for an open body too.
    QVERIFY(section->body()->isHidden());
    d->show();
    // The summary was built without an object name, so it is found by the "tag" property that the
    // builder leaves on it.
    QWidget* summary = nullptr;
    for (auto* c : d->findChildren<QWidget*>())
      if (c->property("tag").toString() == QLatin1String("summary")) summary = c;
    QVERIFY(summary);
    QTest::mouseClick(summary, Qt::LeftButton);
    QVERIFY(section->isOpen());
    QVERIFY(!section->body()->isHidden());
    // The mouse has just opened the section, so the space bar must close it again: both ways of
    // pressing toggle the same state.
    QTest::keyClick(summary, Qt::Key_Space);
    QVERIFY(!section->isOpen());
  }
};

// Creates the application object, which initTestCase() already needs for the style, and runs the
// private slots as tests. The moc output is included after it because the class with Q_OBJECT is
// declared in this source file, not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
