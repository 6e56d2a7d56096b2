#pragma once
// Start-up: the launch flag, the single-instance guard, then the session, the window and its
// views, wired to each other.
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

#include "app/program.h"

namespace quillo::app {

/// True when one element of `arguments` is exactly "--selection" (the program name included).
bool hasSelectionFlag(const QStringList& arguments);

/// The text after an element exactly "--explain", when there is one.
std::optional<QString> explainArgument(const QStringList& arguments);

class MainWindow;
class BuildView;
class ExplainView;
class FavoritesView;
class HelpView;

/// The views of one window; a view left out is not put in (tests make the ones they look at).
struct Views {
  ExplainView* explain = nullptr;
  BuildView* build = nullptr;
  HelpView* help = nullptr;
  FavoritesView* favorites = nullptr;
};

/// Puts the views in their places in `window` and connects them to it and to each other: the one
/// place where the window and its views are wired.
void installViews(MainWindow& window, const Views& views);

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

/// The whole program; answers the process exit status.
int run(int argc, char** argv);

}  // namespace quillo::app
