/*
 * Checks the terms and pinned languages written in templates and scenes against the term table,
 * and builds that table from a content index. checkTerms() first collects the uses from the object
 * trees, then reads the table, and only then compares, so a term may come from the main sheet or a
 * group. The table functions share addTermRows(), which turns row faults into messages that name
 * their file.
 */
#include "engine/ui/term_checks.h"

#include <algorithm>

#include "engine/scene/class_info.h"
#include "engine/ui/localization.h"
#include "engine/resources/validator.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// A Text's term and pinned language, where the content writes them.
struct TermUse {
    // Borrowed from the index, which must outlive the use.
    const ContentFile* file;
    // The component's place in the document, such as "/roots/0/children/2/components/1".
    std::string path;
    std::string term;
    std::string language;
};

// A missing key and a value that is no string both read as empty.
std::string stringAt(const Json& comp, const char* key) {
    auto it = comp.find(key);
    return it != comp.end() && it->is_string() ? it->get<std::string>() : "";
}

// Classes derived from Text count too; a type the registry does not know is passed over without a
// report.
bool isText(const Json& comp) {
    const std::string type = stringAt(comp, "type");
    const ClassInfo* c = type.empty() ? nullptr : ClassRegistry::instance().find(type);
    return c && c->isA(Text::staticClass());
}

// Walks the tree depth first, extending `at` on the way down so that each use carries its full
// path.
void collect(const ContentFile& f, const Json& node, const std::string& at, std::vector<TermUse>& out) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const Json& c = (*comps)[i];
            if (!c.is_object() || !isText(c)) continue;
            TermUse u{&f, at + "/components/" + std::to_string(i), stringAt(c, "term"),
                      stringAt(c, "language")};
            // A literal text has neither and is dropped. A language alone is kept, because
            // checkTerms() reports it.
            if (!u.term.empty() || !u.language.empty()) out.push_back(std::move(u));
        }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            collect(f, (*kids)[i], at + "/children/" + std::to_string(i), out);
}

void checkTerms(const ContentIndex& index, Report& report) {
    std::vector<TermUse> uses;
    for (const ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        // A template's document is itself the root object, so its path starts empty; a scene holds
        // a list of roots.
        if (f.kind == ContentKind::Template) collect(f, f.doc, "", uses);
        if (f.kind == ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (size_t i = 0; i < roots->size(); ++i)
                    collect(f, (*roots)[i], "/roots/" + std::to_string(i), uses);
    }
    std::vector<std::string> rowFaults;
    const TermTable table = termTableOf(index, &rowFaults);
    for (const std::string& e : rowFaults) report.error(e);
    const bool hasTable = index.find(Localization::kTermTable) != nullptr;
    for (const TermUse& u : uses) {
        if (!u.term.empty() && !table.hasTerm(u.term))
            report.error(
                u.file->file, u.path + "/term",
                hasTable ? "no term \"" + u.term + "\" in " + Localization::kTermTable
                         : "names the term \"" + u.term + "\" but there is no " + Localization::kTermTable);
        if (!u.language.empty() && !table.hasLanguage(u.language))
            report.error(u.file->file, u.path + "/language", "no texts in language \"" + u.language + "\"");
        // collect() keeps no use with both fields empty, so an empty term here means a language
        // was given.
        if (u.term.empty())
            report.error(u.file->file, u.path + "/language", "a pinned language without a term");
    }
}

// The initialiser registers the check; the number itself is not read.
[[maybe_unused]] const int kTermChecks = ContentChecks::add(checkTerms);

}  // namespace

std::vector<const ContentFile*> termFilesOf(const ContentIndex& index) {
    std::vector<const ContentFile*> out;
    if (const ContentFile* main = index.find(Localization::kTermTable)) out.push_back(main);
    std::vector<const ContentFile*> groups;
    // The prefix ends in a slash, so the main sheet does not match and is not listed twice.
    for (const ContentFile& f : index.files())
        if (f.resource.starts_with(Localization::kTermGroupFolder)) groups.push_back(&f);
    // The order matters: of two rows for one term, the one read first is kept.
    std::sort(groups.begin(), groups.end(),
              [](const ContentFile* a, const ContentFile* b) { return a->resource < b->resource; });
    out.insert(out.end(), groups.begin(), groups.end());
    return out;
}

namespace {

// The rows are the "list" of the first sheet. Another shape gives nullptr without a fault, while a
// list that is no array is left for addRows() to report. The pointer leads into the file's
// document.
const Json* termRowsOf(const ContentFile& f) {
    if (!f.parsed || !f.doc.is_object()) return nullptr;
    auto sheets = f.doc.find("sheets");
    if (sheets == f.doc.end() || !sheets->is_array() || sheets->empty() || !(*sheets)[0].is_object())
        return nullptr;
    auto list = (*sheets)[0].find("list");
    return list == (*sheets)[0].end() ? nullptr : &*list;
}

// Adds to what `t` holds already, so a term repeated across files is reported against the later
// file.
void addTermRows(TermTable& t, const ContentFile& f, std::vector<std::string>* errors) {
    const Json* rows = termRowsOf(f);
    if (!rows) return;
    std::vector<std::string> faults;
    t.addRows(*rows, faults);
    if (errors)
        for (const std::string& e : faults) errors->push_back(f.file + ": /sheets/0/list: " + e);
}

}  // namespace

TermTable termTableOf(const ContentIndex& index, std::vector<std::string>* errors) {
    TermTable t;
    for (const ContentFile* f : termFilesOf(index)) addTermRows(t, *f, errors);
    return t;
}

// Starts from an empty table, so a term that another file also defines keeps this file's texts.
// Row faults are dropped.
TermTable termTableOfFile(const ContentFile& file) {
    TermTable t;
    addTermRows(t, file, nullptr);
    return t;
}

}  // namespace engine
