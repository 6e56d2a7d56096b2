// What a screen reader and a keyboard user find in each view of the window, in both languages:
// the window's accessibility tree walked through Qt's QAccessible interfaces as an assistive
// technology walks it (every focusable control named, the tabs page tabs whose action shows their
// view, section titles that say whether they are open, dangers as alerts, warnings that say their
// level in words), the mnemonics of the labelled controls, and the lists that are one Tab stop.
#include "app/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/help_view.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/style.h"
#include "core/content/recipes.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

/// Desktop services that never answer: no manual page, no selection, no export.
class QuietServices : public DesktopServices {
 public:
  bool provides(Command) const override { return false; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
};

/// The window with its four views, as the program wires them, shown.
struct Program {
  QuietServices services;
  Session session;
  MainWindow window;
  Program() {
    installViews(window, {.explain = new ExplainView(session, services, ExplainViewOptions{false, false}),
                          .build = new BuildView(session),
                          .help = new HelpView(services, HelpViewOptions{false, false}),
                          .favorites = new FavoritesView(session, services)});
    window.show();
  }
  template <typename View>
  View* view(const char* mode) {
    return qobject_cast<View*>(window.view(QLatin1String(mode)));
  }
  QPushButton* tab(const char* mode) {
    return window.findChild<QPushButton*>(QStringLiteral("tab-") + QLatin1String(mode));
  }
};

/// The states of the views the tree is read in: each puts the window in one.
using Setup = std::function<void(Program&)>;

void favouritesStored(Program& p) {
  QVERIFY(p.view<FavoritesView>("favorites")
              ->storeFavorites({{QStringLiteral("Connexion"), QStringLiteral("ssh marie@{{serveur}}")},
                                {QString(), QStringLiteral("ls -la")}}));
}

const QList<std::pair<const char*, Setup>>& states() {
  static const QList<std::pair<const char*, Setup>> list{
      {"build list", [](Program& p) { p.tab("build")->click(); }},
      {"build search",
       [](Program& p) {
         p.tab("build")->click();
         p.view<BuildView>("build")->search()->setText(QStringLiteral("archive"));
       }},
      {"build form",
       [](Program& p) {
         p.tab("build")->click();
         BuildView* build = p.view<BuildView>("build");
         build->openForm(*build->engine().bashRecord("tar"));
       }},
      {"build form with a danger",
       [](Program& p) {
         p.tab("build")->click();
         BuildView* build = p.view<BuildView>("build");
         build->openForm(*build->engine().bashRecord("rm"));
         build->findChild<QPlainTextEdit*>(QStringLiteral("arg-files"))->setPlainText(QStringLiteral("/"));
         for (auto* box : build->findChildren<QCheckBox*>())
           if (box->objectName() == QLatin1String("opt-r") || box->objectName() == QLatin1String("opt-f"))
             box->setChecked(true);
       }},
      {"build recipe",
       [](Program& p) {
         p.tab("build")->click();
         static const std::vector<quillo::Recipe> recipes = quillo::quilloRecipes().recipes;
         // A recipe of several steps: each step has its own buttons.
         for (const auto& r : recipes)
           if (r.steps.size() > 1) return p.view<BuildView>("build")->openRecipe(r);
       }},
      {"explain",
       [](Program& p) {
         p.tab("explain")->click();
         p.window.explainText(QStringLiteral("rm -rf /tmp/x/ /\nchmod 777 fichier\ntar -xzf a.tar.gz"));
       }},
      {"explain typing",
       [](Program& p) {
         p.tab("explain")->click();
         QPlainTextEdit* source = p.view<ExplainView>("explain")->source();
         source->setFocus();
         QTest::keyClicks(source, QStringLiteral("tar -"));
         QVERIFY(p.view<ExplainView>("explain")->helpOpen());
       }},
      {"favorites list",
       [](Program& p) {
         favouritesStored(p);
         p.tab("favorites")->click();
       }},
      {"favorites form",
       [](Program& p) {
         favouritesStored(p);
         p.tab("favorites")->click();
         const Favorite f{QStringLiteral("Connexion"), QStringLiteral("ssh marie@{{serveur}}")};
         p.view<FavoritesView>("favorites")->editFavorite(f, f);
       }},
      {"favorites sheet",
       [](Program& p) {
         favouritesStored(p);
         p.tab("favorites")->click();
         p.view<FavoritesView>("favorites")
             ->useFavorite({QStringLiteral("Tout effacer"), QStringLiteral("sudo rm -rf {{dossier}}/*")});
       }},
      {"help", [](Program& p) { p.tab("help")->click(); }},
  };
  return list;
}

QString roleName(QAccessible::Role role) {
  return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString describe(QAccessibleInterface* iface) {
  QString out = roleName(iface->role());
  if (QObject* o = iface->object())
    out += QLatin1Char(' ') + QLatin1String(o->metaObject()->className()) + QLatin1Char('#') + o->objectName();
  return out + QStringLiteral(" \"") + iface->text(QAccessible::Name) + QLatin1Char('"');
}

/// Every interface of the tree that is not hidden, depth first.
void walk(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out, int depth = 0) {
  if (!iface || !iface->isValid() || depth > 80 || iface->state().invisible) return;
  out << iface;
  for (int i = 0, n = iface->childCount(); i < n; ++i) walk(iface->child(i), out, depth + 1);
}

bool isTitleLine(const QObject* o) { return o && o->property("tag").toString() == QLatin1String("summary"); }

/// What is wrong in the tree a screen reader reads of the window, one line per fault.
QStringList treeFaults(Program& p) {
  QStringList faults;
  QList<QAccessibleInterface*> all;
  walk(QAccessible::queryAccessibleInterface(&p.window), all);
  QHash<QString, int> buttonNames;
  QWidget* shown = p.window.view(p.window.mode());
  for (QAccessibleInterface* iface : all) {
    const QAccessible::State state = iface->state();
    const QString name = iface->text(QAccessible::Name).trimmed();
    QObject* o = iface->object();
    if (state.focusable && !state.disabled && name.isEmpty()) faults << QStringLiteral("unnamed: ") + describe(iface);
    if (o && o->objectName().startsWith(QLatin1String("tab-"))) {
      if (iface->role() != QAccessible::PageTab)
        faults << QStringLiteral("tab that is no page tab: ") + describe(iface);
      if (!iface->parent() || iface->parent()->role() != QAccessible::PageTabList)
        faults << QStringLiteral("tab outside a tab list: ") + describe(iface);
      if (state.selected != static_cast<QPushButton*>(o)->isChecked())
        faults << QStringLiteral("tab selected while its view is not shown, or the reverse: ") + describe(iface);
    }
    if (isTitleLine(o)) {
      const auto* section = qobject_cast<const Details*>(static_cast<QWidget*>(o)->parentWidget());
      if (iface->role() != QAccessible::Button && iface->role() != QAccessible::TreeItem)
        faults << QStringLiteral("section title that is neither a button nor a tree item: ") + describe(iface);
      if (!state.expandable || !section || state.expanded != section->isOpen() || state.collapsed == section->isOpen())
        faults << QStringLiteral("section title that does not say whether it is open: ") + describe(iface);
    }
    if (auto* label = qobject_cast<QLabel*>(o); label && hasClass(label, QStringLiteral("notice"))) {
      const bool danger = hasClass(label, QStringLiteral("danger"));
      if (danger && iface->role() != QAccessible::AlertMessage)
        faults << QStringLiteral("danger that is no alert: ") + describe(iface);
      const QString word = qtr(QLatin1String(danger ? "Danger" : "Attention"));
      if ((danger || hasClass(label, QStringLiteral("warn"))) && !name.startsWith(QStringLiteral("⚠ ") + word))
        faults << QStringLiteral("warning that does not say its level: ") + describe(iface);
    }
    // A screen reader reads the children in their order: none comes wholly above the one before it.
    QAccessibleInterface* previous = nullptr;
    for (int i = 0, n = iface->childCount(); i < n; ++i) {
      QAccessibleInterface* child = iface->child(i);
      if (!child || child->state().invisible || child->rect().isEmpty()) continue;
      if (previous && child->rect().bottom() < previous->rect().top())
        faults << QStringLiteral("read before what it shows under: ") + describe(previous) + QStringLiteral(" then ") +
                      describe(child);
      previous = child;
    }
    const bool button = iface->role() == QAccessible::Button || iface->role() == QAccessible::PushButton;
    if (button && state.focusable && o && o->isWidgetType() && shown && shown->isAncestorOf(static_cast<QWidget*>(o)))
      ++buttonNames[name];
  }
  for (auto it = buttonNames.begin(); it != buttonNames.end(); ++it)
    if (it.value() > 1) faults << QStringLiteral("%1 buttons named \"%2\"").arg(it.value()).arg(it.key());
  return faults;
}

/// The letter a label marks with '&', lower-cased; null without one.
QChar mnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

/// The mnemonics of the shown window: the same letter twice, or a labelled control without one
/// (a button of a kind the view repeats for each item has none).
QStringList mnemonicFaults(Program& p) {
  QStringList faults;
  QHash<QChar, QStringList> letters;
  for (QWidget* w : p.window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString text;
    bool repeated = false;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      text = b->text();
      repeated = b->property(kRepeatedProperty).toBool();
    } else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
      text = l->text();
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    const QChar c = mnemonicOf(text);
    // The copy button says "Copié" for a moment after a click.
    if (c.isNull() && !repeated) faults << QStringLiteral("no mnemonic: ") + text;
    if (!c.isNull() && repeated) faults << QStringLiteral("mnemonic on a repeated button: ") + text;
    if (!c.isNull()) letters[c] << text;
  }
  for (auto it = letters.begin(); it != letters.end(); ++it)
    if (it.value().size() > 1)
      faults << QStringLiteral("'%1' taken by: %2").arg(it.key()).arg(it.value().join(QStringLiteral(" | ")));
  return faults;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir_;

  void setLanguage(const QString& code) {
    auto s = openSettings();
    s->setValue(QStringLiteral("quillo.langue"), code);
    s->sync();
    applyStoredLanguage();
  }

  void statesInBothLanguages() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("state");
    for (const char* lang : {"fr", "en"})
      for (int i = 0; i < states().size(); ++i)
        QTest::addRow("%s %s", lang, states()[i].first) << QString::fromLatin1(lang) << i;
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
  }

