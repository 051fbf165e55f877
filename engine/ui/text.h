#pragma once
// A line or block of text in its object's rect. Texts draw but never take taps.
// A text that names a term (setting "term") shows that term of the term table in the game's
// current language, and follows every change of language; "language" pins it to one language
// instead (the boot screen's Japanese and English titles). A text without a term shows its
// literal "text" (digits, symbols, texts the code makes). setText gives a text a literal and
// drops its term, so what the code wrote stays through a change of language.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_color.h"

namespace engine {

// Where the text sits in its rect.
enum class TextAlignment {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Component {
    KISSA_COMPONENT(Text, Component)
public:
    std::string m_text;
    int m_fontSize = 14;
    UiColor m_color{glm::vec4(0.f, 0.f, 0.f, 1.f)};
    TextAlignment m_alignment = TextAlignment::UpperLeft;
    std::string m_term;
    std::string m_language;  // "" = the current language

    static void bind(Binder<Text>& b) {
        b.setting("text", &Text::m_text);
        b.setting("fontSize", &Text::m_fontSize);
        b.setting("color", &Text::m_color);
        b.setting("alignment", &Text::m_alignment);
        b.setting("term", &Text::m_term);
        b.setting("language", &Text::m_language);
        b.message("SetText", &Text::setText);
        b.message("SetTerm", &Text::setTerm);
    }

    const std::string& text() const { return m_text; }
    void setText(const std::string& t);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int s) { m_fontSize = s; }
    glm::vec4 color() const { return m_color.value; }
    void setColor(const glm::vec4& c) { m_color.value = c; }
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment a) { m_alignment = a; }
    const std::string& term() const { return m_term; }
    void setTerm(const std::string& term);
    const std::string& language() const { return m_language; }

    // Reads the term again in the current (or pinned) language; nothing without a term.
    void localize();

protected:
    void awake() override;

private:
    void follow();
    bool followed_ = false;
};

}  // namespace engine
