/*
 * Finds content files under one root, compiles or checks them, and caches the outcome by path,
 * failures included. The entry functions do the reading and collect errors without logging; the
 * load functions on top of them log those errors once. Scene changes go through activate, either
 * at once, from the Destroy hook for a load asked for during a frame, or from the Input hook for
 * asynchronous loads. Changing the root empties the caches, so a failed file is read again only
 * after that.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"
#include "engine/resources/json_file.h"
#include "engine/resources/json_path.h"
#include "engine/resources/template_compiler.h"

namespace engine {

namespace fs = std::filesystem;

// Shared by all loaders: the one whose CheckScope is innermost, or null when no scope is open.
Resources* Resources::checking_ = nullptr;

namespace {

constexpr int kAsyncLoadFrames = 3;  // frames from the request to "loaded" (progress 0.9)

// "Screen/Screen100" gives "Screen100"; a path without a slash comes back whole.
std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Keeps the former loader so scopes can nest: compiling a scene opens one, and each template
// compiled for it opens another.
Resources::CheckScope::CheckScope(Resources& r) : previous_(checking_) {
    checking_ = &r;
}
Resources::CheckScope::~CheckScope() {
    checking_ = previous_;
}

// The checker captures no loader and looks one up at each call, so it holds no pointer to a
// destroyed one. An open CheckScope wins over the current world's loader, and with neither the
// reference is accepted.
Resources::Resources(World& w) : world_(w), root_(defaultRoot()) {
    setResourceChecker([](const std::string& kind, const std::string& path) {
        Resources* r = checking_;
        if (!r && World::exists()) r = World::current().serviceIf<Resources>();
        if (!r) return true;
        if (kind == kTemplateKind) {
            // Recorded before the check, so names without a file are in the set too.
            r->namedTemplates_.insert(path);
            return r->templateExists(path);
        }
        if (kind == kSpriteKind) return r->spriteExists(path);
        if (kind == kClipKind) return r->clipExists(path);
        // Kinds not listed above pass unchecked.
        return true;
    });
    // Both hooks capture this, so the destructor has to remove them by these ids.
    inputHook_ = world_.addPhaseHook(Phase::Input, [this] { stepAsync(); });
    destroyHook_ = world_.addPhaseHook(Phase::Destroy, [this] { runDeferred(); });
}

Resources::~Resources() {
    world_.removePhaseHook(inputHook_);
    world_.removePhaseHook(destroyHook_);
    if (checking_ == this) checking_ = nullptr;
    if (root_ != defaultRoot()) setClipRoot(defaultRoot());  // the next world starts on the built-in content
}

std::string Resources::defaultRoot() {
    return KISSA_SOURCE_DIR "/content";
}

// Trailing slashes go, but a lone "/" stays. Clearing the sheets ends the life of pointers that
// sheet() gave out. Queued scene loads are not cleared: one that already holds its prototype still
// activates the scene compiled from the old root.
void Resources::setRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    root_ = std::move(root);
    templates_.clear();
    scenes_.clear();
    sheets_.clear();
    namedTemplates_.clear();
    setClipRoot(root_);  // clips live in the same content folder
}

// Accepts relative paths with forward slashes whose parts are not empty, "." or "..". A name such
// as "..x" is fine, since whole parts are compared.
bool Resources::validPath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" start becomes 2, the
    // last part is empty and the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string Resources::filePath(const std::string& path, const std::string& ext) const {
    if (!validPath(path)) return "";
    return root_ + "/" + path + ext;
}

// The error_code overload makes a file system error count as "no file" instead of throwing. A
// directory does not count as a file, and neither does the empty name filePath gives for a bad
// path.
bool Resources::fileExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

void Resources::logErrors(const std::vector<std::string>& errors) {
    for (auto& e : errors) Log::error(e);
}

// ---------------------------------------------------------------- templates

bool Resources::templateExists(const std::string& path) const {
    // Looks only for the file. A template that fails to compile still exists, and checking a
    // reference never starts a compile.
    return fileExists(filePath(path, ".json"));
}

// Returns the cached entry or makes it, recursing through include for embedded templates. The
// references it returns survive later insertions, because an unordered_map does not move its
// elements when it grows; setRoot ends them.
Resources::Entry& Resources::templateEntry(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    Entry e;
    const std::string file = filePath(path, ".json");
    Json doc;
    // A bad path has no file name and is treated as missing without a read.
    JsonRead read = file.empty() ? JsonRead::Missing : readJsonFile(file, file, doc, e.errors);
    if (read == JsonRead::Missing) {
        e.missing = true;
    } else if (read == JsonRead::Ok) {
        CheckScope scope(*this);
        compiling_.push_back(path);
        auto include = [this](const std::string& inner) -> IncludeResult {
            // With X, A and B being compiled, B naming A gives "A -> B -> A"; X is left out
            // because it is not part of the loop. This must come before the recursive call, since
            // a template in progress is not in the cache yet and would be compiled again without
            // end.
            if (auto c = std::find(compiling_.begin(), compiling_.end(), inner); c != compiling_.end()) {
                std::string chain;
                for (auto i = c; i != compiling_.end(); ++i) chain += *i + " -> ";
                return {nullptr, "template include cycle: " + chain + inner, {}};
            }
            // Each embed compiles inside the one that names it.
            if (compiling_.size() >= size_t(TemplateCompiler::kMaxNodeDepth))
                return {nullptr,
                        "templates embed one another more than " +
                            std::to_string(TemplateCompiler::kMaxNodeDepth) + " deep",
                        {}};
            // The embedded template gets its own cache entry, so several users share one
            // prototype. Its errors are handed up, which lets the outer template report the cause.
            Entry& ie = templateEntry(inner);
            if (ie.proto) return {ie.proto, "", {}};
            if (ie.missing) return {nullptr, "no template \"" + inner + "\"", {}};
            return {nullptr, "template \"" + inner + "\" failed to load", ie.errors};
        };
        auto proto = std::make_shared<Prototype>();
        proto->path = path;
        TemplateCompiler tc(file, e.errors, include);
        bool ok = tc.compileTemplate(doc, baseName(path), proto->root);
        compiling_.pop_back();
        // The compiler writes to e.errors as well as returning a result, and both must be good. A
        // single bad setting therefore leaves proto null.
        if (ok && e.errors.empty()) e.proto = std::move(proto);
    }
    return templates_.emplace(path, std::move(e)).first->second;
}

// Does not report a missing file; the caller sees null and can look at the entry's missing flag.
std::shared_ptr<const Prototype> Resources::loadTemplate(const std::string& path) {
    Entry& e = templateEntry(path);
    if (!e.logged) {
        e.logged = true;
        logErrors(e.errors);
    }
    return e.proto;
}

// Leaves the logged flag alone, so a later loadTemplate still logs the same errors.
std::vector<std::string> Resources::templateErrors(const std::string& path) {
    Entry& e = templateEntry(path);
    if (e.missing) return {filePath(path, ".json") + ": no template \"" + path + "\""};
    return e.errors;
}

SceneObject* Resources::instantiate(const std::string& path, SceneObject* parent) {
    auto proto = loadTemplate(path);
    if (!proto) {
        // at() finds the entry because loadTemplate has just created it. This summary is logged at
        // each failed call, the detailed errors only at the first.
        const Entry& e = templates_.at(path);
        if (e.missing)
            Log::error("no template \"" + path + "\" (" +
                       (validPath(path) ? filePath(path, ".json") : "bad path") + ")");
        else
            Log::error("template \"" + path + "\" failed to load");
        return nullptr;
    }
    return instantiatePrototype(world_, proto->root, parent);
}

SceneObject* Resources::instantiate(const std::string& path, const glm::vec3& position,
                                    const glm::quat& rotation, SceneObject* parent) {
    auto proto = loadTemplate(path);
    if (!proto) return instantiate(path, parent);  // logs why
    Placement p{position, rotation};
    return instantiatePrototype(world_, proto->root, parent, &p);
}

SceneObject* Resources::instantiate(const Prototype& proto, SceneObject* parent) {
    return instantiatePrototype(world_, proto.root, parent);
}

// ---------------------------------------------------------------- scenes

bool Resources::sceneExists(const std::string& name) const {
    return fileExists(filePath("Scenes/" + name, ".json"));
}

// Works like templateEntry, but the scene itself is not put on compiling_: include looks up
// templates only, so a scene cannot embed itself. Cycles among the templates are caught inside
// templateEntry.
Resources::SceneEntry& Resources::sceneEntry(const std::string& name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
    SceneEntry e;
    const std::string file = filePath("Scenes/" + name, ".json");
    Json doc;
    JsonRead read = file.empty() ? JsonRead::Missing : readJsonFile(file, file, doc, e.errors);
    if (read == JsonRead::Missing) {
        e.missing = true;
    } else if (read == JsonRead::Ok) {
        CheckScope scope(*this);
        auto include = [this](const std::string& inner) -> IncludeResult {
            Entry& ie = templateEntry(inner);
            if (ie.proto) return {ie.proto, "", {}};
            if (ie.missing) return {nullptr, "no template \"" + inner + "\"", {}};
            return {nullptr, "template \"" + inner + "\" failed to load", ie.errors};
        };
        auto proto = std::make_shared<ScenePrototype>();
        proto->name = name;
        TemplateCompiler tc(file, e.errors, include);
        bool ok = tc.compileScene(doc, proto->roots);
        if (ok && e.errors.empty()) e.proto = std::move(proto);
    }
    return scenes_.emplace(name, std::move(e)).first->second;
}

std::vector<std::string> Resources::sceneErrors(const std::string& name) {
    SceneEntry& e = sceneEntry(name);
    if (e.missing) return {filePath("Scenes/" + name, ".json") + ": no scene \"" + name + "\""};
    return e.errors;
}

// The detailed errors come out once, while the closing "no scene" or "failed to load" line repeats
// at each call.
std::shared_ptr<const ScenePrototype> Resources::loadSceneProto(const std::string& name) {
    SceneEntry& e = sceneEntry(name);
    if (!e.logged) {
        e.logged = true;
        logErrors(e.errors);
    }
    if (e.missing)
        Log::error("no scene \"" + name + "\" (" +
                   (validPath(name) ? filePath("Scenes/" + name, ".json") : "bad path") + ")");
    else if (!e.proto)
        Log::error("scene \"" + name + "\" failed to load");
    return e.proto;
}

// Compiles right away even during a frame, so false comes back at once for a broken scene. True
// during a frame means only that the switch is queued.
bool Resources::loadScene(const std::string& name) {
    auto proto = loadSceneProto(name);
    if (!proto) return false;
    if (world_.inFrame()) {
        deferred_.push_back(std::move(proto));
        return true;
    }
    activate(*proto);
    return true;
}

// The name is set before the roots are created, so creation hooks that ask for activeScene() get
// the new one.
void Resources::activate(const ScenePrototype& scene) {
    world_.unloadScene();
    activeScene_ = scene.name;
    // Roots come in file order; starts are deferred by the world, so every creation hook
    // of the scene runs before any start.
    instantiateRoots(world_, scene.roots);
}

void Resources::runDeferred() {
    // Each scene leaves the queue before it is activated, because its creation hooks may call
    // loadScene and grow the vector. Two loads in one frame both run, in order, and the second
    // replaces the first.
    while (!deferred_.empty()) {
        auto scene = deferred_.front();
        deferred_.erase(deferred_.begin());
        activate(*scene);
    }
}

// Reads nothing yet, so a wrong name also gives an operation; its failure shows once stepAsync
// reaches it.
std::shared_ptr<SceneLoad> Resources::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->name_ = name;
    op->askedInFrame_ = world_.time().frameCount;
    asyncLoads_.push_back(op);
    return op;
}

// Advances only the front operation, one step a frame. Asked for in frame 10 with an empty queue,
// it reaches 0.3 in frame 11, 0.6 in 12 and 0.9 in 13, and activates in 14.
void Resources::stepAsync() {
    while (!asyncLoads_.empty()) {
        std::shared_ptr<SceneLoad> op = asyncLoads_.front();
        if (world_.time().frameCount <= op->askedInFrame_) return;  // asked for in this very frame
        if (op->step_ < kAsyncLoadFrames) {
            // The file is read and compiled whole in this first step; the later steps only raise
            // the progress.
            if (op->step_ == 0) {
                op->proto_ = loadSceneProto(op->name_);
                if (!op->proto_) {
                    op->failed_ = true;
                    op->done_ = true;
                    asyncLoads_.pop_front();
                    continue;  // the next request may advance in this frame
                }
            }
            ++op->step_;
            op->progress_ = 0.9f * float(op->step_) / float(kAsyncLoadFrames);
            return;
        }
        // A held operation stays at the front, so those queued behind it wait as well.
        if (!op->allowSceneActivation) return;
        // Popped first, since creation hooks may queue further loads; the local op keeps the
        // operation alive. During those hooks isDone is still false.
        asyncLoads_.pop_front();
        activate(*op->proto_);
        op->proto_.reset();
        op->progress_ = 1.f;
        op->done_ = true;
        return;
    }
}

// ---------------------------------------------------------------- data sheets

Resources::SheetEntry& Resources::sheetEntry(const std::string& path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
    SheetEntry e;
    const std::string file = filePath(path, ".json");
    JsonRead read = file.empty() ? JsonRead::Missing : readJsonFile(file, file, e.doc, e.errors);
    if (read == JsonRead::Missing) {
        e.missing = true;
    } else if (read == JsonRead::Ok) {
        // Errors are collected rather than ending the check at the first, so one pass reports all
        // the shape problems it can reach.
        auto err = [&](const std::string& p, const std::string& m) {
            e.errors.push_back(file + ": " + p + ": " + m);
        };
        const Json& d = e.doc;
        // The tests run in this order because indexing a const document needs an object that has
        // the key.
        if (!d.is_object() || !d.contains("sheets")) {
            err("/", "expected a data sheet {\"sheets\": [...]}");
        } else if (!d["sheets"].is_array() || d["sheets"].empty()) {
            err("/sheets", "expected a non-empty array");
        } else {
            // Unknown keys are errors, so a misspelled one makes the whole sheet file unusable;
            // "//" is allowed as a comment.
            for (auto it = d.begin(); it != d.end(); ++it)
                if (it.key() != "sheets" && it.key() != "//")
                    err(jsonPointer("", it.key()), "unknown key \"" + it.key() + "\"");
            const Json& sheets = d["sheets"];
            for (size_t i = 0; i < sheets.size(); ++i) {
                const std::string sp = jsonPointer("/sheets", i);
                const Json& s = sheets[i];
                if (!s.is_object()) {
                    err(sp, "expected an object {\"name\": ..., \"list\": [...]}");
                    continue;
                }
                for (auto it = s.begin(); it != s.end(); ++it) {
                    if (it.key() == "name" && !it->is_string())
                        err(sp + "/name", "expected string, got " + std::string(it->type_name()));
                    else if (it.key() == "list" && !it->is_array())
                        err(sp + "/list", "expected an array, got " + std::string(it->type_name()));
                    else if (it.key() != "name" && it.key() != "list" && it.key() != "//")
                        err(jsonPointer(sp, it.key()), "unknown key \"" + it.key() + "\"");
                }
                // The name may be left out, the list may not. sheetList relies on this when it
                // indexes without checking.
                if (!s.contains("list")) err(sp, "missing \"list\"");
            }
        }
        e.ok = e.errors.empty();
    }
    return sheets_.emplace(path, std::move(e)).first->second;
}

const Json* Resources::sheet(const std::string& path) {
    SheetEntry& e = sheetEntry(path);
    if (!e.logged) {
        e.logged = true;
        logErrors(e.errors);
        if (e.missing)
            Log::error("no data sheet \"" + path + "\" (" +
                       (validPath(path) ? filePath(path, ".json") : "bad path") + ")");
    }
    // Points into the cache, so the caller must not keep it past setRoot.
    return e.ok ? &e.doc : nullptr;
}

// A non-null document has at least one sheet and an array under "list", so no further test is
// needed; the array may be empty.
const Json* Resources::sheetList(const std::string& path) {
    const Json* d = sheet(path);
    return d ? &(*d)["sheets"][0]["list"] : nullptr;
}

std::vector<std::string> Resources::sheetErrors(const std::string& path) {
    SheetEntry& e = sheetEntry(path);
    if (e.missing) return {filePath(path, ".json") + ": no data sheet \"" + path + "\""};
    return e.errors;
}

// ---------------------------------------------------------------- sprites and clips

bool Resources::spriteExists(const std::string& path) const {
    return fileExists(filePath(path, ".png"));
}

std::string Resources::spriteFile(const std::string& path) const {
    std::string f = filePath(path, ".png");
    return fileExists(f) ? f : "";
}

// Goes through clipFile, so both agree on which extensions count.
bool Resources::clipExists(const std::string& path) const {
    return !clipFile(path).empty();
}

std::string Resources::clipFile(const std::string& path) const {
    // The order decides: with both files present the .wav is returned.
    for (const char* ext : {".wav", ".ogg"}) {
        std::string f = filePath(path, ext);
        if (fileExists(f)) return f;
    }
    return "";
}

}  // namespace engine
