/*
 * Turns terms into text and keeps registered texts in step with the language. A lookup goes
 * through table(), which reads the content's sheets on first use, then falls back from the asked
 * language to English and at last to the key itself. Replacing the language or the table ends in
 * resetTexts(), which has the tracked texts look their terms up again, so the new state must be
 * stored before that call.
 */
#include "engine/ui/localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {

void Localization::setLanguage(std::string code) {
    language_ = std::move(code);
    resetTexts();
}

const TermTable& Localization::table() {
    if (given_) return table_;
    const std::string& root = resources().root();
    if (loaded_ && loadedFrom_ == root) return table_;
    // Set before reading, so a missing sheet is not tried and logged again at each lookup.
    loaded_ = true;
    loadedFrom_ = root;
    table_ = TermTable();
    // The main sheet goes first because addRows keeps the first row of a term: it wins over the
    // groups.
    std::vector<std::string> sheets{kTermTable};
    for (std::string& g : termGroups(root)) sheets.push_back(std::move(g));
    for (const std::string& sheet : sheets) {
        const Json* rows = resources().sheetList(sheet);  // a missing or malformed sheet is logged
        if (!rows) continue;
        std::vector<std::string> errors;
        table_.addRows(*rows, errors);
        for (const std::string& e : errors) Log::error(resources().filePath(sheet, ".json") + ": " + e);
    }
    return table_;
}

std::vector<std::string> Localization::termGroups(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path folder = fs::path(contentRoot) / kTermGroupFolder;
    // With the error code, a missing folder ends the loop and gives no groups instead of throwing.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(kTermGroupFolder + it->path().stem().string());
    // Directory order is unspecified; sorting fixes which group wins when two hold the same term.
    std::sort(out.begin(), out.end());
    return out;
}

void Localization::setTable(TermTable table) {
    table_ = std::move(table);
    given_ = true;
    logged_.clear();
    resetTexts();
}

std::string Localization::text(std::string_view term) {
    return text(term, language_);
}

std::string Localization::text(std::string_view term, std::string_view language) {
    const TermTable& t = table();
    if (const std::string* s = t.find(term, language)) return *s;
    const std::string key(term), lang(language);
    const bool known = t.hasLanguage(language);
    if (!known)
        logOnce("language\n" + lang, "localization: no texts in language \"" + lang + "\"; English is shown");
    if (language != kFallbackLanguage)
        if (const std::string* en = t.find(term, kFallbackLanguage)) {
            // An unknown language has been logged as a whole just above, so its terms are not
            // logged singly.
            if (known)
                logOnce(key + "\n" + lang,
                        "localization: term \"" + key + "\" has no \"" + lang + "\" text; English is shown");
            return *en;
        }
    if (!t.hasTerm(term))
        logOnce("term\n" + key, "localization: no term \"" + key + "\"; its key is shown");
    else
        logOnce(key + "\n" + lang + "\nkey",
                "localization: term \"" + key + "\" has no " +
                    (language == kFallbackLanguage ? "" : "\"" + lang + "\" nor ") +
                    "English text; its key is shown");
    return key;
}

void Localization::track(const Text& text) {
    texts_.emplace_back(&text);
    if (texts_.size() < pruneAt_) return;
    std::erase_if(texts_, [](const Handle<Text>& h) { return !h; });
    // Doubling keeps pruning rare as the list grows: 50 live texts out of 64 put the next prune at
    // 100, 10 live ones at 64.
    pruneAt_ = std::max<size_t>(64, texts_.size() * 2);
}

void Localization::resetTexts() {
    std::erase_if(texts_, [](const Handle<Text>& h) { return !h; });
    // localize() does not call track(), so the list keeps its size during this loop.
    for (const Handle<Text>& h : texts_)
        if (Text* t = h.get()) t->localize();
}

void Localization::logOnce(const std::string& key, const std::string& line) {
    if (logged_.insert(key).second) Log::warning(line);
}

}  // namespace engine
