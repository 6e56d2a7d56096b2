// Start-up and the single instance, with the real program: the launch option, the hand-over of a
// second launch (which ends with success and opens no window), a socket left by a crashed copy,
// and the start-up failure message. Each process runs with its own runtime and home folders.
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/activation.h"
#include "app/application.h"
#include "app/single_instance.h"

#ifndef QUILLO_BINARY
#error "QUILLO_BINARY must name the built program"
#endif

namespace {

/// A running copy of the program with the events it reported.
struct Copy {
  std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
  QStringList events;

  void read() {
    const QString out = QString::fromUtf8(process->readAllStandardOutput());
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) events << line.trimmed();
  }
  bool waitFor(const QString& event, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!events.contains(event) && !deadline.hasExpired()) {
      process->waitForReadyRead(50);
      read();
    }
    return events.contains(event);
  }
  ~Copy() {
    if (process->state() != QProcess::NotRunning) {
      process->terminate();
      if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
      }
    }
  }
};

}  // namespace

class InstanceTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir root_;
  QString runtime_;

  QProcessEnvironment environment(const QString& runtime) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("QUILLO_TRACE"), QStringLiteral("1"));
    env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    return env;
  }

  std::unique_ptr<Copy> startFirst(const QStringList& args, const QString& runtime = {}) {
    auto copy = std::make_unique<Copy>();
    copy->process->setProcessEnvironment(environment(runtime.isEmpty() ? runtime_ : runtime));
    copy->process->start(QStringLiteral(QUILLO_BINARY), args);
    return copy;
  }

  struct Second {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList events;
    QString errors;
  };

  Second runSecond(const QStringList& args, const QString& runtime = {}) {
    QProcess p;
    p.setProcessEnvironment(environment(runtime.isEmpty() ? runtime_ : runtime));
    p.start(QStringLiteral(QUILLO_BINARY), args);
    Second s;
    if (!p.waitForFinished(10000)) {
      p.kill();
      p.waitForFinished();
      return s;
    }
    s.exitCode = p.exitCode();
    s.status = p.exitStatus();
    s.events = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    s.errors = QString::fromUtf8(p.readAllStandardError());
    return s;
  }

 private slots:
  void initTestCase() {
    QVERIFY(root_.isValid());
    runtime_ = root_.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime_));
    QVERIFY(QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(root_.filePath(QStringLiteral("home/.config"))));
    // The guards made inside this test process use the same runtime folder as the copies.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_));
  }

  void launchFlag_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("selection");
    QTest::newRow("exact") << QStringList{QStringLiteral("--selection")} << true;
    QTest::newRow("after other arguments") << QStringList{QStringLiteral("x"), QStringLiteral("--selection")} << true;
    QTest::newRow("twice") << QStringList{QStringLiteral("--selection"), QStringLiteral("--selection")} << true;
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("letter case") << QStringList{QStringLiteral("--Selection")} << false;
    QTest::newRow("with a value") << QStringList{QStringLiteral("--selection=1")} << false;
    QTest::newRow("single dash") << QStringList{QStringLiteral("-selection")} << false;
    QTest::newRow("program name only") << QStringList{QStringLiteral("quillo")} << false;
  }

  void launchFlag() {
    QFETCH(QStringList, args);
    QFETCH(bool, selection);
    QCOMPARE(quillo::app::hasSelectionFlag(args), selection);
    // The entry point runs once, and only at a launch with the option.
    quillo::app::LaunchFlag flag(quillo::app::hasSelectionFlag(args));
    QCOMPARE(flag.take(), selection);
    QVERIFY(!flag.take());
  }

  void firstLaunch_data() { launchFlag_data(); }

  void firstLaunch() {
    QFETCH(QStringList, args);
    QFETCH(bool, selection);
    auto first = startFirst(args);
    QVERIFY2(first->waitFor(QStringLiteral("ready")), first->process->readAllStandardError().constData());
    QVERIFY(first->waitFor(QStringLiteral("shown")));
    // A second launch makes the copy answer: everything the start-up did is reported by then.
    const Second probe = runSecond({});
    QCOMPARE(probe.exitCode, 0);
    QVERIFY(first->waitFor(QStringLiteral("front")));
    QCOMPARE(static_cast<int>(first->events.count(QStringLiteral("selection"))), selection ? 1 : 0);
    if (selection)
      QVERIFY(first->events.indexOf(QStringLiteral("selection")) < first->events.indexOf(QStringLiteral("front")));
  }

  void secondLaunch_data() { launchFlag_data(); }

  void secondLaunch() {
    QFETCH(QStringList, args);
    QFETCH(bool, selection);
    auto first = startFirst({});
    QVERIFY(first->waitFor(QStringLiteral("shown")));
    for (int round = 0; round < 2; ++round) {  // the running copy answers any number of times
      first->events.clear();
      const Second second = runSecond(args);
      QCOMPARE(second.status, QProcess::NormalExit);
      QCOMPARE(second.exitCode, 0);
      QCOMPARE(second.events, QStringList{QStringLiteral("handed-over")});  // never a window of its own
      QVERIFY(first->waitFor(QStringLiteral("front")));
      first->process->waitForReadyRead(100);
      first->read();
      QStringList expected{QStringLiteral("front")};
      if (selection) expected << QStringLiteral("selection");
      QCOMPARE(first->events, expected);
    }
    QCOMPARE(first->process->state(), QProcess::Running);
  }

  void staleSocketFromACrashedCopy() {
    const QString runtime = root_.filePath(QStringLiteral("run-stale"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
      auto crashed = startFirst({}, runtime);
      QVERIFY(crashed->waitFor(QStringLiteral("ready")));
      crashed->process->kill();  // no clean-up: the socket file stays
      crashed->process->waitForFinished();
    }
    const QStringList left = QDir(runtime).entryList({QStringLiteral("*.sock")}, QDir::System);
    QCOMPARE(left.size(), 1);
    auto next = startFirst({}, runtime);
    QVERIFY2(next->waitFor(QStringLiteral("ready")), next->process->readAllStandardError().constData());
    const Second second = runSecond({QStringLiteral("--selection")}, runtime);
    QCOMPARE(second.exitCode, 0);
    QVERIFY(next->waitFor(QStringLiteral("selection")));
  }

  void socketIsPrivate() {
    auto first = startFirst({});
    QVERIFY(first->waitFor(QStringLiteral("ready")));
    const QStringList sockets = QDir(runtime_).entryList({QStringLiteral("*.sock")}, QDir::System);
    QCOMPARE(sockets.size(), 1);
    QVERIFY(sockets.first().startsWith(QLatin1String(quillo::app::kApplicationId)));
    const QFileInfo info(QDir(runtime_).filePath(sockets.first()));
    QVERIFY(!(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));
  }

  void withoutARuntimeFolder() {
    // No XDG_RUNTIME_DIR: the guard lives in a private folder of the user's cache, never in a
    // shared /tmp folder that another user could have made first.
    const QString cache = root_.filePath(QStringLiteral("cache"));
    auto withoutRuntime = [&] {
      QProcessEnvironment env = environment(runtime_);
      env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
      env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
      return env;
    };
    Copy first;
    first.process->setProcessEnvironment(withoutRuntime());
    first.process->start(QStringLiteral(QUILLO_BINARY), QStringList{});
    QVERIFY2(first.waitFor(QStringLiteral("ready")), first.process->readAllStandardError().constData());
    const QFileInfo folder(cache + QStringLiteral("/quillo-runtime"));
    QVERIFY(folder.isDir());
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                     QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions{});
    QCOMPARE(QDir(folder.filePath()).entryList({QStringLiteral("*.sock")}, QDir::System).size(), 1);
    QProcess second;
    second.setProcessEnvironment(withoutRuntime());
    second.start(QStringLiteral(QUILLO_BINARY), QStringList{});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(first.waitFor(QStringLiteral("front")));
  }

  void launchWhileAnotherIsStarting() {
    // A first copy that is slow to start holds the lock and does not listen yet: a second launch
    // never becomes the running copy too. Past its wait it gives up and says why, and it has
    // neither replaced nor created a socket.
    quillo::app::SingleInstance probe{QLatin1String(quillo::app::kApplicationId)};
    const QString socket = probe.socketName();
    QVERIFY(!socket.isEmpty());
    QFile::remove(socket);  // left by the copies of the tests above, which were ended by a signal
    QLockFile starting(socket + QStringLiteral(".lock"));
    QVERIFY(starting.tryLock(0));
    quillo::app::SingleInstance later{QLatin1String(quillo::app::kApplicationId)};
    later.setStartWait(300);
    QString error;
    QCOMPARE(later.handOver({QStringLiteral("quillo")}, QDir::currentPath(), &error),
             quillo::app::SingleInstance::Start::failed);
    QVERIFY2(error.contains(QStringLiteral("ne répond pas")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(socket));

    // The same slow copy that then listens receives the later launch's hand-over.
    QProcess second;
    second.setProcessEnvironment(environment(runtime_));
    second.start(QStringLiteral(QUILLO_BINARY), {QStringLiteral("--selection")});
    QVERIFY(second.waitForStarted());
    QTest::qWait(500);
    quillo::app::SingleInstance first{QLatin1String(quillo::app::kApplicationId)};
    QSignalSpy handed(&first, &quillo::app::SingleInstance::secondLaunch);
    QVERIFY(first.listen(&error));
    starting.unlock();
    QVERIFY(handed.wait(10000));
    QVERIFY(handed.first().at(0).toStringList().contains(QStringLiteral("--selection")));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(QString::fromUtf8(second.readAllStandardOutput()).contains(QLatin1String("handed-over")));
  }

  void activationTravelsWithTheHandOver() {
    // The launcher's permission to take the focus reaches the running copy, which raises its
    // window with it; a launch without one hands over empty values.
    quillo::app::SingleInstance probe{QLatin1String(quillo::app::kApplicationId)};
    const QString socket = probe.socketName();
    QVERIFY(!socket.isEmpty());
    QFile::remove(socket);
    quillo::app::SingleInstance first{QLatin1String(quillo::app::kApplicationId)};
    QSignalSpy handed(&first, &quillo::app::SingleInstance::secondLaunch);
    QString error;
    QVERIFY2(first.listen(&error), qPrintable(error));
    const struct {
      QString token, startupId;
    } launches[] = {{QStringLiteral("wl-token 7"), QStringLiteral("launcher-1_TIME4242")}, {{}, {}}};
    for (const auto& launch : launches) {
      handed.clear();
      QProcessEnvironment env = environment(runtime_);
      if (!launch.token.isEmpty()) env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), launch.token);
      if (!launch.startupId.isEmpty()) env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), launch.startupId);
      QProcess second;
      second.setProcessEnvironment(env);
      second.start(QStringLiteral(QUILLO_BINARY), {QStringLiteral("--selection")});
      QVERIFY(handed.wait(10000));
      QVERIFY(second.waitForFinished(10000));
      QCOMPARE(second.exitCode(), 0);
      QCOMPARE(handed.first().at(2).toString(), launch.token);
      QCOMPARE(handed.first().at(3).toString(), launch.startupId);
    }
  }

  void startupRemoveMessage_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("plain") << QStringLiteral("gnome-shell-1234_TIME99") << QByteArray("remove: ID=gnome-shell-1234_TIME99");
    QTest::newRow("blank") << QStringLiteral("a b") << QByteArray("remove: ID=\"a b\"");
    QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray("remove: ID=\"a\\\"b\\\\c\"");
  }

  void startupRemoveMessage() {
    QFETCH(QString, id);
    QFETCH(QByteArray, message);
    const QByteArray sent = quillo::app::startupRemoveMessage(id);
    QCOMPARE(sent, message + QByteArray(1, '\0'));  // the receiver reads up to the zero
  }

  void startFailure() {
    // A runtime folder whose socket path the system cannot take: the program says why and fails.
    QString deep = root_.filePath(QStringLiteral("r"));
    while (deep.size() < 120) deep += QStringLiteral("/ddddddddd");
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const Second s = runSecond({}, deep);
    QCOMPARE(s.exitCode, 1);
    QVERIFY2(s.errors.startsWith(QLatin1String("impossible de lancer quillo: ")), qPrintable(s.errors));
    QVERIFY(!s.events.contains(QStringLiteral("shown")));
  }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "instance_test.moc"
