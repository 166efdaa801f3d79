/*
 * Exercises animation, particles, grid layout and image loading without a renderer, by stepping
 * time by hand. Most tests build an object on a host, attach the component under test and run
 * frames of a chosen length, so what should have happened by then can be worked out from the sums.
 * Clip events travel as named messages to the object that plays the clip, where a small component
 * writes them to a log. The log is declared before the host in each of these tests, so it outlives
 * the component that refers to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/Ui.h"

namespace Korvane::Ui {
namespace {

using Log = std::vector<std::string>;

// Counts the animation events that reach its object.
class EventCounter : public Engine::Component {
public:
    explicit EventCounter(Log& log) : log_(log) {}

protected:
    // The names registered here must match those given to AddEvent, since the message name is the
    // only tie between a clip and this component.
    void Awake() override {
        RegisterMessage("OnClipEnd", [this] { log_.push_back("end"); });
        RegisterMessage("OnHalf", [this] { log_.push_back("half"); });
    }

private:
    Log& log_;
};

TEST(AnimatorTest, TakesATriggerOnTheNextFrameAndFiresTheClipEventsOnFrameTime) {
    Log log;
    Engine::Host host;
    auto object = host.CreateObject("Panel");
    object->AddComponent<EventCounter>(log);
    auto animator = object->AddComponent<Animator>();
    auto fade = std::make_shared<AnimationClip>("FadeOut", 0.5f);
    fade->AddEvent({0.25f, "OnHalf"});
    fade->AddEvent({0.5f, "OnClipEnd"});
    animator->AddClip(fade);
    animator->AddState({"Idle", "", false, ""});
    // The fields are the state's name, its clip, whether it loops and the state that follows when
    // the clip ends. Idle has no clip and no follower, so it stays until a trigger moves it.
    animator->AddState({"Fading", "FadeOut", false, "Idle"});
    // Here "FadeOut" is the trigger. The clip has the same name, but the state it leads to is
    // called "Fading".
    animator->AddTransition("FadeOut", "Fading");
    animator->Rebind();

    animator->SetTrigger("FadeOut");
    EXPECT_TRUE(animator->IsTriggerSet("FadeOut"));
    // The frame that takes the trigger also advances the clip. Its time runs 0.2, 0.4, 0.6, so the
    // event at 0.25 falls in the second frame and the one at 0.5 in the third.
    host.RunFrame(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Fading");
    EXPECT_FALSE(animator->IsTriggerSet("FadeOut"));  // taken by the transition
    EXPECT_TRUE(log.empty());
    host.RunFrame(0.2f);
    EXPECT_EQ(log, (Log{"half"}));
    host.RunFrame(0.2f);
    EXPECT_EQ(log, (Log{"half", "end"}));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->ClipLength("FadeOut"), 0.5f);
    // An unknown clip has length zero and is no error, so code that waits for it would not wait at
    // all.
    EXPECT_FLOAT_EQ(animator->ClipLength("Missing"), 0.0f);
}

TEST(AnimatorTest, RecordsTriggersAndParametersAlsoWithoutAController) {
    Engine::Host host;
    auto animator = host.CreateObject("Tile")->AddComponent<Animator>();
    animator->SetTrigger("Press");
    animator->ResetTrigger("Release");
    animator->SetTrigger("Release");
    animator->ResetTrigger("Press");
    animator->SetBool("Open", true);
    animator->SetEnabled(false);
    animator->SetTrigger("Press");  // a disabled animator still takes parameters
    host.RunFrame(0.1f);
    // The history holds each SetTrigger call in order. Resets neither appear in it nor take
    // anything away, so "Press" counts twice although it was reset in between.
    EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"Press", "Release", "Press"}));
    EXPECT_EQ(animator->TriggerCount("Press"), 2);
    EXPECT_TRUE(animator->IsTriggerSet("Press"));
    EXPECT_TRUE(animator->IsTriggerSet("Release"));  // no transition took it
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("Missing"));
}

TEST(AnimatorTest, LoopsAClipAndFiresItsEventOnEveryPass) {
    Log log;
    Engine::Host host;
    auto object = host.CreateObject("Spinner");
    object->AddComponent<EventCounter>(log);
    auto animator = object->AddComponent<Animator>();
    auto spin = std::make_shared<AnimationClip>("Spin", 0.3f, true);
    spin->AddEvent({0.3f, "OnClipEnd"});
    animator->AddClip(spin);
    animator->AddState({"Spin", "Spin", true, ""});
    animator->Rebind();
    // Ten frames of 0.1 make 1.0 second, which holds three full passes of 0.3 and the start of a
    // fourth. The third pass ends at about 0.9, a whole frame before the run stops, so rounding in
    // the sums does not change the count.
    for (int i = 0; i < 10; ++i) host.RunFrame(0.1f);
    EXPECT_EQ(log.size(), 3u);
}

TEST(AnimationTest, PlaysANamedClipToItsEndAndStopsThere) {
    Log log;
    Engine::Host host;
    auto object = host.CreateObject("Chest");
    object->AddComponent<EventCounter>(log);
    auto animation = object->AddComponent<Animation>();
    auto open = std::make_shared<AnimationClip>("Open", 0.4f);
    open->AddEvent({0.4f, "OnClipEnd"});
    animation->AddClip(open);
    // Play reports an unknown clip by returning false, and nothing starts.
    EXPECT_FALSE(animation->Play("Missing"));
    ASSERT_TRUE(animation->Play("Open"));
    host.RunFrame(0.2f);
    animation->Stop();  // stopped before the end: no event
    // Had it gone on playing, the clip would have reached 0.5 here, past its event at 0.4.
    host.RunFrame(0.3f);
    EXPECT_TRUE(log.empty());
    animation->Play("Open");
    host.RunFrame(0.3f);
    host.RunFrame(0.3f);
    EXPECT_EQ(log, (Log{"end"}));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST(SkeletonGraphicTest, PlaysQueuedAnimationsOnTheirTracks) {
    Engine::Host host;
    auto graphic = host.CreateObject("Confetti")->AddComponent<SkeletonGraphic>();
    graphic->AddAnimationData("intro", 1.0f);
    graphic->AddAnimationData("loop", 2.0f);
    auto& state = graphic->AnimationState();
    state.SetAnimation(0, "intro", false);
    // A delay of zero queues the loop right behind the intro instead of replacing it, as
    // SetAnimation would.
    state.AddAnimation(0, "loop", true, 0.0f);  // after the intro's end
    state.SetAnimation(2, "intro", false);
    graphic->Update(0.5f);
    EXPECT_EQ(graphic->PoseAnimation(0), "intro");
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 0.5f);
    // Track 0 has now run 1.25 seconds: 1.0 of the intro and 0.25 of the loop. The time left over
    // is carried into the next animation and not lost.
    graphic->Update(0.75f);
    EXPECT_EQ(graphic->PoseAnimation(0), "loop");
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 0.25f);
    // The count is the highest used track plus one, so the unused track 1 is included and callers
    // must expect a null entry there.
    EXPECT_EQ(state.TrackCount(), 3);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_TRUE(state.GetCurrent(2)->IsComplete());
    EXPECT_FLOAT_EQ(graphic->PoseTime(2), 1.0f);  // held at its end
}

TEST(ParticleSystemTest, EmitsWhilePlayingAndLosesItsParticlesWhenCleared) {
    Engine::Host host;
    auto particles = host.CreateObject("Sparkles")->AddComponent<ParticleSystem>();
    particles->Play();
    host.RunFrame(0.5f);
    // No emission rate is set in this test, so the five particles in half a second rest on the
    // component's default.
    EXPECT_EQ(particles->ParticleCount(), 5);
    particles->Stop();
    host.RunFrame(0.1f);
    EXPECT_FALSE(particles->IsPlaying());
    // Stopping ends the emission but lets living particles remain; Clear is what removes them.
    EXPECT_GT(particles->ParticleCount(), 0);
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_EQ(particles->Plays(), 1);
}

TEST(LayoutTest, PlacesChildrenOnAGridInTheirOrder) {
    Engine::Host host;
    auto grid = host.CreateObject("Grid");
    grid->Transform().Place({0, 0}, {420, 420});
    grid->Transform().SetPivot({0, 0});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 100});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
    std::vector<std::shared_ptr<Engine::GameObject>> cells;
    for (int i = 0; i < 16; ++i) cells.push_back(grid->CreateChild("Cell" + std::to_string(i)));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // Adding children and changing the layout settings did not count as rebuilds; only the forced
    // one did.
    EXPECT_EQ(grid->Transform().LayoutRebuilds(), 1);
    const auto first = EventSystem::ScreenCenter(*cells[0]);
    const auto sixth = EventSystem::ScreenCenter(*cells[5]);
    EXPECT_FLOAT_EQ(first.x, 50);
    // Rows fill from the top. The first cell's centre lies 50 below the top edge at 420, which
    // gives 370. The sixth cell is in the second column and second row, so it is one step of 110
    // further each way: x is 50 + 110 and y is 370 - 110.
    EXPECT_FLOAT_EQ(first.y, 370);
    EXPECT_FLOAT_EQ(sixth.x, 160);
    EXPECT_FLOAT_EQ(sixth.y, 260);
}

TEST(TextureTest, ReadsTheSizeOfPngAndJpegBytesAndRefusesOthers) {
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                            'I',  'H', 'D', 'R', 0,    0,    1,    0x2c, 0, 0, 0, 0x64};
    const std::vector<unsigned char> jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0, 0xff, 0xc0, 0, 11, 8, 0, 48, 0, 64};
    const std::vector<unsigned char> junk = {1, 2, 3};
    const std::vector<unsigned char> cut = {0xff, 0xd8, 0xff, 0xc0, 0, 11, 8};
    Texture2D texture;
    ASSERT_TRUE(texture.LoadImage(png));
    EXPECT_EQ(texture.Width(), 300);
    EXPECT_EQ(texture.Height(), 100);
    ASSERT_TRUE(texture.LoadImage(jpeg));
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_EQ(texture.Height(), 48);
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_FALSE(texture.LoadImage(cut));
    // A refused image leaves the texture as it was, so the width is still the one from the last
    // successful load.
    EXPECT_EQ(texture.Width(), 64);
}

}  // namespace
}  // namespace Korvane::Ui
