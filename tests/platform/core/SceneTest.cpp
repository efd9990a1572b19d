/*
 * Runs a small engine a frame at a time and checks the order in which a scene starts, updates,
 * destroys and draws its objects. A test puts a builder in build, Boot runs it to fill the scene,
 * and Frames or RunFrame then moves the engine on, so build must be set before Boot. The probes
 * write into one shared log, which a test compares whole or clears to look only at what follows.
 * Other tests ask the scene itself, through Find, node positions or the scene index.
 */
#include "CoreFixture.h"

#include "platform/core/Template.h"

namespace core_test {
namespace {

class SceneTest : public CoreFixture {
protected:
    std::vector<std::string> log;

    // The log and label are set once AddComponent has returned: a hook run inside that call would
    // find no log and leave no entry.
    Probe& MakeProbe(platform::Scene& target, const std::string& name, platform::SceneObject* parent = nullptr)
    {
        Probe& probe = target.CreateObject(name, parent).AddComponent<Probe>();
        probe.log = &log;
        probe.label = name;
        return probe;
    }
};

TEST_F(SceneTest, ComponentsStartInCreationOrderBeforeTheFirstFrameAndOnce)
{
    build = [this](platform::Scene& s) {
        MakeProbe(s, "a");
        MakeProbe(s, "b");
    };
    Boot();
    EXPECT_TRUE(log.empty());
    // Frames of no length bring no fixed step, so no "fixed" entry mixes with the expected ones;
    // the second frame would show a repeated start.
    engine->RunFrame(0.0);
    engine->RunFrame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:start", "b:enable", "b:start"}));
}

TEST_F(SceneTest, ActiveInHierarchyNeedsEveryAncestorAndDrivesEnableAndDisable)
{
    platform::SceneObject* root = nullptr;
    platform::SceneObject* child = nullptr;
    build = [&](platform::Scene& s) {
        root = &s.CreateObject("root");
        child = &MakeProbe(s, "child", root).Object();
    };
    Boot();
    Frames(1);
    log.clear();

    // Four calls, two entries: the child's own switch disables it, the root going off finds it
    // already disabled, its own switch back on is held up by the root, and only the root's return
    // enables it.
    child->SetActive(false);
    root->SetActive(false);
    child->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    root->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"child:disable", "child:enable"}));
}

TEST_F(SceneTest, AnObjectActivatedDuringAStartStartsInTheSameFrame)
{
    build = [this](platform::Scene& s) {
        // Switched off before its first frame, this probe logs neither enable nor disable; it
        // starts after "first" although it was made before it.
        Probe& late = MakeProbe(s, "late");
        late.Object().SetActive(false);
        Probe& first = MakeProbe(s, "first");
        first.onStart = [&late](Probe&) { late.Object().SetActive(true); };
    };
    Boot();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:enable", "first:start", "late:enable", "late:start"}));
}

TEST_F(SceneTest, DestroyedObjectsLeaveAtTheEndOfTheStageWithTheirChildren)
{
    platform::SceneObject* parent = nullptr;
    int updatesOfDoomed = 0;
    build = [&](platform::Scene& s) {
        Probe& killer = MakeProbe(s, "killer");
        parent = &MakeProbe(s, "parent").Object();
        Probe& child = MakeProbe(s, "child", parent);
        child.onUpdate = [&](Probe&) { ++updatesOfDoomed; };
        // The exchange empties parent as it is used, so Destroy is called once and later updates
        // of the killer do nothing.
        killer.onUpdate = [&s, &parent](Probe&) {
            if (parent)
                s.Destroy(*std::exchange(parent, nullptr));
        };
    };
    Boot();
    Frames(1);
    // The child was marked before its turn in the same stage; it still exists until the stage ends.
    EXPECT_EQ(updatesOfDoomed, 1);
    EXPECT_EQ(scene().Find("parent"), nullptr);
    EXPECT_EQ(scene().Find("child"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "child:destroy"), log.end());
    // The count stays at 1 over two more frames, so the child is really gone from the update pass
    // and not merely from Find.
    Frames(2);
    EXPECT_EQ(updatesOfDoomed, 1);
}

