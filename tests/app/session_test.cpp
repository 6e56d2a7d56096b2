// One engine for the whole window: what the Explain view learns from a manual page is known to
// the Build view's form and to the favourites' step sheets.
#include "app/session.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/build_view.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/explain_view.h"
#include "app/favorites_view.h"
#include "app/main_window.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/i18n.h"

using namespace quillo::app;

namespace {

/// Desktop services that keep the manual requests until the test answers them.
class ManualServices : public DesktopServices {
 public:
  struct Ask {
    QStringList pages;
    QPointer<QObject> receiver;
    ManualCallback done;
  };
  bool provides(Command) const override { return true; }
  Outcome<QString> saveFavorites(const QString&) override { return Outcome<QString>::fail(QStringLiteral("no")); }
  Outcome<QString> readSelection() override { return Outcome<QString>::fail(QStringLiteral("none")); }
  void readManual(const QStringList& pages, const QString&, QObject* receiver, ManualCallback done) override {
    asks.push_back({pages, receiver, std::move(done)});
  }
  void answer(std::size_t i, const ManualPage& page) {
    Ask& ask = asks.at(i);
    if (ask.receiver) ask.done(Outcome<std::optional<ManualPage>>::success(page));
  }
  std::vector<Ask> asks;
};

/// A command the catalogue lacks, as `man` prints its page.
const char* const kFrobtoolPage =
    "FROBTOOL(1)                    User Commands                   FROBTOOL(1)\n"
    "\n"
    "NAME\n"
    "       frobtool - twist the files it is given\n"
    "\n"
    "DESCRIPTION\n"
    "       -x     twist harder than usual.\n";

/// The texts of the notices and hints under `root`.
QStringList notes(QWidget* root) {
  QStringList out;
  for (QLabel* l : root->findChildren<QLabel*>())
    if (hasClass(l, QStringLiteral("notice")) || hasClass(l, QStringLiteral("hint"))) out << l->text();
  return out;
}

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  ManualServices services_;

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    // The favourites file goes with the settings, away from the real home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsDir_.path()));
    applyStyle(*qApp, Appearance::light);
    quillo::i18n::setLang("fr");
  }

  void learnedCommandIsKnownToEveryView() {
    session_ = std::make_unique<Session>();
    window_ = std::make_unique<MainWindow>();
    window_->resize(560, 800);
    window_->show();
    auto* explain = new ExplainView(*session_, services_, {false, true});
    installViews(*window_, {.explain = explain});
    auto* build = new BuildView(*session_);
    installViews(*window_, {.build = build});
    auto* favorites = new FavoritesView(*session_, services_);
    installViews(*window_, {.favorites = favorites});
    QVERIFY(explain && build && favorites);
    // The one engine is the one every view explains with.
    QCOMPARE(&explain->engine(), &session_->engine());
    QCOMPARE(&build->engine(), &session_->engine());

    const QString fromManual =
        qtr(QStringLiteral("Explication tirée du manuel : quillo ne vérifie pas les risques de cette commande."));
    const QString line = QStringLiteral("frobtool -x");
    // Before the page is read, the Build view's form and a step sheet know nothing of frobtool.
    const quillo::CommandRecord* nohup = build->engine().bashRecord("nohup");
    QVERIFY(nohup);
    // The form of nohup running frobtool, and a favourite with frobtool as its one step: the notes
    // shown under each.
    auto formNotes = [&] {
      build->openForm(*nohup);
      QWidget* view = window_->view(QStringLiteral("build"));
      if (auto* box = view->findChild<QPlainTextEdit*>(QStringLiteral("arg-command"))) box->setPlainText(line);
      if (auto* field = view->findChild<QLineEdit*>(QStringLiteral("arg-command"))) field->setText(line);
      if (build->built().text != "nohup frobtool -x") return QStringList{QStringLiteral("not built")};
      return notes(window_->findChild<QPlainTextEdit*>(QStringLiteral("output"))->parentWidget()->parentWidget());
    };
    auto sheetNotes = [&] {
      if (!favorites->useFavorite(Favorite{QString(), line})) return QStringList{QStringLiteral("no sheet")};
      return notes(window_->view(QStringLiteral("favorites")));
    };
    QVERIFY2(!formNotes().contains(fromManual), qPrintable(formNotes().join(QLatin1Char('|'))));
    QVERIFY2(!sheetNotes().contains(fromManual), qPrintable(sheetNotes().join(QLatin1Char('|'))));

    // The Explain view reads frobtool's page.
    window_->showMode(QStringLiteral("explain"));
    QSignalSpy learned(session_.get(), &Session::learned);
    QTest::keyClicks(explain->source(), line);
    QTRY_COMPARE(services_.asks.size(), std::size_t(1));
    services_.answer(0, ManualPage{QStringLiteral("frobtool"), QString::fromUtf8(kFrobtoolPage)});
    QCOMPARE(learned.size(), 1);
    QVERIFY(notes(window_->view(QStringLiteral("explain"))).contains(fromManual));

    // Now the form and the step sheet explain frobtool as the page taught it.
    QVERIFY2(formNotes().contains(fromManual), qPrintable(formNotes().join(QLatin1Char('|'))));
    QVERIFY2(sheetNotes().contains(fromManual), qPrintable(sheetNotes().join(QLatin1Char('|'))));

    window_.reset();
    session_.reset();
  }

  void languageSwitchForgetsWhatPagesTaught() {
    // Pages are read in the window's language: what they taught stays while the language does,
    // and a switch starts again from the catalogue, to read them in the new language.
    Session session;
    auto learnFrobtool = [&session] {
      const auto requests =
          quillo::Quillo::missingManuals(session.engine().explain("frobtool -x", quillo::Shell::bash));
      return !requests.empty() && session.learn(requests.front(), "frobtool", kFrobtoolPage);
    };
    QSignalSpy learned(&session, &Session::learned);
    QVERIFY(learnFrobtool());
    QCOMPARE(learned.size(), 1);
    QVERIFY(session.engine().bashRecord("frobtool"));
    session.followLanguage();
    QVERIFY(session.engine().bashRecord("frobtool"));
    quillo::i18n::setLang("en");
    session.followLanguage();
    QVERIFY(!session.engine().bashRecord("frobtool"));
    QVERIFY(learnFrobtool());
    quillo::i18n::setLang("fr");
  }

  void languageSwitchKeepsAnEngineThatLearnedNothing() {
    Session session;
    const quillo::Quillo* before = &session.engine();
    const quillo::CommandRecord* tar = session.engine().bashRecord("tar");
    quillo::i18n::setLang("en");
    session.followLanguage();
    QCOMPARE(&session.engine(), before);
    QCOMPARE(session.engine().bashRecord("tar"), tar);
    QCOMPARE(session.generation(), 0);
    quillo::i18n::setLang("fr");
    session.followLanguage();
    QCOMPARE(&session.engine(), before);
  }

  void engineBuiltInAThread() {
    // The program's session takes an engine built while Qt starts: once asked for, it is the
    // whole catalogue, explains as an engine built at once does, and learns and follows the
    // language like it (a switch after a lesson makes a new engine, one more generation).
    Session atOnce;
    Session handed(Session::buildEngine());
    QCOMPARE(handed.engine().commands().size(), atOnce.engine().commands().size());
    const std::string line = "tar -xzf archive.tar.gz && sudo rm -rf /tmp/x";
    QCOMPARE(handed.engine().explain(line, quillo::Shell::bash).parts.size(),
             atOnce.engine().explain(line, quillo::Shell::bash).parts.size());
    const auto requests = quillo::Quillo::missingManuals(handed.engine().explain("frobtool -x", quillo::Shell::bash));
    QVERIFY(!requests.empty());
    QVERIFY(handed.learn(requests.front(), "frobtool", kFrobtoolPage));
    quillo::i18n::setLang("en");
    handed.followLanguage();
    QCOMPARE(handed.generation(), 1);
    QVERIFY(!handed.engine().bashRecord("frobtool"));
    quillo::i18n::setLang("fr");
    // A session that never asked for its engine waits for the thread when it goes.
    { Session unused(Session::buildEngine()); }
  }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
