#include "ui/common/display.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace velaro::ui {

namespace {

// The value of a Qt option such as "-platform name" (or "--platform name"), or nothing.
QByteArray optionValue(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i) {
    const char* given = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
    if (std::strcmp(given, option) == 0) return argv[i + 1];
  }
  return {};
}

// The toolkit's candidates in order; "name:arguments" entries separated by ';'.
QList<QByteArray> requestedPlatforms(int argc, char** argv) {
  QByteArray spec = optionValue(argc, argv, "-platform");
  if (spec.isEmpty()) spec = qgetenv("QT_QPA_PLATFORM");
  if (spec.isEmpty()) return {qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland" : "xcb"};
  QList<QByteArray> names;
  for (const QByteArray& entry : spec.split(';')) names.append(entry.split(':').first());
  return names;
}

bool xDisplayReachable(const QByteArray& displayName) {
  xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

bool graphicalDisplayReachable(int argc, char** argv) {
  for (const QByteArray& platform : requestedPlatforms(argc, argv))
    if (platform != "xcb") return true;
  return xDisplayReachable(optionValue(argc, argv, "-display"));
}

bool windowManagerRunning() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  return reply && xcb_get_property_value_length(reply.get()) > 0;
}

}  // namespace velaro::ui
