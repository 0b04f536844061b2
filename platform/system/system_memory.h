#pragma once

#include "engine/platform/process_memory.h"

namespace sb {

// The C library's heap, on a system that takes freed pages back.
class SystemMemory : public ProcessMemory {
 public:
  void ReturnFreedHeap() override;
};

}  // namespace sb
