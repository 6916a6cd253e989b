/*
 * Looks at the program's windows from outside: finds them by process, class and place, reads their
 * texts and sizes, and answers message boxes. Searches run through the Windows enumeration
 * callbacks, which collect handles in a struct passed as the callback's context. Messages that
 * need an answer are sent with a time limit, so a program that hangs cannot hang the test. Message
 * boxes are turned into plain values that tests compare with the expected ones.
 */
#include "Screen.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {
namespace {

constexpr UINT kSendTimeoutMs = 5000;

// Returns 0 when the window does not answer in time, which callers cannot tell from a real answer
// of 0; TextOf then gives an empty string.
LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result))
    return 0;
  return static_cast<LRESULT>(result);
}

struct TopLevelSearch {
  DWORD processId;
  std::string className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context) {
  auto *search = reinterpret_cast<TopLevelSearch *>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && ClassOf(window) == search->className)
    search->found.push_back(window);
  // TRUE keeps the enumeration going, so all matches are collected, not just the first.
  return TRUE;
}

struct ChildSearch {
  HWND parent;
  std::string className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM context) {
  auto *search = reinterpret_cast<ChildSearch *>(context);
  // EnumChildWindows also visits children of children; the parent check keeps only the direct
  // ones. An empty class name matches every class.
  if (GetParent(window) == search->parent &&
      (search->className.empty() || ClassOf(window) == search->className))
    search->found.push_back(window);
  return TRUE;
}

// The box's icon static: the one static of icon type. A box has it also without an icon; only a
// non-null STM_GETICON says that an icon was asked for.
bool BoxShowsIcon(HWND box) {
  for (HWND child : ChildrenOf(box, "Static")) {
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON && SendTo(child, STM_GETICON, 0, 0) != 0)
      return true;
  }
  return false;
}

} // namespace

std::string ClassOf(HWND window) {
  char name[256];
  int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

std::string TextOf(HWND window) {
  auto length = static_cast<size_t>(SendTo(window, WM_GETTEXTLENGTH, 0, 0));
  // The extra character is room for the NUL that WM_GETTEXT writes: "Start" has length 5 and needs
  // a buffer of 6.
  std::string text(length + 1, '\0');
  auto copied = static_cast<size_t>(
      SendTo(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  // The text can change between the two messages, so the smaller of the two lengths is kept.
  text.resize(std::min(copied, length));
  return text;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::string &className) {
  TopLevelSearch search{processId, className, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> ChildrenOf(HWND parent, const std::string &className) {
  ChildSearch search{parent, className, {}};
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT PlaceInParent(HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  // Converts the rectangle's two corners together, from screen coordinates to the parent's client
  // coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT *>(&place), 2);
  return place;
}

HWND ChildAt(HWND parent, const std::string &className, int left, int top) {
  for (HWND child : ChildrenOf(parent, className)) {
    RECT place = PlaceInParent(child);
    // The match is exact: a control one pixel off its place is not found.
    if (place.left == left && place.top == top)
      return child;
  }
  return nullptr;
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right - client.left, client.bottom - client.top};
}

SIZE OuterSize(HWND window) {
  RECT outer;
  GetWindowRect(window, &outer);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int CaptionWidth(const std::string &caption) {
  HDC screen = GetDC(nullptr);
  // The negative height asks for characters 11 pixels high, not for a line cell of that height.
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE extent = {};
  GetTextExtentPoint32A(screen, caption.data(), static_cast<int>(caption.size()), &extent);
  // The font must be out of the device context before it is deleted.
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return extent.cx;
}

bool MessageBoxSeen::operator==(const MessageBoxSeen &other) const {
  return caption == other.caption && text == other.text && hasIcon == other.hasIcon &&
         buttonIds == other.buttonIds;
}

void PrintTo(const MessageBoxSeen &box, std::ostream *out) {
  *out << "{caption \"" << box.caption << "\", text \"" << box.text << "\", "
       << (box.hasIcon ? "icon" : "no icon") << ", buttons";
  for (int id : box.buttonIds)
    *out << ' ' << id;
  *out << '}';
}

MessageBoxSeen ProgramMessage(const std::string &text) { return {"Orvane", text, false, {IDOK}}; }

MessageBoxSeen ErrorReport(const std::string &text) { return {"Orvane", text, true, {IDOK}}; }

HWND VisibleMessageBoxOf(DWORD processId) {
  // "#32770" is the class of all standard dialogs, so any visible dialog of the process counts as
  // a message box here.
  for (HWND box : TopLevelWindowsOf(processId, "#32770"))
    if (IsWindowVisible(box))
      return box;
  return nullptr;
}

MessageBoxSeen ReadMessageBox(HWND box) {
  MessageBoxSeen seen;
  seen.caption = TextOf(box);
  seen.text = TextOf(GetDlgItem(box, 0xFFFF));
  seen.hasIcon = BoxShowsIcon(box);
  // The ids are kept in enumeration order, and the comparison of two boxes depends on that order.
  for (HWND button : ChildrenOf(box, "Button"))
    seen.buttonIds.push_back(GetDlgCtrlID(button));
  return seen;
}

// Returns true once the box is gone or hidden, and false when it has no OK button or is still
// showing after the timeout.
bool PressOk(HWND box, DWORD timeoutMs) {
  HWND ok = GetDlgItem(box, IDOK);
  if (!ok)
    return false;
  // Posted, not sent, so the call returns at once and the loop below can watch for the box to
  // disappear within the deadline.
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (IsWindow(box) && IsWindowVisible(box)) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

} // namespace e2e
