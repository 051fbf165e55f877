#pragma once
// The objects a content folder makes, found as the game finds them in the world: by tag, and by
// path below an object, through embedded templates. For checks that follow what a component's
// settings name (kissa-validate). Objects are the JSON nodes of templates and scene roots; an
// embedding node stands for its object with the embedded template's name, tag and children
// where it gives none of its own (resources.h).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"

namespace engine {

class ContentTree {
public:
    explicit ContentTree(const ContentIndex& index);

    // Every object carrying the tag, in every template and scene.
    const std::vector<const Json*>& tagged(const std::string& tag) const;
    bool hasTag(const std::string& tag) const { return !tagged(tag).empty(); }
    // The object at `path` below `node` ("A/B"; empty parts and "." stay where they are), or null.
    const Json* find(const Json& node, const std::string& path) const;
    // Whether some object tagged `tag` has an object at `path` below it.
    bool taggedHas(const std::string& tag, const std::string& path) const;

private:
    static constexpr int kMaxDepth = 32;  // embedded templates nest no deeper (and cycles stop)

    const Json* embedded(const Json& node) const;
    std::string name(const Json& node, int depth = 0) const;
    std::string tag(const Json& node, int depth = 0) const;
    void children(const Json& node, std::vector<const Json*>& out, int depth = 0) const;
    void indexNode(const Json& node, int depth);

    const ContentIndex& index_;
    std::map<const Json*, std::string> rootNames_;  // template roots: the file's name
    std::map<std::string, std::vector<const Json*>> byTag_;
    std::set<const Json*> seen_;
};

// Every component written in the folder's templates and scene roots, with the node that holds it
// and its JSON path ("/children/0/components/1").
using ComponentVisit = std::function<void(const ContentFile& file, const Json& node, const Json& component,
                                          const std::string& path)>;
void forEachComponent(const ContentIndex& index, const ComponentVisit& visit);

// The component's "type", or "" when it has none that is a string (content may write anything there).
std::string componentType(const Json& component);
// The registered class its "type" names, or null.
const ClassInfo* componentClass(const Json& component);

// Whether the component's "type" is `kind` or derives from it.
bool componentIs(const Json& component, const ClassInfo& kind);

// A component as the game would make it from its settings, outside any world: the class named by
// "type" when it is (or derives from) `kind`, else null. Settings that do not decode keep their
// defaults (the loader reports them) and object references stay unresolved.
std::unique_ptr<Component> decodeComponent(const Json& component, const ClassInfo& kind);
template <class T>
std::unique_ptr<T> decodeComponent(const Json& component) {
    return std::unique_ptr<T>(static_cast<T*>(decodeComponent(component, T::staticClass()).release()));
}

}  // namespace engine
