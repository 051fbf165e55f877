/*
 * Checks lock widgets in the content without running the game. It walks the JSON of parsed
 * templates and scenes, builds a throwaway widget from each lock component and asks that widget
 * for its own faults and warnings, so the rules stay in the widget classes. The context passed
 * along carries lookups for screens, message names and room paths, the last one answered by an
 * index of the room nodes. A static initialiser at the end adds the whole check to the engine's
 * content checks.
 */
#include "puzzles/shikake_content_checks.h"

#include <memory>

#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"

namespace kissa {

namespace {

// A fresh widget with the component's settings, or null when it is no lock widget.
std::unique_ptr<engine::Component> MakeWidget(const engine::Json& component) {
    if (!component.is_object()) return nullptr;
    auto t = component.find("type");
    if (t == component.end() || !t->is_string()) return nullptr;
    const engine::ClassInfo* cls = engine::ClassRegistry::instance().find(t->get<std::string>());
    // The isA test is what makes the static_casts to ShikakeFrame in the callers valid, so it must
    // stay ahead of any widget being returned.
    if (!cls || !cls->create || !cls->isA(ShikakeFrame::staticClass())) return nullptr;

    std::unique_ptr<engine::Component> made = cls->create();
    // Collects what the decoder complains about; the list is dropped on return, since callers want
    // only the widget's own faults.
    std::vector<std::string> ignored;
    engine::DecodeCtx dc{"", &ignored};
    for (auto it = component.begin(); it != component.end(); ++it) {
        const engine::SettingInfo* s = cls->findSetting(it.key());
        if (!s) continue;
        bool ok = false;
        // Decoding and writing are separate steps: a value that fails to decode yields no write,
        // and the member keeps the default from its class. Nothing here calls awake, so the checks
        // can rely on settings alone, not on lamps or props.
        engine::Applier apply = s->decode(*it, dc, it.key(), ok);
        if (ok && apply) apply(made.get(), engine::InstCtx{});
    }
    return made;
}

// The room as the content writes it: templates and scene roots tagged "RoomController". A
// node that embeds a template takes that template's name, tag and children, then its own.
class RoomIndex {
public:
    // Keeps pointers into the documents of the index, so the index must outlive this object and
    // stay unchanged. In scenes only the root nodes are tested for the tag, not nodes further
    // down.
    explicit RoomIndex(const engine::ContentIndex& index) : index_(index) {
        for (const engine::ContentFile& f : index.files()) {
            if (!f.parsed) continue;
            if (f.kind == engine::ContentKind::Template && Tag(f.doc, 0) == "RoomController")
                rooms_.push_back(&f.doc);
            if (f.kind == engine::ContentKind::Scene && f.doc.is_object())
                if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                    for (const engine::Json& r : *roots)
                        if (Tag(r, 0) == "RoomController") rooms_.push_back(&r);
        }
    }
    bool Empty() const { return rooms_.empty(); }
    bool Has(const std::string& path) const {
        // Without this test, Find would look for a child with an empty name, and a node that has
        // no name at all would match.
        if (path.empty()) return false;
        // With several room nodes, a path counts as present when one of them has it.
        for (const engine::Json* room : rooms_)
            if (Find(*room, path)) return true;
        return false;
    }

private:
    static constexpr int kMaxDepth = 16;  // embedded templates nest no deeper (and cycles stop)

