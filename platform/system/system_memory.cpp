#include "platform/system/system_memory.h"

#include <malloc.h>

namespace sb {

// Left to itself the C library gives each thread that allocates a heap of its own, up to eight a core: the
// picture decoders' and the renderer's threads then each hold the blocks freed since the last trim, some
// twenty megabytes in all in a chapter. Their locks are seldom contended, since what they allocate is few
// large blocks.
SystemMemory::SystemMemory() { mallopt(M_ARENA_MAX, 1); }

// Unlike the heap's own trimming, which only ever shortens its end, this hands back every whole free page,
// in all the threads' heaps.
void SystemMemory::ReturnFreedHeap() { malloc_trim(0); }

}  // namespace sb
