#include "platform/runtime/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace runtime {

void GiveBackFreedMemory()
{
#ifdef __GLIBC__
    // Every arena's free pages, the ones between pieces still in use too.
    malloc_trim(0);
#endif
}

} // namespace runtime
