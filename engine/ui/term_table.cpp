/*
 * Stores texts by term and language, along with the order in which terms arrived and the set of
 * languages seen. Rows pass through addRows(), which checks their shape and hands each text to
 * set(); bad input costs a row or a single text, not the whole list.
 */
#include "engine/ui/term_table.h"

namespace engine {

TermTable TermTable::fromRows(const Json& rows, std::vector<std::string>& errors) {
    TermTable t;
    t.addRows(rows, errors);
    return t;
}

void TermTable::addRows(const Json& rows, std::vector<std::string>& errors) {
    TermTable& t = *this;
    if (!rows.is_array()) {
        errors.push_back("expected a list of rows, got " + std::string(rows.type_name()));
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const std::string at = "row " + std::to_string(i);
        if (!row.is_object()) {
            errors.push_back(at + ": expected an object, got " + std::string(row.type_name()));
            continue;
        }
        auto term = row.find("term");
        if (term == row.end() || !term->is_string() || term->get<std::string>().empty()) {
            errors.push_back(at + ": no \"term\" (a non-empty string)");
            continue;
        }
        const std::string key = term->get<std::string>();
        // Rows from earlier calls count as well, so across several sheets the first one read wins.
        if (t.hasTerm(key)) {
            errors.push_back(at + ": term \"" + key + "\" again; the first row is kept");
            continue;
        }
        // Makes the term known even if the row has no usable text, and keeps set() from adding it
        // to the order a second time.
        t.terms_[key];
        t.order_.push_back(key);
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (it.key() == "term" || it.key().starts_with("//")) continue;
            if (!it->is_string()) {
                errors.push_back(at + ": \"" + key + "\" in \"" + it.key() + "\" is no text (" +
                                 std::string(it->type_name()) + ")");
                // Only this text is lost; the row's other languages are still read.
                continue;
            }
            t.set(key, it.key(), it->get<std::string>());
        }
    }
}

void TermTable::set(const std::string& term, const std::string& language, std::string text) {
    if (!hasTerm(term)) order_.push_back(term);
    auto& texts = terms_[term];
    // An empty text is not stored, so find() gives nullptr and callers can fall back. {"ja": ""}
    // alone does not make "ja" a known language.
    if (text.empty()) {
        texts.erase(language);
        return;
    }
    texts[language] = std::move(text);
    languages_.insert(language);
}

// The pointer leads into the table: adding other terms leaves it valid, replacing the table does
// not.
const std::string* TermTable::find(std::string_view term, std::string_view language) const {
    auto t = terms_.find(term);
    if (t == terms_.end()) return nullptr;
    auto l = t->second.find(language);
    return l == t->second.end() ? nullptr : &l->second;
}

bool TermTable::hasTerm(std::string_view term) const {
    return terms_.find(term) != terms_.end();
}

bool TermTable::hasLanguage(std::string_view language) const {
    return languages_.find(language) != languages_.end();
}

}  // namespace engine
