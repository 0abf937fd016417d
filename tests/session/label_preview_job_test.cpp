/*
 * Tests previewJob, which returns the printer text for one record of a selected file, together
 * with its record count and printer language. The fixture writes the control file, an ordinary job
 * file and a data file, selects every file and refreshes the summary before each test. Ordinary
 * files give their job text directly; data files give one assembled label per record.
 */
#include "session/label_preview_job.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "print/print_options.h"
#include "session/browsing.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

const char* kControl =
    "0042\r\n2\r\n3\r\n4\r\nACME LABELS\r\nConfirm:   1234567890\r\n"
    "Etiquetas: 100 etiquetas\r\nFecha:     12/12/2026\r\nZEBRA\r\n^PQ\r\n";

// A data file of two records: each label takes the record's SKU and description.
const char* kDataFile =
    "A\r\n0001\r\nSKU 750104421\r\nSK,DE\r\n750104421,CAMISA AZUL,750104422,CAMISA ROJA\r\n"
    "00ETIQUETA\r\n00^XA\r\nSK^FO50,80^BCN,80,Y,N^FD\r\n01^FS\r\nDE^FO50,30^A0N,30,30^FD\r\n01^"
    "FS\r\n"
    "99^PQ0001^XZ\r\n";

class PreviewJobTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("job.lsf", kControl);
        folder.write("one.001",
                     "A\r\n0001\r\nSKU\r\n\r\n^XA\r\n^FO10,10^FDUNO^FS\r\n@\r\n^PQ0001\r\n"
                     "^XZ\r\n");
        folder.write("data.002", kDataFile);
        ASSERT_TRUE(openFolder(state, folder.path()));
        // Every listed file is selected and summarised, because previewJob works on files known to
        // the summary.
        state.folder.jobFiles.selected.assign(state.folder.jobFiles.names.size(), true);
        refreshSummary(state);
    }

    testing::TempFolder folder;
    MainState state;
};

TEST_F(PreviewJobTest, OrdinaryFileIsTheJobThatPrintSends) {
    PreviewJob job = previewJob(state, "one.001", 1);
    // The first four lines are dropped, and the "@" line becomes an empty line. An ordinary file
    // reports zero records, and the language comes from the control file's printer line.
    EXPECT_EQ(job.text, "^XA\r\n^FO10,10^FDUNO^FS\r\n\r\n^PQ0001\r\n^XZ\r\n");
    EXPECT_EQ(job.records, 0u);
    EXPECT_EQ(job.language, PrinterLanguage::Zebra);

    // With the quantity box set to 12 after the print-all click, the ^PQ count 0001 is replaced by
    // 12.
    state.options.printAll = false;
    printAllClicked(state.options);
    state.options.quantityText = "12";
    EXPECT_EQ(previewJob(state, "one.001", 1).text,
              "^XA\r\n^FO10,10^FDUNO^FS\r\n\r\n^PQ12\r\n^XZ\r\n");
}

TEST_F(PreviewJobTest, DataFileRecordIsItsAssembledLabel) {
    // Record 2 takes the second value pair, so only CAMISA ROJA appears and the first record's
    // description is absent.
    PreviewJob second = previewJob(state, "data.002", 2);
    EXPECT_EQ(second.records, 2u);
    EXPECT_NE(second.text.find("^FD750104422"), std::string::npos) << second.text;
    EXPECT_NE(second.text.find("CAMISA ROJA"), std::string::npos) << second.text;
    EXPECT_EQ(second.text.find("CAMISA AZUL"), std::string::npos) << second.text;
    EXPECT_EQ(second.text.rfind("^XA", 0), 0u) << "the title line stays in the work file";
}

TEST_F(PreviewJobTest, MissingRecordOrFileNamesTheFile) {
    // Record 3 is past the data file's two records, and gone.003 was never written. Both throw a
    // RunTimeError whose full text names the file.
    for (auto [name, record] : {std::pair{"data.002", 3}, std::pair{"gone.003", 1}}) {
        try {
            previewJob(state, name, std::size_t(record));
            ADD_FAILURE() << name;
        } catch (const RunTimeError& error) {
            EXPECT_NE(error.fullText().find(name), std::string::npos) << error.fullText();
        }
    }
}

}  // namespace
}  // namespace zorvik
