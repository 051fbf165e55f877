// The validator's check of the shop (kissa-validate runs it): wherever content carries a
// ShopController, the objects it looks up are there below it (the same table its creation reads),
// every template it creates is set, and the mouse's template carries the tag "Nezumi" with a
// CharaNezumi whose coin template carries "NezumiCoin", the tags the restore and the mouse's
// messages find them by.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_compiler.h"
#include "engine/resources/validator.h"
#include "rooms/characters/chara_nezumi.h"
#include "rooms/shop/shop_controller.h"

namespace kissa {

namespace {

// The component as the game makes it from its compiled settings (object references unresolved).
template <class C>
std::unique_ptr<C> make(const engine::ProtoComponent& pc) {
    std::unique_ptr<engine::Component> c = pc.cls->create();
    for (const engine::Applier& apply : pc.appliers) apply(c.get(), engine::InstCtx{});
    return std::unique_ptr<C>(static_cast<C*>(c.release()));
}

template <class C>
const engine::ProtoComponent* componentOf(const engine::ProtoNode& node) {
    for (const engine::ProtoComponent& pc : node.components)
        if (pc.cls && pc.cls->isA(C::staticClass())) return &pc;
    return nullptr;
}

void checkMouse(const engine::ContentIndex& index, const std::string& where, const std::string& path,
                engine::Report& report) {
    auto mouse = index.resources().loadTemplate(path);
    if (!mouse) return;  // a missing or broken template is reported where it is named
    if (mouse->root.tag != "Nezumi")
        report.error(where + ": the mouse \"" + path + "\" is tagged \"" + mouse->root.tag +
                     "\", not \"Nezumi\": the shop and its screens cannot find it");
    const engine::ProtoComponent* chara = componentOf<CharaNezumi>(mouse->root);
    if (!chara) {
        report.error(where + ": the mouse \"" + path + "\" has no CharaNezumi on its root");
        return;
    }
    const std::string coin = make<CharaNezumi>(*chara)->m_NezumiCoinTemplate.path;
    if (coin.empty()) {
        report.error(where + ": the mouse \"" + path +
                     "\" has no m_NezumiCoinTemplate: it holds out no coin");
        return;
    }
    if (auto c = index.resources().loadTemplate(coin); c && c->root.tag != "NezumiCoin")
        report.error(where + ": the mouse's coin \"" + coin + "\" is tagged \"" + c->root.tag +
                     "\", not \"NezumiCoin\": no message of the mouse would take it away again");
}

void checkShop(const engine::ContentIndex& index, const std::string& where, const engine::ProtoNode& node,
               const engine::ProtoComponent& pc, engine::Report& report) {
    for (const ShopController::Lookup& l : ShopController::Lookups())
        if (!engine::findProtoNode(node, l.path))
            report.error(where + ": ShopController finds no \"" + l.path + "\" below it");
    const auto shop = make<ShopController>(pc);
    const std::pair<const char*, const engine::TemplateRef*> templates[] = {
        {"m_AnimeMemberCardTemplate", &shop->m_AnimeMemberCardTemplate},
        {"m_AnimeItemJigsawKeyTemplate", &shop->m_AnimeItemJigsawKeyTemplate},
        {"m_NezumiIsuTemplate", &shop->m_NezumiIsuTemplate},
        {"m_CharaNezumiTemplate", &shop->m_CharaNezumiTemplate},
        {"m_EffCandleCupFlameTemplate", &shop->m_EffCandleCupFlameTemplate},
        {"m_CandleCupTemplate", &shop->m_CandleCupTemplate},
        {"m_SetItemCakeCheeseTemplate", &shop->m_SetItemCakeCheeseTemplate},
        {"m_CakeCheeseZangaiTemplate", &shop->m_CakeCheeseZangaiTemplate},
    };
    for (const auto& [name, ref] : templates)
        if (ref->empty()) report.error(where + ": ShopController: " + name + " is not set");
    if (!shop->m_CharaNezumiTemplate.empty())
        checkMouse(index, where, shop->m_CharaNezumiTemplate.path, report);
}

void visit(const engine::ContentIndex& index, const engine::ContentFile& f, const engine::ProtoNode& node,
           const std::string& path, engine::Report& report) {
    if (const engine::ProtoComponent* pc = componentOf<ShopController>(node))
        checkShop(index, f.file + " (" + path + ")", node, *pc, report);
    for (const engine::ProtoNode& child : node.children)
        visit(index, f, child, path + "/" + child.name, report);
}

void checkShops(const engine::ContentIndex& index, engine::Report& report) {
    engine::Resources& res = index.resources();
    for (const engine::ContentFile* f : index.ofKind(engine::ContentKind::Template)) {
        // Only where the component is written: a room that embeds the shop is the shop's file's.
        if (!f->parsed || f->doc.dump().find("\"ShopController\"") == std::string::npos) continue;
        if (auto proto = res.loadTemplate(f->resource))
            visit(index, *f, proto->root, proto->root.name, report);
    }
}

[[maybe_unused]] const int kShopCheck = engine::ContentChecks::add(checkShops);

}  // namespace

}  // namespace kissa
