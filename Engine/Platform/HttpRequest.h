#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace lk {

/// One http or https download that never blocks: it makes progress whenever it is polled, and is abandoned when
/// destroyed.
class HttpRequest {
 public:
  struct Limits {
    std::chrono::milliseconds timeout;
    size_t maxBytes;
  };

  HttpRequest(const std::string& address, Limits limits);
  ~HttpRequest();

  /// True once the request has ended, well or badly.
  bool Poll();

  /// Why the request failed; empty if it did not.
  const std::string& Error() const;
  const std::string& Body() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> _transfer;
};

}  // namespace lk
