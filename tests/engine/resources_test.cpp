/*
 * Checks the JSON content path from file to live objects, for Resources (templates, scenes, data
 * sheets) and for the validator that reads the same folders. Two probe components supply settings
 * of many kinds, and one logs its awake and start calls to a shared list, so tests can tell when
 * objects were built as well as what was built. Good content must load without a log line; bad
 * content must build nothing and name the file and the JSON path. The last groups write their own
 * folders of faulty or huge content and remove them at the end.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "engine/resources/json_path.h"
#include "engine/resources/validator.h"
#include "engine/scene/class_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The fixture folders are fixed at build time from the source path, so the tests do not depend on
// the working directory but do need the source tree.
const std::string kGood = KISSA_SOURCE_DIR "/tests/fixtures/resources/good";
const std::string kBroken = KISSA_SOURCE_DIR "/tests/fixtures/resources/broken";

// Filled by the awake and start hooks of ResTestProbe, whichever world its object is in. The
// fixture clears it, since the list lives as long as the process.
std::vector<std::string>& events() {
    static std::vector<std::string> v;
    return v;
}

// One field for each kind of setting the loader has to decode: numbers, text, references to
// objects, assets and templates, a colour and a vector.
class ResTestProbe : public Component {
    KISSA_COMPONENT(ResTestProbe, Component)
public:
    int m_Number = 0;
    float m_Speed = 0.f;
    bool m_Flag = false;
    std::string m_Label;
    ObjectRef m_Target;
    std::vector<ObjectRef> m_Targets;
    SpriteRef m_Icon;
    TemplateRef m_Next;
    ClipRef m_Clip;
    Color32 m_Color;
    glm::vec3 m_Offset{0.f};
    int pokes = 0;

    // The strings are the keys used in the JSON fixtures. A key not bound here is reported as an
    // unknown setting, so renaming one breaks the fixtures and the expected messages.
    static void bind(Binder<ResTestProbe>& b) {
        b.setting("m_Number", &ResTestProbe::m_Number);
        b.setting("m_Speed", &ResTestProbe::m_Speed);
        b.setting("m_Flag", &ResTestProbe::m_Flag);
        b.setting("m_Label", &ResTestProbe::m_Label);
        b.setting("m_Target", &ResTestProbe::m_Target);
        b.setting("m_Targets", &ResTestProbe::m_Targets);
        b.setting("m_Icon", &ResTestProbe::m_Icon);
        b.setting("m_Next", &ResTestProbe::m_Next);
        b.setting("m_Clip", &ResTestProbe::m_Clip);
        b.setting("m_Color", &ResTestProbe::m_Color);
        b.setting("m_Offset", &ResTestProbe::m_Offset);
        b.message("Poke", &ResTestProbe::Poke);
    }
    void Poke() { ++pokes; }

protected:
    // awake runs when the object is made and start on a later frame; the object's name in each
    // entry shows the order between objects.
    void awake() override { events().push_back("awake " + gameObject()->name()); }
    void start() override { events().push_back("start " + gameObject()->name()); }
};
KISSA_REGISTER(ResTestProbe)

class ResTestOther : public Component {
    KISSA_COMPONENT(ResTestOther, Component)
public:
    ComponentRef<ResTestProbe> m_Peer;
    static void bind(Binder<ResTestOther>& b) {
        b.setting("m_Peer", &ResTestOther::m_Peer);
        b.message("Knock", &ResTestOther::Knock);
    }
    // The body is empty because only the binding matters: it makes "Knock" a message that some
    // class answers, which the validator tests rely on for their warning.
    void Knock(int) {}
};
KISSA_REGISTER(ResTestOther)

struct ResTestCameraRow {
    int screenNo = 0;
    glm::vec3 position{0.f};
    glm::vec3 rotation{0.f};
    float fov = 0.f;
    // Each name is a column key of a sheet row. A field that fails to decode is logged and the
    // remaining fields of the row are still read.
    static void fields(RecordBinder<ResTestCameraRow>& b) {
        b.field("screenNo", &ResTestCameraRow::screenNo);
        b.field("position", &ResTestCameraRow::position);
        b.field("rotation", &ResTestCameraRow::rotation);
        b.field("fov", &ResTestCameraRow::fov);
    }
};

// Compares each axis within 0.0001, because positions and angles that went through a rotation are
// not exact.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        events().clear();
        // Done for each test, because the Resources service is taken from the fixture's own world.
        // Tests of faulty content switch the root themselves.
        res().setRoot(kGood);
    }
    Resources& res() { return world.service<Resources>(); }
    World world;
};

TEST_F(ResourcesTest, NestedTemplateBuildsTreeSettingsAndPerCopyReferences) {
    // Two copies of one template, so that the loop below can prove that references inside a copy
    // point at that copy and not at its twin or at the template.
    SceneObject* a = res().instantiate("Tmpl/Shelf");
    SceneObject* b = res().instantiate("Tmpl/Shelf");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Shelf");
    EXPECT_EQ(a->tag(), "ResTestTag");
    ASSERT_EQ(a->childCount(), 3u);
    EXPECT_EQ(a->child(0)->name(), "BoxA");
    EXPECT_EQ(a->child(1)->name(), "BoxB");
    EXPECT_EQ(a->child(2)->name(), "Label");
    // BoxB is switched off by the file, and find still returns it.
    EXPECT_FALSE(a->find("BoxB")->activeSelf());
    EXPECT_TRUE(a->find("BoxA/Lid")->activeInHierarchy());

    // The embed's position replaces the template's; the rest keeps the template's placement.
    EXPECT_TRUE(near(a->find("BoxA")->transform().localPosition(), {1, 0, 0}));
    EXPECT_TRUE(near(a->find("BoxB")->transform().localPosition(), {0, 0, 5}));
    EXPECT_TRUE(near(a->find("BoxA/Lid")->transform().position(), {10, 2, -2}));  // yaw 90, scale 2
    const RectData* rd = a->find("Label")->transform().rectDataIf();
    // Guards the reads below: an object without rectangle data gives null here.
    ASSERT_TRUE(rd);
    EXPECT_EQ(rd->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(rd->sizeDelta, glm::vec2(-10, -10));
    EXPECT_EQ(rd->anchoredPosition, glm::vec2(0, 5));

    auto* p = a->getComponent<ResTestProbe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_Number, 3);
    EXPECT_FLOAT_EQ(p->m_Speed, 1.5f);
    EXPECT_TRUE(p->m_Flag);
    EXPECT_EQ(p->m_Label, "shelf");
    EXPECT_EQ(p->m_Icon.path, "Pics/icon");
    EXPECT_EQ(p->m_Next.path, "Tmpl/Box");
    EXPECT_EQ(p->m_Clip.path, "Sound/tap");
    EXPECT_EQ(p->m_Color, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(p->m_Offset, glm::vec3(1, 2, 3));

    // The same checks for both copies: each reference is compared with an object looked up under
    // its own root.
    for (SceneObject* root : {a, b}) {
        auto* rp = root->getComponent<ResTestProbe>();
        EXPECT_EQ(rp->m_Target.get(), root->find("BoxA/Lid"));
        ASSERT_EQ(rp->m_Targets.size(), 2u);
        EXPECT_EQ(rp->m_Targets[0].get(), root->find("BoxB"));
        EXPECT_EQ(rp->m_Targets[1].get(), root);
        // Inside the embed, "Lid" is relative to the embedded root; the outer file's "BoxA" to Shelf.
        SceneObject* boxA = root->find("BoxA");
        EXPECT_EQ(boxA->getComponent<ResTestProbe>()->m_Target.get(), root->find("BoxA/Lid"));
        EXPECT_EQ(boxA->getComponent<ResTestProbe>()->m_Number, 7);
        // A component reference resolves to the component itself, here the probe inside the same
        // embedded box.
        EXPECT_EQ(boxA->getComponent<ResTestOther>()->m_Peer.get(), boxA->getComponent<ResTestProbe>());
        EXPECT_FALSE(root->find("BoxB")->getComponent<ResTestOther>()->enabled());
    }
    EXPECT_NE(a->find("BoxA/Lid"), b->find("BoxA/Lid"));
    // A correct template must load without a single log line, warnings included.
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ResourcesTest, InstantiateAtPlacementUnderParentAndCreationHooksRunAtOnce) {
    SceneObject* holder = world.createObject("Holder");
    // Moves the parent off the origin to show which space the placement is in. The box must end at
    // world (3, 4, 5), so its local height is 4 - 10 = -6; a placement read as local would end at
    // (3, 14, 5).
    holder->transform().setLocalPosition({0, 10, 0});
    SceneObject* box = res().instantiate("Tmpl/Box", {3, 4, 5}, quatFromEuler({0, 90, 0}), holder);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), holder);
    EXPECT_TRUE(near(box->transform().position(), {3, 4, 5}));
    EXPECT_TRUE(near(box->transform().eulerAngles(), {0, 90, 0}));
    // awake has run before instantiate returns, while start waits for the next frame.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake Box"}));
    world.frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"awake Box", "start Box"}));
}

TEST_F(ResourcesTest, ContentErrorsNameFileAndPathAndTheTemplateDoesNotLoad) {
    // Each file in this folder has its own fault. Case.path is the template to load and
    // Case.fragment the text the log must contain.
    res().setRoot(kBroken);
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"BadJson", "broken/BadJson.json: malformed JSON: parse error at line 1, column 30"},
        {"UnknownType",
         "broken/UnknownType.json: /components/0/type: unknown component type \"ResTestNoSuchClass\""},
        {"UnknownSetting",
         "broken/UnknownSetting.json: /components/0/m_Nope: unknown setting \"m_Nope\" of ResTestProbe"},
        {"WrongType", "broken/WrongType.json: /children/1/components/0/m_Number: expected int, got string"},
        {"MissingInclude", "broken/MissingInclude.json: /children/0/template: no template \"Nope/Gone\""},
        {"UnknownKey", "broken/UnknownKey.json: /colour: unknown key \"colour\""},
        {"CycleA", "template include cycle: CycleA -> CycleB -> CycleA"},
        {"BadObjectRef", "broken/BadObjectRef.json: /components/0/m_Target: no object \"NoChild\""},
        {"MissingSprite", "broken/MissingSprite.json: /components/0/m_Icon: no sprite \"Pics/none\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so a message left by an earlier file cannot satisfy a later
        // check.
        Log::clear();
        EXPECT_EQ(res().instantiate(c.path), nullptr);
        EXPECT_TRUE(Log::contains(c.fragment));
        EXPECT_TRUE(Log::contains(std::string("template \"") + c.path + "\" failed to load"));
    }
    // Nothing half-built may remain. In WrongType the fault is in the second child, yet neither
    // the root nor the first child exists afterwards and no awake has run.
    EXPECT_TRUE(world.roots().empty());
    EXPECT_TRUE(events().empty());
}

TEST_F(ResourcesTest, MissingOrUnsafePathGivesNullAndALogLine) {
    // The second path leads to a template that exists, but it leaves the root folder on the way,
    // so it is treated exactly like a missing one.
    for (const char* path : {"Tmpl/Nowhere", "../good/Tmpl/Box", ""}) {
        SCOPED_TRACE(path);
        Log::clear();
        EXPECT_EQ(res().instantiate(path), nullptr);
        EXPECT_TRUE(Log::contains(std::string("no template \"") + path + "\""));
    }
    EXPECT_TRUE(res().spriteExists("Pics/icon"));
    // The resource name has no extension; the lookup returns the full file path, or an empty
    // string when there is no such file.
    EXPECT_EQ(res().spriteFile("Pics/icon"), kGood + "/Pics/icon.png");
    EXPECT_EQ(res().spriteFile("Pics/none"), "");
    EXPECT_EQ(res().clipFile("Sound/tap"), kGood + "/Sound/tap.ogg");
    EXPECT_FALSE(res().clipExists("Sound/none"));
}

TEST_F(ResourcesTest, SceneLoadKeepsPersistentObjectsAndAwakesAllBeforeAnyStart) {
    SceneObject* kept = world.createObject("Kept");
    world.dontDestroyOnLoad(kept);
    // A handle is used because the object is about to be destroyed: it turns false, where a plain
    // pointer would dangle.
    ObjectHandle old = world.createObject("Old")->handle();

    ASSERT_TRUE(res().loadScene("Main"));
    EXPECT_FALSE(old);
    EXPECT_EQ(world.find("Kept"), kept);
    ASSERT_TRUE(world.find("Manager"));
    ASSERT_TRUE(world.find("SceneBox/Lid"));
    EXPECT_EQ(res().activeScene(), "Main");
    // Checked before any frame has run: both objects are awake and neither has started. The starts
    // follow in the same order on the first frame.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake Manager", "awake SceneBox"}));
    world.frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"awake Manager", "awake SceneBox", "start Manager",
                                                  "start SceneBox"}));

    // A scene that cannot load leaves the current one in place.
    EXPECT_FALSE(res().loadScene("NoSuchScene"));
    EXPECT_TRUE(Log::contains("no scene \"NoSuchScene\""));
    EXPECT_TRUE(world.find("Manager"));
}

TEST_F(ResourcesTest, SceneLoadDuringAFrameWaitsForTheEndOfTheFrame) {
    SceneObject* caller = world.createObject("Caller");
    ObjectHandle h = caller->handle();
    bool aliveAfterCall = false;
    // The hook runs inside the frame, which is the situation under test: the load is requested
    // while an object's own code could still be running.
    int hook = world.addPhaseHook(Phase::Update, [&] {
        // Once the caller is gone the hook does nothing, so it cannot request the scene a second
        // time.
        if (!h) return;
        res().loadScene("Main");
        aliveAfterCall = bool(h);  // the caller's handler may go on using its object
    });
    world.frames(1);
    // The hook refers to local variables of this test, so it is removed as soon as the frame is
    // over.
    world.removePhaseHook(hook);
    EXPECT_TRUE(aliveAfterCall);
    // By the end of the frame the old scene is gone and the new one is in place, although the
    // caller was still alive just after the request.
    EXPECT_FALSE(h);
    EXPECT_TRUE(world.find("Manager"));
}

TEST_F(ResourcesTest, AsyncSceneLoadReportsProgressThenActivatesOnTheNextFrame) {
    world.createObject("Boot");
    auto op = res().loadSceneAsync("Main");
    std::vector<float> progress{op->progress()};
    std::vector<bool> done{op->isDone()};
    // Must be set before the first frame, or the scene would activate as soon as loading reached
    // 0.9.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) {
        world.frames(1);
        progress.push_back(op->progress());
        done.push_back(op->isDone());
    }
    EXPECT_TRUE(world.find("Boot"));  // held at 0.9 while activation is not allowed
    op->allowSceneActivation = true;
    world.frames(1);
    progress.push_back(op->progress());
    done.push_back(op->isDone());
    // The first value is read before any frame. Three frames add 0.3 each, two more are held at
    // 0.9, and the frame after permission is given ends at 1: seven readings.
    const std::vector<float> wantProgress{0.f, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 1.f};
    ASSERT_EQ(progress.size(), wantProgress.size());
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], wantProgress[i], 1e-5f) << i;
    // isDone stays false while the load is held at 0.9; only activation makes it true.
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_FALSE(world.find("Boot"));
    EXPECT_TRUE(world.find("Manager"));
    // Activated at the start of the frame: its starts ran in that same frame, after every awake.
    EXPECT_EQ(events(), (std::vector<std::string>{"awake Manager", "awake SceneBox", "start Manager",
                                                  "start SceneBox"}));

    auto bad = res().loadSceneAsync("NoSuchScene");
    world.frames(1);
    // A failed load also counts as done, so code that waits for isDone does not wait for ever;
    // failed() tells the two apart. The current scene stays.
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->failed());
    EXPECT_TRUE(world.find("Manager"));
}

TEST_F(ResourcesTest, SheetRowsDecodeAndBadFieldsAreLoggedWithFileAndPath) {
    auto rows = res().sheetRows<ResTestCameraRow>("Data/CameraPos");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].screenNo, 101);
    EXPECT_EQ(rows[1].position, glm::vec3(1, 1.5f, -3));
    EXPECT_EQ(rows[1].rotation, glm::vec3(10, 90, 0));
    EXPECT_FLOAT_EQ(rows[1].fov, 45.5f);
    ASSERT_TRUE(res().sheet("Data/CameraPos"));
    // sheet() gives the JSON as read, while sheetRows() decodes the row list inside it.
    EXPECT_EQ((*res().sheet("Data/CameraPos"))["sheets"][0]["name"], "RoomCameraPos");

    // The same world continues with another root; the rows asked for next come from the new
    // folder.
    res().setRoot(kBroken);
    rows = res().sheetRows<ResTestCameraRow>("Data/BadRows");
    ASSERT_EQ(rows.size(), 3u);  // the bad row keeps its place
    EXPECT_EQ(rows[2].screenNo, 102);
    // This is the row whose screenNo is bad, and its fov was still decoded.
    EXPECT_FLOAT_EQ(rows[1].fov, 30.f);
    EXPECT_TRUE(
        Log::contains("broken/Data/BadRows.json: /sheets/0/list/1/screenNo: expected int, got string"));
    // Two different failures: a file of the wrong shape gives no rows, and a missing sheet gives a
    // null pointer. Each leaves a log line.
    EXPECT_TRUE(res().sheetRows<ResTestCameraRow>("Data/BadShape").empty());
    EXPECT_TRUE(Log::contains("broken/Data/BadShape.json: /sheets: expected a non-empty array"));
    EXPECT_EQ(res().sheet("Data/Missing"), nullptr);
    EXPECT_TRUE(Log::contains("no data sheet \"Data/Missing\""));
}

TEST(ResourcesValidator, BrokenFolderFailsWithEveryErrorAndGoodFolderPasses) {
    Report broken;
    // The result is 1 when there are errors. The run goes on after the first one, which is why
    // faults from templates, scenes, sheets and buttons can all be found in one report.
    EXPECT_EQ(validateContent(kBroken, broken), 1);
    for (const char* fragment : {
             "BadJson.json: malformed JSON",
             "UnknownType.json: /components/0/type: unknown component type",
             "WrongType.json: /children/1/components/0/m_Number: expected int, got string",
             "CycleB.json: /children/0/template: template include cycle",
             "Scenes/Bad.json: /roots/0/nmae: unknown key",
             "Data/BadShape.json: /sheets: expected a non-empty array",
             "Ui/Buttons.json: /components/1/onClick/0/message: no component class answers message "
             "\"ResTestNobodyAnswers\"",
             "Ui/Buttons.json: /components/1/onClick/2/target: no object \"Missing\"",
         })
        EXPECT_TRUE(broken.hasError(fragment)) << fragment;
    // Answered by some class, but not by anything on the button's own object: only a warning.
    ASSERT_EQ(broken.warnings().size(), 1u);
    // Another class does answer "Knock", so the name is not an error in itself.
    EXPECT_NE(broken.warnings()[0].find("onClick/1/message: message \"Knock\" is answered by no component"),
              std::string::npos);

    std::ostringstream out, err;
    // 0 means the folder passed. The summary counts are tied to the files in the good fixture
    // folder, so adding a file there changes this text.
    EXPECT_EQ(validatorMain({kGood}, out, err), 0) << out.str();
    EXPECT_NE(out.str().find("kissa-validate: 3 templates, 1 scene, 1 data sheet, 1 other file: 0 errors"),
              std::string::npos)
        << out.str();

    // A check added by a game subsystem runs with the rest and can fail the run.
    int id = ContentChecks::add([](const ContentIndex& index, Report& r) {
        // The good folder has "Data/CameraPos" but not this name, so the check reports an error on
        // content that passed a moment ago.
        if (!index.find("Data/RoomCameraPos")) r.error(index.root() + ": no camera sheet");
    });
    Report withCheck;
    EXPECT_EQ(validateContent(kGood, withCheck), 1);
    EXPECT_TRUE(withCheck.hasError("no camera sheet"));
    // Added checks stay registered for the whole process; left in place, this one would add its
    // error to later validations.
    ContentChecks::remove(id);
}

// "A" nested n levels deep below it: {"name": "A", "children": [{"name": "x", "children": [...]}]}.
std::string nested(int n) {
    // Each step adds one object level and two JSON levels, the object and its "children" array.
    // The leaf lies n + 1 levels below "A", so nested(0) has one level and nested(59) has sixty.
    std::string open, close;
    for (int i = 0; i < n; ++i) {
        open += R"({"name": "x", "children": [)";
        close += "]}";
    }
    return R"({"name": "A", "children": [)" + open + R"({"name": "leaf"})" + close + "]}";
}

// Content a careless writer could save: each file is one error naming the file and the JSON
// path, for the validator and for the game's own loader alike; neither stops.
TEST(ResourcesBadInput, EachBadFileIsOneErrorWithItsPath) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kissa-bad-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Tmpl");
    fs::create_directories(dir / "Other");
    auto write = [&](const std::string& rel, const std::string& text) {
        // Binary mode keeps the bytes as given, and the temporary stream closes the file before
        // the next statement reads it.
        std::ofstream(dir / rel, std::ios::binary) << text;
    };
    write("Tmpl/Box.json", R"({"name": "Box"})");
    // Sixty levels, within the limit of 64 by itself. EmbedsTooDeep places it on an object that is
    // already 5 levels down, and 5 + 60 = 65 goes over.
    write("Tmpl/Sixty.json", nested(59));
    struct Case {
        const char* name;  // resource path below Tmpl/
        std::string text;
        std::string fragment;
    };
    // The numbers sit just beyond a type: 1e400 does not fit a double, 1e300 fits a double but not
    // a float, and 4294967297 and 4294967296 would wrap to 1 and 0 in 32 bits and look valid.
    // "Seventy" stays under 256 JSON levels, so the limit on object depth reports it, while "Deep"
    // goes far beyond both. The NotUtf8 text is split after \xFF because the letters "ad" would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"HugeSize", R"({"rect": {"size": [1e400, 100]}})",
         "HugeSize.json: /rect/size/0: number overflow parsing '1e400'"},
        {"HugeInList", R"({"components": [{"type": "ResTestProbe"}, {"m_Targets": ["a", -1e400]}]})",
         "HugeInList.json: /components/1/m_Targets/1: number overflow parsing '-1e400'"},
        {"HugeInt", R"({"components": [{"type": "ResTestProbe", "m_Number": 4294967297}]})",
         "HugeInt.json: /components/0/m_Number: expected int, got 4294967297"},
        {"HugeFloat", R"({"components": [{"type": "ResTestProbe", "m_Speed": 1e300}]})",
         "HugeFloat.json: /components/0/m_Speed: expected float, got 1e+300"},
        {"HugeVector", R"({"components": [{"type": "ResTestProbe", "m_Offset": [0, -1e300, 0]}]})",
         "HugeVector.json: /components/0/m_Offset/1: expected a float, got -1e+300"},
        {"HugeColour", R"({"components": [{"type": "ResTestProbe", "m_Color": [4294967296, 0, 0]}]})",
         "HugeColour.json: /components/0/m_Color/0: expected an int 0..255"},
        {"NotUtf8",
         "{\"name\": \"B\xFF"
         "ad\"}",
         "NotUtf8.json: malformed JSON: parse error at line 1, column 12"},
        {"Deep", nested(30000), "Deep.json: /children/0/children/0/"},
        {"Seventy", nested(70), "levels below the root"},
        {"EmbedsTooDeep",
         R"({"children": [{"name": "a", "children": [{"name": "b", "children": [{"name": "c",
             "children": [{"name": "d", "children": [{"name": "e", "template": "Tmpl/Sixty"}]}]}]}]}]})",
         "EmbedsTooDeep.json: /children/0/children/0/children/0/children/0/children/0/template: with "
         "\"Tmpl/Sixty\" embedded here, objects nest deeper than 64 levels below the root"},
        {"BareArray", R"([{"name": "Box"}])", "BareArray.json: /: expected an object node, got array"},
        {"OddKey", R"({"name": "K", "a/b~c": 1})", "OddKey.json: /a~1b~0c: unknown key \"a/b~c\""},
        // Every check that looks components up by type meets these too.
        {"TypeNotString", R"({"components": [{"type": 5}, {"type": ["ShikakeIroAwaseLock"]}]})",
         "TypeNotString.json: /components/0/type: expected string, got number"},
    };
    for (const Case& c : cases) write(std::string("Tmpl/") + c.name + ".json", c.text);
    // Not beside templates, but named as one by a setting: the game would fail to make it.
    write("Tmpl/NamesList.json", R"({"components": [{"type": "ResTestProbe", "m_Next": "Other/List"}]})");
    // Valid JSON of the wrong shape, outside Tmpl/. It is checked as a template only because
    // m_Next in NamesList names it, and the error must carry this file's name.
    write("Other/List.json", "[1, 2]");

    Report report;
    EXPECT_EQ(validateContent(dir.string(), report), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(report.hasError(c.fragment)) << c.fragment;
    }
    // One file contains an invalid byte; messages quote it in escaped form, so the report itself
    // must still be valid UTF-8.
    for (const std::string& e : report.errors()) EXPECT_TRUE(isUtf8(e)) << e;
    // Column 12 is the bad byte: {"name": "B takes up the first eleven.
    EXPECT_TRUE(
        report.hasError("NotUtf8.json: malformed JSON: parse error at line 1, column 12: syntax error while "
                        "parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"B\\xFF'"));
    EXPECT_TRUE(
        report.hasError("Deep.json: /children/0/children/0/children/0/children/0/children/0/children/0/"));
    EXPECT_TRUE(report.hasError("arrays and objects nest deeper than 256 levels"));
    EXPECT_TRUE(report.hasError("Other/List.json: /: expected an object node, got array"));

    World world;
    Resources& res = world.service<Resources>();
    res.setRoot(dir.string());
    // Proves that Sixty loads alone, so the failure of EmbedsTooDeep comes from the embedding.
    ASSERT_NE(res.instantiate("Tmpl/Sixty"), nullptr);  // the deepest a template may be
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        EXPECT_EQ(res.instantiate(std::string("Tmpl/") + c.name), nullptr);
        // The same fragments were looked for in the validator's report, so both readers must word
        // and locate an error alike.
        EXPECT_TRUE(Log::contains(c.fragment)) << c.fragment;
    }
    fs::remove_all(dir);
}

// Loading, unloading and ending a world cost time in proportion to the objects: a scene of
// 100,000 roots took seconds to go when each root left the root list on its own.
TEST(ResourcesBadInput, AHugeSceneLoadsAndGoesInLinearTime) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kissa-huge-scene-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Scenes");
    constexpr int kRoots = 100000;
    {
        // The enclosing block ends the stream's life, which writes out and closes the file before
        // the world loads it.
        std::ofstream out(dir / "Scenes" / "Huge.json");
        out << R"({"roots": [)";
        // A comma goes before each entry except the first. The names run from R0 to R99999.
        for (int i = 0; i < kRoots; ++i) out << (i ? "," : "") << R"({"name": "R)" << i << R"("})";
        out << "]}";
        std::ofstream(dir / "Scenes" / "Small.json") << R"({"roots": [{"name": "Only"}]})";
    }
    using Clock = std::chrono::steady_clock;
    // Seconds since t. The steady clock is not moved by changes to the system time.
    const auto since = [](Clock::time_point t) {
        return std::chrono::duration<double>(Clock::now() - t).count();
    };
    double load = 0, unload = 0, end = 0;
    {
        auto t = Clock::now();
        // Held by pointer so that the end of the world can be triggered and timed with reset().
        auto world = std::make_unique<World>();
        Resources& res = world->service<Resources>();
        res.setRoot(dir.string());
        ASSERT_TRUE(res.loadScene("Huge"));  // reads, compiles and makes every root
        load = since(t);
        EXPECT_EQ(world->roots().size(), size_t(kRoots));
        t = Clock::now();
        // The time includes loading the small scene, whose single root adds very little.
        ASSERT_TRUE(res.loadScene("Small"));  // unloads every root
        unload = since(t);
        EXPECT_EQ(world->roots().size(), 1u);
        // Fills the world again, untimed, so that its end has the full number of roots to take
        // down.
        ASSERT_TRUE(res.loadScene("Huge"));
        t = Clock::now();
        // res refers to a service of this world and must not be used after this line.
        world.reset();  // and the world ends with them
        end = since(t);
    }
    // Measured against the load in the same run, so a slow machine or the sanitizers do not
    // matter: taking the roots down costs less than making them (the old way: 20 times more).
    EXPECT_LT(unload, 2 * load + 0.25) << "load " << load << " s";
    // The fixed quarter second absorbs timer noise when the load is very short; with a load of 1 s
    // the limit is 2.25 s.
    EXPECT_LT(end, 2 * load + 0.25) << "load " << load << " s";
    fs::remove_all(dir);
}

TEST(ResourcesBadInput, OlderPathStepsBecomePointerSteps) {
    const struct {
        const char* path;
        const char* pointer;
    } cases[] = {
        {"/components/0.m_SaveEventNo", "/components/0/m_SaveEventNo"},
        {"/components/1/onClick[2].target", "/components/1/onClick/2/target"},
        {"/sheets/0/list/3.itemno", "/sheets/0/list/3/itemno"},
        {"/children/0/components/0", "/children/0/components/0"},
        {"/m_Name.5", "/m_Name.5"},    // not a step: no name follows the dot
        {"/m_List[x]", "/m_List[x]"},  // not an index
    };
    // ".name" and "[2]" become "/name" and "/2", and a path already in pointer form is unchanged.
    // A dot followed by a digit, or brackets without a number, belong to the key and stay.
    for (const auto& c : cases) EXPECT_EQ(toJsonPointer(c.path), c.pointer) << c.path;
    // A slash or tilde inside a key is escaped, as ~1 and ~0, so that it cannot be taken for a
    // step of the path.
    EXPECT_EQ(jsonPointer("/a", "b/c~d"), "/a/b~1c~0d");
    // The cast selects the form for array positions, here below an empty parent path.
    EXPECT_EQ(jsonPointer("", size_t(4)), "/4");
}

TEST(ResourcesValidator, ComponentListingShowsBindings) {
    std::ostringstream out, err;
    // The listing needs no content folder; it is built from the registered classes, so the
    // expected line repeats the bindings of ResTestOther.
    EXPECT_EQ(validatorMain({"--components"}, out, err), 0);
    EXPECT_NE(out.str().find("ResTestOther : Component | settings m_Peer: component | messages Knock(int)\n"),
              std::string::npos)
        << out.str();
    // Called without arguments the validator returns 2, which a script can tell from the 0 of a
    // successful run.
    EXPECT_EQ(validatorMain({}, out, err), 2);
}

}  // namespace
}  // namespace engine
