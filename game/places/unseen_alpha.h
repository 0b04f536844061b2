#pragma once

namespace sb {

// A place that waits for its pictures is drawn at this alpha, which nobody sees: so its pictures count as on
// screen, and the display decodes them first and keeps them, yet leaves them out of a frame until they are
// ready rather than wait for them.
inline constexpr float kUnseenAlpha = 1.f / 1024;

}  // namespace sb
