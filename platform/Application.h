// The application object: its title, its forms, the message loop and the
// report of errors that escape an event handler.
#pragma once

#include "platform/Forms.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TApplication {
public:
  // Takes the title from the executable's name and prepares the main thread.
  void Initialize();

  // Creates a form of class T, stores it in reference, builds it from its
  // layout and runs its creation handler. The first form is the main form.
  template <class T> void CreateForm(T *&reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    if (!MainForm_)
      MainForm_ = form.get();
    Forms_.push_back(std::move(form));
    reference->Create();
  }

  // Shows the main form and handles messages until termination is asked for.
  // Returns the exit status.
  int Run();
  // Asks the message loop to end, with the given exit status.
  void Terminate(int exitCode = 0);
  bool Terminated() const { return Terminated_; }

  // The error report: a modal box with the application's title, an error icon
  // and OK, showing the error's text with the closing full stop rule.
  void ShowException(const std::exception &error);
  // Runs an event handler; an error escaping it is reported and the program goes on.
  template <class F> void HandleEvent(F &&handler) {
    try {
      handler();
    } catch (const std::exception &error) {
      ShowException(error);
    }
  }

  const std::string &Title() const { return Title_; }
  TForm *MainForm() const { return MainForm_; }

private:
  std::string Title_;
  std::vector<std::unique_ptr<TForm>> Forms_;
  TForm *MainForm_ = nullptr;
  bool Terminated_ = false;
};

extern TApplication *const Application;
