/*
 * Installs the archive program on drive C and reports on it. installArchiveProgram uses problemOf
 * to sort what stands at the mapped path into missing, not Zorvik's (anything but a regular file,
 * left alone) or Zorvik's file with a fault. It then copies the built program over that file when
 * it is missing, faulty or older than the built program according to isCurrent. expansionEndText
 * turns the program's exit status into a message for the operator, and
 * removeAbandonedExpansionFiles clears stale temporary files from an expansion folder.
 */
#include "tools/archive_program.h"

#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <system_error>

#include "platform/drive_c.h"
#include "platform/file_copy.h"
#include "platform/file_replacement.h"
#include "platform/folder_handle.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

// The copy is current only when both times can be read and the installed copy is no older; any
// error counts as not current, so the program is copied again.
bool isCurrent(const fs::path& installed, const fs::path& program) {
    std::error_code error;
    fs::file_time_type installedTime = fs::last_write_time(installed, error);
    if (error)
        return false;
    fs::file_time_type programTime = fs::last_write_time(program, error);
    return !error && installedTime >= programTime;
}

// Whether the file starts as a program does: an executable (ELF) or a script ("#!").
bool startsAsProgram(const fs::path& file) {
    // The buffer is zero-filled, and gcount limits the view to what was read, so a file shorter
    // than four bytes compares only its own bytes.
    char start[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(start, sizeof start);
    std::string_view read(start, static_cast<std::size_t>(in.gcount()));
    // The literal is split because a hex escape takes every hex digit that follows, and "\x7FELF"
    // would swallow the E and F.
    return read ==
               "\x7F"
               "ELF" ||
           read.starts_with("#!");
}

std::string installedName() {
    return std::string(kArchiveProgramPath);
}

// What is wrong with what stands at `installed`; nullopt when it is missing or looks usable.
// `ours` says whether it is a file that Zorvik may replace.
std::optional<std::string> problemOf(const fs::path& installed, bool& ours) {
    std::error_code error;
    // symlink_status judges a link at the path as itself, not its target, so a link is not a
    // regular file and not ours.
    fs::file_status status = fs::symlink_status(installed, error);
    ours = true;
    // A missing or unreadable entry is no problem, and ours stays true so that the program gets
    // installed there.
    if (error || status.type() == fs::file_type::not_found)
        return std::nullopt;
    ours = status.type() == fs::file_type::regular;
    if (status.type() == fs::file_type::directory)
        return installedName() + " es una carpeta, no el programa de archivos";
    if (!ours)
        return installedName() + " no es un archivo";
    if (::access(installed.c_str(), X_OK) != 0)
        return installedName() + " no se puede ejecutar: le falta el permiso de ejecución";
    if (!startsAsProgram(installed))
        return installedName() + " no es un programa (su contenido está dañado)";
    return std::nullopt;
}

}  // namespace

ArchiveProgramInstall installArchiveProgram(const fs::path& programPath) {
    fs::path installed = platform::mapDriveCPath(kArchiveProgramPath);
    bool ours = true;
    std::optional<std::string> problem = problemOf(installed, ours);
    // Something that is not ours is never replaced, and the message gives the real path it was
    // found at.
    if (!ours)
        return {false, *problem + " (" + installed.string() + "): quítelo para que se instale."};
    // With no problem and a current copy, nothing is copied and the copy is usable.
    if (!problem && isCurrent(installed, programPath))
        return {true, ""};
    bool copied =
        platform::copyFileReplacing(programPath, installed) == platform::CopyOutcome::Copied;
    // With no problem, a copy made because the installed file was missing or older is usable only
    // if the copy succeeded.
    if (!problem)
        return {copied, ""};
    // For example, a missing execute permission followed by a successful copy ends with ": se ha
    // instalado de nuevo."
    return {copied, *problem + (copied ? ": se ha instalado de nuevo." : ".")};
}

// -1 means the program could not be run, 0 means done and 1 means done with problems; anything
// above 128 is read as death by signal exitStatus - 128, and any other code is reported as it
// stands.
std::string expansionEndText(int exitStatus) {
    if (exitStatus < 0)
        return "No se pudo ejecutar " + installedName() + ".";
    if (exitStatus == 0)
        return "Descompresión terminada.";
    if (exitStatus == 1)
        return "Descompresión terminada con problemas (véanse los mensajes anteriores).";
    if (exitStatus > 128) {
        int signal = exitStatus - 128;
        // sigabbrev_np gives the name without "SIG", or null for an unknown number, so 137 reads
        // as signal 9 (SIGKILL).
        const char* name = ::sigabbrev_np(signal);
        return "Descompresión interrumpida por la señal " + std::to_string(signal) +
               (name ? " (SIG" + std::string(name) + ")" : "") +
               ": los archivos no nombrados arriba no se descomprimieron.";
    }
    return installedName() + " terminó con el código " + std::to_string(exitStatus) +
           " sin descomprimir.";
}

void removeAbandonedExpansionFiles(const fs::path& folder) {
    // If the folder cannot be opened, nothing is removed.
    platform::FolderHandle handle(folder);
    if (handle.isOpen())
        platform::removeAbandonedReplacements(handle.fd(), std::chrono::minutes(1));
}

}  // namespace zorvik
