#include <dlfcn.h>

// The OpenGL driver keeps a few blocks in its statics, which look leaked once it is unloaded. The tests never unload a
// library, so those need no exemption.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// A real window makes SDL look for the desktop's message bus, whose library loses a block when there is none. Its
// frames carry no names, so only the library can be named.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
  return "leak:libdbus-1.so";
}
