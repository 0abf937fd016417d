// Loading a distribution file, as choosing it in the distribution view does. Input: the file.
// The view first loads a well-formed file, then the input. A load raises nothing but the
// run-time error and one that stops leaves no file loaded; a load that succeeds shows the file
// alone, one element per record of whole records, and a style of at most 20 characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "distribution/distribution_view.h"
#include "distribution/file_loading.h"
#include "fuzz/fuzz_support.h"
#include "jobs/run_time_error.h"
#include "jobs/summary_list.h"

namespace {

using zorvik::DistributionView;
using zorvik::fuzz::require;

// The well-formed file is listed at index 0 and the input at index 1 of the view's names. After a
// good load, the input's name is also the one name the summary must hold.
constexpr const char* kWellFormedName = "a.001";
constexpr const char* kInputName = "tienda.002";
// A single limit is checked against both the remembered style and the remembered FD value.
constexpr std::size_t kMaxValueLength = 20;

const std::filesystem::path& folder() {
    // Runs once per process: the folder and the well-formed file are written on the first call and
    // reused by every run. Each run rewrites only the input file.
    static const std::filesystem::path made = [] {
        std::filesystem::path path = zorvik::fuzz::processFolder() / "distribution";
        std::filesystem::create_directories(path);
        zorvik::fuzz::writeFile(path / kWellFormedName,
                                "A\r\n0001\r\nSKU-1\r\n07,11\r\n010,24,011,36\r\n"
                                "03ESTILO: 0912\r\n04^FD7^FS\r\n07S:\r\n");
        return path;
    }();
    return made;
}

void checkNothingLoaded(const DistributionView& view) {
    // After a stopped load, the table's empty state here is no field codes and a record count of
    // 1, not 0, so both are checked.
    require(view.table.fieldCodes.empty() && view.table.recordCount == 1, "no table stays");
    require(view.elements.empty() && !view.chosenElement, "no element stays");
}

void checkLoaded(const DistributionView& view, const zorvik::SummaryList& summary) {
    const zorvik::RecordTable& table = view.table;
    require(!table.fieldCodes.empty(), "a distribution file has a field");
    // Records are numbered from 1, and only the first 64 are checked. This caps the work at 64
    // recordValues calls however many records the input has.
    for (std::size_t record = 1; record <= std::min<std::size_t>(table.recordCount, 64); ++record) {
        require(table.recordValues(record).size() == table.fieldCodes.size(),
                "every record has one value per field");
    }
    require(view.elements.size() == table.recordCount, "one element per record");
    for (std::size_t i = 0; i < view.elements.size(); ++i) {
        // Only the prefix is fixed. For example, the third element (i = 2) must start with
        // "Elemeto ( 3 )", and any text may follow it.
        std::string number = "Elemeto ( " + std::to_string(i + 1) + " )";
        require(view.elements[i].starts_with(number), "elements are numbered from 1");
    }
    // chosenElement uses the same 1-based numbering as the element labels.
    require(view.chosenElement == 1u, "the first element is chosen");
    // Both loads write into the same summary, so after the second load succeeds it must hold only
    // the input file's entry.
    require(summary.size() == 1 && summary[0].fileName == kInputName, "the summary is the file's");
    require(view.selectedNames() == std::vector<std::string>{kInputName}, "the file alone");
    require(view.rememberedStyle.size() <= kMaxValueLength, "a style has at most 20 characters");
    require(view.rememberedFdValue.size() <= kMaxValueLength, "an FD value has at most 20");
    require(view.byStoreVisible && view.byStyleVisible, "both print boxes show");
}

}  // namespace

// Each run rewrites the input file and builds a fresh view and summary, so only the files on disk
// carry over between runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvik::fuzz::writeFile(folder() / kInputName, zorvik::fuzz::textOf(data, size));
    DistributionView view;
    view.files.folder = folder();
    view.files.names = {kWellFormedName, kInputName};
    zorvik::SummaryList summary;
    // The input is loaded after the well-formed file, so a load that stops must clear what the
    // first load left rather than merely add nothing.
    zorvik::loadDistributionFile(view, summary, 0);
    require(view.elements.size() == 2, "the well-formed file loads");
    try {
        zorvik::loadDistributionFile(view, summary, 1);
        checkLoaded(view, summary);
    } catch (const zorvik::RunTimeError&) {
        checkNothingLoaded(view);
    } catch (const std::exception& error) {
        // Any other exception's message is printed before the run stops, so the crash log shows
        // what was raised.
        std::fprintf(stderr, "%s\n", error.what());
        require(false, "a load raises nothing but the run-time error");
    }
    return 0;
}
