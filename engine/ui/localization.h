#pragma once
// Localisation: the current language code and the texts of the term table in it.
//   - A Text that names a term shows the term's text in the current language (or in the
//     language it is pinned to); setLanguage re-sets every such text at once, shown or not.
//   - A term missing in a language falls back to English, then to the term's key. Each case is
//     logged once per world: a term without a text in the language, a term not in the table, a
//     language with no texts at all (then English is shown, and its terms are not listed one by one).
//   - The table is the content's "Localization/Terms" sheet and its group sheets
//     "Localization/Terms/<Group>" (see term_table.h), read at first use and again when the
//     content folder changes.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/term_table.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {

class Text;

class Localization : public Service {
public:
    static constexpr const char* kTermTable = "Localization/Terms";
    // The group sheets' folder below the content root, and their resource paths there, sorted.
    static constexpr const char* kTermGroupFolder = "Localization/Terms/";
    static std::vector<std::string> termGroups(const std::string& contentRoot);
    static constexpr const char* kFallbackLanguage = "en";

    explicit Localization(World&) {}

    const std::string& language() const { return language_; }
    // Also when the code is the current one: every text is read again.
    void setLanguage(std::string code);

    // The term's text in the current language, or in `language`, with the fallbacks above.
    std::string text(std::string_view term);
    std::string text(std::string_view term, std::string_view language);

    const TermTable& table();
    // In place of the content's table (tests, tools); the texts are re-set.
    void setTable(TermTable table);

    // Texts that name a term register here to follow the language (Text does it itself).
    void track(const Text& text);

private:
    void logOnce(const std::string& key, const std::string& line);
    void resetTexts();

    std::string language_ = kFallbackLanguage;
    TermTable table_;
    bool loaded_ = false;
    bool given_ = false;  // by setTable: the content's table is not read
    std::string loadedFrom_;
    std::vector<Handle<Text>> texts_;
    size_t pruneAt_ = 64;
    std::set<std::string> logged_;
};

// The current world's localisation.
inline Localization& localization() {
    return World::current().service<Localization>();
}

}  // namespace engine
