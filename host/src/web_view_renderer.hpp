#pragma once

// Where OpenGL is itself a software rasterizer (Mesa's llvmpipe, as under Xvfb or in a
// virtual machine), the web engine already draws every frame on the processor, and an
// OpenGL scene around the web view only compiles its shaders on the window's thread, some
// 400 ms of a start. There the web view shows its frames through Qt Quick's software scene,
// pixel for pixel the same. Runs after the application object exists and before the web
// engine starts; with a hardware driver it changes nothing.
void chooseWebViewRenderer();
