/*
 * Asks the window system over XCB about the display, the window manager and the state of a
 * top-level window. graphicalDisplayReachable needs only the command line and the environment and
 * opens a short-lived connection of its own. The other public functions borrow the toolkit's
 * connection through xConnection; when that gives null, they go by the platform name or the
 * toolkit's own view, or answer false. Properties are fetched by property, which waits for the
 * server's reply, and read through values, which yields an empty span for a failed or unexpected
 * reply.
 */
#include "ui/common/display.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace velaro::ui {

namespace {

// The value of a Qt option such as "-platform name" (or "--platform name"), or nothing.
QByteArray optionValue(int argc, char** argv, const char* option) {
  // Stops one short of the end, so an option in last place, which has no value after it, counts as
  // not given.
  for (int i = 1; i + 1 < argc; ++i) {
    // Skips the first of two dashes, so "--platform" compares equal to "-platform".
    const char* given = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
    if (std::strcmp(given, option) == 0) return argv[i + 1];
  }
  return {};
}

// The toolkit's candidates in order; "name:arguments" entries separated by ';'.
QList<QByteArray> requestedPlatforms(int argc, char** argv) {
  // The command line outranks the environment; the guess from WAYLAND_DISPLAY comes last.
  QByteArray spec = optionValue(argc, argv, "-platform");
  if (spec.isEmpty()) spec = qgetenv("QT_QPA_PLATFORM");
  if (spec.isEmpty()) return {qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland" : "xcb"};
  QList<QByteArray> names;
  // "wayland;xcb:arg" gives {"wayland", "xcb"}: the arguments after the colon play no part in the
  // choice.
  for (const QByteArray& entry : spec.split(';')) names.append(entry.split(':').first());
  return names;
}

// An empty name is passed as null, which makes XCB read DISPLAY. xcb_connect returns an object
// even when it fails, so the error is asked for separately and the connection is released either
// way.
bool xDisplayReachable(const QByteArray& displayName) {
  xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

// The 1 asks for an existing atom only: a name no client has registered gives XCB_ATOM_NONE
// instead of being created.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The connection belongs to the toolkit; callers must not disconnect it.
xcb_connection_t* xConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// A window that is gone answers with an error, which is no concern of the toolkit's event queue.
PropertyReply property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                       uint32_t length) {
  xcb_generic_error_t* error = nullptr;
  // The error is collected here so that it stays out of the event queue, and must be freed by
  // hand. The reply is then null, which values accepts.
  PropertyReply reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, length), &error),
      &std::free);
  std::free(error);
  return reply;
}

// The span points into the reply's memory, so the reply must outlive it. The format is the item
// width in bits, 32 for a four-byte Value; a property that is not set has format 0 and gives an
// empty span.
template <typename Value>
std::span<const Value> values(const PropertyReply& reply) {
  if (!reply || reply->format != 8 * sizeof(Value)) return {};
  return {static_cast<const Value*>(xcb_get_property_value(reply.get())), reply->value_len};
}

// Copies the id out of the reply, so a temporary reply may be passed in.
xcb_window_t namedWindow(const PropertyReply& reply) {
  const std::span<const xcb_window_t> windows = values<xcb_window_t>(reply);
  return windows.empty() ? xcb_window_t{XCB_NONE} : windows.front();
}

// A manager that ended without clearing its mark leaves the root naming a window that is gone; a
// running one's check window names itself.
bool checkWindowAlive(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t window = namedWindow(property(connection, root, check, XCB_ATOM_WINDOW, 1));
  // The test against XCB_NONE must come first: without it a missing mark would compare as none
  // equal to none and pass for a running manager.
  return window != XCB_NONE && namedWindow(property(connection, window, check, XCB_ATOM_WINDOW, 1)) == window;
}

// Both directions must be listed. The length of a property request counts 32-bit units, so at most
// 1024 atoms are read.
bool maximisesWindows(xcb_connection_t* connection, xcb_window_t root) {
  constexpr uint32_t kMostAtoms = 1024;
  const PropertyReply supported =
      property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kMostAtoms);
  const std::span<const xcb_atom_t> atoms = values<xcb_atom_t>(supported);
  const auto lists = [&](const char* name) { return std::ranges::count(atoms, atom(connection, name)) > 0; };
  return lists("_NET_WM_STATE_MAXIMIZED_HORZ") && lists("_NET_WM_STATE_MAXIMIZED_VERT");
}

// Kept once found, because isFrameExtentsChange asks for it at each property event and a lookup
// costs a round trip to the server. While the name is unknown the lookup is repeated, as a window
// manager may register it later.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
  static xcb_atom_t extents = XCB_ATOM_NONE;
  if (extents == XCB_ATOM_NONE) extents = atom(connection, "_NET_FRAME_EXTENTS");
  return extents;
}

}  // namespace

bool graphicalDisplayReachable(int argc, char** argv) {
  // One candidate other than xcb settles it: "wayland;xcb" answers true without a probe.
  for (const QByteArray& platform : requestedPlatforms(argc, argv))
    if (platform != "xcb") return true;
  return xDisplayReachable(optionValue(argc, argv, "-display"));
}

bool windowManagerRunning() {
  // Off X only Wayland counts as managed; a platform such as "offscreen" answers false.
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  xcb_connection_t* connection = xConnection();
  if (!connection) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  return checkWindowAlive(connection, root) && maximisesWindows(connection, root);
}

std::optional<QMargins> frameExtents(const QWidget& window) {
  xcb_connection_t* connection = xConnection();
  if (!connection) return window.windowHandle() ? std::optional(window.windowHandle()->frameMargins()) : std::nullopt;
  // internalWinId, unlike winId, does not create the native window as a side effect.
  if (!window.internalWinId()) return std::nullopt;
  const PropertyReply reply = property(connection, static_cast<xcb_window_t>(window.internalWinId()),
                                       frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 4);
  const std::span<const uint32_t> border = values<uint32_t>(reply);
  if (border.size() != 4) return std::nullopt;
  // The server counts device pixels: left, right, top, bottom.
  const auto scaled = [ratio = window.devicePixelRatioF()](uint32_t pixels) { return qRound(pixels / ratio); };
  // QMargins takes left, top, right, bottom, hence the changed order: {2, 2, 40, 2} at ratio 2
  // becomes left 1, top 20, right 1, bottom 1.
  return QMargins(scaled(border[0]), scaled(border[2]), scaled(border[1]), scaled(border[3]));
}

bool maximisedOnDisplay(const QWidget& window) {
  xcb_connection_t* connection = xConnection();
  if (!connection || !window.internalWinId()) return window.isMaximized();
  constexpr uint32_t kMostStates = 32;
  const PropertyReply reply = property(connection, static_cast<xcb_window_t>(window.internalWinId()),
                                       atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, kMostStates);
  const std::span<const xcb_atom_t> states = values<xcb_atom_t>(reply);
  // One direction is enough, so a window maximised only in height counts too.
  return std::ranges::count(states, atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")) > 0 ||
         std::ranges::count(states, atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")) > 0;
}

bool isFrameExtentsChange(const QByteArray& eventType, const void* message) {
  xcb_connection_t* connection = xConnection();
  if (!connection || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client and is masked off before the type is
  // compared.
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  return reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == frameExtentsAtom(connection);
}

}  // namespace velaro::ui