    const engine::Json* Included(const engine::Json& node) const {
        auto t = node.find("template");
        if (t == node.end() || !t->is_string()) return nullptr;
        const engine::ContentFile* f = index_.find(t->get<std::string>());
        return f && f->parsed ? &f->doc : nullptr;
    }
    // The node's own string wins, then the embedded template's, and so on down the chain; a value
    // that is not a string counts as absent. A template that embeds itself and lacks the key is
    // followed 16 times, then the result is empty.
    std::string Field(const engine::Json& node, const char* key, int depth) const {
        if (!node.is_object()) return "";
        if (auto it = node.find(key); it != node.end() && it->is_string()) return it->get<std::string>();
        const engine::Json* inc = depth < kMaxDepth ? Included(node) : nullptr;
        return inc ? Field(*inc, key, depth + 1) : "";
    }
    std::string Tag(const engine::Json& node, int depth) const { return Field(node, "tag", depth); }
    void Children(const engine::Json& node, int depth, std::vector<const engine::Json*>& out) const {
        if (!node.is_object() || depth > kMaxDepth) return;
        // Template children go in before the node's own. The order matters because Find takes the
        // first child whose name matches.
        if (const engine::Json* inc = Included(node)) Children(*inc, depth + 1, out);
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
            for (const engine::Json& k : *kids) out.push_back(&k);
    }
    // Resolves one path part per round and returns null as soon as a part has no match. For "A/B"
    // the first round takes "A" and sets from to 2; the second finds no further slash, takes "B"
    // and stops. Only the first child of a given name is followed, so a later sibling with the
    // same name is not searched.
    const engine::Json* Find(const engine::Json& root, const std::string& path) const {
        const engine::Json* at = &root;
        size_t from = 0;
        while (at && from <= path.size()) {
            const size_t slash = path.find('/', from);
            const std::string part =
                path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            std::vector<const engine::Json*> kids;
            Children(*at, 0, kids);
            const engine::Json* next = nullptr;
            for (const engine::Json* k : kids)
                if (Field(*k, "name", 0) == part) {
                    next = k;
                    break;
                }
            at = next;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return at;
    }

    const engine::ContentIndex& index_;
    std::vector<const engine::Json*> rooms_;
};

// Follows only children written in the node itself. Embedded templates are not expanded, because a
// parsed template file gets its own walk and its faults are then reported against that file. jp
// grows with the descent, for example "/roots/0/children/2", and the component index is added to
// it for each report.
void checkNode(const engine::ContentFile& f, const engine::Json& node, const std::string& jp,
               const ShikakeContentContext& ctx, engine::Report& report) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const engine::Json& c = (*comps)[i];
            std::unique_ptr<engine::Component> w = MakeWidget(c);
            if (!w) continue;
            const auto* widget = static_cast<const ShikakeFrame*>(w.get());
            const std::string cp = jp + "/components/" + std::to_string(i);
            // Reading "type" as a string is sound here because MakeWidget returns null for a
            // component without one.
            const std::string type = c["type"].get<std::string>() + ": ";
            for (const std::string& fault : widget->ContentFaults(ctx))
                report.error(f.file, cp, type + fault);
            for (const std::string& warning : widget->ContentWarnings(ctx))
                report.warning(f.file, cp, type + warning);
        }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            checkNode(f, (*kids)[i], jp + "/children/" + std::to_string(i), ctx, report);
}

}  // namespace

std::vector<std::string> ShikakeComponentFaults(const engine::Json& component,
                                                const ShikakeContentContext& ctx) {
    std::unique_ptr<engine::Component> w = MakeWidget(component);
    return w ? static_cast<const ShikakeFrame*>(w.get())->ContentFaults(ctx) : std::vector<std::string>{};
}

std::vector<std::string> ShikakeComponentWarnings(const engine::Json& component,
                                                  const ShikakeContentContext& ctx) {
    std::unique_ptr<engine::Component> w = MakeWidget(component);
    return w ? static_cast<const ShikakeFrame*>(w.get())->ContentWarnings(ctx) : std::vector<std::string>{};
}

void CheckShikakeContent(const engine::ContentIndex& index, engine::Report& report) {
    ShikakeContentContext ctx;
    // The lookups refer to index and to the local room below, so ctx must not be kept beyond this
    // call.
    ctx.screenExists = [&index](int no) {
        return index.find("Screen/Screen" + std::to_string(no)) != nullptr;
    };
    ctx.messageAnswered = [](const std::string& msg) { return engine::someClassAnswers(msg); };
    const RoomIndex room(index);
    // Without a room in the content roomHas stays empty, which turns the path check off instead of
    // failing every path.
    if (!room.Empty()) ctx.roomHas = [&room](const std::string& path) { return room.Has(path); };
    for (const engine::ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        // A template's document is itself the root node, so its paths start at "/components" or
        // "/children"; scene paths start at "/roots/" and the index.
        if (f.kind == engine::ContentKind::Template) checkNode(f, f.doc, "", ctx, report);
        if (f.kind == engine::ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (size_t i = 0; i < roots->size(); ++i)
                    checkNode(f, (*roots)[i], "/roots/" + std::to_string(i), ctx, report);
    }
}

namespace {
// Runs the registration during static initialisation; the constant only gives the call a place to
// happen.
[[maybe_unused]] const int kShikakeChecks = engine::ContentChecks::add(CheckShikakeContent);
}

}  // namespace kissa
