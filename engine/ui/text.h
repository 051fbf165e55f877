#pragma once
// A line or block of text in its object's rect. Texts draw but never take taps.
// `term` names a localisation key for whoever fills the text from term tables.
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

    static void bind(Binder<Text>& b) {
        b.setting("text", &Text::m_text);
        b.setting("fontSize", &Text::m_fontSize);
        b.setting("color", &Text::m_color);
        b.setting("alignment", &Text::m_alignment);
        b.setting("term", &Text::m_term);
        b.message("SetText", &Text::setText);
    }

    const std::string& text() const { return m_text; }
    void setText(const std::string& t) { m_text = t; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int s) { m_fontSize = s; }
    glm::vec4 color() const { return m_color.value; }
    void setColor(const glm::vec4& c) { m_color.value = c; }
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment a) { m_alignment = a; }
    const std::string& term() const { return m_term; }
    void setTerm(std::string t) { m_term = std::move(t); }

protected:
    void awake() override { transform().makeRect(); }
};

}  // namespace engine
