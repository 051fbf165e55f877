/*
 * Resolves tags and object paths directly on parsed JSON, without building a world. The
 * constructor records the file names of template roots, then walks templates and scene roots to
 * fill the tag index that later lookups read. Nodes are identified by their address inside the
 * ContentIndex, so the index must outlive the tree and keep its documents in place. The free
 * functions visit components as written, without following embedded templates, and decode single
 * ones.
 */
#include "engine/resources/content_tree.h"

#include <algorithm>

namespace engine {

ContentTree::ContentTree(const ContentIndex& index) : index_(index) {
    // A resource "props/door" gives the name "door". Without a slash rfind returns npos, and npos
    // + 1 wraps to 0, which keeps the whole string.
    for (const ContentFile& f : index.files())
        if (f.parsed && f.kind == ContentKind::Template && f.doc.is_object())
            rootNames_[&f.doc] = f.resource.substr(f.resource.rfind('/') + 1);
    for (const ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        if (f.kind == ContentKind::Template) indexNode(f.doc, 0);
        if (f.kind == ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (const Json& r : *roots) indexNode(r, 0);
    }
}

// Null covers a missing or non-string "template", a name the index does not know, and a document
// that is unparsed or not an object.
const Json* ContentTree::embedded(const Json& node) const {
    auto t = node.find("template");
    if (t == node.end() || !t->is_string()) return nullptr;
    const ContentFile* f = index_.find(t->get<std::string>());
    return f && f->parsed && f->doc.is_object() ? &f->doc : nullptr;
}

std::string ContentTree::name(const Json& node, int depth) const {
    if (auto n = node.find("name"); n != node.end() && n->is_string()) return n->get<std::string>();
    // An embedded template is asked before rootNames_, so an unnamed root that embeds another
    // template takes that template's name, not its own file's.
    if (const Json* inc = depth < kMaxDepth ? embedded(node) : nullptr) return name(*inc, depth + 1);
    auto root = rootNames_.find(&node);
    return root != rootNames_.end() ? root->second : "GameObject";
}

std::string ContentTree::tag(const Json& node, int depth) const {
    // A string here ends the search even when empty, so "tag": "" hides the embedded template's
    // tag.
    if (auto t = node.find("tag"); t != node.end() && t->is_string()) return t->get<std::string>();
    const Json* inc = depth < kMaxDepth ? embedded(node) : nullptr;
    return inc ? tag(*inc, depth + 1) : "";
}

void ContentTree::children(const Json& node, std::vector<const Json*>& out, int depth) const {
    if (!node.is_object() || depth > kMaxDepth) return;
    // Embedded children go first, so when names are equal find() picks the template's child over
    // one the embedding node adds.
    if (const Json* inc = embedded(node)) children(*inc, out, depth + 1);
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const Json& k : *kids)
            if (k.is_object()) out.push_back(&k);
}

void ContentTree::indexNode(const Json& node, int depth) {
    // The insert doubles as the visited test: a template embedded in ten places has its children
    // indexed once, and cycles end here.
    if (!node.is_object() || depth > kMaxDepth || !seen_.insert(&node).second) return;
    // An untagged node embedding a template tagged "Door" is listed under "Door" as well as the
    // template's root, since they are two nodes.
    if (const std::string t = tag(node); !t.empty()) byTag_[t].push_back(&node);
    std::vector<const Json*> kids;
    children(node, kids);
    for (const Json* k : kids) indexNode(*k, depth + 1);
}

const std::vector<const Json*>& ContentTree::tagged(const std::string& tag) const {
    // The result is a reference, so a miss needs an empty vector that outlives the call.
    static const std::vector<const Json*> none;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? none : it->second;
}

const Json* ContentTree::find(const Json& node, const std::string& path) const {
    const Json* at = &node;
    size_t from = 0;
    // For "A/B" the first pass takes "A" and moves from to 2, the second takes "B" and stops for
    // lack of a slash. An empty path returns the node itself.
    while (at && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string part =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (!part.empty() && part != ".") {
            std::vector<const Json*> kids;
            children(*at, kids);
            const Json* next = nullptr;
            // The first match is final: if two children are called "A" and only the second holds
            // "B", "A/B" gives null.
            for (const Json* k : kids)
                if (name(*k) == part) {
                    next = k;
                    break;
                }
            at = next;
        }
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

bool ContentTree::taggedHas(const std::string& tag, const std::string& path) const {
    const std::vector<const Json*>& holders = tagged(tag);
    return std::any_of(holders.begin(), holders.end(),
                       [&](const Json* h) { return find(*h, path) != nullptr; });
}

namespace {
// Elements of "components" are passed on whatever their JSON type, so a visitor must cope with
// non-objects. Children that come from an embedded template are reported only under the file that
// writes them.
void visitNode(const ContentFile& f, const Json& node, const std::string& jp, const ComponentVisit& visit) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i)
            visit(f, node, (*comps)[i], jp + "/components/" + std::to_string(i));
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            visitNode(f, (*kids)[i], jp + "/children/" + std::to_string(i), visit);
}
}  // namespace

void forEachComponent(const ContentIndex& index, const ComponentVisit& visit) {
    for (const ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        // A template root starts with an empty path, giving "/components/0"; a scene's first root
        // gives "/roots/0/components/0".
        if (f.kind == ContentKind::Template) visitNode(f, f.doc, "", visit);
        if (f.kind == ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (size_t i = 0; i < roots->size(); ++i)
                    visitNode(f, (*roots)[i], "/roots/" + std::to_string(i), visit);
    }
}

std::string componentType(const Json& component) {
    if (!component.is_object()) return "";
    auto t = component.find("type");
    return t != component.end() && t->is_string() ? t->get<std::string>() : "";
}

// Null means either no usable "type" or a name that is not registered.
const ClassInfo* componentClass(const Json& component) {
    const std::string type = componentType(component);
    return type.empty() ? nullptr : ClassRegistry::instance().find(type);
}

bool componentIs(const Json& component, const ClassInfo& kind) {
    const ClassInfo* cls = componentClass(component);
    return cls && cls->isA(kind);
}

std::unique_ptr<Component> decodeComponent(const Json& component, const ClassInfo& kind) {
    const ClassInfo* cls = componentClass(component);
    // The kind check also protects the typed overload, whose static_cast relies on the object
    // deriving from T.
    if (!cls || !cls->create || !cls->isA(kind)) return nullptr;
    std::unique_ptr<Component> made = cls->create();
    // Whatever decoding adds to this list is dropped on return.
    std::vector<std::string> ignored;
    const DecodeCtx dc{"", &ignored};
    for (auto it = component.begin(); it != component.end(); ++it) {
        // Keys that name no setting of the class are skipped silently.
        const SettingInfo* s = cls->findSetting(it.key());
        if (!s) continue;
        bool ok = false;
        Applier apply = s->decode(*it, dc, it.key(), ok);
        // A value is applied only after it decoded, so a bad one leaves the field as create() set
        // it. Nothing here attaches the component to an object or calls awake().
        if (ok && apply) apply(made.get(), InstCtx{});
    }
    return made;
}

}  // namespace engine
