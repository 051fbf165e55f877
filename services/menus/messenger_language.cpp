/*
 * Turns the device's system language tag into one of three pictures through the game's own
 * language table, and switches the banner object and its picture children to match.
 */
#include "services/menus/messenger_language.h"

#include "core/state/const.h"
#include "engine/platform/language.h"
#include "engine/scene/object.h"

namespace kissa {

MessengerPicture MessengerPictureFor(std::string_view systemLanguage) {
    switch (Const::Language::fromSystemLanguage(systemLanguage)) {
        case Const::Language::JAPANESE:
            return MessengerPicture::Japanese;
        case Const::Language::KOREAN:
            return MessengerPicture::Korean;
        case Const::Language::CHINESE_SIMPLIFIED:
        case Const::Language::CHINESE_TRADITIONAL:
            return MessengerPicture::Chinese;
        default:
            return MessengerPicture::None;
    }
}

bool ShowMessengerPicture(const engine::ObjectHandle& banner, const char* japanese, const char* korean,
                          const char* chinese) {
    engine::SceneObject* b = banner.get();
    // A banner that no longer exists counts as not shown.
    if (!b) return false;
    const MessengerPicture picture = MessengerPictureFor(engine::systemLanguage());
    if (picture == MessengerPicture::None) {
        b->setActive(false);
        return false;
    }
    // The banner counts as shown from here on, even if the chosen child is not found below.
    b->setActive(true);
    const char* names[] = {japanese, korean, chinese};
    // All three pictures go off before the chosen one comes on, so one left on earlier, say the
    // Korean picture before a change to Japanese, cannot stay beside it.
    for (const char* n : names)
        if (engine::SceneObject* c = b->find(n)) c->setActive(false);
    const char* chosen = picture == MessengerPicture::Japanese ? japanese
                         : picture == MessengerPicture::Korean ? korean
                                                               : chinese;
    if (engine::SceneObject* c = b->find(chosen)) c->setActive(true);
    return true;
}

}  // namespace kissa
