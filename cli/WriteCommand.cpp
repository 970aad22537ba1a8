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
#include "texts/Translate.h"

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

// The line of a board written: its serial number and where what it held before is kept.
std::string WrittenText(const std::string& serial, const file::KeptBackup& backup) {
    const std::string path = file::Utf8FromPath(backup.path);
    return backup.result == file::BackupResult::SameAsNewest
               // TRANSLATORS: the board's serial number and the path of its newest backup, which
               // held what the board held before the write.
               ? texts::Format("%s: written and verified; backup unchanged (the newest is %s)",
                               serial.c_str(), path.c_str())
               // TRANSLATORS: the board's serial number and the path of the backup of what it
               // held before the write.
               : texts::Format("%s: written and verified; backup %s", serial.c_str(), path.c_str());
}

// The line of a write that failed; when it stopped with something new on the board, it says
// where what the board held before is kept.
std::string WriteFailedText(const std::string& serial, const std::string& path,
                            const board::BoardOutcome& write) {
    const bool boardChanged =
        write.result == board::BoardResult::NotVerified ||
        (write.result == board::BoardResult::WriteFailed && write.reportsWritten > 0);
    const std::string failure = BoardFailureText(write);
    return boardChanged && !write.backup.empty()
               // TRANSLATORS: the board's serial number, the file's path, what went wrong and the
               // path of the backup of what the board held before.
               ? texts::Format("%s: writing %s: %s; what it held before is in the backup %s",
                               serial.c_str(), path.c_str(), failure.c_str(), write.backup.c_str())
               // TRANSLATORS: the board's serial number, the file's path and what went wrong.
               : texts::Format("%s: writing %s: %s", serial.c_str(), path.c_str(), failure.c_str());
}

ExitCode WriteOne(const WriteJob& job, Boards& boards, size_t board) {
    const std::string serial = boards.Serial(board);
    const std::string& path = job.arguments.files.front();
    if (job.backupOf && !job.backupOf->IsOf(boards.WideSerial(board)) && !job.arguments.force) {
        job.context.Complain(texts::Format(
            // TRANSLATORS: the serial number of the board written to, the file's path and the
            // board the file is a backup of; "--force" is an option's name and stays as it is.
            "%s: %s is a backup of board %s; add --force to write it to this board", serial.c_str(),
            path.c_str(), job.backupOf->Name().c_str()));
        return ExitCode::Usage;
    }
    if (!boards.Choose(board)) {
        // TRANSLATORS: %s is the board's serial number.
        job.context.Complain(texts::Format("%s: the board is gone", serial.c_str()));
        return ExitCode::NoBoard;
    }
    const board::BoardOutcome write = boards.Link().Write(job.configuration.image);
    if (write.result == board::BoardResult::WriteRefused) {
        const std::string folder = file::Utf8FromPath(job.backup.folder);
        job.context.Complain(texts::Format(
            // TRANSLATORS: the board's serial number and the path of the folder of its backups.
            "%s: can't write a backup into %s: nothing written to the board", serial.c_str(),
            folder.c_str()));
        return ExitCode::FileError;
    }
    if (write.result != board::BoardResult::Written) {
        job.context.Complain(WriteFailedText(serial, path, write));
        return BoardFailureExit(write);
    }
    job.context.out << WrittenText(serial, job.backup) << '\n';
    // A file that names no channel (one saved before there were names) leaves the board's names
    // as they are.
    if (model::AnyNamed(job.configuration.names) &&
        !job.names.Remember(boards.WideSerial(board), job.configuration.names)) {
        const std::string namesFile =
            file::Utf8FromPath(job.names.FileOf(boards.WideSerial(board)));
        // TRANSLATORS: the board's serial number and the path of the file of its channel names.
        job.context.Complain(texts::Format("%s: can't keep the channel names in %s", serial.c_str(),
                                           namesFile.c_str()));
        return ExitCode::FileError;
    }
    return ExitCode::Done;
}

// The line of a write that stopped: which boards it has written, and which not.
std::string StoppedText(const std::vector<std::string>& written,
                        const std::vector<std::string>& notWritten) {
    const std::string writtenList = Joined(written), notWrittenList = Joined(notWritten);
    if (notWritten.empty()) {
        // TRANSLATORS: the serial numbers of the boards written before a signal stopped the
        // write.
        return texts::Format("stopped by a signal; written: %s", writtenList.c_str());
    }
    if (written.empty()) {
        // TRANSLATORS: the serial numbers of the boards not written when a signal stopped the
        // write.
        return texts::Format("stopped by a signal; not written: %s", notWrittenList.c_str());
    }
    // TRANSLATORS: the serial numbers of the boards written before a signal stopped the write,
    // and of those not written.
    return texts::Format("stopped by a signal; written: %s; not written: %s", writtenList.c_str(),
                         notWrittenList.c_str());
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
    // TRANSLATORS: %s is the file's path; Ctrl+C is the keys that end the program.
    context.Complain(texts::Format("writing %s to each board plugged in; Ctrl+C ends",
                                   arguments.files.front().c_str()));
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
            ++handled;
            context.out << texts::Format(
                               // TRANSLATORS: the number of the board in this run, its serial
                               // number and the path of the file written to it.
                               "[%lu] %s: writing %s", static_cast<unsigned long>(handled),
                               boards.Serial(board).c_str(), arguments.files.front().c_str())
                        << '\n';
            failure = Worse(failure, WriteOne(job, boards, board));
            context.out.flush();
        }
        const board::AccessGrace::Next next = grace.After(refused);
        if (next.refusedForGood) context.Complain(texts::Tr(kNoAccessText));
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
        context.Complain(texts::Tr(
            // TRANSLATORS: XDG_DATA_HOME and HOME are the names of environment variables.
            "no folder for backups (set XDG_DATA_HOME or HOME): nothing written"));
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
            // TRANSLATORS: the board's number and how many boards are written, its serial
            // number and the path of the file written to it.
            context.out << texts::Format("[%lu/%lu] %s: writing %s",
                                         static_cast<unsigned long>(i + 1),
                                         static_cast<unsigned long>(targets.size()), serial.c_str(),
                                         path.c_str())
                        << '\n';
        }
        const ExitCode outcome = WriteOne(job, boards, targets[i]);
        (outcome == ExitCode::Done ? written : notWritten).push_back(serial);
        failure = Worse(failure, outcome);
    }
    if (targets.empty() || !context.Stopped()) return failure;
    context.Complain(StoppedText(written, notWritten));
    return ExitCode::Stopped;
}

}  // namespace cli
