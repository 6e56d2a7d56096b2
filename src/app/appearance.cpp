/*
 * Decides whether the application is drawn dark, light or in the desktop's own colours, and keeps
 * that choice current while it runs. The follower gathers a forced value, the portal's settings,
 * the GTK theme name and Qt's scheme and palette; one function ranks them and applyStyle carries
 * out the result. Later changes arrive as portal signals, Qt signals or application events and
 * lead back to follow(), which reads the theme name, scheme and palette again. applying_ marks the
 * follower's own restyling, and scheduled_ merges requests.
 */
#include "app/appearance.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStyleHints>
#include <QVariant>

#ifdef QUILLO_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace quillo::app {
namespace {

constexpr QLatin1StringView kGroup{"org.freedesktop.appearance"};
constexpr QLatin1StringView kScheme{"color-scheme"};
constexpr QLatin1StringView kContrast{"contrast"};

/// A setting's number, from a value that D-Bus may have wrapped in variants (the portal's older
/// Read method wraps it twice).
std::optional<uint> settingNumber(QVariant value) {
#ifdef QUILLO_HAVE_DBUS
  // A value wrapped twice takes two rounds; the limit of four keeps a deeply nested reply from
  // holding the loop.
  for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    value = value.value<QDBusVariant>().variant();
#endif
  // The type is checked first because toUInt would also convert a string such as "1".
  if (value.metaType() != QMetaType::fromType<uint>() && value.metaType() != QMetaType::fromType<int>()) return {};
  bool ok = false;
  const uint n = value.toUInt(&ok);
  return ok ? std::optional<uint>(n) : std::nullopt;
}

QString iniValue(const QString& path, const QString& key) {
  if (!QFile::exists(path)) return {};
  const QSettings ini(path, QSettings::IniFormat);
  return ini.value(key).toString();
}

#ifdef QUILLO_HAVE_DBUS
constexpr QLatin1StringView kService{"org.freedesktop.portal.Desktop"};
constexpr QLatin1StringView kPath{"/org/freedesktop/portal/desktop"};
constexpr QLatin1StringView kInterface{"org.freedesktop.portal.Settings"};
/// The longest the start waits for the portal's answer.
constexpr int kPortalWait = 500;

/// Hears the portal's SettingChanged signal for the follower.
class PortalListener : public QObject {
  Q_OBJECT
 public:
  // The follower is the parent and so deletes the listener, which is why readPortal can create it
  // without keeping a pointer.
  explicit PortalListener(AppearanceFollower& follower) : QObject(&follower), follower_(follower) {}
 public slots:
  void changed(const QString& group, const QString& key, const QDBusVariant& value) {
    follower_.settingChanged(group, key, value.variant());
  }

 private:
  AppearanceFollower& follower_;
};
#endif

}  // namespace

// Case and surrounding blanks are ignored, so " Dark " forces dark; an empty or unknown word
// forces nothing and leaves the choice to the desktop.
std::optional<Appearance> forcedAppearance(const QByteArray& value) {
  const QByteArray v = value.trimmed().toLower();
  if (v == "dark") return Appearance::dark;
  if (v == "light") return Appearance::light;
  return {};
}

bool highContrast(const AppearanceInputs& inputs) {
  if (inputs.portalContrast == 1u) return true;
  if (inputs.gtkTheme.contains(QLatin1StringView("highcontrast"), Qt::CaseInsensitive)) return true;
  // Without a hint from the portal or the theme's name, both the window and the button colours
  // must reach 19; one pair alone is not enough.
  const QPalette& p = inputs.palette;
  return contrastRatio(p.color(QPalette::Active, QPalette::Window), p.color(QPalette::Active, QPalette::WindowText)) >=
             19.0 &&
         contrastRatio(p.color(QPalette::Active, QPalette::Button), p.color(QPalette::Active, QPalette::ButtonText)) >=
             19.0;
}

// The first rule that matches wins: with portalScheme 2 and qtScheme 2 the result is light. An
// absent portal value, or one other than 1 and 2, falls through to Qt's scheme, then to the
// palette, where equal lightness gives light.
Appearance chooseAppearance(const AppearanceInputs& inputs) {
  if (const auto forced = forcedAppearance(inputs.forced)) return *forced;
  if (highContrast(inputs)) return Appearance::system;
  if (inputs.portalScheme == 1u) return Appearance::dark;
  if (inputs.portalScheme == 2u) return Appearance::light;
  if (inputs.qtScheme == 2) return Appearance::dark;
  if (inputs.qtScheme == 1) return Appearance::light;
  const QPalette& p = inputs.palette;
  return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness() ? Appearance::dark
                                                                                           : Appearance::light;
}

