// The window at 125 % to 200 %, set through Qt's scale factor or the desktop's Xft.dpi, under
// several window managers: the client area and every control on the device pixels that the twips
// give at that DPI (the Windows build's rectangles), every line one device pixel wide, and a place
// that holds start after start and through a double-click.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

struct Scale {
    const char* Name;
    const char* QtFactor;  // QT_SCALE_FACTOR, nothing where the desktop's DPI sets the scale
    int ResourceDpi;       // Xft.dpi, 0 for none
    int Dpi;               // the device pixels to the inch that either gives
};

constexpr Scale Scales[] = {
    // Qt's own scale factor
    {"Factor125", "1.25", 0, 120},
    {"Factor150", "1.5", 0, 144},
    {"Factor175", "1.75", 0, 168},
    {"Factor200", "2", 0, 192},
    // the desktop's DPI
    {"XftDpi120", nullptr, 120, 120},
};

constexpr WindowManager Managers[] = {
    WindowManager::Openbox,
    WindowManager::Xfwm4,
    WindowManager::Metacity,
    WindowManager::IceWm,
    WindowManager::Mutter,
    WindowManager::KWin,
};

struct ScaleCase {
    std::string Name;
    WindowManager Manager;
    Scale At;
};

// A place in twips as the device pixel it falls on at `dpi`, half a pixel going down, as Windows
// rounds its own scale.
int DevicePixel(int twips, int dpi)
{
    return (twips * dpi + 719) / 1440;
}

class ScaleTest : public ProgramTest, public ::testing::WithParamInterface<ScaleCase> {
protected:
    ScaleTest()
        : ProgramTest(
              DisplaySetup{.Manager = GetParam().Manager, .ResourceDpi = GetParam().At.ResourceDpi})
    {
    }

    void SetUp() override
    {
        if (ProgramLauncher().Name() != "native")
            GTEST_SKIP() << "the Windows build takes its scale from Windows' DPI, which the Wine tests set";
    }

    int Dpi() const { return GetParam().At.Dpi; }
    int Px(int twips) const { return DevicePixel(twips, Dpi()); }

    void Start()
    {
        StartOptions options{layout::May1, {}, {}};
        if (GetParam().At.QtFactor)
            options.ExtraEnvironment["QT_SCALE_FACTOR"] = GetParam().At.QtFactor;
        Program().Start(options);
    }

    // The main window once it shows painted at its scale, and the last grab of it.
    WindowId ShownWindow(Image& image)
    {
        const WindowId window = Program().WaitForMainWindow();
        const bool painted = Screen().WaitUntil(
            [&] {
                image = Screen().Grab(window);
                return image.Width() == Px(3180) && image.Height() == Px(2505) && LineGaps(image).empty() &&
                       image.At(Px(2520), Px(1710)) == layout::ListBackground;
            },
            Session::Timeout);
        if (!painted)
            Program().KeepEvidence("unpainted");
        EXPECT_TRUE(painted) << "the window did not show its form at " << Dpi() << " DPI; its client area is "
                             << Describe(Screen().ClientGeometry(window));
        return window;
    }

    WindowId ShownWindow()
    {
        Image image;
        return ShownWindow(image);
    }

    // The pixels along the lines that are not the line colour, as "Line3 (6, 30)".
    std::string LineGaps(const Image& image) const
    {
        std::ostringstream gaps;
        for (const layout::Line& line : layout::Lines) {
            const int x0 = Px(std::min(line.FromX, line.ToX)), x1 = Px(std::max(line.FromX, line.ToX));
            const int y0 = Px(std::min(line.FromY, line.ToY)), y1 = Px(std::max(line.FromY, line.ToY));
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    if (x >= image.Width() || y >= image.Height() || image.At(x, y) != layout::LineColour)
                        gaps << line.Name << " (" << x << ", " << y << ") ";
        }
        return gaps.str();
    }

    std::pair<int, int> FramePlace(WindowId window)
    {
        const Rect frame = Screen().FrameGeometry(window);
        return {frame.X, frame.Y};
    }

    // Waits until the frame's corner stands at `place`; false if it stays elsewhere.
    bool StandsAt(WindowId window, std::pair<int, int> place)
    {
        return Screen().WaitUntil([&] { return FramePlace(window) == place; }, Session::Timeout);
    }
};

