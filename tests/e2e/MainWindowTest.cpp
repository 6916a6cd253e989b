// The main window as it stands once the program is up with a working engine.
#include "OrvaneTest.h"

namespace e2e {
namespace {

class MainWindowTest : public OrvaneTest {
protected:
  // Starts a fresh run for each test. When the window does not appear, the fatal assertion keeps
  // the test body from running, so the tests can use seen_.window without checking it again.
  void SetUp() override {
    PrepareRun();
    OrvaneProcess &process = Launch();
    seen_ = WatchUntilWindowShown(process);
    ASSERT_NE(nullptr, seen_.window) << seen_.Describe();
    EXPECT_TRUE(seen_.boxes.empty()) << seen_.Describe();
  }

  StartupSeen seen_;
};

TEST_F(MainWindowTest, IsCaptionedOrvaneWithAFixedClientAreaCentredOnTheDesktop) {
  HWND window = seen_.window;
  EXPECT_EQ("Orvane", TextOf(window));
  SIZE client = ClientSize(window);
  EXPECT_EQ(553, client.cx);
  EXPECT_EQ(482, client.cy);

  SIZE outer = OuterSize(window);
  RECT place;
  GetWindowRect(window, &place);
  int desktopWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  int desktopHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The division drops the odd pixel: on a desktop 1024 wide, a window 559 wide belongs at 232. A
  // window larger than the desktop is expected at 0, not at a negative place.
  EXPECT_EQ(std::max(0L, (desktopWidth - outer.cx) / 2), place.left);
  EXPECT_EQ(std::max(0L, (desktopHeight - outer.cy) / 2), place.top);

  LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "there is no maximise button";
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border is fixed";
}

TEST_F(MainWindowTest, HoldsFourPanesFourLabelsAndAStartButtonInTheirPlaces) {
  HWND window = seen_.window;
  EXPECT_EQ(4u, ChildrenOf(window, "Edit").size());
  EXPECT_EQ(4u, ChildrenOf(window, "Static").size());
  EXPECT_EQ(1u, ChildrenOf(window, "Button").size());
  // Without a class name ChildrenOf returns direct children of every class, so 9 = 4 + 4 + 1 shows
  // that the window holds no other control.
  EXPECT_EQ(9u, ChildrenOf(window).size());

  for (int pane = 1; pane <= 4; ++pane) {
    SCOPED_TRACE("pane " + std::to_string(pane));
    // Pane looks the Edit up by its exact top left corner, so finding it already proves the
    // position; only the size is left to compare.
    HWND edit = Pane(window, pane);
    ASSERT_NE(nullptr, edit) << "no Edit at its place";
    RECT place = PlaceInParent(edit);
    EXPECT_EQ(265, place.right - place.left);
    EXPECT_EQ(169, place.bottom - place.top);
    LONG style = GetWindowLongA(edit, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_NOHIDESEL) << "the selection must show without focus";
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL)) << "no scroll bars";
    EXPECT_FALSE(style & ES_AUTOHSCROLL) << "long lines wrap";
  }
  ExpectPaneTexts(window, kDefaultTexts);
  // The voice names also show that the engine was asked and its answers reached the labels, which
  // otherwise keep "Label1".
  ExpectLabels(window, kDefaultVoiceLabels);

  HWND start = StartButton(window);
  ASSERT_NE(nullptr, start) << "no Button at (240,424)";
  RECT place = PlaceInParent(start);
  EXPECT_EQ(75, place.right - place.left);
  EXPECT_EQ(25, place.bottom - place.top);
  EXPECT_EQ("Start", TextOf(start));
  EXPECT_TRUE(IsWindowEnabled(start));
}

} // namespace
} // namespace e2e
