// The message proof of rooms/story_content_checks.h: every tag + message that content sends
// reaches an object of that tag with a component class that answers the message.
#include <map>
#include <set>
#include <string>

#include "core/inventory/get_item_button.h"
#include "core/inventory/use_item_button.h"
#include "core/inventory/use_key_button.h"
#include "core/navigation/screen_button.h"
#include "core/navigation/screen_controller.h"
#include "core/navigation/send_message_button.h"
#include "core/props/shoji_controller.h"
#include "engine/resources/content_tree.h"
#include "engine/resources/validator.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

namespace {

using engine::Json;
using Receivers = std::map<std::string, std::set<const engine::ClassInfo*>>;

// A node's tag and component classes, with those of the template it embeds (the node's own tag wins).
void describe(const engine::ContentIndex& index, const Json& node, int depth, std::string& tag,
              std::set<const engine::ClassInfo*>& classes) {
    // The depth counts embedded templates; the limit ends the recursion when a template embeds
    // itself, directly or through others.
    if (!node.is_object() || depth > 32) return;
    // The outermost tag wins because it is read first and a tag already found is never replaced. A
    // node without one takes the tag of the nearest template down the chain that has one.
    if (tag.empty() && node.contains("tag") && node["tag"].is_string()) tag = node["tag"].get<std::string>();
    // Classes, unlike the tag, add up over the node and its templates. A component whose class is
    // not known adds nothing.
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const Json& c : *comps)
            if (const engine::ClassInfo* cls = engine::componentClass(c)) classes.insert(cls);
    if (auto t = node.find("template"); t != node.end() && t->is_string())
        if (const engine::ContentFile* f = index.find(t->get<std::string>()); f && f->parsed)
            describe(index, f->doc, depth + 1, tag, classes);
}

// Files the node's classes under its tag, then does the same for each child with a fresh tag, so a
// child never inherits its parent's. Objects that share a tag are merged into one set. Only
// children written in the node itself are walked; those of an embedded template are indexed when
// that template's own file is.
void indexNode(const engine::ContentIndex& index, const Json& node, Receivers& out) {
    if (!node.is_object()) return;
    std::string tag;
    std::set<const engine::ClassInfo*> classes;
    describe(index, node, 0, tag, classes);
    if (!tag.empty()) out[tag].insert(classes.begin(), classes.end());
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const Json& c : *ch) indexNode(index, c, out);
}

// Maps each tag to the component classes found on its objects. Templates count as well as scene
// roots, because an object created during play brings its tag from its template.
Receivers receivers(const engine::ContentIndex& index) {
    Receivers out;
    for (const engine::ContentFile& f : index.files()) {
        if (!f.parsed) continue;
        if (f.kind == engine::ContentKind::Template) indexNode(index, f.doc, out);
        if (f.kind == engine::ContentKind::Scene && f.doc.is_object())
            if (auto roots = f.doc.find("roots"); roots != f.doc.end() && roots->is_array())
                for (const Json& r : *roots) indexNode(index, r, out);
    }
    return out;
}

// Checks the messages sent by one component. It holds references only, so it must not outlive the
// strings and the map it is given; checkMessages builds one for a single call and drops it.
struct Sender {
    const engine::ContentFile& file;
    const std::string& where;
    const Receivers& tags;
    engine::Report& report;

    // Tests one message setting and stops at the first problem, so each setting gives at most one
    // error. The order goes from the general to the particular: a message named, a class that
    // answers it, a tag that exists, and last the pair of the two. The key arguments only build
    // the path shown in the report, so they must match the setting names in the content.
    void send(bool on, const char* tagKey, const std::string& tag, const char* messageKey,
              const std::string& message) {
        if (!on) return;
        const std::string at = engine::settingPath(where, messageKey);
        if (message.empty()) {
            report.error(file.file, at, "a message is sent but none is named");
            return;
        }
        // Tested before the tag, so a misspelt message is reported as such and not as a fault of
        // the objects it is sent to.
        if (!engine::someClassAnswers(message)) {
            report.error(file.file, at, "no component class answers message \"" + message + "\"");
            return;
        }
        auto it = tags.find(tag);
        if (tag.empty() || it == tags.end()) {
            // Reported at the tag's setting, unlike the other errors, since here the tag is what
            // does not match.
            report.error(file.file, engine::settingPath(where, tagKey),
                         "message \"" + message + "\" goes to tag \"" + tag + "\", which no object carries");
            return;
        }
        // One answering class is enough. If two objects share a tag and only one of them answers,
        // the message passes.
        for (const engine::ClassInfo* cls : it->second)
            if (cls->findMessage(message)) return;
        report.error(
            file.file, at,
            "message \"" + message + "\" is answered by no component on the objects tagged \"" + tag + "\"");
    }

