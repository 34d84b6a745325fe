#pragma once

#include <functional>
#include <utility>

namespace Engine {

// Ends a subscription when it goes out of scope. It may outlive what it is connected to.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _disconnect = std::exchange(other._disconnect, nullptr);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    explicit operator bool() const { return _disconnect != nullptr; }
    void Disconnect() {
        if (const auto disconnect = std::exchange(_disconnect, nullptr)) disconnect();
    }

private:
    std::function<void()> _disconnect;
};

}  // namespace Engine
