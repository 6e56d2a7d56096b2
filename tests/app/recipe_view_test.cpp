// The recipes in the Build view: the recipes section above the command categories and its
// search, a recipe opened as a step sheet (fields asked once, numbered steps, every command filled
// and quoted, copy per step, warnings of the filled commands), and the way back to the list.
#include "app/recipe_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/main_window.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/style.h"
#include "core/content/recipes.h"
#include "core/i18n.h"

using namespace quillo::app;

// Decodes a UTF-8 literal, for the accented French texts in the data rows.
static QString u(const char* s) { return QString::fromUtf8(s); }

namespace {

/// One step block of the open sheet, as shown.
struct ShownStep {
  // The text of the sheet's step line, number included when there is one: "1. Créer le compte".
  QString text;
  QStringList notes;
  // Runs parallel to notes: entry i is the full class property of note i, which may hold several
  // classes separated by blanks.
  QStringList noteClasses;
  // The command as displayed; a field still empty shows as its placeholder, such as {{dossier}}.
  QString command;
  // Belongs to the sheet and is valid only while that sheet is open. The other members are copies
  // taken when shownSteps ran, so call it again after changing a field.
  QPushButton* copy = nullptr;
};

// Reads the sheet from its widgets, recognising each part by its class or tag property. Blocks
// come in the order of the widget tree, which the tests take as the order of the steps.
std::vector<ShownStep> shownSteps(QWidget* form) {
  std::vector<ShownStep> out;
  for (QWidget* block : form->findChildren<QWidget*>()) {
    if (!hasClass(block, QStringLiteral("step"))) continue;
    ShownStep s;
    // Direct children only: the labels of the notes sit deeper in the block and must not be taken
    // for the step's text.
    for (QLabel* l : block->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (l->property("tag").toString() == QLatin1String("div")) s.text = l->text();
    for (QWidget* w : block->findChildren<QWidget*>()) {
      if (!hasClass(w, QStringLiteral("notes"))) continue;
      for (QLabel* l : w->findChildren<QLabel*>()) {
        s.notes << l->text();
        s.noteClasses << l->property("class").toString();
      }
    }
    if (auto* code = block->findChild<QPlainTextEdit*>()) s.command = code->toPlainText();
    for (QPushButton* b : block->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("copy"))) s.copy = b;
    out.push_back(s);
  }
  return out;
}

}  // namespace

// Every test, and every data row, starts from a new French window made by init(). The helpers look
// widgets up again on each call, since setLang() replaces the window and opening a recipe replaces
// the contents of the sheet.
class RecipeViewTest : public QObject {
  Q_OBJECT

 private:
  // Holds both the settings and the data folder of the run, and is deleted with the test object.
  QTemporaryDir settingsDir_;
  // Declared before window_ so that it is destroyed after it: the view inside the window is built
  // on this session.
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  // Not deleted here: it is handed to the window by installViews. It is set to null before each
  // reset of window_, so that it never points into a window that is gone.
  BuildView* view_ = nullptr;
  /// A desktop that offers nothing, for the Explain view of the test that explains a step.
  struct NoDesktop : DesktopServices {
    bool provides(Command) const override { return false; }
    Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
    // The callback is never called, so a manual request stays without an answer.
    void readManual(const QStringList&, const QString&, QObject*, ManualCallback) override {}
  } desktop_;
  // What the copy buttons wrote, in click order; the writer set in init() appends to it.
  QStringList copied_;

  QWidget* build() const { return window_->view(QStringLiteral("build")); }
  QWidget* listBox() const { return build()->findChild<QWidget*>(QStringLiteral("list")); }
  QWidget* form() const { return build()->findChild<QWidget*>(QStringLiteral("form")); }
  QWidget* picker() const { return build()->findChild<QWidget*>(QStringLiteral("picker")); }
  // Null when no recipe answers the query, which listed() relies on.
  Details* recipesSection() const { return listBox()->findChild<Details*>(QLatin1String(kRecipesSection)); }

