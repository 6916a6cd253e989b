/*
 * Builds a window from a layout resource and routes its messages to handlers the form has bound by
 * name. Create parses the layout, and Build resolves the form's handlers, makes the font, then the
 * window, then the controls, an order that matters because each control needs its owner's window
 * and font. Messages enter through WindowProc, which finds the form object stored with the window
 * and passes them to HandleMessage. Handlers run inside Application->HandleEvent, so an Exception
 * is reported there and does not cross the window procedure. The form owns its controls; the
 * variables bound to them are plain pointers.
 */
#include "platform/Forms.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL, which the dialog keys send
// There is no sizing border or maximise box, so the user cannot change the size that Build
// computes. Build gives the same two style values to AdjustWindowRectEx and CreateWindowExA; if
// they differed, the client area would miss the layout's size.
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Lets the dialog keys and tab stop searches go into this window's children.
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

std::string LoadLayoutText(const std::string &name) {
  HRSRC resource = FindResourceA(Instance(), name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  HGLOBAL loaded = resource ? LoadResource(Instance(), resource) : nullptr;
  const void *data = loaded ? LockResource(loaded) : nullptr;
  if (!data)
    throw Exception("Resource " + name + " not found");
  // Resource data has no closing NUL, so the length comes from the resource itself. The copy
  // leaves the parser independent of the resource memory.
  return std::string(static_cast<const char *>(data), SizeofResource(Instance(), resource));
}

int ScreenPixelsPerInch() {
  WindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

int TextHeight(HFONT font) {
  WindowDC screen(nullptr);
  // Declared after the DC and therefore destroyed before it, while the DC still exists.
  SelectedObject selected(screen.Get(), font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

HICON LoadMainIcon(int metricX, int metricY) {
  return static_cast<HICON>(LoadImageA(Instance(), "MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(metricX), GetSystemMetrics(metricY),
                                       LR_DEFAULTCOLOR));
}

} // namespace

// ---------------------------------------------------------------- TControl

TControl::TControl(TForm &owner, const Layout::Control &layout)
    : Owner_(owner), Name_(layout.Name) {}

// The window is destroyed here only while the form's window still exists, which is why ~TForm
// clears the controls before it destroys its own window.
TControl::~TControl() {
  if (Handle_)
    DestroyWindow(Handle_);
}

void TControl::CreateHandle(const char *windowClass, DWORD style, DWORD exStyle,
                            const std::string &text, int left, int top, int width, int height) {
  // One counter serves the controls of all forms, so no two controls get the same id and
  // ButtonsById_ can tell buttons apart by it.
  static int nextId = FirstControlId;
  Handle_ =
      CreateWindowExA(exStyle, windowClass, text.c_str(), style | WS_CHILD | WS_VISIBLE, left, top,
                      width, height, Owner_.Handle(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)), Instance(), nullptr);
  if (!Handle_)
    throw Exception("Cannot create control " + Name_ + ": " + SystemErrorMessage(GetLastError()));
  // The control only borrows the font and does not own it, so the form's font must outlive its
  // controls.
  SendMessageA(Handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Owner_.Font()), FALSE);
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TForm &owner, const Layout::Control &layout, int textHeight)
    : TControl(owner, layout) {
  const DWORD style = ES_MULTILINE | ES_READONLY | ES_NOHIDESEL | ES_AUTOVSCROLL | ES_LEFT |
                      (layout.TabOrder >= 0 ? WS_TABSTOP : 0);
  CreateHandle("EDIT", style, WS_EX_CLIENTEDGE, layout.Caption,
               Layout::Scale(layout.Left, textHeight), Layout::Scale(layout.Top, textHeight),
               Layout::Scale(layout.Width, textHeight), Layout::Scale(layout.Height, textHeight));
  // Lift the typing limit so a pane holds any text the system can store.
  SendMessageA(Handle_, EM_SETLIMITTEXT, 0, 0);
}

std::string TMemo::Text() const {
  const int length = GetWindowTextLengthA(Handle_);
  // One character more than the text, for the NUL that GetWindowTextA writes. The resize then cuts
  // to what was really copied, as the reported length may be larger than the text; an empty pane
  // gives "".
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(Handle_, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text;
}

void TMemo::SetText(const std::string &text) {
  // The control can accept a text and yet store less of it, so the length is read back. A text
  // with a NUL inside also raises, because the copy stops there: "ab\0cd" has size 5 but only 2
  // characters arrive.
  if (!SetWindowTextA(Handle_, text.c_str()) ||
      static_cast<size_t>(GetWindowTextLengthA(Handle_)) != text.size())
    throw Exception("Text exceeds memo capacity");
}

void TMemo::LoadFromFile(const std::string &fileName) { SetText(ReadPaneTextFile(fileName)); }

void TMemo::Select(uint32_t start, uint32_t length) {
  // Remembered before the selection moves, so that the comparison at the end shows whether
  // EM_SCROLLCARET scrolled the pane.
  const LRESULT firstLine = SendMessageA(Handle_, EM_GETFIRSTVISIBLELINE, 0, 0);
  // An empty stretch at the start, extended by length from wherever the pane
  // placed that start; the caret ends at the selection's end. While both ends
  // are plain positions (below 2^31, where the pane reads no special meaning)
  // one message does both steps: the pane clamps each end to the text alike.
  // Every selection message costs the pane a walk over its lines.
  if (start <= INT32_MAX && length <= INT32_MAX - start) {
    // For example start 10 and length 5 select positions 10 to 15, with the caret at 15.
    SendMessageA(Handle_, EM_SETSEL, start, start + length);
  } else {
    SendMessageA(Handle_, EM_SETSEL, start, start);
    DWORD placedStart = 0;
    SendMessageA(Handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&placedStart), 0);
    SendMessageA(Handle_, EM_SETSEL, placedStart, placedStart + length);
  }
  // EM_SETSEL does not bring the caret into view by itself.
  SendMessageA(Handle_, EM_SCROLLCARET, 0, 0);
  DeferRepaint(SendMessageA(Handle_, EM_GETFIRSTVISIBLELINE, 0, 0) != firstLine);
}

// Gathers the areas that selection changes make dirty and paints them together at the next timer
// tick, so a quick run of Select calls does not cause a repaint for each one.
void TMemo::DeferRepaint(bool scrolled) {
  if (!PendingRepaint_.Get())
    PendingRepaint_ = UniqueGdiObject<HRGN>(CreateRectRgn(0, 0, 0, 0));
  UniqueGdiObject<HRGN> fresh(CreateRectRgn(0, 0, 0, 0));
  if (scrolled) {
    // Scrolling moved pixels that the gathered region no longer matches.
    RECT all;
    GetClientRect(Handle_, &all);
    SetRectRgn(fresh.Get(), all.left, all.top, all.right, all.bottom);
  } else {
    // Must be read before ValidateRect below, which empties the update region.
    GetUpdateRgn(Handle_, fresh.Get(), FALSE);
  }
  CombineRgn(PendingRepaint_.Get(), PendingRepaint_.Get(), fresh.Get(), RGN_OR);
  // With nothing left to update, the pane gets no paint message for this change until RepaintNow
  // marks the gathered region again.
  ValidateRect(Handle_, nullptr);
  // The timer is set only when none is pending. Setting it again under the same id would restart
  // its interval, and a steady stream of selections could then put off the repaint without end.
  if (!RepaintScheduled_ &&
      SetTimer(Handle_, reinterpret_cast<UINT_PTR>(this), RepaintIntervalMs, RepaintNow))
    RepaintScheduled_ = true;
  if (!RepaintScheduled_)
    RepaintNow(Handle_, 0, reinterpret_cast<UINT_PTR>(this), 0); // no timer: paint now
}

// The timer's id is the memo's own address, which is how this static callback finds its object.
// DeferRepaint also calls it directly when no timer could be set.
void CALLBACK TMemo::RepaintNow(HWND window, UINT, UINT_PTR memo, DWORD) {
  auto *self = reinterpret_cast<TMemo *>(memo);
  // A window timer repeats until it is killed, and one repaint per gathered region is enough.
  KillTimer(window, memo);
  self->RepaintScheduled_ = false;
  InvalidateRgn(window, self->PendingRepaint_.Get(), TRUE);
  // Emptied but kept, so the next DeferRepaint adds to a region that no longer holds what was just
  // invalidated.
  SetRectRgn(self->PendingRepaint_.Get(), 0, 0, 0, 0);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TForm &owner, const Layout::Control &layout, int textHeight)
    : TControl(owner, layout) {
  CreateHandle("STATIC", SS_LEFT | SS_NOPREFIX, 0, layout.Caption,
               Layout::Scale(layout.Left, textHeight), Layout::Scale(layout.Top, textHeight),
               Layout::Scale(layout.Width, textHeight), Layout::Scale(layout.Height, textHeight));
  // The window already has this text; the call is for the width, which replaces the layout's width
  // by that of the caption.
  SetCaption(layout.Caption);
}

void TLabel::SetCaption(const std::string &caption) {
  Caption_ = caption;
  SetWindowTextA(Handle_, caption.c_str());
  // The width follows the caption, measured in the label's font.
  SIZE extent = {0, 0};
  {
    WindowDC dc(Handle_);
    SelectedObject selected(dc.Get(), Owner_.Font());
    GetTextExtentPoint32A(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
  }
  RECT place;
  GetWindowRect(Handle_, &place);
  // SWP_NOMOVE makes the two zeros meaningless, so the label keeps its place and height and only
  // the width changes. An empty caption gives width 0.
  SetWindowPos(Handle_, nullptr, 0, 0, extent.cx, place.bottom - place.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Handle_, nullptr, TRUE);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TForm &owner, const Layout::Control &layout, int textHeight)
    : TControl(owner, layout) {
  CreateHandle("BUTTON", BS_PUSHBUTTON | (layout.TabOrder >= 0 ? WS_TABSTOP : 0), 0, layout.Caption,
               Layout::Scale(layout.Left, textHeight), Layout::Scale(layout.Top, textHeight),
               Layout::Scale(layout.Width, textHeight), Layout::Scale(layout.Height, textHeight));
}

bool TButton::Enabled() const { return IsWindowEnabled(Handle_) != 0; }

void TButton::SetEnabled(bool enabled) { EnableWindow(Handle_, enabled ? TRUE : FALSE); }

// Does nothing without a handler. WM_COMMAND ends up here.
void TButton::Click() {
  if (OnClick)
    Application->HandleEvent([this] { OnClick(this); });
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string layoutResource) : LayoutResource_(std::move(layoutResource)) {}

TForm::~TForm() {
  // After this, late messages find no form in WindowProc and go to the default handling instead of
  // a half-destroyed object.
  if (Handle_) {
    // The window outlives nothing of this object: stop its messages reaching us.
    SetWindowLongPtrA(Handle_, GWLP_USERDATA, 0);
    Controls_.clear();
    DestroyWindow(Handle_);
  }
}

// Looks up a name from the layout in one of the form's binding tables. An unknown name raises and
// tells which layout is at fault, so a layout and its form cannot drift apart unnoticed.
template <class Map>
auto TForm::Find(const Map &map, const std::string &name, const char *what) const {
  auto it = map.find(name);
  if (it == map.end())
    throw Exception("Layout " + LayoutResource_ + " names " + what + " " + name +
                    ", which the form does not bind");
  return it->second;
}

void TForm::Create() {
  Build(Layout::Parse(LoadLayoutText(LayoutResource_)));
  if (OnCreate_)
    Application->HandleEvent([this] { OnCreate_(this); });
}

void TForm::Build(const Layout::Form &layout) {
  if (!layout.OnCreate.empty())
    OnCreate_ = Find(Notify_, layout.OnCreate, "handler");
  if (!layout.OnCloseQuery.empty())
    OnCloseQuery_ = Find(CloseQuery_, layout.OnCloseQuery, "handler");
  if (!layout.OnClose.empty())
    OnClose_ = Find(Closing_, layout.OnClose, "handler");

  // The font follows the screen's pixels per inch; places and sizes follow
  // the font's actual text height.
  const int fontHeight = MulDiv(layout.FontHeight, ScreenPixelsPerInch(), 96);
  // The height was scaled from 96 pixels per inch: a layout height of 12 becomes 18 on a screen
  // with 144.
  Font_ = UniqueGdiObject<HFONT>(CreateFontA(
      fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, layout.FontName.c_str()));
  const int textHeight = TextHeight(Font_.Get());

  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  // A second form with the same class name finds the class registered and skips this block;
  // registering it twice would fail.
  if (!GetClassInfoExA(Instance(), layout.ClassName.c_str(), &windowClass)) {
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadMainIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = LoadMainIcon(SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour given in place of a brush must be its index plus one, so that index 0 is not
    // taken for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = layout.ClassName.c_str();
    if (!RegisterClassExA(&windowClass))
      throw Exception("Cannot register window class: " + SystemErrorMessage(GetLastError()));
  }

  RECT outer = {0, 0, Layout::Scale(layout.ClientWidth, textHeight),
                Layout::Scale(layout.ClientHeight, textHeight)};
  AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
  // AdjustWindowRectEx moves the left and top edges below zero to make room for the frame, so the
  // size is the difference of the edges and not right and bottom alone.
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Centred on the desktop that spans all monitors, never off its top or left.
  const int left = std::max(0, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2);
  const int top = std::max(0, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2);

  // Passes this as the creation parameter, from which WindowProc takes the form before the call
  // has even returned.
  Handle_ =
      CreateWindowExA(FormExStyle, layout.ClassName.c_str(), layout.Caption.c_str(), FormStyle,
                      left, top, width, height, nullptr, nullptr, Instance(), this);
  if (!Handle_)
    throw Exception("Cannot create window: " + SystemErrorMessage(GetLastError()));

  // Tab stops in tab order first, so the dialog keys visit them in that order.
  std::vector<const Layout::Control *> order;
  for (const auto &control : layout.Controls)
    order.push_back(&control);
  std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) {
    // As unsigned, -1 becomes the largest value: the tab orders 2, -1, 0 are created as 0, 2, -1.
    // The stable sort keeps controls with equal orders in layout order.
    const unsigned ta = static_cast<unsigned>(a->TabOrder), tb = static_cast<unsigned>(b->TabOrder);
    return ta < tb; // -1 (no tab stop) sorts last
  });
  for (const auto *control : order)
    CreateControl(*control, textHeight);
}

// Makes the control, stores its address in the form's bound variable and hands ownership to
// Controls_. If a name is not bound, Find raises while the local pointer still owns the control,
// so its window is destroyed again. Any kind other than memo or label becomes a button.
void TForm::CreateControl(const Layout::Control &layout, int textHeight) {
  if (layout.Kind == "memo") {
    auto control = std::make_unique<TMemo>(*this, layout, textHeight);
    *Find(Memos_, layout.Name, "control") = control.get();
    Controls_.push_back(std::move(control));
  } else if (layout.Kind == "label") {
    auto control = std::make_unique<TLabel>(*this, layout, textHeight);
    *Find(Labels_, layout.Name, "control") = control.get();
    Controls_.push_back(std::move(control));
  } else {
    auto control = std::make_unique<TButton>(*this, layout, textHeight);
    *Find(Buttons_, layout.Name, "control") = control.get();
    if (!layout.OnClick.empty())
      control->OnClick = Find(Notify_, layout.OnClick, "handler");
    // Clicks arrive as WM_COMMAND with only the id, which HandleMessage looks up here.
    ButtonsById_[GetDlgCtrlID(control->Handle())] = control.get();
    Controls_.push_back(std::move(control));
  }
}

void TForm::Show() {
  ShowWindow(Handle_, SW_SHOWNORMAL);
  UpdateWindow(Handle_);
  // The first tab stop takes the focus, as a dialog's would.
  if (HWND first = GetNextDlgTabItem(Handle_, nullptr, FALSE))
    SetFocus(first);
}

// Sent, not posted, so the close query and the close handler have run by the time this returns.
void TForm::Close() { SendMessageA(Handle_, WM_CLOSE, 0, 0); }

// Asks the form's handler whether closing is allowed; without a handler it is. A handler that
// fails counts as a refusal, even if it had left canClose true, so an error does not close the
// window.
bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery_) {
    bool handled = false;
    Application->HandleEvent([&] {
      OnCloseQuery_(this, canClose);
      handled = true;
    });
    if (!handled)
      canClose = false;
  }
  return canClose;
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Stores the form at WM_NCCREATE so that the messages after it, still during creation, reach a
  // form whose Handle_ is already set. Anything earlier finds no form and gets the default
  // handling.
  if (message == WM_NCCREATE) {
    auto *form = static_cast<TForm *>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams);
    form->Handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto *form = reinterpret_cast<TForm *>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form)
    return DefWindowProcA(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CLOSE: {
    if (!CloseQuery())
      return 0;
    // The close handler receives this default and may change it. caFree and caHide both just hide
    // the window; what ends the program is being the main form.
    TCloseAction action =
        this == Application->MainForm() ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose_)
      Application->HandleEvent([&] { OnClose_(this, action); });
    if (action == TCloseAction::caNone)
      return 0;
    if (action == TCloseAction::caMinimize) {
      ShowWindow(Handle_, SW_MINIMIZE);
      return 0;
    }
    ShowWindow(Handle_, SW_HIDE);
    // Closing the main form ends the application; the window itself goes
    // with the process.
    if (this == Application->MainForm())
      Application->Terminate();
    return 0;
  }
  case WM_QUERYENDSESSION:
    // The end of the Windows session asks the same question as closing, but hides nothing and does
    // not run the close handler.
    return CloseQuery() ? TRUE : FALSE;
  case WM_COMMAND:
    if (HIWORD(wParam) == BN_CLICKED) {
      // The dialog keys send IDOK or IDCANCEL with the same notification code; controls start at
      // id 100, so those two find no button and are ignored.
      auto it = ButtonsById_.find(LOWORD(wParam));
      if (it != ButtonsById_.end())
        it->second->Click();
      return 0;
    }
    break;
  case WM_CTLCOLORSTATIC: {
    // Read-only panes keep the window colour; labels show the form's face.
    const HWND control = reinterpret_cast<HWND>(lParam);
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    // Read-only edit controls send this message as static ones do, so the class name tells panes
    // from labels. The comparison ignores case, as the system may report the name as "Edit".
    const bool pane = lstrcmpiA(className, "EDIT") == 0;
    const HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(pane ? COLOR_WINDOW : COLOR_BTNFACE));
    // System colour brushes belong to the system and must not be deleted, so returning one for
    // every message leaks nothing.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(pane ? COLOR_WINDOW : COLOR_BTNFACE));
  }
  }
  return DefWindowProcA(Handle_, message, wParam, lParam);
}
