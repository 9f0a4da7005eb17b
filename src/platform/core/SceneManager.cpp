/*
 * Keeps the build list and the one active scene, and replaces that scene on request. LoadScene and
 * LoadSceneAsync only leave a request: UpdateLoads polls background reads and turns a ready,
 * allowed one into the single pendingSwitch, and EndOfFrame carries it out through Build. A later
 * request overwrites an earlier one still pending. Build destroys the old scene before making the
 * new one, so a refusal there leaves no active scene, and EndOfFrame then tries the scene with the
 * lowest index.
 */
#include "platform/core/SceneManager.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoader.hpp"

#include <nlohmann/json.hpp>

namespace platform {

float AsyncLoad::Progress() const {
    if (done) {
        return 1.0f;
    }
    return ready ? 0.9f : 0.45f;
}

SceneManager::SceneManager(RunContext& ctx) : context(ctx) {}

// Done by hand because members die in reverse order of declaration: loads and pendingSwitch would
// already be gone when active's callbacks call LoadScene.
SceneManager::~SceneManager() {
    // Scene teardown runs game callbacks that may still ask for the scene manager.
    active.reset();
}

void SceneManager::LoadBuildList(const std::filesystem::path& relative) {
    auto json = context.Assets().ReadJson(relative);
    const std::string source = relative.generic_string();
    if (!json->is_object() || json->value("format", 0) != 1 || !json->contains("scenes") ||
        !(*json)["scenes"].is_array()) {
        throw LoadError(source + ": expected {\"format\": 1, \"scenes\": [...]}");
    }
    std::vector<BuildEntry> entries;
    for (const auto& scene : (*json)["scenes"]) {
        if (!scene.is_object() || !scene.contains("index") || !scene["index"].is_number_integer() ||
            !scene.contains("name") || !scene["name"].is_string() || !scene.contains("file") ||
            !scene["file"].is_string()) {
            throw LoadError(source + ": each scene needs an integer \"index\", a \"name\" and a \"file\"");
        }
        BuildEntry entry{scene["index"].get<int>(), scene["name"].get<std::string>(),
                         scene["file"].get<std::string>()};
        if (Entry(entry.name) || Entry(entry.index)) {
            throw LoadError(source + ": scene \"" + entry.name + "\" repeats an index or a name");
        }
        entries.push_back(entry);
        buildList = entries;
    }
    buildList = std::move(entries);
}

void SceneManager::SetBuildList(std::vector<BuildEntry> entries) {
    buildList = std::move(entries);
}

// The pointer aims into buildList and is good only until the list is replaced, which is why
// requests copy the entry.
const BuildEntry* SceneManager::Entry(int index) const {
    for (const auto& e : buildList) {
        if (e.index == index) {
            return &e;
        }
    }
    return nullptr;
}

const BuildEntry* SceneManager::Entry(std::string_view name) const {
    for (const auto& e : buildList) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

std::string SceneManager::ActiveName() const {
    return active ? active->Name() : std::string();
}
// -1 also comes from scenes switched to from memory with the default index, so test Active() to
// learn whether there is a scene.
int SceneManager::ActiveIndex() const {
    return active ? active->BuildIndex() : -1;
}

void SceneManager::LoadScene(int index) {
    if (const BuildEntry* entry = Entry(index)) {
        RequestSwitch(*entry, nullptr, nullptr);
    } else {
        context.log.Warning("no scene with build index " + std::to_string(index));
    }
}

void SceneManager::LoadScene(std::string_view name) {
    if (const BuildEntry* entry = Entry(name)) {
        RequestSwitch(*entry, nullptr, nullptr);
    } else {
        context.log.Warning("no scene named \"" + std::string(name) + "\" in the build list");
    }
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int index) {
    return StartAsync(Entry(index), "build index " + std::to_string(index));
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    return StartAsync(Entry(name), "\"" + std::string(name) + "\"");
}

std::shared_ptr<AsyncLoad> SceneManager::StartAsync(const BuildEntry* entry, std::string_view what) {
    auto load = std::make_shared<AsyncLoad>();
    load->id = nextLoadId++;
    if (!entry) {
        // Never becomes ready: the caller's loading screen waits, as it would on a missing scene.
        context.log.Warning("no scene " + std::string(what) + " to load");
        return load;
    }
    load->entry = *entry;
    // The worker calls ReadJson while the main thread may be using the same Resources, which must
    // outlive the read. The last holder of a std::async future waits for its task, so dropping a
    // load can block.
    Resources* resources = &context.Assets();
    const std::string file = entry->file;
    // The worker only reads and parses; objects are made on the main thread at activation.
    load->data = std::async(std::launch::async, [resources, file]() -> std::shared_ptr<const nlohmann::json> {
                     try {
                         return resources->ReadJson(file);
                     } catch (const LoadError&) {
                         // Null isn't reported here: EndOfFrame sees it, reads the file again on
                         // the main thread and logs that failure.
                         return nullptr;
                     }
                 }).share();
    loads.push_back(load);
    return load;
}

void SceneManager::UpdateLoads() {
    readyThisFrame.clear();
    for (auto& load : loads) {
        if (!load->ready) {
            ++load->framesWaited;
            const bool dataRead = load->data.valid() &&
                                  load->data.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            // With deterministicFrames at 3 a load is due on its third poll whether or not the
            // read has ended, and the wait below then blocks until it has. That keeps the frame
            // the same from run to run.
            const bool due = deterministicFrames >= 0 ? load->framesWaited >= deterministicFrames : dataRead;
            if (due) {
                load->data.wait();
                load->ready = true;
                readyThisFrame.push_back(load->id);
            }
        }
        // Outside the block above, since activation may be allowed many frames after the data was
        // ready. switchQueued stops the next polls from asking again.
        if (load->ready && load->allowActivation && !load->switchQueued) {
            load->switchQueued = true;
            RequestSwitch(load->entry, load->data.get(), load);
        }
    }
}

void SceneManager::RequestSwitch(const BuildEntry& entry, std::shared_ptr<const nlohmann::json> data,
                                 std::shared_ptr<AsyncLoad> load) {
    pendingSwitch = PendingSwitch{entry, std::move(data), std::move(load)};
}

void SceneManager::EndOfFrame() {
    if (!pendingSwitch) {
        return;
    }
    // Taken out before anything runs, because callbacks during Build may call LoadScene; their
    // request then waits for the next EndOfFrame instead of being wiped.
    PendingSwitch next = std::move(*pendingSwitch);
    pendingSwitch.reset();
    std::shared_ptr<const nlohmann::json> data = next.data;
    if (!data) {
        try {
            data = context.Assets().ReadJson(next.entry.file);
        } catch (const LoadError& e) {
            context.log.Error(std::string("scene refused: ") + e.what());
            FallBackToFirstScene(next.entry.name);
            return;
        }
    }
    // Every background load belongs to the scene being left.
    loads.clear();
    // The other loads are no longer polled, so handles still held by callers never reach done.
    // This one counts as done even if Build refuses the scene.
    if (next.load) {
        next.load->done = true;
    }
    if (!Build(next.entry, *data)) {
        FallBackToFirstScene(next.entry.name);
    }
}

// Picks the lowest index, not the first in the list: with 2, 0, 1 it takes 0. The name test avoids
// retrying the scene that just failed, and the result of the switch is ignored, so there is a
// single attempt.
void SceneManager::FallBackToFirstScene(const std::string& failed) {
    const BuildEntry* first = buildList.empty() ? nullptr : &buildList.front();
    for (const auto& e : buildList) {
        if (first && e.index < first->index) {
            first = &e;
        }
    }
    if (first && first->name != failed) {
        context.log.Warning("returning to " + first->name);
        SwitchNow(*first);
    }
}

// The file is read before Build is called, so an unreadable one leaves the current scene in place,
// while bad content found by Build leaves none.
bool SceneManager::SwitchNow(const BuildEntry& entry) {
    try {
        auto data = context.Assets().ReadJson(entry.file);
        return Build(entry, *data);
    } catch (const LoadError& e) {
        context.log.Error(std::string("scene refused: ") + e.what());
        return false;
    }
}

bool SceneManager::SwitchNow(const nlohmann::json& sceneJson, std::string name, int index) {
    return Build(BuildEntry{index, std::move(name), "(memory)"}, sceneJson);
}

bool SceneManager::Build(const BuildEntry& entry, const nlohmann::json& json) {
    // The old scene goes whole (its disabled callbacks run) before the new one is built.
    active.reset();
    auto scene = std::make_unique<Scene>(context, entry.name, entry.index);
    if (sceneSetup) {
        sceneSetup(*scene);
    }
    try {
        BuildScene(*scene, json, entry.file);
    } catch (const LoadError& e) {
        context.log.Error(std::string("scene refused: ") + e.what());
        return false;
    }
    // Made active before awakening, so callbacks that ask for the active scene get this one.
    active = std::move(scene);
    active->AwakenAll();
    return true;
}

} // namespace platform
