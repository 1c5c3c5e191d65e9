/*
 * Runs one download through libcurl's multi interface, with the library's functions looked up at
 * run time. The constructor sets up an easy handle and adds it to the request's own multi handle,
 * but bytes move only inside Poll. There libcurl calls Receive to collect the body, and End
 * records the outcome. Error and Body are final once Poll has returned true.
 */
#include "Engine/Platform/HttpRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <stdexcept>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

/// libcurl, and the thirty libraries that it brings along, load with the first request rather than with the game:
/// nothing asks for one before the first picture, and most sessions never do.
struct Curl {
  // Naming the functions inside decltype alone gives each pointer its exact type without making
  // the program link against libcurl.
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_strerror) multiStrerror;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_strerror) easyStrerror;
};

template <class Function>
void Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  // A missing function is found here, while loading, and not as a call through a null pointer
  // later.
  if (!function) throw std::runtime_error(Format("libcurl has no {}", name));
}

Curl Load() {
  // Kept for the rest of the process, like a library that the game is linked with.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(Format("Cannot load libcurl: {}", std::string(dlerror())));
  Curl curl{};
  Find(library, "curl_multi_init", curl.multiInit);
  Find(library, "curl_multi_cleanup", curl.multiCleanup);
  Find(library, "curl_multi_add_handle", curl.multiAddHandle);
  Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle);
  Find(library, "curl_multi_perform", curl.multiPerform);
  Find(library, "curl_multi_info_read", curl.multiInfoRead);
  Find(library, "curl_multi_strerror", curl.multiStrerror);
  Find(library, "curl_easy_init", curl.easyInit);
  Find(library, "curl_easy_cleanup", curl.easyCleanup);
  Find(library, "curl_easy_setopt", curl.easySetopt);
  Find(library, "curl_easy_strerror", curl.easyStrerror);
  return curl;
}

/// Throws, and tries again next time, when libcurl is missing.
const Curl& Library() {
  // A local static whose initialiser throws stays uninitialised, so the next call runs Load again;
  // after a success the same table is reused.
  static const Curl curl = Load();
  return curl;
}

}  // namespace

struct HttpRequest::Transfer {
  // libcurl passes an element size of 1, so `count` is in bytes. Returning a different number
  // makes it abort the transfer with CURLE_WRITE_ERROR.
  static size_t Receive(const char* bytes, size_t /*one*/, size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    // The body never outgrows `maxBytes`, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a piece of 2 is taken and one of 3 is refused whole.
    if (count > transfer.maxBytes - transfer.body.size()) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void End(const char* reason) {
    error = reason;
    isDone = true;
  }

  // Must stay the first member, because the initialisers of the two handles below use it.
  const Curl& curl = Library();
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl.multiInit(), curl.multiCleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl.easyInit(), curl.easyCleanup};
  size_t maxBytes = 0;
  std::string body;
  std::string error;
  bool isDone = false;
};

HttpRequest::HttpRequest(const std::string& address, Limits limits) : _transfer(std::make_unique<Transfer>()) {
  _transfer->maxBytes = limits.maxBytes;
  const Curl& curl = _transfer->curl;
  CURL* easy = _transfer->easy.get();
  // libcurl copies string options, so `address` need not outlive the constructor.
  curl.easySetopt(easy, CURLOPT_URL, address.c_str());
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(easy, CURLOPT_MAXREDIRS, 3L);
  // Without this, the error page of a 404 would count as a good answer.
  curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up would wait for a name lookup that hangs.
  curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // libcurl takes 0 for no time limit at all, so a caller that wants one must pass at least 1 ms.
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, _transfer.get());
  const CURLMcode status = curl.multiAddHandle(_transfer->multi.get(), easy);
  // A failure here is kept and not thrown: the first Poll returns true, with the reason in Error.
  if (status != CURLM_OK) _transfer->End(curl.multiStrerror(status));
}

// The easy handle has to leave the multi handle before either is cleaned up, which happens when
// `_transfer` is destroyed after this body.
HttpRequest::~HttpRequest() { _transfer->curl.multiRemoveHandle(_transfer->multi.get(), _transfer->easy.get()); }

bool HttpRequest::Poll() {
  if (_transfer->isDone) return true;
  const Curl& curl = _transfer->curl;
  int count = 0;
  // `count` only satisfies the two calls, which write the running transfers and then the messages
  // left into it; neither number is used.
  if (const CURLMcode status = curl.multiPerform(_transfer->multi.get(), &count); status != CURLM_OK) {
    _transfer->End(curl.multiStrerror(status));
  } else if (const CURLMsg* message = curl.multiInfoRead(_transfer->multi.get(), &count)) {
    // Only one easy handle was ever added, so the message can only be about this transfer.
    const CURLcode result = message->data.result;
    if (result == CURLE_WRITE_ERROR) {
      _transfer->End("The answer is too long");
    } else {
      _transfer->End(result == CURLE_OK ? "" : curl.easyStrerror(result));
    }
  }
  return _transfer->isDone;
}

const std::string& HttpRequest::Error() const { return _transfer->error; }

const std::string& HttpRequest::Body() const { return _transfer->body; }

}  // namespace lk
