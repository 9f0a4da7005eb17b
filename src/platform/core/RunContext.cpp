/*
 * Sets up a run's shared state with headless defaults that need no window or backend, and keeps a
 * per-thread pointer to the context in use. CurrentRunScope sets that pointer and restores the
 * earlier one, while Current and HasCurrent read it.
 */
#include "platform/core/RunContext.hpp"

#include "platform/core/DisplayService.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Services.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "platform/storage/SaveTrouble.hpp"

#include <stdexcept>

namespace platform {

namespace {
// Being per thread, this starts null on a worker thread even while an engine runs on another.
thread_local RunContext* current = nullptr;

// Used until the backend provides its own.
class HeadlessServices final : public Services {
public:
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    std::string SystemLanguage() const override { return ""; }

protected:
    bool OpenWebUrl(std::string_view) override { return false; }

private:
    bool quit = false;
};
} // namespace

RunContext::RunContext()
    : input(std::make_shared<InputState>()), bindings(std::make_shared<PlayerBindings>(*input, log)),
      prefs(std::make_shared<MemoryPrefStore>()), resources(std::make_shared<Resources>()),
      services(std::make_shared<HeadlessServices>()), ads(std::make_shared<NoAds>()),
      display(std::make_shared<HeadlessDisplay>()) {
    // Creates the run's SaveTrouble in `statics`, which keeps it at a fixed address for later
    // Static calls.
    bindings->ReportTroubleTo(&Static<SaveTrouble>());
}

RunContext::~RunContext() = default;

RunContext& RunContext::Current() {
    if (!current) {
        throw std::logic_error("no engine is running on this thread");
    }
    return *current;
}

bool RunContext::HasCurrent() {
    return current != nullptr;
}

// Scopes may nest, but must end in reverse order on the thread that made them.
CurrentRunScope::CurrentRunScope(RunContext& context) : previous(current) {
    current = &context;
}
CurrentRunScope::~CurrentRunScope() {
    current = previous;
}

} // namespace platform
