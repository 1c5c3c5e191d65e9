/* Starts a program on an X display and watches the screen: when its first picture appears, when the first picture of
   its content does (more than kContentColours colours), when the screen settles, how much memory the program then holds and how much of a processor it spends on the still screen.

   screen-watch [--settle SECONDS] [--idle SECONDS] [--frames DIR] -- PROGRAM [ARGUMENT...]

   Prints one line of key=value pairs. Times are in seconds from the moment the program was started. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

/* A window is one colour before anything is drawn in it, and a background with a shape or two on it is a handful: a
   picture of the game itself, its text smoothed at the edges, has more than this many. */
enum { kContentColours = 64 };

/* Whether the last capture had more colours than kContentColours. */
static int wasContent = 0;

/* Counts the distinct colours of a capture up to one past kContentColours, in a table twice that size. */
typedef struct {
  uint32_t slots[2 * (kContentColours + 1)];
  int count;
} Colours;

static void AddColour(Colours* colours, uint32_t pixel) {
  const uint32_t size = sizeof colours->slots / sizeof colours->slots[0];
  /* Zero marks an empty slot, so black is stored as a colour that no 24-bit pixel has. */
  const uint32_t key = pixel ? pixel : 0x1000000u;
  for (uint32_t slot = (key * 2654435761u) % size;; slot = (slot + 1) % size) {
    if (colours->slots[slot] == key) return;
    if (colours->slots[slot] == 0) {
      colours->slots[slot] = key;
      ++colours->count;
      return;
    }
  }
}

static uint64_t Hash(const XImage* image) {
  uint64_t hash = 1469598103934665603ull;
  Colours colours;
  memset(&colours, 0, sizeof colours);
  for (int y = 0; y < image->height; ++y) {
    const unsigned char* row = (const unsigned char*)image->data + (size_t)y * (size_t)image->bytes_per_line;
    for (int x = 0; x < image->width; ++x) {
      const uint32_t pixel = ((const uint32_t*)row)[x] & 0xFFFFFFu;
      if (colours.count <= kContentColours) AddColour(&colours, pixel);
      hash = (hash ^ pixel) * 1099511628211ull;
    }
  }
  wasContent = colours.count > kContentColours;
  return hash;
}

static uint64_t Capture(Display* display, const char* frames, int index) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, (unsigned)DisplayWidth(display, 0),
                            (unsigned)DisplayHeight(display, 0), AllPlanes, ZPixmap);
  if (!image) return 0;
  const uint64_t hash = Hash(image);
  if (frames && index >= 0) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%02d.ppm", frames, index);
    FILE* file = fopen(path, "wb");
    if (file) {
      fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
      for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          const unsigned char rgb[3] = {(unsigned char)(pixel >> 16), (unsigned char)(pixel >> 8), (unsigned char)pixel};
          fwrite(rgb, 1, 3, file);
        }
      }
      fclose(file);
    }
  }
  XDestroyImage(image);
  return hash;
}

/* One of the files that the system keeps on a process, or null once the process is gone. */
static FILE* OpenProcessFile(pid_t pid, const char* name) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, name);
  return fopen(path, "r");
}

/* The processor time of a process so far, in seconds. */
static double CpuSeconds(pid_t pid) {
  FILE* file = OpenProcessFile(pid, "stat");
  if (!file) return -1;
  char text[4096];
  const size_t length = fread(text, 1, sizeof text - 1, file);
  fclose(file);
  text[length] = '\0';
  const char* fields = strrchr(text, ')');
  unsigned long user = 0, system = 0;
  if (!fields || sscanf(fields + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2) return -1;
  return (double)(user + system) / (double)sysconf(_SC_CLK_TCK);
}

/* The proportional set size in MiB: the program's own pages, and its share of the libraries it maps. */
static double MemoryMiB(pid_t pid) {
  FILE* file = OpenProcessFile(pid, "smaps_rollup");
  if (!file) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, file)) {
    if (sscanf(line, "Pss: %ld kB", &kib) == 1) break;
  }
  fclose(file);
  return kib < 0 ? -1 : (double)kib / 1024.0;
}

int main(int argc, char** argv) {
  double settle = 1.5, idle = 3.0, timeout = 30.0;
  const char* frames = NULL;
  int first = 1;
  for (; first < argc && strcmp(argv[first], "--") != 0; first += 2) {
    if (first + 1 >= argc) break;
    if (strcmp(argv[first], "--settle") == 0) settle = atof(argv[first + 1]);
    else if (strcmp(argv[first], "--idle") == 0) idle = atof(argv[first + 1]);
    else if (strcmp(argv[first], "--frames") == 0) frames = argv[first + 1];
    else if (strcmp(argv[first], "--timeout") == 0) timeout = atof(argv[first + 1]);
  }
  if (first + 1 >= argc) {
    fputs("usage: screen-watch [--settle S] [--idle S] [--frames DIR] [--timeout S] -- PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fputs("screen-watch: cannot open the display\n", stderr);
    return 2;
  }
  const uint64_t blank = Capture(display, NULL, -1);

  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[first + 1], argv + first + 1);
    _exit(127);
  }
  double firstPicture = -1, firstContent = -1, lastChange = -1;
  int changes = 0;
  uint64_t shown = blank;
  for (;;) {
    const double now = Now() - start;
    if (waitpid(child, NULL, WNOHANG) == child) {
      fputs("screen-watch: the program ended before the screen settled\n", stderr);
      return 1;
    }
    const uint64_t hash = Capture(display, frames, changes);
    if (hash != shown) {
      shown = hash;
      lastChange = now;
      if (firstPicture < 0) firstPicture = now;
      if (firstContent < 0 && wasContent) firstContent = now;
      ++changes;
      fprintf(stderr, "screen-watch: %.3f s: %s\n", now, wasContent ? "the content" : "a few colours");
    }
    if (firstPicture >= 0 && now - lastChange > settle) break;
    if (now > timeout) {
      fputs("screen-watch: no still picture in time\n", stderr);
      kill(child, SIGKILL);
      return 1;
    }
    usleep(1000);
  }
  const double memory = MemoryMiB(child);
  const double cpuBefore = CpuSeconds(child);
  const double idleStart = Now();
  usleep((useconds_t)(idle * 1e6));
  const double cpuShare = (CpuSeconds(child) - cpuBefore) / (Now() - idleStart) * 100.0;
  const int stillSame = Capture(display, NULL, -1) == shown;

  kill(child, SIGTERM);
  for (int i = 0; i < 300 && waitpid(child, NULL, WNOHANG) != child; ++i) usleep(10000);
  if (waitpid(child, NULL, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
  }
  printf("first=%.3f content=%.3f settled=%.3f changes=%d memory_mib=%.1f idle_cpu_percent=%.2f still=%d\n", firstPicture,
         firstContent, lastChange,
         changes, memory, cpuShare, stillSame);
  XCloseDisplay(display);
  return 0;
}
