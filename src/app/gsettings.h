#pragma once
// The GNOME keyboard shortcut that starts "quillo --selection", managed with the gsettings tool.
// gsettings is started with an argument vector (never through a shell); every path read back
// from the desktop's settings is checked before it is used in a later call.
#include <QString>
#include <QStringList>
#include <optional>

#include "app/desktop_services.h"

namespace quillo::app::gsettings {

inline constexpr const char* kMediaKeys = "org.gnome.settings-daemon.plugins.media-keys";
inline constexpr const char* kCustomBinding = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
inline constexpr const char* kOurPath = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/quillo/";
inline constexpr const char* kCommand = "quillo --selection";
inline constexpr const char* kProposedBinding = "<Super>b";

/// A GVariant string as gsettings prints it ('text' or "text", with backslash escapes).
std::optional<QString> parseString(const QString& printed);
/// A GVariant string array as gsettings prints it ("@as []" or "['a', 'b']").
std::optional<QStringList> parseStringArray(const QString& printed);
/// The GVariant text of a string and of a string array.
QString quote(const QString& text);
QString formatStringArray(const QStringList& items);
/// A relocatable path that gsettings accepts: starts and ends with "/", letters, digits, "-", "_".
bool isBindingPath(const QString& path);

class GnomeShortcut {
 public:
  /// `program` is the gsettings tool (a name looked up on PATH, or a full path).
  explicit GnomeShortcut(QString program = QStringLiteral("gsettings")) : program_(std::move(program)) {}

  /// True when the tool exists and the desktop has the custom-shortcut schemas.
  bool available() const;

  /// None when unavailable, an empty text when no shortcut runs our command, else its binding.
  Outcome<std::optional<QString>> keys() const;

  /// on: binds <Super>b to our command in our own entry; off: removes every entry running it.
  Outcome<bool> set(bool on) const;

 private:
  Outcome<QString> run(const QStringList& arguments) const;
  std::optional<QStringList> bindingPaths(QString* failure) const;
  QString program_;
};

}  // namespace quillo::app::gsettings
