// Preloaded into a program (LD_PRELOAD) to note the wall-clock time of each of its first 20
// SDL_RenderPresent calls in the file $PRESENT_LOG: "seconds.nanoseconds present-number".
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int count;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* path = getenv("PRESENT_LOG");
  FILE* log = count < 20 && path ? fopen(path, "a") : NULL;
  if (log) {
    fprintf(log, "%ld.%09ld %d\n", (long)now.tv_sec, now.tv_nsec, count + 1);
    fclose(log);
  }
  ++count;
  real(renderer);
}
