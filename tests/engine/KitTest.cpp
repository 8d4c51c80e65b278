/*
 * Checks the interface kit by building real controls on a canvas, pushing touches and keys into
 * the input queue, and stepping frames until they take effect. The fixture gives each test an
 * empty column to build in and a log that the controls' handlers write to, so most tests compare
 * the order of events as well as their content. Layout and drawing tests compare positions and
 * sprite regions with numbers worked out from the 450-wide screen.
 */
#include "engine/ui/Kit.h"
#include "engine/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Kit : EngineFixture {
    void SetUp() override
    {
        EngineFixture::SetUp();
        page = ui::Column(ui::MakeCanvas(Scenes::Root().AddChild("canvas"), 0));
    }

    void Drag(Vec2 from, Vec2 to)
    {
        // The whole gesture is queued before any frame runs, so the frames must come last: until
        // then no control has answered the touch.
        Input::Push(Touch{Touch::Phase::Began, from});
        Input::Push(Touch{Touch::Phase::Moved, to});
        Input::Push(Touch{Touch::Phase::Ended, to});
        Frames(3);
    }

    void Tap(const Ref<ui::Box>& box)
    {
        // A frame first, so that a box added just before has its place when its rectangle is read.
        Frames();
        Drag(box->WindowRect().Center(), box->WindowRect().Center());
    }

    ui::Piece<ui::Box> page;
    std::vector<std::string> log;
};

TEST_F(Kit, ARowSharesItsRoomAndTextGivesWay)
{
    // The row is 450 wide less 20 of padding on either side, so 410. The fixed 100 and two gaps of
    // 10 leave 290, which the two growing texts share as 145 each. The first of them starts at 20
    // + 100 + 10 = 130.
    const auto row = ui::Row(page, 10).Padding(20);
    ui::Stack(row).Size(100, 30);
    const auto wrapped = ui::Text(row, theme::body, "one two three four five six seven eight nine").Grow();
    const auto cut = ui::Text(row, theme::body, std::string(80, 'W')).Grow().Ellipsis();
    const auto spilling = ui::Text(page, theme::body, std::string(200, 'W')).OneLine();
    Frames();
    EXPECT_NEAR(wrapped->WindowRect().x, 130, 0.01);
    EXPECT_NEAR(cut->Size().x, 145, 0.01);
    // Taller than two font sizes means that the words wrapped instead of running on.
    EXPECT_GT(wrapped->Size().y, 2 * theme::body.size);
    EXPECT_FALSE(wrapped->Overflows() || cut->Overflows());
    EXPECT_TRUE(spilling->Overflows());
}

TEST_F(Kit, MarkupCountsOnlyWhereItIsAskedFor)
{
    const char* text = "<size=40>è</size><x>";
    // As plain text the opening tag gives 9 glyphs, the letter 1, the closing tag 7 and the last
    // tag 3, which makes 20. As markup the size tags vanish, but the unknown tag stays as text, so
    // 1 + 3 = 4 remain.
    EXPECT_EQ(LayOutText(text, {}, ui::Unbounded)->glyphs.size(), 20u);
    EXPECT_EQ(LayOutText(text, {.rich = true}, ui::Unbounded)->glyphs.size(), 4u);
}

TEST_F(Kit, ADragScrollsAListAndDoesNotPressItsRow)
{
    const auto list = ui::List(page);
    for (int i = 0; i < 40; ++i)
        ui::Pressable(list->Content(), "row").OnClick(*page, [this] { log.push_back("pressed"); });
    Frames();
    Drag({200, 500}, {200, 300});
    // Lets the scrolling come to rest, since the tap below needs a row that holds still.
    Seconds(3);
    EXPECT_LT(list->NormalizedPosition().y, 0.9f);
    EXPECT_THAT(log, ElementsAre());
    // How far the list coasts is not fixed, so the row to tap is chosen from where it stopped: a
    // late one near the end, otherwise one further up.
    Tap(list->Content()->GetNode().Child(list->NormalizedPosition().y < 0.2f ? 35 : 15)->Get<ui::Box>());
    EXPECT_THAT(log, ElementsAre("pressed"));
}

