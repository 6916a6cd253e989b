/*
 * Checks the layout parser and its scaling rule. The real main window layout is read from disk and
 * compared field by field, while short inline texts cover escapes, line endings and the line
 * number reported for each kind of error. The last test pins how lengths are rounded when the text
 * height differs from 13.
 */
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Binary mode hands line endings to the parser unchanged. A file that cannot be opened gives an
// empty string, which Parse is expected to refuse.
std::string ReadFile(const char *path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(LayoutTest, TheMainWindowLayoutHoldsItsFormAndNineControls) {
  const Layout::Form form = Layout::Parse(ReadFile(ORVANE_MAIN_LAYOUT));
  EXPECT_EQ(form.ClassName, "TForm1");
  EXPECT_EQ(form.Caption, "Orvane");
  EXPECT_EQ(form.ClientWidth, 553);
  EXPECT_EQ(form.ClientHeight, 482);
  EXPECT_EQ(form.FontName, "MS Sans Serif");
  EXPECT_EQ(form.FontHeight, -11);
  EXPECT_EQ(form.OnCreate, "FormCreate");
  EXPECT_EQ(form.OnCloseQuery, "FormCloseQuery");
  EXPECT_EQ(form.OnClose, "FormClose");

  struct Expected {
    const char *kind, *name;
    int left, top, width, height;
    const char *caption;
    int tabOrder;
    const char *onClick;
  };
  // The order matters, as controls are compared by position. Labels expect a tab order of -1, the
  // memos and the button 0 to 4.
  const Expected expected[] = {
      {"memo", "Memo1", 8, 8, 265, 169, "", 0, ""},
      {"memo", "Memo2", 280, 8, 265, 169, "", 1, ""},
      {"memo", "Memo3", 8, 216, 265, 169, "", 2, ""},
      {"memo", "Memo4", 280, 216, 265, 169, "", 3, ""},
      {"label", "Label1", 8, 184, 32, 13, "Label1", -1, ""},
      {"label", "Label2", 280, 184, 32, 13, "Label1", -1, ""},
      {"label", "Label3", 8, 392, 32, 13, "Label1", -1, ""},
      {"label", "Label4", 280, 392, 32, 13, "Label1", -1, ""},
      {"button", "StartButton", 240, 424, 75, 25, "Start", 4, "StartButtonClick"},
  };
  // Fatal on purpose: the loop indexes form.Controls by the length of this table and would run
  // past a shorter list.
  ASSERT_EQ(form.Controls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto &c = form.Controls[i];
    const auto &e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.Kind, e.kind);
    EXPECT_EQ(c.Name, e.name);
    EXPECT_EQ(c.Left, e.left);
    EXPECT_EQ(c.Top, e.top);
    EXPECT_EQ(c.Width, e.width);
    EXPECT_EQ(c.Height, e.height);
    EXPECT_EQ(c.Caption, e.caption);
    EXPECT_EQ(c.TabOrder, e.tabOrder);
    EXPECT_EQ(c.OnClick, e.onClick);
  }
}

TEST(LayoutTest, ReadsEscapesCommentsAndBlankLines) {
  // The caption line ends in CR LF and the others in LF, so both endings are covered in one text.
  // In the layout itself a backslash precedes each inner quote and each literal backslash.
  const Layout::Form form =
      Layout::Parse("# comment\n\nform TX\n  Caption = \"say \\\"hi\\\" \\\\o/\"\r\n"
                    "  label L\n    Caption = \"\"\n  end\nend\n");
  EXPECT_EQ(form.Caption, "say \"hi\" \\o/");
  ASSERT_EQ(form.Controls.size(), 1u);
  EXPECT_EQ(form.Controls[0].Caption, "");
}

TEST(LayoutTest, RefusesMalformedLayoutsNamingTheLine) {
  const std::pair<const char *, int> cases[] = {
      {"", 0},
      {"window X\nend\n", 1},
      {"form X\n  Width = 3\nend\n", 2},               // unknown property
      {"form X\n  ClientWidth = 3px\nend\n", 2},       // not a number
      {"form X\n  Caption = Orvane\nend\n", 2},        // unquoted text
      {"form X\n  memo M\n  memo N\n  end\nend\n", 3}, // nested control
      {"form X\n  memo M\n  end\n", 3},                // form not ended
      {"form X\nend\n  Left = 1\n", 3},                // text after the end
      {"form X\n  memo\n  end\nend\n", 2},             // control without a name
  };
  for (const auto &[text, line] : cases) {
    try {
      Layout::Parse(text);
      // Reached only when Parse accepts the text. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const Layout::SyntaxError &error) {
      EXPECT_EQ(error.Line, line) << text << " -> " << error.what();
    }
  }
}

// Truncating would turn 680.6 into 680, and adding a half before truncating would turn -13.5 into
// -13, so the rounding has to respect the sign.
TEST(LayoutTest, ScalesByTheRatioOfTheActualTextHeightTo13) {
  EXPECT_EQ(Layout::Scale(553, 13), 553);
  EXPECT_EQ(Layout::Scale(553, 16), 681); // 680.6
  EXPECT_EQ(Layout::Scale(8, 12), 7);     // 7.38
  EXPECT_EQ(Layout::Scale(265, 26), 530);
  EXPECT_EQ(Layout::Scale(13, 20), 20);
  EXPECT_EQ(Layout::Scale(-11, 16), -14); // -13.5 rounds away from zero
}

} // namespace
