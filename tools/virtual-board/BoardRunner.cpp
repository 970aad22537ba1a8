#include "tools/virtual-board/BoardRunner.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <utility>

#include "tools/virtual-board/BoardStatus.h"
#include "tools/virtual-board/HidrawNode.h"
#include "tools/virtual-board/ReportDescriptor.h"
#include "tools/virtual-board/UhidDevice.h"
#include "tools/virtual-board/VirtualBoard.h"

namespace virtual_board {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The kernel makes the hidraw node shortly after the device starts; look for it this often,
// and give up after this long.
constexpr milliseconds kNodeSearchInterval{10};
constexpr milliseconds kNodeSearchLimit{5000};

const char* ReplyName(Reply reply) {
    switch (reply) {
        case Reply::Answer:
            return "answered";
        case Reply::Fail:
            return "failed";
        case Reply::NoAnswer:
            return "not answered";
    }
    return "";
}

class Runner {
  public:
    Runner(const Options& options, const model::ConfigImage& image, const ImageSaver& save,
           std::unique_ptr<UhidDevice> uhid)
        : options_(options),
          board_(image, options.faults, options.reportDataBytes),
          save_(save),
          uhid_(std::move(uhid)) {
        identity_.name = "Encoder Board (virtual)";
        identity_.phys = "encoder-virtual-board/" + std::to_string(::getpid());
        identity_.uniq = options.serial;
        identity_.vendorId = options.vendorId;
        identity_.productId = options.productId;
        identity_.reportDescriptor = BoardReportDescriptor(options.reportDataBytes);
        status_.serial = options.serial;
    }

    int Run();

  private:
    bool Plug();
    void Unplug();
    void HandleSignal(int signal);
    void HandleUhidEvent(const uhid_event& event);
    void AnswerRequest(const uhid_event& request);
    void HandleGet(const uhid_get_report_req& request);
    void HandleSet(const uhid_set_report_req& request);
    void LookForNode();
    int PollTimeout() const;
    void Publish();
    void SaveImage();

