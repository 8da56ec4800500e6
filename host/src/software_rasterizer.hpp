#pragma once
#include <QString>

// Whether an OpenGL renderer's name (GL_RENDERER) is one of the rasterizers that draw on the
// processor: Mesa's llvmpipe and softpipe, its older swrast, Google's SwiftShader. A hardware
// driver built on LLVM ("AMD Radeon ... LLVM 15.0.6") is not one of them.
bool isSoftwareRasterizer(const QString &renderer);
