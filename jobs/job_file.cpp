/*
 * Reads a job file's fields by fixed position. The summary line comes from the first three lines,
 * and the data-file checks and the quantity come from the lines at indexes 1, 3 and 4.
 */
#include "jobs/job_file.h"

namespace zorvik {

namespace {
constexpr const char* kDefaultQuantity = "0001";
}

std::string buildSummaryLine(const Lines& head, const std::string& fileName) {
    // Joins fixed character ranges of the first three lines, with the file name in between and
    // comma separators. A missing line throws from lineAt.
    std::string line = charsAt(lineAt(head, 0), 1, 1);
    line += "   ,  ";
    line += fileName;
    line += "  ,  ";
    line += charsAt(lineAt(head, 1), 1, 4);
    line += "  ,  ";
    line += charsAt(lineAt(head, 2), 1, 15);
    return line;
}

bool isDataFile(const Lines& job) {
    return !lineAt(job, 3).empty() && !lineAt(job, 4).empty();
}

bool holdsPrinterDataFromLine5(const Lines& job) {
    // Index 4 is read only after checking the size. A job of four lines whose last one is empty
    // therefore gives false instead of reaching past the end.
    return lineAt(job, 3).empty() && job.size() > 4 && !job[4].empty();
}

std::string fileQuantity(const Lines& job) {
    const std::string& quantity = lineAt(job, 1);
    return quantity.empty() ? kDefaultQuantity : quantity;
}

std::string shortFileQuantity(const Lines& job) {
    const std::string& quantity = lineAt(job, 1);
    // The short form keeps the first three characters, so "0012" becomes "001". An empty quantity
    // still gives the whole default "0001".
    return quantity.empty() ? kDefaultQuantity : quantity.substr(0, 3);
}

}  // namespace zorvik
