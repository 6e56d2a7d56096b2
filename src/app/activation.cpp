#include "app/activation.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(Q_OS_LINUX) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstring>
#define QUILLO_HAS_X11 1
#endif

namespace quillo::app {

LaunchActivation activationFromEnvironment() {
  return {qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID")};
}

QByteArray startupRemoveMessage(const QString& startupId) {
  const QByteArray id = startupId.toUtf8();
  bool quote = id.isEmpty();
  for (const char c : id)
    if (c == ' ' || c == '"' || c == '\\') quote = true;
  QByteArray message = "remove: ID=";
  if (quote) {
    message += '"';
    for (const char c : id) {
      if (c == '"' || c == '\\') message += '\\';
      message += c;
    }
    message += '"';
  } else {
    message += id;
  }
  message += '\0';
  return message;
}

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

#ifdef QUILLO_HAS_X11
xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t a = reply->atom;
  std::free(reply);
  return a;
}

// The startup notification protocol sends a message to the root window in 20-byte pieces: the
// first with the type _NET_STARTUP_INFO_BEGIN, the others with _NET_STARTUP_INFO, all naming the
// same window so that the receivers can join them.
void sendStartupMessage(xcb_connection_t* c, xcb_window_t from, const QByteArray& message) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return;
  const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
  if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) return;
  for (qsizetype at = 0; at < message.size(); at += 20) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = from;
    event.type = at == 0 ? begin : more;
    std::memcpy(event.data.data8, message.constData() + at, static_cast<size_t>(std::min<qsizetype>(20, message.size() - at)));
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
  }
  xcb_flush(c);
}
#endif

}  // namespace

namespace detail {

void beginActivation(QWidget& window, const LaunchActivation& activation) {
  if (onWayland()) {
    // Qt's Wayland window system takes the token from the environment when the window asks to
    // be activated, and clears it.
    if (!activation.token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activation.token.toUtf8());
    return;
  }
#ifdef QUILLO_HAS_X11
  xcb_connection_t* c = x11Connection();
  if (!c || activation.startupId.isEmpty()) return;
  // The window manager reads the launch's time from the window's startup identifier: a window
  // raised for a launch the user just made is not held back by focus-stealing prevention.
  const QByteArray id = activation.startupId.toUtf8();
  const xcb_atom_t property = atom(c, "_NET_STARTUP_ID");
  const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
  if (property != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property, utf8, 8,
                        static_cast<uint32_t>(id.size()), id.constData());
  xcb_flush(c);
#else
  (void)window;
#endif
}

void endActivation(QWidget& window, const LaunchActivation& activation) {
  if (onWayland()) {
    qunsetenv("XDG_ACTIVATION_TOKEN");
    return;
  }
#ifdef QUILLO_HAS_X11
  xcb_connection_t* c = x11Connection();
  if (!c || activation.startupId.isEmpty()) return;
  sendStartupMessage(c, static_cast<xcb_window_t>(window.winId()), startupRemoveMessage(activation.startupId));
#else
  (void)window;
#endif
}

}  // namespace detail

}  // namespace quillo::app
