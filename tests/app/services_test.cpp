// Desktop services: favourites export names and bytes, manual pages read off the interface
// thread, and the GNOME shortcut through a stand-in gsettings tool.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "app/desktop_services.h"
#include "app/gsettings.h"

using namespace quillo::app;

namespace {

// QVERIFY returns from the function it stands in, which is why this one returns void; a failure
// here is recorded, but the caller carries on. The bytes "old" are the mark exportNames later
// looks for to prove that a taken file was not overwritten.
void touch(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("old");
}

// A file that cannot be opened gives "<missing>" instead of empty bytes, so the "empty text" row
// of exactBytes can tell an empty file from no file.
QByteArray contents(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

// A stand-in for gsettings: keys are files in $FAKE_GSETTINGS_DIR; schemas are listed from
// $FAKE_GSETTINGS_SCHEMAS (a file), so a test can take the GNOME schema away.
const char* const kFakeGsettings = R"sh(#!/bin/sh
d="$FAKE_GSETTINGS_DIR"
echo "$*" >> "$d/calls"
key() { printf '%s' "$1 $2" | tr '/: .' '____'; }
case "$1" in
  list-schemas) grep -v relocatable "$FAKE_GSETTINGS_SCHEMAS"; exit 0 ;;
  list-relocatable-schemas) grep relocatable "$FAKE_GSETTINGS_SCHEMAS" | sed 's/ relocatable//'; exit 0 ;;
  get) f="$d/$(key "$2" "$3")"
       if [ -f "$f" ]; then cat "$f"; echo; elif [ "$3" = custom-keybindings ]; then echo "@as []"; else echo "''"; fi ;;
  set) printf '%s' "$4" > "$d/$(key "$2" "$3")" ;;
  reset) rm -f "$d/$(key "$2" "$3")" ;;
  list-recursively) f="$d/recursive_$2"; if [ -f "$f" ]; then cat "$f"; else echo "No such schema" >&2; exit 1; fi ;;
  *) echo "unknown command" >&2; exit 1 ;;
esac
)sh";

/// shortcut_keys answered none (the program cannot manage shortcuts here), not a failure.
bool answersNone(const Outcome<std::optional<QString>>& answer) { return answer.ok() && !answer.value->has_value(); }

}  // namespace

