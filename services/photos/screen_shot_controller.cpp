/*
 * Keeps the states of the photo slots in step with the key-value store and the picture files. At
 * start-up the states are read first, then the strip is sized, then the files of open slots are
 * decoded and correct the states in memory. A capture runs from a routine at the end of the frame,
 * through a worker that encodes and writes, back to CaptureWritten, which marks and saves the slot
 * before it reports. Opening a board, unlocking and deleting finish within the call. All of them
 * share m_ThumbnailInfo, which is static and so outlives a single manager.
 */
#include "services/photos/screen_shot_controller.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "core/state/application_controller.h"
#include "core/support/get_aspect.h"
#include "engine/platform/files/data_folder.h"
#include "engine/platform/files/files.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/threads/executor.h"

namespace kissa {

KISSA_REGISTER(ScreenShotController)

namespace {

using AC = ApplicationController;

// When true, GetThumbnailInfo opens every slot without looking at the stored states.
bool AdvertsOff() {
    return engine::isDebugBuild() || AC::onDebugMode || AC::noAds;
}

void sendTo(const char* tag, const char* msg, const engine::Arg& arg = {}) {
    engine::world().sendToTag(tag, msg, arg);
}

// The rows of the strip: `rectY` pixels above the bottom edge, `height` tall, the whole width,
// opaque. Cut to what the screen holds; nullopt when nothing is left.
std::optional<engine::ImageRGBA> CutStrip(const engine::ImageRGBA& screen, float rectY, float height) {
    // Image rows run from the top, while rectY counts from the bottom, so the first row is found
    // by subtraction. On a 1080 x 1920 screen rectY 576 and height 1171.2 give y0 = 576, h = 1171
    // (the fraction is dropped) and top = 1920 - 576 - 1171 = 173.
    const int y0 = std::clamp(int(rectY), 0, screen.height);
    const int h = std::min(int(height), screen.height - y0);
    if (h <= 0) return std::nullopt;
    engine::ImageRGBA strip;
    strip.width = screen.width;
    strip.height = h;
    const size_t row = size_t(screen.width) * 4;
    const size_t top = size_t(screen.height - y0 - h);
    strip.pixels.assign(screen.pixels.begin() + long(top * row),
                        screen.pixels.begin() + long((top + size_t(h)) * row));
    // Every fourth byte from index 3 is a pixel's alpha; whatever the screen copy held there is
    // replaced.
    for (size_t i = 3; i < strip.pixels.size(); i += 4) strip.pixels[i] = 255;
    return strip;
}

}  // namespace

// Searches the world on each call and keeps nothing; null when no object carries the tag.
ScreenShotController* ScreenShotController::Find() {
    engine::SceneObject* o = engine::world().findWithTag("ScreenShotController");
    return o ? o->getComponent<ScreenShotController>() : nullptr;
}

// ---------------------------------------------------------------- rules

std::optional<ScreenShotController::SlotStates> ScreenShotController::ParseThumbnailInfo(
    std::string_view stored, std::string& why) {
    // The length is checked first, which keeps the indexing in the loop within the text.
    if (stored.size() != SLOT_COUNT) {
        why = "not four digits";
        return std::nullopt;
    }
    SlotStates states{};
    bool locked = false;
    // `locked` stays set from the first 2 on, so any later 0 or 1 is refused. "1022" passes;
    // "0202" fails at slot 2, because slot 1 was locked. On failure `why` holds the reason for the
    // log.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const char c = stored[size_t(i)];
        if (c < '0' || c > '2') {
            why = "slot " + std::to_string(i) + " is not 0, 1 or 2";
            return std::nullopt;
        }
        states[size_t(i)] = c - '0';
        if (states[size_t(i)] == CONST_LOCK) {
            locked = true;
        } else if (locked) {
            why = "slot " + std::to_string(i) + " is open after a locked one";
            return std::nullopt;
        }
    }
    return states;
}

// Adds each state to '0', so it relies on the states being single digits: {1, 0, 2, 2} becomes
// "1022", which ParseThumbnailInfo reads back.
std::string ScreenShotController::ThumbnailInfoString(const SlotStates& states) {
    std::string s;
    for (int v : states) s += char('0' + v);
    return s;
}

