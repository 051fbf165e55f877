#pragma once
// The content validator (kissa-validate): loads every .json under a content folder
// against the binding tables and reports every error with file and JSON path (a JSON
// Pointer, "/children/0/components/1/m_ScreenNo").
//   - templates: files with a node shape ("name", "components", "children", "template", ...),
//     and files that are no JSON object but lie beside templates or are named as a template by
//     a setting: the game could not load them, and the template compiler says why
//   - scenes: files under Scenes/
//   - data sheets: files with "sheets"
//   - anything else (term tables...) is only parsed.
// Game subsystems add their own checks ("every screen template has a camera row")
// through ContentChecks::add; they run after the built-in ones.
#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

class Resources;

enum class ContentKind { Template, Scene, Sheet, Other };

struct ContentFile {
    std::string rel;       // "Screen/Screen100.json"
    std::string resource;  // "Screen/Screen100"
    std::string file;      // as errors name it
    ContentKind kind = ContentKind::Other;
    bool parsed = false;
    Json doc;
};

class ContentIndex {
public:
    ContentIndex(std::string root, Resources& res) : root_(std::move(root)), res_(res) {}
    const std::string& root() const { return root_; }
    const std::vector<ContentFile>& files() const { return files_; }
    std::vector<const ContentFile*> ofKind(ContentKind k) const;
    // By resource path ("Screen/Screen100", "Scenes/title", "Data/RoomCameraPos").
    const ContentFile* find(const std::string& resource) const;
    // A loader pointed at this folder (templates, sheet rows...).
    Resources& resources() const { return res_; }

    void add(ContentFile f) { files_.push_back(std::move(f)); }

private:
    std::string root_;
    Resources& res_;
    std::vector<ContentFile> files_;
};

// Errors and warnings, each line once, in the order found. A path given apart is written
// as a JSON Pointer (see toJsonPointer).
class Report {
public:
    void error(const std::string& line);
    void error(const std::string& file, const std::string& path, const std::string& msg);
    void warning(const std::string& line);
    void warning(const std::string& file, const std::string& path, const std::string& msg);
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool ok() const { return errors_.empty(); }
    bool hasError(const std::string& fragment) const;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::unordered_set<std::string> seenErrors_, seenWarnings_;
};

using ContentCheck = std::function<void(const ContentIndex&, Report&)>;

class ContentChecks {
public:
    // Returns an id for remove().
    static int add(ContentCheck check);
    static void remove(int id);
    static void runAll(const ContentIndex& index, Report& report);
};

// The JSON Pointer of a setting of the component at `componentPath`, as the lines name it.
std::string settingPath(const std::string& componentPath, const std::string& setting);

// A content folder that holds only part of a game (test content) opts out of the whole-game
// proofs (every screen reachable, every message answered...) with this file in its root.
inline constexpr char kPartialContentMarker[] = "partial-content";
bool holdsWholeGame(const ContentIndex& index);

// Every registered message name some class declares.
bool someClassAnswers(const std::string& message);

// Validates the folder into report; returns the exit code (1 on any error, else 0).
int validateContent(const std::string& dir, Report& report, std::string* summary = nullptr);
// Every registered component class, one a line: settings (name: type), messages (name(sig)), routines.
void printComponents(std::ostream& out);
// The executable: "kissa-validate DIR" or "kissa-validate --components".
int validatorMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace engine
