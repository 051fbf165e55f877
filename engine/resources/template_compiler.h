#pragma once
// Turns content JSON (template nodes, scene roots) into prototype nodes. Every
// error names the file and the JSON path; compiling goes on after an error so
// that one pass reports them all.
//
// Objects nest at most kMaxNodeDepth levels below a template's root or a scene root, an
// embedded template counting with its whole depth: copies are built and destroyed by
// recursion, and no room needs more than a handful of levels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/prototype.h"
#include "engine/scene/codec.h"

namespace engine {

// The outcome of embedding another template ({"template": "Other/Path"}).
struct IncludeResult {
    std::shared_ptr<const Prototype> proto;  // null when it failed
    std::string failure;                     // why, for the include site's error
    std::vector<std::string> innerErrors;    // the other file's own errors
};

class TemplateCompiler {
public:
    static constexpr int kMaxNodeDepth = 64;

    using IncludeFn = std::function<IncludeResult(const std::string& path)>;
    TemplateCompiler(std::string file, std::vector<std::string>& errors, IncludeFn include)
        : file_(std::move(file)), errors_(errors), include_(std::move(include)) {}

    // A template file: one node. Its root is named after the file unless it says otherwise.
    bool compileTemplate(const Json& doc, const std::string& defaultName, ProtoNode& out);
    // A scene file: {"roots": [node, ...]}.
    bool compileScene(const Json& doc, std::vector<ProtoNode>& roots);

    void error(const std::string& path, const std::string& msg) const;

private:
    struct RefCheck {
        std::string path;   // object path below the file's root
        std::string where;  // JSON path of the setting
    };
    bool compileRoot(const Json& j, const std::string& jp, const std::string& defaultName, ProtoNode& out);
    bool compileNode(const Json& j, const std::string& jp, int depth, ProtoNode& out);
    bool compileComponent(const Json& j, const std::string& jp, int depth, ProtoComponent& out);
    bool readTransform(const Json& j, const std::string& jp, ProtoNode& out);
    bool readRect(const Json& j, const std::string& jp, ProtoNode& out);
    void noteRefs(const SettingInfo& s, const Json& v, const std::string& jp);
    bool checkRefs(const ProtoNode& root);
    static std::string tooDeep();

    std::string file_;
    std::vector<std::string>& errors_;
    IncludeFn include_;
    std::vector<RefCheck> refChecks_;
};

// Levels of objects below n (0 for a node without children).
int nodeHeight(const ProtoNode& n);

// Finds a node below root by "A/B" ("" or "." is root itself), as SceneObject::find does.
const ProtoNode* findProtoNode(const ProtoNode& root, const std::string& path);

}  // namespace engine
