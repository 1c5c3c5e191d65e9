/*
 * Listens on a loopback port and, when given a body, answers one client at a time from its own
 * thread.
 */
#include "Tests/Support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "Engine/Core/Format.h"

namespace lk {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* address = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof(place);
  const int listener = _listener.Number();
  // The port was left at 0, so the system picks a free one, and getsockname writes it back into
  // `place`.
  if (bind(listener, address, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, address, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  _address = Format("http://127.0.0.1:{}/", ntohs(place.sin_port));
  setenv("no_proxy", "127.0.0.1", 1);
}

LoopbackServer::LoopbackServer(const std::string& body, int status) : LoopbackServer() {
  // There is no Content-Length, so the body lasts until the connection closes.
  _thread = std::jthread([this, answer = Format("HTTP/1.0 {} Status\r\n\r\n{}", status, body)] {
    while (const Descriptor client{accept(_listener.Number(), nullptr, nullptr)}) {
      std::array<char, 4096> request{};
      recv(client.Number(), request.data(), request.size(), 0);
      send(client.Number(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  });
}

// Wakes the thread from its blocking accept; without this, the join in the jthread's destructor
// could wait forever.
LoopbackServer::~LoopbackServer() { shutdown(_listener.Number(), SHUT_RDWR); }

}  // namespace lk
