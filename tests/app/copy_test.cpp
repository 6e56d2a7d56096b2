// The copy button: what it copies, its label after a click and after 1500 ms (one timer per
// click), and the fallback when the clipboard refuses (the shown text is selected, "Ctrl+C").
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app/elements.h"
#include "core/i18n.h"

using namespace quillo::app;

// Clicks buttons made by copyButton() and reads their label, with the clipboard replaced by a
// lambda that records, accepts or refuses the text. init() sets French and installs an empty
// writer before each case, so a case that installs none, such as systemClipboard(), goes through
// the default one. The label cases run on real timers, so their waits are derived from
// kCopyLabelMs.
class CopyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    quillo::i18n::setLang("fr");
    setClipboardWriter({});
  }
  // copiesTheTextOfTheMoment() installs a writer that holds a reference to its local list;
  // dropping the writer here keeps it from outliving that list.
  void cleanup() { setClipboardWriter({}); }

  void copiesTheTextOfTheMoment() {
    QStringList written;
    setClipboardWriter([&written](const QString& t) {
      written << t;
      return true;
    });
    QString current = QStringLiteral("ls");
    std::unique_ptr<QWidget> code(h(Tag::code, {}, {raw(current)}));
    // The lambda reads `current` by reference at the time of the click. A button that took its
    // text when built would write "ls" twice.
    std::unique_ptr<QPushButton> button(copyButton([&current] { return current; }, code.get()));
    QVERIFY(hasClass(button.get(), QStringLiteral("copy")));
    QCOMPARE(button->text(), QStringLiteral("Co&pier"));
    button->click();
    // The characters <, >, & and ' must reach the clipboard as typed, with no escaping for markup.
    current = QStringLiteral("ls -la <dir> && echo 'x'");
    button->click();
    QCOMPARE(written, (QStringList{QStringLiteral("ls"), QStringLiteral("ls -la <dir> && echo 'x'")}));
    QCOMPARE(button->text(), QStringLiteral("Copié"));
  }

  void systemClipboard() {
    // The default writer goes to the system clipboard (the offscreen platform keeps one).
    std::unique_ptr<QWidget> code(h(Tag::code, {}, {raw(QStringLiteral("tar -xzf a.tgz"))}));
    // Declared after `code`, so it is destroyed first and the button never outlives the widget it
    // was given.
    std::unique_ptr<QPushButton> button(copyButton([] { return QStringLiteral("tar -xzf a.tgz"); }, code.get()));
    button->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("tar -xzf a.tgz"));
    QCOMPARE(button->text(), QStringLiteral("Copié"));
  }

  void labelsInEachLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("afterClick");
    QTest::addColumn<QString>("rest");
    QTest::newRow("fr copied") << "fr" << false << "Copié"
                               << "Co&pier";
    QTest::newRow("en copied") << "en" << false << "Copied"
                               << "&Copy";
    QTest::newRow("fr refused") << "fr" << true << "Ctrl+C"
                                << "Co&pier";
    QTest::newRow("en refused") << "en" << true << "Ctrl+C"
                                << "&Copy";
  }

  void labelsInEachLanguage() {
    QFETCH(QString, lang);
    QFETCH(bool, refuse);
    QFETCH(QString, afterClick);
    QFETCH(QString, rest);
    quillo::i18n::setLang(lang.toStdString());
    // The writer's result picks the label: true gives the "copied" text, false the "Ctrl+C" one,
    // hence the negation.
    setClipboardWriter([refuse](const QString&) { return !refuse; });
    std::unique_ptr<QWidget> code(h(Tag::code, {}, {raw(QStringLiteral("ls"))}));
    std::unique_ptr<QPushButton> button(copyButton([] { return QStringLiteral("ls"); }, code.get()));
    QCOMPARE(button->text(), rest);
    button->click();
    QCOMPARE(button->text(), afterClick);
    // Returns as soon as the label is back; the extra second is only margin for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), rest, kCopyLabelMs + 1000);
  }

  void eachClickHasItsOwnTimer() {
    // Clicks 1 s apart: the first click's timer restores the label 500 ms after the second
    // click (a restarted timer would wait the full 1500 ms from the second click).
    setClipboardWriter([](const QString&) { return true; });
    std::unique_ptr<QWidget> code(h(Tag::code, {}, {raw(QStringLiteral("ls"))}));
    std::unique_ptr<QPushButton> button(copyButton([] { return QStringLiteral("ls"); }, code.get()));
    button->click();
    // qWait() keeps the event loop running, so the first timer advances: 1000 ms of its 1500 are
    // used when the second click comes.
    QTest::qWait(1000);
    QCOMPARE(button->text(), QStringLiteral("Copié"));
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Copié"));
    // Due 500 ms from now; a timer restarted by the second click would be 1500 ms away.
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Co&pier"), 1000);
    // The second click's timer fires later and sets the same label again.
    button->setText(QStringLiteral("marque"));
    // With the label overwritten by hand, a callback still pending is what can bring "Co&pier"
    // back. The second click's timer is due about 1000 ms after the first one's, inside this
    // limit.
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Co&pier"), kCopyLabelMs);
  }

  void fallbackSelectsTheShownText_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only code block") << "code";
    QTest::newRow("preformatted block") << "pre";
    QTest::newRow("single-line field") << "input";
    QTest::newRow("text box") << "textarea";
    QTest::newRow("block holding a code line") << "div";
  }

  void fallbackSelectsTheShownText() {
    QFETCH(QString, kind);
    setClipboardWriter([](const QString&) { return false; });
    const QString text = QStringLiteral("sudo rm -rf /tmp/x && ls");
    QWidget* e = nullptr;
    if (kind == QLatin1String("code")) e = h(Tag::code, {}, {raw(text)});
    if (kind == QLatin1String("pre")) e = h(Tag::pre, {}, {raw(text)});
    // Fields receive their text as a value, whereas the code, pre and div blocks receive it as a
    // child.
    if (kind == QLatin1String("input")) e = h(Tag::input, {.value = text});
    if (kind == QLatin1String("textarea")) e = h(Tag::textarea, {.value = text});
    if (kind == QLatin1String("div")) e = h(Tag::div, {}, {h(Tag::code, {}, {raw(text)})});
    // Adding the widgets to the layout makes `holder` their parent, so they are deleted with it
    // and need no unique_ptr.
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(e);
    QPushButton* button = copyButton([text] { return text; }, e);
    layout->addWidget(button);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Ctrl+C"));
    QString selected;
    // The div is none of these three classes, so its selection is read from the label inside it.
    if (auto* label = qobject_cast<QLabel*>(e))
      selected = label->selectedText();
    else if (auto* line = qobject_cast<QLineEdit*>(e))
      selected = line->selectedText();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(e))
      selected = box->textCursor().selectedText();
    else if (auto* inner = e->findChild<QLabel*>())
      selected = inner->selectedText();
    QCOMPARE(selected, text);
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Co&pier"), kCopyLabelMs + 1000);
  }

  void disabledWhileIncomplete() {
    // Neither the empty text nor the null widget matters here, since the button is never clicked.
    std::unique_ptr<QPushButton> button(copyButton([] { return QString(); }, nullptr));
    button->setEnabled(false);
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    button->setEnabled(true);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
  }
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
