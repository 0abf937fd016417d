/*
 * Carries out one COPY and turns the result into a report for the operator. runCopy resolves the
 * source by the batch path rules and refuses device names that have no mapping. It then lets
 * copyDestination choose between a port and a file. Each branch passes its CopyOutcome to reportOf
 * along with the message that fits a failed write there. Names that cannot be resolved are
 * reported as invalid before any bytes move.
 */
#include "tools/batch/batch_copy.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_copy.h"
#include "platform/ports.h"
#include "tools/batch/batch_messages.h"
#include "tools/batch/batch_paths.h"

namespace zorvik::batch {
namespace fs = std::filesystem;

namespace {

using platform::CopyOutcome;

// What came of a copy, told as the operator reads it; `unwritable` names the destination.
CopyReport reportOf(CopyOutcome outcome, const CopyCommand& command, std::string unwritable) {
    switch (outcome) {
        case CopyOutcome::Copied:
            return {true, std::string(kFileCopied)};
        case CopyOutcome::SourceUnreadable:
            return {false, cannotReadFile(command.source)};
        case CopyOutcome::TargetUnwritable:
            // A failed write falls out of the switch to the caller's message, which names the port
            // and its device for a port and the destination as written for a file.
            break;
    }
    return {false, std::move(unwritable)};
}

CopyReport copyToPort(const fs::path& source, const CopyCommand& command,
                      const platform::PortDevice& port) {
    return reportOf(platform::appendFileTo(source, port.path, port.overridden), command,
                    cannotWritePort(command.destination, port.path.string()));
}

CopyReport copyToFile(const fs::path& source, const CopyCommand& command, fs::path target) {
    std::error_code error;
    // The error_code form makes a missing target count as "not a folder" rather than throw. An
    // existing folder takes the file under the source's own name.
    if (fs::is_directory(target, error))
        target /= source.filename();
    // Checked after the folder join, so a copy into the program's folder that would land on the
    // program's name is refused as well.
    if (isOwnProgram(target))
        return {false, ownProgramRefused(command.destination)};
    return reportOf(platform::copyFileReplacing(source, target), command,
                    cannotWriteFile(command.destination));
}

}  // namespace

CopyReport runCopy(const CopyCommand& command) {
    std::optional<fs::path> source = batchFilePath(command.source);
    if (!source)
        return {false, invalidPath(command.source)};
    // A device name with no mapping is reported as an unavailable port before copyDestination is
    // tried.
    if (platform::isUnmappedDevice(command.destination))
        return {false, unknownPort(command.destination)};
    std::optional<CopyDestination> destination = copyDestination(command.destination);
    if (!destination)
        return {false, invalidPath(command.destination)};
    if (destination->port)
        return copyToPort(*source, command, *destination->port);
    return copyToFile(*source, command, destination->file);
}

}  // namespace zorvik::batch