// QtTest runs each private slot as a test, in the order declared; a slot ending in _data fills the
// table for its namesake, which then runs once per row. All run in one process, so process-wide
// state (resource limits, signal handlers, environment, the global thread pool) carries over from
// one test to the next unless it is put back.
class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void fileNames() {
    QCOMPARE(favoritesFileName(1), QStringLiteral("quillo-favoris.json"));
    QCOMPARE(favoritesFileName(2), QStringLiteral("quillo-favoris-2.json"));
    QCOMPARE(favoritesFileName(999), QStringLiteral("quillo-favoris-999.json"));
  }

  // The rule checked is that the lowest free number wins: with 1, 2 and 4 taken the answer is 3,
  // not 5, and with only 2 taken it is number 1, the name without a suffix.
  void exportNames_data() {
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << QList<int>{} << "quillo-favoris.json";
    QTest::newRow("first and 2 to 5 taken") << QList<int>{1, 2, 3, 4, 5} << "quillo-favoris-6.json";
    QTest::newRow("only 2 taken: the gap") << QList<int>{2} << "quillo-favoris.json";
    QTest::newRow("gap at 3") << QList<int>{1, 2, 4} << "quillo-favoris-3.json";
    // Leaves one name free, 999, the last before allNamesTaken expects a refusal. The lambda is
    // called on the spot to build the list 1 to 998.
    QTest::newRow("998 taken") << [] {
      QList<int> all;
      for (int n = 1; n <= 998; ++n) all << n;
      return all;
    }() << "quillo-favoris-999.json";
  }

  // Goes through the service object, so it also covers the folder override and the path handed
  // back, while exactBytes and the tests after it call writeNewFavoritesFile directly.
  void exportNames() {
    QFETCH(QList<int>, present);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (int n : present) touch(dir.filePath(favoritesFileName(n)));
    auto services = makeDesktopServices();
    services->setDownloadFolderForTesting(dir.path());
    // The é takes two bytes in UTF-8, so writing the text in a one-byte encoding would fail the
    // byte comparison below.
    const QString json = QStringLiteral("[\n  {\n    \"name\": \"é\",\n    \"command\": \"ls\"\n  }\n]");
    const auto answer = services->saveFavorites(json);
    QVERIFY2(answer.ok(), qPrintable(answer.failure));
    QCOMPARE(*answer.value, QDir::toNativeSeparators(dir.path() + QLatin1Char('/') + expected));
    QCOMPARE(contents(*answer.value), json.toUtf8());
    // Files that were there are untouched.
    for (int n : present) QCOMPARE(contents(dir.filePath(favoritesFileName(n))), QByteArray("old"));
    // Exactly one file more than before: no temporary or second copy may stay in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), present.size() + 1);
  }

  // The text goes to disk as given. A missing final line break is not added, one that is there is
  // not removed, text that is not JSON is accepted, and empty text still makes a file.
  void exactBytes_data() {
    QTest::addColumn<QString>("json");
    QTest::newRow("empty list") << "[]";
    QTest::newRow("no final line break") << "[{\"name\":\"a\",\"command\":\"b\"}]";
    QTest::newRow("final line break kept") << "[]\n";
    QTest::newRow("not validated") << "not json {";
    QTest::newRow("empty text") << "";
    QTest::newRow("non-ASCII") << "[{\"name\":\"serveur\",\"command\":\"ssh {{hôte}} # 🚀\"}]";
  }

  void exactBytes() {
    QFETCH(QString, json);
    QTemporaryDir dir;
    const auto answer = writeNewFavoritesFile(dir.path(), json.toUtf8());
    QVERIFY(answer.ok());
    QCOMPARE(contents(*answer.value), json.toUtf8());
    QVERIFY(!contents(*answer.value).startsWith("\xEF\xBB\xBF"));
  }

  // 999 is the last number tried. With all of them taken the call must fail with its own message,
  // and the count shows that no file was added.
  void allNamesTaken() {
    QTemporaryDir dir;
    for (int n = 1; n <= 999; ++n) touch(dir.filePath(favoritesFileName(n)));
    const auto answer = writeNewFavoritesFile(dir.path(), "[]");
    QVERIFY(!answer.ok());
    QCOMPARE(answer.failure, QStringLiteral("trop de sauvegardes"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 999);
  }

  void failures() {
    QCOMPARE(writeNewFavoritesFile(QString(), "[]").failure, QStringLiteral("unknown path"));
    // A folder that does not exist: the system's own error text, nothing created.
    QTemporaryDir dir;
    const auto answer = writeNewFavoritesFile(dir.filePath(QStringLiteral("missing")), "[]");
    QVERIFY(!answer.ok());
    QVERIFY(!answer.failure.isEmpty());
    // Only taken names may lead to this message. If every failed creation counted as a taken name,
    // a missing folder would run through all the numbers and end here with the wrong reason.
    QVERIFY(answer.failure != QStringLiteral("trop de sauvegardes"));
    // A dangling link in place of the first name is a taken name, never followed.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/target")), dir.filePath(favoritesFileName(1))));
    // QFile::exists follows links and answers false for a dangling one, so a search for a free
    // name built on it would choose number 1. The expected result is number 2.
    const auto next = writeNewFavoritesFile(dir.path(), "[]");
    QVERIFY(next.ok());
    QVERIFY(next.value->endsWith(favoritesFileName(2)));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere/target"))));
  }

  void writeFailureLeavesNoFile() {
    // Past the file-size limit (a full disk acts the same): the write fails with the system's
    // reason and the half-written file is removed.
    QTemporaryDir dir;
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write return an error
    // instead, so this must come before the limit is lowered.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops; the hard one stays, which lets the process raise it again
    // afterwards without privileges. The 65536 bytes written below are 16 times this limit.
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto answer = writeNewFavoritesFile(dir.path(), QByteArray(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);
    // The checks wait until the limit and the handler are back, because a failing QVERIFY returns
    // at once and would leave the later tests running under the 4096-byte limit.
    QVERIFY(!answer.ok());
    QVERIFY(!answer.failure.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
  }

  // An empty expectedPage means a successful answer holding no page, which is also what names
  // shaped like options, paths or shell text must give, rather than a failure. The "ls" rows need
  // that manual page installed on the machine.
  void readManual_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("expectedPage");  // empty: none
    QTest::newRow("installed page") << QStringList{QStringLiteral("ls")} << "ls";
    QTest::newRow("first that exists") << QStringList{QStringLiteral("quillo-no-such-page"), QStringLiteral("ls")}
                                       << "ls";
    QTest::newRow("missing page") << QStringList{QStringLiteral("quillo-no-such-page")} << "";
    QTest::newRow("no pages") << QStringList{} << "";
    QTest::newRow("option-like name") << QStringList{QStringLiteral("-a")} << "";
    QTest::newRow("path-like name") << QStringList{QStringLiteral("../x")} << "";
    QTest::newRow("absolute path") << QStringList{QStringLiteral("/etc/passwd")} << "";
    QTest::newRow("shell text") << QStringList{QStringLiteral("ls;id")} << "";
  }

  void readManual() {
    QFETCH(QStringList, pages);
    QFETCH(QString, expectedPage);
    auto services = makeDesktopServices();
    QVERIFY(services->provides(DesktopServices::Command::readManual));
    QObject receiver;
    bool answered = false;
    QThread* answeredOn = nullptr;
    Outcome<std::optional<ManualPage>> got;
    services->readManual(pages, QStringLiteral("en"), &receiver, [&](Outcome<std::optional<ManualPage>> a) {
      answered = true;
      answeredOn = QThread::currentThread();
      got = std::move(a);
    });
    QVERIFY(!answered);  // the answer comes later, not from inside the call
    // Keeps the event loop turning while it waits. The callback has to run on this thread, so a
    // plain blocking wait would hold back the very answer it waits for.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
    QCOMPARE(answeredOn, QCoreApplication::instance()->thread());
    QVERIFY(got.ok());
    if (expectedPage.isEmpty()) {
      QVERIFY(!got.value->has_value());
    } else {
      QVERIFY(got.value->has_value());
      // The page named is the one found, not the first one asked for: the "first that exists" row
      // asks for quillo-no-such-page, then ls, and expects ls.
      QCOMPARE((*got.value)->page, expectedPage);
      QVERIFY((*got.value)->text.contains(QLatin1String("SYNOPSIS")));
    }
  }

  void readManualAfterReceiverIsGone() {
    auto services = makeDesktopServices();
    bool answered = false;
    {
      // Destroyed at the closing brace, when the worker may still be reading or may already have
      // posted its answer; neither case may reach the callback. The flag is declared outside the
      // block so that it outlives both.
      QObject receiver;
      services->readManual({QStringLiteral("ls")}, QStringLiteral("en"), &receiver,
                           [&answered](auto) { answered = true; });
    }
    // Wait for the worker to finish, then let queued calls run: nothing may reach the callback.
    QThreadPool::globalInstance()->waitForDone(15000);
    QCoreApplication::processEvents();
    QVERIFY(!answered);
  }

  // The valid column keeps a parse failure apart from an empty list, which would otherwise look
  // alike in items. "@as []" is how an empty string array is printed with its type, since "[]"
  // alone does not tell what it would hold.
  void gvariantText_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty typed") << "@as []" << true << QStringList{};
    QTest::newRow("empty") << "[]" << true << QStringList{};
    QTest::newRow("one") << "['/a/b/']" << true << QStringList{QStringLiteral("/a/b/")};
    QTest::newRow("two, both quotes") << "['/a/', \"/b/\"]" << true
                                      << QStringList{QStringLiteral("/a/"), QStringLiteral("/b/")};
    QTest::newRow("escaped quote") << R"(['it\'s'])" << true << QStringList{QStringLiteral("it's")};
    QTest::newRow("unterminated") << "['/a/" << false << QStringList{};
    QTest::newRow("trailing junk") << "['/a/'] x" << false << QStringList{};
    QTest::newRow("not a list") << "'x'" << false << QStringList{};
  }

  void gvariantText() {
    QFETCH(QString, printed);
    QFETCH(bool, valid);
    QFETCH(QStringList, items);
    const auto parsed = gsettings::parseStringArray(printed);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
      QCOMPARE(*parsed, items);
      // The round trip compares items, not text, because one list can be printed in several ways:
      // "[]" and "@as []", or single and double quotes.
      QCOMPARE(gsettings::parseStringArray(gsettings::formatStringArray(items)), std::optional(items));
    }
  }

  void stringQuoting_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "quillo --selection";
    QTest::newRow("quote") << "it's";
    QTest::newRow("backslash") << R"(a\b)";
    QTest::newRow("binding") << "<Super>b";
  }

  // Quoting and then parsing must give back the same text. In the backslash row, a\b left
  // unescaped would be read as an escape sequence and come back changed.
  void stringQuoting() {
    QFETCH(QString, text);
    QCOMPARE(gsettings::parseString(gsettings::quote(text)), std::optional(text));
  }

  // Quotes appear only where the path needs them. For /home/o'neil/quillo the single quote is
  // written as '\'' (close the quoting, an escaped quote, open it again), and in the dollar row
  // single quotes keep a shell from expanding $x.
  void selectionCommands_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    QTest::newRow("plain path") << "/usr/bin/quillo"
                                << "/usr/bin/quillo --selection";
    QTest::newRow("blank") << "/opt/my apps/quillo"
                           << "'/opt/my apps/quillo' --selection";
    QTest::newRow("quote") << "/home/o'neil/quillo"
                           << "'/home/o'\\''neil/quillo' --selection";
    QTest::newRow("dollar") << "/tmp/$x/quillo"
                            << "'/tmp/$x/quillo' --selection";
  }

  void selectionCommands() {
    QFETCH(QString, program);
    QTEST(gsettings::selectionCommand(program), "command");
  }

  void bindingPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ours") << gsettings::kOurPath << true;
    QTest::newRow("custom0") << "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/" << true;
    QTest::newRow("no trailing slash") << "/org/x" << false;
    QTest::newRow("dot dot") << "/org/../x/" << false;
    QTest::newRow("space") << "/org/a b/" << false;
    QTest::newRow("option") << "--help" << false;
  }

  // QTEST compares with the named column of the current row, so "accepted" needs no QFETCH.
  void bindingPaths() {
    QFETCH(QString, path);
    QTEST(gsettings::isBindingPath(path), "accepted");
  }

  // One long scenario whose steps build on each other: the key files left by one step are the
  // starting point of the next, so moving a step changes what the later ones see.
  void shortcutThroughGsettings() {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("gsettings"));
    {
      // The inner block closes the file before it is run; Linux refuses to execute a file that is
      // still open for writing. The execute permission is needed as well.
      QFile f(program);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(kFakeGsettings);
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString schemas = dir.filePath(QStringLiteral("schemas"));
    {
      QFile f(schemas);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(gsettings::kMediaKeys) + "\n" + gsettings::kCustomBinding + " relocatable\n");
    }
    // Child processes inherit these variables, so the script finds the same key files whether the
    // test or GnomeShortcut starts it.
    qputenv("FAKE_GSETTINGS_DIR", QFile::encodeName(dir.path()));
    qputenv("FAKE_GSETTINGS_SCHEMAS", QFile::encodeName(schemas));

    // Someone else's shortcut is already there and must survive both changes, and so must a
    // shortcut the user made for quillo by hand.
    const QString other = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");
    const QString handMade =
        QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom1/");
    const QString command = QStringLiteral("'/opt/my apps/quillo' --selection");
    const gsettings::GnomeShortcut shortcut(program, command);
    auto run = [&](QStringList args) {
      QProcess p;
      p.start(program, args);
      p.waitForFinished();
      return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    // A relocatable schema has no fixed path, so gsettings takes it as SCHEMA:PATH.
    auto custom = [](const QString& path) {
      return QLatin1String(gsettings::kCustomBinding) + QLatin1Char(':') + path;
    };
    auto listedPaths = [&] {
      return gsettings::parseStringArray(
          run({QStringLiteral("get"), QLatin1String(gsettings::kMediaKeys), QStringLiteral("custom-keybindings")}));
    };
    run({QStringLiteral("set"), QLatin1String(gsettings::kMediaKeys), QStringLiteral("custom-keybindings"),
         gsettings::formatStringArray({other, handMade})});
    run({QStringLiteral("set"), custom(other), QStringLiteral("command"), QStringLiteral("'gnome-terminal'")});
    run({QStringLiteral("set"), custom(other), QStringLiteral("name"), QStringLiteral("'Terminal'")});
    run({QStringLiteral("set"), custom(handMade), QStringLiteral("command"), QStringLiteral("'quillo --selection'")});
    run({QStringLiteral("set"), custom(handMade), QStringLiteral("binding"), QStringLiteral("'<Super>q'")});

    QVERIFY(shortcut.available());
    // The hand-made entry is the user's, not ours: ours is not set.
    QCOMPARE(shortcut.keys().value, std::optional<std::optional<QString>>(QString()));

    QVERIFY(shortcut.set(true).ok());
    // The inner optional says whether shortcuts can be managed here, and the text inside it which
    // keys are set; an empty text means manageable but not set, unlike none.
    QCOMPARE(shortcut.keys().value, std::optional<std::optional<QString>>(QStringLiteral("<Super>b")));
    QCOMPARE(listedPaths(), std::optional(QStringList{other, handMade, QLatin1String(gsettings::kOurPath)}));
    // The command written is the program's absolute path, as one argument of gsettings.
    QCOMPARE(gsettings::parseString(
                 run({QStringLiteral("get"), custom(QLatin1String(gsettings::kOurPath)), QStringLiteral("command")})),
             std::optional(command));
    // Turning it on twice does not list it twice.
    QVERIFY(shortcut.set(true).ok());
    QCOMPARE(listedPaths()->size(), 3);

    QVERIFY(shortcut.set(false).ok());
    QCOMPARE(shortcut.keys().value, std::optional<std::optional<QString>>(QString()));
    QCOMPARE(listedPaths(), std::optional(QStringList{other, handMade}));
    QCOMPARE(gsettings::parseString(run({QStringLiteral("get"), custom(handMade), QStringLiteral("command")})),
             std::optional(QStringLiteral("quillo --selection")));

    // Super+B taken by another shortcut, the user's or the desktop's: said, and nothing written.
    run({QStringLiteral("set"), custom(other), QStringLiteral("binding"), QStringLiteral("'<Super>B'")});
    // Empties the log, so the check further down sees only the calls made from here on, over both
    // refusals. The script creates the file again at its next call.
    QFile::remove(dir.filePath(QStringLiteral("calls")));
    auto refused = shortcut.set(true);
    QVERIFY(!refused.ok());
    // The message names the holder by the name stored above, 'Terminal'. Its binding is '<Super>B'
    // and ours '<Super>b', so the comparison has to ignore case.
    QVERIFY2(refused.failure.contains(QStringLiteral("Terminal")), qPrintable(refused.failure));
    // Frees the keys again, so the next refusal can come only from the desktop's own list.
    run({QStringLiteral("reset"), custom(other), QStringLiteral("binding")});
    {
      QFile f(dir.filePath(QStringLiteral("recursive_org.gnome.desktop.wm.keybindings")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(
          "org.gnome.desktop.wm.keybindings close ['<Alt>F4']\n"
          "org.gnome.desktop.wm.keybindings toggle-maximized ['<Super>Up', '<Super>b']\n");
    }
    refused = shortcut.set(true);
    QVERIFY(!refused.ok());
    // '<Super>b' is the second of the two bindings of toggle-maximized, so every item of a list
    // has to be compared, not just the first.
    QVERIFY2(refused.failure.contains(QStringLiteral("toggle-maximized")), qPrintable(refused.failure));
    {
      QFile calls(dir.filePath(QStringLiteral("calls")));
      QVERIFY(calls.open(QIODevice::ReadOnly));
      // The script logs its arguments joined by blanks, so a write to our entry would show up as
      // "set", the schema, a colon and our path.
      QVERIFY(!calls.readAll().contains("set " + QByteArray(gsettings::kCustomBinding) + ":" + gsettings::kOurPath));
    }
    QCOMPARE(listedPaths(), std::optional(QStringList{other, handMade}));

    // Without the GNOME schema the desktop cannot be managed: none.
    {
      QFile f(schemas);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write("org.gnome.desktop.interface\n");
    }
    // The same object answered true earlier, so availability has to be asked of the tool afresh,
    // not remembered. From here keys() succeeds with none, while set(true) is a failure.
    QVERIFY(!shortcut.available());
    QVERIFY(answersNone(shortcut.keys()));
    QVERIFY(!shortcut.set(true).ok());
    // Without the tool at all: none as well.
    const gsettings::GnomeShortcut missing(dir.filePath(QStringLiteral("no-such-tool")));
    QVERIFY(answersNone(missing.keys()));
  }

#ifndef Q_OS_WIN
  void linuxProvidesEveryCommand() {
    auto services = makeDesktopServices();
    for (auto c : {DesktopServices::Command::saveFavorites, DesktopServices::Command::readManual,
                   DesktopServices::Command::readSelection, DesktopServices::Command::shortcutKeys,
                   DesktopServices::Command::setShortcut})
      QVERIFY(services->provides(c));
  }
#endif
};

// Creates the application object before the tests run; readManual depends on it for the thread it
// compares with and for the delivery of queued answers.
QTEST_MAIN(ServicesTest)
#include "services_test.moc"
