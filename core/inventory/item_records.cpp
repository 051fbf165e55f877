#include "core/inventory/item_records.h"

#include <vector>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace kissa {

std::optional<Entity_ItemSize::Param> Entity_ItemSize::Find(int itemNo) {
    const std::vector<Param> rows = engine::resources().sheetRows<Param>(kPath);
    if (itemNo < 0 || size_t(itemNo) >= rows.size()) {
        // The sheet is read by row number: a short sheet must not be read past its end.
        engine::Log::error("\"" + kPath + "\" has no row for item " + std::to_string(itemNo) + " (" +
                           std::to_string(rows.size()) + " rows); the picture keeps its size");
        return std::nullopt;
    }
    return rows[size_t(itemNo)];
}

std::optional<Entity_ItemPos::Param> Entity_ItemPos::Find(int itemNo) {
    for (const Param& row : engine::resources().sheetRows<Param>(kPath))
        if (row.itemno == itemNo) return row;
    return std::nullopt;
}

}  // namespace kissa
