// Forms built from a layout resource, and the controls they hold: text panes
// (TMemo), labels (TLabel) and push buttons (TButton).
#pragma once

#include "platform/Handles.h"
#include "platform/Layout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TObject {
public:
  virtual ~TObject() = default;
};

class TForm;

class TControl : public TObject {
public:
  TControl(const TControl &) = delete;
  TControl &operator=(const TControl &) = delete;
  ~TControl() override;

  HWND Handle() const { return Handle_; }
  const std::string &Name() const { return Name_; }

protected:
  TControl(TForm &owner, const Layout::Control &layout);
  // Makes the control's window; place and size already scaled.
  void CreateHandle(const char *windowClass, DWORD style, DWORD exStyle, const std::string &text,
                    int left, int top, int width, int height);

  TForm &Owner_;
  std::string Name_;
  HWND Handle_ = nullptr;
};

// A multi-line, read-only, wrapped text pane that shows its selection also
// without the focus.
class TMemo : public TControl {
public:
  TMemo(TForm &owner, const Layout::Control &layout, int textHeight);

  // The pane's whole text; may be called from any thread.
  std::string Text() const;
  // Raises "Text exceeds memo capacity" when the pane cannot hold all of it.
  void SetText(const std::string &text);
  // Loads a text file from the working directory (see ReadPaneTextFile).
  void LoadFromFile(const std::string &fileName);
  // Selects length characters from start (CR LF counts two) and scrolls the
  // end of the selection into view. Main thread only.
  void Select(uint32_t start, uint32_t length);

private:
  // Repainting a pane costs far more than selecting in it, and speech selects
  // many times faster than a screen shows: the repaints that selections ask
  // for are gathered and done together, at most RepaintIntervalMs apart.
  static constexpr UINT RepaintIntervalMs = 30;
  void DeferRepaint(bool scrolled);
  static void CALLBACK RepaintNow(HWND window, UINT, UINT_PTR memo, DWORD);

  UniqueGdiObject<HRGN> PendingRepaint_;
  bool RepaintScheduled_ = false;
};

// One line of text whose width follows its caption.
class TLabel : public TControl {
public:
  TLabel(TForm &owner, const Layout::Control &layout, int textHeight);

  const std::string &Caption() const { return Caption_; }
  void SetCaption(const std::string &caption);

private:
  std::string Caption_;
};

class TButton : public TControl {
public:
  TButton(TForm &owner, const Layout::Control &layout, int textHeight);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  void Click();

  std::function<void(TObject *)> OnClick;
};

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// A top-level window with a fixed single border, system menu and minimise
// button, laid out from the layout resource named after its class and
// centred on the virtual desktop. A derived form binds its controls and
// handlers by the names the layout uses.
class TForm : public TObject {
public:
  using NotifyEvent = std::function<void(TObject *)>;
  using CloseQueryEvent = std::function<void(TObject *, bool &)>;
  using CloseEvent = std::function<void(TObject *, TCloseAction &)>;

  TForm(const TForm &) = delete;
  TForm &operator=(const TForm &) = delete;
  ~TForm() override;

  HWND Handle() const { return Handle_; }
  HFONT Font() const { return Font_.Get(); }
  void Show();
  // Asks the form to close, as the title bar's close button does.
  void Close();

  // Builds the window and its controls, then runs the creation handler
  // (errors are reported). Called by the application.
  void Create();

protected:
  explicit TForm(std::string layoutResource);

  void BindControl(const std::string &name, TMemo *&control) { Memos_[name] = &control; }
  void BindControl(const std::string &name, TLabel *&control) { Labels_[name] = &control; }
  void BindControl(const std::string &name, TButton *&control) { Buttons_[name] = &control; }
  void BindHandler(const std::string &name, NotifyEvent handler) {
    Notify_[name] = std::move(handler);
  }
  void BindHandler(const std::string &name, CloseQueryEvent handler) {
    CloseQuery_[name] = std::move(handler);
  }
  void BindHandler(const std::string &name, CloseEvent handler) {
    Closing_[name] = std::move(handler);
  }

private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool CloseQuery();
  void Build(const Layout::Form &layout);
  void CreateControl(const Layout::Control &layout, int textHeight);

  template <class Map> auto Find(const Map &map, const std::string &name, const char *what) const;

  std::string LayoutResource_;
  HWND Handle_ = nullptr;
  UniqueGdiObject<HFONT> Font_;
  std::vector<std::unique_ptr<TControl>> Controls_;
  std::map<int, TButton *> ButtonsById_;

  std::map<std::string, TMemo **> Memos_;
  std::map<std::string, TLabel **> Labels_;
  std::map<std::string, TButton **> Buttons_;
  std::map<std::string, NotifyEvent> Notify_;
  std::map<std::string, CloseQueryEvent> CloseQuery_;
  std::map<std::string, CloseEvent> Closing_;

  NotifyEvent OnCreate_;
  CloseQueryEvent OnCloseQuery_;
  CloseEvent OnClose_;
};
