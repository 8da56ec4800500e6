/*
 * Checks that a renderer string is recognised as drawing on the processor or on hardware. "LLVM"
 * alone must not decide it, since the Radeon and SVGA3D strings contain it too, and an empty
 * string counts as hardware.
 */
#include "software_rasterizer.hpp"

#include <gtest/gtest.h>

namespace {

struct RendererCase {
  const char *renderer;
  bool software;
};

// Names as the drivers report them.
const RendererCase cases[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Software Rasterizer", true},
    {"Google SwiftShader", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
    {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
    {"SVGA3D; build: RELEASE;  LLVM;", false},
    {"", false},
};

TEST(SoftwareRasterizer, TellsProcessorRasterizersFromHardwareDrivers) {
  for (const auto &[renderer, software] : cases)
    EXPECT_EQ(isSoftwareRasterizer(QString::fromLatin1(renderer)), software) << renderer;
}

} // namespace