// An Update that shows or hides others: those after it in creation order follow the change in the same
// pass, the one before it and the one made during the pass only from the next.
TEST_F(SceneTest, AnUpdateThatShowsOrHidesOthersIsFollowedInTheSamePassByThoseAfterIt)
{
    std::vector<std::string> updates;
    std::vector<Probe*> probes;
    bool switchNow = false;
    build = [&](platform::Scene& s) {
        // Each lambda copies the pointer name, which points at a literal and so stays good after
        // the loop and the builder have ended.
        for (const char* name : {"early", "switch", "late", "doomed"}) {
            probes.push_back(&MakeProbe(s, name));
            probes.back()->onUpdate = [&updates, name](Probe&) { updates.push_back(name); };
        }
        probes[1]->onUpdate = [&](Probe&) {
            updates.push_back("switch");
            // The exchange makes the switch a single event: in later frames this probe only notes
            // its own update.
            if (!std::exchange(switchNow, false))
                return;
            probes[0]->Object().SetActive(true);
            probes[2]->SetEnabled(true);
            probes[3]->Object().SetActive(false);
            Probe& made = MakeProbe(s, "made");
            made.onUpdate = [&updates](Probe&) { updates.push_back("made"); };
        };
    };
    Boot();
    Frames(1);
    // One is hidden through its object and the other through the component's own flag, so both
    // ways back into the pass are tried.
    probes[0]->Object().SetActive(false);
    probes[2]->SetEnabled(false);
    updates.clear();
    switchNow = true;
    Frames(1);
    EXPECT_EQ(updates, (std::vector<std::string>{"switch", "late"}));
    updates.clear();
    Frames(1);
    EXPECT_EQ(updates, (std::vector<std::string>{"early", "switch", "late", "made"}));
}

// Find is asked again and again by a bot or a script: each answer follows the makes, renames and
// destroys since the last one.
TEST_F(SceneTest, FindFollowsEveryMakeRenameAndDestroy)
{
    Boot();
    platform::SceneObject& first = scene().CreateObject("x");
    platform::SceneObject& second = scene().CreateObject("x");
    // Asked three times over, so that an answer kept from an earlier call is tested as well as a
    // fresh one; of two objects with one name, the one made first is found.
    for (int ask = 0; ask < 3; ++ask)
        EXPECT_EQ(scene().Find("x"), &first);
    scene().Destroy(first);
    EXPECT_EQ(scene().Find("x"), &second) << "a destroyed object is not found, even before it goes";
    EXPECT_EQ(scene().Find("x"), &second);
    second.SetName("y");
    EXPECT_EQ(scene().Find("x"), nullptr);
    EXPECT_EQ(scene().Find("y"), &second);
    platform::SceneObject& third = scene().CreateObject("x");
    EXPECT_EQ(scene().Find("x"), &third);
    EXPECT_EQ(scene().Find("x"), &third);
    // The frame lets the destroyed first object really go, and the answers must be the same after
    // it.
    Frames(1);
    EXPECT_EQ(scene().Find("x"), &third);
    EXPECT_EQ(scene().Find("y"), &second);
}

TEST_F(SceneTest, FixedStepsRunFiftyTimesASecondWhateverTheFrameRate)
{
    build = [this](platform::Scene& s) { MakeProbe(s, "p"); };
    // Two seconds at each rate are 60, 120 and 288 frames, and each must give 2 x 50 = 100 fixed
    // steps exactly, with none lost or gained to rounding.
    for (double frameRate : {30.0, 60.0, 144.0}) {
        log.clear();
        engine.reset();
        Boot();
        for (int i = 0; i < static_cast<int>(frameRate * 2); ++i)
            engine->RunFrame(1.0 / frameRate);
        EXPECT_EQ(std::count(log.begin(), log.end(), "p:fixed"), 100) << frameRate << " frames a second";
    }
}