  /// A new window in that language, shown and active.
  void setLang(const QString& lang) {
    // The old window goes first, while the session its view uses still exists; replacing session_
    // before that would leave the view with a dead reference. The language is set before the new
    // session, window and view are made, so that they are built in it.
    view_ = nullptr;
    window_.reset();
    quillo::i18n::setLang(lang.toStdString());
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    view_ = new BuildView(*session_);
    installViews(*window_, {.build = view_});
    QVERIFY(view_);
    window_->show();
    window_->activateWindow();
    // A widget only has the focus in an active window, and open() and backToTheList() check the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  /// The names on the recipe rows of the list, in order.
  QStringList listedRecipes() const {
    QStringList out;
    // findChildren does not look at visibility, so the rows of a closed section are listed too.
    // The row without a query in listed_data() depends on that.
    for (auto* b : listBox()->findChildren<QAbstractButton*>())
      if (hasClass(b, QStringLiteral("recipe"))) out << b->accessibleName();
    return out;
  }

  /// Clicks the recipe row with this French name (shown translated) in the list.
  void clickRecipe(const QString& french) {
    // The word "recettes", or its translation, lists every recipe, so the row is found whatever
    // was searched before. The query stays in the search box afterwards; a test that cares about
    // it must click the row itself.
    view_->search()->setText(qtr(QStringLiteral("recettes")));
    QAbstractButton* row = nullptr;
    // The caller gives the French name in every language; it is translated here because the row
    // carries the translated one.
    for (auto* b : listBox()->findChildren<QAbstractButton*>())
      if (hasClass(b, QStringLiteral("recipe")) && b->accessibleName() == qtr(french)) row = b;
    QVERIFY2(row, qPrintable(french));
    row->click();
  }

  /// The command rows that follow the recipes, sorted (the list groups them by category).
  QStringList listedCommands() const {
    QStringList out;
    // Command rows are items of a list model, not buttons as the recipe rows are, so their names
    // are read through the accessible text role.
    for (auto* rows : listBox()->findChildren<RowList*>())
      for (int i = 0; i < rows->model()->rowCount(); ++i)
        out << rows->model()->index(i, 0).data(Qt::AccessibleTextRole).toString();
    out.sort();
    return out;
  }

  /// The names of these records as the list shows them, sorted.
  static QStringList shownNames(const std::vector<const quillo::CommandRecord*>& records) {
    QStringList out;
    // Only records with format set have a translated name; the others, such as "git reset", are
    // shown as they are. Sorting as in listedCommands() makes the two lists comparable.
    for (const quillo::CommandRecord* r : records)
      out << (r->format ? qtr(QString::fromStdString(r->name)) : QString::fromStdString(r->name));
    out.sort();
    return out;
  }

  // Fields are numbered from 0. Null past the last one, which is how open() finds the end.
  QLineEdit* field(int i) const { return form()->findChild<QLineEdit*>(QStringLiteral("field-%1").arg(i)); }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    // The path only applies to QSettings objects created afterwards, so it is set before init()
    // makes the first session.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
  }

  // Also runs before each data row. A test in another language calls setLang() again, which
  // discards the window made here.
  void init() {
    setLang(QStringLiteral("fr"));
    copied_.clear();
    // Stands in for the real clipboard: the text is recorded and the copy reported as successful.
    setClipboardWriter([this](const QString& text) {
      copied_ << text;
      return true;
    });
  }

  // The writer captures this object, so it is removed after each test. The window goes now, while
  // session_ and desktop_, which its views were given, still exist; and the next test finds the
  // language back in French.
  void cleanup() {
    setClipboardWriter({});
    view_ = nullptr;
    window_.reset();
    quillo::i18n::setLang("fr");
  }

  // ---- the list -------------------------------------------------------------------------------

