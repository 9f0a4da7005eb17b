#pragma once
// The preference store: typed values (int, float, string) under string keys, kept between runs.
// Keys and strings are UTF-8. Reading a key that holds another type gives the caller's default.
// Writes are live at once for every reader; only Flush makes them survive a crash. The engine
// flushes on quit and on going to the background, and the game flushes where it saves.
#include <string>
#include <string_view>

namespace platform {

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable. False if that failed (the store has logged why); the live
    // values are kept either way and the next Flush tries again.
    virtual bool Flush() = 0;

protected:
    PrefStore() = default;
    PrefStore(const PrefStore&) = default;
    PrefStore& operator=(const PrefStore&) = default;
};

} // namespace platform
