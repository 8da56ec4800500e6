#pragma once

// What the program knows about itself; fixed when it is built.
namespace app_identity {
inline constexpr const char *productName = "Tarvex";
inline constexpr const char *version = "0.1.8";
// Names the single-instance socket, the per-user folders and the desktop entry.
inline constexpr const char *identifier = "ru.tarvex.Tarvex";
} // namespace app_identity
