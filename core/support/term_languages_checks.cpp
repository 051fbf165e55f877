// kissa-validate: the term table (every one of its files) holds every term in each of the game's twelve
// languages (Const::Language), so no player meets the English fallback or a bare key.
#include <string>

#include "core/state/const.h"
#include "engine/ui/localization.h"
#include "engine/ui/term_checks.h"
#include "engine/resources/validator.h"

namespace kissa {

namespace {

void checkTermFile(const engine::ContentFile* file, engine::Report& report) {
    const engine::TermTable table = engine::termTableOfFile(*file);  // row faults: the engine's check
    for (const std::string& term : table.terms()) {
        std::string missing;
        for (std::string_view code : Const::Language::CODES)
            if (!table.find(term, code)) missing += (missing.empty() ? "" : ", ") + std::string(code);
        if (!missing.empty()) report.error(file->file + ": term \"" + term + "\" has no text in " + missing);
    }
    for (const std::string& code : table.languages()) {
        bool listed = false;
        for (std::string_view c : Const::Language::CODES) listed |= c == code;
        if (!listed) report.warning(file->file + ": \"" + code + "\" is none of the game's languages");
    }
}

void checkTermLanguages(const engine::ContentIndex& index, engine::Report& report) {
    for (const engine::ContentFile* file : engine::termFilesOf(index)) checkTermFile(file, report);
}

[[maybe_unused]] const int kTermLanguagesCheck = engine::ContentChecks::add(checkTermLanguages);

}  // namespace

}  // namespace kissa