  void listed_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");  // empty: all twenty, in their order
    QTest::newRow("no query: every recipe, closed") << "fr" << QString() << QStringList();
    QTest::newRow("the word recettes") << "fr" << u("recettes") << QStringList();
    // Three rules in one query: blanks around it are trimmed, the start of the word is enough, and
    // it lists every recipe as the full word does.
    QTest::newRow("part of it, blanks around") << "fr" << u("  recet ") << QStringList();
    QTest::newRow("recipes in English") << "en" << u("recipes") << QStringList();
    // None of these names contains "ssh", so the match has to come from the recipes' keywords.
    QTest::newRow("a keyword") << "fr" << u("ssh")
                               << QStringList{u("Se connecter à un serveur sans mot de passe"),
                                              u("Copier un dossier vers un serveur"),
                                              u("Protéger un serveur avec le pare-feu")};
    QTest::newRow("a word of the names, accents ignored")
        << "fr" << u("sauvegarder")
        << QStringList{u("Sauvegarder un dossier"), u("Sauvegarder un dossier chaque nuit")};
    QTest::newRow("English keyword, English names") << "en" << u("kill") << QStringList{u("Stop a frozen program")};
    // The "-" stands for no result at all, because an empty list already means all the recipes.
    QTest::newRow("nothing matches") << "fr" << u("zzzzqqq") << QStringList{u("-")};
  }

  void listed() {
    QFETCH(QString, lang);
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    setLang(lang);
    view_->search()->setText(query);
    // Compared as a whole list, so that only the marker row takes this branch.
    if (names == QStringList{u("-")}) {
      QVERIFY(!recipesSection());
      QVERIFY(listedRecipes().isEmpty());
      // Nothing at all: the empty-state paragraph, alone.
      const auto labels = listBox()->findChildren<QLabel*>();
      QCOMPARE(labels.size(), 1);
      QVERIFY(hasClass(labels.front(), QStringLiteral("hint")));
      return;
    }
    // Fills in the expected names from the source, translated, in source order. From here on
    // `names` is the exact list, and its size is the count expected in the heading.
    if (names.isEmpty())
      for (const auto& r : quillo::recipeSource()) names << qtr(QString::fromStdString(r.name));
    Details* section = recipesSection();
    QVERIFY(section);
    // First in the list, before every category.
    const auto all = listBox()->findChildren<Details*>();
    QCOMPARE(all.front(), section);
    // Without a query the section is closed and the categories stay within reach; any word opens
    // it. A query of blanks alone would count as none.
    QCOMPARE(section->isOpen(), !query.trimmed().isEmpty());
    QStringList summary;
    // Labels outside the body form the heading: the title, then the number of recipes, so
    // "Recettes" and "3" for the query "ssh".
    for (QLabel* l : section->findChildren<QLabel*>())
      if (!section->body()->isAncestorOf(l)) summary << l->text();
    QCOMPARE(summary, QStringList({qtr(u("Recettes")), QString::number(names.size())}));
    QCOMPARE(listedRecipes(), names);
    for (auto* b : section->body()->findChildren<QAbstractButton*>())
      QVERIFY(hasClass(b, QStringLiteral("command")) && hasClass(b, QStringLiteral("recipe")));
    // The commands that follow are those the words find as typed, none of them a recipe row: with
    // a recipe answering, no typing error is supposed.
    QCOMPARE(listedCommands(), shownNames(view_->engine().search(query.trimmed().toStdString(), false)));
  }

  // Words that a recipe answers are not read as a typing error: the commands one letter away, that
  // the search would propose if nothing answered, stay out of the list.
  void recipeAnswerPullsInNoTypoMatch_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("nearby");  // one of the commands found with a typing error
    QTest::newRow("the start of recettes, near reset")
        << u("recet") << u("Libérer de la place sur le disque") << u("git reset");
    QTest::newRow("a keyword, near manager")
        << u("ménage") << u("Libérer de la place sur le disque") << u("dnf config-manager");
    QTest::newRow("an accented keyword") << u("cassé") << u("Réparer une installation de logiciel bloquée")
                                         << u("sort");
  }
  void recipeAnswerPullsInNoTypoMatch() {
    QFETCH(QString, query);
    QFETCH(QString, recipe);
    QFETCH(QString, nearby);
    const std::string words = query.toStdString();
    // No command holds the words as typed; with one typing error, some do.
    QVERIFY(view_->engine().search(words, false).empty());
    // Shows that the row is a real case: this search, which allows a typing error, does find the
    // nearby command. Without it, the empty command list checked below would prove nothing about
    // the recipe holding such matches back.
    QVERIFY2(shownNames(view_->engine().search(words)).contains(nearby), qPrintable(nearby));
    view_->search()->setText(query);
    QVERIFY(recipesSection());
    QVERIFY(listedRecipes().contains(recipe));
    QCOMPARE(listedCommands(), QStringList());
    // The recipes alone, no category section under them.
    QCOMPARE(listBox()->findChildren<Details*>().size(), 1);
  }

  void recipesWordListsNoCommand() {
    view_->search()->setText(QStringLiteral("recettes"));
    // Even the search that allows a typing error finds no command here, so the single section
    // counted below is the recipes one.
    QVERIFY(view_->engine().search("recettes").empty());
    QCOMPARE(listBox()->findChildren<Details*>().size(), 1);
  }

  // ---- an open recipe -------------------------------------------------------------------------

  void open_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("placeholders");
    // The step lines as displayed. The recipe column keeps the French name even in the English
    // rows, since clickRecipe() translates it.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("missing");  // per step: the "to fill" note, or empty
    QTest::newRow("one field, two steps")
        << "fr" << u("Créer un compte administrateur") << QStringList{u("Utilisateur")} << QStringList{u("marie")}
        << QStringList{u("1. Créer le compte"), u("2. Lui donner les droits d'administrateur")}
        << QStringList{u("À compléter : utilisateur"), u("À compléter : utilisateur")};
    QTest::newRow("the same in English") << "en" << u("Créer un compte administrateur") << QStringList{u("User")}
                                         << QStringList{u("marie")}
                                         << QStringList{u("1. Create the account"),
                                                        u("2. Give it administrator rights")}
                                         << QStringList{u("To fill in: user"), u("To fill in: user")};
    QTest::newRow("no field") << "fr" << u("Mettre à jour tout le système") << QStringList() << QStringList()
                              << QStringList{u("1. Logiciels du système"), u("2. Logiciels Snap")}
                              << QStringList{QString(), QString()};
    // Only the second step uses the field, so the four others can be copied at once, before
    // anything is typed.
    QTest::newRow("five steps, one waits")
        << "fr" << u("Libérer de la place sur le disque") << QStringList{u("Dossier")} << QStringList{u("/home")}
        << QStringList{u("1. Voir la place libre"), u("2. Trouver les plus gros dossiers"),
                       u("3. Supprimer les logiciels devenus inutiles"),
                       u("4. Effacer les fichiers d'installation déjà utilisés"),
                       u("5. Réduire les journaux du système à 200 Mo")}
        << QStringList{QString(), u("À compléter : dossier"), QString(), QString(), QString()};
    // Steps 1 and 3 use the same two values. The sheet shows two fields, not four, and the note of
    // each of these steps names both.
    QTest::newRow("fields of two steps asked once")
        << "fr" << u("Sauvegarder un dossier chaque nuit") << QStringList{u("Destination"), u("Dossier")}
        << QStringList{u("/media/usb"), u("~/Documents")}
        << QStringList{u("1. Vérifier que la sauvegarde marche"), u("2. Ouvrir vos tâches planifiées"),
                       u("3. Y coller cette ligne, puis enregistrer")}
        << QStringList{u("À compléter : destination ; dossier"), QString(), u("À compléter : destination ; dossier")};
    // A recipe of a single step carries no "1." before its text, and the example path in the field
    // is translated as well.
    QTest::newRow("one step: no number, English example")
        << "en" << u("Trouver les gros fichiers") << QStringList{u("Folder")} << QStringList{u("~/Downloads")}
        << QStringList{u("Files larger than 100 MB")} << QStringList{u("To fill in: folder")};
  }

  void open() {
    QFETCH(QString, lang);
    QFETCH(QString, recipe);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, placeholders);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, missing);
    setLang(lang);
    clickRecipe(recipe);
    QVERIFY(form()->isVisible());
    // The sheet takes the place of the picker, so exactly one of the two is on view;
    // backToTheList() checks the reverse.
    QVERIFY(picker()->isHidden());
    QStringList titles;
    for (QLabel* l : form()->findChildren<QLabel*>())
      if (l->property("tag").toString() == QLatin1String("h1")) titles << l->text();
    QCOMPARE(titles, QStringList{qtr(recipe)});

    QStringList shownLabels, shownPlaceholders;
    // Walks the fields until field(i) is null, and pairs each with the label whose buddy it is.
    // The mnemonic mark is taken out of the label before comparing.
    for (int i = 0; field(i); ++i) {
      shownPlaceholders << field(i)->placeholderText();
      for (QLabel* l : form()->findChildren<QLabel*>())
        if (l->buddy() == field(i)) shownLabels << withoutMnemonic(l->text());
    }
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownPlaceholders, placeholders);
    // A recipe without fields has no line edit in the sheet at all; otherwise the first field is
    // ready for typing.
    if (labels.isEmpty())
      QVERIFY(!form()->findChild<QLineEdit*>());
    else
      QVERIFY(field(0)->hasFocus());

    const auto steps = shownSteps(form());
    QCOMPARE(int(steps.size()), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      QCOMPARE(steps[i].text, texts[i]);
      QVERIFY(steps[i].copy);
      // A step can be copied exactly when nothing in it is left to fill.
      QCOMPARE(steps[i].copy->isEnabled(), missing[i].isEmpty());
      // Only incomplete steps are compared here: a complete one may show warnings about its
      // command, which warnings() covers.
      if (!missing[i].isEmpty()) QCOMPARE(steps[i].notes, QStringList{missing[i]});
    }
  }

  void fill_data() {
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("values");    // field-0, field-1, …
    QTest::addColumn<QStringList>("commands");  // every step, as shown
    QTest::addColumn<QList<bool>>("copyable");
    // The blank makes the value need quotes. It is quoted in each command separately, and the sudo
    // that follows it in the second stays outside the quotes.
    QTest::newRow("one value fills both steps, quoted")
        << u("Créer un compte administrateur") << QStringList{u("jean dupont")}
        << QStringList{u("sudo adduser 'jean dupont'"), u("sudo adduser 'jean dupont' sudo")}
        << QList<bool>{true, true};
    // No character of firefox needs quoting. The first step has no field, and its %CPU must come
    // through untouched.
    QTest::newRow("a bare word stays bare")
        << u("Arrêter un programme bloqué") << QStringList{u("firefox")}
        << QStringList{u("top -o %CPU"), u("killall firefox"), u("killall -9 firefox")}
        << QList<bool>{true, true, true};
    // The field sits between double quotes in this command, so single quotes would become part of
    // the text. Instead $HOME"x turns into \$HOME\"x, which the shell reads back as typed.
    QTest::newRow("inside double quotes: dollar escaped")
        << u("Retrouver un fichier par son nom") << QStringList{u("~"), u("$HOME\"x")}
        << QStringList{u("find ~ -iname \"*\\$HOME\\\"x*\"")} << QList<bool>{true};
    // Three blanks leave {{numéro}} in place and the second step cannot be copied; the first,
    // filled with 8080, can.
    QTest::newRow("blanks only count as empty")
        << u("Trouver ce qui utilise un port") << QStringList{u("8080"), u("   ")}
        << QStringList{u("sudo lsof -i :8080"), u("sudo kill {{numéro}}")} << QList<bool>{true, false};
    // The filled value appears quoted while {{dossier}} stays. Step 2 has no field, so it alone
    // can be copied. In the third line the percent sign is written \% because a crontab gives a
    // bare one a meaning of its own.
    QTest::newRow("one of two fields")
        << u("Sauvegarder un dossier chaque nuit") << QStringList{u("/media/clé usb")}
        << QStringList{u("tar -czf '/media/clé usb'/sauvegarde-$(date +%F).tar.gz {{dossier}}"), u("crontab -e"),
                       u("0 3 * * * tar -czf '/media/clé usb'/sauvegarde-$(date +\\%F).tar.gz {{dossier}}")}
        << QList<bool>{false, true, false};
    // The apostrophe closes the quotes, is escaped, and opens them again: l'été becomes
    // 'l'\''été'. The path keeps its ~ and * unquoted, so that the shell still expands them.
    QTest::newRow("a pattern stays a pattern")
        << u("Trouver les fichiers qui contiennent un texte") << QStringList{u("l'été"), u("~/Documents/*.txt")}
        << QStringList{u("grep -rniF -- 'l'\\''été' ~/Documents/*.txt")} << QList<bool>{true};
  }

  void fill() {
    QFETCH(QString, recipe);
    QFETCH(QStringList, values);
    QFETCH(QStringList, commands);
    QFETCH(QList<bool>, copyable);
    clickRecipe(recipe);
    // No event is processed between typing and reading, so the commands must be refilled as soon
    // as a field's text changes.
    for (int i = 0; i < values.size(); ++i) {
      QVERIFY(field(i));
      field(i)->setText(values[i]);
    }
    const auto steps = shownSteps(form());
    QCOMPARE(int(steps.size()), commands.size());
    for (int i = 0; i < commands.size(); ++i) {
      QCOMPARE(steps[i].command, commands[i]);
      QCOMPARE(steps[i].copy->isEnabled(), copyable[i]);
    }
  }

  void copyPerStep() {
    clickRecipe(u("Se connecter à un serveur sans mot de passe"));
    field(0)->setText(QStringLiteral("marie"));
    field(1)->setText(QStringLiteral("10.0.0.2"));
    const auto steps = shownSteps(form());
    QCOMPARE(steps.size(), std::size_t(3));
    // Clicked out of order, so that a button copying the first, the next or the last step instead
    // of its own would show in the recorded list.
    for (std::size_t i : {std::size_t(2), std::size_t(0), std::size_t(1)}) {
      QVERIFY(steps[i].copy->isEnabled());
      steps[i].copy->click();
    }
    QCOMPARE(copied_,
             QStringList({u("ssh marie@10.0.0.2"), u("ssh-keygen -t ed25519"), u("ssh-copy-id marie@10.0.0.2")}));
  }

  void warnings_data() {
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("values");
    // Counted from 0: the 2 of the first row is the third step, killall -9 firefox.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("level");
    QTest::newRow("forced stop") << u("Arrêter un programme bloqué") << QStringList{u("firefox")} << 2 << "danger";
    QTest::newRow("firewall on") << u("Protéger un serveur avec le pare-feu") << QStringList() << 2 << "warn";
    QTest::newRow("docker prune") << u("Nettoyer Docker") << QStringList() << 1 << "warn";
  }

  void warnings() {
    QFETCH(QString, recipe);
    QFETCH(QStringList, values);
    QFETCH(int, step);
    QFETCH(QString, level);
    clickRecipe(recipe);
    if (!values.isEmpty()) {
      // Before its field is filled the step only says what is missing.
      const auto before = shownSteps(form());
      // A command that still has a gap gets the hint alone, with no warning; the warning appears
      // once the value makes it complete.
      QCOMPARE(before[step].noteClasses, QStringList{u("hint")});
    }
    for (int i = 0; i < values.size(); ++i) field(i)->setText(values[i]);
    const auto steps = shownSteps(form());
    for (int i = 0; i < int(steps.size()); ++i) {
      // The expected notes come from explaining the very command on display, so the sheet has to
      // say the same as the engine, for all the steps and not just the one named by the row.
      const auto expected = view_->engine().explain(steps[i].command.toStdString(), quillo::Shell::bash).warnings;
      QStringList texts;
      for (const auto& n : expected) texts << QString::fromStdString(n.text.str());
      QCOMPARE(steps[i].notes, texts);
      if (i != step) continue;
      QCOMPARE(steps[i].notes.size(), 1);
      // The class property is split at blanks so that the level is matched as a whole word and not
      // as part of another class.
      QVERIFY2(steps[i].noteClasses.front().split(u' ').contains(level), qPrintable(steps[i].noteClasses.front()));
    }
  }

  void backToTheList() {
    // Searches and clicks by itself instead of calling clickRecipe(), which would replace the
    // query that must still be there on return.
    view_->search()->setText(QStringLiteral("sauvegarder"));
    const QStringList before = listedRecipes();
    QAbstractButton* row = nullptr;
    for (auto* b : listBox()->findChildren<QAbstractButton*>())
      if (hasClass(b, QStringLiteral("recipe")) && b->accessibleName() == u("Sauvegarder un dossier")) row = b;
    QVERIFY(row);
    row->click();
    field(0)->setText(QStringLiteral("/media/usb"));
    QPushButton* back = nullptr;
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("back"))) back = b;
    QVERIFY(back);
    QCOMPARE(withoutMnemonic(back->text()), u("← Toutes les commandes"));
    back->click();
    QVERIFY(form()->isHidden());
    QVERIFY(picker()->isVisible());
    // Going back restores the list as it was left: the same query, the same rows, and the focus in
    // the search box.
    QCOMPARE(view_->search()->text(), QStringLiteral("sauvegarder"));
    QCOMPARE(listedRecipes(), before);
    QVERIFY(view_->search()->hasFocus());
    // Opened again, the recipe starts with empty fields.
    for (auto* b : listBox()->findChildren<QAbstractButton*>())
      if (hasClass(b, QStringLiteral("recipe")) && b->accessibleName() == u("Sauvegarder un dossier")) b->click();
    QVERIFY(field(0));
    QVERIFY(field(0)->text().isEmpty());
    QVERIFY(shownSteps(form()).front().command.contains(QStringLiteral("{{destination}}")));
  }

  void stepsAreNotSqueezed() {
    // In a narrow window long commands wrap; every block keeps the height its text needs.
    window_->resize(460, 700);
    // Another recipe is opened first, so the sheet that is measured has replaced one with a
    // different number of steps and must not keep its layout.
    clickRecipe(u("Nettoyer Docker"));
    clickRecipe(u("Libérer de la place sur le disque"));
    // The first step block that is squeezed or overlaps the one before, or nothing.
    const auto squeezed = [this] {
      QWidget* previous = nullptr;
      for (QWidget* block : form()->findChildren<QWidget*>()) {
        if (!hasClass(block, QStringLiteral("step"))) continue;
        auto* code = block->findChild<QPlainTextEdit*>();
        // The height the block's layout asks for at its current width, wrapped lines included.
        const int needed = block->layout()->totalHeightForWidth(block->width());
        // Squeezed means no command box, a box under its own minimum, or a block shorter than its
        // layout needs. bottom() is the last row inside a block: after one covering 0 to 99, a
        // block starting at 100 is right and one starting at 99 overlaps. Both positions are
        // relative to the parent, so the blocks must be siblings.
        if (!code || code->height() < code->minimumHeight() || block->height() < needed ||
            (previous && previous->geometry().bottom() >= block->geometry().top()))
          return QStringLiteral("%1: %2 < %3")
              .arg(code ? code->toPlainText() : QString())
              .arg(block->height())
              .arg(needed);
        previous = block;
      }
      // Empty when all is well; otherwise the failed comparison prints the command and the two
      // heights.
      return QString();
    };
    // Laid out right once the pending events are handled, not after some later relayout.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCOMPARE(squeezed(), QString());
    // The disk recipe's second command is long enough to wrap at this width, the first is not.
    const auto steps = shownSteps(form());
    // The command box is reached from the copy button, through the parent widget that holds them
    // both.
    const auto* first = steps[0].copy->parentWidget()->findChild<QPlainTextEdit*>();
    const auto* second = steps[1].copy->parentWidget()->findChild<QPlainTextEdit*>();
    QVERIFY(second->height() > first->height());
  }

  void commandFormAfterRecipe() {
    // A recipe replaces an open command form, output block included, and the other way round.
    view_->openForm(*view_->engine().bashRecord("rm"));
    // Found by its object name in the whole window, so the checks below also notice an output
    // block left behind outside the sheet.
    QPlainTextEdit* output = window_->findChild<QPlainTextEdit*>(QStringLiteral("output"));
    QVERIFY(output && output->isVisible());
    clickRecipe(u("Nettoyer Docker"));
    // Checked right after the click, with no event processed: the old block must have left the
    // window by then, not merely be due for deletion.
    QVERIFY(!window_->findChild<QPlainTextEdit*>(QStringLiteral("output")));
    // A null command means that no command form is open; the two steps of the recipe are in its
    // place.
    QVERIFY(!view_->command());
    QCOMPARE(shownSteps(form()).size(), std::size_t(2));
    view_->openForm(*view_->engine().bashRecord("rm"));
    QVERIFY(shownSteps(form()).empty());
    QVERIFY(window_->findChild<QPlainTextEdit*>(QStringLiteral("output")));
  }

  void explainAStep() {
    clickRecipe(u("Arrêter un programme bloqué"));
    field(0)->setText(QStringLiteral("gedit"));
    QPushButton* explain = nullptr;
    int seen = 0;
    // The count only advances on an Expliquer link, as the conditions before it are tested first.
    // The one seen when it stands at 1 is the second, that of "killall gedit".
    for (auto* b : form()->findChildren<QPushButton*>())
      if (hasClass(b, QStringLiteral("link")) && b->text() == u("Expliquer") && seen++ == 1) explain = b;
    QVERIFY(explain);
    // The Explain view that receives the step's command.
    auto* explainView = new ExplainView(*session_, desktop_, {false, false});
    installViews(*window_, {.explain = explainView});
    // The step's command goes to the Explain view with its value filled in, and the window changes
    // mode by itself.
    explain->click();
    QCOMPARE(window_->mode(), QStringLiteral("explain"));
    QCOMPARE(explainView->source()->toPlainText(), QStringLiteral("killall gedit"));
    // Back in Construire, the recipe is still there, filled.
    window_->showMode(QStringLiteral("build"));
    QVERIFY(form()->isVisible());
    // The typed value survives the change of view: the third step still holds gedit.
    QCOMPARE(shownSteps(form())[2].command, QStringLiteral("killall -9 gedit"));
  }
};

// Creates the QApplication that initTestCase() styles through qApp, then runs the slots above.
QTEST_MAIN(RecipeViewTest)
#include "recipe_view_test.moc"
