// A barrier over named flags: once every flag is set, each further `set` calls the callback
// (with no arguments) until a flag is cleared or the callback is removed.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace util {

class Synchronizer {
public:
    // Duplicate names count as one flag; every flag starts cleared.
    explicit Synchronizer(std::initializer_list<std::string> names = {});

    // Sets a known flag (other names change nothing), then calls the callback when all are set.
    void set(const std::string& name);
    // Clears a known flag; never calls the callback.
    void unset(const std::string& name);
    bool isAllSet() const;
    // Clears every flag; the callback stays.
    void reset();
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void resetCallback() { callback_ = nullptr; }

private:
    std::map<std::string, bool> flags_;
    std::function<void()> callback_;
};

}  // namespace util