    // Tries the component as each class that sends messages by its settings; a class that does not
    // fit decodes to nothing and is passed over. A new class of this kind needs its own branch
    // here, or its messages go unchecked.
    void component(const Json& c) {
        // Each of the six messages has its own switch and is checked only when that switch is on.
        if (auto s = engine::decodeComponent<ScreenController>(c)) {
            send(s->m_OnBackSendMessage, "m_BackSendTag", s->m_BackSendTag, "m_BackSendMessage",
                 s->m_BackSendMessage);
            send(s->m_OnMoveStartSendMessageObj, "m_OnMoveStartSendTag", s->m_OnMoveStartSendTag,
                 "m_OnMoveStartSendMessage", s->m_OnMoveStartSendMessage);
            // The room controller switch overrides the tag setting, so the check must use the tag
            // that really receives the message. An error about it still points to the tag's
            // setting.
            send(s->m_OnMoveEndSendMessageObj, "m_OnMoveEndSendTag",
                 s->m_OnMoveEndSendRC ? std::string("RoomController") : s->m_OnMoveEndSendTag,
                 "m_OnMoveEndSendMessage", s->m_OnMoveEndSendMessage);
            send(s->m_OnMoveEndSendMessageObj2, "m_OnMoveEndSendTag2", s->m_OnMoveEndSendTag2,
                 "m_OnMoveEndSendMessage2", s->m_OnMoveEndSendMessage2);
            send(s->m_OnMoveEndSendMessageObj3, "m_OnMoveEndSendTag3", s->m_OnMoveEndSendTag3,
                 "m_OnMoveEndSendMessage3", s->m_OnMoveEndSendMessage3);
            send(s->m_OnDestroySendMessageObj, "m_OnDestroySendTag", s->m_OnDestroySendTag,
                 "m_OnDestroySendMessage", s->m_OnDestroySendMessage);
        }
        if (auto b = engine::decodeComponent<ScreenButton>(c))
            send(b->m_OnSendMessage, "m_SendTag", b->m_SendTag, "m_SendMessage", b->m_SendMessage);
        // This button has no switch to turn sending off, so an empty message on it is always an
        // error.
        if (auto b = engine::decodeComponent<SendMessageButton>(c))
            send(true, "m_SendTag", b->m_OnRoomController ? std::string("RoomController") : b->m_SendTag,
                 "m_SendMessage", b->m_SendMessage);
        if (auto b = engine::decodeComponent<UseItemButton>(c))
            send(b->m_OnSendMessage, "m_SendMessageTag", b->m_SendMessageTag, "m_SendMessage",
                 b->m_SendMessage);
        if (auto b = engine::decodeComponent<GetItemButton>(c))
            send(b->m_OnSendMessage, "m_SendMessageTag", b->m_SendMessageTag, "m_SendMessage",
                 b->m_SendMessage);
        if (auto b = engine::decodeComponent<UseKeyButton>(c))
            send(b->m_OnSendMessage, "m_SendTag", b->m_SendTag, "m_SendMessage", b->m_SendMessage);
        if (auto d = engine::decodeComponent<ShojiController>(c))
            send(d->m_OnOpenSendMessage, "m_OpenSendMessageTag", d->m_OpenSendMessageTag, "m_OpenSendMessage",
                 d->m_OpenSendMessage);
        if (auto l = engine::decodeComponent<ShikakeFrame>(c))
            send(l->m_OnSendMessage, "m_SendTag", l->m_SendTag, "m_SendMessage", l->m_SendMessage);
    }
};

void checkMessages(const engine::ContentIndex& index, engine::Report& report) {
    // With only part of the content loaded, a receiver could sit in a file that is not in the
    // index and its messages would be reported wrongly, so the check then does nothing.
    if (!engine::holdsWholeGame(index)) return;
    // Built once before the walk: a sender may come earlier in the content than its receiver, so
    // every tag must be known first.
    const Receivers tags = receivers(index);
    engine::forEachComponent(
        index, [&](const engine::ContentFile& f, const Json&, const Json& c, const std::string& w) {
            Sender{f, w, tags, report}.component(c);
        });
}

// Initialising this constant is what registers the check; its value is not used.
[[maybe_unused]] const int kMessageCheck = engine::ContentChecks::add(checkMessages);

}  // namespace

}  // namespace kissa