// Changes the states in place. Starting from 2222, successive calls give 0022, 0002 and 0000, and
// the next one returns false. Slots holding photos are not touched: 1122 becomes 1102. Taking the
// lowest locked slot keeps the open ones in front, as ParseThumbnailInfo demands.
bool ScreenShotController::UnlockSlots(SlotStates& states) {
    if (std::all_of(states.begin(), states.end(), [](int v) { return v == CONST_LOCK; })) {
        states[0] = states[1] = CONST_PIC_NASHI;
        return true;
    }
    for (int& v : states)
        if (v == CONST_LOCK) {
            v = CONST_PIC_NASHI;
            return true;
        }
    return false;
}

// The first matching shape wins, and a screen that matches none gets the 9:16 values: 1080 x 1920
// gives rectY 576 and height 1171.2. The fraction stays in the strip until CutStrip drops it.
ScreenShotController::Strip ScreenShotController::StripFor(int width, int height) {
    const GetAspect aspect(glm::ivec2(width, height));
    // Fractions of the screen height, taken as doubles so that 0.29 of 2000 is 580, not 579.99.
    auto strip = [height](int flag, double bottom, double tall) {
        return Strip{flag, float(bottom * height), float(tall * height)};
    };
    if (aspect.CheckAspect34() || aspect.CheckAspect4159()) return strip(CONST_ASPECT_34, 0.29, 0.61);
    if (aspect.CheckAspect12()) return strip(CONST_ASPECT_919, 0.28, 0.56);
    if (aspect.CheckAspect919()) return strip(CONST_ASPECT_919, 0.28, 0.56);
    return strip(CONST_ASPECT_916, 0.30, 0.61);
}

// m_ThumbnailInfo begins as zeros, so until a manager's start() has filled it this answers false.
bool ScreenShotController::CheckAllLockThumbnail() const {
    return std::all_of(m_ThumbnailInfo.begin(), m_ThumbnailInfo.end(), [](int v) { return v == CONST_LOCK; });
}

// ---------------------------------------------------------------- start-up

void ScreenShotController::start() {
    // The states must come before the pictures, since JizenLoadTextureFile skips locked slots. The
    // strip must be sized before the first capture: with m_Height still 0, CutStrip returns
    // nothing.
    GetThumbnailInfo();
    SetAspectSize();
    JizenLoadTextureFile();
}

void ScreenShotController::GetThumbnailInfo() {
    // The stored states are overwritten with "0000" here, even "1022". Photos are not lost by
    // this: JizenLoadTextureFile, next in start(), sets a slot back to 1 in memory when its file
    // decodes.
    if (AdvertsOff()) {
        m_ThumbnailInfo.fill(CONST_PIC_NASHI);
        SaveThumbnailInfo();
        return;
    }
    // Locking everything first means that each way out below, other than a good parse, leaves
    // every slot locked.
    m_ThumbnailInfo.fill(CONST_LOCK);
    engine::KeyValueStore& store = engine::store();
    if (!store.hasKey(CONST_KEY_THUMPNAIL_INFO)) return;
    const std::string stored = store.getString(CONST_KEY_THUMPNAIL_INFO, "");
    std::string why;
    if (auto states = ParseThumbnailInfo(stored, why)) {
        m_ThumbnailInfo = *states;
        return;
    }
    // Read as no key: every slot locked, nothing written; the photo files stay on disk.
    engine::Log::error("ScreenShotController: \"" + CONST_KEY_THUMPNAIL_INFO + "\" = \"" + stored +
                       "\" is damaged (" + why + "); every photo slot starts locked");
}

// Runs from start() only, so the strip and the choice of notebook template stay those of the
// screen size at start-up.
void ScreenShotController::SetAspectSize() {
    const glm::ivec2 screen = engine::screenSize();
    const Strip s = StripFor(screen.x, screen.y);
    m_AspectSizeFlag = s.aspectSizeFlag;
    m_RectY = s.rectY;
    m_Height = s.height;
}