    const Options& options_;
    VirtualBoard board_;
    const ImageSaver& save_;
    DeviceIdentity identity_;
    BoardStatus status_;
    std::unique_ptr<UhidDevice> uhid_;
    std::optional<Clock::time_point> plugAt_, unplugAt_, nodeSearchUntil_;
    // A GET or SET held back by --reply-delay, and when it is answered.
    struct HeldRequest {
        uhid_event event;
        Clock::time_point answerAt;
    };
    std::optional<HeldRequest> held_;
    bool stop_ = false;
    int exitCode_ = 0;
};

int Runner::Run() {
    sigset_t signals;
    sigemptyset(&signals);
    // A closed terminal (SIGHUP) or a reader of its output gone (SIGPIPE) ends it like SIGTERM:
    // through the final save, never by the default action that skips it.
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2}) sigaddset(&signals, s);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);

    if (signalFd < 0) {
        std::cerr << "encoder-virtual-board: cannot watch signals\n";
        return 1;
    }

    if (!options_.startUnplugged) {
        if (!Plug()) stop_ = true;
    } else if (options_.plugInAfter) {
        plugAt_ = Clock::now() + *options_.plugInAfter;
    }
    Publish();

    while (!stop_) {
        // While a request is held, later events wait in the kernel: they are handled in order,
        // one request at a time. Signals still come through.
        pollfd fds[] = {{held_ ? -1 : uhid_->fd(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (::poll(fds, 2, PollTimeout()) < 0 && errno != EINTR) break;

        signalfd_siginfo info;
        while (::read(signalFd, &info, sizeof info) == sizeof info) {
            HandleSignal(static_cast<int>(info.ssi_signo));
        }
        while (!held_) {
            auto event = uhid_->ReadEvent();
            if (!event) break;
            HandleUhidEvent(*event);
        }

        const auto now = Clock::now();
        if (held_ && now >= held_->answerAt) AnswerRequest(std::exchange(held_, {})->event);
        if (plugAt_ && now >= *plugAt_) Plug();
        if (unplugAt_ && now >= *unplugAt_) Unplug();
        if (nodeSearchUntil_) LookForNode();
    }

    if (status_.plugged) Unplug();
    SaveImage();
    ::close(signalFd);
    return exitCode_;
}

bool Runner::Plug() {
    plugAt_.reset();
    if (status_.plugged) return true;
    std::string error;
    if (!uhid_->Create(identity_, error)) {
        std::cerr << "encoder-virtual-board: " << error << "\n";
        exitCode_ = 1;
        return false;
    }
    status_.plugged = true;
    ++status_.plugs;
    nodeSearchUntil_ = Clock::now() + kNodeSearchLimit;
    if (options_.unplugAfter) unplugAt_ = Clock::now() + *options_.unplugAfter;
    Publish();
    return true;
}

void Runner::Unplug() {
    unplugAt_.reset();
    if (!status_.plugged) return;
    uhid_->Destroy();
    held_.reset();  // the kernel has failed it: the device it was for is gone
    status_.plugged = false;
    status_.node.clear();
    nodeSearchUntil_.reset();
    if (options_.plugInAfter) plugAt_ = Clock::now() + *options_.plugInAfter;
    std::cout << "unplugged" << std::endl;
    Publish();
}

void Runner::HandleSignal(int signal) {
    switch (signal) {
        case SIGUSR1:
            Unplug();
            break;
        case SIGUSR2:
            if (!Plug()) stop_ = true;
            break;
        default:
            stop_ = true;
            break;
    }
}

void Runner::LookForNode() {
    status_.node = FindHidrawNode(identity_.phys);
    if (!status_.node.empty()) {
        nodeSearchUntil_.reset();
        std::cout << "plugged in as " << status_.node << " (serial " << options_.serial << ")"
                  << std::endl;
        Publish();
    } else if (Clock::now() >= *nodeSearchUntil_) {
        nodeSearchUntil_.reset();
        std::cout << "plugged in (no hidraw node found)" << std::endl;
    }
}

int Runner::PollTimeout() const {
    std::optional<Clock::time_point> next;
    const std::optional<Clock::time_point> answerAt =
        held_ ? std::optional(held_->answerAt) : std::nullopt;
    for (const auto& deadline : {plugAt_, unplugAt_, answerAt}) {
        if (deadline && (!next || *deadline < *next)) next = deadline;
    }
    if (nodeSearchUntil_) {
        const auto search = Clock::now() + kNodeSearchInterval;
        if (!next || search < *next) next = search;
    }
    if (!next) return -1;
    const auto wait = std::chrono::ceil<milliseconds>(*next - Clock::now()).count();
    return static_cast<int>(std::max<long long>(wait, 0));
}

void Runner::HandleUhidEvent(const uhid_event& event) {
    switch (event.type) {
        case UHID_GET_REPORT:
        case UHID_SET_REPORT:
            // Without a delay it is answered in the same turn of the loop.
            held_ = HeldRequest{event, Clock::now() + options_.replyDelay};
            break;
        default:
            break;  // start, stop, open, close and output need nothing from the board
    }
}

// A slow board takes the request in only when it answers: the status shows it from then on.
void Runner::AnswerRequest(const uhid_event& request) {
    if (request.type == UHID_GET_REPORT) {
        HandleGet(request.u.get_report);
    } else {
        HandleSet(request.u.set_report);
    }
}

// The status and the XML file are brought up to date before the reply, so that whoever made
// the request sees them current as soon as the request returns.
void Runner::HandleGet(const uhid_get_report_req& request) {
    std::vector<uint8_t> report;
    const Reply reply =
        request.rtype == UHID_FEATURE_REPORT ? board_.Get(request.rnum, report) : Reply::Fail;
    if (options_.verbose) {
        std::cout << "GET report " << int(request.rnum) << ": " << ReplyName(reply) << std::endl;
    }
    Publish();
    if (reply != Reply::NoAnswer) uhid_->ReplyGet(request.id, reply == Reply::Answer, report);
}

void Runner::HandleSet(const uhid_set_report_req& request) {
    const std::span<const uint8_t> data(request.data,
                                        std::min<size_t>(request.size, sizeof request.data));
    const Reply reply =
        request.rtype == UHID_FEATURE_REPORT ? board_.Set(request.rnum, data) : Reply::Fail;
    if (options_.verbose) {
        std::cout << "SET report " << int(request.rnum) << " (" << data.size()
                  << " bytes): " << ReplyName(reply) << std::endl;
    }
    if (reply == Reply::Answer) SaveImage();
    Publish();
    if (reply != Reply::NoAnswer) uhid_->ReplySet(request.id, reply == Reply::Answer);
}

void Runner::Publish() {
    if (options_.statusPath.empty()) return;
    status_.image = board_.image();
    status_.log = board_.log();
    if (!WriteStatusFile(options_.statusPath, status_)) {
        std::cerr << "encoder-virtual-board: cannot write " << options_.statusPath << "\n";
    }
}

void Runner::SaveImage() {
    if (options_.savePath.empty()) return;
    if (!save_(board_.image(), options_.savePath)) {
        std::cerr << "encoder-virtual-board: cannot write " << options_.savePath << "\n";
    }
}

}  // namespace

int RunBoard(const Options& options, const model::ConfigImage& image, const ImageSaver& save,
             std::unique_ptr<UhidDevice> uhid) {
    return Runner(options, image, save, std::move(uhid)).Run();
}

}  // namespace virtual_board
