// The validator's check of the room builder's pick-up objects (kissa-validate runs it): the item
// of every pick-up area has its object in the room (RoomController's m_GetItemObj), so that the
// object hides when the item is taken and stays hidden whenever the room is built again.
//
// Rooms and areas are read as the game reads them: each file compiled by the content loader,
// each component made and given its settings by the loader's own decoders, and an entry taken
// to name an object the way RoomController takes it (found below the root of the file it is
// written in; an entry naming the room's own object names nothing).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/inventory/get_item_button.h"
#include "core/navigation/room_controller.h"
#include "core/state/application_controller.h"
#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_compiler.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {

using Item = Const::Item;

// Pick-ups whose object a room script creates as an instance and removes itself, so the list
// has no object for them: the baked plate and the coins on the guests' tables and in the mouse's
// paw.
constexpr int kMadeByRoomScripts[] = {
    Item::CAKE_KIJI_YAKETA, Item::COIN1, Item::COIN2, Item::COIN3, Item::COIN4, Item::COIN5};

bool madeByRoomScripts(int itemNo) {
    for (int i : kMadeByRoomScripts)
        if (i == itemNo) return true;
    return false;
}

// A component written in one content file, made from its compiled settings.
struct Written {
    const engine::ContentFile* file;
    std::string where;              // object path below the file's root
    const engine::ProtoNode* root;  // what its object references are relative to
    const engine::ProtoNode* node;  // the object it is on
    std::unique_ptr<engine::Component> component;
};

std::unique_ptr<engine::Component> make(const engine::ProtoComponent& pc) {
    std::unique_ptr<engine::Component> c = pc.cls->create();
    for (const engine::Applier& apply : pc.appliers) apply(c.get(), engine::InstCtx{});
    return c;
}

// The rooms and pick-up areas of one compiled file. Components of an embedded template belong
// to that template's own file: below the root their references count from a nearer root; on a
// root that embeds a template only the components and children the file adds come after them.
class Collector {
public:
    Collector(std::vector<Written>& rooms, std::vector<Written>& areas) : rooms_(rooms), areas_(areas) {}

    void file(const engine::ContentFile& f, const engine::ProtoNode& root, const engine::Json& rootJson) {
        size_t ownComponents = root.components.size(), ownChildren = root.children.size();
        if (rootJson.is_object() && rootJson.contains("template")) {
            ownComponents = std::min(ownComponents, count(rootJson, "components"));
            ownChildren = std::min(ownChildren, count(rootJson, "children"));
        }
        visit(f, root, root, 0, root.name, root.components.size() - ownComponents,
              root.children.size() - ownChildren);
    }

private:
    static size_t count(const engine::Json& node, const char* key) {
        auto it = node.find(key);
        return it != node.end() && it->is_array() ? it->size() : 0;
    }
    void visit(const engine::ContentFile& f, const engine::ProtoNode& root, const engine::ProtoNode& node,
               int depth, const std::string& where, size_t firstComponent, size_t firstChild) {
        for (size_t i = firstComponent; i < node.components.size(); ++i) {
            const engine::ProtoComponent& pc = node.components[i];
            if (!pc.cls || !pc.cls->create || pc.refRootUp != depth) continue;
            if (pc.cls->isA(RoomController::staticClass()))
                rooms_.push_back({&f, where, &root, &node, make(pc)});
            if (pc.cls->isA(GetItemButton::staticClass()))
                areas_.push_back({&f, where, &root, &node, make(pc)});
        }
        for (size_t i = firstChild; i < node.children.size(); ++i) {
            const engine::ProtoNode& child = node.children[i];
            visit(f, root, child, depth + 1, where + "/" + child.name, 0, 0);
        }
    }

    std::vector<Written>& rooms_;
    std::vector<Written>& areas_;
};

// A scene root compiled on its own, embedding templates as the loader does; null when it has
// errors (the loader reports those).
std::unique_ptr<engine::ProtoNode> compileSceneRoot(const engine::Json& node, engine::Resources& res) {
    std::vector<std::string> errors;
    engine::TemplateCompiler compiler("", errors, [&res](const std::string& path) {
        engine::IncludeResult r;
        r.proto = res.loadTemplate(path);
        if (!r.proto) r.failure = "no template \"" + path + "\"";
        return r;
    });
    auto out = std::make_unique<engine::ProtoNode>();
    if (!compiler.compileTemplate(node, "GameObject", *out) || !errors.empty()) return nullptr;
    return out;
}

void checkPickUpObjects(const engine::ContentIndex& index, engine::Report& report) {
    engine::Resources& res = index.resources();
    // The compiled files, kept while their nodes are read.
    std::vector<std::shared_ptr<const engine::Prototype>> templates;
    std::vector<std::unique_ptr<engine::ProtoNode>> sceneRoots;
    std::vector<Written> rooms, areas;
    Collector collector(rooms, areas);
    for (const engine::ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        if (f.kind == engine::ContentKind::Template) {
            if (auto proto = res.loadTemplate(f.resource)) {
                collector.file(f, proto->root, f.doc);
                templates.push_back(std::move(proto));
            }
        } else if (f.kind == engine::ContentKind::Scene && f.doc.is_object()) {
            auto roots = f.doc.find("roots");
            if (roots == f.doc.end() || !roots->is_array()) continue;
            for (const engine::Json& r : *roots)
                if (auto compiled = compileSceneRoot(r, res)) {
                    collector.file(f, *compiled, r);
                    sceneRoots.push_back(std::move(compiled));
                }
        }
    }

    for (const Written& area : areas) {
        const int itemNo = static_cast<const GetItemButton&>(*area.component).m_ItemNo;
        if (itemNo < 0 || itemNo >= ApplicationController::ITEM_COUNT || madeByRoomScripts(itemNo)) continue;
        for (const Written& room : rooms) {
            const auto& list = static_cast<const RoomController&>(*room.component).m_GetItemObj;
            const std::string roomName = room.file->file + " (" + room.where + ")";
            std::string fault;
            if (size_t(itemNo) >= list.size()) {
                fault = "the room " + roomName + " has " + std::to_string(list.size()) +
                        " entries in m_GetItemObj, none for it";
            } else {
                const engine::ObjectRef& ref = list[size_t(itemNo)];
                // A scene path ("/Root/...") is only known once the scene is made.
                if (!ref.none && !ref.path.empty() && ref.path[0] == '/') continue;
                const engine::ProtoNode* obj =
                    ref.none ? nullptr : engine::findProtoNode(*room.root, ref.path);
                if (!obj || obj == room.node)
                    fault = "m_GetItemObj[" + std::to_string(itemNo) + "] of the room " + roomName +
                            " names no room object";
            }
            if (!fault.empty())
                report.error(area.file->file, area.where,
                             "GetItemButton: item " + std::to_string(itemNo) + ": " + fault +
                                 ": nothing hides when it is taken");
        }
    }
}

[[maybe_unused]] const int kPickUpObjectCheck = engine::ContentChecks::add(checkPickUpObjects);

}  // namespace

}  // namespace kissa
