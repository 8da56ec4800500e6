#include "native_background.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#ifdef TARVEX_HAS_XCB
#include <xcb/xcb.h>
#endif

void setNativeBackground([[maybe_unused]] QWidget &window, [[maybe_unused]] const QColor &colour) {
#ifdef TARVEX_HAS_XCB
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return; // another platform plugin: its own first paint must do
  // A true-colour visual takes the colour as 0xRRGGBB; the program's windows use one.
  const uint32_t pixel = colour.rgb() & 0xffffffu;
  xcb_connection_t *connection = x11->connection();
  xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                               XCB_CW_BACK_PIXEL, &pixel);
  xcb_flush(connection);
#endif
}
