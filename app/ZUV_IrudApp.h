// The application object: creates, colours and shows the one main window.
#pragma once

#include <wx/app.h>

class ZUV_IrudFrmApp : public wxApp {
  public:
    bool OnInit() override;
    int OnExit() override;
};
