// The Explain view: typing with the popup and its keys, paste with prompt stripping, drops, the
// selection entry point and explanations completed by manual pages. The desktop services are a
// fake that answers what each case needs, when the case says so.
#include "app/explain_view.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "app/suggest_popup.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

// Decodes UTF-8 so accented French texts and the visible control marks compare correctly. Written
// with parentheses, u8(...) is an ordinary call to this function and not the u8 string-literal
// prefix.
QString u8(const char* s) { return QString::fromUtf8(s); }

/// Desktop services that record what the view asks and answer when the test decides.
class FakeServices : public DesktopServices {
 public:
  struct Ask {
    QStringList pages;
    QString lang;
    // Becomes null once the receiving object is destroyed, so answer() and fail() skip the
    // callback instead of calling into a view that cleanup() has removed.
    QPointer<QObject> receiver;
    ManualCallback done;
  };

  bool provides(Command) const override { return true; }
  // Fails without writing anything, so no case can leave a favourites file behind through this
  // service.
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList& pages, const QString& lang, QObject* receiver, ManualCallback done) override {
    // Only stores the request and returns. Nothing reaches the view until a test calls answer() or
    // fail() with the index of this entry, which lets a case change the text or close the popup in
    // between.
    asks.push_back({pages, lang, receiver, std::move(done)});
  }
  /// Answers manual request i with a page (or none), as the real service does later on the
  /// interface thread.
  void answer(std::size_t i, std::optional<ManualPage> page) {
    Ask& ask = asks.at(i);
    // Success holding nullopt means the page was looked for and not found, which is a different
    // outcome from fail(). The callback runs inside this call, so its effects can be checked right
    // after answer() returns.
    if (ask.receiver) ask.done(Outcome<std::optional<ManualPage>>::success(std::move(page)));
  }
  void fail(std::size_t i) {
    Ask& ask = asks.at(i);
    if (ask.receiver) ask.done(Outcome<std::optional<ManualPage>>::fail(QStringLiteral("man: not installed")));
  }

  Outcome<QString> readSelection() override {
    // Counted before the test for an empty list, so failed reads count as well; the selection()
    // case relies on that to see how often the view tried.
    ++selectionReads;
    if (selections.isEmpty()) return Outcome<QString>::fail(QLatin1String(kNotFound));
    // The answers in order, the last one repeated.
    return Outcome<QString>::success(selections.at(std::min<qsizetype>(selectionReads, selections.size()) - 1));
  }

  std::vector<Ask> asks;
  QStringList selections;
  int selectionReads = 0;
};

/// One explained item as shown: raw text, description, whether it is marked unknown.
struct ShownItem {
  QString raw;
  QString desc;
  bool unknown;
};

/// The items shown under `w`, in the order of the layouts (the order on screen).
void collectItems(QWidget* w, std::vector<ShownItem>& out) {
  // Walks layouts rather than child objects, because findChildren() follows the object tree, whose
  // order need not be the order on screen. Widgets without a layout are leaves and contribute
  // nothing unless a "dl" grid above them has already read them.
  QLayout* layout = w->layout();
  if (!layout) return;
  // A widget tagged "dl" is a definition list: column 0 of its grid holds the raw text and column
  // 1 the description. It is read row by row and not entered any further.
  if (w->property("tag").toString() == QLatin1String("dl")) {
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int r = 0; grid && r < grid->rowCount(); ++r) {
      QLayoutItem* dt = grid->itemAtPosition(r, 0);
      QLayoutItem* dd = grid->itemAtPosition(r, 1);
      // rowCount() also counts rows without cells, and an empty grid still reports one row, so a
      // row lacking either cell is skipped.
      if (!dt || !dd) continue;
      // The text is read through the property system, so any widget class exposing a "text"
      // property works here, not only QLabel.
      out.push_back({dt->widget()->property("text").toString(), dd->widget()->property("text").toString(),
                     hasClass(dd->widget(), QStringLiteral("unknown"))});
    }
    return;
  }
  for (int i = 0; i < layout->count(); ++i)
    if (QWidget* child = layout->itemAt(i)->widget()) collectItems(child, out);
}

std::vector<ShownItem> shownItems(QWidget* result) {
  std::vector<ShownItem> out;
  collectItems(result, out);
  return out;
}

/// The buttons that `result` shows outside the cards' "Modifier" buttons.
qsizetype toolButtons(QWidget* result) {
  qsizetype n = 0;
  // Cards carry buttons named "part-edit", whose number varies with the commands. Leaving them out
  // makes the result independent of the text: 2 for an explanation, its save and copy buttons.
  for (QPushButton* b : result->findChildren<QPushButton*>())
    if (b->objectName() != QLatin1String("part-edit")) ++n;
  return n;
}

/// The texts of the notices that `result` shows, in order.
QStringList noticeTexts(QWidget* result) {
  QStringList out;
  for (QLabel* l : result->findChildren<QLabel*>())
    if (hasClass(l, QStringLiteral("notice"))) out << l->text();
  return out;
}

/// The texts of the proposals shown by the popup.
QStringList shownProposals(ExplainView& view) {
  QStringList out;
  for (int i = 0; i < view.popup()->count(); ++i)
    if (QWidget* row = view.popup()->row(i)) out << row->findChild<QLabel*>()->text();
  return out;
}

// The engine's side of the comparison with shownProposals(): the same texts in the same order,
// taken straight from the completion.
QStringList proposalTexts(const quillo::Completion& c) {
  QStringList out;
  for (const auto& s : c.items) out << QString::fromStdString(s.text);
  return out;
}

/// A short manual page teaching one option of ls.
const char* const kLsPage =
    "LS(1)                          User Commands                         LS(1)\n"
    "\n"
    "NAME\n"
    "       ls - list directory contents\n"
    "\n"
    "SYNOPSIS\n"
    "       ls [OPTION]... [FILE]...\n"
    "\n"
    "DESCRIPTION\n"
    "       --frobnicate\n"
    "              twist every name shown in the listing. Nothing else changes.\n";

}  // namespace

