/*
 * Makes a throwaway OpenGL context on an offscreen surface, reads the renderer's name from it and
 * switches Qt Quick to its software scene if the name is a software rasterizer's. When no context
 * or name can be had, the graphics API stays as it was.
 */
#include "web_view_renderer.hpp"

#include "software_rasterizer.hpp"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <optional>

namespace {

std::optional<QString> openGlRenderer() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) return std::nullopt;
  // Needs the context to be current, and may return null, which leaves the result empty.
  const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
  std::optional<QString> renderer;
  if (name) renderer = QString::fromLatin1(name);
  context.doneCurrent();
  return renderer;
}

} // namespace

void chooseWebViewRenderer() {
  const auto renderer = openGlRenderer();
  if (renderer && isSoftwareRasterizer(*renderer))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