// The files decide, not the stored digits: "1022" without ss1.png becomes 0 0 2 2 in memory, and
// "0022" with a good ss1.png becomes 1 0 2 2. Locked slots keep their state even if a file lies
// there.
void ScreenShotController::JizenLoadTextureFile() {
    if (CheckAllLockThumbnail()) return;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (m_ThumbnailInfo[size_t(i)] == CONST_LOCK) continue;
        const std::filesystem::path path = engine::dataFolder() / m_FileName[size_t(i)];
        engine::Log::info("file path = " + path.string());
        // Set to empty before the file is looked at, so that each `continue` below leaves the slot
        // empty; only a decoded picture turns it to 1.
        m_ThumbnailInfo[size_t(i)] = CONST_PIC_NASHI;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::string why = "unreadable";
        std::optional<engine::ImageRGBA> picture;
        if (auto bytes = engine::readFileBytes(path, engine::kMaxPngFileBytes))
            picture = engine::decodePngQuietly(
                std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), why);
        if (!picture) {
            engine::Log::error("ScreenShotController: photo \"" + path.string() + "\" is no picture (" + why +
                               "); its slot is empty");
            continue;
        }
        m_ScreenShotTexture[size_t(i)].set(std::move(*picture), "photo" + std::to_string(i + 1));
        m_ThumbnailInfo[size_t(i)] = CONST_PIC_ARI;
    }
    engine::Log::info("thumbnailInfo = " + std::to_string(m_ThumbnailInfo[0]) + " " +
                      std::to_string(m_ThumbnailInfo[1]) + " " + std::to_string(m_ThumbnailInfo[2]) + " " +
                      std::to_string(m_ThumbnailInfo[3]));
}

// The flush puts the change on disk at once, so a marked photo is still marked if the game is
// killed soon after.
void ScreenShotController::SaveThumbnailInfo() {
    engine::store().setString(CONST_KEY_THUMPNAIL_INFO, ThumbnailInfoString(m_ThumbnailInfo));
    engine::store().flush();
}

// ---------------------------------------------------------------- the camera button and the gate

engine::SceneObject* ScreenShotController::OpenPanel(const engine::TemplateRef& prefab, const char* what) {
    // The parent panel is looked up anew for each board. Callers must expect null, when the
    // template or the panel is lacking.
    engine::SceneObject* canvasUI = engine::world().findWithTag("CanvasUI");
    engine::SceneObject* panel = canvasUI ? canvasUI->find("PanelCanvas") : nullptr;
    if (prefab.empty() || !panel) {
        engine::Log::error(std::string("ScreenShotController: cannot open the ") + what + ": " +
                           (prefab.empty() ? "no template set" : "no \"CanvasUI/PanelCanvas\""));
        return nullptr;
    }
    engine::SceneObject* board = engine::resources().instantiate(prefab.path, panel);
    if (board) board->transform().setLocalPosition({0.f, 0.f, 0.f});
    return board;
}

void ScreenShotController::OnScreenShotButton() {
    // With every slot locked the gate board is the only thing opened, and the controls hidden
    // further down stay as they are.
    if (CheckAllLockThumbnail()) {
        if (engine::SceneObject* gate = OpenPanel(m_WatchAdsScreenShotBoardPrefab, "photo-slot gate board"))
            engine::world().sendMessage(gate, "SetTermScreenShot");
        return;
    }
    sendTo("UIController", "UnDispMenuButton");
    sendTo("PanelWall", "UnDispMoveButton");
    sendTo("ItemController", "SetActiveItemSlot", engine::Arg(false));
    const engine::TemplateRef& prefab = m_AspectSizeFlag == CONST_ASPECT_919  ? m_NoteBoard919Prefab
                                        : m_AspectSizeFlag == CONST_ASPECT_34 ? m_NoteBoard34Prefab
                                                                              : m_NoteBoard916Prefab;
    m_NoteBoardObj = engine::ObjectHandle(OpenPanel(prefab, "photo notebook"));
}

// Opens the same board as the camera button does when all slots are locked, but sends it a
// different message.
void ScreenShotController::DispWatchAdsScreenShotBoardUnlockThumbnail() {
    if (engine::SceneObject* gate = OpenPanel(m_WatchAdsScreenShotBoardPrefab, "photo-slot gate board"))
        engine::world().sendMessage(gate, "SetTermThumbnailUnlock");
}

void ScreenShotController::UnlockScreenShot() {
    // Saves only when a slot really changed; with all four open nothing is written.
    if (UnlockSlots(m_ThumbnailInfo)) SaveThumbnailInfo();
}

// ---------------------------------------------------------------- capture and delete