QString gtkThemeName() {
  // "Adwaita:dark" yields "Adwaita": the variant after the colon is dropped.
  if (const QString env = qEnvironmentVariable("GTK_THEME"); !env.isEmpty()) return env.section(QLatin1Char(':'), 0, 0);
  // GTK's own configuration folder: XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(config)) config = QDir::homePath() + QLatin1String("/.config");
  // The GTK 4 file comes first; if it is missing or names no theme, the GTK 3 file is tried.
  for (const char* folder : {"gtk-4.0", "gtk-3.0"})
    if (const QString name =
            iniValue(config + QLatin1Char('/') + QLatin1String(folder) + QLatin1String("/settings.ini"),
                     QStringLiteral("Settings/gtk-theme-name"));
        !name.isEmpty())
      return name;
  return {};
}

AppearanceFollower::AppearanceFollower(QApplication& app, QObject* parent) : QObject(parent), app_(app) {
  inputs_.forced = qgetenv("QUILLO_APPEARANCE");
  forced_ = forcedAppearance(inputs_.forced).has_value();
  // The font sizes follow in any case; the colours only when nothing forces them.
  app_.installEventFilter(this);
  if (!forced_) {
    readPortal();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &AppearanceFollower::schedule);
#endif
  }
  // Called directly, not queued, so the style is in place when the constructor returns.
  follow();
}

void AppearanceFollower::readPortal() {
#ifdef QUILLO_HAVE_DBUS
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The slot's argument type must be known before the connection is made.
  qRegisterMetaType<QDBusVariant>();
  // Subscribing before reading means a change made between the two steps is still heard.
  bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), new PortalListener(*this),
              SLOT(changed(QString, QString, QDBusVariant)));
  // Shared by both reads: a portal that times out on the first key is not asked for the second,
  // which would make the start wait again.
  bool answering = true;
  const auto read = [&bus, &answering](QLatin1StringView key) -> std::optional<uint> {
    if (!answering) return {};
    // ReadOne where the portal has it, else the older Read.
    for (const char* method : {"ReadOne", "Read"}) {
      QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QLatin1String(method));
      call << QString(kGroup) << QString(key);
      const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalWait);
      if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments().isEmpty() ? std::nullopt : settingNumber(reply.arguments().first());
      // Only an unknown method moves on to Read. A setting that is not found ends this key alone,
      // so the contrast is still asked for when the colour scheme is missing.
      if (reply.errorName() != QLatin1StringView("org.freedesktop.DBus.Error.UnknownMethod")) {
        // No portal, no such setting, or no answer in time: nothing more is asked.
        if (reply.errorName() != QLatin1StringView("org.freedesktop.portal.Error.NotFound")) answering = false;
        return {};
      }
    }
    return {};
  };
  inputs_.portalScheme = read(kScheme);
  inputs_.portalContrast = read(kContrast);
#endif
}

// A value that is not a number empties the stored input, so the choice falls to the next rule.
void AppearanceFollower::settingChanged(const QString& group, const QString& key, const QVariant& value) {
  if (group != kGroup) return;
  if (key == kScheme)
    inputs_.portalScheme = settingNumber(value);
  else if (key == kContrast)
    inputs_.portalContrast = settingNumber(value);
  else
    return;
  if (!forced_) follow();
}

// Installed on the application, this sees the events of its other objects too, hence the tests on
// watched. Font changes are followed even when the appearance is forced.
bool AppearanceFollower::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ThemeChange:
      if (!applying_ && !forced_) schedule();
      break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
      // Someone other than quillo set the application's palette: the desktop's changed.
      if (!applying_ && !forced_ && watched == &app_ && QGuiApplication::palette() != applied_) schedule();
      break;
    case QEvent::ApplicationFontChange:
      if (!applying_ && watched == &app_) schedule();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// A theme change and a palette change in the same turn of the event loop cause one restyling, not
// two.
void AppearanceFollower::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(this, &AppearanceFollower::follow, Qt::QueuedConnection);
}

void AppearanceFollower::follow() {
  // Cleared before the work, so that a request made during it queues another run.
  scheduled_ = false;
  applying_ = true;
  if (forced_) {
    apply(*forcedAppearance(inputs_.forced), QPalette());
  } else {
    // The desktop's palette: the application's when someone else (a platform theme) set it,
    // else the theme's, read by going back to it for a moment.
    if (QGuiApplication::palette() == applied_) app_.setPalette(QPalette());
    inputs_.palette = QGuiApplication::palette();
    inputs_.gtkTheme = gtkThemeName();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    inputs_.qtScheme = static_cast<int>(QGuiApplication::styleHints()->colorScheme());
#endif
    apply(chooseAppearance(inputs_), inputs_.palette);
  }
  applying_ = false;
}

void AppearanceFollower::apply(Appearance appearance, const QPalette& system) {
  applyStyle(app_, appearance, system);
  // Read back after styling, because eventFilter and follow compare the application's palette with
  // this copy to tell quillo's colours from the desktop's. It is stored before the signal, so
  // slots find the state up to date.
  applied_ = QGuiApplication::palette();
  current_ = appearance;
  emit applied(appearance);
}

}  // namespace quillo::app

#ifdef QUILLO_HAVE_DBUS
#include "appearance.moc"
#endif
