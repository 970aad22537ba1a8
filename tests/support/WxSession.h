// The toolkit started for a test or benchmark program: wx must be up before the first window is
// made, and cleaned up after the last one.
#pragma once

class wxApp;

namespace testsupport {

class WxSession {
  public:
    // Starts wx with `app` (owned by wx from here on); runs its OnInit when `initialise` is set.
    WxSession(int& argc, char** argv, wxApp* app, bool initialise = true);
    ~WxSession();
    WxSession(const WxSession&) = delete;
    WxSession& operator=(const WxSession&) = delete;

    // False when wx could not start (no display): the program then runs nothing.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

// GoogleTest inside a wx application: the whole main of a GUI test program.
int RunTestsInWxApp(int argc, char** argv, wxApp* app, bool initialise = true);

}  // namespace testsupport
