/*
 * Holds process-wide settings behind plain getters and setters, with defaults that stand until a
 * setter runs. Nothing is locked.
 */
#include "engine/platform/platform.h"

namespace engine {

namespace {
bool g_debug = false;
bool g_editor = false;
bool g_multiTouch = true;
int g_releases = 0;

// Built on first use, so static initialisers in other files can already call it.
std::string& platformNameSlot() {
    static std::string name = "Linux";
    return name;
}
}  // namespace

bool isDebugBuild() {
    return g_debug;
}
void setDebugBuild(bool on) {
    g_debug = on;
}
bool isEditor() {
    return g_editor;
}
void setEditor(bool on) {
    g_editor = on;
}
const std::string& platformName() {
    return platformNameSlot();
}
void setPlatformName(std::string name) {
    platformNameSlot() = std::move(name);
}
bool multiTouchEnabled() {
    return g_multiTouch;
}
void setMultiTouchEnabled(bool on) {
    g_multiTouch = on;
}

// Frees nothing itself; it only counts the requests.
void releaseUnusedResources() {
    ++g_releases;
}
int releaseUnusedResourcesCount() {
    return g_releases;
}

}  // namespace engine
