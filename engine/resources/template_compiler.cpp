/*
 * Turns one JSON document into a ProtoNode tree by walking it depth first. compileRoot resets the
 * list of noted references and starts compileNode, which takes in an embedded template, lays the
 * node's own keys over it and recurses into children. compileComponent looks classes and settings
 * up in the ClassRegistry and notes object references on the way; checkRefs resolves those once
 * the tree is finished. Failures are appended to the caller's error list, and the bool results
 * only say whether something went wrong, so a false result can still leave a partly filled tree.
 */
#include "engine/resources/template_compiler.h"

#include <algorithm>
#include <string_view>

#include "engine/resources/json_path.h"

namespace engine {

namespace {

// JSON has no comment syntax, so a member with the key "//" serves as one. Each loop over keys
// must let it pass before it reports unknown keys.
bool isComment(const std::string& key) {
    return key == "//";
}

std::string describe(const Json& j) {
    return j.type_name();
}

template <class V>
bool readVec(const Json& j, const std::string& jp, V& out, const DecodeCtx& ctx) {
    return Codec<V>::decode(j, out, ctx, jp);
}

}  // namespace

// Can be const because errors_ is a reference to the caller's list. An empty path means the
// document root and is printed as "/", as in "a.json: /: message".
void TemplateCompiler::error(const std::string& path, const std::string& msg) const {
    errors_.push_back(file_ + ": " + (path.empty() ? "/" : path) + ": " + msg);
}

std::string TemplateCompiler::tooDeep() {
    return "objects nest deeper than " + std::to_string(kMaxNodeDepth) + " levels below the root";
}

// A leaf gives 0 and a parent one more than its tallest child, so a root with one grandchild gives
// 2. compileNode adds this to the depth of the embedding node.
int nodeHeight(const ProtoNode& n) {
    int h = 0;
    for (auto& c : n.children) h = std::max(h, 1 + nodeHeight(c));
    return h;
}

// Follows one name at a time, and the first child of that name wins when siblings share it. Empty
// and "." parts stay on the current node, so "A//B" and "A/./B" equal "A/B"; ".." has no special
// meaning. A missing part makes cur null, which ends the loop and is the result.
const ProtoNode* findProtoNode(const ProtoNode& root, const std::string& path) {
    const ProtoNode* cur = &root;
    std::string_view rest = path;
    while (!rest.empty() && cur) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (!part.empty() && part != ".") {
            const ProtoNode* next = nullptr;
            for (auto& c : cur->children)
                if (c.name == part) {
                    next = &c;
                    break;
                }
            cur = next;
        }
        // The last part has no slash after it. Without this exit npos + 1 would wrap to 0, nothing
        // would be removed and the loop would not end.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return cur;
}

bool TemplateCompiler::compileTemplate(const Json& doc, const std::string& defaultName, ProtoNode& out) {
    return compileRoot(doc, "", defaultName, out);
}

// Appends to roots without clearing it. Roots that failed are appended too, so only the return
// value tells whether the list is usable.
bool TemplateCompiler::compileScene(const Json& doc, std::vector<ProtoNode>& roots) {
    if (!doc.is_object()) {
        error("", "expected a scene object {\"roots\": [...]}, got " + describe(doc));
        return false;
    }
    bool ok = true;
    bool sawRoots = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (isComment(it.key())) continue;
        if (it.key() != "roots") {
            error(jsonPointer("", it.key()), "unknown key \"" + it.key() + "\"");
            ok = false;
            continue;
        }
        // Set before the type check, so that a "roots" of the wrong type isn't also reported as
        // missing.
        sawRoots = true;
        if (!it->is_array()) {
            error("/roots", "expected an array, got " + describe(*it));
            ok = false;
            continue;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            ProtoNode n;
            // The call stands left of && so that it runs even after an earlier root failed; the
            // other way round, the first error would hide later ones. The same order is kept
            // throughout this class.
            ok = compileRoot((*it)[i], jsonPointer("/roots", i), "GameObject", n) && ok;
            roots.push_back(std::move(n));
        }
    }
    if (!sawRoots) {
        error("", "a scene needs \"roots\"");
        ok = false;
    }
    return ok;
}

bool TemplateCompiler::compileRoot(const Json& j, const std::string& jp, const std::string& defaultName,
                                   ProtoNode& out) {
    // References are relative to one root, so each scene root starts with an empty list and is
    // checked against its own tree only.
    refChecks_.clear();
    out = ProtoNode{};
    // Only a fallback: an embedded template replaces the whole node including this name, and a
    // "name" key then replaces either.
    out.name = defaultName;
    bool ok = compileNode(j, jp, 0, out);
    // References can only be checked once the whole tree (with renamed embeds) stands.
    return checkRefs(out) && ok;
}

