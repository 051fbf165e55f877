#pragma once
// Facts about the running build and device. They are runtime settings (the app
// sets them at start-up from its options), so one binary can run either way.
#include <string>

namespace engine {

// The debug build shows the debug menu and cheats.
bool isDebugBuild();
void setDebugBuild(bool on);

// Running inside the editor tools rather than as the game.
bool isEditor();
void setEditor(bool on);

// "Linux" by default; the app may present itself as another platform to test store links.
const std::string& platformName();
void setPlatformName(std::string name);

// Multi-touch input; the game switches it off so a second finger cannot tap twice.
bool multiTouchEnabled();
void setMultiTouchEnabled(bool on);

// Asks the backend to drop pictures and sounds nothing uses. Nothing to drop headless;
// the count lets tests see that the game asked.
void releaseUnusedResources();
int releaseUnusedResourcesCount();

}  // namespace engine
