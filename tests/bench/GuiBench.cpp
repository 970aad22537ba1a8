// Window timings on a virtual display (Xvfb; the Windows build under Wine on it): the whole
// refresh, and start-up to the end of the first activation next to two baselines (an empty
// frame, and a frame with the same controls and no logic).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>

#include "board/SimulatedHid.h"
#include "frame/ZUV_IrudFrm.h"
#include "model/Keystrokes.h"
#include "tests/support/Window.h"
#include "tests/support/WxSession.h"

namespace {

using testsupport::Yield;

// The same kinds and numbers of controls as the main window, with the same choice items.
wxFrame* BareControlsFrame() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1146, 660));
    frame->Freeze();
    auto* book = new wxNotebook(frame, wxID_ANY, wxPoint(5, 87), wxSize(1090, 500));
    auto* page1 = new wxPanel(book, wxID_ANY);
    auto* page3 = new wxPanel(book, wxID_ANY);
    book->AddPage(page1, "Input Channels 1 ...  16");
    book->AddPage(page3, "Parameters");
    wxArrayString functions, reductions;
    for (const char* f : {"Single Encoder", "Dual Encoder", "Encoder + PushBtn", "Encoder + Switch",
                          "Pushbutton", "Switch (ON + OFF)", "-"}) {
        functions.Add(f);
    }
    for (int n = 1; n <= 8; ++n) reductions.Add(wxString::Format("1:%d", n));
    for (int r = 0; r < 16; ++r) {
        const int y = 76 + 24 * r;
        new wxStaticText(page1, wxID_ANY, wxString::Format("%d", r + 1), wxPoint(16, y));
        new wxCheckBox(page1, wxID_ANY, "", wxPoint(40, y + 3), wxSize(17, 17));
        new wxCheckBox(page1, wxID_ANY, "", wxPoint(66, y + 3), wxSize(17, 17));
        new wxChoice(page1, wxID_ANY, wxPoint(96, y), wxSize(45, 23), reductions);
        new wxChoice(page1, wxID_ANY, wxPoint(150, y), wxSize(118, 23), functions);
        for (int c = 0; c < 6; ++c) {
            new wxButton(page1, wxID_ANY, "", wxPoint(276 + 134 * c, y - 1), wxSize(128, 23));
        }
    }
    for (int i = 0; i < 20; ++i) new wxStaticBox(page1, wxID_ANY, "box", wxPoint(10 * i, 8));
    for (int i = 0; i < 10; ++i) new wxStaticText(page1, wxID_ANY, "heading", wxPoint(12 * i, 15));
    new wxStaticBox(page3, wxID_ANY, "Keystroke", wxPoint(22, 14), wxSize(226, 88));
    new wxStaticBox(page3, wxID_ANY, "Firmware Version", wxPoint(271, 14), wxSize(108, 88));
    new wxTextCtrl(page3, wxID_ANY, "10", wxPoint(123, 40), wxSize(50, 19));
    new wxTextCtrl(page3, wxID_ANY, "10", wxPoint(123, 69), wxSize(50, 19));
    for (int i = 0; i < 5; ++i) new wxStaticText(page3, wxID_ANY, "text", wxPoint(32, 42 + i));
    for (int i = 0; i < 4; ++i) new wxStaticBox(frame, wxID_ANY, "top", wxPoint(21 + 210 * i, 18));
    new wxChoice(frame, wxID_ANY, wxPoint(34, 40), wxSize(90, 23));
    for (int i = 0; i < 7; ++i) {
        new wxButton(frame, wxID_ANY, "Button", wxPoint(136 + 100 * i, 39), wxSize(75, 25));
    }
    new wxStaticText(frame, wxID_ANY, "V 1.7", wxPoint(810, 44));
    frame->SetStatusBar(new wxStatusBar(frame, wxID_ANY));
    frame->Center();
    frame->Thaw();
    return frame;
}

// Until the main window's first activation has ended on its board thread (at once elsewhere).
void AwaitFirstActivation(wxFrame* frame) {
    auto* window = dynamic_cast<ZUV_IrudFrm*>(frame);
    while (window && window->board().Busy()) {
        wxTheApp->Yield(true);
        Yield();
    }
}

