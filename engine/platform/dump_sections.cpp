/*
 * Keeps a list of named functions and calls them at collect time to build one JSON object.
 */
#include "engine/platform/dump_sections.h"

namespace engine {

std::vector<std::pair<std::string, DumpSections::Provider>>& DumpSections::sections() {
    // Built on first use, so add works from another file's static initialiser, whatever the order.
    static std::vector<std::pair<std::string, Provider>> s;
    return s;
}

void DumpSections::add(const std::string& name, Provider p) {
    for (auto& [n, prov] : sections())
        if (n == name) {
            prov = std::move(p);
            return;
        }
    sections().emplace_back(name, std::move(p));
}

nlohmann::json DumpSections::collect() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [n, p] : sections()) j[n] = p();
    return j;
}

}  // namespace engine