bool TemplateCompiler::compileNode(const Json& j, const std::string& jp, int depth, ProtoNode& out) {
    if (!j.is_object()) {
        error(jp, "expected an object node, got " + describe(j));
        return false;
    }
    // The root has depth 0, so depth 64 is still accepted and 65 is refused. Returning here also
    // bounds the recursion.
    if (depth > kMaxNodeDepth) {
        error(jp, tooDeep());
        return false;
    }
    bool ok = true;
    DecodeCtx dc{file_, &errors_};
    // Must come before the loop over the other keys, because it assigns the whole node. Done
    // later, it would wipe out names, components or children already read from this file.
    if (auto t = j.find("template"); t != j.end()) {
        if (!t->is_string()) {
            error(jp + "/template", "expected string, got " + describe(*t));
            ok = false;
        } else {
            IncludeResult r = include_(t->get<std::string>());
            if (!r.proto) {
                // The embedded file's errors come first, under its own file name, followed by one
                // line for the place that embeds it.
                errors_.insert(errors_.end(), r.innerErrors.begin(), r.innerErrors.end());
                error(jp + "/template", r.failure);
                // Counts the embedded tree from its new place: at depth 60 a template of height 4
                // reaches 64 and fits, while one of height 5 is refused.
                ok = false;
            } else if (depth + nodeHeight(r.proto->root) > kMaxNodeDepth) {
                error(jp + "/template", "with \"" + t->get<std::string>() + "\" embedded here, " + tooDeep());
                ok = false;
            } else {
                out = r.proto->root;  // its components keep references relative to its own root
            }
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string kp = jsonPointer(jp, key);
        const Json& v = *it;
        if (key == "template" || isComment(key)) continue;
        if (key == "name") {
            ok = Codec<std::string>::decode(v, out.name, dc, kp) && ok;
        } else if (key == "tag") {
            ok = Codec<std::string>::decode(v, out.tag, dc, kp) && ok;
        } else if (key == "active") {
            ok = Codec<bool>::decode(v, out.active, dc, kp) && ok;
        } else if (key == "transform") {
            ok = readTransform(v, kp, out) && ok;
        } else if (key == "rect") {
            ok = readRect(v, kp, out) && ok;
        } else if (key == "components") {
            if (!v.is_array()) {
                error(kp, "expected an array, got " + describe(v));
                ok = false;
                continue;
            }
            // Adds to the components an embedded template brought along. One with any error is
            // left out of the node.
            for (size_t i = 0; i < v.size(); ++i) {
                ProtoComponent pc;
                if (compileComponent(v[i], jsonPointer(kp, i), depth, pc))
                    out.components.push_back(std::move(pc));
                else
                    ok = false;
            }
        } else if (key == "children") {
            if (!v.is_array()) {
                error(kp, "expected an array, got " + describe(v));
                ok = false;
                continue;
            }
            // Children also follow the embedded ones. Unlike a component, a failed child is kept,
            // so a reference to its name can still be resolved and draws no second error.
            for (size_t i = 0; i < v.size(); ++i) {
                ProtoNode child;
                ok = compileNode(v[i], jsonPointer(kp, i), depth + 1, child) && ok;
                out.children.push_back(std::move(child));
            }
        } else {
            error(kp, "unknown key \"" + key + "\"");
            ok = false;
        }
    }
    return ok;
}

// Writes only the keys present; the others keep what the embedded template or the node's defaults
// set.
bool TemplateCompiler::readTransform(const Json& j, const std::string& jp, ProtoNode& out) {
    if (!j.is_object()) {
        error(jp, "expected an object, got " + describe(j));
        return false;
    }
    DecodeCtx dc{file_, &errors_};
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string kp = jsonPointer(jp, it.key());
        if (it.key() == "position") {
            ok = readVec(*it, kp, out.position, dc) && ok;
        } else if (it.key() == "rotation") {
            // Decoded into a temporary, since the file holds Euler angles and the node a
            // quaternion. A failed decode leaves the old rotation in place.
            glm::vec3 e(0.f);
            if (readVec(*it, kp, e, dc))
                out.rotation = quatFromEuler(e);
            else
                ok = false;
        } else if (it.key() == "scale") {
            ok = readVec(*it, kp, out.scale, dc) && ok;
        } else if (!isComment(it.key())) {
            error(kp, "unknown key \"" + it.key() + "\"");
            ok = false;
        }
    }
    return ok;
}

