#pragma once

namespace sb {

// The memory that the system lends the process.
class ProcessMemory {
 public:
  virtual ~ProcessMemory() = default;

  // Gives back to the system what the heap has freed but keeps for later use. Pictures coming and going leave
  // holes that would otherwise stay resident. It takes a few milliseconds, so it belongs where a frame can
  // spare them: a level just loaded, a room just entered.
  virtual void ReturnFreedHeap() = 0;
};

}  // namespace sb
