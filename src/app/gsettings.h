#pragma once
// The GNOME keyboard shortcut that starts "/path/to/quillo --selection", managed with the
// gsettings tool. quillo touches only its own entry (kOurPath).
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
inline constexpr const char* kCommand = "quillo --selection";  // by name, when the program's path is unknown
inline constexpr const char* kProposedBinding = "<Super>b";

/// A GVariant string as gsettings prints it ('text' or "text", with backslash escapes).
std::optional<QString> parseString(const QString& printed);
/// A GVariant string array as gsettings prints it ("@as []" or "['a', 'b']").
std::optional<QStringList> parseStringArray(const QString& printed);
/// The GVariant text of a string and of a string array.
QString quote(const QString& text);
QString formatStringArray(const QStringList& items);
/// The command a shortcut runs: the program's absolute path (in single quotes when it needs them,
/// as the desktop splits the command like a shell) followed by --selection.
QString selectionCommand(const QString& program);

/// The command for this very program (its absolute path), or kCommand outside an application.
QString ownSelectionCommand();

/// A relocatable path that gsettings accepts: starts and ends with "/", letters, digits, "-", "_".
bool isBindingPath(const QString& path);

class GnomeShortcut {
 public:
  /// `program` is the gsettings tool (a name looked up on PATH, or a full path); `command` what the
  /// shortcut runs (default: ownSelectionCommand()).
  explicit GnomeShortcut(QString program = QStringLiteral("gsettings"), QString command = {})
      : program_(std::move(program)), command_(command.isEmpty() ? ownSelectionCommand() : std::move(command)) {}

  /// True when the tool exists and the desktop has the custom-shortcut schemas.
  bool available() const;

  /// None when unavailable, an empty text when our entry is not set, else its binding.
  Outcome<std::optional<QString>> keys() const;

  /// on: binds <Super>b to our command in our own entry, unless another shortcut of the desktop
  /// already uses those keys (a failure that names it, and nothing is written); off: removes our
  /// entry only, leaving any shortcut the user made, whatever it runs.
  Outcome<bool> set(bool on) const;

  /// The desktop's other shortcut on <Super>b ("Name" of a custom one, or "schema key"), or
  /// nothing.
  std::optional<QString> clash(const QStringList& paths) const;

 private:
  Outcome<QString> run(const QStringList& arguments) const;
  std::optional<QStringList> bindingPaths(QString* failure) const;
  QString program_;
  QString command_;
};

}  // namespace quillo::app::gsettings
