// The Favoris view: the list from the store, the edit form with its fields line, saving (one copy,
// French order), deleting, the step sheet of a template, export through the desktop, import of a
// file, and the save buttons of the other views opening a new favourite.
#include "app/favorites_view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/main_window.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

using namespace quillo::app;

// Drives the favourites view inside a real main window and checks both what it shows and what its
// store file then holds. Before each test, init empties the store and builds a fake desktop, a
// session, a window and a view whose file chooser, confirmation and file reader are callbacks over
// members of the test class. A test prepares those members or the store, acts through clicks or
// direct calls, then reads the widgets back by object name, class or text. cleanup drops the
// window before the session and the desktop that the view refers to.
static QString u(const char* s) { return QString::fromUtf8(s); }

namespace {

/// The desktop: records what it was asked to save, answers a path or a failure.
class FakeDesktop : public DesktopServices {
 public:
  bool provides(Command) const override { return true; }
  // The text is recorded before the answer is chosen, so a refused export can still be checked for
  // what it tried to save. A non-empty failure selects the refusal.
  Outcome<QString> saveFavorites(const QString& json) override {
    saved << json;
    return failure.isEmpty() ? Outcome<QString>::success(path) : Outcome<QString>::fail(failure);
  }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}

  // Comes back in the export notice; no file is created there.
  QString path = QStringLiteral("/home/marie/Téléchargements/quillo-favoris.json");
  QString failure;
  QStringList saved;
};

/// Counts the events the application delivers to the window while it is installed: timer events
/// and what goes to the progress dialog (its busy bar moves as long as the import runs) are left
/// out, so that the count does not depend on how long the import takes.
class EventCounter : public QObject {
 public:
  qint64 events = 0;
  // Every branch returns false, so the filter counts events without swallowing them. Testing
  // w->window() also leaves out the children of the progress dialog, and a receiver that is not a
  // widget gives a null cast and is counted.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Timer) return false;
    if (auto* w = qobject_cast<QWidget*>(receiver); w && qobject_cast<QProgressDialog*>(w->window())) return false;
    ++events;
    return false;
  }
};

// Built on the first call and kept for the whole run. The tests use it to work out which warnings
// a sheet should show, instead of writing the engine's texts out.
const quillo::Quillo& engine() {
  static const quillo::Quillo e;
  return e;
}

}  // namespace

class FavoritesViewTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir_;
  // Lives as long as the test object, so files pile up here across tests and their names must
  // differ.
  QTemporaryDir files_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<FakeDesktop> desktop_;
  // Not owned by the test. A test that installs another view under the same tab sets this to null,
  // and must then work through its own pointer.
  FavoritesView* view_ = nullptr;
  // What the file chooser answers; an empty string stands for a dialog that was cancelled.
  QString chosen_;
  // The confirmation questions the view asked, in order, so that a test can check both their
  // wording and their number.
  QStringList questions_;
  bool answer_ = true;
  // Reads the imported files in place of the view's own reader when set.
  std::function<ImportRead(const QString&)> reader_;

  // Looked up by name at each call, so the helpers built on it also work after a test has
  // installed another view in place of the first.
  QWidget* container() const { return window_->view(QStringLiteral("favorites")); }

  static QString storePath() { return FavoritesStore::defaultPath(); }
  // A null string removes the store file, whereas an empty but non-null one would write an empty
  // file. The QVERIFY here marks the test as failed but returns from this helper alone; the
  // calling test goes on.
  static void setStored(const QString& json) {
    const FavoritesStore store(storePath());
    if (json.isNull())
      QVERIFY(store.remove());
    else
      QVERIFY(store.write(json));
  }
  static QString stored() { return FavoritesStore(storePath()).read().text; }

  /// The list of favourites on show, if any.
  RowList* favList() const { return container()->findChild<RowList*>(u("fav-list")); }
  /// One role of the list's rows, in order.
  QStringList rowData(int role) const {
    // The result is empty both when there is no list widget and when the list has no rows, so a
    // test that must tell the two apart also checks favList().
    QStringList out;
    if (RowList* l = favList())
      for (int i = 0; i < l->model()->rowCount(); ++i) out << l->model()->index(i, 0).data(role).toString();
    return out;
  }
  /// The labels of the list's rows, in order.
  QStringList rows() const { return rowData(Qt::AccessibleTextRole); }
  /// Clicks the row `row` of the list, or its link, after scrolling it into view.
  void clickRow(int row, bool link = false) {
    RowList* l = favList();
    QVERIFY(l);
    const QModelIndex index = l->model()->index(row, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!l->visualRect(index).isEmpty(), 120000);  // laid out a batch at a time
    // Scrolls again at each poll, since rows laid out in the meantime can push the target out of
    // sight. The point tested, 12 to the right and 8 down from the row's corner, is the one
    // clicked below.
    const auto inSight = [l, index] {
      l->scrollTo(index);
      return l->viewport()->rect().contains(l->visualRect(index).topLeft() + QPoint(12, 8));
    };
    QTRY_VERIFY(inSight());
    const QRect target = link ? l->linkRect(index) : l->visualRect(index);
    QVERIFY(!target.isEmpty());
    // A row is clicked near its top left corner rather than at its centre: a tall row may have its
    // centre outside the viewport, and the corner is the point that inSight checked. The link is
    // clicked at the centre of its own rectangle.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, link ? target.center() : target.topLeft() + QPoint(12, 8));
  }
  /// The texts of the notices in the view, in order.
  QStringList notices(const QString& level = {}) const {
    // With no level the notices of every kind are returned, which lets a test check that nothing
    // was said beyond the one it expects.
    QStringList out;
    for (auto* l : container()->findChildren<QLabel*>())
      if (hasClass(l, QStringLiteral("notice")) && (level.isEmpty() || hasClass(l, level))) out << l->text();
    return out;
  }
  /// The texts of every label in the view.
  QStringList texts() const {
    QStringList out;
    for (auto* l : container()->findChildren<QLabel*>()) out << l->text();
    return out;
  }
  // Gives null when the button is absent; several tests rely on that to check that an action is
  // not offered.
  QPushButton* button(const QString& id) const { return container()->findChild<QPushButton*>(id); }
  // The shortcut marker is taken out before comparing, so callers pass the text as a user reads
  // it.
  QPushButton* buttonWithText(const QString& text) const {
    for (auto* b : container()->findChildren<QPushButton*>())
      if (withoutMnemonic(b->text()) == text) return b;
    return nullptr;
  }
  // The counter is static and goes on through the whole run, so each call writes to a new name and
  // a data row cannot pick up the content of an earlier one.
  QString writeFile(const QByteArray& content) {
    static int n = 0;
    const QString path = files_.filePath(QStringLiteral("import-%1.json").arg(++n));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QVERIFY(files_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    // Done once, before the first init() builds a view. Later tests share this place, which is why
    // init() has to empty the store each time.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
  }

  void init() {
    quillo::i18n::setLang("fr");
    // Comes before the view is made, so that nothing left by the previous test or data row is
    // there to be read.
    setStored(QString());
    desktop_ = std::make_unique<FakeDesktop>();
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    questions_.clear();
    answer_ = true;
    chosen_.clear();
    FavoritesOptions options;
    // The callbacks capture this and read the members when they are called, so a test can set
    // chosen_, answer_ or reader_ after the view exists.
    options.chooseFile = [this] { return chosen_; };
    options.confirm = [this](const QString& q) {
      questions_ << q;
      return answer_;
    };
    // Falls back on the real reader, so the import tests go through actual files unless a test
    // sets reader_.
    options.readFile = [this](const QString& path) { return reader_ ? reader_(path) : readFavoritesFile(path); };
    view_ = new FavoritesView(*session_, *desktop_, options);
    installViews(*window_, {.favorites = view_});
    QVERIFY(view_);
    // container() and the helpers depend on this name leading to the view just installed.
    QCOMPARE(window_->view(QStringLiteral("favorites")), view_);
    window_->show();
  }

  void cleanup() {
    // stepSheet installs a writer that refers to a list on its own stack. It has to go before the
    // next test, and QtTest also runs cleanup after a failed one.
    setClipboardWriter({});
    reader_ = {};
    view_ = nullptr;
    // The window goes first: the view shown in it holds references to the session and the desktop,
    // which must still exist while it is torn down.
    window_.reset();
    session_.reset();
    desktop_.reset();
  }

  // ---- the list -------------------------------------------------------------------------------

  void list_data() {
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("hint");
    QTest::newRow("nothing stored") << QString() << QStringList() << true;
    QTest::newRow("an empty array") << u("[]") << QStringList() << true;
    // Of the five entries, the one with a blank command and the one with no name key are dropped.
    // An empty name is accepted, and that row takes its command as label, so three rows remain in
    // the stored order.
    QTest::newRow("stored order, command when no name, invalid skipped")
        << u(R"([{"name":"Zèbre","command":"ls"},{"name":"","command":"rm -rf ./build"},)"
             R"({"name":"vide","command":"  "},{"command":"x"},{"name":"<b>gras</b>","command":"a && b"}])")
        << QStringList{u("Zèbre"), u("rm -rf ./build"), u("<b>gras</b>")} << false;
  }
  void list() {
    QFETCH(QString, store);
    QFETCH(QStringList, rows);
    QFETCH(bool, hint);
    setStored(store);
    // The store was written after the view was built; the click makes the view read it again.
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QCOMPARE(window_->mode(), u("favorites"));
    QCOMPARE(this->rows(), rows);
    // The texts of the rows are the user's, shown as typed.
    for (auto* l : container()->findChildren<QLabel*>()) QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(texts().contains(
                 u("Aucun favori. Préparez une commande dans un autre onglet, puis cliquez sur « Enregistrer ».")),
             hint);
    // Export is offered when there is something to export; creating and importing are offered in
    // both cases.
    QCOMPARE(button(u("fav-export")) != nullptr, !hint);
    QVERIFY(button(u("fav-new")));
    QVERIFY(button(u("fav-import")));
    QCOMPARE(favList() != nullptr, !rows.isEmpty());
    if (rows.isEmpty()) return;
    // Each row: its label, the command under a name, the link that edits it.
    QCOMPARE(rowData(DetailRole), QStringList({u("ls"), QString(), u("a && b")}));
    QCOMPARE(rowData(LinkRole), QStringList(rows.size(), u("Modifier")));
    QCOMPARE(rowData(Qt::DisplayRole), rows);
  }

  void listKeepsToTheWindow_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("narrow window") << 420;
    QTest::newRow("default width") << 460;
    QTest::newRow("wide window") << 900;
  }
  void listKeepsToTheWindow() {
    // The rows and the three file links stay within the page, which is no wider than the window:
    // the links wrap rather than widen it.
    QFETCH(int, width);
    setStored(u(R"([{"name":"Serveur","command":"ssh marie@serveur"},{"name":"","command":"ls -la"}])"));
    window_->resize(width, 700);
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* scroll = window_->findChild<QScrollArea*>(QStringLiteral("scroll"));
    QVERIFY(scroll);
    // Gives a widget's right edge in viewport coordinates, so that it can be compared directly
    // with the viewport's width however deeply the widget is nested.
    const auto right = [scroll](QWidget* w) { return w->mapTo(scroll->viewport(), QPoint(w->width(), 0)).x(); };
    for (const QString& id : {u("fav-new"), u("fav-export"), u("fav-import")}) {
      QVERIFY2(button(id), qPrintable(id));
      QTRY_VERIFY2(
          right(button(id)) <= scroll->viewport()->width(),
          qPrintable(
              QStringLiteral("%1 ends at %2 of %3").arg(id).arg(right(button(id))).arg(scroll->viewport()->width())));
    }
    QVERIFY(right(favList()) <= scroll->viewport()->width());
    // A maximum of 0 means there is nothing to scroll to sideways, which also covers the widgets
    // not measured above.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
  }

  void rowsOpenAndEdit_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("form");  // "sheet" or "edit"
    QTest::newRow("click") << u("click") << u("sheet");
    QTest::newRow("click on the link") << u("link") << u("edit");
    QTest::newRow("Enter") << u("enter") << u("sheet");
    QTest::newRow("Space") << u("space") << u("sheet");
    QTest::newRow("F2") << u("f2") << u("edit");
  }
  void rowsOpenAndEdit() {
    // The second row, reached by the keyboard or the mouse, opens its own sheet or form.
    QFETCH(QString, action);
    QFETCH(QString, form);
    // Both favourites have a field and different names, so opening the wrong row would show in the
    // title or the form's texts, not in the mere presence of a field.
    setStored(u(R"([{"name":"Liste","command":"ls {{dossier}}"},{"name":"Serveur","command":"ssh {{hote}}"}])"));
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    RowList* l = favList();
    QVERIFY(l);
    if (action == u("click")) {
      clickRow(1);
    } else if (action == u("link")) {
      clickRow(1, true);
    } else {
      l->setFocus(Qt::TabFocusReason);
      QVERIFY(l->hasFocus());
      // Taking the focus makes the first row current without selecting another, so a single Down
      // reaches the second one.
      QCOMPARE(l->currentIndex().row(), 0);
      QTest::keyClick(l, Qt::Key_Down);
      QTest::keyClick(l, action == u("enter") ? Qt::Key_Return : action == u("space") ? Qt::Key_Space : Qt::Key_F2);
    }
    if (form == u("sheet")) {
      QStringList titles;
      for (auto* lab : container()->findChildren<QLabel*>())
        if (lab->property("tag").toString() == u("h1")) titles << lab->text();
      // Comparing the whole list also checks that the sheet has one title and no leftover from the
      // list page.
      QCOMPARE(titles, QStringList{u("Serveur")});
      QVERIFY(container()->findChild<QLineEdit*>(u("field-0")));
    } else {
      QCOMPARE(container()->findChild<QLineEdit*>(u("fav-name"))->text(), u("Serveur"));
      QCOMPARE(container()->findChild<QPlainTextEdit*>(u("fav-command"))->toPlainText(), u("ssh {{hote}}"));
      // The delete button shows that the form is tied to the stored favourite and is not a new one
      // filled with the same text.
      QVERIFY(button(u("fav-delete")));
    }
  }

  void longCommandsWrap() {
    // A long command wraps within the row, which grows to hold it; the rows keep the list's width.
    const QString longCommand = u("rsync -av --delete ") + QString(u("--exclude dossier-temporaire ")).repeated(12);
    // The JSON is put together as plain text, which works because the command has no quote or
    // backslash to escape. The command is 19 + 12 × 29 = 367 characters long, far more than one
    // line of the window.
    setStored(QString::fromStdString(R"([{"name":"court","command":"ls"},{"name":"long","command":")" +
                                     longCommand.toStdString() + R"("}])"));
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    RowList* l = favList();
    QVERIFY(l);
    const auto rowRect = [l](int row) { return l->visualRect(l->model()->index(row, 0)); };
    // Both rows fit in the window: the list shows them whole, without a scroll bar of its own.
    QTRY_COMPARE(l->height(), rowRect(0).height() + rowRect(1).height());
    QCOMPARE(rowRect(1).width(), l->viewport()->width());
    // The first row is a name over a one-line command. Requiring more than twice its height shows
    // that the long command took several lines and was not cut off.
    QVERIFY2(rowRect(1).height() > 2 * rowRect(0).height(),
             qPrintable(QStringLiteral("%1 / %2").arg(rowRect(1).height()).arg(rowRect(0).height())));
    QVERIFY(!l->verticalScrollBar()->isVisible());
  }

  // ---- the edit form --------------------------------------------------------------------------

  void fieldsLine_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("canSave");
    const QString none = u("Pour une partie qui change à chaque fois, écrivez par exemple {{serveur}}.");
    QTest::newRow("empty") << QString() << none << false;
    QTest::newRow("blanks only") << u("  \n\t") << none << false;
    QTest::newRow("no field") << u("ls -l") << none << true;
    // The braces hold a name that starts with a dot, which belongs to docker's own template
    // syntax, so it must be left alone and not asked for.
    QTest::newRow("docker template is not a field") << u("docker ps --format '{{.Names}}'") << none << true;
    // serveur occurs twice and is listed once; the order is that of first appearance, hence
    // fichier before serveur.
    QTest::newRow("fields once each, in order") << u("scp {{fichier}} {{serveur}}:~ && ssh {{serveur}}")
                                                << u("À remplir à chaque fois : fichier, serveur") << true;
  }
  void fieldsLine() {
    QFETCH(QString, command);
    QFETCH(QString, line);
    QFETCH(bool, canSave);
    // Opens on a command that can be saved, so the disabled button in the blank rows is the result
    // of the change made below.
    view_->editFavorite(Favorite{u("x"), u("ls")});
    auto* box = container()->findChild<QPlainTextEdit*>(u("fav-command"));
    QVERIFY(box);
    // The form opens with the cursor in the name, although the name may stay empty.
    QCOMPARE(window_->focusWidget(), container()->findChild<QLineEdit*>(u("fav-name")));
    box->setPlainText(command);
    QCOMPARE(container()->findChild<QLabel*>(u("fav-fields"))->text(), line);
    // Saving depends on the command alone: blanks and line breaks do not count as one, and fields
    // left open do not prevent it.
    QCOMPARE(button(u("fav-save"))->isEnabled(), canSave);
  }

  void save_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("old");  // name and command of the favourite edited, "|" between
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");
    // Blanks and line breaks are cut from both ends of the name and of the command before they are
    // stored.
    QTest::newRow("first favourite, trimmed")
        << QString() << QString() << u("  Serveur ") << u("\n ssh marie@{{serveur}}  ")
        << u(R"([{"name":"Serveur","command":"ssh marie@{{serveur}}"}])");
    QTest::newRow("a new one equal to a stored one stays single")
        << u(R"([{"name":"a","command":"ls"}])") << QString() << u("a") << u("ls")
        << u(R"([{"name":"a","command":"ls"}])");
    QTest::newRow("case counts: two favourites")
        << u(R"([{"name":"a","command":"ls"}])") << QString() << u("A") << u("ls")
        << u(R"([{"name":"a","command":"ls"},{"name":"A","command":"ls"}])");
    // b|pwd is edited into the exact copy of a|ls. The old entry goes and the new one merges with
    // its twin, so two favourites become one.
    QTest::newRow("edited into another one: one in place of both")
        << u(R"([{"name":"a","command":"ls"},{"name":"b","command":"pwd"}])") << u("b|pwd") << u("a") << u("ls")
        << u(R"([{"name":"a","command":"ls"}])");
    // The edited entry is not changed in place: a|ls disappears and the new one takes its place in
    // the order by name, after b.
    QTest::newRow("edited: the old one is replaced")
        << u(R"([{"name":"a","command":"ls"},{"name":"b","command":"pwd"}])") << u("a|ls") << u("c") << u("ls -a")
        << u(R"([{"name":"b","command":"pwd"},{"name":"c","command":"ls -a"}])");
    // The nameless favourite is sorted by its command, date, between abri and école. Plain code
    // point order would put Zèbre first, because of its capital, and école last, because of its
    // accent.
    QTest::newRow("French order: accents and case, command without a name")
        << u(R"([{"name":"Zèbre","command":"z"},{"name":"","command":"date"},{"name":"abri","command":"a"}])")
        << QString() << u("école") << u("e")
        << u(R"([{"name":"abri","command":"a"},{"name":"","command":"date"},{"name":"école","command":"e"},)"
             R"({"name":"Zèbre","command":"z"}])");
    // The quote, the backslash and the line break each need an escape in JSON; the expected text
    // shows the escaped form in the store.
    QTest::newRow("quotes and line breaks survive the store")
        << QString() << QString() << u("\"x\"") << u("echo \"a\\b\"\nls")
        << u("[{\"name\":\"\\\"x\\\"\",\"command\":\"echo \\\"a\\\\b\\\"\\nls\"}]");
  }
  void save() {
    QFETCH(QString, before);
    QFETCH(QString, old);
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QString, after);
    setStored(before);
    std::optional<Favorite> edited;
    // The command is all that follows the first bar, so a command with a pipe in it would stay
    // whole. An empty string leaves edited unset, which means a new favourite.
    if (!old.isEmpty()) edited = Favorite{old.section(u("|"), 0, 0), old.section(u("|"), 1)};
    // The first argument fills the form, the second tells which stored entry the save is to
    // replace.
    view_->editFavorite(edited.value_or(Favorite{}), edited);
    container()->findChild<QLineEdit*>(u("fav-name"))->setText(name);
    container()->findChild<QPlainTextEdit*>(u("fav-command"))->setPlainText(command);
    button(u("fav-save"))->click();
    QCOMPARE(stored(), after);
    QVERIFY(!container()->findChild<QPlainTextEdit*>(u("fav-command")));  // back to the list
    // The rows on show must match what a fresh read of the store gives, so a duplicate left on
    // screen would be noticed.
    QCOMPARE(rows().size(), static_cast<qsizetype>(view_->loadFavorites().size()));
    // The focus is on the saved favourite, not sent to the first tab when the form goes.
    auto* list = container()->findChild<RowList*>(u("fav-list"));
    QVERIFY(list);
    QCOMPARE(window_->focusWidget(), list);
    // The row is identified by its label, which is the trimmed name or, failing that, the trimmed
    // command; its position depends on the sort.
    QCOMPARE(list->currentIndex().data(Qt::DisplayRole).toString(),
             name.trimmed().isEmpty() ? command.trimmed() : name.trimmed());
  }

  void remove_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("after");
    // Deliberately not in alphabetical order, so that a deletion which sorted the rest would fail.
    // The same text is written to the store in remove(), and the two must be changed together.
    const QString before = u(R"([{"name":"b","command":"pwd"},{"name":"","command":"ls"},{"name":"a","command":"x"}])");
    QTest::newRow("accepted: the others keep their order")
        << u("b|pwd") << true << u("Supprimer « b » ?")
        << u(R"([{"name":"","command":"ls"},{"name":"a","command":"x"}])");
    // Nothing before the bar gives an empty name, so the question has to fall back on the command.
    QTest::newRow("no name: the question shows the command")
        << u("|ls") << true << u("Supprimer « ls » ?")
        << u(R"([{"name":"b","command":"pwd"},{"name":"a","command":"x"}])");
    QTest::newRow("cancelled: nothing changes") << u("a|x") << false << u("Supprimer « a » ?") << before;
  }
  void remove() {
    QFETCH(QString, old);
    QFETCH(bool, accept);
    QFETCH(QString, question);
    QFETCH(QString, after);
    setStored(u(R"([{"name":"b","command":"pwd"},{"name":"","command":"ls"},{"name":"a","command":"x"}])"));
    // Set before the click, because the confirmation is answered from this member while the click
    // is being handled.
    answer_ = accept;
    const Favorite f{old.section(u("|"), 0, 0), old.section(u("|"), 1)};
    view_->editFavorite(f, f);
    QVERIFY(button(u("fav-delete")));
    button(u("fav-delete"))->click();
    // One question per deletion, whether it is accepted or not.
    QCOMPARE(questions_, QStringList{question});
    QCOMPARE(stored(), after);
    // A cancelled deletion keeps the form; an accepted one shows the list.
    QCOMPARE(container()->findChild<QPlainTextEdit*>(u("fav-command")) != nullptr, !accept);
  }

  void newFavoriteHasNoDelete() {
    // Without the second argument there is no stored entry behind the form, hence nothing to
    // delete.
    view_->editFavorite(Favorite{});
    QVERIFY(!button(u("fav-delete")));
    QVERIFY(button(u("fav-save")));
  }

  void refusedStore_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << u("save");
    QTest::newRow("delete") << u("delete");
    QTest::newRow("import") << u("import");
  }
  void refusedStore() {
    QFETCH(QString, action);
    // A store whose file is a folder can be neither read nor written.
    const QString blocked = files_.filePath(u("blocked-store"));
    // Creating a directory at the store's path makes both reading and writing fail, without
    // depending on file permissions, which would not stop a run as root.
    QVERIFY(QDir().mkpath(blocked));
    FavoritesOptions options;
    options.storePath = blocked;
    options.confirm = [](const QString&) { return true; };
    const QString file = writeFile(R"([{"name":"n","command":"c"}])");
    options.chooseFile = [file] { return file; };
    // In place of the view the test starts with.
    FavoritesView& view = *new FavoritesView(*session_, *desktop_, options);
    installViews(*window_, {.favorites = &view});
    // The tab now leads to the view made here, so the earlier pointer is not to be used again.
    view_ = nullptr;
    QVERIFY(view.loadFavorites().empty());
    // A failed write is reported through the return value, and a failed read gives an empty list,
    // so a caller that needs to tell "empty" from "unreadable" cannot go by loadFavorites() alone.
    QVERIFY(!view.storeFavorites({Favorite{u("n"), u("c")}}));
    const Favorite f{u("n"), u("c")};
    view.editFavorite(f, f);
    // The message says what is wrong and where.
    const QString formError =
        u("Enregistrement impossible : un dossier occupe la place du fichier ") + blocked + u(".");
    // Saving and deleting report in the form, on the line that otherwise lists the fields, while
    // an import reports in a notice. That is why the branches look in different places.
    if (action == u("save")) {
      button(u("fav-save"))->click();
      QCOMPARE(container()->findChild<QLabel*>(u("fav-fields"))->text(), formError);
    } else if (action == u("delete")) {
      button(u("fav-delete"))->click();
      QCOMPARE(container()->findChild<QLabel*>(u("fav-fields"))->text(), formError);
    } else {
      view.chooseAndImport();
      // Looks for the message among the warnings instead of comparing the whole list, as other
      // warnings may stand beside it.
      QVERIFY2(notices(u("warn")).contains(u("Import impossible : un dossier occupe la place du fichier ") + blocked +
                                           u(".")),
               qPrintable(notices(u("warn")).join(u("|"))));
    }
  }

  void unreadableStoreIsKept_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << u("save");
    QTest::newRow("import") << u("import");
  }
  void unreadableStoreIsKept() {
    // Something the program cannot read under its key is never replaced by a shorter list.
    QFETCH(QString, action);
    // An array that stops after its first entry, as a cut-off write would leave it. The entry is
    // still legible to a person, so overwriting it would lose something.
    const QString damaged = u(R"([{"name":"a","command":"ls"},)");
    setStored(damaged);
    const QString why = u("les favoris enregistrés dans ") + storePath() + u(" sont illisibles");
    if (action == u("save")) {
      view_->editFavorite(Favorite{u("b"), u("pwd")});
      button(u("fav-save"))->click();
      QCOMPARE(container()->findChild<QLabel*>(u("fav-fields"))->text(),
               u("Enregistrement impossible : ") + why + u("."));
    } else {
      view_->importFavorites(writeFile(R"([{"name":"b","command":"pwd"}])"));
      // value(0) gives an empty string when there is no warning, so the comparison fails with a
      // readable message instead of an index out of range.
      QCOMPARE(notices(u("warn")).value(0), u("Import impossible : ") + why + u("."));
    }
    // Compares the raw text, so even a rewrite that kept the first favourite would count as a
    // change.
    QCOMPARE(stored(), damaged);
  }

  // An unreadable store is said to be so in the list, never shown as "no favourites"; its text
  // can be kept in a file of its own, after which new favourites are saved again.
  void unreadableStoreIsSaidAndCanBeSetAside_data() {
    QTest::addColumn<QString>("damaged");
    QTest::newRow("cut short") << u(R"([{"name":"a","command":"ls"},)");
    // Valid JSON that is not a list: it is treated as unreadable in the same way as text that does
    // not parse.
    QTest::newRow("a number") << u("42");
    QTest::newRow("not JSON") << u("[{");
  }
  void unreadableStoreIsSaidAndCanBeSetAside() {
    QFETCH(QString, damaged);
    setStored(damaged);
    view_->renderFavorites();
    const QString path = storePath();
    auto* warning = container()->findChild<QLabel*>(u("fav-unreadable"));
    QVERIFY(warning);
    QVERIFY2(warning->text().contains(u("les favoris enregistrés dans ") + path + u(" sont illisibles")),
             qPrintable(warning->text()));
    // The hint for an empty list would tell the user that the favourites are gone while their text
    // is still in the file.
    for (QLabel* l : container()->findChildren<QLabel*>()) QVERIFY(!l->text().startsWith(u("Aucun favori")));
    QVERIFY(button(u("fav-set-aside")));
    button(u("fav-set-aside"))->click();
    // The damaged text is in its own file beside the store, word for word.
    const QDir folder = QFileInfo(path).dir();
    const QStringList copies = folder.entryList({u("quillo-favoris-illisibles-*.txt")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile copy(folder.filePath(copies[0]));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(copy.readAll()), damaged);
    // The folder is shared by the data rows. A copy left here would make the next row find two
    // files where it expects one.
    copy.remove();
    QCOMPARE(notices(u("info")).size(), 1);
    QVERIFY(!container()->findChild<QLabel*>(u("fav-unreadable")));
    // With the damaged text out of the way the store accepts writes again, which it refuses while
    // the text is in place.
    QVERIFY(view_->storeFavorites({Favorite{u("b"), u("pwd")}}));
    QCOMPARE(view_->loadFavorites().size(), std::size_t{1});
  }

  // ---- the move out of the settings file -----------------------------------------------------

  // Earlier versions kept the favourites in the settings file. They move into their own file
  // once; the settings' copy goes only when the file holds the same text, and a file that a
  // killed move left half-written is set aside, never lost.
  void favoritesMoveOutOfTheSettings_data() {
    QTest::addColumn<QString>("old");          // in the settings; null: none
    QTest::addColumn<QByteArray>("file");      // in the store before the move; null: no file
    QTest::addColumn<bool>("folder");          // a folder in the file's place
    QTest::addColumn<int>("move");             // StoreMove
    QTest::addColumn<QString>("after");        // the store's text after the move
    QTest::addColumn<bool>("oldKept");         // the settings still hold their copy
    QTest::addColumn<QByteArray>("setAside");  // the bytes found in a set-aside file; null: none
    const QString list = u(R"([{"name":"journal","command":"journalctl -f"}])");
    const QString other = u(R"([{"name":"autre","command":"ls"}])");
    QTest::newRow("first start") << list << QByteArray() << false << int(StoreMove::moved) << list << false
                                 << QByteArray();
    // The file already holds the same text, so the step left to do is removing the settings' copy.
    QTest::newRow("killed after writing, before removing")
        << list << list.toUtf8() << false << int(StoreMove::alreadyThere) << list << false << QByteArray();
    // The first 20 bytes are [{"name":"journal"," and do not parse as a list. They are put aside
    // byte for byte and the whole text is then written from the settings.
    QTest::newRow("killed while writing: a partial file")
        << list << list.toUtf8().left(20) << false << int(StoreMove::moved) << list << false << list.toUtf8().left(20);
    // The file holds a different but readable list, so it wins. The settings' copy is kept too,
    // since removing it would lose the favourite named journal.
    QTest::newRow("a list saved since") << list << other.toUtf8() << false << int(StoreMove::kept) << other << true
                                        << QByteArray();
    // Nothing can be written at that path, so the settings must go on holding the text; the store
    // reads as empty.
    QTest::newRow("a folder in the way") << list << QByteArray() << true << int(StoreMove::failed) << QString() << true
                                         << QByteArray();
    QTest::newRow("nothing to move") << QString() << other.toUtf8() << false << int(StoreMove::nothing) << other
                                     << false << QByteArray();
    // The text is moved without being judged, so a damaged list reaches the store, where the view
    // can report it and set it aside.
    QTest::newRow("an unreadable text moves as it is")
        << u("[{") << QByteArray() << false << int(StoreMove::moved) << u("[{") << false << QByteArray();
  }
  void favoritesMoveOutOfTheSettings() {
    QFETCH(QString, old);
    QFETCH(QByteArray, file);
    QFETCH(bool, folder);
    QFETCH(int, move);
    QFETCH(QString, after);
    QFETCH(bool, oldKept);
    QFETCH(QByteArray, setAside);
    // Each row has its own folder and INI file, so neither the default store nor the results of
    // another row play a part.
    QTemporaryDir dir;
    const QString path = dir.filePath(u("quillo/favorites.json"));
    const FavoritesStore store(path);
    QSettings settings(dir.filePath(u("settings.ini")), QSettings::IniFormat);
    // A null text leaves the key unset, which is different from storing an empty value under it.
    if (!old.isNull()) settings.setValue(QLatin1String(kFavoritesKey), old);
    if (!file.isNull()) {
      QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(file);
    }
    if (folder) QVERIFY(QDir().mkpath(path));
    // Tells a readable list from a broken one. The partial file fails this test and is set aside;
    // the other program state, a different complete list, passes it and is kept.
    const auto isList = [](const QString& text) { return parseFavorites(text.toUtf8()).has_value(); };
    QCOMPARE(int(moveFavoritesFromSettings(settings, store, isList)), move);
    QCOMPARE(store.read().text, after);
    QCOMPARE(settings.value(QLatin1String(kFavoritesKey)).isValid(), oldKept);
    if (oldKept) QCOMPARE(settings.value(QLatin1String(kFavoritesKey)).toString(), old);
    const QStringList aside = QFileInfo(path).dir().entryList({u("favorites.json.unfinished-*")}, QDir::Files);
    QCOMPARE(aside.size(), setAside.isNull() ? 0 : 1);
    if (!setAside.isNull()) {
      QFile f(QFileInfo(path).dir().filePath(aside[0]));
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), setAside);
    }
    // A second start finds nothing more to do, or leaves what it could not move where it is.
    const int again = int(moveFavoritesFromSettings(settings, store, isList));
    // The move can be repeated at every start. Where the settings kept their copy the same answer
    // comes back, kept or failed; otherwise the key is gone and there is nothing to move.
    QCOMPARE(again, oldKept ? move : int(StoreMove::nothing));
  }

  // Favourites that stayed behind are said, with where they are.
  void earlierCopyIsSaid() {
    FavoritesOptions options;
    options.earlierCopy = u("/etc/xdg/quillo.conf");
    // In place of the view the test starts with.
    FavoritesView& view = *new FavoritesView(*session_, *desktop_, options);
    installViews(*window_, {.favorites = &view});
    view_ = nullptr;
    view.renderFavorites();
    auto* said = container()->findChild<QLabel*>(u("fav-earlier-copy"));
    QVERIFY(said);
    QVERIFY2(said->text().contains(u("/etc/xdg/quillo.conf")), qPrintable(said->text()));
  }

  // The deletion question quotes a name as written: markup in it is not read.
  void deletionQuestionIsPlainText() {
    // The box is built but not run, so its properties can be read without a modal loop waiting for
    // an answer.
    auto box = confirmationBox(u("Supprimer « <b>ls</b> » ?"), nullptr);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), u("Supprimer « <b>ls</b> » ?"));
    // With Cancel as the default, pressing Enter by reflex does not delete.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
  }

  // ---- the step sheet -------------------------------------------------------------------------

  void stepSheet_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QStringList>("hints");  // "À compléter", "Impossible à écrire": none when complete
    // A field with no value keeps its braces in the command, so what is still to fill stays
    // visible in place.
    QTest::newRow("nothing typed") << u("ssh marie@{{serveur}}") << QStringList{u("Serveur")} << QStringList{u("")}
                                   << u("ssh marie@{{serveur}}") << QStringList{u("À compléter : serveur")};
    QTest::newRow("blanks count as empty")
        << u("ssh marie@{{serveur}}") << QStringList{u("Serveur")} << QStringList{u("   ")}
        << u("ssh marie@{{serveur}}") << QStringList{u("À compléter : serveur")};
    QTest::newRow("an address stays bare")
        << u("ssh marie@{{serveur}}") << QStringList{u("Serveur")} << QStringList{u("192.168.1.20")}
        << u("ssh marie@192.168.1.20") << QStringList();
    // The value lands inside single quotes, where a quote cannot be escaped: l'an closes them,
    // adds \' and opens them again, giving 'l'\''an'. The other field stays in braces.
    QTest::newRow("one of two missing") << u("grep -rn '{{motif}}' {{dossier}}")
                                        << QStringList{u("Motif"), u("Dossier")} << QStringList{u("l'an"), u("")}
                                        << u("grep -rn 'l'\\''an' {{dossier}}")
                                        << QStringList{u("À compléter : dossier")};
    QTest::newRow("both missing, joined")
        << u("grep -rn '{{motif}}' {{dossier}}") << QStringList{u("Motif"), u("Dossier")} << QStringList{u(""), u("")}
        << u("grep -rn '{{motif}}' {{dossier}}") << QStringList{u("À compléter : motif ; dossier")};
    // The same sheet quotes in two ways. Within double quotes the dollar sign and the backquotes
    // get a backslash; in the bare place the value has a space and is wrapped in single quotes.
    QTest::newRow("quoted for its place")
        << u("echo \"{{texte}}\" > {{fichier}}") << QStringList{u("Texte"), u("Fichier")}
        << QStringList{u("$HOME `id`"), u("mes notes.txt")} << u("echo \"\\$HOME \\`id\\`\" > 'mes notes.txt'")
        << QStringList();
    // Within double quotes bash would keep a backslash put before the "!", so the quotes are
    // closed, \! is written outside them, and they are opened again.
    QTest::newRow("\"!\" kept from history expansion")
        << u("echo \"{{texte}}\"") << QStringList{u("Texte")} << QStringList{u("a!b")} << u("echo \"a\"\\!\"b\"")
        << QStringList();
    // Quoting starts afresh inside $( ), so the field counts as single-quoted in spite of the
    // double quotes around the whole, and a'b becomes 'a'\''b'.
    QTest::newRow("quotes inside $( ) within double quotes")
        << u("echo \"$(basename '{{f}}')\"") << QStringList{u("F")} << QStringList{u("a'b")}
        << u("echo \"$(basename 'a'\\''b')\"") << QStringList();
    // The body of a here-document with a quoted delimiter has no escapes, so a line reading FIN
    // would end it early. The value is refused and its field stays, while fichier is filled in.
    QTest::newRow("a line that would end a quoted here-document")
        << u("cat <<'FIN' > {{fichier}}\n{{texte}}\nFIN") << QStringList{u("Fichier"), u("Texte")}
        << QStringList{u("notes"), u("FIN")} << u("cat <<'FIN' > notes\n{{texte}}\nFIN")
        << QStringList{u("Impossible à écrire à cet endroit de la commande : texte")};
    // A quote has no place in an arithmetic expression, so n is refused; fichier is empty. Neither
    // field is replaced, and the hint for missing values comes before the one for refused values.
    QTest::newRow("one missing, one that cannot be written")
        << u("echo $(( {{n}} )) > {{fichier}}") << QStringList{u("N"), u("Fichier")} << QStringList{u("1'"), u("")}
        << u("echo $(( {{n}} )) > {{fichier}}")
        << QStringList{u("À compléter : fichier"), u("Impossible à écrire à cet endroit de la commande : n")};
    // The blanks inside the braces are not part of the name. The label's first letter is raised,
    // also when accented: élément becomes Élément.
    QTest::newRow("names as typed, first letter upper-cased")
        << u("ping {{ nom du serveur }} {{élément}}") << QStringList{u("Nom du serveur"), u("Élément")}
        << QStringList{u("a"), u("b")} << u("ping a b") << QStringList();
    QTest::newRow("dangerous, filled") << u("sudo rm -rf {{dossier}}/*") << QStringList{u("Dossier")}
                                       << QStringList{u("/var/mes journaux")} << u("sudo rm -rf '/var/mes journaux'/*")
                                       << QStringList();
    // With no field the command is complete from the start, so it can be copied and its warnings
    // appear at once.
    QTest::newRow("dangerous, no field") << u("rm -rf /") << QStringList() << QStringList() << u("rm -rf /")
                                         << QStringList();
  }
  void stepSheet() {
    QFETCH(QString, command);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, typed);
    QFETCH(QString, filled);
    QFETCH(QStringList, hints);
    QStringList copied;
    // The writer stands in for the clipboard and reports success. It refers to the local list, so
    // cleanup() has to take it away.
    setClipboardWriter([&copied](const QString& t) {
      copied << t;
      return true;
    });
    StepSheet* sheet = view_->useFavorite(Favorite{QString(), command});
    QVERIFY(sheet);
    if (!labels.isEmpty()) QCOMPARE(window_->focusWidget(), container()->findChild<QLineEdit*>(u("field-0")));
    QStringList shown;
    for (qsizetype i = 0; i < labels.size(); ++i) {
      auto* field = container()->findChild<QLineEdit*>(QStringLiteral("field-%1").arg(i));
      QVERIFY(field);
      QVERIFY(hasClass(field, u("value")));
      // The label is found through its buddy link, which also checks that its shortcut leads to
      // the right field.
      for (auto* l : container()->findChildren<QLabel*>())
        if (l->buddy() == field) shown << withoutMnemonic(l->text());
      field->setText(typed[i]);
    }
    QCOMPARE(shown, labels);
    // Fields are numbered from 0 without gaps, so the first number past the expected labels must
    // not exist.
    QVERIFY(!container()->findChild<QLineEdit*>(QStringLiteral("field-%1").arg(labels.size())));
    QCOMPARE(sheet->filled(0), filled);

    QStringList shownHints;
    for (auto* l : container()->findChildren<QLabel*>())
      if (hasClass(l, u("hint"))) shownHints << l->text();
    QCOMPARE(shownHints, hints);

    // Complete: the warnings of the filled command; incomplete: none, and no copy.
    QStringList expected;
    // The expected warnings come from the engine for the filled command. When a hint remains,
    // expected stays empty, so the comparison below also checks that an incomplete command shows
    // none.
    if (hints.isEmpty())
      for (const auto& n : engine().explain(filled.toStdString(), quillo::Shell::bash).warnings)
        expected << QString::fromStdString(n.text.str());
    QCOMPARE(notices(), expected);

    QPushButton* copy = buttonWithText(u("Copier"));
    QVERIFY(copy);
    QCOMPARE(copy->isEnabled(), hints.isEmpty());
    // Clicking a disabled button has no effect, so for an incomplete sheet the copied list must
    // still be empty.
    copy->click();
    QCOMPARE(copied, hints.isEmpty() ? QStringList{filled} : QStringList());
  }

  void longCommandFitsItsBox_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("narrow window") << 420;
    QTest::newRow("wide window") << 900;
  }
  void longCommandFitsItsBox() {
    // The filled command wraps anywhere and its box grows with it: nothing to scroll inside.
    QFETCH(int, width);
    window_->resize(width, 700);
    window_->showMode(u("favorites"));
    const QString command =
        u("rsync -avz --delete /home/marie/Documents/projets/quillo/build/sauvegardes/"
          "2026-12-22/ marie@{{serveur}}:/srv/sauvegardes/quillo/");
    view_->useFavorite(Favorite{QString(), command});
    QWidget* step = nullptr;
    for (auto* w : container()->findChildren<QWidget*>())
      if (hasClass(w, u("step"))) step = w;
    QVERIFY(step);
    auto* code = step->findChild<QPlainTextEdit*>();
    QVERIFY(code);
    // The box takes its width from the layout, which may need a few turns of the event loop after
    // the resize, hence the retries.
    QTRY_VERIFY(code->width() < width);
    QTRY_COMPARE(code->verticalScrollBar()->maximum(), 0);
    // A lower bound for the number of lines, from the text's width on a single line: 1000 pixels
    // in a viewport of 400 give 1000 / 400 + 1 = 3. Wrapping can need more, which is why the
    // height is compared with >=.
    const int lines = code->fontMetrics().horizontalAdvance(command) / code->viewport()->width() + 1;
    QVERIFY(code->height() >= lines * code->fontMetrics().lineSpacing());
  }

  void dangerousFavoriteWarns() {
    // The warnings above are the engine's; here, that a dangerous command has some at all.
    view_->useFavorite(Favorite{u("Tout effacer"), u("sudo rm -rf {{dossier}}/*")});
    container()->findChild<QLineEdit*>(u("field-0"))->setText(u("/"));
    QVERIFY(!notices(u("danger")).isEmpty());
    // Stays false when no title is found, so a missing heading fails as well as a wrong one.
    bool titled = false;
    for (auto* l : container()->findChildren<QLabel*>())
      if (l->property("tag").toString() == u("h1")) titled = l->text() == u("Tout effacer");
    QVERIFY(titled);
  }

  void stepSheetExplains() {
    auto* explain = new ExplainView(*session_, *desktop_, {false, false});
    // Adds the explain tab to the window that already has the favourites; the sheet below is still
    // found through the first view.
    installViews(*window_, {.explain = explain});
    view_->useFavorite(Favorite{QString(), u("ls {{dossier}}")});
    container()->findChild<QLineEdit*>(u("field-0"))->setText(u("mes docs"));
    buttonWithText(u("Expliquer"))->click();
    // The explain view receives the command as filled in, quotes included, not the template.
    QCOMPARE(explain->source()->toPlainText(), u("ls 'mes docs'"));
    QCOMPARE(window_->mode(), u("explain"));
  }

  void listOpensSheet() {
    setStored(u(R"([{"name":"Serveur","command":"ssh {{hote}}"}])"));
    // Draws the list directly from the store just written, without going through the tab button.
    view_->renderFavorites();
    window_->showMode(u("favorites"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    clickRow(0);
    QVERIFY(container()->findChild<QLineEdit*>(u("field-0")));
    // Leaving the sheet leads back to a list drawn anew, with the favourite still in it.
    buttonWithText(u("← Tous les favoris"))->click();
    QCOMPARE(rows(), QStringList{u("Serveur")});
  }

  // ---- export and import ----------------------------------------------------------------------

  void exportFile_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << QString() << u("info")
                             << u("Favoris sauvegardés dans /home/marie/Téléchargements/quillo-favoris.json");
    QTest::newRow("refused") << u("trop de sauvegardes") << u("warn")
                             << u("Sauvegarde impossible : trop de sauvegardes");
  }
  void exportFile() {
    QFETCH(QString, failure);
    QFETCH(QString, level);
    QFETCH(QString, message);
    const QString before = u("[{\"name\":\"é\",\"command\":\"ls \\\"a\\\"\"},{\"name\":\"\",\"command\":\"pwd\"}]");
    setStored(before);
    desktop_->failure = failure;
    view_->renderFavorites();
    button(u("fav-export"))->click();
    // The export is indented by two spaces, with the name before the command and accents written
    // as they are, while the store keeps its compact form.
    QCOMPARE(desktop_->saved, QStringList{u("[\n  {\n    \"name\": \"é\",\n    \"command\": \"ls \\\"a\\\"\"\n  },\n"
                                            "  {\n    \"name\": \"\",\n    \"command\": \"pwd\"\n  }\n]")});
    QCOMPARE(notices(level), QStringList{message});
    // Together with the line above, this rules out a second notice of another level, such as a
    // success shown beside a failure.
    QCOMPARE(notices().size(), 1);
    QCOMPARE(stored(), before);
  }

  void importFile_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("file");  // null: the file does not exist
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");  // "{file}" stands for the file's name
    QTest::addColumn<QString>("after");
    const QString before = u(R"([{"name":"a","command":"ls"}])");
    const QString notOurs =
        u("Import impossible : {file} n'est pas un fichier de favoris quillo (une liste de "
          "favoris, chacun avec un nom et une commande).");
    const QString notJson = u("Import impossible : {file} n'est pas un fichier JSON valide.");
    // The six entries split into 2 + 1 + 3: z and id are new, a/ls is already stored, and the
    // empty command, the numeric name and the bare string are invalid. Keys other than name and
    // command are dropped, and a missing entry turns the notice into a warning.
    QTest::newRow("new ones appended unsorted, reduced, invalid skipped and said")
        << before
        << QByteArray(R"([{"name":"z","command":"pwd","extra":1},{"name":"a","command":"ls"},)"
                      R"({"name":"b","command":""},{"name":3,"command":"x"},"ls",)"
                      R"({"command":"id","name":"","run":true}])")
        << u("warn")
        << u("2 favori(s) importé(s) de {file}. 1 doublon(s) ignoré(s). 3 entrée(s) ignorée(s) : sans nom ou "
             "sans commande.")
        << u(R"([{"name":"a","command":"ls"},{"name":"z","command":"pwd"},{"name":"","command":"id"}])");
    QTest::newRow("the same file again: none")
        << before << QByteArray(R"([{"name":"a","command":"ls"}])") << u("info")
        << u("0 favori(s) importé(s) de {file}. 1 doublon(s) ignoré(s).") << before;
    QTest::newRow("twice in the file: one")
        << before << QByteArray(R"([{"name":"b","command":"id"},{"name":"b","command":"id"}])") << u("info")
        << u("1 favori(s) importé(s) de {file}. 1 doublon(s) ignoré(s).")
        << u(R"([{"name":"a","command":"ls"},{"name":"b","command":"id"}])");
    // Duplicates are also sought among the entries of the file itself: the first copy is kept and
    // the other 9,999 are counted. The size makes a costly comparison per entry noticeable.
    QByteArray copies = "[";
    for (int i = 0; i < 10000; ++i) copies += i ? R"(,{"name":"b","command":"id"})" : R"({"name":"b","command":"id"})";
    QTest::newRow("10,000 copies of one: one")
        << before << copies + "]" << u("info") << u("1 favori(s) importé(s) de {file}. 9999 doublon(s) ignoré(s).")
        << u(R"([{"name":"a","command":"ls"},{"name":"b","command":"id"}])");
    // Two favourites are the same when both name and command match, so ls may be stored under a, A
    // and no name at all.
    QTest::newRow("same command, another name: both kept")
        << before << QByteArray(R"([{"name":"A","command":"ls"},{"name":"","command":"ls"}])") << u("info")
        << u("2 favori(s) importé(s) de {file}.")
        << u(R"([{"name":"a","command":"ls"},{"name":"A","command":"ls"},{"name":"","command":"ls"}])");
    QTest::newRow("a list without favourites: what was left out and why")
        << before << QByteArray(R"([1,{"name":"x"},[]])") << u("warn")
        << u("0 favori(s) importé(s) de {file}. 3 entrée(s) ignorée(s) : sans nom ou sans commande.") << before;
    // An empty list is a valid favourites file with nothing in it, so this is information and not
    // a failed import, unlike the file of blanks in the next row.
    QTest::newRow("an empty list") << before << QByteArray(" [ ] ") << u("info")
                                   << u("{file} ne contient aucun favori.") << before;
    QTest::newRow("an empty file") << before << QByteArray(" \n") << u("warn")
                                   << u("Import impossible : {file} est vide.") << before;
    QTest::newRow("not JSON") << before << QByteArray("[{\"name\":") << u("warn") << notJson << before;
    QTest::newRow("random bytes") << before << QByteArray("\x89PNG\r\n\x1a\n\0\0") << u("warn") << notJson << before;
    // The object has the right keys but is not in a list, so it is refused as a whole rather than
    // taken as one favourite.
    QTest::newRow("an object") << before << QByteArray(R"({"name":"x","command":"ls"})") << u("warn") << notOurs
                               << before;
    QTest::newRow("another program's JSON") << before << QByteArray(R"({"a":1})") << u("warn") << notOurs << before;
    // The byte \xff cannot occur in UTF-8. The file is refused instead of being imported with a
    // replacement character in the name.
    QTest::newRow("not UTF-8") << before << QByteArray("[{\"name\":\"\xff\",\"command\":\"ls\"}]") << u("warn")
                               << notJson << before;
    QTest::newRow("missing file") << before << QByteArray() << u("warn")
                                  << u("Import impossible : {file} ne peut pas être lu (il n'existe pas).") << before;
    QTest::newRow("into an empty store") << QString() << QByteArray(R"([{"name":"x","command":"ls"}])") << u("info")
                                         << u("1 favori(s) importé(s) de {file}.")
                                         << u(R"([{"name":"x","command":"ls"}])");
  }
  void importFile() {
    QFETCH(QString, before);
    QFETCH(QByteArray, file);
    QFETCH(QString, level);
    QFETCH(QString, message);
    QFETCH(QString, after);
    setStored(before);
    // A null content gives a path that no test writes to, so the file is really missing; an empty
    // content would create a file.
    chosen_ = file.isNull() ? files_.filePath(u("absent.json")) : writeFile(file);
    view_->renderFavorites();
    button(u("fav-import"))->click();
    // The import may go on after the click returns, so the notices and the store are read once it
    // has ended.
    QTRY_VERIFY(!view_->importing());
    // The message shows the file's name without its folder, whichever folder it was chosen from.
    QCOMPARE(notices(level), QStringList{QString(message).replace(u("{file}"), QFileInfo(chosen_).fileName())});
    QCOMPARE(stored().isEmpty() ? QString() : stored(), after);
  }

  void importRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // A device that can be read without end, so it must be refused for its kind and not after
    // reading it through.
    QTest::newRow("/dev/zero") << u("zero")
                               << u("Import impossible : {file} est un périphérique, pas un fichier ordinaire.");
    QTest::newRow("a FIFO with no writer")
        << u("fifo") << u("Import impossible : {file} est un tube (FIFO), pas un fichier ordinaire.");
    QTest::newRow("a folder") << u("folder") << u("Import impossible : {file} est un dossier, pas un fichier.");
    QTest::newRow("one byte past 8 MiB")
        << u("large") << u("Import impossible : {file} dépasse 8 Mo, la taille que peuvent avoir des favoris.");
    // The entries are plain numbers, not one of them a favourite. The limit therefore applies to
    // the entries in the file, before they are sorted into valid and invalid.
    QTest::newRow("100,001 entries") << u("entries")
                                     << u("Import impossible : {file} contient plus de 100\u202f000 favoris.");
    // The file alone is within the limit with 100,000 new favourites; with the one already stored
    // the total would be 100,001.
    QTest::newRow("the store would pass 100,000")
        << u("total") << u("Import impossible : vous auriez plus de 100\u202f000 favoris.");
  }
  void importRefused() {
    // Refused before the file is read whole, or as soon as it passes a cap: the store is unchanged.
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString before = u(R"([{"name":"a","command":"ls"}])");
    setStored(before);
    QString path;
    if (kind == u("zero")) {
      path = u("/dev/zero");
    } else if (kind == u("fifo")) {
      path = files_.filePath(u("fifo.json"));
      // Opening a FIFO for reading waits until someone opens it for writing, and here nobody does,
      // so a plain open would hang the import.
      QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == u("folder")) {
      path = files_.filePath(u("a-folder.json"));
      QVERIFY(QDir().mkpath(path));
    } else if (kind == u("large")) {
      // A valid list padded with spaces to one byte more than allowed.
      QByteArray big = R"([{"name":"x","command":"ls"}])";
      // The total is 8 × 1024 × 1024 + 1 = 8,388,609 bytes. Trailing spaces leave the JSON valid,
      // so the size is the one thing wrong with it.
      big += QByteArray(8 * 1024 * 1024 + 1 - big.size(), ' ');
      path = writeFile(big);
    } else {
      QByteArray many = "[";
      const int count = kind == u("entries") ? 100001 : 100000;
      for (int i = 0; i < count; ++i) {
        if (i) many += ',';
        // The number in each command makes them all different, so none is dropped as a duplicate
        // and the total really passes the limit.
        many +=
            kind == u("entries") ? QByteArray("1") : "{\"name\":\"\",\"command\":\"c" + QByteArray::number(i) + "\"}";
      }
      path = writeFile(many + "]");
    }
    // Something that would let a read blocked on the FIFO go on, and tells that it was needed.
    std::atomic<bool> done{false}, unblocked{false};
    // Tries up to 100 times, 30 ms apart, about three seconds in all. For the other kinds the loop
    // condition is false at once and the thread ends.
    std::thread writer([&] {
      for (int i = 0; i < 100 && !done && kind == u("fifo"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // A non-blocking open for writing fails on a FIFO as long as nobody has it open for
        // reading. Success therefore means that the import had opened it.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          unblocked = true;
          ::close(fd);
          return;
        }
      }
    });
    view_->importFavorites(path);
    QTRY_VERIFY(!view_->importing());
    // Set before the join, so the thread stops at its next check instead of using up its attempts.
    done = true;
    writer.join();
    QVERIFY(!unblocked);
    QCOMPARE(notices(u("warn")), QStringList{QString(message).replace(u("{file}"), QFileInfo(path).fileName())});
    QCOMPARE(stored(), before);
  }

  void largeImportStaysBounded() {
    // 60,000 favourites: the import, the list it draws and the tab opened again cost a number of
    // events and widgets that does not grow with the list.
    QByteArray file = "[";
    for (int i = 0; i < 60000; ++i) {
      if (i) file += ',';
      const QByteArray n = QByteArray::number(i);
      // One entry in forty is longer, to give the list uneven texts. Since 59,999 = 40 × 1,499 +
      // 39, the last entry is one of these and carries the name checked at the end.
      if (i % 40 == 39)
        file += "{\"name\":\"Sauvegarde " + n + "\",\"command\":\"rsync -av --delete /home/marie/projets/" + n +
                "/ /media/sauvegarde/projets/" + n + "/\"}";
      else
        file += "{\"name\":\"Serveur " + n + "\",\"command\":\"ssh marie@h" + n + "\"}";
    }
    file += "]";
    const QString path = writeFile(file);
    setStored(u(R"([{"name":"a","command":"ls"}])"));
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    EventCounter counter;
    // Installed on the application, the filter sees the events of its objects in this thread. It
    // comes after the first drawing of the tab, so the count covers the import and the reopening.
    qApp->installEventFilter(&counter);
    view_->importFavorites(path);
    QTRY_VERIFY_WITH_TIMEOUT(!view_->importing(), 120000);  // slow under the sanitizers
    // Lets events that are still queued be delivered while the filter is in place, so they are
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(notices(), QStringList{u("60000 favori(s) importé(s) de ") + QFileInfo(path).fileName() + u(".")});
    // Leaving the tab and coming back draws the list again, this time with its 60,001 rows.
    window_->findChild<QPushButton*>(QStringLiteral("tab-build"))->click();
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);

    RowList* l = favList();
    QVERIFY(l);
    QCOMPARE(l->model()->rowCount(), 60001);
    // Fewer than 5,000 events for 60,000 favourites is less than one per twelve rows, so work done
    // through events for each row would break the limit.
    QVERIFY2(counter.events < 5000, qPrintable(QString::number(counter.events)));
    // A widget per row would give tens of thousands here; the rows have to be painted by the list
    // itself.
    const auto widgets = container()->findChildren<QWidget*>().size();
    QVERIFY2(widgets < 60, qPrintable(QString::number(widgets)));
    // The list keeps to the window and scrolls by itself; its last row opens its own sheet.
    QVERIFY(l->height() < window_->height());
    // Rows count from 0. The favourite stored beforehand is row 0 and the imported ones follow in
    // file order, so row 60,000 is entry 59,999.
    clickRow(60000);
    QStringList titles;
    for (auto* lab : container()->findChildren<QLabel*>())
      if (lab->property("tag").toString() == u("h1")) titles << lab->text();
    QCOMPARE(titles, QStringList{u("Sauvegarde 59999")});
  }

  void importProgress_data() {
    QTest::addColumn<bool>("slow");
    QTest::newRow("done within half a second: no dialog") << false;
    QTest::newRow("longer: a dialog until it is done") << true;
  }
  void importProgress() {
    // An import that outlasts half a second shows a progress dialog over the window until it ends;
    // a quick one shows none.
    QFETCH(bool, slow);
    setStored(u(R"([{"name":"a","command":"ls"}])"));
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    // Holds the slow reader back until the test has looked at the dialog, so the result does not
    // depend on how fast the machine is.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Captures copies of the flag and the shared future, not references to locals, because the
    // function is kept in a member. The 20-second limit ends the wait if the test fails before
    // releasing it.
    reader_ = [slow, released](const QString& path) {
      if (slow) released.wait_for(std::chrono::seconds(20));  // the test lets it go on
      return readFavoritesFile(path);
    };
    const QString path = writeFile(R"([{"name":"b","command":"pwd"}])");
    view_->importFavorites(path);
    auto* dialog = window_->findChild<QProgressDialog*>(u("fav-progress"));
    // importFavorites() has returned here in both cases: after a quick import it is already
    // finished, after a slow one it is still running with the dialog on show.
    QCOMPARE(view_->importing(), slow);
    QCOMPARE(dialog != nullptr && dialog->isVisible(), slow);
    if (slow) {
      QCOMPARE(dialog->labelText(), u("Import en cours…"));
      QCOMPARE(dialog->windowModality(), Qt::WindowModal);
      // Runs the event loop for a moment; that this line returns at all shows the reading does not
      // block the window. No notice may appear before the import ends.
      QTest::qWait(100);  // the window goes on while the file is read
      QVERIFY(view_->importing());
      QVERIFY(notices().isEmpty());
      release.set_value();
      QTRY_VERIFY(!view_->importing());
    }
    // Polled, as the dialog may be deleted a little after the import ends. In the quick case there
    // is none and the check passes at once.
    QTRY_VERIFY(!window_->findChild<QProgressDialog*>(u("fav-progress")));
    QCOMPARE(notices(), QStringList{u("1 favori(s) importé(s) de ") + QFileInfo(path).fileName() + u(".")});
    QCOMPARE(stored(), u(R"([{"name":"a","command":"ls"},{"name":"b","command":"pwd"}])"));
  }

  void importCancelled() {
    setStored(u(R"([{"name":"a","command":"ls"}])"));
    // Opens the form first, so that an unwanted redraw would be noticed by the form disappearing.
    view_->editFavorite(Favorite{u("a"), u("ls")});
    chosen_.clear();
    view_->chooseAndImport();
    QVERIFY(container()->findChild<QPlainTextEdit*>(u("fav-command")));  // nothing redrawn
    QCOMPARE(stored(), u(R"([{"name":"a","command":"ls"}])"));
  }

  // ---- from the other views -------------------------------------------------------------------

  void saveButtonOpensNewFavorite() {
    // Has to exist before the click, as it records signals from its creation on.
    QSignalSpy requested(window_.get(), &MainWindow::newFavoriteRequested);
    // The button is given no parent, so the test owns it. The function passed in supplies the
    // command for the new favourite.
    std::unique_ptr<QPushButton> save(saveButton([] { return u("tar -xzf archive.tar.gz"); }));
    save->click();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(window_->mode(), u("favorites"));
    QCOMPARE(container()->findChild<QPlainTextEdit*>(u("fav-command"))->toPlainText(), u("tar -xzf archive.tar.gz"));
    QCOMPARE(container()->findChild<QLineEdit*>(u("fav-name"))->text(), QString());
    QVERIFY(!button(u("fav-delete")));
    // The tab always draws the list: the form left unsaved is discarded.
    window_->findChild<QPushButton*>(QStringLiteral("tab-favorites"))->click();
    QVERIFY(!container()->findChild<QPlainTextEdit*>(u("fav-command")));
    // The button opens a filled form and stores nothing by itself; with the form discarded, the
    // store is as empty as at the start.
    QCOMPARE(stored(), QString());
  }

  void english() {
    // Comes before the window and the view are built, as their texts are set in the language
    // current at that time. init() puts French back for the next test.
    quillo::i18n::setLang("en");
    // A window made in this language.
    window_ = std::make_unique<MainWindow>();
    // Used in place of view_ from here on, which was made for the window just replaced.
    auto* view = new FavoritesView(*session_, *desktop_);
    installViews(*window_, {.favorites = view});
    window_->show();
    view->editFavorite(Favorite{});
    QCOMPARE(container()->findChild<QLineEdit*>(u("fav-name"))->placeholderText(), u("Server connection"));
    QCOMPARE(container()->findChild<QPlainTextEdit*>(u("fav-command"))->placeholderText(), u("ssh marie@{{server}}"));
    view->useFavorite(Favorite{QString(), u("ssh {{serveur}}")});
    QStringList texts;
    for (auto* l : container()->findChildren<QLabel*>()) texts << withoutMnemonic(l->text());
    QVERIFY2(texts.contains(u("Serveur")), qPrintable(texts.join(u("|"))));  // a field name is never translated
    // The sentence around it follows the language of the program while the field's name stays as
    // the user wrote it in the command.
    QVERIFY2(texts.contains(u("To fill in: serveur")), qPrintable(texts.join(u("|"))));
    QVERIFY(texts.contains(u("Favorite")));
  }
};

// Supplies main(): it creates the application object and runs the private slots, pairing those
// with a _data function with its rows. The .moc include below is needed because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(FavoritesViewTest)
#include "favorites_view_test.moc"
