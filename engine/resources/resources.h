#pragma once
// The content loader, one per world: engine::resources(). Everything lives under
// one content root (the game's content/ folder unless set otherwise); resource
// path "Screen/Screen100" is <root>/Screen/Screen100.json.
//
// Templates compile once into prototypes (cached); instantiate copies a prototype
// without reading JSON: the tree is built off-world, settings are applied
// (object references resolve against the new copy), then the world adopts it
// and creation hooks run. A template with any content error does not load: every
// error is logged once, naming the file and the JSON path, and instantiate gives nullptr.
//
// Node keys: name (default: the file name for a template root), tag, active, transform
// {position, rotation (Euler degrees), scale}, rect {anchorMin, anchorMax, pivot, size, position},
// components [{"type": ..., setting: value, ...}], children; or "template": "Other/Path" to embed
// another template, with name/tag/active/transform/rect overriding its root and components and
// children appended. A component entry may say "enabled": false (unless its class has such a
// setting); "//" keys are comments. Object references are relative to the root of the file
// they are written in (an embedded template's own references stay relative to its root).
//
// Scenes are "Scenes/<name>.json" = {"roots": [node, ...]}:
//  - loadScene(name) removes the current scene's objects (dontDestroyOnLoad ones stay) and
//    creates the new roots; every creation hook runs before any start (starts come in the
//    next frame). Called outside a frame it happens at once; called during a frame (from a
//    handler of an object about to go) it happens at the end of that frame, after the
//    Destroy phase, so no handler is left running on a destroyed object.
//  - loadSceneAsync(name) gives an operation whose progress is 0 at once, then 0.3, 0.6 and
//    0.9 (loaded) at the start of the next three frames; at the start of the frame after that
//    the scene activates (if allowSceneActivation; otherwise it waits at 0.9): progress 1 and
//    isDone. A scene that cannot load ends the operation with isDone and failed, and the
//    current scene stays. Operations run one after another, in the order they were asked for.
//  - Roots are created in file order, each one whole (its creation hooks run as it joins),
//    so "/Root/..." references of a scene see the roots listed before them and kept objects.
//
// Data sheets are {"sheets": [{"name": ..., "list": [row, ...]}]}; rows are read from the
// first sheet's list. Sprites are <root>/<path>.png, clips <root>/<path>.wav or .ogg.
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/prototype.h"
#include "engine/scene/codec.h"
#include "engine/scene/world.h"

namespace engine {

// An asynchronous scene load (see above).
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& scene() const { return name_; }
    bool allowSceneActivation = true;

private:
    friend class Resources;
    std::string name_;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
    int step_ = 0;
    long long askedInFrame_ = 0;
    std::shared_ptr<const ScenePrototype> proto_;
};

class Resources : public Service {
public:
    explicit Resources(World& w);
    ~Resources() override;

    // The built-in content folder.
    static std::string defaultRoot();
    const std::string& root() const { return root_; }
    // Points the loader at another content folder; drops everything cached.
    void setRoot(std::string root);
    // <root>/<path><ext>, or "" for a path that could leave the root ("..", absolute, empty).
    std::string filePath(const std::string& path, const std::string& ext) const;
    static bool validPath(const std::string& path);

