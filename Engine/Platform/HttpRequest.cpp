#include "Engine/Platform/HttpRequest.h"

#include <curl/curl.h>

namespace lk {

struct HttpRequest::Transfer {
  static size_t Receive(const char* bytes, size_t /*one*/, size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    if (count > transfer.maxBytes - transfer.body.size()) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void End(const char* reason) {
    error = reason;
    isDone = true;
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  size_t maxBytes = 0;
  std::string body;
  std::string error;
  bool isDone = false;
};

HttpRequest::HttpRequest(const std::string& address, Limits limits) : _transfer(std::make_unique<Transfer>()) {
  _transfer->maxBytes = limits.maxBytes;
  CURL* easy = _transfer->easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up would wait for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, _transfer.get());
  const CURLMcode status = curl_multi_add_handle(_transfer->multi.get(), easy);
  if (status != CURLM_OK) _transfer->End(curl_multi_strerror(status));
}

HttpRequest::~HttpRequest() { curl_multi_remove_handle(_transfer->multi.get(), _transfer->easy.get()); }

bool HttpRequest::Poll() {
  if (_transfer->isDone) return true;
  int count = 0;
  if (const CURLMcode status = curl_multi_perform(_transfer->multi.get(), &count); status != CURLM_OK) {
    _transfer->End(curl_multi_strerror(status));
  } else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi.get(), &count)) {
    const CURLcode result = message->data.result;
    if (result == CURLE_WRITE_ERROR) {
      _transfer->End("The answer is too long");
    } else {
      _transfer->End(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
  }
  return _transfer->isDone;
}

const std::string& HttpRequest::Error() const { return _transfer->error; }

const std::string& HttpRequest::Body() const { return _transfer->body; }

}  // namespace lk
