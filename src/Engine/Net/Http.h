// A blocking HTTP client. Any thread may call it, but it belongs in a Workers::Job::Long.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Core/FileSystem.h"

namespace Engine::Http {

// A transport error, a time-out, an abort or an error status.
struct Error : std::runtime_error {
    explicit Error(const std::string& message, int status = 0) : std::runtime_error(message), status(status) {}
    int status;  // 0 when no answer came.
};

struct Request {
    std::string url;
    // For the whole exchange.
    std::chrono::milliseconds timeout{30'000};
};

struct Response {
    int status = 200;
    std::string body;
};

// The body of a 2xx answer; anything else throws Error.
std::string Get(const Request& request);

// Carries out one exchange, and throws Error when no answer comes.
using Transport = std::function<Response(const Request&)>;
// Null restores the network.
void SetTransport(Transport transport);

// The network: "http" and "https" only, with the peer's certificate and name verified. Redirects are followed, but
// never from "https" to "http". A URL without a host fails at once, and an exchange gives up as soon as the process
// quits.
Response NetworkTransport(const Request& request);
// Trusts the authorities of this PEM file beside the system's. Throws IoError when it cannot be read.
void TrustCaFile(const Path& file);

}  // namespace Engine::Http
