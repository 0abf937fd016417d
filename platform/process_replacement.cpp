/*
 * Reads this process's own arguments from /proc/self/cmdline and replaces the process image with
 * another program through execv. replaceProcess returns only when execv fails, and then gives the
 * error's text.
 */
#include "platform/process_replacement.h"

#include <unistd.h>

#include <cerrno>

#include "platform/error_text.h"
#include "platform/files.h"

namespace zorvik::platform {

std::vector<std::string> ownArguments() {
    // The kernel keeps them as they were given, each ended by a NUL.
    std::optional<std::string> line = readWholeFile("/proc/self/cmdline");
    std::vector<std::string> arguments;
    if (!line)
        return arguments;
    // Each argument ends with a NUL, so the loop stops past the last one without a trailing empty
    // entry, while an empty argument still yields an empty string: "a\0\0b\0" gives "a", "" and
    // "b".
    for (std::size_t from = 0; from < line->size();) {
        std::size_t end = line->find('\0', from);
        if (end == std::string::npos)
            end = line->size();
        arguments.push_back(line->substr(from, end - from));
        from = end + 1;
    }
    return arguments;
}

std::string replaceProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    return errorText(errno);
}

}  // namespace zorvik::platform
