/*
 * Carries out blocking GET requests through libcurl, or through a transport set in its place. Get
 * chooses the transport and turns any status outside 2xx into an Error; NetworkTransport starts
 * libcurl and hands the request to an Exchange, which sets up, drives and cleans up a single
 * transfer. The transport and the further authorities are shared between threads under
 * settingsMutex. Requests work on copies of them, so the lock is not held during an exchange.
 */
#include "Engine/Net/Http.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

#include "Engine/Core/Workers.h"

namespace Engine::Http {
namespace {

// Far above any answer that the game expects; it keeps a faulty server from filling the memory.
constexpr std::size_t MaxBodyBytes = 16 << 20;
// How long an exchange may take to notice that the process is quitting.
constexpr int PollMilliseconds = 25;

struct Settings {
    Transport transport;
    std::string furtherAuthorities;
};

std::mutex settingsMutex;

Settings& SharedSettings() {
    // Never destroyed, so a thread still in a request while the process exits finds it intact.
    static auto& settings = *new Settings;
    return settings;
}

Settings CurrentSettings() {
    const std::lock_guard lock(settingsMutex);
    return SharedSettings();
}

// libcurl would read "https:///path" as a request to the host "path", and look that name up.
bool HasHost(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == url.npos) return false;
    const std::string_view rest = url.substr(scheme + 3);
    return !rest.empty() && rest.find_first_of("/:?#") != 0;
}

// One transfer, driven through the multi interface so that it can be given up at any moment.
class Exchange {
public:
    Exchange(const Request& request, const std::string& furtherAuthorities) {
        if (!_easy || !_multi) throw Error("The HTTP client could not be started.");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Requests run on any thread, where libcurl must not use signals for its time-outs.
        Set(CURLOPT_NOSIGNAL, 1L);
        // An exchange that is given up does not wait for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // libcurl keeps the addresses of `_error` and of the body, so the object has to stay in
        // place during the transfer. Its unique_ptr members already rule out copies.
        Set(CURLOPT_ERRORBUFFER, _error);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &_response.body);
        if (!furtherAuthorities.empty()) Trust(furtherAuthorities);
        // Comes last: when a Set above throws, the destructor does not run, and there is nothing
        // to take off again.
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // The handles have to be parted before the members clean up each of them.
    ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    Response Run() {
        const CancellationToken stop = Workers::StopToken();
        for (int running = 1; running > 0;) {
            if (stop.IsCancelled()) throw Error("The request was aborted.");
            CURLMcode code = curl_multi_perform(_multi.get(), &running);
            if (code == CURLM_OK && running > 0) {
                // Returns early when the connection has something to do, and otherwise after 25
                // ms, so that the stop token is looked at again.
                code = curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
            }
            if (code != CURLM_OK) throw Error(curl_multi_strerror(code));
        }
        int left = 0;
        // With no transfer running, the only one has finished and left its message, so the pointer
        // is not null.
        const CURLcode result = curl_multi_info_read(_multi.get(), &left)->data.result;
        if (result != CURLE_OK) throw Error(*_error ? _error : curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // Moves the response out, so Run serves once per object.
        return std::move(_response);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // A body of exactly 16777216 bytes still passes; one byte more makes libcurl fail the
        // transfer. The unnamed parameter is the item size, which libcurl always gives as 1.
        if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    // curl_easy_setopt is variadic and converts nothing, so numbers have to arrive as long, as in
    // 1L.
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value)) throw Error(curl_easy_strerror(code));
    }

    // A bundle given in memory replaces the system's, so it has to hold both.
    void Trust(const std::string& furtherAuthorities) {
        const char* systemBundle = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_CAINFO, &systemBundle);
        std::string bundle = systemBundle ? RealFiles().ReadIfExists(systemBundle).value_or("") : "";
        bundle += "\n" + furtherAuthorities;
        // libcurl takes a copy, because `bundle` ends with this function.
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
    }

    char _error[CURL_ERROR_SIZE]{};
    Response _response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

std::string Get(const Request& request) {
    const Transport transport = CurrentSettings().transport;
    Response response = transport ? transport(request) : NetworkTransport(request);
    if (response.status < 200 || response.status > 299) {
        throw Error(fmt::format("The server answered with the status {}.", response.status), response.status);
    }
    return std::move(response.body);
}

void SetTransport(Transport transport) {
    const std::lock_guard lock(settingsMutex);
    SharedSettings().transport = std::move(transport);
}

Response NetworkTransport(const Request& request) {
    if (!HasHost(request.url)) throw Error("The address names no host.");
    // Initialising a static runs once even when several threads make the first request together;
    // the others wait for it.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Exchange(request, CurrentSettings().furtherAuthorities).Run();
}

void TrustCaFile(const Path& file) {
    // Read before locking, so a slow disk holds up no request and a failure leaves the settings as
    // they were.
    const std::string authorities = Files().ReadAll(file);
    const std::lock_guard lock(settingsMutex);
    SharedSettings().furtherAuthorities += authorities + "\n";
}

}  // namespace Engine::Http
