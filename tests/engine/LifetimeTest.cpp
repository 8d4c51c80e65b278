/*
 * Checks how long objects live and what still reaches them: destruction, scene changes, events,
 * delayed calls, routines, tweens, downloads, and settings across a restart. Witness components
 * write their calls to a log owned by the fixture, and each test steps frames and compares the log
 * with the expected order. Witnesses hold that log by reference, so the fixture ends the runtime
 * before the log goes.
 */
#include "engine/EngineFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Writes down what the engine calls.
class Witness : public Component {
public:
    Witness(Log& log, std::string name) : log(log), name(std::move(name)) {}

    void Note(const std::string& what) { log.push_back(name + ' ' + what); }
    void Ring() { Note("rings"); }

    Routine Inner()
    {
        co_await Wait(1);
        Note("inner");
    }
    Routine Outer()
    {
        // Waits for the inner routine to finish, so "inner" is logged before "outer".
        co_await Inner();
        Note("outer");
    }
    // The address is taken by value because the routine outlives the call that starts it.
    Routine Download(std::string url)
    {
        // Lives in the routine's own frame, so the condition below may refer to it across waits,
        // and ending the routine destroys the request too.
        const WebRequest request(url);
        co_await WaitUntil([&request] { return request.IsDone(); });
        Note(request.Succeeded() ? request.Body() : "failed");
    }

protected:
    Log& log;
    std::string name;
};

class LifeWitness : public Witness {
    using Witness::Witness;
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Lifetime : EngineFixture {
    Ref<Witness> Named(const char* name) { return Spawn<Witness>(log, name); }
    void TearDown() override
    {
        runtime.reset(); // its objects still write to the log
        EngineFixture::TearDown();
    }
    // A member of the derived fixture is destroyed before the base's runtime, hence the early
    // reset in TearDown.
    Log log;
};

TEST_F(Lifetime, ADestroyedObjectReadsAsAbsentFromTheEndOfTheFrame)
{
    const Ref<Witness> a = Named("a");
    a->GetNode().Destroy();
    // Destroy only takes effect when the frame ends, so the reference still holds here.
    EXPECT_TRUE(a);
    Frames();
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Ring(), AbsentObject);
}

TEST_F(Lifetime, TheOldSceneIsGoneBeforeItIsBuiltAgain)
{
    Scenes::Register("one", [this](Node& root) { root.AddChild("a").Add<LifeWitness>(log, "a"); });
    Scenes::Load("one");
    Frames();
    // A plain Witness has no lifecycle hooks, so it adds nothing to the log compared below.
    const Ref<Witness> kept = Named("kept");
    kept->GetNode().KeepAcrossScenes();
    Scenes::Load("one");
    Frames();
    EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "a disable", "a destroy", "a create",
                                 "a enable", "a start"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifetime, ARaiseCallsASnapshotAndSkipsAnOwnerDestroyedMeanwhile)
{
    Event<> event;
    const Ref<Witness> a = Named("a"), b = Named("b");
    auto doomed = std::make_unique<Witness>(log, "doomed");
    // Runs first in both raises. In the first it destroys the next owner and removes one of b's
    // two entries, yet b still rings twice, because the raise goes through the list as it stood at
    // the start. The second raise starts with one b and one a, and removing that b again comes too
    // late to silence it.
    event.Add(a.Get(), [&] {
        doomed.reset();
        event.Remove(b.Get(), &Witness::Ring);
    });
    event.Add(doomed.get(), &Witness::Ring);
    for (const Ref<Witness>& owner : {b, a, b}) event.Add(owner.Get(), &Witness::Ring);

    event.Raise();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("b rings", "a rings", "b rings"));
    event.Raise();
    EXPECT_THAT(log, ElementsAre("b rings", "a rings"));
}

TEST_F(Lifetime, CallsRoutinesAndTweensEndWithTheirOwner)
{
    for (const char* name : {"gone", "alive"}) {
        const Ref<Witness> witness = Named(name);
        // Due at 0.5 s, the routine at 1 s and the tween at 1.5 s. The first witness is destroyed
        // after 0.2 s, before any of them, so only the second one's entries may appear.
        witness->Invoke(&Witness::Ring, 0.5f);
        witness->StartRoutine(witness->Outer());
        witness->Animate(
            {1.5f}, [](float) {}, [self = witness.Get()] { self->Note("tween"); });
        if (name == std::string("gone")) witness->GetNode().DestroyAfter(0.2f);
    }
    Seconds(2);
    EXPECT_THAT(log, ElementsAre("alive rings", "alive inner", "alive outer", "alive tween"));
}

