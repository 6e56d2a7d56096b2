#pragma once
// Raising the running window for a later launch. A launcher (the desktop's menu, a shortcut, a
// terminal) gives the program it starts a permission to take the focus: XDG_ACTIVATION_TOKEN
// under Wayland, DESKTOP_STARTUP_ID under X11. The later launch hands its own over, and the
// running copy uses it when it comes to the front, so that the desktop raises the window instead
// of only flashing it in the task bar, and the launch feedback (a busy cursor) ends.
#include <QByteArray>
#include <QString>

class QWidget;

namespace quillo::app {

struct LaunchActivation {
  QString token;      ///< XDG_ACTIVATION_TOKEN, read by the Wayland window system
  QString startupId;  ///< DESKTOP_STARTUP_ID, the X11 startup notification
  bool empty() const { return token.isEmpty() && startupId.isEmpty(); }
};

/// This process's own permission, read from the environment (before Qt takes it).
LaunchActivation activationFromEnvironment();

/// Runs `raise` (which shows, raises and activates `window`) with the permission in force: the
/// token is in the environment while it runs under Wayland; under X11 the window carries the
/// startup identifier and the launch feedback is told that the launch is over.
template <typename Raise>
void raiseWithActivation(QWidget& window, const LaunchActivation& activation, Raise&& raise);

/// The X11 startup-notification message that ends the launch `startupId`, with its terminating
/// zero: "remove: ID=<id>", the value quoted when it holds blanks, quotes or backslashes.
QByteArray startupRemoveMessage(const QString& startupId);

namespace detail {
void beginActivation(QWidget& window, const LaunchActivation& activation);
void endActivation(QWidget& window, const LaunchActivation& activation);
}  // namespace detail

template <typename Raise>
void raiseWithActivation(QWidget& window, const LaunchActivation& activation, Raise&& raise) {
  detail::beginActivation(window, activation);
  raise();
  detail::endActivation(window, activation);
}

}  // namespace quillo::app