bool TemplateCompiler::readRect(const Json& j, const std::string& jp, ProtoNode& out) {
    if (!j.is_object()) {
        error(jp, "expected an object, got " + describe(j));
        return false;
    }
    DecodeCtx dc{file_, &errors_};
    // A rect that came with an embedded template is changed key by key; otherwise one is created,
    // even for an empty object.
    if (!out.rect) out.rect.emplace();
    RectData& r = *out.rect;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string kp = jsonPointer(jp, it.key());
        // Stays null for a key that matches nothing, which is how unknown keys are caught below.
        // "size" and "position" fill sizeDelta and anchoredPosition.
        glm::vec2* dst = nullptr;
        if (it.key() == "anchorMin")
            dst = &r.anchorMin;
        else if (it.key() == "anchorMax")
            dst = &r.anchorMax;
        else if (it.key() == "pivot")
            dst = &r.pivot;
        else if (it.key() == "size")
            dst = &r.sizeDelta;
        else if (it.key() == "position")
            dst = &r.anchoredPosition;
        else if (isComment(it.key()))
            continue;
        if (!dst) {
            error(kp, "unknown key \"" + it.key() + "\"");
            ok = false;
            continue;
        }
        ok = readVec(*it, kp, *dst, dc) && ok;
    }
    return ok;
}

bool TemplateCompiler::compileComponent(const Json& j, const std::string& jp, int depth,
                                        ProtoComponent& out) {
    if (!j.is_object()) {
        error(jp, "expected a component object {\"type\": ...}, got " + describe(j));
        return false;
    }
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) {
        error(jp + "/type", t == j.end() ? "missing component type" : "expected string, got " + describe(*t));
        return false;
    }
    const std::string type = t->get<std::string>();
    const ClassInfo* cls = ClassRegistry::instance().find(type);
    if (!cls) {
        error(jp + "/type", "unknown component type \"" + type + "\"");
        return false;
    }
    if (!cls->create) {
        error(jp + "/type", "component type \"" + type + "\" cannot be created (abstract)");
        return false;
    }
    out.cls = cls;
    // Levels from this component's node up to the root that its references start from: 0 on the
    // root, 2 under "/children/0/children/2".
    out.refRootUp = depth;
    DecodeCtx dc{file_, &errors_};
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const std::string kp = jsonPointer(jp, key);
        if (key == "type" || isComment(key)) continue;
        // Settings are looked up first, so a class that declares its own "enabled" setting
        // receives that key instead of the component's flag.
        const SettingInfo* s = cls->findSetting(key);
        if (!s && key == "enabled") {
            ok = Codec<bool>::decode(*it, out.enabled, dc, kp) && ok;
            continue;
        }
        if (!s) {
            error(kp, "unknown setting \"" + key + "\" of " + type);
            ok = false;
            continue;
        }
        // Success is reported apart from the result, because a decode can succeed and still return
        // an empty applier, which is then not stored.
        bool decoded = false;
        Applier a = s->decode(*it, dc, kp, decoded);
        if (!decoded) {
            ok = false;
            continue;
        }
        noteRefs(*s, *it, kp);
        if (a) out.appliers.push_back(std::move(a));
    }
    return ok;
}

// Tells references by the setting's type name. List elements are noted one by one, so an error can
// point at "/1" rather than the whole list.
void TemplateCompiler::noteRefs(const SettingInfo& s, const Json& v, const std::string& jp) {
    auto note = [&](const Json& e, const std::string& where) {
        if (!e.is_string()) return;
        std::string p = e.get<std::string>();
        if (!p.empty() && p[0] == '/') return;  // a scene path: only known when the copy is made
        refChecks_.push_back({std::move(p), where});
    };
    if (s.typeName == "object" || s.typeName == "component") {
        note(v, jp);
    } else if ((s.typeName == "object[]" || s.typeName == "component[]") && v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) note(v[i], jsonPointer(jp, i));
    }
}

// Runs after renames are applied: if an embedded "Door" is given the name "Gate", only "Gate" is
// found. An empty path passes, as it means the root itself.
bool TemplateCompiler::checkRefs(const ProtoNode& root) {
    bool ok = true;
    for (auto& c : refChecks_)
        if (!findProtoNode(root, c.path)) {
            error(c.where, "no object \"" + c.path + "\" below the template root \"" + root.name + "\"");
            ok = false;
        }
    refChecks_.clear();
    return ok;
}

}  // namespace engine
