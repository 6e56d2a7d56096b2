// Editing an explained command in its form: the "Modifier" button on the cards the form can
// reproduce, the form it opens filled with the command, the explained text that follows the form
// at the command's place, and the ways out of edit mode.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/style.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

// Decodes the literal as UTF-8, so that accents and arrows in the expected texts compare
// correctly, and gives QCOMPARE a QString on both sides.
QString u8(const char* s) { return QString::fromUtf8(s); }

/// Desktop services that never answer: the cases here read no manual page and no selection.
class QuietServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  // Drops the callback without calling it, so a case that waited for a manual page here would wait
  // in vain.
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
  Outcome<QString> readSelection() override { return Outcome<QString>::fail(QLatin1String(kNotFound)); }
};

}  // namespace

// Explains a line in the Explain view, presses a card's button, changes the form this opens in the
// Build view, and checks what is written back into the explained text. Both views share one
// Session and sit in one window, which make() builds anew for each case and cleanup() takes down.
// The helpers carry the common path: explainText() sets the text, openEdit() goes on to the open
// form, and act() changes one control of it. Most cases are tables whose rows give the starting
// text, the card, the actions and the expected text.
class EditTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  // The views are built on *session_ and *services_, so the window showing them has to go first.
  // cleanup() resets window_ before session_; services_ stays until make() replaces it, when the
  // old window is already gone.
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QuietServices> services_;
  // Plain pointers, set by make() and cleared by cleanup() before the window is destroyed.
  ExplainView* explain_ = nullptr;
  BuildView* build_ = nullptr;

  QPlainTextEdit* source() { return explain_->source(); }
  QWidget* result() { return window_->view(QStringLiteral("explain"))->findChild<QWidget*>(QStringLiteral("result")); }
  QWidget* form() { return window_->view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("form")); }
  QWidget* picker() { return window_->view(QStringLiteral("build"))->findChild<QWidget*>(QStringLiteral("picker")); }
  QPlainTextEdit* output() { return window_->findChild<QPlainTextEdit*>(QStringLiteral("output")); }

  /// The top-level cards of the explanation, in order on screen.
  QList<QWidget*> cards() {
    QList<QWidget*> out;
    QLayout* box = result()->layout();
    // Walks the layout instead of using findChildren(), which would also return cards nested in
    // other cards. Items that hold no widget, and widgets without the "part" class, are skipped.
    for (int i = 0; i < box->count(); ++i)
      if (QWidget* w = box->itemAt(i)->widget(); w && hasClass(w, QStringLiteral("part"))) out << w;
    return out;
  }
  // Looks at direct children only, first for the card's header and then for the button in it, so
  // that a button in a nested card is not taken for this card's. Null means that the card offers
  // no editing.
  static QPushButton* editButton(QWidget* card) {
    for (QWidget* child : card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->property("tag").toString() == QLatin1String("header"))
        return child->findChild<QPushButton*>(QStringLiteral("part-edit"), Qt::FindDirectChildrenOnly);
    return nullptr;
  }

  /// Sets the text as a paste would and explains it.
  void explainText(const QString& text) {
    {
      // The blocker keeps setPlainText() from announcing the change, and the inner braces end it
      // before sourceChanged() is called. The text is thus handled once, by that direct call, and
      // cards() can be read straight afterwards.
      const QSignalBlocker quiet(source());
      source()->setPlainText(text);
    }
    explain_->sourceChanged();
  }

  /// Explains text and presses the Modifier button of card i.
  void openEdit(const QString& text, int card) {
    // `card` counts from 0 over the top-level cards, and operators have none: in "cd /tmp && ls
    // -l", card 1 is ls.
    explainText(text);
    const auto shown = cards();
    QVERIFY(card < shown.size());
    QPushButton* button = editButton(shown.at(card));
    QVERIFY(button);
    button->click();
    QVERIFY(build_->editing());
  }

  /// Applies "check:KEY", "uncheck:KEY" or "text:ID=VALUE" to the open form.
  void act(const QString& action) {
    // "text:arg-path=/var/log" splits into kind "text", id "arg-path" and value "/var/log". Only
    // the first colon and the first equals sign divide, so a value may contain either. "check:-a"
    // has no equals sign, which leaves the value empty.
    const QString kind = action.section(QLatin1Char(':'), 0, 0);
    const QString rest = action.section(QLatin1Char(':'), 1);
    const QString id = rest.section(QLatin1Char('='), 0, 0);
    const QString value = rest.section(QLatin1Char('='), 1);
    // Option boxes are named "opt" plus the key, so "-a" becomes "opt-a"; the sudo box has no
    // prefix. endsWith() covers both "check" and "uncheck". Text actions already give the full
    // object name, as in "optheure".
    const QString name =
        kind.endsWith(QLatin1String("check")) && id != QLatin1String("sudo") ? QStringLiteral("opt") + id : id;
    QWidget* w = form()->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(action));
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      // A click toggles the box, so it is sent only when the state differs from the one asked for.
      // For "uncheck", the comparison with "check" is false, and a ticked box gets the click.
      if (box->isChecked() != (kind == QLatin1String("check"))) box->click();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      // Replaces the whole content; an action that ends in "=" therefore empties the field, which
      // missing() relies on.
      line->setText(value);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
      area->setPlainText(value);
    } else {
      QFAIL(qPrintable(action));
    }
  }

  /// A window with both views, in the current language, showing the Explain view.
  void make() {
    // Replacing the session while an older window still stands would leave its views with a dead
    // reference, so cleanup() has to run before a second make().
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    services_ = std::make_unique<QuietServices>();
    window_->resize(640, 800);
    window_->show();
    explain_ = new ExplainView(*session_, *services_, {false, false});
    installViews(*window_, {.explain = explain_});
    build_ = new BuildView(*session_);
    installViews(*window_, {.build = build_});
    QVERIFY(explain_);
    QVERIFY(build_);
    window_->showMode(QStringLiteral("explain"));
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    // setPath() has no effect on QSettings objects that already exist, so it comes here, before
    // the first Session and window are made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
  }

  void init() {
    quillo::i18n::setLang("fr");
    make();
  }

  void inEnglish() {
    // init() has already built a French window. It is taken down and built again after the
    // language change, so that every text in it is created in English; the regular cleanup() puts
    // French back.
    cleanup();
    quillo::i18n::setLang("en");
    make();
    openEdit(u8("ls -l && pwd"), 0);
    QPushButton* back = nullptr;
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("back"))) back = b;
    QVERIFY(back);
    // The button's text may carry an "&" marking its shortcut letter, which is removed before
    // comparing.
    QCOMPARE(withoutMnemonic(back->text()), u8("← Back to the explanation"));
    act(u8("check:-a"));
    QCOMPARE(source()->toPlainText(), u8("ls -la && pwd"));
    back->click();
    QCOMPARE(window_->mode(), u8("explain"));
    QCOMPARE(editButton(cards().at(0))->text(), u8("Edit"));
  }

  void cleanup() {
    explain_ = nullptr;
    build_ = nullptr;
    window_.reset();
    session_.reset();
    quillo::i18n::setLang("fr");
  }

  // ---- the button ------------------------------------------------------------------------------

  void button_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttons");  // one mark per top-level card: 1 with the button, 0 without
    QTest::newRow("ls -la") << u8("ls -la ~/Documents") << u8("1");
    QTest::newRow("each command of a line") << u8("cd /tmp && ls -l") << u8("11");
    QTest::newRow("unknown option") << u8("ls -q") << u8("0");
    QTest::newRow("unknown command, then a known one") << u8("foo bar && ls") << u8("01");
    // This row and the next differ in where the redirection stands. Here it separates the words of
    // the command, and the card gets no button; after the last word it leaves them together, and
    // the button is there.
    QTest::newRow("redirection between the words") << u8("ls > out.txt -l") << u8("0");
    QTest::newRow("redirection after the words") << u8("ls -l > out.txt") << u8("1");
    QTest::newRow("a writing the form cannot keep") << u8("echo \"$HOME\" $HOME") << u8("0");
    // The rm inside the substitution has its card within echo's, so there is one top-level card
    // and one mark.
    QTest::newRow("nested command not offered") << u8("echo $(rm -rf /tmp/x)") << u8("1");
    // The rm in the redirection target gets a top-level card of its own, placed first and without
    // a button; the second card is ls.
    QTest::newRow("lifted from a redirection target") << u8("ls > $(rm -rf x)") << u8("01");
    QTest::newRow("crontab line") << u8("0 3 * * * /home/marie/sauvegarde.sh") << u8("1");
    QTest::newRow("crontab shortcut") << u8("@daily /x.sh") << u8("0");
  }
  void button() {
    QFETCH(QString, text);
    QFETCH(QString, buttons);
    explainText(text);
    const auto shown = cards();
    // Compared before the marks, so that a missing or extra card shows up as a wrong count and not
    // as a shifted string.
    QCOMPARE(shown.size(), buttons.size());
    QString marks;
    for (QWidget* card : shown) {
      QPushButton* b = editButton(card);
      marks += b ? QLatin1Char('1') : QLatin1Char('0');
      if (b) {
        QCOMPARE(b->text(), u8("Modifier"));
        QVERIFY(hasClass(b, QStringLiteral("edit")));
        QVERIFY(b->isVisibleTo(window_.get()));
      }
    }
    QCOMPARE(marks, buttons);
    // No card nested inside another one carries a button.
    QCOMPARE(result()->findChildren<QPushButton*>(QStringLiteral("part-edit")).size(),
             static_cast<qsizetype>(buttons.count(QLatin1Char('1'))));
  }

  // ---- opening -------------------------------------------------------------------------------

  void opens_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("title");
    // The list is complete: opens() checks every box of the form against it, so a box left out
    // here must be unticked.
    QTest::addColumn<QStringList>("ticked");  // ids of the boxes ticked in the form
    QTest::addColumn<QStringList>("fields");  // "id=value" of text fields
    QTest::addColumn<QString>("shown");       // the form's output
    // The text says -al and the output -la, because the form writes options in its own order. This
    // row therefore also shows that opening a form does not rewrite the text.
    QTest::newRow("ls -la") << u8("ls -al ~/Documents") << 0 << u8("ls") << QStringList{u8("opt-a"), u8("opt-l")}
                            << QStringList{u8("arg-path=~/Documents")} << u8("ls -la ~/Documents");
    // The form describes ls alone, yet its output shows the whole line with the command in its
    // place.
    QTest::newRow("second command of a line") << u8("cd /tmp && ls -l") << 1 << u8("ls") << QStringList{u8("opt-l")}
                                              << QStringList{u8("arg-path=")} << u8("cd /tmp && ls -l");
    QTest::newRow("with sudo") << u8("sudo rm -rf ./build") << 0 << u8("rm")
                               << QStringList{u8("sudo"), u8("opt-r"), u8("opt-f")}
                               << QStringList{u8("arg-files=./build")} << u8("sudo rm -rf ./build");
    QTest::newRow("crontab line") << u8("0 3 * * * /home/marie/sauvegarde.sh") << 0 << u8("ligne crontab")
                                  << QStringList{}
                                  << QStringList{u8("optminute=0"), u8("optheure=3"),
                                                 u8("arg-command=/home/marie/sauvegarde.sh")}
                                  << u8("0 3 * * * /home/marie/sauvegarde.sh");
  }
  void opens() {
    QFETCH(QString, text);
    QFETCH(int, card);
    QFETCH(QString, title);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    openEdit(text, card);
    QCOMPARE(window_->mode(), u8("build"));
    QVERIFY(form()->isVisibleTo(window_.get()));
    QVERIFY(!picker()->isVisibleTo(window_.get()));
    QVERIFY(build_->command());
    QCOMPARE(QString::fromStdString(build_->command()->name), title);
    QPushButton* back = nullptr;
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("back"))) back = b;
    QVERIFY(back);
    QCOMPARE(withoutMnemonic(back->text()), u8("← Retour à l'explication"));
    for (QCheckBox* box : form()->findChildren<QCheckBox*>())
      QCOMPARE(box->isChecked(), ticked.contains(box->objectName()));
    for (const QString& f : fields) {
      // The same name is looked up as a single-line field and as a text box, since a row does not
      // say which kind the form uses.
      auto* line = form()->findChild<QLineEdit*>(f.section(QLatin1Char('='), 0, 0));
      auto* area = form()->findChild<QPlainTextEdit*>(f.section(QLatin1Char('='), 0, 0));
      QVERIFY2(line || area, qPrintable(f));
      QCOMPARE(line ? line->text() : area->toPlainText(), f.section(QLatin1Char('='), 1));
    }
    QCOMPARE(output()->toPlainText(), shown);
    // Opening writes nothing back: the text stays as the user wrote it.
    QCOMPARE(source()->toPlainText(), text);
  }

  // ---- following the form ---------------------------------------------------------------------

  void follows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("written");
    QTest::newRow("tick -h") << u8("ls -la ~/Documents") << 0 << QStringList{u8("check:-h")}
                             << u8("ls -lah ~/Documents");
    QTest::newRow("second command, the first untouched")
        << u8("cd /tmp && ls -l") << 1 << QStringList{u8("check:-a")} << u8("cd /tmp && ls -la");
    // Two actions in a row: the first makes the command one character longer, so the second must
    // replace "ls -la" and not the five characters of the original "ls -l".
    QTest::newRow("first command, the rest untouched")
        << u8("ls -l && cd /tmp") << 0 << QStringList{u8("check:-a"), u8("check:-h")} << u8("ls -lah && cd /tmp");
    QTest::newRow("a field") << u8("cd /tmp && ls -l") << 0 << QStringList{u8("text:arg-path=/var/log")}
                             << u8("cd /var/log && ls -l");
    QTest::newRow("untick sudo") << u8("sudo apt install x") << 0 << QStringList{u8("uncheck:sudo")}
                                 << u8("apt install x");
    QTest::newRow("redirection stays after the command")
        << u8("ls -l > out.txt") << 0 << QStringList{u8("check:-a")} << u8("ls -la > out.txt");
    // "time" is not part of what the form rewrites; the replaced stretch begins after it.
    QTest::newRow("prefix word stays before it")
        << u8("time ls -l") << 0 << QStringList{u8("uncheck:-l")} << u8("time ls");
    QTest::newRow("crontab hour") << u8("0 3 * * * /home/marie/sauvegarde.sh") << 0
                                  << QStringList{u8("text:optheure=4")} << u8("0 4 * * * /home/marie/sauvegarde.sh");
  }
  void follows() {
    QFETCH(QString, text);
    QFETCH(int, card);
    QFETCH(QStringList, actions);
    QFETCH(QString, written);
    openEdit(text, card);
    for (const QString& a : actions) act(a);
    QCOMPARE(source()->toPlainText(), written);
    QCOMPARE(output()->toPlainText(), written);
    // The form stays open, and the explanation is that of the new text.
    QVERIFY(build_->editing());
    QVERIFY(form()->isVisibleTo(window_.get()));
    // The expected number of cards comes from explaining the final text separately, so a view
    // still showing the explanation of the old text would be noticed if the count differs.
    // Operators are parts too, but have no card, and are left out of the count.
    const quillo::ExplainResult expected = explain_->engine().explain(written.toStdString(), quillo::Shell::bash);
    qsizetype commands = 0;
    for (const auto& p : expected.parts) commands += p.isOp() ? 0 : 1;
    QCOMPARE(cards().size(), commands);
    // The edited command must still be offered for editing, at the same position among the cards.
    QVERIFY(editButton(cards().at(card)));
  }

  // ---- cards kept from one text to the next ----------------------------------------------------

  void keptCards_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("buttons");  // as in button(), for the cards of `after`
    QTest::addColumn<int>("kept");         // cards of `before` still shown (the same widgets)
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("written");
    // The ls card is kept although "cd /var && " pushes its command 11 characters to the right. A
    // button that remembered the old position would write into the cd.
    QTest::newRow("moved by a command written before it")
        << u8("ls -l && cd /tmp") << u8("cd /var && ls -l && cd /tmp") << u8("111") << 2 << 1
        << QStringList{u8("check:-a")} << u8("cd /var && ls -la && cd /tmp");
    QTest::newRow("the last one moved") << u8("ls -l && cd /tmp") << u8("cd /var && ls -l && cd /tmp") << u8("111") << 2
                                        << 2 << QStringList{u8("text:arg-path=/x")} << u8("cd /var && ls -l && cd /x");
    // Both cd cards could be confused here: the edit must reach the last one, /tmp, and leave /var
    // alone.
    QTest::newRow("a copy added after it, the first edited")
        << u8("ls -l") << u8("ls -l && ls -l") << u8("11") << 1 << 0 << QStringList{u8("check:-a")}
        << u8("ls -la && ls -l");
    // Two identical commands share one earlier card, so one widget is kept and the other is new.
    // This row and the one before edit each copy in turn, to check that the button follows its
    // position and not its text.
    QTest::newRow("a copy added after it, the copy edited") << u8("ls -l") << u8("ls -l && ls -l") << u8("11") << 1 << 1
                                                            << QStringList{u8("check:-a")} << u8("ls -l && ls -la");
    // The rm card stays but has to lose its button, as its command now stands inside a redirection
    // target. The edited card is the new one, ls.
    QTest::newRow("no longer written at the top level")
        << u8("rm -rf x") << u8("ls > $(rm -rf x)") << u8("01") << 1 << 1 << QStringList{u8("check:-a")}
        << u8("ls -a > $(rm -rf x)");
    // The reverse of the row above: the same card is kept and must get its button back.
    QTest::newRow("written at the top level again") << u8("ls > $(rm -rf x)") << u8("rm -rf x") << u8("1") << 1 << 0
                                                    << QStringList{u8("uncheck:-f")} << u8("rm -r x");
  }
  void keptCards() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, buttons);
    QFETCH(int, kept);
    QFETCH(int, card);
    QFETCH(QStringList, actions);
    QFETCH(QString, written);
    explainText(before);
    // A QPointer becomes null when its widget is deleted, so a removed card cannot be counted as
    // kept even if a new widget takes the same address.
    QList<QPointer<QWidget>> old;
    for (QWidget* w : cards()) old << w;
    explainText(after);
    const auto shown = cards();
    // Unchanged cards stay (the same widgets), wherever their command now stands: their buttons
    // open the command at its new place.
    QCOMPARE(std::count_if(old.begin(), old.end(), [&](const auto& w) { return w && shown.contains(w.data()); }), kept);
    QString marks;
    for (QWidget* c : shown) marks += editButton(c) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(marks, buttons);
    QCOMPARE(result()->findChildren<QPushButton*>(QStringLiteral("part-edit")).size(),
             static_cast<qsizetype>(buttons.count(QLatin1Char('1'))));
    QVERIFY(card < shown.size());
    QPushButton* button = editButton(shown.at(card));
    QVERIFY(button);
    button->click();
    QVERIFY(build_->editing());
    for (const QString& a : actions) act(a);
    QCOMPARE(source()->toPlainText(), written);
  }

  void missing() {
    openEdit(u8("chmod 755 script.sh && ls"), 0);
    // Emptying a required field leaves the command incomplete. The explained text then keeps its
    // last complete form, 755, and the output block says what is missing; filling the field again
    // resumes the writing at the same place.
    act(u8("text:arg-mode="));
    QCOMPARE(source()->toPlainText(), u8("chmod 755 script.sh && ls"));
    bool listed = false;
    // The notes of the output block, above the command line.
    for (QLabel* l : output()->parentWidget()->parentWidget()->findChildren<QLabel*>())
      if (l->text() == u8("À compléter : droits")) listed = true;
    QVERIFY(listed);
    act(u8("text:arg-mode=644"));
    QCOMPARE(source()->toPlainText(), u8("chmod 644 script.sh && ls"));
  }

  // ---- leaving edit mode ----------------------------------------------------------------------

  void leaves_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("mode");  // the view shown afterwards
    QTest::addColumn<QString>("text");  // the explained text afterwards
    QTest::newRow("back button") << u8("back") << u8("explain") << u8("ls -lah ~/Documents");
    // The expected text ends with the typed space, added to what the form had written.
    QTest::newRow("typing in the text") << u8("type") << u8("explain") << u8("ls -lah ~/Documents ");
    QTest::newRow("a text set by another view") << u8("set") << u8("explain") << u8("pwd");
    QTest::newRow("the whole text pasted over") << u8("paste") << u8("explain") << u8("pwd -P");
  }
  void leaves() {
    QFETCH(QString, how);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    openEdit(u8("ls -la ~/Documents"), 0);
    // A change is made before leaving, so the cases also show that the text written by the form
    // survives the exit.
    act(u8("check:-h"));
    if (how == QLatin1String("back")) {
      for (auto* b : form()->findChildren<QPushButton*>())
        if (hasClass(b, QStringLiteral("back"))) b->click();
    } else if (how == QLatin1String("type")) {
      window_->showMode(QStringLiteral("explain"));
      source()->setFocus(Qt::OtherFocusReason);
      source()->moveCursor(QTextCursor::End);
      QTest::keyClick(source(), Qt::Key_Space);
    } else if (how == QLatin1String("paste")) {
      window_->showMode(QStringLiteral("explain"));
      source()->setFocus(Qt::OtherFocusReason);
      QGuiApplication::clipboard()->setText(u8("pwd -P"));
      // Real key presses take the path of a user's edit, with the text box sending its own
      // signals, unlike explainText(), which blocks them and calls the view directly.
      QTest::keyClick(source(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(source(), Qt::Key_V, Qt::ControlModifier);
    } else {
      window_->showMode(QStringLiteral("explain"));
      explainText(u8("pwd"));
    }
    QVERIFY(!build_->editing());
    QCOMPARE(window_->mode(), mode);
    QCOMPARE(source()->toPlainText(), text);
    // The focus stays in the text box (the back button puts it there), not in the hidden list.
    if (how != QLatin1String("set")) QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(source()));
    // The Build view shows its list again, and further changes of the text stay where they are.
    QVERIFY(form()->isHidden());
    QVERIFY(!picker()->isHidden());
    // An edit still attached to the text could write its command over this one; the text must stay
    // exactly as set.
    explainText(u8("uname -a"));
    QCOMPARE(source()->toPlainText(), u8("uname -a"));
  }

  void anotherFormReplacesTheEdit() {
    openEdit(u8("ls -la ~/Documents"), 0);
    const quillo::CommandRecord* pwd = build_->engine().bashRecord("pwd");
    QVERIFY(pwd);
    // Opening a form directly, not from a card, ends the edit: the back button leads to the list
    // of commands again, the output holds pwd alone, and the explained text is left as it was.
    build_->openForm(*pwd);
    QVERIFY(!build_->editing());
    QPushButton* back = nullptr;
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("back"))) back = b;
    QVERIFY(back);
    QCOMPARE(withoutMnemonic(back->text()), u8("← Toutes les commandes"));
    QCOMPARE(output()->toPlainText(), u8("pwd"));
    QCOMPARE(source()->toPlainText(), u8("ls -la ~/Documents"));
  }
};

QTEST_MAIN(EditTest)
#include "edit_test.moc"
