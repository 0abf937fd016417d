#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "jobs/text_lines.h"
#include "print/label_job.h"

namespace zorvik {

// The support desk's test print: a comma-separated text file loaded into a table, and one test
// label per row built from a fixed template of label commands and the row's values.

// Rows of cells: each line of the file cut at every comma (empty cells count).
using TextTable = std::vector<std::vector<std::string>>;

// Reads `file` into a table; throws "Cannot open file" when it cannot be read.
TextTable readTextTable(const std::filesystem::path& file);

// The template: twenty lines, each a two-digit code followed by label commands.
const Lines& testPrintTemplate();

// The work file that holds the last test label.
inline constexpr std::string_view kTestPrintWorkFile = "C:\\VELMOR.TXT";

// The label of row `row`: a template line of code "00" gives its commands; one of code "01" to
// "11" its commands followed by the row's cell of that code's column. A cell that the row does
// not have (a row past the last, a column past the row's end) reads as empty.
Lines testPrintLabel(const TextTable& table, std::size_t row);

// The test print: one job per row after the first (the file's first line holds the column
// names), each label also left in kTestPrintWorkFile.
class TestPrintJobs : public LabelJobSource {
  public:
    explicit TestPrintJobs(TextTable table) : table_(std::move(table)) {}
    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override;
    void jobSent(const LabelJob&) override { ++rowsSent_; }

  private:
    TextTable table_;
    std::size_t nextRow_ = 1;
    std::size_t rowsSent_ = 0;
};

}  // namespace zorvik
