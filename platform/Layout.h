// A window layout as written in a layout resource: the form's properties and
// its controls, places and sizes in pixels at 96 pixels per inch.
//
//   form TForm1
//     Caption = "Orvane"
//     ClientWidth = 553
//     memo Memo1
//       Left = 8
//     end
//   end
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Layout {

// Text height of the layout's font at 96 pixels per inch, which its places and sizes assume.
constexpr int DesignTextHeight = 13;

struct Control {
  std::string Kind; // memo, label or button
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;
  int TabOrder = -1; // -1: not a tab stop
  std::string OnClick;
};

struct Form {
  std::string ClassName;
  std::string Caption;
  int Left = 0, Top = 0; // design-time place, not used for showing
  int ClientWidth = 0, ClientHeight = 0;
  std::string FontName;
  int FontHeight = 0; // negative: character height in pixels at 96 pixels per inch
  std::string OnCreate, OnCloseQuery, OnClose;
  std::vector<Control> Controls;
};

struct SyntaxError : std::runtime_error {
  SyntaxError(int line, const std::string &what);
  int Line;
};

Form Parse(std::string_view text);

// A design-time length at a font whose text height is textHeight, rounded to
// the nearest pixel.
int Scale(int value, int textHeight);

} // namespace Layout
