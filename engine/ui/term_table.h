#pragma once
// The term table: every text the game shows, by term and language. It is the data sheet
// "Localization/Terms" and the group sheets beside it, "Localization/Terms/<Group>" (one file per
// part of the game, read in name order), one row per term:
//   {"term": "Board/Menu", "en": "Menu", "ja": "メニュー", ...}
// Keys other than "term" are language codes ("en", "ja", "zh-CN", ...); "//" keys are
// comments. An empty text counts as missing, so a row can name a language it lacks.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

class TermTable {
public:
    // Reads the rows of the sheet's list. Bad rows (no term, a text that is no string, a term
    // twice) are skipped or cut back, each with a line in `errors` ("row 3: ..."); the rest is kept.
    static TermTable fromRows(const Json& rows, std::vector<std::string>& errors);
    // The same rows added to this table; a term the table has already is a bad row.
    void addRows(const Json& rows, std::vector<std::string>& errors);

    // The term's text in the language, or nullptr.
    const std::string* find(std::string_view term, std::string_view language) const;
    bool hasTerm(std::string_view term) const;
    // Some term has a text in this language.
    bool hasLanguage(std::string_view language) const;

    const std::set<std::string, std::less<>>& languages() const { return languages_; }
    // Every term, in table order.
    const std::vector<std::string>& terms() const { return order_; }
    bool empty() const { return terms_.empty(); }

    // For tests and tools: adds or replaces one text.
    void set(const std::string& term, const std::string& language, std::string text);

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
    std::vector<std::string> order_;
    std::set<std::string, std::less<>> languages_;
};

}  // namespace engine