TEST_P(ScaleTest, LaysTheWindowOutOnTheDevicePixelsOfItsDpi)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    Start();
    Image image;
    const WindowId window = ShownWindow(image);
    const Rect client = Screen().ClientGeometry(window);
    EXPECT_EQ(client.Width, Px(3180));
    EXPECT_EQ(client.Height, Px(2505));
    ASSERT_EQ(image.Width(), Px(3180));
    ASSERT_EQ(image.Height(), Px(2505));

    EXPECT_EQ(LineGaps(image), "") << "expected every pixel between the lines' ends in the line colour";
    // Beside each line, across it at its middle, the pixels are no line: the line is one pixel wide.
    for (const layout::Line& line : layout::Lines) {
        const int x = Px((line.FromX + line.ToX) / 2), y = Px((line.FromY + line.ToY) / 2);
        const bool horizontal = line.FromY == line.ToY;
        for (const int side : {-1, 1}) {
            const int sideX = horizontal ? x : x + side, sideY = horizontal ? y + side : y;
            EXPECT_NE(image.At(sideX, sideY), layout::LineColour)
                << line.Name << " is wider than a pixel at (" << sideX << ", " << sideY << ")";
        }
    }
    // The list box's border on the edges of List1: twips (120, 960) to (3070, 2340).
    const int middleX = Px(1500), middleY = Px(1600);
    const int left = Px(120), top = Px(960), right = Px(3070), bottom = Px(2340);
    EXPECT_EQ(image.At(left - 1, middleY), layout::Background) << "left of the list";
    EXPECT_NE(image.At(left, middleY), layout::Background) << "the list's left edge";
    EXPECT_EQ(image.At(right, middleY), layout::Background) << "right of the list";
    EXPECT_NE(image.At(right - 1, middleY), layout::Background) << "the list's right edge";
    EXPECT_NE(image.At(middleX, top), layout::Background) << "the list's top edge";
    EXPECT_EQ(image.At(middleX, bottom), layout::Background) << "below the list";
    EXPECT_NE(image.At(middleX, bottom - 1), layout::Background) << "the list's bottom edge";
    if (HasFailure())
        image.SavePpm(Files().WorkDirectory() / "scaled.ppm");
    CloseAndExpectExit(window);
}

TEST_P(ScaleTest, AnUnmovedWindowSavesThePlaceItReadOverThreeStarts)
{
    // 1515 and 3015 twips lie on no whole pixel at 96 DPI, and on a fraction of one at every scale.
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1515, 3015));
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Start();
        const WindowId window = ShownWindow();
        EXPECT_TRUE(StandsAt(window, {Px(3015), Px(1515)}))
            << "the frame stands at " << Describe(Screen().FrameGeometry(window));
        CloseAndExpectExit(window);
        EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1515, 3015));
    }
}

TEST_P(ScaleTest, AMovedWindowReopensOnItsPixelOverThreeStarts)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    const std::pair<int, int> moved{177, 133};
    Start();
    WindowId window = ShownWindow();
    ASSERT_TRUE(Screen().Move(window, moved.first, moved.second, Session::Timeout))
        << "the window manager did not move the frame; it stands at " << Describe(Screen().FrameGeometry(window));
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program was not told of the move";
    CloseAndExpectExit(window);
    const std::optional<std::string> saved = Files().Read("ichi.txt");
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Start();
        window = ShownWindow();
        EXPECT_TRUE(StandsAt(window, moved)) << "the frame stands at " << Describe(Screen().FrameGeometry(window));
        CloseAndExpectExit(window);
        EXPECT_EQ(Files().Read("ichi.txt"), saved);
    }
}

TEST_P(ScaleTest, ADoubleClickMovesNothing)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1515, 3015));
    Start();
    const WindowId window = ShownWindow();
    const std::pair<int, int> place{Px(3015), Px(1515)};
    ASSERT_TRUE(StandsAt(window, place)) << "the frame stands at " << Describe(Screen().FrameGeometry(window));
    ASSERT_TRUE(Screen().Activate(window, Session::Timeout));
    // mutter and kwin_x11 map a new frame at one place and then move it to where it belongs, for
    // every program; what the double-click may not do is move it from where it stands.
    const std::size_t shownBefore = Screen().PlacesShown(window).size();
    // The blank right end of the today line.
    Screen().DoubleClick(window, Px(3000), Px(480));
    ASSERT_TRUE(Screen().WaitUntil([&] { return Program().Writes().Replacements("ichi.txt") == 1; }, Session::Timeout))
        << "the double-click saved no place";
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout));
    EXPECT_EQ(FramePlace(window), place);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1515, 3015));
    // Where the frame window reaches beyond the frame that shows (metacity, mutter), its places
    // stand apart from the frame's by the same distance: the place before the double-click is all
    // that showed since.
    const auto shown = Screen().PlacesShown(window);
    ASSERT_GE(shownBefore, 1u);
    for (std::size_t i = shownBefore; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[shownBefore - 1]) << "the frame showed at another place after the double-click";
    CloseAndExpectExit(window);
}

std::vector<ScaleCase> AllCases()
{
    std::vector<ScaleCase> cases;
    for (const WindowManager manager : Managers)
        for (const Scale& scale : Scales)
            cases.push_back({std::string(Name(manager)) + "_" + scale.Name, manager, scale});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaleTest, testing::ValuesIn(AllCases()), tests::CaseName());

}  // namespace
}  // namespace e2e
