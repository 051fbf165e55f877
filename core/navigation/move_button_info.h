#pragma once
// The arrow targets and back rules an arriving screen hands to PanelWall ("SetMoveButton").
#include <string>
#include <utility>

namespace kissa {

struct MoveButtonInfo {
    int leftNo = 0;            // 0: no left arrow
    int rightNo = 0;           // 0: no right arrow
    int backNo = 0;            // 0: no back arrow
    bool onEventBack = false;  // back goes to eventBackNo once eventNo is set
    int eventNo = 0;
    int eventBackNo = 0;
    bool onBeforeBack = false;       // back returns to where the player came from
    bool onBackSendMessage = false;  // a back tap first sends backSendMessage to backSendTag
    std::string backSendTag;
    std::string backSendMessage;

    MoveButtonInfo() = default;
    MoveButtonInfo(int _leftNo, int _rightNo, int _backNo, bool _onEventBack, int _eventNo, int _eventBackNo,
                   bool _onBeforeBack, bool _onBackSendMessage, std::string _backSendTag,
                   std::string _backSendMessage)
        : leftNo(_leftNo),
          rightNo(_rightNo),
          backNo(_backNo),
          onEventBack(_onEventBack),
          eventNo(_eventNo),
          eventBackNo(_eventBackNo),
          onBeforeBack(_onBeforeBack),
          onBackSendMessage(_onBackSendMessage),
          backSendTag(std::move(_backSendTag)),
          backSendMessage(std::move(_backSendMessage)) {}
};

}  // namespace kissa
