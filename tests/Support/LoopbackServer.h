// A web server on this machine. A suite that uses it links PkgConfig::cpp-httplib and PkgConfig::openssl.
#pragma once

#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>

#include "Support/Support.h"

namespace Testing {

class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    // `handler` answers every GET, on the server's threads. Over HTTPS the server shows a new self-signed certificate
    // for the name "localhost".
    LoopbackServer(Scheme scheme, httplib::Server::Handler handler) {
        // Writing to a connection the client has closed raises SIGPIPE, which would end the
        // process. Ignored, it becomes a failed write. The setting is process-wide and outlasts
        // the server.
        std::signal(SIGPIPE, SIG_IGN);
        _server = scheme == Scheme::Https ? MakeSecureServer() : std::make_unique<httplib::Server>();
        _server->Get(".*", std::move(handler));
        // Bound before the thread starts, so the port is known here and needs no lock later.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }
    // stop() makes listen_after_bind return. _thread is declared last, so it is joined before
    // _server is freed; without the stop that join would never end.
    ~LoopbackServer() { _server->stop(); }

    int Port() const { return _port; }
    std::string Host() const { return "localhost:" + std::to_string(_port); }
    static Engine::Path CertificateFile() { return DataFolder() / "loopback.pem"; }

private:
    static std::unique_ptr<httplib::Server> MakeSecureServer() {
        const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        const std::shared_ptr<X509> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        const unsigned char host[] = "localhost";
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        // Valid from a minute ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Signed last, because the signature covers the fields set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        // Lets a client load the certificate as its trusted root. Another HTTPS server in the same
        // data folder overwrites it.
        const std::shared_ptr<BIO> file(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
        // The server's TLS context takes its own references, so these may go on return.
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _thread;
};

}  // namespace Testing
