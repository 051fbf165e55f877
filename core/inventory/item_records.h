#pragma once
// Small records of the inventory: what opens a zoom board, an item that turns into another,
// and the rows of the two item data sheets.
#include <optional>
#include <string>

#include "engine/scene/codec.h"

namespace kissa {

// The argument of "DispZoomItemBoard" and "DispItem": which item, and why the board opens
// (Const::ZoomItemType: GET_ITEM just picked up, ZOOM_ITEM tapped twice in the bar).
struct ZoomItemInfo {
    int itemNo = 0;
    int zoomType = 0;

    ZoomItemInfo() = default;
    ZoomItemInfo(int item, int type) : itemNo(item), zoomType(type) {}
};

// An item that turns into another.
struct ChangeItemInfo {
    int beforeItemNo = 0;
    int afterItemNo = 0;

    ChangeItemInfo() = default;
    ChangeItemInfo(int before, int after) : beforeItemNo(before), afterItemNo(after) {}
};

// "Data/RoomItemSize": row n is item n's picture size in a bar cell and on the picture board.
struct Entity_ItemSize {
    static inline const std::string kPath{"Data/RoomItemSize"};

    struct Param {
        int sizex = 0;
        int sizey = 0;
        int zoomsizex = 0;
        int zoomsizey = 0;

        static void fields(engine::RecordBinder<Param>& b) {
            b.field("sizex", &Param::sizex);
            b.field("sizey", &Param::sizey);
            b.field("zoomsizex", &Param::zoomsizex);
            b.field("zoomsizey", &Param::zoomsizey);
        }
    };

    // Row itemNo of the first sheet; nothing (logged) when the sheet has no such row.
    static std::optional<Param> Find(int itemNo);
};

// "Data/RoomItemPos": the pose of an item's 3D model under "itemObj"; the first row of an
// item wins.
struct Entity_ItemPos {
    static inline const std::string kPath{"Data/RoomItemPos"};

    struct Param {
        int itemno = 0;
        float x = 0, y = 0, z = 0;
        float rx = 0, ry = 0, rz = 0;
        // A row without a scale keeps the model at its own size rather than squashing it flat.
        float sx = 1, sy = 1, sz = 1;

        static void fields(engine::RecordBinder<Param>& b) {
            b.field("itemno", &Param::itemno);
            b.field("x", &Param::x);
            b.field("y", &Param::y);
            b.field("z", &Param::z);
            b.field("rx", &Param::rx);
            b.field("ry", &Param::ry);
            b.field("rz", &Param::rz);
            b.field("sx", &Param::sx);
            b.field("sy", &Param::sy);
            b.field("sz", &Param::sz);
        }
    };

    // The first row for itemNo; nothing when the item has none (its model keeps its own pose).
    static std::optional<Param> Find(int itemNo);
};

}  // namespace kissa
