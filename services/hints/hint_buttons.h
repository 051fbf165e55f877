#pragma once
// The small components of a walkthrough template (hints and answers alike):
//   - the four buttons, each bound to its Button's tap, forwarding it without argument to the
//     template root, which owns the busy flag and the action: HintRightButton "OnRightButton",
//     HintLeftButton "OnLeftButton", HintAnswerButton "OnAnserButton", HintCloseButton
//     "OnCloseButton". The right arrow also bobs: while it is enabled its picture
//     "RightImageObj/Image" moves from x -10 to 10 over 0.5 s, again and again;
//   - HintTapImage, a blinking tap mark: its off picture for 0.7 s, its tap picture for 0.7 s,
//     and so on, starting with the off picture each time it is enabled;
//   - AnswerJPN, an element shown only in Japanese: each time it is enabled it hides itself
//     unless the game's language is Japanese.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_ref.h"

namespace engine {
class Image;
}

namespace kissa {

// Sends one message to the parent (the template root).
class HintForwardButton : public engine::Component {
    KISSA_COMPONENT(HintForwardButton, engine::Component)
protected:
    HintForwardButton() = default;
    void Forward(const char* msg) const;
};

class HintRightButton : public HintForwardButton {
    KISSA_COMPONENT(HintRightButton, HintForwardButton)
public:
    static void bind(engine::Binder<HintRightButton>& b) {
        b.message("OnHintRightButton", &HintRightButton::OnHintRightButton);
    }
    void OnHintRightButton() { Forward("OnRightButton"); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::TweenRef tween;
};

class HintLeftButton : public HintForwardButton {
    KISSA_COMPONENT(HintLeftButton, HintForwardButton)
public:
    static void bind(engine::Binder<HintLeftButton>& b) {
        b.message("OnHintLeftButton", &HintLeftButton::OnHintLeftButton);
    }
    void OnHintLeftButton() { Forward("OnLeftButton"); }
};

class HintAnswerButton : public HintForwardButton {
    KISSA_COMPONENT(HintAnswerButton, HintForwardButton)
public:
    static void bind(engine::Binder<HintAnswerButton>& b) {
        b.message("OnHintAnswerButton", &HintAnswerButton::OnHintAnswerButton);
    }
    void OnHintAnswerButton() { Forward("OnAnserButton"); }
};

class HintCloseButton : public HintForwardButton {
    KISSA_COMPONENT(HintCloseButton, HintForwardButton)
public:
    static void bind(engine::Binder<HintCloseButton>& b) {
        b.message("OnHintCloseButton", &HintCloseButton::OnHintCloseButton);
    }
    void OnHintCloseButton() { Forward("OnCloseButton"); }
};

class HintTapImage : public engine::Component {
    KISSA_COMPONENT(HintTapImage, engine::Component)
public:
    static constexpr float BLINK_TIME = 0.7f;

    engine::ComponentRef<engine::Image> m_TapImage;
    engine::SpriteRef m_TapSprite;
    engine::SpriteRef m_TapOffSprite;

    static void bind(engine::Binder<HintTapImage>& b) {
        b.setting("m_TapImage", &HintTapImage::m_TapImage);
        b.setting("m_TapSprite", &HintTapImage::m_TapSprite);
        b.setting("m_TapOffSprite", &HintTapImage::m_TapOffSprite);
    }

    bool OnTap() const { return m_OnTap; }

protected:
    void onEnable() override;
    void update() override;

private:
    float m_Timer = 0.f;
    bool m_OnTap = false;
};

class AnswerJPN : public engine::Component {
    KISSA_COMPONENT(AnswerJPN, engine::Component)
protected:
    void onEnable() override;
};

}  // namespace kissa