void ScreenShotController::CaptureScreenShot(int slot, onCaptureScreenShotComplete callback) {
    // A wrong slot gets its null callback before this returns; a valid one gets its answer later,
    // after the end of the frame.
    if (slot < 0 || slot >= SLOT_COUNT) {
        engine::Log::error("ScreenShotController: no photo slot " + std::to_string(slot));
        if (callback) callback(nullptr);
        return;
    }
    startRoutine(CoCaptureScreenShot(slot, std::move(callback)), "CoCaptureScreenShot");
}

// The slot and the callback are taken by value because the routine is suspended before it uses
// them, when the caller's own may be gone.
engine::Routine ScreenShotController::CoCaptureScreenShot(int slot, onCaptureScreenShotComplete callback) {
    // Waiting for the end of the frame lets the frame be drawn with whatever the caller has just
    // hidden or shown.
    co_await engine::endOfFrame();
    const glm::ivec2 screen = engine::screenSize();
    std::ostringstream height;
    height << m_Height;  // as "1310.4"
    engine::Log::info("CaptureScreen width = " + std::to_string(screen.x) + ", height = " + height.str());
    std::optional<engine::ImageRGBA> shot = engine::captureScreen();
    std::optional<engine::ImageRGBA> strip = shot ? CutStrip(*shot, m_RectY, m_Height) : std::nullopt;
    if (!strip) {
        CaptureWritten(slot, "the screen could not be captured", callback);
        co_return;
    }
    // Passed without a move, because the worker's lambda below still needs the pixels and takes
    // them over.
    m_CaptureScreenShotTexture.set(*strip, "capture");
    const std::filesystem::path path = engine::dataFolder() / m_FileName[size_t(slot)];
    engine::Log::info("image_path = " + path.string());
    // The slot names the picture only once the file is safely on disk.
    engine::executor().run<std::string>(
        "photo " + m_FileName[size_t(slot)],
        [picture = std::move(*strip), path](std::stop_token) -> std::string {
            // Runs on the worker, with its own picture and path and without touching the manager.
            // Any text it returns is the reason the photo was not kept.
            std::string why;
            auto png = engine::encodePngQuietly(picture.width, picture.height, picture.pixels, why, true);
            if (!png) return "encoding failed: " + why;
            const std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
            if (!engine::writeFileDurablyQuietly(path, bytes, why)) return why;
            return "";
        },
        [self = engine::Handle<ScreenShotController>(this), slot, callback](std::string failure) {
            // The manager may have been destroyed while the worker wrote. Then the slot is not
            // marked and the callback is not called, but the file remains for the next start-up to
            // find.
            if (ScreenShotController* c = self.get()) c->CaptureWritten(slot, failure, callback);
        },
        this);
}

// Both outcomes of a capture end here. On success the slot is marked and saved before the
// callback, which therefore sees the new state. The callback's pointer is to
// m_CaptureScreenShotTexture, which the next capture overwrites; the slot's entry in
// m_ScreenShotTexture is not changed here.
void ScreenShotController::CaptureWritten(int slot, const std::string& failure,
                                          const onCaptureScreenShotComplete& callback) {
    if (!failure.empty()) {
        engine::Log::error("ScreenShotController: the photo of slot " + std::to_string(slot) +
                           " was not kept: " + failure);
        if (callback) callback(nullptr);
        return;
    }
    m_ThumbnailInfo[size_t(slot)] = CONST_PIC_ARI;
    SaveThumbnailInfo();
    if (callback) callback(&m_CaptureScreenShotTexture);
}

void ScreenShotController::DeleteFile(int slot, onDeleteFileComplete callback) {
    if (slot < 0 || slot >= SLOT_COUNT) {
        engine::Log::error("ScreenShotController: no photo slot " + std::to_string(slot));
    } else {
        // The state is saved before the file goes. A stop between the two leaves a file whose slot
        // says empty, never a slot naming a missing picture.
        m_ThumbnailInfo[size_t(slot)] = CONST_PIC_NASHI;
        SaveThumbnailInfo();
        const std::filesystem::path path = engine::dataFolder() / m_FileName[size_t(slot)];
        // With an error_code the filesystem calls report failures instead of throwing. A file that
        // does not exist is no error, so deleting an empty slot logs nothing.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) std::filesystem::remove(path, ec);
        if (ec)
            engine::Log::error("ScreenShotController: cannot delete \"" + path.string() +
                               "\": " + ec.message());
    }
    // Called for a wrong slot and after a failed removal too, so it means that the call is over,
    // not that the file is gone.
    if (callback) callback();
}

}  // namespace kissa
