/*
 * Cuts what a descriptor delivers into lines: Next serves them from the buffer and, only when no
 * line break is held there, lets Fill read once, and that only if poll reports something ready.
 */
#include "Engine/Host/LineReader.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace Engine {

std::optional<std::string> LineReader::Next() {
    if (_buffer.find('\n') == std::string::npos) Fill();
    const std::size_t end = _buffer.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = _buffer.substr(0, end);
    _buffer.erase(0, end + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

void LineReader::Fill() {
    pollfd request{.fd = _descriptor, .events = POLLIN};
    if (_ended || poll(&request, 1, 0) <= 0) return;

    char bytes[4096];
    const ssize_t count = read(_descriptor, bytes, sizeof bytes);
    if (count > 0) {
        _buffer.append(bytes, count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN && errno != EIO)) {
        // EIO is what a job in the shell's background gets, until it is brought forward.
        _ended = true;
        // Input that ends on "quit" without a line break thus still yields "quit" as a line.
        if (!_buffer.empty()) _buffer += '\n';
    }
}

}  // namespace Engine
