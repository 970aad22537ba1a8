// write: a file to one board or to every board, each whole, after a backup of what the board
// held, then read back and compared.
#include <set>
#include <vector>

#include "board/AccessGrace.h"
#include "cli/Boards.h"
#include "cli/Commands.h"
#include "cli/LoadFile.h"
#include "cli/PlugWaiter.h"
#include "cli/RememberedNames.h"
#include "file/Backups.h"
#include "file/FileNames.h"

namespace cli {
namespace {

struct WriteJob {
    const Context& context;
    const Arguments& arguments;
    const model::NamedImage& configuration;
    const file::NameStore& names;                // the names remembered per board
    const file::KeptBackup& backup;              // what the backup before the last write came to
    std::optional<file::BackupOrigin> backupOf;  // the board the file is a backup of
};

std::string BackupText(const file::KeptBackup& backup) {
    const std::string path = file::Utf8FromPath(backup.path);
    return backup.result == file::BackupResult::SameAsNewest
               ? "backup unchanged (the newest is " + path + ")"
               : "backup " + path;
}

// A write that stopped with something new on the board: where what it held before is kept.
std::string RestoreText(const board::BoardOutcome& write) {
    const bool boardChanged =
        write.result == board::BoardResult::NotVerified ||
        (write.result == board::BoardResult::WriteFailed && write.reportsWritten > 0);
    return boardChanged && !write.backup.empty()
               ? "; what it held before is in the backup " + write.backup
               : std::string();
}

ExitCode WriteOne(const WriteJob& job, Boards& boards, size_t board) {
    const std::string serial = boards.Serial(board);
    const std::string& path = job.arguments.files.front();
    if (job.backupOf && !job.backupOf->IsOf(boards.WideSerial(board)) && !job.arguments.force) {
        job.context.Complain(serial + ": " + path + " is a backup of board " +
                             job.backupOf->Name() + "; add --force to write it to this board");
        return ExitCode::Usage;
    }
    if (!boards.Choose(board)) {
        job.context.Complain(serial + ": the board is gone");
        return ExitCode::NoBoard;
    }
    const board::BoardOutcome write = boards.Link().Write(job.configuration.image);
    if (write.result == board::BoardResult::WriteRefused) {
        job.context.Complain(serial + ": can't write a backup into " +
                             file::Utf8FromPath(job.backup.folder) +
                             ": nothing written to the board");
        return ExitCode::FileError;
    }
    if (write.result != board::BoardResult::Written) {
        job.context.Complain(serial + ": writing " + path + ": " + BoardFailureText(write) +
                             RestoreText(write));
        return BoardFailureExit(write);
    }
    job.context.out << serial << ": written and verified; " << BackupText(job.backup) << '\n';
    // A file that names no channel (one saved before there were names) leaves the board's names
    // as they are.
    if (model::AnyNamed(job.configuration.names) &&
        !job.names.Remember(boards.WideSerial(board), job.configuration.names)) {
        job.context.Complain(serial + ": can't keep the channel names in " +
                             file::Utf8FromPath(job.names.FileOf(boards.WideSerial(board))));
        return ExitCode::FileError;
    }
    return ExitCode::Done;
}

// Which boards a write that stopped has written, and which not.
std::string StoppedText(const std::vector<std::string>& written,
                        const std::vector<std::string>& notWritten) {
    if (notWritten.empty()) return "written: " + Joined(written);
    if (written.empty()) return "not written: " + Joined(notWritten);
    return "written: " + Joined(written) + "; not written: " + Joined(notWritten);
}

// write --each: every board plugged in (and those plugged in already, unless --new-only) gets the
// file, one after another, until a signal or --count boards. A board that fails is named and the
// run goes on; the exit status is the worst board's.
ExitCode WriteEach(const WriteJob& job, Boards& boards) {
    const Context& context = job.context;
    const Arguments& arguments = job.arguments;
    PlugWaiter waiter(boards.Link());
    std::set<std::string> done;  // the device paths written while they stay plugged in
    boards.List();
    if (arguments.newOnly) {
        for (size_t board = 0; board < boards.Count(); ++board) done.insert(boards.Path(board));
    }
    context.Complain("writing " + arguments.files.front() +
                     " to each board plugged in; Ctrl+C ends");
    ExitCode failure = ExitCode::Done;
    size_t handled = 0;
    const auto finished = [&] { return arguments.count && handled >= *arguments.count; };
    board::AccessGrace grace;
    std::optional<std::chrono::milliseconds> soon;
    do {
        const bool refused = boards.List().refusedAccess;
        std::set<std::string> plugged;
        for (size_t board = 0; board < boards.Count(); ++board) plugged.insert(boards.Path(board));
        std::erase_if(done, [&](const std::string& path) { return !plugged.contains(path); });
        for (size_t board = 0; board < boards.Count() && !finished(); ++board) {
            if (context.Stopped() || done.contains(boards.Path(board))) continue;
            done.insert(boards.Path(board));
            context.out << '[' << ++handled << "] " << boards.Serial(board) << ": writing "
                        << arguments.files.front() << '\n';
            failure = Worse(failure, WriteOne(job, boards, board));
            context.out.flush();
        }
        const board::AccessGrace::Next next = grace.After(refused);
        if (next.refusedForGood) context.Complain(kNoAccessText);
        soon = next.soon;
    } while (!finished() && waiter.Wait(context, soon));
    return failure;
}

}  // namespace

ExitCode WriteBoards(const Arguments& arguments, const Context& context) {
    const std::string& path = arguments.files.front();
    const std::optional<model::NamedImage> configuration = LoadFile(path, context);
    if (!configuration) return ExitCode::FileError;
    if (!context.backupRoot) {
        context.Complain("no folder for backups (set XDG_DATA_HOME or HOME): nothing written");
        return ExitCode::FileError;
    }
    const file::BackupStore store(*context.backupRoot);
    const file::NameStore names = *NameStoreOf(context);
    file::KeptBackup backup;
    Boards boards(context, arguments.demo,
                  [&](const std::wstring& serial,
                      const model::ConfigImage& current) -> std::optional<std::string> {
                      backup = store.Keep(serial, current);
                      if (backup.result == file::BackupResult::Failed) return std::nullopt;
                      return file::Utf8FromPath(backup.path);
                  });

    std::vector<size_t> targets;
    ExitCode failure = ExitCode::Done;
    if (arguments.each) {
        // WriteEach finds its boards as they come.
    } else if (arguments.all) {
        failure = boards.Find();
        for (size_t board = 0; failure == ExitCode::Done && board < boards.Count(); ++board) {
            targets.push_back(board);
        }
    } else if (const auto board = boards.PickOne(arguments.serial, failure)) {
        targets.push_back(*board);
    }
    const WriteJob job{context, arguments, *configuration, names, backup, store.OriginOf(path)};
    if (arguments.each) return WriteEach(job, boards);
    std::vector<std::string> written, notWritten;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string serial = boards.Serial(targets[i]);
        if (context.Stopped()) {  // between two boards: the one before was finished
            notWritten.push_back(serial);
            continue;
        }
        if (targets.size() > 1) {
            context.out << '[' << i + 1 << '/' << targets.size() << "] "
                        << boards.Serial(targets[i]) << ": writing " << path << '\n';
        }
        const ExitCode outcome = WriteOne(job, boards, targets[i]);
        (outcome == ExitCode::Done ? written : notWritten).push_back(serial);
        failure = Worse(failure, outcome);
    }
    if (targets.empty() || !context.Stopped()) return failure;
    context.ComplainStopped(StoppedText(written, notWritten));
    return ExitCode::Stopped;
}

}  // namespace cli
