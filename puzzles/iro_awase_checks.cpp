// The validator's checks of the colour-match locks across the content: every answer index
// must name a colour of the palette the lock paints with (the room's palette components),
// and every four-part lock, which shares one input array with the others, needs a palette
// of the same length.
#include <map>
#include <string>
#include <vector>

#include "engine/resources/validator.h"
#include "puzzles/iro_awase.h"

namespace kissa {

namespace {

// The pointers lead into the index's own documents, so a Found is good only while those stay
// loaded and unmoved.
struct Found {
    const engine::ContentFile* file;
    std::string path;
    const engine::Json* component;
};

// Files a node's own components under their type strings, then does the same for each child. jp
// grows on the way down: the second component of the first child of root 0 gets
// /roots/0/children/0/components/1.
void collect(const engine::ContentFile& f, const engine::Json& node, const std::string& jp,
             std::map<std::string, std::vector<Found>>& byType) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const engine::Json& c = (*comps)[i];
            // Skipping components without a string type lets checkAnswer read the type back
            // untested. Skipped ones still count in i, so paths match the document.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            byType[c["type"].get<std::string>()].push_back({&f, jp + "/components/" + std::to_string(i), &c});
        }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            collect(f, (*kids)[i], jp + "/children/" + std::to_string(i), byType);
}

// The length of a palette setting as written, or the class's default length when absent.
size_t paletteLength(const engine::Json& c, size_t defaultLength) {
    auto it = c.find("m_Color");
    return it != c.end() && it->is_array() ? it->size() : defaultLength;
}

std::vector<int> answer(const engine::Json& c) {
    std::vector<int> out;
    auto it = c.find("m_Kaito");
    if (it == c.end() || !it->is_array()) return out;
    // A non-integer entry becomes -1 instead of being dropped, so later entries keep the index
    // that the report names.
    for (const auto& v : *it) out.push_back(v.is_number_integer() ? v.get<int>() : -1);
    return out;
}

void checkAnswer(const Found& w, size_t parts, size_t colours, const std::string& palette,
                 engine::Report& report) {
    const std::vector<int> kaito = answer(*w.component);
    // Entries past the part count are ignored, as the lock compares one per part. With 6 colours,
    // 5 passes and 6 is reported. The cast keeps the comparison signed: against a size_t, -1 would
    // turn into a huge number and count as too large.
    for (size_t k = 0; k < kaito.size() && k < parts; ++k)
        if (kaito[k] >= int(colours))
            report.error(w.file->file, w.path,
                         (*w.component)["type"].get<std::string>() + ": m_Kaito[" + std::to_string(k) +
                             "] is " + std::to_string(kaito[k]) + ", outside the " + std::to_string(colours) +
                             " colours of " + palette + ": the lock never opens");
}

void CheckIroAwaseContent(const engine::ContentIndex& index, engine::Report& report) {
    std::map<std::string, std::vector<Found>> byType;
    for (const engine::ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        if (f.kind == engine::ContentKind::Template) collect(f, f.doc, "", byType);
        if (f.kind == engine::ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (size_t i = 0; i < roots->size(); ++i)
                    collect(f, (*roots)[i], "/roots/" + std::to_string(i), byType);
    }

    struct RoomLock {
        const char* widget;
        size_t parts;
        const char* palette;
        size_t defaultLength;  // of the palette's m_Color when the content leaves it out
    };
    // Repeats the part counts and palettes of the kind declarations and the palette classes'
    // starting lengths, so a change there is needed here too. The four-part kind is absent because
    // it paints with its own m_Color.
    static const RoomLock kRoomLocks[] = {{"UnitShikakeIroAwase3", 3, "ShikakeIroAwaseColor3", 3},
                                          {"UnitShikakeIroAwase6", 6, "ShikakeIroAwaseColor", 6},
                                          {"UnitShikakeIroAwase8", 8, "ShikakeIroAwaseColor", 6}};
    for (const char* palette : {"ShikakeIroAwaseColor", "ShikakeIroAwaseColor3"})
        for (const Found& p : byType[palette])
            if (auto it = p.component->find("m_Color");
                it != p.component->end() && it->is_array() && it->empty())
                report.error(p.file->file, p.path, std::string(palette) + ": m_Color is empty");
    for (const RoomLock& lock : kRoomLocks) {
        // The widget lookup below may insert a key, but std::map keeps references to its other
        // values valid, so palettes stays usable.
        const std::vector<Found>& palettes = byType[lock.palette];
        for (const Found& w : byType[lock.widget]) {
            if (palettes.empty()) {
                report.warning(w.file->file, w.path,
                               std::string(lock.widget) + ": no " + lock.palette +
                                   " in the content to colour its parts");
                continue;
            }
            // A lock isn't matched to its room: its answer must fit every palette of the class in
            // the content. With palettes of 6 and 4 colours, an entry of 5 is reported once, for
            // the shorter.
            for (const Found& p : palettes)
                checkAnswer(w, lock.parts, paletteLength(*p.component, lock.defaultLength), lock.palette,
                            report);
        }
    }

    // The four-part locks share shikakeIroAwase4Pass: one palette length for all of them.
    const std::vector<Found>& fours = byType["UnitShikakeIroAwase4"];
    // The first lock sets the length for the rest, so lengths 6, 6 and 5 give one error, on the
    // third. With fewer than two locks the body never runs and fours[0] isn't read.
    for (size_t i = 1; i < fours.size(); ++i) {
        const size_t first = paletteLength(*fours[0].component, 6);
        const size_t here = paletteLength(*fours[i].component, 6);
        if (here != first)
            report.error(fours[i].file->file, fours[i].path,
                         "UnitShikakeIroAwase4: m_Color has " + std::to_string(here) +
                             " colours, but the one at " + fours[0].file->file + ": " + fours[0].path +
                             " has " + std::to_string(first) +
                             "; locks of this kind share their input and need palettes of one length");
    }
}

[[maybe_unused]] const int kIroAwaseChecks = engine::ContentChecks::add(CheckIroAwaseContent);

}  // namespace

}  // namespace kissa