  void cleanup() { setAccessibilityListener({}); }

  void tree_data() { statesInBothLanguages(); }
  // The tree of each view: every focusable control named, the roles and states right.
  void tree() {
    QFETCH(QString, lang);
    QFETCH(int, state);
    setLanguage(lang);
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    states()[state].second(p);
    QCoreApplication::processEvents();
    const QStringList faults = treeFaults(p);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // A screen reader switches views through the tabs' action, and opens sections through theirs.
  void actions() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    for (const char* mode : {"explain", "favorites", "help", "build"}) {
      QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(p.tab(mode));
      QAccessibleActionInterface* action = tab->actionInterface();
      QVERIFY(action);
      QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
      action->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(p.window.mode(), QLatin1String(mode));
      QVERIFY(tab->state().selected);
    }
    auto* section = p.window.view(QStringLiteral("build"))->findChild<Details*>();
    QVERIFY(section);
    QAccessibleInterface* title = nullptr;
    for (QWidget* w : section->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (isTitleLine(w)) title = QAccessible::queryAccessibleInterface(w);
    QVERIFY(title && title->actionInterface());
    const bool open = section->isOpen();
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(section->isOpen(), !open);
    QCOMPARE(title->state().expanded, !open);
  }

  // A danger is read out when it appears, once: not again while it stays.
  void dangersAreAnnounced() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    QList<QObject*> alerts;
    setAccessibilityListener([&alerts](QObject* o, QAccessible::Event e) {
      if (e == QAccessible::Alert) alerts << o;
    });
    p.tab("explain")->click();
    QPlainTextEdit* source = p.view<ExplainView>("explain")->source();
    QTest::keyClicks(source, QStringLiteral("ls "));
    QCOMPARE(alerts.size(), 0);
    // Pasted at once: typed, each new danger on the way would be read out too.
    source->insertPlainText(QStringLiteral("; rm -rf /"));
    QList<QObject*> dangers;
    for (auto* label : p.window.view(QStringLiteral("explain"))->findChildren<QLabel*>())
      if (hasClass(label, QStringLiteral("danger"))) dangers << label;
    QVERIFY(!dangers.isEmpty());
    QCOMPARE(QSet<QObject*>(alerts.begin(), alerts.end()), QSet<QObject*>(dangers.begin(), dangers.end()));
    QCOMPARE(alerts.size(), dangers.size());
    QTest::keyClicks(source, QStringLiteral(" "));
    QCOMPARE(alerts.size(), dangers.size());
    // The Build view's form: ticking what makes the command dangerous.
    alerts.clear();
    p.tab("build")->click();
    BuildView* build = p.view<BuildView>("build");
    build->openForm(*build->engine().bashRecord("rm"));
    build->findChild<QPlainTextEdit*>(QStringLiteral("arg-files"))->setPlainText(QStringLiteral("/"));
    build->findChild<QCheckBox*>(QStringLiteral("opt-r"))->setChecked(true);
    QCoreApplication::processEvents();
    const qsizetype after = alerts.size();
    QVERIFY(after >= 1);
    build->findChild<QCheckBox*>(QStringLiteral("opt-v"))->setChecked(true);
    QCoreApplication::processEvents();
    QCOMPARE(alerts.size(), after);
  }

