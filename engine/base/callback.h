#pragma once

#include <functional>

namespace sb {

// Something to do later. An empty callback means "nothing".
using Callback = std::function<void()>;

// Takes the callback by value because a handler may replace or delete the place that holds it.
inline void Invoke(Callback callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) callback();
}

}  // namespace sb
