/* Loaded with LD_PRELOAD by bench/play_bench.py: notes the time of every frame a program
 * shows, whichever SDL call it shows it with, and passes the call on. The times (8-byte
 * CLOCK_MONOTONIC nanoseconds) are appended to the file named by TVX_PRESENT_LOG. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int logFd = -2;

static void Mark(void) {
  if (logFd == -2) {
    const char* path = getenv("TVX_PRESENT_LOG");
    logFd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  if (logFd < 0) return;
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  int64_t ns = (int64_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
  if (write(logFd, &ns, sizeof ns) != (ssize_t)sizeof ns) logFd = -1;
}

/* Each wrapper finds the next definition once and calls it. */
#define NEXT(Fn, name) \
  static Fn next; \
  if (!next) next = (Fn)dlsym(RTLD_NEXT, name)

typedef void (*VoidOf1)(void*);
typedef int (*IntOf1)(void*);
typedef int (*UpdateRectsFn)(void*, const void*, int);
typedef void (*UpdateRectFn)(void*, int32_t, int32_t, uint32_t, uint32_t);
typedef void (*UpdateRects12Fn)(void*, int, void*);

/* SDL2 */
void SDL_RenderPresent(void* renderer) {
  NEXT(VoidOf1, "SDL_RenderPresent");
  Mark();
  if (next) next(renderer);
}

int SDL_UpdateWindowSurface(void* window) {
  NEXT(IntOf1, "SDL_UpdateWindowSurface");
  Mark();
  return next ? next(window) : -1;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  NEXT(UpdateRectsFn, "SDL_UpdateWindowSurfaceRects");
  Mark();
  return next ? next(window, rects, count) : -1;
}

void SDL_GL_SwapWindow(void* window) {
  NEXT(VoidOf1, "SDL_GL_SwapWindow");
  Mark();
  if (next) next(window);
}

/* SDL 1.2 */
int SDL_Flip(void* screen) {
  NEXT(IntOf1, "SDL_Flip");
  Mark();
  return next ? next(screen) : -1;
}

void SDL_UpdateRect(void* screen, int32_t x, int32_t y, uint32_t w, uint32_t h) {
  NEXT(UpdateRectFn, "SDL_UpdateRect");
  Mark();
  if (next) next(screen, x, y, w, h);
}

void SDL_UpdateRects(void* screen, int count, void* rects) {
  NEXT(UpdateRects12Fn, "SDL_UpdateRects");
  Mark();
  if (next) next(screen, count, rects);
}
