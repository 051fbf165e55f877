/*
 * Checks a content folder in passes that build on each other. validateContent parses and
 * classifies the .json files, has the Resources service of a private World load them by kind, then
 * moves them into a ContentIndex. Only then do the checks that look at parsed files as a whole
 * run: first the button messages, then those registered through ContentChecks. Findings meet in
 * one Report, which drops repeated lines and decides the exit code. validatorMain wraps this for
 * the command line.
 */
#include "engine/resources/validator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "engine/resources/json_file.h"
#include "engine/resources/json_path.h"
#include "engine/resources/resources.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

namespace engine {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- index and report

std::vector<const ContentFile*> ContentIndex::ofKind(ContentKind k) const {
    // The pointers lead into files_, so they hold only until the next add(), which may move the
    // elements.
    std::vector<const ContentFile*> out;
    for (auto& f : files_)
        if (f.kind == k) out.push_back(&f);
    return out;
}

// A linear search that returns the first match or null. The pointer is subject to the same limit
// as those from ofKind.
const ContentFile* ContentIndex::find(const std::string& resource) const {
    for (auto& f : files_)
        if (f.resource == resource) return &f;
    return nullptr;
}

void Report::error(const std::string& line) {
    // insert() reports whether the line is new. A broken template embedded by ten files hands its
    // errors to each of them, yet they are listed once; the vector keeps the order in which they
    // were found.
    if (seenErrors_.insert(line).second) errors_.push_back(line);
}

void Report::error(const std::string& file, const std::string& path, const std::string& msg) {
    error(file + ": " + toJsonPointer(path) + ": " + msg);
}

void Report::warning(const std::string& line) {
    if (seenWarnings_.insert(line).second) warnings_.push_back(line);
}

void Report::warning(const std::string& file, const std::string& path, const std::string& msg) {
    warning(file + ": " + toJsonPointer(path) + ": " + msg);
}

bool Report::hasError(const std::string& fragment) const {
    for (auto& e : errors_)
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

namespace {
// A function-local static is built on first use, so checks can be registered during static
// initialization whatever the order of the source files. The map is sorted by id, which makes
// checks run in the order they were added.
std::map<int, ContentCheck>& checks() {
    static std::map<int, ContentCheck> m;
    return m;
}
}  // namespace

// Ids start at 1 and only count up, so the id of a removed check isn't handed out again.
int ContentChecks::add(ContentCheck check) {
    static int next = 1;
    checks().emplace(next, std::move(check));
    return next++;
}

void ContentChecks::remove(int id) {
    checks().erase(id);
}

// A check must not remove itself while running, since that would invalidate the iterator of this
// loop.
void ContentChecks::runAll(const ContentIndex& index, Report& report) {
    for (auto& [id, c] : checks()) c(index, report);
}

std::string settingPath(const std::string& componentPath, const std::string& setting) {
    return jsonPointer(componentPath, setting);
}

// The folder counts as whole unless the marker is found. exists() also gives false when the lookup
// fails, so an error leads to the stricter answer.
bool holdsWholeGame(const ContentIndex& index) {
    std::error_code ec;
    return !fs::exists(fs::path(index.root()) / kPartialContentMarker, ec);
}

bool someClassAnswers(const std::string& message) {
    for (const ClassInfo* c : ClassRegistry::instance().all())
        for (auto& m : c->messages)
            if (m.name == message) return true;
    return false;
}

namespace {

// ---------------------------------------------------------------- classification

bool isNodeShaped(const Json& d) {
    if (!d.is_object()) return false;
    // One of these keys is enough, whatever its value; a wrong value is left for the template
    // compiler to report.
    for (const char* k : {"name", "components", "children", "template", "transform", "rect"})
        if (d.contains(k)) return true;
    return false;
}

// The order decides: the folder comes before the content, so anything under Scenes/ is a scene
// even if malformed, and a file with both "sheets" and "name" is a sheet.
ContentKind classify(const std::string& rel, const Json& d) {
    if (rel.rfind("Scenes/", 0) == 0) return ContentKind::Scene;
    if (d.is_object() && d.contains("sheets")) return ContentKind::Sheet;
    if (isNodeShaped(d)) return ContentKind::Template;
    return ContentKind::Other;
}

// "Screen/Screen100.json" gives "Screen". Files directly in the content root share the empty
// folder name.
std::string folderOf(const std::string& rel) {
    const size_t slash = rel.rfind('/');
    return slash == std::string::npos ? "" : rel.substr(0, slash);
}

// ---------------------------------------------------------------- button messages

const ClassInfo* buttonBase(const ClassInfo* c) {
    // Climbs the base classes, so derived buttons count too. Null goes in and comes out unharmed,
    // which lets callers pass a failed registry lookup straight in.
    for (; c; c = c->base)
        if (c->name == "Button") return c;
    return nullptr;
}

// The node a button's record names, below the file root by path. Unknown (nullopt) when the
// way passes through an embedded template, whose names are not in this file.
std::optional<const Json*> findNode(const Json& root, const std::string& path) {
    // There are three outcomes: a node, a null pointer when the name is certainly absent, and
    // nullopt when that can't be known. Callers must test the optional before the pointer.
    const Json* cur = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        if (part.empty() || part == ".") continue;
        const Json* next = nullptr;
        bool unsure = false;
        if (auto ch = cur->find("children"); ch != cur->end() && ch->is_array())
            for (auto& c : *ch) {
                if (!c.is_object()) continue;
                // This child takes its name from its template, so if no sibling matches, the
                // search can't claim that the name is missing.
                if (!c.contains("name") && c.contains("template")) unsure = true;
                auto name = c.find("name");
                if ((name != c.end() && name->is_string() ? name->get<std::string>() : "GameObject") == part) {
                    next = &c;
                    break;
                }
            }
        // A node that embeds a template may also have children that aren't written here, so a miss
        // under it proves nothing.
        if (!next && (unsure || cur->contains("template"))) return std::nullopt;
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// Whether some component written on node answers message; nullopt when that cannot be told
// (embedded template, unknown classes).
std::optional<bool> nodeAnswers(const Json& node, const std::string& message) {
    if (!node.is_object() || node.contains("template")) return std::nullopt;  // its components are elsewhere
    auto comps = node.find("components");
    if (comps == node.end() || !comps->is_array()) return false;
    for (auto& c : *comps) {
        // A component that can't be judged ends the search with "unknown", even if a later one
        // would answer. Malformed types are the template compiler's to report.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return std::nullopt;
        const ClassInfo* cls = ClassRegistry::instance().find(c["type"].get<std::string>());
        if (!cls) return std::nullopt;
        if (cls->findMessage(message)) return true;
    }
    return false;
}

// The record must hold a string "message", as isRec in checkButtons ensures: reading a missing key
// from const JSON is undefined. The checks go from certain to less certain and stop without a
// finding once the target can't be known.
void checkButtonRecord(const ContentFile& f, const Json& fileRoot, const Json& node, const Json& rec,
                       const std::string& where, Report& report) {
    const std::string message = rec["message"].get<std::string>();
    if (message.empty()) return;
    // If no class at all knows the message, the target doesn't matter, so this is an error even
    // for records with a tag or a scene path.
    if (!someClassAnswers(message)) {
        report.error(f.file, jsonPointer(where, "message"),
                     "no component class answers message \"" + message + "\"");
        return;
    }
    // With a tag set, only the message name is checked, not who receives it.
    if (rec.contains("tag") && rec["tag"].is_string() && !rec["tag"].get<std::string>().empty()) return;
    // Without a target the message is checked against the button's own node.
    const Json* target = &node;
    if (rec.contains("target") && rec["target"].is_string() && !rec["target"].get<std::string>().empty()) {
        const std::string p = rec["target"].get<std::string>();
        if (p[0] == '/') return;  // a scene object: not known here
        auto found = findNode(fileRoot, p);
        // Unknown is not the same as missing: only the null pointer tested next gives an error.
        if (!found) return;
        if (!*found) {
            report.error(f.file, jsonPointer(where, "target"),
                         "no object \"" + p + "\" below the template root");
            return;
        }
        target = *found;
    }
    // Warns only on a definite "no"; a node with an embedded template or an unknown class stays
    // silent.
    if (auto answers = nodeAnswers(*target, message); answers && !*answers)
        report.warning(f.file, jsonPointer(where, "message"),
                       "message \"" + message + "\" is answered by no component on \"" +
                           target->value("name", std::string("?")) + "\"");
}

// Recurses with two nodes: node moves down the tree, while fileRoot stays fixed because target
// paths start there. jp grows along with node so that findings carry the full path.
void checkButtons(const ContentFile& f, const Json& fileRoot, const Json& node, const std::string& jp,
                  Report& report) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const Json& c = (*comps)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            if (!buttonBase(ClassRegistry::instance().find(c["type"].get<std::string>()))) continue;
            const std::string cp = jsonPointer(jp + "/components", i);
            // Records are recognized by shape, not by setting name: an object with a string
            // "message", either as the value itself or inside a list.
            for (auto it = c.begin(); it != c.end(); ++it) {
                auto isRec = [](const Json& r) {
                    return r.is_object() && r.contains("message") && r["message"].is_string();
                };
                const std::string kp = jsonPointer(cp, it.key());
                if (isRec(*it)) checkButtonRecord(f, fileRoot, node, *it, kp, report);
                if (it->is_array())
                    for (size_t k = 0; k < it->size(); ++k)
                        if (isRec((*it)[k]))
                            checkButtonRecord(f, fileRoot, node, (*it)[k], jsonPointer(kp, k), report);
            }
        }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (size_t i = 0; i < ch->size(); ++i)
            checkButtons(f, fileRoot, (*ch)[i], jsonPointer(jp + "/children", i), report);
}

void checkButtonMessages(const ContentIndex& index, Report& report) {
    for (auto& f : index.files()) {
        if (!f.parsed) continue;
        // A file treated as a template may be no object at all; checkButtons returns at once for
        // it.
        if (f.kind == ContentKind::Template) checkButtons(f, f.doc, f.doc, "", report);
        // Each scene root is its own starting point for target paths, just as the compiler
        // resolves references per root. Its JSON path still begins with "/roots/0" or the like.
        if (f.kind == ContentKind::Scene && f.doc.is_object() && f.doc.contains("roots") &&
            f.doc["roots"].is_array())
            for (size_t i = 0; i < f.doc["roots"].size(); ++i)
                checkButtons(f, f.doc["roots"][i], f.doc["roots"][i], jsonPointer("/roots", i), report);
    }
}

std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// ---------------------------------------------------------------- the run

int validateContent(const std::string& dir, Report& report, std::string* summary) {
    std::error_code ec;
    // The error_code overloads are used so that an unreadable path becomes a reported line instead
    // of an exception.
    if (!fs::is_directory(dir, ec)) {
        report.error(dir + ": no such content folder");
        if (summary) *summary = "kissa-validate: " + dir + ": no such content folder";
        return 1;
    }
    World world;  // a world of its own, so the loader and its checks see only this folder
    Resources& res = world.service<Resources>();
    res.setRoot(dir);
    // The index keeps a reference to res, which belongs to world, so world has to be declared
    // first and outlive it.
    ContentIndex index(res.root(), res);

    std::vector<fs::path> paths;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") paths.push_back(it->path());
    // A failed step ends the walk and leaves its reason in ec. The files found up to then are
    // still checked.
    if (ec) report.error(dir + ": cannot read the folder: " + ec.message());
    // Directory order is unspecified; sorting gives the same report order on each run.
    std::sort(paths.begin(), paths.end());

    std::vector<ContentFile> files;
    std::set<std::string> templateFolders;
    for (auto& p : paths) {
        ContentFile f;
        f.rel = fs::relative(p, dir, ec).generic_string();
        // Cuts off the five characters of ".json", which the filter above guarantees are there.
        f.resource = f.rel.substr(0, f.rel.size() - 5);
        f.file = res.root() + "/" + f.rel;
        std::vector<std::string> errs;
        // A file that doesn't parse keeps the kind Other and is skipped by the later passes; its
        // parse errors are its whole result.
        f.parsed = readJsonFile(p.string(), f.file, f.doc, errs) == JsonRead::Ok;
        for (auto& e : errs) report.error(e);
        if (f.parsed) f.kind = classify(f.rel, f.doc);
        if (f.kind == ContentKind::Template) templateFolders.insert(folderOf(f.rel));
        files.push_back(std::move(f));
    }

    // Chooses the loader by f.kind, so a file whose kind changes must have the new kind set before
    // this is called.
    auto check = [&](const ContentFile& f) {
        if (!f.parsed) return;
        if (!Resources::validPath(f.resource)) {
            report.error(f.file + ": not a usable resource path \"" + f.resource + "\"");
            return;
        }
        std::vector<std::string> errs;
        switch (f.kind) {
            case ContentKind::Template:
                errs = res.templateErrors(f.resource);
                break;
            case ContentKind::Scene:
                // Drops the seven characters of "Scenes/", so "Scenes/title" is loaded as "title".
                // classify gives this kind only to paths with that prefix.
                errs = res.sceneErrors(f.resource.substr(7));
                break;
            case ContentKind::Sheet:
                errs = res.sheetErrors(f.resource);
                break;
            case ContentKind::Other:
                break;
        }
        for (auto& e : errs) report.error(e);
    };
    // A file that is no JSON object beside templates is a broken template: the template
    // compiler then says what is wrong, as the game would on loading it.
    auto brokenTemplate = [&](const ContentFile& f) {
        // Needs the complete templateFolders, hence a second loop. A bare array in
        // "Screen/List.json" is taken for a template if "Screen/Screen100.json" is one.
        return f.parsed && f.kind == ContentKind::Other && !f.doc.is_object() &&
               templateFolders.count(folderOf(f.rel));
    };
    for (auto& f : files) {
        if (brokenTemplate(f)) f.kind = ContentKind::Template;
        check(f);
    }
    // So is any other file that a setting names as a template.
    for (auto& f : files)
        if (f.parsed && f.kind == ContentKind::Other && res.namedTemplates().count(f.resource)) {
            // The new kind also carries on into the index, the summary and the button check, not
            // just into this load.
            f.kind = ContentKind::Template;
            check(f);
        }

    // Indexed by the value of ContentKind, in the order Template, Scene, Sheet, Other. A new kind
    // needs a slot here and a place in the summary. Unparsed files aren't counted.
    size_t counts[4] = {0, 0, 0, 0};
    for (auto& f : files) {
        if (f.parsed) ++counts[int(f.kind)];
        // Moves each file out, so files must not be read after this loop. The index has to be
        // complete before the checks below take pointers into it.
        index.add(std::move(f));
    }

    checkButtonMessages(index, report);
    ContentChecks::runAll(index, report);

    // Built last, so that its error and warning counts include what the checks found.
    if (summary)
        *summary = "kissa-validate: " + plural(counts[0], "template", "templates") + ", " +
                   plural(counts[1], "scene", "scenes") + ", " +
                   plural(counts[2], "data sheet", "data sheets") + ", " +
                   plural(counts[3], "other file", "other files") + ": " +
                   plural(report.errors().size(), "error", "errors") + ", " +
                   plural(report.warnings().size(), "warning", "warnings");
    // Warnings alone still give 0.
    return report.ok() ? 0 : 1;
}

// Empty sections are left out, so a plain class gives just its name and base, as in "B : A". A
// class without a create function is marked abstract, the same test by which the compiler refuses
// it as a component.
void printComponents(std::ostream& out) {
    for (const ClassInfo* c : ClassRegistry::instance().all()) {
        out << c->name;
        if (c->base) out << " : " << c->base->name;
        if (!c->create) out << " (abstract)";
        if (!c->settings.empty()) {
            out << " | settings ";
            for (size_t i = 0; i < c->settings.size(); ++i)
                out << (i ? ", " : "") << c->settings[i].name << ": " << c->settings[i].typeName;
        }
        if (!c->messages.empty()) {
            out << " | messages ";
            for (size_t i = 0; i < c->messages.size(); ++i)
                out << (i ? ", " : "") << c->messages[i].name << c->messages[i].signature;
        }
        if (!c->routines.empty()) {
            out << " | routines ";
            for (size_t i = 0; i < c->routines.size(); ++i) out << (i ? ", " : "") << c->routines[i].name;
        }
        out << "\n";
    }
}

// args excludes the program name. Returns 0 or 1 from the validation and 2 for wrong usage, so a
// script can tell bad content from a bad call.
int validatorMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && args[0] == "--components") {
        printComponents(out);
        return 0;
    }
    // A leading '-' is refused, so a mistyped option gets the usage text instead of being looked
    // up as a folder.
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        err << "usage: kissa-validate DIR        check every template, scene and data sheet under DIR\n"
               "       kissa-validate --components  list the component classes and their bindings\n";
        return 2;
    }
    Report report;
    std::string summary;
    int rc = validateContent(args[0], report, &summary);
    // Findings are the program's regular output and go to out, errors before warnings and the
    // summary last; err carries only the usage text.
    for (auto& e : report.errors()) out << "error: " << e << "\n";
    for (auto& w : report.warnings()) out << "warning: " << w << "\n";
    out << summary << "\n";
    return rc;
}

}  // namespace engine
