#pragma once
// What kissa-validate checks of localisation: the term table's rows, and that every Text of
// the templates and scenes that names a term (or pins a language) finds it in the table.
#include <string>
#include <vector>

#include "engine/ui/term_table.h"

namespace engine {

class ContentIndex;
struct ContentFile;

// The content folder's term table, read as the game reads it (the main sheet, then the group
// sheets in name order); empty when there is none. Row faults go to `errors` (file: path: fault)
// when given.
TermTable termTableOf(const ContentIndex& index, std::vector<std::string>* errors = nullptr);
// The files it is read from, in that order, and the rows of one of them alone.
std::vector<const ContentFile*> termFilesOf(const ContentIndex& index);
TermTable termTableOfFile(const ContentFile& file);

}  // namespace engine