TEST_F(Lifetime, ADownloadEndsWithItsOwner)
{
    // A loopback port that takes connections and never answers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one; getsockname reads it back for the
    // address below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const Ref<Witness> a = Named("a");
    a->StartRoutine(a->Download("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))));
    Frames(3);
    EXPECT_TRUE(Web::IsBusy());
    a->GetNode().Destroy();
    Frames();
    EXPECT_FALSE(Web::IsBusy());
    // Ending the engine must not resume the routine either, which would have logged "failed".
    Restart();
    EXPECT_THAT(log, IsEmpty());
    close(listener);
}

TEST_F(Lifetime, FileAddressesReachOnlyTheServedFolderAndNeverAnswerInsideTheCall)
{
    std::filesystem::create_directory(folder.Path() / "served");
    ReplaceFile(folder.Path() / "served/deck", "cards");
    DataFolder::Write("secret", "hidden");
    Web::ServeFilesFrom(folder.Path() / "served");
    const Ref<Witness> a = Named("a");
    // The last path begins with the served folder but climbs out of it again, so it must fail like
    // the one that is plainly outside.
    for (const char* path : {"/served/deck", "/secret", "/served/../secret"})
        a->StartRoutine(a->Download("file://" + folder.Path().string() + path));
    // No frame has run yet, so an entry here would mean an answer from inside StartRoutine.
    EXPECT_THAT(log, IsEmpty());
    Frames();
    EXPECT_THAT(log, ElementsAre("a cards", "a failed", "a failed"));
}

TEST_F(Lifetime, DelayedCallsAddUpSurviveHidingAndWaitOutAPause)
{
    const Ref<Witness> a = Named("a"), b = Named("b");
    // Two calls each for the same method: they do not replace one another, and one CancelInvoke
    // drops both of b's.
    for (const Ref<Witness>& owner : {a, a, b, b}) owner->Invoke(&Witness::Ring, 0);
    b->CancelInvoke(&Witness::Ring);
    a->SetActive(false);
    // With time standing still, even a call due after 0 s has to wait; hiding a, on the other
    // hand, does not hold its calls back.
    Time::SetScale(0);
    Frames(5);
    EXPECT_THAT(log, IsEmpty());
    Time::SetScale(1);
    Frames();
    EXPECT_THAT(log, ElementsAre("a rings", "a rings"));
}

TEST_F(Lifetime, AnExceptionStopsOnlyItsHandler)
{
    const Ref<Witness> a = Named("a");
    a->After(0, [] { throw std::runtime_error("oops"); });
    a->Invoke(&Witness::Ring, 0);
    Frames();
    EXPECT_THAT(log, ElementsAre("a rings"));
    EXPECT_THAT(Boundary::Errors(), ElementsAre("oops"));
    // The error was expected, and TearDown would fail the test if it stayed.
    Boundary::ClearErrors();
}

TEST_F(Lifetime, TheLoopSleepsUntilTheNextCallButNotThroughAMotion)
{
    const Ref<Witness> a = Named("a");
    a->Invoke(&Witness::Ring, 0.4f);
    Seconds(0.1);
    // Of the 0.4 s, six frames have used 0.1 s.
    EXPECT_NEAR(runtime->engine.IdleSeconds(), 0.3, 1e-3);
    // Leaves 0.2 s until the call. The frame after it takes another sixtieth, hence the difference
    // expected below.
    runtime->engine.Sleep(0.1);
    EXPECT_EQ(runtime->engine.IdleSeconds(), 0) << "a fixed step is owed after a sleep";
    Frames();
    EXPECT_NEAR(runtime->engine.IdleSeconds(), 0.2 - 1.0 / 60, 1e-3) << "one frame after waking pays it";
    // The call is still some way off, but a running motion needs every frame, so there is no time
    // to sleep.
    a->Animate({1}, [](float) {});
    Seconds(0.1);
    EXPECT_EQ(runtime->engine.IdleSeconds(), 0);
}

TEST_F(Lifetime, SettingsSurviveARestartAndADamagedFileIsSetAside)
{
    Settings::SetString("deck", "più");
    Settings::SetInt("level", -3);
    Restart();
    EXPECT_EQ(Settings::GetString("deck"), "più");
    EXPECT_EQ(Settings::GetInt("level"), -3);
    // A text asked for as a number reads as missing, not as zero.
    EXPECT_EQ(Settings::FindInt("deck"), std::nullopt);

    // Cut off in the middle of a key, so it does not parse. Its bytes must survive under another
    // name even after a new setting is stored.
    DataFolder::Write("settings.json", "{\"deck");
    Restart();
    Settings::SetInt("level", 1);
    EXPECT_EQ(DataFolder::Read("settings.json.damaged-1"), "{\"deck");
    for (const std::string_view name : {"../x", "a/b", "a\\b", ""})
        EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
}

} // namespace