TEST_F(Kit, AGroupReportsOffBeforeOn)
{
    const auto bar = ui::TabBar(page);
    const auto first = ui::Tab(bar, "first"), second = ui::Tab(bar, "second");
    for (const auto& tab : {first, second})
        tab->OnValueChanged.Add(
            tab.Get(), [this, tab](bool on) { log.push_back(tab.Node().name + (on ? " on" : " off")); });
    // Sets the starting state without an entry in the log.
    first->SetOnSilently(true);
    Tap(second);
    // Tapping the tab that is already on must add nothing to the log.
    Tap(second);
    EXPECT_THAT(log, ElementsAre("first off", "second on"));
}

TEST_F(Kit, AFieldCountsCharactersAndSubmitsBeforeItEnds)
{
    const auto field = ui::LineInput(page, "name");
    field->characterLimit = 7;
    field->OnSubmit.Add(page.Get(), [this](const std::string& text) { log.push_back("submit " + text); });
    field->OnEndEdit.Add(page.Get(), [this](const std::string&) { log.push_back("end"); });
    Tap(field);
    // Nine characters are typed and the limit keeps seven, "Niccolò". Left puts the caret before
    // the "ò" and Backspace takes the "l", which leaves "Niccoò". A limit in bytes would have lost
    // the "ò", which takes two in UTF-8.
    for (const Input::Action& action :
         std::vector<Input::Action>{"Niccolòòò", Key::Left, Key::Backspace, Key::Enter})
        Input::Push(action);
    Frames();
    EXPECT_THAT(log, ElementsAre("submit Niccoò", "end"));
}

TEST_F(Kit, ACarouselLoopsAndIsSilentWhenShown)
{
    // Built hidden, so that the panels and the handler are in place before it first shows.
    const auto carousel = ui::Make<ui::Carousel>(page, "carousel").Height(300).Hidden();
    carousel->loops = true;
    for (int i = 0; i < 4; ++i) ui::Stack(carousel);
    carousel->OnPanelSelected.Add(page.Get(),
                                  [&] { log.push_back(std::to_string(carousel->CenteredPanel())); });
    carousel->SetActive(true);
    Frames();
    // Dragging to the right from panel 0 wraps round to panel 3. That is the only entry expected,
    // so showing the carousel must not have raised the event.
    Drag({100, 150}, {300, 150});
    EXPECT_THAT(log, ElementsAre("3"));
}

TEST_F(Kit, ACoverCropKeepsItsAnchoredSideWhole)
{
    const Sprite square = LoadSprite("Items/coin");
    ASSERT_TRUE(square);
    const float side = square.region.w;
    const struct {
        // A square picture covering a 100x25 box shows a quarter of its height. Centred, the rows
        // above are (1 - 0.25) / 2 = 0.375 of it; anchored at the bottom, 0.75.
        Vec2 anchor;
        float top; // of the rows shown, as a fraction of the picture's height
    } cases[] = {{ui::anchor::Center, 0.375f}, {ui::anchor::Top, 0}, {ui::anchor::Bottom, 0.75f}};
    for (const auto& [anchor, top] : cases) {
        const auto picture = ui::Picture(page).Size(100, 25).Cover(anchor);
        picture->sprite = square;
        Frames();
        DrawList list;
        ui::Stage::Get().Draw(list);
        const auto drawn = std::ranges::find_if(
            list, [](const DrawCommand& command) { return std::holds_alternative<Picture>(command.what); });
        ASSERT_NE(drawn, list.end());
        const Rect region = std::get<Picture>(drawn->what).sprite.region;
        EXPECT_NEAR(region.y, top * side, 0.01) << anchor.y;
        EXPECT_NEAR(region.h, side / 4, 0.01);
        EXPECT_NEAR(region.w, side, 0.01);
        // Gone before the next case, because the search takes the first picture in the draw list.
        picture.Node().Destroy();
        Frames();
    }
}

} // namespace
