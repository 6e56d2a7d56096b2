#pragma once
// What every part of the program shares: its identifier, names and icon, its settings store, the
// language in force and the trace of what the window does.
#include <QSettings>
#include <memory>

namespace quillo::app {

/// The application identifier that keys the single-instance guard and names the desktop entry.
inline constexpr const char* kApplicationId = "org.quillo.Quillo";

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

/// Whether the program runs on Windows (decides the hints and the shortcut section of the views).
bool runsOnWindows();

/// Writes "event" on standard output when QUILLO_TRACE is set (used by tests and benchmarks to
/// see when the window is shown and what a second launch did).
void trace(const char* event);

}  // namespace quillo::app
