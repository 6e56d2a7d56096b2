#pragma once
// Which appearance the window shows, and following the desktop while it runs: the light or dark
// preference (the desktop portal's color-scheme setting, Qt's colour scheme where it has one, the
// lightness of the system palette) and a high-contrast theme, for which quillo takes the desktop's
// own palette. QUILLO_APPEARANCE=light|dark forces one of quillo's two and follows nothing.
#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>

#include "app/style.h"

class QApplication;

namespace quillo::app {

/// What the choice of an appearance rests on.
struct AppearanceInputs {
  QByteArray forced;                   ///< QUILLO_APPEARANCE, as set
  std::optional<uint> portalScheme;    ///< the portal's color-scheme: 0 none, 1 dark, 2 light
  std::optional<uint> portalContrast;  ///< the portal's contrast: 0 normal, 1 high
  QString gtkTheme;                    ///< the GTK theme's name, when known
  int qtScheme = 0;                    ///< Qt's colour scheme: 0 unknown, 1 light, 2 dark
  QPalette palette;                    ///< the system palette
};

/// "light" or "dark" from QUILLO_APPEARANCE's value (any case, spaces around), else nothing.
std::optional<Appearance> forcedAppearance(const QByteArray& value);

/// Whether the desktop asks for high contrast: the portal's contrast setting is 1, the GTK theme's
/// name holds "HighContrast" (any case, "HighContrastInverse" too), or the palette's window and
/// window text colours, and its button and button text colours, differ by a contrast ratio of
/// 19:1 or more (black on white is 21:1; ordinary themes stay under 19).
bool highContrast(const AppearanceInputs& inputs);

/// The appearance: the forced one; else `system` under high contrast; else the portal's
/// preference; else Qt's scheme; else dark when the palette's window is darker than its text.
Appearance chooseAppearance(const AppearanceInputs& inputs);

/// The GTK theme's name: GTK_THEME (before any ':'), else gtk-theme-name in the GTK 4 then
/// GTK 3 settings.ini of the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString gtkThemeName();

/// Applies the appearance at start and again whenever the desktop changes it: on palette and
/// theme change events, Qt's colour-scheme signal (Qt 6.5 and later) and the portal's
/// SettingChanged signal; the style sheet is made again at the new sizes on an application font
/// change. Everything changes in place, nothing is rebuilt. Without a session bus or a portal it
/// follows what Qt reports.
class AppearanceFollower : public QObject {
  Q_OBJECT
 public:
  /// Reads the portal (once, waiting at most a moment for it) and applies the appearance.
  explicit AppearanceFollower(QApplication& app, QObject* parent = nullptr);

  Appearance appearance() const { return current_; }
  /// False when QUILLO_APPEARANCE forces the appearance.
  bool following() const { return !forced_; }
  /// What the last choice rested on.
  const AppearanceInputs& inputs() const { return inputs_; }

  /// A setting of the portal changed (its SettingChanged signal; the value is the setting's).
  void settingChanged(const QString& group, const QString& key, const QVariant& value);

 signals:
  /// The appearance was applied again (a new appearance, palette or font size).
  void applied(Appearance appearance);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void readPortal();
  void schedule();
  void follow();
  void apply(Appearance appearance, const QPalette& system);

  QApplication& app_;
  bool forced_ = false;
  bool applying_ = false;   // our own palette and sheet are being set: their events are ours
  bool scheduled_ = false;  // a follow() is posted
  Appearance current_ = Appearance::light;
  AppearanceInputs inputs_;
  QPalette applied_;  // the application palette set last
};

}  // namespace quillo::app
