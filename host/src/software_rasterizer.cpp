/*
 * Looks for five known names anywhere in the renderer's text, ignoring case, so versions and
 * device details around them do not matter; an empty text matches none.
 */
#include "software_rasterizer.hpp"

#include <QStringList>

bool isSoftwareRasterizer(const QString &renderer) {
  static const QStringList names{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                 QStringLiteral("swrast"), QStringLiteral("SwiftShader"),
                                 QStringLiteral("Software Rasterizer")};
  for (const QString &name : names)
    if (renderer.contains(name, Qt::CaseInsensitive)) return true;
  return false;
}
