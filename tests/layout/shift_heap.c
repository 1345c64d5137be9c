/* Preloaded into a sanitizer-built program: before main, makes
 * LAYOUT_SHIFT small allocations (0 to 255) of the size class that holds a
 * 24-byte dynamic TLS block, such as libLLVM's, so that every later block of
 * that class starts one slot further on. They stay reachable until exit, so
 * the leak checker does not count them. */
#include <stdlib.h>

#define MAX_SHIFT 256
#define BLOCK_SIZE 24

static void* held[MAX_SHIFT];

__attribute__((constructor)) static void ShiftHeap(void) {
    const char* text = getenv("LAYOUT_SHIFT");
    int count = text ? atoi(text) : 0;
    for (int i = 0; i < count && i < MAX_SHIFT; ++i)
        held[i] = malloc(BLOCK_SIZE);
}
