#include "debug/test_skip_board.h"

#include "core/support/send.h"
#include "debug/stage_skip.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"

namespace kissa {

KISSA_REGISTER(TestSkipBoard)

std::array<std::string, TestSkipBoard::SKIP_BUTTON_COUNT> TestSkipBoard::ButtonLabels() {
    // What the player faces after button k: story stage k+1.
    return {"図形入力\n金平糖",
            "色合わせ\n3x3",
            "パズル④\n取得",
            "色合わせ\nプリン",
            "カフェ\nドア開く",
            "カギの\nスプーン",
            "ジグソー\nパズル",
            "屋上\nゲート",
            "冷蔵庫を\n開ける",
            "ボウルに\n材料入れる",
            "図形入力\nトランプ2x2",
            "ハンドミキサー\n組み立て",
            "ケーキの\n生地を作る",
            "オーブンに\n生地を入れる",
            "ボタン押し\n大中小",
            "オーブン\n着火",
            "ダイヤル\n時計",
            "スポンジ\nを取り出す",
            "スポンジ\nを置く",
            "数字入力\n螺旋ボール",
            "イチゴの\n取得",
            "イチゴを\n置く",
            "回転入力\nサイコロ",
            "ネコに\nケーキ",
            "ウサギに\nケーキ",
            "コアラに\nケーキ",
            "サルに\nケーキ",
            "コイン①～④\nを取得",
            "ネズミに\nケーキ",
            "コイン⑥\n取得",
            "コインを\n天秤に置く",
            "順番押し\nてんとう虫",
            "全クリア"};
}

const char* TestSkipBoard::SkipButtonMessage(int k) {
    static const auto names = [] {
        std::array<std::string, SKIP_BUTTON_COUNT> n;
        for (int i = 0; i < SKIP_BUTTON_COUNT; ++i) n[size_t(i)] = "OnSkipButton" + std::to_string(i + 1);
        return n;
    }();
    return names[size_t(k - 1)].c_str();
}

void TestSkipBoard::awake() {
    SetFunction();
    SetButtonLabels();
    ShowPage(true);
}

void TestSkipBoard::SetFunction() {
    for (int i = 0; i < SKIP_BUTTON_COUNT; ++i) funcArray[size_t(i)].iFun = [this, i] { EventProc(i + 1); };
}

void TestSkipBoard::SetButtonLabels() {
    for (int k = 1; k <= SKIP_BUTTON_COUNT; ++k) {
        const std::string path =
            std::string(k <= PAGE_SIZE ? "P1Obj" : "P2Obj") + "/SkipButton" + std::to_string(k);
        engine::SceneObject* button = gameObject()->find(path);
        if (!button) {
            engine::Log::error("TestSkipBoard: no \"" + path + "\" on " + gameObject()->path());
            continue;
        }
        const std::string& label = m_ButtonName[size_t(k - 1)];
        if (label.empty()) {
            button->setActive(false);
            continue;
        }
        engine::SceneObject* text = button->find("Text");
        engine::Text* t = text ? text->getComponent<engine::Text>() : nullptr;
        if (!t) {
            engine::Log::error("TestSkipBoard: no text at \"" + path + "/Text\" on " + gameObject()->path());
            continue;
        }
        t->setText(label);
    }
}

void TestSkipBoard::ShowPage(bool first) {
    if (engine::SceneObject* p1 = m_P1Obj.get()) p1->setActive(first);
    if (engine::SceneObject* p2 = m_P2Obj.get()) p2->setActive(!first);
}

void TestSkipBoard::OnNextP2Button() {
    ShowPage(false);
}

void TestSkipBoard::OnBackP1Button() {
    ShowPage(true);
}

void TestSkipBoard::OnButtonProc(int _buttonNo) {
    if (_buttonNo < 1 || _buttonNo > SKIP_BUTTON_COUNT) {
        engine::Log::error("TestSkipBoard: no skip button " + std::to_string(_buttonNo));
        return;
    }
    // The reset runs at once: the stages below start from an empty game.
    SendToTagRequired("ApplicationController", "DeleteDataProc");
    for (int i = 0; i < _buttonNo; ++i) funcArray[size_t(i)].iFun();
    SetGameState();
}

void TestSkipBoard::EventProc(int k) {
    if (k >= 1 && k <= STORY_STAGE_COUNT) ApplyStoryStageToGame(StoryStages()[size_t(k - 1)]);
}

void TestSkipBoard::SetGameState() {
    SaveSkippedGame();
    SendToTagRequired("UIController", "DispTitle");
    engine::world().destroy(gameObject());
}

void TestSkipBoard::OnCloseButton() {
    if (m_OnButton) return;
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
    m_OnButton = true;
    engine::ObjectHandle self = gameObject()->handle();
    auto close = [self] {
        if (engine::SceneObject* board = self.get()) engine::world().destroy(board);
    };
    engine::SceneObject* image = m_CloseImageObj.get();
    if (!image) {
        close();
        return;
    }
    engine::tweens().punchScale(image, glm::vec3(0.5f), 0.2, 1, 0.f).onComplete(close);
}

}  // namespace kissa