    // --- templates -------------------------------------------------------------
    bool templateExists(const std::string& path) const;
    // The compiled template, or null (its errors are logged the first time).
    std::shared_ptr<const Prototype> loadTemplate(const std::string& path);
    // A new copy under parent (nullptr: a root of the scene), or null if the template is missing
    // or broken (logged).
    SceneObject* instantiate(const std::string& path, SceneObject* parent = nullptr);
    // The same, placed at a world position and rotation.
    SceneObject* instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr);
    SceneObject* instantiate(const Prototype& proto, SceneObject* parent = nullptr);
    // Every error of a template (and of the templates it embeds), without logging: for the validator.
    std::vector<std::string> templateErrors(const std::string& path);
    // Every template path a setting decoded so far has named.
    const std::set<std::string>& namedTemplates() const { return namedTemplates_; }

    // --- scenes -------------------------------------------------------------------
    bool sceneExists(const std::string& name) const;
    // False (logged) when the scene is missing or broken; the current scene then stays.
    bool loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    std::vector<std::string> sceneErrors(const std::string& name);

    // --- data sheets -------------------------------------------------------------
    // The whole sheet file, or null (logged) when it is missing, malformed or not a sheet file.
    // Valid until setRoot.
    const Json* sheet(const std::string& path);
    // The first sheet's rows, or null (logged).
    const Json* sheetList(const std::string& path);
    // Rows decoded by the row type's field table. A row with a bad field is still returned
    // (so row numbers stay put) and the field is logged with file and path.
    template <class Row>
    std::vector<Row> sheetRows(const std::string& path);
    // Every shape error of a sheet file, without logging: for the validator.
    std::vector<std::string> sheetErrors(const std::string& path);

    // --- sprites and clips ---------------------------------------------------------
    bool spriteExists(const std::string& path) const;
    // <root>/<path>.png, or "" when there is no such file.
    std::string spriteFile(const std::string& path) const;
    bool clipExists(const std::string& path) const;
    // <root>/<path>.wav or .ogg (whichever exists, .wav first), or "".
    std::string clipFile(const std::string& path) const;

    // While alive, resource references decoded anywhere are checked against this loader's root.
    class CheckScope {
    public:
        explicit CheckScope(Resources& r);
        ~CheckScope();
        CheckScope(const CheckScope&) = delete;
        CheckScope& operator=(const CheckScope&) = delete;

    private:
        Resources* previous_;
    };

private:
    struct Entry {
        std::shared_ptr<const Prototype> proto;
        std::vector<std::string> errors;
        bool missing = false;
        bool logged = false;
    };
    struct SceneEntry {
        std::shared_ptr<const ScenePrototype> proto;
        std::vector<std::string> errors;
        bool missing = false;
        bool logged = false;
    };
    struct SheetEntry {
        Json doc;
        std::vector<std::string> errors;
        bool ok = false;
        bool missing = false;
        bool logged = false;
    };
    Entry& templateEntry(const std::string& path);
    SceneEntry& sceneEntry(const std::string& name);
    SheetEntry& sheetEntry(const std::string& path);
    std::shared_ptr<const ScenePrototype> loadSceneProto(const std::string& name);
    void activate(const ScenePrototype& scene);
    void stepAsync();
    void runDeferred();
    static void logErrors(const std::vector<std::string>& errors);
    static bool fileExists(const std::string& file);

    World& world_;
    std::string root_;
    std::unordered_map<std::string, Entry> templates_;
    std::unordered_map<std::string, SceneEntry> scenes_;
    std::unordered_map<std::string, SheetEntry> sheets_;
    std::set<std::string> namedTemplates_;
    std::vector<std::string> compiling_;  // include chain being compiled, for cycles
    std::deque<std::shared_ptr<SceneLoad>> asyncLoads_;
    std::vector<std::shared_ptr<const ScenePrototype>> deferred_;
    std::string activeScene_;
    int inputHook_ = 0;
    int destroyHook_ = 0;

    static Resources* checking_;
    friend class CheckScope;
};

// The current world's loader.
inline Resources& resources() {
    return World::current().service<Resources>();
}

template <class Row>
std::vector<Row> Resources::sheetRows(const std::string& path) {
    std::vector<Row> rows;
    const Json* list = sheetList(path);
    if (!list) return rows;
    std::vector<std::string> errors;
    DecodeCtx dc{filePath(path, ".json"), &errors};
    CheckScope scope(*this);
    rows.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        Row r{};
        Codec<Row>::decode((*list)[i], r, dc, "/sheets/0/list/" + std::to_string(i));
        rows.push_back(std::move(r));
    }
    logErrors(errors);
    return rows;
}

}  // namespace engine
