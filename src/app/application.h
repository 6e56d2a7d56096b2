#pragma once
// Start-up: launch flag, single-instance guard, settings, style and the window.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

namespace quillo::app {

/// The application identifier that keys the single-instance guard and names the desktop entry.
inline constexpr const char* kApplicationId = "org.quillo.Quillo";

/// True when one element of `arguments` is exactly "--selection" (the program name included).
bool hasSelectionFlag(const QStringList& arguments);

/// The text after an element exactly "--explain", when there is one.
std::optional<QString> explainArgument(const QStringList& arguments);

class MainWindow;

/// What a launch's arguments ask of the window: --selection explains the desktop selection,
/// --explain TEXT explains that text (the selection wins when both are given).
void applyLaunchArguments(MainWindow& window, const QStringList& arguments);

/// Runs the entry point once per process: the first call with the flag set clears it.
class LaunchFlag {
 public:
  explicit LaunchFlag(bool set) : flag_(set) {}
  /// True exactly once, and only when the flag was set.
  bool take() { return flag_.exchange(false); }

 private:
  std::atomic<bool> flag_;
};

/// Sets the organisation and application names (both "quillo"), the desktop file name and the
/// window icon.
void configureApplication();

/// The program's settings store (organisation and application "quillo").
std::unique_ptr<QSettings> openSettings();

/// The stored language (`quillo.langue`), or the environment's when none is stored, applied to
/// the translation lookup and to Qt's own texts.
void applyStoredLanguage();

/// Qt's own texts (context menus, standard dialogs) in the current language: qtbase's French
/// catalogue is installed in French and removed in English. False when French is asked for and
/// the catalogue is not installed.
bool applyQtTranslations();

/// Writes "event" on standard output when QUILLO_TRACE is set (used by tests and benchmarks to
/// see when the window is shown and what a second launch did).
void trace(const char* event);

/// The whole program; answers the process exit status.
int run(int argc, char** argv);

}  // namespace quillo::app
