#pragma once

#include "engine/platform/process_memory.h"

namespace sb {

// The C library's heap, on a system that takes freed pages back. Made before any thread starts, it keeps one
// heap for all of them.
class SystemMemory : public ProcessMemory {
 public:
  SystemMemory();

  void ReturnFreedHeap() override;
};

}  // namespace sb
