/*
 * Finds OutboundLinks components in parsed content and turns their faults into validator errors.
 * CheckOutboundLinksContent picks the root nodes of each file, CheckNode walks down through their
 * children, and OutboundLinksComponentFaults rebuilds one component from its JSON and asks
 * ContentFaults about it. A static initializer at the end registers the check.
 */
#include "services/ads/outbound_links_checks.h"

#include "engine/resources/content_tree.h"
#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"
#include "services/ads/outbound_links.h"

namespace kissa {

namespace {

// jp is the path of this node and grows with each level, so a fault in a scene can be reported at
// "/roots/0/children/2/components/1".
void CheckNode(const engine::ContentFile& f, const engine::Json& node, const std::string& jp,
               engine::Report& report) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i)
            for (const std::string& fault : OutboundLinksComponentFaults((*comps)[i]))
                report.error(f.file, jp + "/components/" + std::to_string(i), "OutboundLinks: " + fault);
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            CheckNode(f, (*kids)[i], jp + "/children/" + std::to_string(i), report);
}

}  // namespace

std::vector<std::string> OutboundLinksComponentFaults(const engine::Json& component) {
    if (engine::componentType(component) != OutboundLinks::staticClass().name) return {};
    // Starts from the class defaults, so settings the JSON omits are judged by them: left-out
    // timeouts pass with 5 and 10 seconds, while a left-out address is empty and reported.
    OutboundLinks links;
    const engine::ClassInfo& cls = OutboundLinks::staticClass();
    std::vector<std::string> ignored;  // settings that do not decode: the loader reports them
    engine::DecodeCtx dc{"", &ignored};
    for (auto it = component.begin(); it != component.end(); ++it) {
        const engine::SettingInfo* s = cls.findSetting(it.key());
        if (!s) continue;
        bool ok = false;
        engine::Applier apply = s->decode(*it, dc, it.key(), ok);
        if (ok && apply) apply(&links, engine::InstCtx{});
    }
    return links.ContentFaults();
}

void CheckOutboundLinksContent(const engine::ContentIndex& index, engine::Report& report) {
    for (const engine::ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        // A template's document is itself the root node, hence the empty path; a scene keeps its
        // nodes in the "roots" array.
        if (f.kind == engine::ContentKind::Template) CheckNode(f, f.doc, "", report);
        if (f.kind == engine::ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (size_t i = 0; i < roots->size(); ++i)
                    CheckNode(f, (*roots)[i], "/roots/" + std::to_string(i), report);
    }
}

namespace {
[[maybe_unused]] const int kOutboundLinksChecks = engine::ContentChecks::add(CheckOutboundLinksContent);
}

}  // namespace kissa