template <class Make>
void MeasureStartUp(benchmark::State& state, Make make) {
    for (auto _ : state) {
        wxFrame* frame = make();
        if (!testsupport::ShowAndAwaitActivation(frame)) state.SkipWithError("never activated");
        AwaitFirstActivation(frame);
        state.PauseTiming();
        frame->Destroy();
        Yield();
        wxTheApp->ProcessIdle();  // really deletes the frame, so frames do not pile up
        state.ResumeTiming();
    }
}

void BM_StartUp_EmptyFrame(benchmark::State& state) {
    MeasureStartUp(state, [] { return new wxFrame(nullptr, wxID_ANY, "empty"); });
}

void BM_StartUp_BareControlsFrame(benchmark::State& state) {
    MeasureStartUp(state, BareControlsFrame);
}

void BM_StartUp_MainWindow(benchmark::State& state) {
    // The main window's own activation handler runs the first activation (no board present).
    MeasureStartUp(
        state, [] { return new ZUV_IrudFrm(std::make_unique<board::SimulatedHid>(), nullptr); });
}

// All 16 channels "Switch (ON + OFF)", every slot named and held with all three modifiers.
void FillFullImage(model::ConfigImage& image, int shift) {
    for (int c = 0; c < 16; ++c) image.Configuration[c] = 0x20;
    for (int s = 0; s < 96; ++s) {
        image.Modifier[s] = 0x07;
        image.UsageID[s] = static_cast<uint8_t>(0x04 + (s + shift) % 0x5F);
    }
}

ZUV_IrudFrm* ShownWindow() {
    auto* frame = new ZUV_IrudFrm(std::make_unique<board::SimulatedHid>(), nullptr);
    frame->Show();
    Yield();
    return frame;
}

void CloseWindow(ZUV_IrudFrm* frame) {
    frame->Destroy();
    Yield();
    wxTheApp->ProcessIdle();
}

// The window's event loop over 10 s with a board behind it that answers, or that stops answering
// right after the first read: the longest gap between two ticks of a 5 ms timer of the window's
// thread, i.e. the longest time the window could not handle an event. The first second, in which
// the new window is painted, is reported apart.
void MeasureEventLoopGaps(benchmark::State& state, bool boardHangs) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        board::SimulatedHid devices;
        const int board = devices.AddBoard(L"BENCH-0001");
        auto* frame = new ZUV_IrudFrm(devices.Share(), nullptr);
        if (!testsupport::ShowAndAwaitActivation(frame)) state.SkipWithError("never activated");
        AwaitFirstActivation(frame);
        if (boardHangs) devices.Hang(board);

        wxGUIEventLoop loop;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        double longestMs = 0, firstSecondMs = 0;  // the first second paints the new window
        wxTimer probe;
        probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const Clock::time_point now = Clock::now();
            const double gapMs = std::chrono::duration<double, std::milli>(now - last).count();
            double& longest = now - start < std::chrono::seconds(1) ? firstSecondMs : longestMs;
            longest = std::max(longest, gapMs);
            last = now;
        });
        wxTimer end;
        end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
        probe.Start(5);
        end.StartOnce(10000);
        loop.Run();
        probe.Stop();
        state.counters["longest_gap_ms"] = longestMs;
        state.counters["first_second_gap_ms"] = firstSecondMs;
        state.counters["board_calls_waiting"] = devices.WaitingCalls();

        devices.Release(board);
        CloseWindow(frame);
    }
}

void BM_EventLoop_BoardAnswers(benchmark::State& state) {
    MeasureEventLoopGaps(state, false);
}

void BM_EventLoop_BoardHangs(benchmark::State& state) {
    MeasureEventLoopGaps(state, true);
}

// The window's document set to `image` with no step, as a test's starting point.
void SetImage(ZUV_IrudFrm* frame, int shift) {
    model::ConfigImage image = frame->document().Image();
    FillFullImage(image, shift);
    frame->document().Set(image);
}

// A refresh of a window that already shows an image, to another full image: every label changes.
void BM_UpdateButtons_FullImage(benchmark::State& state) {
    ZUV_IrudFrm* frame = ShownWindow();
    SetImage(frame, 0);
    frame->UpdateButtons();  // the first refresh of a window is measured on its own below
    int shift = 0;
    for (auto _ : state) {
        SetImage(frame, shift ^= 1);
        frame->UpdateButtons();
    }
    CloseWindow(frame);
}

