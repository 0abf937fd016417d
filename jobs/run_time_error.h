#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvik {

// An error that stops one handler. Its message is the run time's own text; the context says,
// in the operator's words, which file (and line or record) it concerns. The work done before it
// stays done.
class RunTimeError : public std::runtime_error {
  public:
    explicit RunTimeError(const std::string& message, std::optional<long> listIndex = {})
        : std::runtime_error(message), listIndex_(listIndex) {}

    // The index of the missing list entry, for a list-index error.
    std::optional<long> listIndex() const { return listIndex_; }

    const std::string& context() const { return context_; }
    // The innermost caller that knows what the error concerns says so; outer ones keep it.
    void addContext(const std::string& context) {
        if (context_.empty())
            context_ = context;
    }

    // The message, then the context on a line of its own.
    std::string fullText() const { return context_.empty() ? what() : what() + ("\n" + context_); }

  private:
    std::optional<long> listIndex_;
    std::string context_;
};

RunTimeError listIndexOutOfBounds(long index);
RunTimeError cannotOpenFile(const std::string& path);
RunTimeError notAValidInteger(const std::string& text);
RunTimeError cannotCreateFile(const std::string& path);

// Runs `work` on the lines of the file `fileName`; a run-time error says that it concerns that
// file, and for a missing line which one (lines counted from 1).
template <typename Work>
decltype(auto) aboutFile(const std::string& fileName, Work&& work);

// The context for an error about a job file: "Archivo: NAME", with the missing line when known.
std::string fileContext(const std::string& fileName, std::optional<long> listIndex);

template <typename Work>
decltype(auto) aboutFile(const std::string& fileName, Work&& work) {
    try {
        return work();
    } catch (RunTimeError& error) {
        if (std::string_view(error.what()).find(fileName) == std::string_view::npos)
            error.addContext(fileContext(fileName, error.listIndex()));
        throw;
    }
}

}  // namespace zorvik
