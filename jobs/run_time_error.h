#pragma once

#include <stdexcept>
#include <string>

namespace zorvik {

// An error that stops one handler. Its message is what the operator sees; the work done
// before it stays done.
class RunTimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

RunTimeError listIndexOutOfBounds(long index);
RunTimeError cannotOpenFile(const std::string& path);
RunTimeError notAValidInteger(const std::string& text);
RunTimeError cannotCreateFile(const std::string& path);

}  // namespace zorvik