// The first refresh of a new window, which gives its blank key buttons their first labels.
void BM_UpdateButtons_FirstRefresh(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ZUV_IrudFrm* frame = ShownWindow();
        SetImage(frame, 0);
        state.ResumeTiming();
        frame->UpdateButtons();
        state.PauseTiming();
        CloseWindow(frame);
        state.ResumeTiming();
    }
}

// The check for slots that send the same keystroke over a full image, on its own: what the
// refresh after every change adds to it.
void BM_SameKeystrokeCheck_FullImage(benchmark::State& state) {
    model::ConfigImage image{};
    FillFullImage(image, 0);
    for (auto _ : state) benchmark::DoNotOptimize(model::SameKeystrokeSlots(image));
}

// One undo (or redo) between two full images: the image restored, every control refreshed, the
// same-keystroke marks of 32 key buttons switched on or off, the caption and Undo/Redo updated,
// and the status text. With `painted`, the window is also painted, as the event loop paints it
// after the click.
void MeasureUndo(benchmark::State& state, bool painted) {
    model::ConfigImage first{}, second{};
    FillFullImage(first, 0);
    FillFullImage(second, 1);
    // In the second image the DOWN or OFF column repeats the UP or ON column: 32 marked slots.
    for (int channel = 1; channel <= 16; ++channel) {
        second.Modifier[model::SlotOf(channel, 2)] = second.Modifier[model::SlotOf(channel, 1)];
        second.UsageID[model::SlotOf(channel, 2)] = second.UsageID[model::SlotOf(channel, 1)];
    }
    board::SimulatedHid devices;
    const int board = devices.AddBoard(L"BENCH-0001", first);
    auto* frame = new ZUV_IrudFrm(devices.Share(), nullptr);
    if (!testsupport::ShowAndAwaitActivation(frame)) state.SkipWithError("never activated");
    AwaitFirstActivation(frame);
    // A read of the second image is the step that undo and redo walk.
    devices.SetImage(board, second);
    wxCommandEvent get(wxEVT_BUTTON, frame->WxButton3->GetId());
    frame->WxButton3->HandleWindowEvent(get);
    AwaitFirstActivation(frame);
    if (frame->document().Image() != second) state.SkipWithError("the read did not arrive");
    bool undo = true;
    for (auto _ : state) {
        wxCommandEvent click(wxEVT_BUTTON, undo ? wxID_UNDO : wxID_REDO);
        (undo ? frame->undoButton : frame->redoButton)->HandleWindowEvent(click);
        if (painted) frame->Update();
        undo = !undo;
    }
    if (frame->document().Image() != first && frame->document().Image() != second) {
        state.SkipWithError("lost the images");
    }
    devices.Release(board);
    CloseWindow(frame);
}

void BM_Undo_FullImage(benchmark::State& state) {
    MeasureUndo(state, false);
}

void BM_Undo_FullImage_Painted(benchmark::State& state) {
    MeasureUndo(state, true);
}

// One key edit through the window's own path on a window that shows a full image: the slot's
// keystroke set, the change recorded, and everything that follows a change refreshed.
void BM_KeyEdit_SingleKey(benchmark::State& state) {
    ZUV_IrudFrm* frame = ShownWindow();
    SetImage(frame, 0);
    frame->UpdateButtons();
    constexpr int slot = 5;
    const uint8_t usages[2] = {0x04, 0x05};
    int which = 0;
    for (auto _ : state) frame->keys().SetSlotKeystroke(slot, 0x07, usages[which ^= 1]);
    CloseWindow(frame);
}

}  // namespace

BENCHMARK(BM_StartUp_EmptyFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUp_BareControlsFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUp_MainWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateButtons_FirstRefresh)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EventLoop_BoardAnswers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EventLoop_BoardHangs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UpdateButtons_FullImage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SameKeystrokeCheck_FullImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo_FullImage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Undo_FullImage_Painted)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyEdit_SingleKey)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // The benchmark library takes its own flags out of argv before wx sees the rest.
    benchmark::Initialize(&argc, argv);
    const testsupport::WxSession wx(argc, argv, new wxApp());
    if (!wx.started()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
