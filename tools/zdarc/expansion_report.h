#pragma once

#include <string>

namespace zorvik::zdarc {

// Where an expansion tells what it did: one line per file written on standard output, problems
// on standard error, in the order they happen.
class ExpansionReport {
  public:
    void fileWritten(const std::string& path);
    void problem(const std::string& message);
    bool anyProblem() const { return anyProblem_; }

  private:
    bool anyProblem_ = false;
};

}  // namespace zorvik::zdarc
