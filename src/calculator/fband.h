#pragma once
// The paper tape window, beside the main window: the tape text in a read-only field that follows
// the window's size, and a button that clears the tape.

#include "platform/controls.h"
#include "platform/window.h"

class fband : public platform::Window {
 public:
  fband();
  static fband& get();

  platform::EditField* EditField1 = nullptr;
  platform::BevelButton* BevelButton1 = nullptr;

  void BevelButton1_Action();
  bool Untitled_Action();

 protected:
  void eventOpen() override;
  void eventClose() override;
  void eventWindowMoved(platform::Window& moved) override;

 private:
  // 20 pixels to the right of the main window, level with its top, where the screen has room;
  // beside it on the other side otherwise.
  void placeBesideMainWindow();
  void Layout();
  void CreateControls();
  void AddMenuHandlers();
};