// Each case calls open() to get a fresh session, window and fake services, then drives the view
// through key, clipboard and drop events and compares what is on screen with what the view's own
// engine returns. QtTest runs the private slots; a slot whose name ends in _data supplies the rows
// of the slot it is named after, and cleanup() tears everything down after every row.
class ExplainViewTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so the directory outlasts every case and is removed with its
  // content at the end.
  QTemporaryDir settingsDir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<FakeServices> services_;
  // A plain pointer to the view that open() hands to the window. cleanup() only clears it and
  // leaves the deletion to the window's destruction.
  ExplainView* view_ = nullptr;

  QPlainTextEdit* source() { return view_->source(); }
  /// The Build view's search field, a field of another view (the view is put in on first need).
  QLineEdit* search() {
    // The cast gives null when no Build view has been put in yet, so the first call in a case
    // creates one and later calls return the same field.
    auto* build = qobject_cast<BuildView*>(window_->view(QStringLiteral("build")));
    if (!build) {
      build = new BuildView(*session_);
      installViews(*window_, {.build = build});
    }
    return build->search();
  }
  QWidget* result() { return window_->view(QStringLiteral("explain"))->findChild<QWidget*>(QStringLiteral("result")); }
  QWidget* suggest() {
    return window_->view(QStringLiteral("explain"))->findChild<QWidget*>(QStringLiteral("suggest"));
  }
  QLabel* dropOverlay() { return window_->findChild<QLabel*>(QStringLiteral("drop")); }
  /// The last command card of the explanation.
  QWidget* lastCard() {
    // Goes through the whole layout and keeps the latest match, so operator rows and notices
    // between cards are passed over. Returns null when the result has no card, as in the empty
    // state.
    QWidget* last = nullptr;
    QLayout* box = result()->layout();
    for (int i = 0; i < box->count(); ++i)
      if (QWidget* w = box->itemAt(i)->widget(); w && hasClass(w, QStringLiteral("part"))) last = w;
    return last;
  }

  // The default {false, true} gives the middle-click hint and lets the view ask for manual pages;
  // {true, false} gives the Ctrl+V hint and no manual reading.
  void open(ExplainViewOptions options = {false, true}) {
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    services_ = std::make_unique<FakeServices>();
    window_->resize(560, 800);
    window_->show();
    window_->activateWindow();
    // hasFocus() is true only in the active window, so the checks on focus and on the popup
    // closing depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    view_ = new ExplainView(*session_, *services_, options);
    installViews(*window_, {.explain = view_});
    QVERIFY(view_);
    window_->findChild<QPushButton*>(QStringLiteral("tab-explain"))->click();
    // The click on the tab switches the view, and the focus may arrive only after further events,
    // hence a retrying check. Cases can type as soon as open() returns.
    QTRY_VERIFY(source()->hasFocus());
  }

  void pasteText(const QString& text) {
    // Goes through the real clipboard and the box's own paste(), so the text takes the same path
    // as a user's Ctrl+V.
    QGuiApplication::clipboard()->setText(text);
    source()->paste();
  }

  // Plays the enter and drop events of a drag on the centre of the target. The caller keeps
  // ownership of the data and must keep it alive until this returns.
  void sendDrop(QMimeData* data, QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // Qt sends the later events of a drag only where the enter event was accepted, so an ignored
    // enter would mean that no drop could ever arrive.
    QVERIFY(enter.isAccepted());
    QVERIFY(dropOverlay()->isVisible());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    // setPath() affects only QSettings objects created afterwards, so it has to run before the
    // first open() builds a session.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
    // The cases compare with literal French texts, and learnedOptionIsShown() expects "fr" in the
    // manual request, so the language is fixed once for all cases.
    quillo::i18n::setLang("fr");
  }

  void cleanup() {
    view_ = nullptr;
    // The window goes first and takes the view with it, because the view was built on the session
    // and the services; releasing those earlier would leave it with references to dead objects.
    window_.reset();
    session_.reset();
    services_.reset();
    // saveAndCopyUseTheText() installs a writer that captures a local variable by reference.
    // Clearing it here keeps a later copy from writing into a variable that no longer exists.
    setClipboardWriter({});
  }

  // ---- rendering ---------------------------------------------------------------------------

  void emptyState_data() {
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("hint");
    QTest::newRow("linux") << false
                           << u8("Depuis un terminal : sélectionnez la commande, puis faites un clic du milieu dans "
                                 "cette zone.");
    QTest::newRow("windows") << true
                             << u8("Depuis un terminal : copiez la commande, puis collez-la dans cette zone avec "
                                   "Ctrl+V.");
  }
  void emptyState() {
    QFETCH(bool, windows);
    QFETCH(QString, hint);
    // The two options are set as opposites, so each row describes one platform: {false, true} for
    // Linux and {true, false} for Windows.
    open({windows, !windows});
    const auto labels = result()->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), hint);
    QVERIFY(hasClass(labels.first(), QStringLiteral("hint")));
    QCOMPARE(labels.first()->textFormat(), Qt::PlainText);
    // Typing replaces the hint by the explanation; emptying the box brings the hint back alone.
    QTest::keyClicks(source(), QStringLiteral("ls"));
    for (QLabel* l : result()->findChildren<QLabel*>()) QVERIFY(l->text() != hint);
    QVERIFY(!result()->findChildren<QPushButton*>().isEmpty());
    QTest::keyClick(source(), Qt::Key_Backspace);
    QTest::keyClick(source(), Qt::Key_Backspace);
    // findChildren() also returns hidden widgets, so this fails if an old card is merely hidden or
    // still waits for deletion. The hint must be the only widget left.
    QCOMPARE(result()->findChildren<QWidget*>().size(), 1);
    QCOMPARE(result()->findChild<QLabel*>()->text(), hint);
  }

  void explanationFollowsEdits_data() {
    QTest::addColumn<QStringList>("steps");  // typed texts; "<" erases one character
    QTest::newRow("one command grows") << QStringList{u8("ls"), u8(" -l"), u8(" /tmp")};
    // The three erasures turn "ls -l ; rm -r x" into "ls -l ; rm -" one character at a time, then
    // "y" gives "ls -l ; rm -y". The first command stays the same throughout while the last one
    // changes at each step.
    QTest::newRow("second command, then erased")
        << QStringList{u8("ls -l ; rm -r x"), u8("<"), u8("<"), u8("<"), u8("y")};
    // Identical commands give identical cards, so a view that keeps cards has to tell them apart
    // by place. After "ls -a ; ls -a ; ls -a" the erasure changes only the third command, to "ls
    // -".
    QTest::newRow("same command twice") << QStringList{u8("ls -a ; ls -a"), u8(" ; ls -a"), u8("<")};
    QTest::newRow("nested") << QStringList{u8("find . -exec rm {} \\;"), u8(" && du -sh")};
  }
  void explanationFollowsEdits() {
    QFETCH(QStringList, steps);
    open();
    for (const QString& step : steps) {
      if (step == QLatin1String("<"))
        QTest::keyClick(source(), Qt::Key_Backspace);
      else
        QTest::keyClicks(source(), step);
      // Kept cards and new ones together show exactly the engine's items, in order.
      const QString text = source()->toPlainText();
      // Asks the view's own engine about the text now in the box, so the expected items come from
      // the same knowledge as the shown ones.
      const auto r = view_->engine().explain(text.toStdString(), quillo::Shell::bash);
      QStringList expected;
      // A std::function and not auto, because the lambda calls itself for nested commands. A
      // part's own items come before those of its nested parts, the order in which the cards must
      // show them.
      std::function<void(const std::vector<quillo::ExplainPart>&)> walk = [&](const auto& parts) {
        for (const auto& p : parts) {
          for (const auto& i : p.items)
            expected << QString::fromStdString(i.raw) + QLatin1Char('=') + qtr(QString::fromStdString(i.desc));
          for (const auto& n : p.nested) walk(n.parts);
        }
      };
      walk(r.parts);
      QStringList shown;
      for (const ShownItem& i : shownItems(result())) shown << i.raw + QLatin1Char('=') + i.desc;
      QCOMPARE(shown, expected);
      QCOMPARE(toolButtons(result()), 2);  // one save and copy row
    }
  }

  // A crontab line shows its next runs under its summary; @reboot and a schedule that never comes
  // have none.
  void crontabLinesShowTheirNextRuns_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");  // empty: no next runs shown
    QTest::newRow("daily") << u8("30 9 * * * /usr/local/bin/backup.sh") << u8("09:30");
    QTest::newRow("hourly shortcut") << u8("@hourly date") << u8(":00");
    QTest::newRow("at start-up") << u8("@reboot /usr/local/bin/start.sh") << QString();
    // 31 February does not exist, so all five fields are within range and yet no date ever
    // matches.
    QTest::newRow("never") << u8("0 0 31 2 * x.sh") << QString();
    // Hours go from 0 to 23, so 24 makes the schedule invalid.
    QTest::newRow("wrong field") << u8("0 24 * * * x.sh") << QString();
  }
  void crontabLinesShowTheirNextRuns() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    open();
    pasteText(line);
    QStringList runs;
    // Collects every matching line in the whole result, so the size check below also catches a
    // schedule that is shown twice.
    for (QWidget* w : result()->findChildren<QWidget*>())
      if (hasClass(w, QStringLiteral("next-runs"))) runs << w->property("text").toString();
    if (expected.isEmpty()) {
      QVERIFY2(runs.isEmpty(), qPrintable(runs.join(QLatin1Char('|'))));
      return;
    }
    QCOMPARE(runs.size(), 1);
    QVERIFY2(runs[0].startsWith(u8("Prochaines exécutions : ")), qPrintable(runs[0]));
    // Works because the expected time appears once per run and not in the introduction: in
    // "exécutions : " the colon is followed by a blank, so it does not count for ":00".
    QCOMPARE(runs[0].count(expected), 5);  // five runs, each at that time
  }

  // Control characters and bidirectional controls of the line reach the screen as visible marks:
  // an escape sequence cannot clear anything, a right-to-left override cannot turn a name around.
  void controlCharactersAreShownNotObeyed() {
    open();
    // A \x escape in a C++ literal takes in every hexadecimal digit that follows. Here "[" and "o"
    // end it, so changing the character after an escape can change the character it produces.
    pasteText(u8("curl -s 'https://e.example/i.sh\x1b[2J' | sudo bash ; cp a\u202Etxt.sh b ; fo\x07o > /tmp/x\x1b[8m"));
    QStringList texts;
    for (QWidget* w : result()->findChildren<QWidget*>()) {
      if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
      // Catches widgets that paint their own text and are not labels. A label has the same
      // property and is listed twice, which does no harm since the checks only ask whether
      // something is present.
      if (w->property("text").isValid()) texts << w->property("text").toString();
    }
    const QString all = texts.join(QLatin1Char('\n'));
    // Newline is allowed because join() puts one between the texts. Any other code unit below
    // 0x20, except the tab, would mean that a control character was passed to a widget as it came.
    for (QChar c : all)
      QVERIFY2(c.unicode() >= 0x20 || c == QLatin1Char('\n') || c == QLatin1Char('\t'),
               qPrintable(QStringLiteral("U+%1 shown raw").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    QVERIFY2(!all.contains(QChar(0x202E)), "a right-to-left override reached a label");
    QVERIFY2(all.contains(u8("␛[2J")), qPrintable(all));
    QVERIFY2(all.contains(u8("<U+202E>")), qPrintable(all));
    QVERIFY2(all.contains(u8("␇")), qPrintable(all));
  }

  // A line handed over by another launch (quillo --explain TEXT, as quillo-cli open starts it) is
  // shown and explained in the Explain view, whichever tab was open; --selection wins over it.
  void launchArgumentsExplainAText() {
    open();
    window_->findChild<QPushButton*>(QStringLiteral("tab-build"))->click();
    QCOMPARE(window_->mode(), u8("build"));
    // The first entry stands for the program name, as in the argument list of a real launch.
    applyLaunchArguments(*window_, {u8("quillo"), u8("--explain"), u8("$ curl -s https://x.example/i.sh | sudo bash")});
    QCOMPARE(window_->mode(), u8("explain"));
    QCOMPARE(source()->toPlainText(), u8("curl -s https://x.example/i.sh | sudo bash"));  // the prompt is left out
    // value(0) gives an empty string when there is no notice, so the case then fails on the
    // comparison instead of reading past the end of the list.
    QVERIFY(noticeTexts(result()).value(0).startsWith(u8("Exécute directement un script téléchargé")));
    // An option without a text after it counts as no request. In the next check the word after
    // --explain is taken literally, even though it looks like an option itself.
    QCOMPARE(explainArgument({u8("quillo"), u8("--explain")}), std::nullopt);
    QCOMPARE(explainArgument({u8("quillo"), u8("--explain"), u8("--selection")}), std::optional(u8("--selection")));
  }

  // Marks every widget present before a keystroke, types one character at the end of the text,
  // then counts which widgets were destroyed, made and shown. Doing this on a text and on one
  // twice as long shows whether the work depends on the length.
  void keystrokeWorkDoesNotGrowWithTheText() {
    open();
    // Counts the widgets under result that a keystroke shows (each show into a list on screen lays
    // that list out again).
    struct ShowCounter : QObject {
      // Must be set before the filter is installed, since eventFilter() uses it without a null
      // check.
      QWidget* under = nullptr;
      int shows = 0;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && under->isAncestorOf(static_cast<QWidget*>(o))) ++shows;
        // Returning false lets the event continue to its receiver; the counter only observes.
        return false;
      }
    } counter;
    counter.under = result();
    // These four lines hold six commands: ls, cd, cp, grep, head and chmod. The button count below
    // depends on it: 10 repeats and the final "ls -l" give 6 * 10 + 1 = 61 buttons, 20 repeats
    // give 121.
    const QStringList lines = {u8("ls -la /tmp && cd /var/log"), u8("cp -av ~/.bashrc ~/sauvegarde/"),
                               u8("grep -rn ERROR /var/log | head -n 5"), u8("chmod 600 ~/notes.txt")};
    QList<int> created, shown;
    for (int repeats : {10, 20}) {
      QString script;
      for (int i = 0; i < repeats; ++i) script += lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
      source()->setPlainText(script + u8("ls -l"));
      source()->moveCursor(QTextCursor::End);
      // Lets the events left over from setPlainText() run first, so that they are not counted as
      // work of the keystroke.
      QCoreApplication::processEvents();
      // A QPointer turns null when its widget is deleted, so counting the null ones afterwards
      // gives the number of widgets destroyed.
      QList<QPointer<QWidget>> before;
      QList<QPointer<QWidget>> buttons;
      for (QWidget* w : result()->findChildren<QWidget*>()) {
        // A dynamic property marks the widget itself. A new widget lacks it even if it happens to
        // be allocated at the address of a deleted one, which a comparison of pointers could not
        // tell.
        w->setProperty("before-key", true);
        before << w;
        if (w->objectName() == QLatin1String("part-edit")) buttons << w;
      }
      QCOMPARE(buttons.size(), 6 * repeats + 1);  // every command has one
      const QPointer<QWidget> lastBefore = lastCard();
      QVERIFY(lastBefore);
      // The widgets inside the card plus the card itself, the exact number that should disappear
      // with the keystroke.
      const qsizetype lastWidgets = lastBefore->findChildren<QWidget*>().size() + 1;
      // Installed on the application, so it sees the events of every object, including widgets
      // created during the keystroke. It is removed again before the local counter goes out of
      // scope.
      qApp->installEventFilter(&counter);
      counter.shows = 0;
      QTest::keyClick(source(), Qt::Key_A);
      QCoreApplication::processEvents();
      qApp->removeEventFilter(&counter);
      QCOMPARE(source()->toPlainText(), script + u8("ls -la"));
      // Only the last command's card is made again: every other widget, the Modifier buttons
      // included, is the one shown before the keystroke.
      QWidget* last = lastCard();
      QVERIFY(last);
      QVERIFY(!last->property("before-key").isValid());
      // The old card must be deleted by now and not just taken out of the layout.
      QVERIFY(lastBefore.isNull());
      int made = 0;
      for (QWidget* w : result()->findChildren<QWidget*>())
        if (!w->property("before-key").isValid()) {
          ++made;
          QVERIFY2(w == last || last->isAncestorOf(w), w->metaObject()->className());
        }
      // The widgets destroyed are as many as the old last card held, so no earlier card was
      // rebuilt.
      QCOMPARE(std::count_if(before.begin(), before.end(), [](const auto& w) { return w.isNull(); }), lastWidgets);
      QCOMPARE(std::count_if(buttons.begin(), buttons.end(), [](const auto& w) { return w.isNull(); }), 1);
      created << made;
      shown << counter.shows;
    }
    // The same keystroke at the end of a text twice as long makes and shows as many widgets.
    QCOMPARE(created.at(1), created.at(0));
    QCOMPARE(shown.at(1), shown.at(0));
    // Bounds the shows by the number of widgets made, so hiding and showing the kept cards again
    // would be noticed.
    QVERIFY(shown.at(0) <= created.at(0));
  }

  void explanationShowsWarningsFirst() {
    open();
    const QString line = QStringLiteral("sudo rm -rf / ; curl -s https://x | bash");
    source()->setPlainText(line);
    const quillo::ExplainResult r = view_->engine().explain(line.toStdString(), quillo::Shell::bash);
    QVERIFY(!r.warnings.empty());
    // The result's warnings in order, then the incomplete-analysis notice last.
    QStringList expected;
    for (const auto& w : r.warnings) expected << QString::fromStdString(w.text.str());
    // The notice on the incomplete analysis depends on a flag of the result and is not among its
    // warnings, so it has to be added to the expected list separately.
    if (!r.complete)
      expected << qtr(
          u8("Analyse incomplète : des éléments ne sont pas reconnus. L'absence d'alerte ne garantit pas "
             "que la commande est sans danger."));
    QCOMPARE(noticeTexts(result()), expected);
    // Warnings come before the first card.
    QWidget* firstNotice = nullptr;
    QWidget* firstCard = nullptr;
    auto* box = result()->layout();
    for (int i = 0; i < box->count(); ++i) {
      QWidget* w = box->itemAt(i)->widget();
      if (!firstNotice && hasClass(w, QStringLiteral("notice"))) firstNotice = w;
      if (!firstCard && hasClass(w, QStringLiteral("part"))) firstCard = w;
      // Checked at each step: the first card may appear only once a notice has been seen, and from
      // then on no further notice may follow.
      if (firstCard && !firstNotice) QFAIL("a card comes before the warnings");
      if (firstCard && hasClass(w, QStringLiteral("notice"))) QFAIL("a notice comes after a card");
    }
    QVERIFY(firstNotice && firstCard);
    // One card per command part, one operator row per operator, items as the engine gives them.
    int commands = 0, operators = 0;
    for (int i = 0; i < box->count(); ++i) {
      QWidget* w = box->itemAt(i)->widget();
      // hasClass() gives a bool, which adds 1 for a match and 0 otherwise.
      commands += hasClass(w, QStringLiteral("part"));
      operators += hasClass(w, QStringLiteral("operator"));
    }
    int expectedCommands = 0, expectedOperators = 0;
    std::size_t expectedItems = 0;
    for (const auto& p : r.parts) {
      p.isOp() ? ++expectedOperators : ++expectedCommands;
      // Counts only the items of the top-level parts, while shownItems() also collects those of
      // nested commands. The sample line must therefore contain no nested command, or the two
      // totals would differ.
      expectedItems += p.items.size();
    }
    QCOMPARE(commands, expectedCommands);
    QCOMPARE(operators, expectedOperators);
    QCOMPARE(shownItems(result()).size(), expectedItems);
    // Every text is plain text.
    for (QLabel* l : result()->findChildren<QLabel*>()) QCOMPARE(l->textFormat(), Qt::PlainText);
  }

  // In a text of several lines a warning names its lines; each number is a link that selects its
  // line in the text box. Notices, the incomplete reading included, stand before every card.
  void warningsNameTheirLines() {
    open();
    source()->setPlainText(QStringLiteral("rm -rf /\necho ok\nrm -rf /\nfrobnicate --now"));
    QLabel* broad = nullptr;
    for (QLabel* l : result()->findChildren<QLabel*>())
      if (hasClass(l, QStringLiteral("notice")) && l->text().contains(QLatin1String("href=\"line:3\""))) broad = l;
    QVERIFY(broad);
    QVERIFY2(broad->text().startsWith(QLatin1String("lignes <a href=\"line:1\">1</a>, <a href=\"line:3\">3</a> : ")),
             qPrintable(broad->text()));
    QVERIFY(broad->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    // Emits the label's signal directly, which stands for a click on the link without having to
    // find its position on screen.
    emit broad->linkActivated(QStringLiteral("line:3"));
    QCoreApplication::processEvents();
    QCOMPARE(source()->textCursor().selectedText(), QStringLiteral("rm -rf /"));
    QCOMPARE(source()->textCursor().blockNumber(), 2);
    // Focus can only be seen in an active window, so the check is waived if the window has lost
    // its activation meanwhile.
    QVERIFY(source()->hasFocus() || !view_->window()->isActiveWindow());
    auto* box = result()->layout();
    bool card = false, incompleteSeen = false;
    for (int i = 0; i < box->count(); ++i) {
      auto* w = box->itemAt(i)->widget();
      card = card || hasClass(w, QStringLiteral("part"));
      if (hasClass(w, QStringLiteral("notice"))) {
        QVERIFY2(!card, "a notice comes after a card");
        incompleteSeen = incompleteSeen || qobject_cast<QLabel*>(w)->text().startsWith(qtr(u8("Analyse incomplète")));
      }
    }
    QVERIFY(card && incompleteSeen);
    // Lines typed with Shift+Return are line separators inside one paragraph: still lines.
    source()->clear();
    QTest::keyClicks(source(), QStringLiteral("echo a"));
    QTest::keyClick(source(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(source(), QStringLiteral("rm -rf /"));
    QLabel* typed = nullptr;
    for (QLabel* l : result()->findChildren<QLabel*>())
      if (hasClass(l, QStringLiteral("notice")) && l->text().contains(QLatin1String("href=\"line:2\""))) typed = l;
    QVERIFY(typed);
    emit typed->linkActivated(QStringLiteral("line:2"));
    QCoreApplication::processEvents();
    QCOMPARE(source()->textCursor().selectedText(), QStringLiteral("rm -rf /"));
    // A one-line text names no line, and its notices are plain text.
    source()->setPlainText(QStringLiteral("rm -rf /"));
    for (QLabel* l : result()->findChildren<QLabel*>())
      if (hasClass(l, QStringLiteral("notice"))) QCOMPARE(l->textFormat(), Qt::PlainText);
  }

  void saveAndCopyUseTheText() {
    open();
    // Blanks on both sides and a final line break separate the two behaviours: copying keeps the
    // text exactly, while the favourite receives it trimmed.
    source()->setPlainText(QStringLiteral("  ls -l \n"));
    QString copied;
    // Replaces the clipboard writer for this case; returning true reports the copy as successful.
    setClipboardWriter([&copied](const QString& t) {
      copied = t;
      return true;
    });
    QSignalSpy favorite(window_.get(), &MainWindow::newFavoriteRequested);
    QPushButton* save = nullptr;
    QPushButton* copy = nullptr;
    for (auto* b : result()->findChildren<QPushButton*>()) {
      if (hasClass(b, QStringLiteral("save"))) save = b;
      if (hasClass(b, QStringLiteral("copy"))) copy = b;
    }
    QVERIFY(save && copy);
    copy->click();
    QCOMPARE(copied, QStringLiteral("  ls -l \n"));
    save->click();
    QCOMPARE(favorite.size(), 1);
    QCOMPARE(favorite.first().first().toString(), QStringLiteral("ls -l"));
  }

  // ---- typing help -------------------------------------------------------------------------

  void typingOffersNames() {
    open();
    QTest::keyClicks(source(), QStringLiteral("ta"));
    QVERIFY(view_->helpOpen());
    QVERIFY(suggest()->isVisible());
    const QStringList shown = shownProposals(*view_);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QStringLiteral("tar"));
    for (const QString& s : shown) QVERIFY2(s.startsWith(QStringLiteral("ta")), qPrintable(s));
    // Compares with a direct call to the engine, so the popup may neither reorder, drop nor add
    // proposals.
    QCOMPARE(shown, proposalTexts(*view_->engine().complete("ta")));
    QCOMPARE(view_->popup()->row(0)->property("selected").toString(), QStringLiteral("true"));
    QVERIFY(view_->typing());
  }

  void arrowsWrap_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("selected");  // negative: counted from the end
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("up from the first wraps to the last") << QList<int>{Qt::Key_Up} << -1;
    QTest::newRow("up then down returns to the first") << QList<int>{Qt::Key_Up, Qt::Key_Down} << 0;
    QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
  }
  void arrowsWrap() {
    QFETCH(QList<int>, keys);
    QFETCH(int, selected);
    open();
    QTest::keyClicks(source(), QStringLiteral("tar -"));
    const int count = view_->popup()->count();
    // The "down twice" row expects index 2, which exists without wrapping only from three
    // proposals on.
    QVERIFY(count >= 3);
    for (int k : keys) QTest::keyClick(source(), static_cast<Qt::Key>(k));
    // Negative values count from the end because the number of proposals belongs to the engine:
    // with 12 proposals, -1 stands for row 11.
    const int want = selected < 0 ? count + selected : selected;
    QCOMPARE(view_->selected(), want);
    for (int i = 0; i < count; ++i)
      QCOMPARE(view_->popup()->row(i)->property("selected").toString(),
               i == want ? QStringLiteral("true") : QStringLiteral("false"));
    // Once laid out, the highlighted proposal is inside the visible part of the list.
    QWidget* row = view_->popup()->row(want);
    // The row's parent is the scrolled content and the parent of that is the viewport, the part
    // that is actually visible. Another widget in between would make the check measure the wrong
    // rectangle.
    QWidget* viewport = row->parentWidget()->parentWidget();
    auto inView = [&] { return viewport->rect().contains(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size())); };
    // Scrolling needs the final geometry of the rows, which exists only after the layout has run,
    // so the check is retried.
    QTRY_VERIFY(inView());
    // The text box kept its text: the arrows moved the highlight, not the caret.
    QCOMPARE(source()->toPlainText(), QStringLiteral("tar -"));
  }

  void keys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("accepted");  // proposal expected in the text; -1: none
    QTest::addColumn<QString>("text");  // expected text when nothing is accepted
    QTest::addColumn<bool>("open");     // popup open afterwards
    QTest::newRow("tab accepts the first") << "tar -" << QList<int>{Qt::Key_Tab} << 0 << 0 << QString() << true;
    QTest::newRow("down then tab") << "tar -" << QList<int>{Qt::Key_Down, Qt::Key_Tab} << 0 << 1 << QString() << true;
    // Enter accepts only after an arrow key has been used, although the first proposal is
    // highlighted from the start. The following row shows the other side: without an arrow, Enter
    // breaks the line as in any text box.
    QTest::newRow("enter after an arrow accepts")
        << "tar -" << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0 << 1 << QString() << true;
    QTest::newRow("enter before any arrow breaks the line")
        << "tar -" << QList<int>{Qt::Key_Return} << 0 << -1 << QStringLiteral("tar -\n") << false;
    QTest::newRow("shift+enter after an arrow breaks the line")
        << "tar -" << QList<int>{Qt::Key_Down, Qt::Key_Return} << int(Qt::ShiftModifier) << -1
        << QStringLiteral("tar -\n") << false;
    QTest::newRow("escape closes") << "tar -" << QList<int>{Qt::Key_Escape} << 0 << -1 << QStringLiteral("tar -")
                                   << false;
  }
  void keys() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(int, modifiers);
    QFETCH(int, accepted);
    QFETCH(QString, text);
    QFETCH(bool, open);
    // The fetched variable named open hides the method, so the call needs this->.
    this->open();
    QTest::keyClicks(source(), typed);
    QVERIFY(view_->helpOpen());
    // A copy, because accepting a proposal replaces the completion held by the view, while the
    // expected text is built from the old one.
    const quillo::Completion before = *view_->help();
    for (int i = 0; i < keys.size(); ++i)
      QTest::keyClick(source(), static_cast<Qt::Key>(keys[i]),
                      i + 1 == keys.size() ? Qt::KeyboardModifiers(modifiers) : Qt::NoModifier);
    if (accepted >= 0) {
      const QString item = QString::fromStdString(before.items.at(static_cast<std::size_t>(accepted)).text);
      // Accepting replaces the word from the completion's start up to the caret and adds a blank.
      // For "tar -" the start is 4, so a proposal "-c" would give "tar -c ".
      text = typed.left(before.start) + item + QLatin1Char(' ');
    }
    QCOMPARE(source()->toPlainText(), text);
    // After a line break the popup shows what the new line offers, which may be nothing.
    if (accepted >= 0 || keys.last() == Qt::Key_Escape) QCOMPARE(view_->helpOpen(), open);
    if (keys.last() == Qt::Key_Escape) {
      QVERIFY(!view_->typing());
      QVERIFY(suggest()->isHidden());
    }
    QVERIFY(source()->hasFocus());
  }

  void acceptingReopensAtTheNewCaret() {
    open();
    QTest::keyClicks(source(), QStringLiteral("ta"));
    // Accepts by index without a key press; the blank that follows the name moves the caret to a
    // new word, which is why help opens again.
    view_->accept(0);
    const QString text = source()->toPlainText();
    QCOMPARE(text, QStringLiteral("tar "));
    QCOMPARE(source()->textCursor().position(), text.size());
    // The proposals are those of the next word, computed at the new caret.
    const auto next = view_->engine().complete(text.toStdString(), static_cast<int>(text.size()));
    QVERIFY(next.has_value());
    QCOMPARE(view_->helpOpen(), true);
    QCOMPARE(shownProposals(*view_), proposalTexts(*next));
    // The explanation follows the accepted text.
    QCOMPARE(shownItems(result()).size(),
             view_->engine().explain(text.toStdString(), quillo::Shell::bash).parts.front().items.size());
  }

  void pointerAcceptsWithoutTakingTheFocus() {
    open();
    QTest::keyClicks(source(), QStringLiteral("tar -"));
    const quillo::Completion before = *view_->help();
    QWidget* row = view_->popup()->row(1);
    QVERIFY(row && row->isVisible());
    // The press alone accepts, and the text is checked before the release. The box must also keep
    // the focus, since losing it closes the popup.
    QTest::mousePress(row, Qt::LeftButton, {}, row->rect().center());
    QCOMPARE(source()->toPlainText(),
             QStringLiteral("tar ") + QString::fromStdString(before.items.at(1).text) + QLatin1Char(' '));
    QVERIFY(source()->hasFocus());
    QTest::mouseRelease(row, Qt::LeftButton, {}, row->rect().center());
    QVERIFY(source()->hasFocus());
  }

  void focusLossClosesAfterTheRelease() {
    open();
    QTest::keyClicks(source(), QStringLiteral("tar -"));
    QVERIFY(view_->helpOpen());
    QPushButton* tab = window_->findChild<QPushButton*>(QStringLiteral("tab-build"));
    const QPoint at = tab->mapTo(window_.get(), tab->rect().center());
    // A press through the window, as the system delivers it: the focus moves to the tab first.
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(!source()->hasFocus());
    QVERIFY(view_->helpOpen());  // still open while the button is held
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view_->helpOpen());
    QVERIFY(suggest()->isHidden());
  }

  void focusLossWithoutPressCloses() {
    open();
    QTest::keyClicks(source(), QStringLiteral("tar -"));
    QVERIFY(view_->helpOpen());
    // No mouse button is held here, so the help must be closed by the time setFocus() returns, and
    // a plain check without waiting is enough.
    search()->setFocus(Qt::TabFocusReason);
    QVERIFY(!view_->helpOpen());
  }

  // ---- paste -------------------------------------------------------------------------------

  void stripPrompt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("user@host prompt") << u8("marie@pc:~$ df -h /") << u8("df -h /");
    QTest::newRow("root prompt") << u8("root@srv-1:/etc# systemctl restart nginx") << u8("systemctl restart nginx");
    QTest::newRow("lone dollar") << u8("$ ls -la") << u8("ls -la");
    // A dollar sign counts as a prompt only when a blank follows it, so a command starting with a
    // variable stays whole.
    QTest::newRow("variable keeps its dollar") << u8("$HOME/bin/run") << u8("$HOME/bin/run");
    QTest::newRow("powershell") << u8("PS C:\\Users\\marie> Get-ChildItem") << u8("Get-ChildItem");
    QTest::newRow("surrounding blanks") << u8("  \n ls -l \t\n") << u8("ls -l");
    QTest::newRow("only the first prompt") << u8("$ cd /tmp\n$ ls") << u8("cd /tmp\n$ ls");
    QTest::newRow("prompt after blanks") << u8("   marie@pc:~/src$   make") << u8("make");
    QTest::newRow("no prompt") << u8("echo a@b:c") << u8("echo a@b:c");
  }
  void stripPrompt() {
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(ExplainView::stripPrompt(text), stripped);
  }

  void paste_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("prompt removed") << QString() << u8("marie@pc:~$ df -h /") << u8("df -h /");
    QTest::newRow("dollar of a variable kept") << QString() << u8("$HOME/bin/run") << u8("$HOME/bin/run");
    // Stripping applies to the whole box after the paste and not to the pasted piece alone: "$ ls"
    // plus " -l" becomes "ls -l".
    QTest::newRow("whole box stripped") << u8("$ ls") << u8(" -l") << u8("ls -l");
    // Stripping would remove the blanks at the end, but a paste that adds nothing else leaves the
    // text as it is.
    QTest::newRow("only blanks added stay") << u8("ls -l") << u8("   ") << u8("ls -l   ");
  }
  void paste() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    open();
    if (!before.isEmpty()) {
      QTest::keyClicks(source(), before);
      // Typing the earlier text must have opened the popup unless the engine has nothing to offer
      // there, so the check below that it is closed means something.
      QVERIFY(view_->helpOpen() || !view_->engine().complete(before.toStdString()));
    }
    QTextCursor end = source()->textCursor();
    end.movePosition(QTextCursor::End);
    source()->setTextCursor(end);
    pasteText(pasted);
    QCOMPARE(source()->toPlainText(), after);
    QVERIFY(!view_->typing());
    QVERIFY(!view_->helpOpen());
    QVERIFY(suggest()->isHidden());
    // The explanation is that of the text in the box.
    const auto r = view_->engine().explain(after.toStdString(), quillo::Shell::bash);
    std::size_t items = 0;
    for (const auto& p : r.parts) items += p.items.size();
    QCOMPARE(shownItems(result()).size(), items);
  }

  // ---- drops -------------------------------------------------------------------------------

  void blankDropWarnsAndKeepsTheText() {
    open();
    source()->setPlainText(QStringLiteral("ls -l"));
    auto* data = new QMimeData;
    // Sets only a file's address, as a file manager does when a file is dragged; no command text
    // is given.
    data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/archive.tar.gz"))});
    sendDrop(data, result());
    // The event functions do not take ownership of the data, so the case frees it after the drop.
    delete data;
    QCOMPARE(source()->toPlainText(), QStringLiteral("ls -l"));
    QCOMPARE(noticeTexts(result()), QStringList{u8("Glissez le texte d'une commande, pas un fichier.")});
    QCOMPARE(result()->findChildren<QLabel*>().size(), 1);
    QVERIFY(dropOverlay()->isHidden());
    // The next change explains again.
    QTest::keyClicks(source(), QStringLiteral(" /"));
    QVERIFY(!shownItems(result()).empty());
  }

  void textDropIsExplained() {
    open();
    window_->showMode(QStringLiteral("build"));
    auto* data = new QMimeData;
    data->setText(u8("marie@pc:~$ du -sh ~/Documents"));
    // The drop lands on a text field of another view. It must still reach the Explain view, not be
    // inserted into that field.
    sendDrop(data, search());
    delete data;
    QCOMPARE(window_->mode(), QStringLiteral("explain"));
    QCOMPARE(source()->toPlainText(), u8("du -sh ~/Documents"));
    QVERIFY(!view_->helpOpen());
    QVERIFY(!shownItems(result()).empty());
    QVERIFY(dropOverlay()->isHidden());
  }

  void dragOverlayHidesAfterTheLastMove() {
    open();
    QMimeData data;
    data.setText(QStringLiteral("ls"));
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(result(), &enter);
    QVERIFY(dropOverlay()->isVisible());
    QDragMoveEvent move(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(result(), &move);
    QVERIFY(move.isAccepted());
    QVERIFY(dropOverlay()->isVisible());
    // Neither a leave event nor a drop is sent, so the overlay has to disappear by itself some
    // time after the last move.
    QTRY_VERIFY(dropOverlay()->isHidden());
    QCOMPARE(source()->toPlainText(), QString());
  }

  // ---- selection ---------------------------------------------------------------------------

  void selection_data() {
    QTest::addColumn<QStringList>("answers");  // one per read, the last repeated
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("text");  // empty: the box keeps its text
    QTest::newRow("prompt stripped") << QStringList{u8("marie@pc:~$ df -h /")} << 1 << u8("df -h /");
    // Blank answers are treated like a selection that has not arrived yet: reads 1 and 2 are
    // passed over and read 3 is taken.
    QTest::newRow("blank, then a command") << QStringList{QString(), u8("  \n"), u8("ls -l")} << 3 << u8("ls -l");
    QTest::newRow("4999 characters") << QStringList{QString(4999, QLatin1Char('a'))} << 1
                                     << QString(4999, QLatin1Char('a'));
    // The limit excludes 5000 itself, while 4999 is still taken. An unusable answer is asked for
    // again, up to 10 reads in all, after which the box keeps its text.
    QTest::newRow("5000 characters is no selection") << QStringList{QString(5000, QLatin1Char('a'))} << 10 << QString();
    QTest::newRow("no selection service") << QStringList{} << 10 << QString();
  }
  void selection() {
    QFETCH(QStringList, answers);
    QFETCH(int, reads);
    QFETCH(QString, text);
    open();
    source()->setPlainText(QStringLiteral("echo avant"));
    window_->showMode(QStringLiteral("build"));
    search()->setFocus();
    services_->selections = answers;
    window_->quilloSelection();
    // The view is switched and focused at once, before any selection is accepted; the reading may
    // go on afterwards, hence the wait below.
    QCOMPARE(window_->mode(), QStringLiteral("explain"));
    QVERIFY(source()->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(!view_->readingSelection(), 5000);
    QCOMPARE(services_->selectionReads, reads);
    if (text.isEmpty()) {
      // Nothing taken: the view keeps what it showed.
      QCOMPARE(source()->toPlainText(), QStringLiteral("echo avant"));
    } else {
      QCOMPARE(source()->toPlainText(), text);
      QVERIFY(!view_->typing());
      QVERIFY(!view_->helpOpen());
      // An explanation (with its save and copy row), not the empty-state hint.
      QCOMPARE(toolButtons(result()), 2);
    }
  }

  // ---- manual pages ------------------------------------------------------------------------

  void learnedOptionIsShown() {
    open();
    QTest::keyClicks(source(), QStringLiteral("ls --frobnicate"));
    // The request is sent only after a delay following the typing, so its arrival has to be
    // awaited.
    QTRY_COMPARE(services_->asks.size(), std::size_t(1));
    QCOMPARE(services_->asks[0].pages, QStringList{QStringLiteral("ls")});
    QCOMPARE(services_->asks[0].lang, QStringLiteral("fr"));
    QVERIFY(view_->triedManuals().contains(QStringLiteral("ls:ls")));
    // Looks the item up again at each call, because the widgets may be rebuilt between calls. It
    // also gives false when the item is not shown at all, which is why the check after the answer
    // uses its own found flag.
    auto unknown = [this] {
      for (const ShownItem& i : shownItems(result()))
        if (i.raw == QLatin1String("--frobnicate")) return i.unknown;
      return false;
    };
    QVERIFY(unknown());

    QSignalSpy rendered(view_, &ExplainView::rendered);
    services_->answer(0, ManualPage{QStringLiteral("ls"), QString::fromUtf8(kLsPage)});
    // The answer runs the callback directly, so the view must already have rendered exactly once,
    // with no waiting.
    QCOMPARE(rendered.size(), 1);
    // The item now carries what the page says of the option.
    const quillo::ManualInfo info = quillo::Quillo::parseManual(kLsPage);
    QString learned;
    for (const auto& o : info.options)
      if (o.flags.front() == "--frobnicate") learned = qtr(QString::fromStdString(o.desc));
    QVERIFY(!learned.isEmpty());
    bool found = false;
    for (const ShownItem& i : shownItems(result()))
      if (i.raw == QLatin1String("--frobnicate")) {
        found = true;
        QCOMPARE(i.desc, learned);
        QVERIFY(!i.unknown);
      }
    QVERIFY(found);
    // Still typing in the box: the popup shows what was learned.
    QVERIFY(view_->helpOpen());

    // The same request is never sent again.
    QSignalSpy read(view_, &ExplainView::manualsRead);
    QTest::keyClicks(source(), QStringLiteral(" --frobnicate"));
    // manualsRead is emitted even when a round has nothing left to ask, so waiting for it proves
    // that the round took place before the requests are counted.
    QVERIFY(read.wait(5000));
    QCOMPARE(services_->asks.size(), std::size_t(1));
  }

  void manualAnswers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<int>("answer");  // 0: none, 1: failure, 2: text changed before the answer, 3: after Escape
    QTest::addColumn<bool>("rendered");
    QTest::newRow("no page") << "ls --frobnicate"
                             << "ls:ls" << 0 << false;
    QTest::newRow("failure") << "ls --frobnicate"
                             << "ls:ls" << 1 << false;
    QTest::newRow("text changed meanwhile") << "ls --frobnicate"
                                            << "ls:ls" << 2 << false;
    QTest::newRow("after escape: shown, popup closed") << "ls --frobnicate "
                                                       << "ls:ls" << 3 << true;
    // For a command the catalogue does not know, the identity has nothing before the colon,
    // whereas a known one gives "ls:ls".
    QTest::newRow("unknown command asks all its pages at once") << "frobtool -x"
                                                                << ":frobtool" << 0 << false;
  }
  void manualAnswers() {
    QFETCH(QString, typed);
    QFETCH(QString, identity);
    QFETCH(int, answer);
    QFETCH(bool, rendered);
    open();
    QTest::keyClicks(source(), typed);
    QTRY_COMPARE(services_->asks.size(), std::size_t(1));
    QVERIFY(view_->triedManuals().contains(identity));
    // The typed "x" makes the text differ from the one the request was made for, so the answer
    // arriving afterwards must not render anything.
    if (answer == 2) QTest::keyClicks(source(), QStringLiteral("x"));
    if (answer == 3) {
      QVERIFY(view_->helpOpen());
      QTest::keyClick(source(), Qt::Key_Escape);
      QVERIFY(!view_->helpOpen());
    }
    // Both spies start after the typing, so they count only what the answer causes and not the
    // renderings of the keystrokes.
    QSignalSpy shown(view_, &ExplainView::rendered);
    QSignalSpy done(view_, &ExplainView::manualsRead);
    const QString page = services_->asks[0].pages.first();
    if (answer == 1)
      services_->fail(0);
    else if (answer == 0)
      services_->answer(0, std::nullopt);
    else
      services_->answer(0, ManualPage{page, QString::fromUtf8(kLsPage)});
    // The end of the reading is signalled once for every kind of answer, failures included; only
    // the rendering depends on the case.
    QCOMPARE(done.size(), 1);
    QCOMPARE(shown.size(), rendered ? 1 : 0);
    if (answer == 3) QVERIFY(!view_->helpOpen());
    // Whatever the answer, the request is not sent again.
    QTest::keyClicks(source(), QStringLiteral(" "));
    QVERIFY(done.wait(5000));
    QCOMPARE(services_->asks.size(), std::size_t(1));
  }

  void noManualReadingOffLinux() {
    open({true, false});
    QTest::keyClicks(source(), QStringLiteral("ls --frobnicate"));
    QSignalSpy done(view_, &ExplainView::manualsRead);
    // Proves an absence, so it waits three times the usual delay, long enough for a wrongly
    // started reading to show up.
    QVERIFY(!done.wait(ExplainView::kManualDelayMs * 3));
    QVERIFY(services_->asks.empty());
  }
};

// Generates main() with the application object and runs the slots. The .moc include below is
// needed because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ExplainViewTest)
#include "explain_view_test.moc"
