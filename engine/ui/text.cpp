/*
 * Shows a literal or a term's text; naming a term registers the Text with the localization once,
 * which then calls localize() to rewrite m_text.
 */
#include "engine/ui/text.h"

#include "engine/ui/localization.h"
#include "engine/scene/object.h"

namespace engine {
KISSA_REGISTER(Text)

void Text::awake() {
    transform().makeRect();
    if (!m_term.empty()) follow();
}

void Text::setText(const std::string& t) {
    m_text = t;
    // The text stays tracked, but without a term localize() leaves the literal alone.
    m_term.clear();
}

void Text::setTerm(const std::string& term) {
    m_term = term;
    if (!m_term.empty()) follow();
}

void Text::follow() {
    if (!followed_) {
        followed_ = true;
        localization().track(*this);
    }
    localize();
}

void Text::localize() {
    if (m_term.empty()) return;
    Localization& l = localization();
    m_text = m_language.empty() ? l.text(m_term) : l.text(m_term, m_language);
}

}  // namespace engine
