// The application object: creates, colours and shows the one main window.
#pragma once

#include <wx/app.h>

#include <memory>

#include "board/HidPlatform.h"

class ZUV_IrudFrmApp : public wxApp {
  public:
    bool OnInit() override;
    int OnExit() override;

  protected:
    // The HID layer the window finds its boards through: the operating system's.
    virtual std::unique_ptr<board::HidPlatform> CreatePlatform();
};
