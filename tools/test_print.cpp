/*
 * Builds test labels from a comma-separated table. readTextTable loads the rows. testPrintTemplate
 * holds fixed command lines, each tagged with a two-digit code. testPrintLabel strips each code
 * and appends the row's cell from the column that kCodeColumns gives that code. TestPrintJobs goes
 * through the rows from 1 on, making one LabelJob per row. Its count of files left drops only as
 * jobSent reports jobs, not as next hands them out.
 */
#include "tools/test_print.h"

#include <array>
#include <utility>

#include "orders/record_table.h"

namespace zorvik {

namespace {

const std::string kEsc = "\x1B";
constexpr std::string_view kTitle = "Prueba de impresión - fila ";

// The table column whose value a template line of each code takes.
constexpr std::array<std::pair<std::string_view, std::size_t>, 11> kCodeColumns = {{
    {"01", 7},
    {"02", 7},
    {"03", 9},
    {"04", 9},
    {"05", 13},
    {"06", 8},
    {"07", 6},
    {"08", 3},
    {"09", 10},
    {"10", 5},
    {"11", 11},
}};

// A missing row or column reads as empty, so a short row still gives a whole label.
std::string cell(const TextTable& table, std::size_t row, std::size_t column) {
    if (row >= table.size() || column >= table[row].size())
        return "";
    return table[row][column];
}

}  // namespace

TextTable readTextTable(const std::filesystem::path& file) {
    TextTable table;
    // Each line of the file becomes one row.
    for (const std::string& line : readLines(file))
        table.push_back(splitAtCommas(line));
    return table;
}

const Lines& testPrintTemplate() {
    // A function-local static is built once, on the first call, and the same lines are returned
    // after that.
    static const Lines lines = {
        "00\x02",
        "00" + kEsc + "A",
        "00" + kEsc + "%0",
        "00" + kEsc + "#E3",
        "00" + kEsc + "%2",
        "01" + kEsc + "H660" + kEsc + "V240" + kEsc + "B101080",
        "02" + kEsc + "H645" + kEsc + "V155" + kEsc + "L0101" + kEsc + "M",
        "03" + kEsc + "H820" + kEsc + "V135" + kEsc + "L0102" + kEsc + "SESTILO: 091201098187",
        "04" + kEsc + "H610" + kEsc + "V135" + kEsc + "L0102" + kEsc + "S567036",
        "05" + kEsc + "H820" + kEsc + "V105" + kEsc + "L0102" + kEsc + "S150.00",
        "06" + kEsc + "H820" + kEsc + "V075" + kEsc + "L0102" + kEsc + "S$SWOOSH THREE BLACK",
        "07" + kEsc + "H820" + kEsc + "V045" + kEsc + "L0102" + kEsc + "SSUC:010",
        "08" + kEsc + "H680" + kEsc + "V045" + kEsc + "L0102" + kEsc + "S20020911",
        "09" + kEsc + "H580" + kEsc + "V055" + kEsc + "L0202" + kEsc + "XMSUC: ",
        "10" + kEsc + "H620" + kEsc + "V075" + kEsc + "L0101" + kEsc + "SNK",
        "00" + kEsc + "/",
        "00" + kEsc + "@",
        "11" + kEsc + "Q",
        "00" + kEsc + "Z",
        "00\x03",
    };
    return lines;
}

Lines testPrintLabel(const TextTable& table, std::size_t row) {
    Lines label;
    for (const std::string& line : testPrintTemplate()) {
        // Every template line starts with its two-digit code, and the rest of the line is sent as
        // it is.
        std::string_view code = std::string_view(line).substr(0, 2);
        std::string commands = line.substr(2);
        // Code "00" is in no entry, so nothing is appended. For row 1, code "03" appends
        // table[1][9].
        for (const auto& [valueCode, column] : kCodeColumns) {
            if (code == valueCode)
                commands += cell(table, row, column);
        }
        label.push_back(std::move(commands));
    }
    return label;
}

std::optional<LabelJob> TestPrintJobs::next() {
    // Row 0 is never built, because nextRow_ starts at 1.
    if (nextRow_ >= table_.size())
        return std::nullopt;
    std::size_t row = nextRow_++;
    Lines label = testPrintLabel(table_, row);
    LabelJob job;
    // Every job uses the same work file name, so the file holds the last label built.
    job.fileName = std::string(kTestPrintWorkFile);
    job.record = row;
    job.title = std::string(kTitle) + std::to_string(row);
    job.text = joinWithCrLf(label);
    job.workFiles = {workFileOf(std::string(kTestPrintWorkFile), label)};
    return job;
}

std::size_t TestPrintJobs::filesLeft() const {
    // One label per row after the heading row; one being sent still counts.
    return table_.size() > 1 + rowsSent_ ? table_.size() - 1 - rowsSent_ : 0;
}

}  // namespace zorvik