  void mnemonics_data() { statesInBothLanguages(); }
  // Every labelled control has a letter of its own in the view shown, in both languages.
  void mnemonics() {
    QFETCH(QString, lang);
    QFETCH(int, state);
    setLanguage(lang);
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    states()[state].second(p);
    QCoreApplication::processEvents();
    const QStringList faults = mnemonicFaults(p);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The Build view's list is one stop of the Tab key: Down from the search field goes into it,
  // through the section titles and the rows; Up from its first control goes back; Enter opens.
  void buildListIsOneStop() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    p.tab("build")->click();
    BuildView* build = p.view<BuildView>("build");
    QLineEdit* search = build->search();
    search->setFocus();
    search->setText(QStringLiteral("archive"));
    QCoreApplication::processEvents();
    QWidget* list = build->findChild<QWidget*>(QStringLiteral("list"));
    // Tab from the search field: one control of the list, then out of it.
    QTest::keyClick(search, Qt::Key_Tab);
    QWidget* inList = QApplication::focusWidget();
    QVERIFY2(list->isAncestorOf(inList),
             qPrintable(inList->objectName() + QLatin1Char(' ') + inList->property("text").toString()));
    QTest::keyClick(inList, Qt::Key_Tab);
    QVERIFY(!list->isAncestorOf(QApplication::focusWidget()));
    // Down from the search field: the first control; Up from there: the search field again.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Down);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(list->isAncestorOf(first));
    // In the order shown: the title of the first section, above its body.
    QCOMPARE(first->property("tag").toString(), QStringLiteral("summary"));
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search));
    // Down goes through every title and row to a command's row; Enter opens its form.
    QTest::keyClick(search, Qt::Key_Down);
    RowList* rows = nullptr;
    for (int i = 0; i < 60 && !rows; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      rows = qobject_cast<RowList*>(QApplication::focusWidget());
      // A closed section opens with Right.
      if (!rows && QApplication::focusWidget()->property("tag").toString() == QLatin1String("summary"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QVERIFY(rows);
    QCOMPARE(rows->currentIndex().row(), 0);
    const QString name = rows->currentIndex().data().toString();
    QTest::keyClick(rows, Qt::Key_Return);
    QVERIFY(build->command());
    QCOMPARE(QString::fromStdString(build->command()->name), name);
  }

  // After an import from the keyboard the focus is on the import button again, not on the first
  // tab, and the message that says what came in is read out.
  void importKeepsTheFocus() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    favouritesStored(p);
    p.tab("favorites")->click();
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(R"([{"name": "Disque", "command": "df -h"}, {"name": "sans commande"}])");
    file.close();
    auto* button = p.window.findChild<QPushButton*>(QStringLiteral("fav-import"));
    QVERIFY(button);
    button->setFocus();
    QList<QObject*> alerts;
    setAccessibilityListener([&alerts](QObject* o, QAccessible::Event e) {
      if (e == QAccessible::Alert) alerts << o;
    });
    auto* view = p.view<FavoritesView>("favorites");
    view->importFavorites(file.fileName());
    QTRY_VERIFY(!view->importing());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("fav-import"));
    QCOMPARE(alerts.size(), 1);
    auto* message = qobject_cast<QLabel*>(alerts.first());
    QVERIFY(message && message->text().contains(QFileInfo(file.fileName()).fileName()));
  }

  // A view opened by its key takes the focus: the keyboard user goes on from there.
  void viewKeysFocusTheView() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    favouritesStored(p);
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* mode;
    } presses[] = {{Qt::Key_3, Qt::ControlModifier, "favorites"},
                   {Qt::Key_F1, Qt::NoModifier, "help"},
                   {Qt::Key_1, Qt::ControlModifier, "build"},
                   {Qt::Key_2, Qt::ControlModifier, "explain"}};
    for (const auto& press : presses) {
      QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &p.window;
      QTest::keyClick(at, press.key, press.modifiers);
      QCOMPARE(p.window.mode(), QLatin1String(press.mode));
      QVERIFY2(p.window.view(QLatin1String(press.mode))->isAncestorOf(QApplication::focusWidget()), press.mode);
    }
  }

  // The Help view's section titles are one stop; Down and Up move between them.
  void helpSectionsAreOneStop() {
    setLanguage(QStringLiteral("fr"));
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    p.tab("help")->click();
    QWidget* help = p.window.view(QStringLiteral("help"));
    QList<QWidget*> titles;
    for (QWidget* w : help->findChildren<QWidget*>())
      if (isTitleLine(w)) titles << w;
    QVERIFY(titles.size() > 3);
    int stops = 0;
    for (QWidget* t : titles) stops += (t->focusPolicy() & Qt::TabFocus) ? 1 : 0;
    QCOMPARE(stops, 1);
    titles.first()->setFocus();
    QTest::keyClick(titles.first(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), titles[1]);
    QTest::keyClick(titles[1], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), titles[0]);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
