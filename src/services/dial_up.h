#pragma once

#include <QString>

#include <vector>

namespace varenso {

/// The desktop's dial-up connections. This one has none, and leaves being on line to the system.
class DialUp {
public:
    struct Entry {
        QString name;
        bool hasPassword = false;
    };

    virtual ~DialUp() = default;

    virtual std::vector<Entry> entries() const { return {}; }
    virtual bool isConnected() const { return true; }
    /// One attempt; `isConnected` tells how it went.
    virtual void connect(const Entry&) {}
    virtual void disconnect() {}
};

} // namespace varenso