TEST_F(SceneTest, ATemplateBuildsAFreshTreeEachTime)
{
    Boot();
    platform::Template crate([](platform::Scene& s, platform::SceneObject* parent) -> platform::SceneObject& {
        platform::SceneObject& root = s.CreateObject("Crate", parent);
        // The lid's place is relative to its crate, so its world position shows where the crate
        // was hung: (5, 0, 0) + (0, 1, 0) under the holder, and (0, 1, 0) without one.
        s.CreateObject("Lid", &root).GetNode().SetLocalPosition({0, 1, 0});
        return root;
    });
    platform::SceneObject& holder = scene().CreateObject("Holder");
    holder.GetNode().SetLocalPosition({5, 0, 0});
    platform::SceneObject& first = crate.Instantiate(scene(), &holder);
    platform::SceneObject& second = crate.Instantiate(scene());
    EXPECT_NE(&first, &second);
    EXPECT_EQ(holder.GetNode().ChildCount(), 1);
    EXPECT_EQ(first.GetNode().Child(0).Position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(second.GetNode().Child(0).Position(), glm::vec3(0, 1, 0));
}

TEST_F(SceneTest, ASceneLoadHappensAtTheEndOfTheFrame)
{
    // Both scenes are filled by this one builder; the build index in the label tells which of them
    // wrote an entry.
    build = [this](platform::Scene& s) { MakeProbe(s, "p" + std::to_string(s.BuildIndex())); };
    Boot(0);
    Frames(1);
    engine->LoadScene(1);
    EXPECT_EQ(engine->ActiveSceneIndex(), 0);
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneIndex(), 1);
    // The frame that ended with the load belongs to the old scene, so the new one has counted none
    // and its probe starts only in the next.
    EXPECT_EQ(scene().FrameCount(), 0u);
    Frames(1);
    EXPECT_EQ(log.back(), "p1:start");
}

// What a sequence changes late in a frame (the ride filling the panel's slots as it arrives) is made ready
// for the picture just before that frame is drawn; a run that draws nothing never asks.
class DrawPreparer : public platform::Component {
public:
    // Both pointers are borrowed from the test and must be set before the first drawn frame,
    // because BeforeDraw reads them unchecked.
    std::vector<std::string>* log = nullptr;
    const int* slot = nullptr;
    using Component::StartSequence;

protected:
    void BeforeDraw() override { log->push_back("ready for slot " + std::to_string(*slot)); }
};

TEST_F(SceneTest, BeforeDrawSeesWhatTheFramesSequencesChangedAndRunsOnlyWhenTheFrameIsDrawn)
{
    int slot = 0;
    DrawPreparer* preparer = nullptr;
    build = [&](platform::Scene& s) {
        preparer = &s.CreateObject("Preparer").AddComponent<DrawPreparer>();
        preparer->log = &log;
        preparer->slot = &slot;
    };
    Boot();
    Frames(1);
    EXPECT_TRUE(log.empty()) << "headless: nothing is drawn, nothing prepared";

    engine->SetDrawer([this](platform::Scene&) { log.push_back("drawn"); });
    // The slot is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement, while the coroutine keeps its parameters. The reference still needs the test's
    // slot to outlive the sequence.
    preparer->StartSequence("Ride", [](int& filled) -> platform::Sequence {
        co_await platform::NextFrame();
        co_await platform::NextFrame(); // the second frame's sequences fill the slot, after its updates
        filled = 7;
    }(slot));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"ready for slot 0", "drawn", "ready for slot 7", "drawn"}));
    // The drawer is taken out again so that the engine keeps no callback into this test.
    engine->SetDrawer(nullptr);
}

} // namespace
} // namespace core_test
