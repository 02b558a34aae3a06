/*
 * Asks glibc to return free heap memory; elsewhere release() does nothing.
 */
#include "app/freed_memory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemory::release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
