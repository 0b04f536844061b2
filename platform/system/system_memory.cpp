#include "platform/system/system_memory.h"

#include <malloc.h>

namespace sb {

// Unlike the heap's own trimming, which only ever shortens its end, this hands back every whole free page,
// in all the threads' heaps.
void SystemMemory::ReturnFreedHeap() { malloc_trim(0); }

}  // namespace sb
