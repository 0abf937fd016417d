/*
 * Runs the batch interpreter ZORVIK_BAT on scripts made by portBatch, by serialPortBatchLines or
 * by hand. Drive C and the ports LPT1, LPT2, COM1 and COM3 are redirected through environment
 * variables to files in one temporary folder. Tests compare the bytes that reach each port file,
 * the transcript and the exit status. One test answers the interpreter's pauses through an input
 * pipe and checks that each file reaches the port before the pause that follows it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "jobs/text_lines.h"
#include "orders/work_file_names.h"
#include "platform/drive_c.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "tools/batch/batch_command_line.h"
#include "tools/batch_script.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Printed at each pause; counting it in the output tells how many pauses have been reached.
constexpr std::string_view kPrompt = "Presione una tecla para continuar . . . ";

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    // The search resumes one byte after each match, so overlapping matches count: "aa" occurs
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string readFile(const fs::path& path) {
    return platform::readWholeFile(path).value_or("(missing)");
}

// Steps the wait until `ready` holds or the program ends (bounded generously).
bool waitUntil(platform::ChildProcess& child, const std::function<bool()>& ready) {
    for (int step = 0; step < 600; ++step) {
        if (ready())
            return true;
        if (child.waitStep(platform::kProcessWaitStep))
            return ready();
    }
    return false;
}

// A drive-C root, a job folder and ports that are regular files, all in one temporary folder.
class BatchInterpreterTest : public ::testing::Test {
  protected:
    BatchInterpreterTest() {
        environment_.set("ZORVIK_DRIVE_C", (folder_.path() / "C").string());
        // Only these four ports are mapped; a port name outside them has no file.
        for (const char* port : {"LPT1", "LPT2", "COM1", "COM3"})
            environment_.set(std::string("ZORVIK_PORT_") + port, port_(port).string());
        fs::create_directories(folder_.path() / "C" / "Zorvik");
    }

    fs::path port_(const std::string& name) const { return folder_.path() / (name + ".bin"); }
    std::string portBytes(const std::string& name) const { return readFile(port_(name)); }

    // The start string is split as the system would split it, and the drive-C working folder is
    // mapped to its place in the temporary folder.
    platform::ProcessResult runBatch(std::string_view startString, std::string_view workingFolder) {
        return platform::runProcess(
            ZORVIK_BAT, batch::interpreterArguments(startString),
            platform::ProcessOptions::captured().inFolder(platform::mapDriveCPath(workingFolder)));
    }

    testing::TempFolder folder_;
    testing::ScopedEnvironment environment_;
};

TEST_F(BatchInterpreterTest, PortReceivesEachFileOnlyAfterThePauseBeforeItIsAnswered) {
    std::string first = "^XA\r\n^FDuno^FS\r\n^XZ\r\n";
    // The length 6 keeps the leading NUL, so the second file also checks a binary copy of 0x00 and
    // 0xff.
    std::string second = std::string("\0\x01\x02\xff\r\n", 6) + "dos";
    folder_.write("jobs/A1.001", first);
    folder_.write("jobs/B2.002", second);
    writeLines(platform::mapDriveCPath(kPortBatchFile),
               portBatch(folder_.path() / "jobs", {"A1.001", "B2.002"}, batchPortText(1)).lines);

    platform::ChildProcess child(ZORVIK_BAT, batch::interpreterArguments(kPortBatchStart),
                                 platform::ProcessOptions::captured().withInputPipe().inFolder(
                                     platform::mapDriveCPath(kPortBatchWorkingFolder)));
    // At the first pause only the first file has reached LPT2, the port that the batchPortText(1)
    // script writes to.
    ASSERT_TRUE(waitUntil(child, [&] { return countOf(child.output(), kPrompt) == 1; }))
        << child.output();
    EXPECT_EQ(portBytes("LPT2"), first);
    ASSERT_TRUE(child.writeInput("\n"));
    ASSERT_TRUE(waitUntil(child, [&] { return countOf(child.output(), kPrompt) == 2; }))
        << child.output();
    EXPECT_EQ(portBytes("LPT2"), first + second);
    // The last answer sends nothing more, so the port still holds both files once the program
    // exits with 0.
    ASSERT_TRUE(child.writeInput("\n"));
    ASSERT_TRUE(waitUntil(child, [&] { return child.ended(); }));
    EXPECT_EQ(child.exitStatus(), 0);
    EXPECT_EQ(portBytes("LPT2"), first + second);
    std::string firstCopy = "copy /b " + (folder_.path() / "jobs/A1.001").string() + " Lpt2:\n";
    EXPECT_EQ(child.output().substr(0, firstCopy.size()), firstCopy);
    EXPECT_EQ(countOf(child.output(), "1 archivo copiado.\n"), 2u);
    // The REM line is echoed once, not once per file.
    EXPECT_EQ(countOf(child.output(), "REM Presione cualquier tecla para continuar...\n"), 1u);
}

TEST_F(BatchInterpreterTest, FileNameWithShellCharactersIsCopiedNeverRun) {
    // If any part of this name reached a shell, a file "ran" would appear in the jobs folder or in
    // the working folder.
    const std::string name = "a; touch ran & touch ran | $(touch ran) `touch ran`.001";
    folder_.write("jobs/" + name, "label bytes");
    writeLines(platform::mapDriveCPath(kPortBatchFile),
               portBatch(folder_.path() / "jobs", {name}, batchPortText(5)).lines);
    environment_.set("ZORVIK_PORT_COM3", port_("COM3").string());
    platform::ProcessResult result = runBatch(kPortBatchStart, kPortBatchWorkingFolder);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_EQ(portBytes("COM3"), "label bytes");
    for (const fs::path& folder : {folder_.path() / "jobs", folder_.path() / "C" / "Zorvik"})
        EXPECT_FALSE(fs::exists(folder / "ran")) << folder;
}

TEST_F(BatchInterpreterTest, NoLineReplacesTheArchiveProgramOfDriveC) {
    // Three lines aim at the drive-C program under different spellings: a bare name, a lowercase
    // path, and its folder as the destination. Each is refused, the fourth line still copies, and
    // the refusals make the status 1.
    folder_.write("C/Zorvik/ZDARC.EXE", "the program");
    folder_.write("C/LIST3.txt", "label");
    folder_.write("C/ZDARC.EXE", "another program");
    writeLines(platform::mapDriveCPath(kPortBatchFile),
               {"copy /b C:\\LIST3.txt ZDARC.EXE", "copy C:\\LIST3.txt c:\\zorvik\\zdarc.exe",
                "copy /b C:\\ZDARC.EXE C:\\ZORVIK", "copy /b C:\\LIST3.txt C:\\kept.txt"});
    platform::ProcessResult result = runBatch(kPortBatchStart, kPortBatchWorkingFolder);
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_EQ(readFile(folder_.path() / "C/Zorvik/ZDARC.EXE"), "the program");
    EXPECT_EQ(countOf(result.output, "es un programa de Zorvik"), 3u) << result.output;
    EXPECT_EQ(readFile(folder_.path() / "C/kept.txt"), "label");
}

TEST_F(BatchInterpreterTest, SerialPortBatchFileSendsTheFirstRecordToCom1) {
    folder_.write("C/LISTBOX12_1.txt", "! 0 100 200 1\r\nTEXT 4 0 30 40 Hola\r\n");
    writeLines(platform::mapDriveCPath(kSerialPortBatchFile), serialPortBatchLines());
    // Run twice: the transcript goes to resbatzvk.txt through ">>", so standard output stays empty
    // and both runs append to it and to COM1.
    for (int run = 1; run <= 2; ++run) {
        platform::ProcessResult result = runBatch(kSerialPortParameters, kSerialPortWorkingFolder);
        EXPECT_EQ(result.exitStatus, 0) << run;
        EXPECT_EQ(result.output, "") << run;
    }
    std::string record = readFile(folder_.path() / "C" / "LISTBOX12_1.txt");
    EXPECT_EQ(portBytes("COM1"), record + record);
    std::string transcript = std::string(kSerialPortCopyLine) + "\n1 archivo copiado.\n";
    EXPECT_EQ(readFile(folder_.path() / "C" / "resbatzvk.txt"), transcript + transcript);
}

TEST_F(BatchInterpreterTest, AFailedLineIsReportedAndTheNextOneRuns) {
    folder_.write("jobs/A1.001", "A1");
    fs::path jobs = folder_.path() / "jobs";
    // One bad line of each kind, CRLF-ended: a missing source, an unknown command, a copy with no
    // operands, the /y switch, a path on drive D, a port out of range, and one good copy to "lpt1"
    // with no colon.
    folder_.write("C/Zorvik/fails.bat", "copy /b " + (jobs / "missing.001").string() +
                                            " Lpt1:\r\ndir\r\ncopy /b\r\ncopy /y a b\r\n" +
                                            "copy /b " + (jobs / "A1.001").string() +
                                            " D:\\A1.001\r\ncopy /b " + (jobs / "A1.001").string() +
                                            " lpt1\r\ncopy /b " + (jobs / "A1.001").string() +
                                            " Com9:\r\n");
    platform::ProcessResult result = runBatch("cmd /c fails.bat", kPortBatchWorkingFolder);
    EXPECT_EQ(result.exitStatus, 1);
    for (std::string message :
         {"No se puede leer el archivo " + (jobs / "missing.001").string(),
          std::string("Orden no reconocida: dir"),
          std::string("Falta el origen o el destino de la copia: copy /b"),
          std::string("Modificador no admitido: /y"), std::string("Ruta no válida: D:\\A1.001"),
          std::string("Puerto no disponible: Com9: (los puertos son Lpt1 a Lpt3 y Com1 a Com5)")})
        EXPECT_NE(result.output.find(message + "\n"), std::string::npos) << message;
    // Only the "lpt1" line reaches a port, so the name is accepted without a colon and the script
    // went on past every failed line.
    EXPECT_EQ(portBytes("LPT1"), "A1");
    // The working folder still holds only the script, so none of the failed lines wrote a file
    // there.
    EXPECT_EQ(platform::listRegularFiles(platform::mapDriveCPath(kPortBatchWorkingFolder)),
              std::vector<std::string>{"fails.bat"});
}

TEST_F(BatchInterpreterTest, UsageErrorsAndAMissingScript) {
    platform::ProcessResult usage = platform::runProcess(ZORVIK_BAT, {"one.bat", "two.bat"},
                                                         platform::ProcessOptions::captured());
    // Two script names are a usage error, status 2; a script that cannot be read gives status 1.
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_EQ(usage.output, "usage: zorvik-bat [/c] SCRIPT [>> FILE]\n");
    platform::ProcessResult missing = runBatch("cmd /c C:\\Zorvik\\none.bat", "C:\\Zorvik");
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.output, "No se puede leer el archivo C:\\Zorvik\\none.bat\n");
}

}  // namespace
}  // namespace zorvik
