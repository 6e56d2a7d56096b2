// The appearance over D-Bus, on a private session bus (run under dbus-run-session): a small
// stand-in for the desktop portal, this same program started with --fake-portal, answers
// org.freedesktop.portal.Settings and sends SettingChanged when told to; the window follows it.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/appearance.h"
#include "app/application.h"
#include "app/style.h"

using namespace quillo::app;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");

/// The portal's Settings interface over a table of numbers. An older portal has no ReadOne.
class FakeSettings : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
 public:
  // `old` makes ReadOne answer as an unknown method, so a client has to fall back on Read.
  FakeSettings(bool old) : old_(old) {}
  // Public because runFakePortal fills it at start and FakeControl writes to it later. A key that
  // is absent is answered with NotFound, which is not the same as a stored 0.
  QHash<QString, uint> values;

 public slots:
  QDBusVariant ReadOne(const QString& group, const QString& key) {
    if (old_) {
      // Once an error reply is sent, QtDBus ignores what the slot returns, so the empty variant
      // below never reaches the caller.
      sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
      return {};
    }
    return value(group, key);
  }
  // The older method: the value in a second variant.
  QDBusVariant Read(const QString& group, const QString& key) {
    // A stored 1 travels as a variant holding a variant holding 1, so the client has to unwrap it
    // twice.
    return QDBusVariant(QVariant::fromValue(value(group, key)));
  }

 signals:
  void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  // Shared by both read methods: another group or a key missing from the table becomes an error
  // reply.
  QDBusVariant value(const QString& group, const QString& key) {
    if (group != kGroup || !values.contains(key)) {
      sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                     QStringLiteral("Requested setting not found"));
      return {};
    }
    return QDBusVariant(values.value(key));
  }
  bool old_;
};

/// What the test tells the stand-in: a setting changes.
class FakeControl : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.quillo.test.FakePortal")
 public:
  explicit FakeControl(FakeSettings& settings) : settings_(settings) {}
 public slots:
  // The table changes before the signal goes out, so a read made on receiving it finds the new
  // value. The signal is sent while the call is still being handled, hence before its reply.
  void Set(const QString& key, uint value) {
    settings_.values[key] = value;
    emit settings_.SettingChanged(kGroup, key, QDBusVariant(value));
  }

 private:
  FakeSettings& settings_;
};

// The child process's whole life. An argument such as color-scheme=1 stores 1 under
// "color-scheme".
int runFakePortal(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qRegisterMetaType<QDBusVariant>();
  const QStringList args = app.arguments();
  FakeSettings settings(args.contains(QStringLiteral("--old")));
  FakeControl control(settings);
  // Initial settings as key=value arguments.
  for (const QString& a : args)
    if (a.contains(QLatin1Char('=')))
      settings.values[a.section(QLatin1Char('='), 0, 0)] = a.section(QLatin1Char('='), 1).toUInt();
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The service name comes last: whoever sees it on the bus can already reach both objects, with
  // the initial values in place.
  if (!bus.registerObject(kPath, &settings, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerObject(QStringLiteral("/control"), &control, QDBusConnection::ExportAllSlots) ||
      !bus.registerService(kService))
    return 2;
  return app.exec();
}

bool portalThere() { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService); }

}  // namespace

class PortalTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QProcess portal_;

  // Runs this same executable again; main() sees the flag and takes the portal role. Returns once
  // the name is on the bus, as a started process may not answer yet.
  void startPortal(const QStringList& args) {
    portal_.setProcessChannelMode(QProcess::ForwardedChannels);
    portal_.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--fake-portal")} + args);
    QVERIFY(portal_.waitForStarted());
    QTRY_VERIFY(portalThere());
  }

  // A blocking call: when it returns, Set has run and its signal has been sent. An error reply has
  // another message type and fails the check.
  void tell(const QString& key, uint value) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/control"), QStringLiteral("org.quillo.test.FakePortal"), QStringLiteral("Set"));
    call << key << value;
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    QStandardPaths::setTestModeEnabled(true);
    configureApplication();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    qunsetenv("GTK_THEME");
    qunsetenv("QUILLO_APPEARANCE");
  }

  // Waits until the bus has dropped the name too. Otherwise the next startPortal could take the
  // old registration for the new one, and portalComingLater would not begin without a portal.
  void cleanup() {
    if (portal_.state() != QProcess::NotRunning) {
      portal_.kill();
      portal_.waitForFinished();
    }
    QTRY_VERIFY(!portalThere());
    qunsetenv("QUILLO_APPEARANCE");
  }

  void readAtStartThenFollowed_data() {
    QTest::addColumn<bool>("old");
    QTest::newRow("ReadOne") << false;
    QTest::newRow("older portal, Read") << true;
  }

  void readAtStartThenFollowed() {
    QFETCH(bool, old);
    QStringList args{QStringLiteral("color-scheme=1")};
    if (old) args << QStringLiteral("--old");
    startPortal(args);
    // Made once the portal answers. The checks below do not wait, so the constructor must have
    // read the settings by the time it returns.
    AppearanceFollower follower(*qApp);
    QCOMPARE(follower.inputs().portalScheme, std::optional<uint>(1));
    // The portal has no contrast setting here: nothing is said about it.
    QCOMPARE(follower.inputs().portalContrast, std::optional<uint>());
    QCOMPARE(follower.appearance(), Appearance::dark);
    QCOMPARE(currentAppearance(), Appearance::dark);

    // Changes arrive as signals through the event loop, hence the retrying comparisons. Scheme 2
    // gives light, then contrast 1 wins over it and gives system; with contrast back to 0, scheme
    // 1 gives dark again.
    tell(QStringLiteral("color-scheme"), 2);
    QTRY_COMPARE(follower.appearance(), Appearance::light);
    tell(QStringLiteral("contrast"), 1);
    QTRY_COMPARE(follower.appearance(), Appearance::system);
    tell(QStringLiteral("contrast"), 0);
    tell(QStringLiteral("color-scheme"), 1);
    QTRY_COMPARE(follower.appearance(), Appearance::dark);
  }

  void portalComingLater() {
    // No portal at start: the palette decides, without a word on the terminal.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    AppearanceFollower follower(*qApp);
    QCOMPARE(follower.inputs().portalScheme, std::optional<uint>());
    QCOMPARE(follower.appearance(), Appearance::light);
    // Started without any value, so the dark appearance can only come from the signal that
    // follows.
    startPortal({});
    tell(QStringLiteral("color-scheme"), 1);
    QTRY_COMPARE(follower.appearance(), Appearance::dark);
  }

  void forcedIgnoresThePortal() {
    qputenv("QUILLO_APPEARANCE", "light");
    startPortal({QStringLiteral("color-scheme=1")});
    AppearanceFollower follower(*qApp);
    QCOMPARE(follower.appearance(), Appearance::light);
    QCOMPARE(follower.inputs().portalScheme, std::optional<uint>());
    // Created after the follower, so it counts only what is applied from here on.
    QSignalSpy applied(&follower, &AppearanceFollower::applied);
    tell(QStringLiteral("color-scheme"), 1);
    // The signal is delivered by the time a call to the portal returns: a second call orders it.
    tell(QStringLiteral("color-scheme"), 1);
    QCoreApplication::processEvents();
    QCOMPARE(follower.appearance(), Appearance::light);
    QCOMPARE(applied.size(), 0);
  }
};

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "--fake-portal") return runFakePortal(argc, argv);
  QApplication app(argc, argv);
  PortalTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "portal_test.moc"
