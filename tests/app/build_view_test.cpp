// The Build view: the command list by category and its search, the command form with its
// fields, groups and administrator box, the live command line, what is missing and the warnings.
#include "app/build_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/elements.h"
#include "app/main_window.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/style.h"
#include "core/catalogue/helpers.h"
#include "core/i18n.h"

using namespace quillo::app;

// Drives the Build view through the real widgets of a main window and compares what they show with
// the catalogue engine or with literal French and English texts. Before each test a session, a
// window and a view are made in French, and afterwards they are taken down with the window before
// the session. Helpers read lists and notes back from the widget tree by object name, tag property
// or class. Form tests open a command record, apply short action strings such as "check:-x", then
// read the resulting command line, the copy button and the notes.
static QString u(const char* s) { return QString::fromUtf8(s); }

namespace {

// One category as the reader sees it. The count stays a string because it is compared with the
// text of a label, not with a number.
struct Section {
  QString title;
  QString count;
  bool open;
  QStringList commands;
};

/// The row of the command `name` in the lists of `list`, and its list.
std::pair<RowList*, QModelIndex> commandRow(QWidget* list, const QString& name) {
  // Rows are matched on their accessible text, which must equal the command name exactly; the
  // first match over all the lists wins.
  for (auto* rows : list->findChildren<RowList*>())
    for (int i = 0; i < rows->model()->rowCount(); ++i)
      if (rows->model()->index(i, 0).data(Qt::AccessibleTextRole).toString() == name)
        return {rows, rows->model()->index(i, 0)};
  // With no match the list is null and the index invalid, so a caller checks the list before using
  // either.
  return {nullptr, {}};
}

/// What `list` shows: its sections in order (title, count, open state, command names).
std::vector<Section> shownSections(QWidget* list) {
  std::vector<Section> out;
  for (auto* details : list->findChildren<Details*>()) {
    if (details->objectName() == QLatin1String("recipes")) continue;  // the recipes, not a category
    Section s;
    // The summary is searched among the direct children, so one that sits deeper, inside the body,
    // is not mistaken for this section's own.
    QWidget* summary = nullptr;
    for (auto* w : details->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->property("tag").toString() == QLatin1String("summary")) summary = w;
    // A Details without a summary has no title to compare and is left out of the result.
    if (!summary) continue;
    const auto labels = summary->findChildren<QLabel*>();
    for (QLabel* l : labels) {
      // The label with the hint class is the count. Among the others the first one with text gives
      // the title, and later ones are ignored.
      if (hasClass(l, QStringLiteral("hint")))
        s.count = l->text();
      else if (s.title.isEmpty())
        s.title = l->text();
    }
    s.open = details->isOpen();
    // The rows are read from the models whether the section is open or closed. The list test needs
    // this: with an empty query it expects closed sections that still hold their commands.
    for (auto* rows : details->body()->findChildren<RowList*>())
      for (int i = 0; i < rows->model()->rowCount(); ++i)
        s.commands << rows->model()->index(i, 0).data(Qt::AccessibleTextRole).toString();
    out.push_back(s);
  }
  return out;
}

// Keeps the hint and notice labels in the order findChildren gives them, since liveLine checks the
// order of the notes too. Labels of other classes in the block are skipped.
QStringList noteTexts(QWidget* output) {
  QStringList out;
  for (QLabel* l : output->findChildren<QLabel*>())
    if (hasClass(l, QStringLiteral("hint")) || hasClass(l, QStringLiteral("notice"))) out << l->text();
  return out;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data exists. The slots initTestCase, init and cleanup are called by the framework around them,
// so their names must stay.
class BuildViewTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object and is removed with it, so settings and favourites written by
  // one test are still there for the next.
  QTemporaryDir settingsDir_;
  // Declared before the window so that it is destroyed after it: the view inside the window is
  // built on this session.
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  // The view that window_ shows, kept for direct calls. A test that makes another window must set
  // this again, and cleanup clears it before the window goes.
  BuildView* view_ = nullptr;

  // Looked up through window_ at each call instead of being stored, so it stays right after a test
  // has replaced the window.
  QWidget* listBox() const {
    return window_->view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("list"));
  }
  QWidget* form() const { return window_->view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("form")); }
  QWidget* picker() const {
    return window_->view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("picker"));
  }
  QPlainTextEdit* output() const { return window_->findChild<QPlainTextEdit*>(QStringLiteral("output")); }
  // Takes the first copy button that would show if the window did, so one sitting on a hidden page
  // is passed over. Returns null when there is none, which liveLine checks before reading its
  // state.
  QPushButton* copy() const {
    for (auto* b : window_->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("copy")) && b->isVisibleTo(window_.get())) return b;
    return nullptr;
  }
  // The block is two parents above the text box. Adding or removing a container between them makes
  // the note and geometry tests look at another widget.
  QWidget* outputBlock() const { return output()->parentWidget()->parentWidget(); }

  // The check stops this helper before a null record is used, but it returns to the test, which
  // goes on with no new form and is already marked as failed.
  void open(const char* name) {
    const quillo::CommandRecord* r = view_->engine().bashRecord(name);
    QVERIFY(r);
    view_->openForm(*r);
  }

  /// Applies "check:KEY", "uncheck:KEY", "text:ID=VALUE" or "choose:ID=VALUE" to the open form.
  void act(const QString& action) {
    // "text:opt-f=mon archive.tar.gz" gives the kind "text", the id "opt-f" and the value "mon
    // archive.tar.gz". The cut is made at the first colon and then at the first equals sign, so
    // further ones stay in the value; "choose:opt-type=" gives an empty value.
    const QString kind = action.section(QLatin1Char(':'), 0, 0);
    const QString rest = action.section(QLatin1Char(':'), 1);
    const QString id = rest.section(QLatin1Char('='), 0, 0);
    // The data rows write a line break as a backslash and an n, which becomes a real one here so
    // that a multi-line field gets several lines.
    const QString value = rest.section(QLatin1Char('='), 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    // The test on the ending covers both "check" and "uncheck". These two name a bare flag, so
    // "check:-x" looks for "opt-x", while the other kinds give the whole object name.
    QWidget* w = form()->findChild<QWidget*>(kind.endsWith(QLatin1String("check")) ? QStringLiteral("opt") + id : id);
    QVERIFY2(w, qPrintable(action));
    if (kind == QLatin1String("check") || kind == QLatin1String("uncheck")) {
      auto* box = qobject_cast<QCheckBox*>(w);
      QVERIFY2(box, qPrintable(action));
      // A click sends the same signals as a user's click. It also toggles, so a box already in the
      // wanted state is left alone.
      if (box->isChecked() != (kind == QLatin1String("check"))) box->click();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      line->setText(value);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
      area->setPlainText(value);
    } else if (auto* select = qobject_cast<QComboBox*>(w)) {
      // Entries are found by their data, not by the translated label: "choose:opt-type=f" selects
      // the one shown as "fichier".
      const int i = select->findData(value);
      QVERIFY2(i >= 0, qPrintable(action));
      select->setCurrentIndex(i);
    } else {
      QFAIL(qPrintable(action));
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    // The paths are redirected before init builds the first Session, because QSettings::setPath
    // has no effect on settings objects that already exist.
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
  }

  // The language is set before any widget is made, since the tests compare French texts; a test in
  // another language sets it and builds its own window.
  void init() {
    quillo::i18n::setLang("fr");
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    view_ = new BuildView(*session_);
    installViews(*window_, {.build = view_});
    QVERIFY(view_);
    QCOMPARE(window_->view(QStringLiteral("build")), view_);
    window_->show();
  }

  // The window goes before the session that its view was built on. The language returns to French
  // because some tests leave it in English.
  void cleanup() {
    view_ = nullptr;
    window_.reset();
    session_.reset();
    quillo::i18n::setLang("fr");
  }

  // ---- the list -------------------------------------------------------------------------------

  void list_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("empty: everything, closed") << QString();
    QTest::newRow("one letter opens the sections") << QStringLiteral("a");
    QTest::newRow("a verb") << QStringLiteral("supprimer");
    QTest::newRow("blanks around the query") << QStringLiteral("  archive  ");
    QTest::newRow("accents ignored") << QStringLiteral("repertoire");
  }

  // Works out the sections from the engine's own answers and compares them with the widgets, so
  // the rows of data need no expected lists and survive new commands in the catalogue.
  void list() {
    QFETCH(QString, query);
    // The view gets the query with its blanks while the engine below gets it trimmed; the "
    // archive  " row passes only if both find the same.
    view_->search()->setText(query);
    const auto& engine = view_->engine();
    // The expected list: for each category title in order, the matching records in the search's
    // order; with a query, the categories come in the order of their best answer.
    const auto found = engine.search(query.trimmed().toStdString());
    std::vector<quillo::Category> titles = engine.data().categories;
    if (!query.trimmed().isEmpty()) {
      // Each category enters at its first answer. If the answers fall in categories B, A, B, the
      // expected order is B, A.
      titles.clear();
      for (const auto* r : found)
        if (std::find(titles.begin(), titles.end(), r->category) == titles.end()) titles.push_back(r->category);
    }
    std::vector<Section> expected;
    for (const auto& title : titles) {
      // A section is expected open when the query has something other than blanks in it, and
      // closed otherwise.
      Section s{
          qtr(QString::fromStdString(std::string(quillo::categoryTitle(title)))), {}, !query.trimmed().isEmpty(), {}};
      for (const auto* r : found)
        if (r->category == title) s.commands << QString::fromStdString(r->name);
      s.count = QString::number(s.commands.size());
      // A category with no matching command must not appear at all, not even with a count of 0.
      if (!s.commands.isEmpty()) expected.push_back(s);
    }
    // Without this, an engine that finds nothing and a view that shows nothing would agree and
    // pass.
    QVERIFY(!expected.empty());
    const auto shown = shownSections(listBox());
    // The sizes are compared first because the loop uses the same index in both lists.
    QCOMPARE(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QCOMPARE(shown[i].title, expected[i].title);
      QCOMPARE(shown[i].count, expected[i].count);
      QCOMPARE(shown[i].open, expected[i].open);
      QCOMPARE(shown[i].commands, expected[i].commands);
    }
    if (query.isEmpty()) {
      // Every listed record, explainOnly and PowerShell ones left out, in catalogue order.
      QStringList all, listed;
      // This list is built from the raw records, not through search(), so a record that the empty
      // search loses is noticed here even though the comparison above would agree.
      for (const auto& r : engine.commands())
        if (r.shell == quillo::Shell::bash && !r.explainOnly && r.category != quillo::Category::none)
          all << QString::fromStdString(r.name);
      for (const auto& s : shown) listed << s.commands;
      QStringList byCategory;
      for (const auto& title : engine.data().categories)
        for (const auto& r : engine.commands())
          if (r.shell == quillo::Shell::bash && !r.explainOnly && r.category == title)
            byCategory << QString::fromStdString(r.name);
      QCOMPARE(listed, byCategory);
      // Equal sizes show that no listed record has a category absent from the engine's category
      // list; such a record would be in "all" but in no section.
      QCOMPARE(listed.size(), all.size());
    }
  }

  void searchPutsTheBestAnswerFirst_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("first");
    // tar's own category comes before those whose commands only say "start" or "tard".
    QTest::newRow("a name") << u("tar") << u("Archives") << u("tar");
    QTest::newRow("a short name is a whole word") << u("ls") << u("Fichiers et dossiers") << u("ls");
    QTest::newRow("a typing error") << u("suprimer") << u("Fichiers et dossiers") << u("rm");
  }
  void searchPutsTheBestAnswerFirst() {
    QFETCH(QString, query);
    QFETCH(QString, section);
    QFETCH(QString, first);
    view_->search()->setText(query);
    const auto shown = shownSections(listBox());
    QVERIFY(!shown.empty());
    QCOMPARE(shown.front().title, section);
    // value(0) gives an empty string for an empty section, so the comparison fails cleanly instead
    // of reading past the end.
    QCOMPARE(shown.front().commands.value(0), first);
    if (query == u("ls"))  // "logiciels", in apt update's summary, holds "ls" but not as a word
      for (const auto& s : shown) QVERIFY2(!s.commands.contains(u("apt update")), qPrintable(s.title));
  }

  void listCategoriesAndRowTexts() {
    // The first section is the files category, opened by rm; each row shows the summary.
    const auto shown = shownSections(listBox());
    QCOMPARE(shown.front().title, u("Fichiers et dossiers"));
    QVERIFY(shown.front().commands.contains(QStringLiteral("rm")));
    view_->search()->setText(QStringLiteral("archive"));
    const auto found = shownSections(listBox());
    bool archives = false;
    for (const auto& s : found) archives = archives || (s.title == u("Archives") && s.commands.contains(u("tar")));
    QVERIFY(archives);
    const auto [rows, tar] = commandRow(listBox(), u("tar"));
    QVERIFY(rows);
    // The row's display text is the name, and the summary comes from a role of its own, so the two
    // can be painted in separate columns.
    QCOMPARE(QStringList({tar.data().toString(), tar.data(DetailRole).toString()}),
             QStringList({u("tar"), u("Crée ou extrait une archive (.tar, .tar.gz…).")}));
  }

  void sectionsPaintTheirRows_data() {
    QTest::addColumn<int>("width");  // 0: the window's minimum
    QTest::newRow("narrowest window") << 0;
    QTest::newRow("default width") << 460;
    QTest::newRow("wide window") << 900;
  }
  void sectionsPaintTheirRows() {
    // Each section holds one list whatever its number of commands, as tall as its rows at the
    // window's width: nothing scrolls inside it.
    QFETCH(int, width);
    // The minimum width is known only once the window exists, so the data row passes 0 and the
    // value is read here.
    window_->resize(width ? width : window_->minimumWidth(), 800);
    view_->search()->setText(u("a"));  // opens every section that has a match
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Adds up the real rectangles, so a row whose summary wraps onto more lines counts with its
    // full height.
    const auto rowsHeight = [](RowList* rows) {
      int total = 0;
      for (int i = 0; i < rows->model()->rowCount(); ++i)
        total += rows->visualRect(rows->model()->index(i, 0)).height();
      return total;
    };
    int commands = 0;
    for (auto* details : listBox()->findChildren<Details*>()) {
      if (details->objectName() == QLatin1String("recipes")) continue;
      const auto lists = details->body()->findChildren<RowList*>();
      QCOMPARE(lists.size(), 1);
      RowList* rows = lists.front();
      commands += rows->model()->rowCount();
      const auto widgets = details->body()->findChildren<QWidget*>().size();
      // The rows are painted by the list. With one widget per command, a section of any size would
      // soon pass this bound of eight.
      QVERIFY2(widgets <= 8, qPrintable(QString::number(widgets)));
      // The list may take its new height some events after the resize, so the comparison is
      // retried until it holds or times out.
      QTRY_COMPARE(rows->height(), rowsHeight(rows));
      // The equality above would also hold if every row had height 0; this asks for at least one
      // line of text per row.
      QVERIFY(rows->height() >= rows->model()->rowCount() * rows->fontMetrics().height());
      // The list's right edge, in window coordinates, must stay inside the window, or the ends of
      // the summaries would be cut.
      QVERIFY(rows->mapTo(window_.get(), QPoint(rows->width(), 0)).x() <= window_->width());
    }
    // Makes sure the loop went over a well-filled list and did not pass on a few rows.
    QVERIFY(commands > 100);
  }

  void nameColumnNarrowsWithTheWindow() {
    // Below 420 px the summaries start after a narrower name column; the rows are measured again.
    // In English, whose tab row lets the window be that narrow.
    quillo::i18n::setLang("en");
    // A window made in this language.
    window_ = std::make_unique<MainWindow>();
    // view_ has to follow the new window: listBox() looks in the window and the search field is
    // reached through view_, and both must mean the same view.
    view_ = new BuildView(*session_);
    installViews(*window_, {.build = view_});
    window_->show();
    view_->search()->setText(u("a"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The narrow case exists only if the window can go below 420 px, so a wider minimum is
    // reported here with its value.
    QVERIFY2(window_->minimumWidth() < 420, qPrintable(QString::number(window_->minimumWidth())));
    RowList* rows = listBox()->findChild<RowList*>();
    QVERIFY(rows);
    // Asks the delegate where the summary of the first row starts at the list's present width,
    // which is the right edge of the name column plus any gap.
    const auto summaryLeft = [rows] {
      return rows->rowDelegate()->geometry(rows->model()->index(0, 0), rows->viewport()->width()).detail.left();
    };
    QList<int> lefts;
    // The second 900 shows that the change is undone: the summaries must start where they did the
    // first time.
    for (const int width : {900, window_->minimumWidth(), 900}) {
      window_->resize(width, 800);
      QTRY_COMPARE(window_->width(), width);
      // Lets pending events run, so the list has its new width before the geometry is read.
      QTest::qWait(10);
      lefts << summaryLeft();
      int total = 0;
      for (int i = 0; i < rows->model()->rowCount(); ++i)
        total += rows->visualRect(rows->model()->index(i, 0)).height();
      QTRY_COMPARE(rows->height(), total);
    }
    QVERIFY2(lefts[1] < lefts[0] && lefts[2] == lefts[0],
             qPrintable(QString::number(lefts[0]) + u(" ") + QString::number(lefts[1]) + u(" ") +
                        QString::number(lefts[2])));
  }

  void keyboardOpensCommand() {
    // Tab reaches a section's list; the arrows move along it; Enter opens the command's form.
    view_->search()->setText(u("supprimer"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const auto [rows, rm] = commandRow(listBox(), u("rm"));
    QVERIFY(rows);
    // Gives the focus with Tab as the reason, as when the user arrives by keyboard; the list must
    // then have a current row for the arrows to start from.
    rows->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(rows->hasFocus());
    QVERIFY(rows->currentIndex().isValid());
    // The number of key presses is limited by the number of rows, so a row that cannot be reached
    // ends in a failed comparison and not in an endless loop.
    for (int i = 0; i < rows->model()->rowCount() && rows->currentIndex() != rm; ++i)
      QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentIndex(), rm);
    QTest::keyClick(rows, Qt::Key_Return);
    QVERIFY(form()->isVisible());
    QCOMPARE(view_->command()->name, std::string("rm"));
    // The focus is on the form's first field, not sent to the first tab when the list hides.
    QWidget* focused = window_->focusWidget();
    // The window's own focus widget is read, which does not depend on the window being the active
    // one on the desktop.
    QVERIFY(focused && form()->isAncestorOf(focused));
    QVERIFY2(focused->objectName().startsWith(u("arg-")), qPrintable(focused->objectName()));
  }

  void nothingFound_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::newRow("fr") << "fr" << u("Aucune commande trouvée. Essayez un autre verbe, par exemple « supprimer ».");
    QTest::newRow("en") << "en" << u("No command found. Try another verb, for example “delete”.");
  }

  void nothingFound() {
    QFETCH(QString, lang);
    QFETCH(QString, text);
    quillo::i18n::setLang(lang.toStdString());
    // A window made in this language.
    window_ = std::make_unique<MainWindow>();
    view_ = new BuildView(*session_);
    installViews(*window_, {.build = view_});
    window_->show();
    view_->search()->setText(QStringLiteral("zzzzqqq"));
    QVERIFY(shownSections(listBox()).empty());
    const auto hints = listBox()->findChildren<QLabel*>();
    // The message must be the one label in the list box, with no section, recipe or second hint
    // beside it.
    QCOMPARE(hints.size(), 1);
    QVERIFY(hasClass(hints.front(), QStringLiteral("hint")));
    QCOMPARE(hints.front()->text(), text);
    // An emptied search must bring the sections back, so the message is not a state the list stays
    // in.
    view_->search()->clear();
    QVERIFY(!shownSections(listBox()).empty());
  }

  // ---- the form -------------------------------------------------------------------------------

  void openAndClose() {
    view_->search()->setText(QStringLiteral("supprimer"));
    // Kept to compare with the list after the back button, at the end of this test.
    const QStringList listedBefore = shownSections(listBox()).front().commands;
    QVERIFY(listedBefore.contains(u("rm")));
    // A click on its row, once the list is laid out in the opened section.
    const auto [rows, rm] = commandRow(listBox(), u("rm"));
    QVERIFY(rows);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The click position comes from the row's rectangle, which is empty until the list is laid
    // out, so the test waits for both conditions.
    QTRY_VERIFY(rows->isVisible() && !rows->visualRect(rm).isEmpty());
    // The click goes to the viewport because visualRect is given in its coordinates and an item
    // view takes its mouse events there.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rm).center());
    QVERIFY(form()->isVisible());
    // isHidden tells that the picker itself was hidden, whatever the state of its parents.
    QVERIFY(picker()->isHidden());
    QVERIFY(outputBlock()->isVisible());
    QCOMPARE(view_->command()->name, std::string("rm"));

    QStringList headings;
    for (QLabel* l : form()->findChildren<QLabel*>()) {
      const QString tag = l->property("tag").toString();
      // Only the title, paragraph and section heading tags are kept, so field captions and option
      // labels do not enter the comparison.
      if (tag == QLatin1String("h1") || tag == QLatin1String("h2") || tag == QLatin1String("p")) headings << l->text();
    }
    QCOMPARE(headings,
             QStringList({u("rm"), u("Supprime des fichiers définitivement, sans corbeille."), u("Options")}));
    // The shown options: the sudo box and the options not kept for explanations, in order.
    QStringList boxes;
    for (auto* box : form()->findChildren<QCheckBox*>()) boxes << box->objectName();
    QCOMPARE(boxes, QStringList({u("sudo"), u("opt-r"), u("opt-i"), u("opt-I"), u("opt-f"), u("opt-d"), u("opt-v")}));
    QVERIFY(form()->findChild<QPlainTextEdit*>(QStringLiteral("arg-files")));

    // The back button returns to the list as it was.
    QPushButton* back = nullptr;
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("back"))) back = b;
    QVERIFY(back);
    QCOMPARE(withoutMnemonic(back->text()), u("← Toutes les commandes"));
    back->click();
    QVERIFY(form()->isHidden());
    QVERIFY(picker()->isVisible());
    QVERIFY(!outputBlock()->isVisible());
    QCOMPARE(view_->search()->text(), QStringLiteral("supprimer"));
    QCOMPARE(shownSections(listBox()).front().commands, listedBefore);
  }

  void fieldMarks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("caption");
    QTest::newRow("optional, one per line")
        << "tar"
        << "arg-files" << true << u("Fichiers à archiver (ou à extraire) · facultatif · un par ligne");
    QTest::newRow("required, one per line") << "rm"
                                            << "arg-files" << true << u("Fichiers à supprimer · un par ligne");
    QTest::newRow("required, one line") << "grep"
                                        << "arg-pattern" << false << u("Texte à chercher");
    QTest::newRow("a mode with suggestions") << "chmod"
                                             << "arg-mode" << false << u("Droits");
  }

  void fieldMarks() {
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(bool, multiLine);
    QFETCH(QString, caption);
    open(command.toUtf8().constData());
    QWidget* w = form()->findChild<QWidget*>(field);
    QVERIFY(w);
    // The two casts together say that the field is exactly the expected kind, and a widget of some
    // third kind fails one of them.
    QCOMPARE(qobject_cast<QPlainTextEdit*>(w) != nullptr, multiLine);
    QCOMPARE(qobject_cast<QLineEdit*>(w) != nullptr, !multiLine);
    QVERIFY(hasClass(w, QStringLiteral("value")));
    QStringList parts;
    // The caption is split over several labels that carry their own separators, so joining them
    // with nothing gives the line as it is read. Mnemonic marks are taken out first.
    for (QLabel* l : w->parentWidget()->findChildren<QLabel*>()) parts << withoutMnemonic(l->text());
    QCOMPARE(parts.join(QString()), caption);
  }

  void suggestionsAndChoices() {
    open("chmod");
    auto* mode = form()->findChild<QLineEdit*>(QStringLiteral("arg-mode"));
    QVERIFY(mode && mode->completer());
    QCOMPARE(mode->completer()->objectName(), QStringLiteral("arg-mode-list"));
    auto* model = mode->completer()->model();
    QCOMPARE(model->rowCount(), 5);
    // The list shows the value with its explanation, while the user role holds the bare value: "+x
    // : rendre exécutable" against "+x".
    QCOMPARE(model->index(0, 0).data().toString(), u("+x : rendre exécutable"));
    QCOMPARE(model->index(0, 0).data(Qt::UserRole).toString(), u("+x"));

    open("find");
    auto* type = form()->findChild<QComboBox*>(QStringLiteral("opt-type"));
    QVERIFY(type);
    QStringList entries;
    for (int i = 0; i < type->count(); ++i)
      entries << type->itemText(i) + QLatin1Char('=') + type->itemData(i).toString();
    // The first entry has empty data and stands for no choice; the others pair a translated label
    // with the value that goes into the command.
    QCOMPARE(entries, QStringList({u("—="), u("fichier=f"), u("dossier=d"), u("lien symbolique=l")}));
  }

  void liveLine_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<QStringList>("notes");  // texts that the notes hold (in order, among others)

    // Short flags are merged into one word, and the one that takes a value comes last, next to it:
    // -x, -z and -f with its file give "-xzf archive.tar.gz".
    QTest::newRow("tar extract") << "tar" << QStringList{u("check:-x"), u("check:-z"), u("text:opt-f=archive.tar.gz")}
                                 << "tar -xzf archive.tar.gz" << true << QStringList{};
    // The archive name has a space and is quoted whole. In the second path only the space is
    // escaped, so the shell still expands the star, and the blank line between the two paths adds
    // no empty argument.
    QTest::newRow("tar create, quoted and globbed")
        << "tar"
        << QStringList{u("check:-c"), u("check:-z"), u("check:-v"), u("text:opt-f=mon archive.tar.gz"),
                       u("text:arg-files=mon-dossier\\n\\nmes photos/*.jpg")}
        << u("tar -czvf 'mon archive.tar.gz' mon-dossier mes\\ photos/*.jpg") << true << QStringList{};
    // Two things are missing here, and both stand in one note, separated by a semicolon.
    QTest::newRow("tar with nothing") << "tar" << QStringList{} << "tar" << false
                                      << QStringList{u("À compléter : choisissez extraire, créer ou afficher ; "
                                                       "indiquez le fichier d'archive")};
    QTest::newRow("tar create without files")
        << "tar" << QStringList{u("check:-c"), u("text:opt-f=a.tar")} << "tar -cf a.tar" << false
        << QStringList{u("À compléter : indiquez les fichiers à archiver")};
    QTest::newRow("an option unticked again")
        << "tar" << QStringList{u("check:-x"), u("check:-v"), u("uncheck:-v"), u("text:opt-f=a.tar")} << "tar -xf a.tar"
        << true << QStringList{};
    QTest::newRow("grep needs a file") << "grep" << QStringList{u("text:arg-pattern=mot clé")} << "grep 'mot clé'"
                                       << false << QStringList{u("À compléter : indiquez un fichier, ou cochez -r")};
    // The pattern is quoted so that grep receives it and not the shell. The line puts -r before
    // --include although the actions set them the other way round, so the order of the clicks does
    // not matter.
    QTest::newRow("grep option values quoted")
        << "grep" << QStringList{u("text:opt--include=*.py"), u("check:-r"), u("text:arg-pattern=TODO")}
        << "grep -r --include='*.py' TODO" << true << QStringList{};
    // The path is typed last yet comes first in the line, and the type comes before the name.
    QTest::newRow("find: arguments first, a choice")
        << "find" << QStringList{u("text:opt-name=*.txt"), u("choose:opt-type=f"), u("text:arg-path=.")}
        << "find . -type f -name '*.txt'" << true << QStringList{};
    QTest::newRow("a choice set back to none")
        << "find" << QStringList{u("choose:opt-type=d"), u("choose:opt-type=")} << "find" << true << QStringList{};
    // A file called "-f" would be read as an option, so "--" is put before it.
    QTest::newRow("rm: sudo and the end of options")
        << "rm" << QStringList{u("check:sudo-box"), u("text:arg-files=-f")} << "sudo rm -- -f" << true << QStringList{};
    QTest::newRow("rm: required field") << "rm" << QStringList{u("check:-r")} << "rm -r" << false
                                        << QStringList{u("À compléter : fichiers à supprimer")};
    // A warning does not make the line incomplete: copying stays enabled, as in the chmod row
    // below.
    QTest::newRow("rm -r -f warns") << "rm" << QStringList{u("check:-r"), u("check:-f"), u("text:arg-files=build")}
                                    << "rm -rf build" << true
                                    << QStringList{u("Supprime des dossiers entiers sans aucune confirmation.")};
    QTest::newRow("chmod 777 warns") << "chmod" << QStringList{u("text:arg-mode=777"), u("text:arg-files=a.sh")}
                                     << "chmod 777 a.sh" << true
                                     << QStringList{u("777 permet à tout le monde de modifier ces fichiers.")};
  }

  void liveLine() {
    QFETCH(QString, command);
    QFETCH(QStringList, actions);
    QFETCH(QString, line);
    QFETCH(bool, copyEnabled);
    QFETCH(QStringList, notes);
    open(command.toUtf8().constData());
    for (const QString& a : actions) {
      // The administrator box is named "sudo" without the "opt" prefix, so act() could not find it
      // by its check action.
      if (a == QLatin1String("check:sudo-box")) {
        form()->findChild<QCheckBox*>(QStringLiteral("sudo"))->click();
        continue;
      }
      act(a);
    }
    QCOMPARE(output()->toPlainText(), line);
    QVERIFY(copy());
    QCOMPARE(copy()->isEnabled(), copyEnabled);
    const QStringList shown = noteTexts(outputBlock());
    // Each note is searched after the place of the previous one, so the order counts but other
    // notes may stand between them.
    int at = 0;
    for (const QString& n : notes) {
      const int found = shown.indexOf(n, at);
      QVERIFY2(found >= 0, qPrintable(n + QStringLiteral(" not in ") + shown.join(QStringLiteral(" | "))));
      at = found + 1;
    }
    // An incomplete line shows what is missing and nothing else: no warning and no other hint.
    if (!copyEnabled) QCOMPARE(shown.size(), 1);
  }

  void groupClearsSiblings_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cleared");  // a control id that must be empty or unticked
    QTest::newRow("ls: -S unticks -t") << "ls" << QStringList{u("check:-t"), u("check:-S")} << "ls -S"
                                       << "opt-t";
    // Unticking -S does not bring back the -t that it cleared, so the line ends as plain "ls".
    QTest::newRow("ls: unticking restores nothing")
        << "ls" << QStringList{u("check:-t"), u("check:-S"), u("uncheck:-S")} << "ls"
        << "opt-t";
    QTest::newRow("tar: one action") << "tar" << QStringList{u("check:-x"), u("check:-c"), u("text:opt-f=a.tar")}
                                     << "tar -cf a.tar"
                                     << "opt-x";
    QTest::newRow("find: a value empties its sibling")
        << "find" << QStringList{u("text:opt-name=*.txt"), u("text:opt-iname=*.JPG")} << "find -iname '*.JPG'"
        << "opt-name";
    // Two blanks count as an empty value, so the sibling keeps its text and the line keeps -name.
    QTest::newRow("an empty value clears nothing")
        << "find" << QStringList{u("text:opt-name=*.txt"), u("text:opt-iname=  ")} << "find -name '*.txt'"
        << "";
  }

  void groupClearsSiblings() {
    QFETCH(QString, command);
    QFETCH(QStringList, actions);
    QFETCH(QString, line);
    QFETCH(QString, cleared);
    open(command.toUtf8().constData());
    for (const QString& a : actions) act(a);
    QCOMPARE(output()->toPlainText(), line);
    // An empty id means that no control had to be cleared, and the line compared above is the
    // whole check.
    if (cleared.isEmpty()) return;
    QWidget* w = form()->findChild<QWidget*>(cleared);
    QVERIFY(w);
    if (auto* box = qobject_cast<QCheckBox*>(w)) QVERIFY(!box->isChecked());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) QVERIFY(edit->text().isEmpty());
    // The stored values must agree with the widget. Their keys have no "opt" prefix, so mid(3)
    // turns "opt-t" into "-t".
    QVERIFY(!view_->values().filled(cleared.mid(3).toStdString()));
  }

  void administratorRow_data() {
    using namespace quillo::catalogue;
    QTest::addColumn<int>("kind");  // 0 plain, 1 sudo, 2 builtin
    QTest::addColumn<bool>("row");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << 0 << true << false << "demo x";
    QTest::newRow("needs administrator rights") << 1 << true << true << "sudo demo x";
    QTest::newRow("shell built-in") << 2 << false << false << "demo x";
  }

  void administratorRow() {
    using namespace quillo::catalogue;
    QFETCH(int, kind);
    QFETCH(bool, row);
    QFETCH(bool, ticked);
    QFETCH(QString, line);
    // With kind 0 the extra is left at its default, which gives the row unticked. A shell built-in
    // gets no row at all, so the box is expected to be null.
    const Extra extra = kind == 1 ? sudo : kind == 2 ? builtin : Extra{};
    const quillo::CommandRecord demo =
        c("Système et disques", "demo", "Démonstration.", "", {}, {arg("what", "Quoi", "", must)}, extra);
    view_->openForm(demo);
    act(QStringLiteral("text:arg-what=x"));
    auto* box = form()->findChild<QCheckBox*>(QStringLiteral("sudo"));
    QCOMPARE(box != nullptr, row);
    if (box) {
      QCOMPARE(box->isChecked(), ticked);
      QStringList texts;
      for (QLabel* l : box->parentWidget()->findChildren<QLabel*>()) texts << l->text();
      QCOMPARE(texts, QStringList({u("sudo"), u("Lance avec les droits d'administrateur")}));
    }
    QCOMPARE(output()->toPlainText(), line);
    view_->closeForm();  // the record dies with this test
  }

  // A command that still lacks something cannot be copied but can be kept as a favourite, with the
  // line as it stands.
  void saveIncomplete() {
    open("tar");
    act(QStringLiteral("check:-x"));
    QVERIFY(!copy()->isEnabled());
    // The spy must be connected before the click, or the request would be missed.
    QSignalSpy spy(window_.get(), &MainWindow::newFavoriteRequested);
    QPushButton* save = nullptr;
    for (auto* b : window_->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("save")) && b->isVisibleTo(window_.get())) save = b;
    QVERIFY(save);
    QVERIFY(save->isEnabled());
    save->click();
    QCOMPARE(spy.count(), 1);
    // The first argument of the signal is the line: "tar -x", without the archive file that is
    // still missing.
    QCOMPARE(spy.front().front().toString(), QStringLiteral("tar -x"));
  }

  void outputFollowsTheWidth() {
    // The output block sits over the bottom of the page, as wide as the column's content, at every
    // width the window takes, narrower or wider.
    open("readlink");
    auto* column = window_->findChild<QWidget*>(QStringLiteral("column"));
    QWidget* viewport = outputBlock()->parentWidget();
    QVERIFY(viewport->isAncestorOf(column));
    // The widths go down, up and down again, so a block that only grows or only shrinks with the
    // window is caught.
    for (const int width : {460, window_->minimumWidth(), 900, 600}) {
      window_->resize(width, 700);
      QTRY_COMPARE(window_->width(), width);
      // The block's place may be set some events after the resize, so they are run before its
      // geometry is read.
      QTest::qWait(20);
      const QRect block = outputBlock()->geometry();
      const QString where = QStringLiteral("at %1 px: block %2+%3, column %4+%5")
                                .arg(width)
                                .arg(block.x())
                                .arg(block.width())
                                .arg(column->mapTo(viewport, QPoint(0, 0)).x())
                                .arg(column->width());
      // Both positions are in the viewport's coordinates. The block starts 16 px inside the column
      // and ends 16 px before its right edge, so a column of 460 px gives a block of 428 px.
      QVERIFY2(block.x() == column->mapTo(viewport, QPoint(16, 0)).x(), qPrintable(where));
      QVERIFY2(block.width() == column->width() - 32, qPrintable(where));
      // The bottom of a QRect is its last row of pixels: in a viewport 600 px high, a block that
      // touches the bottom has 599.
      QCOMPARE(block.bottom(), viewport->height() - 1);
    }
  }

  void english() {
    quillo::i18n::setLang("en");
    // A window made in this language.
    window_ = std::make_unique<MainWindow>();
    view_ = new BuildView(*session_);
    installViews(*window_, {.build = view_});
    window_->show();
    open("tar");
    QStringList parts;
    for (QLabel* l : form()->findChild<QWidget*>(QStringLiteral("arg-files"))->parentWidget()->findChildren<QLabel*>())
      parts << l->text();
    // Only the end is compared, so the wording of the caption itself can change without touching
    // this test.
    QVERIFY2(parts.join(QString()).endsWith(u(" · optional · one per line")), qPrintable(parts.join(QString())));
    QCOMPARE(noteTexts(outputBlock()),
             QStringList({u("To fill in: choose extract, create or list; enter the archive file")}));
  }
};

// Makes the application object and runs the slots. The moc output is included below because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(BuildViewTest)
#include "build_view_test.moc"
