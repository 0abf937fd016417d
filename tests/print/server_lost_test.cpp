#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/print_session.h"
#include "print/raw_channel.h"
#include "tests/printrun/recording_operator.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

// A spooler whose server goes away as the first job ends, after that job went out whole (only
// the answer is lost), stays silent for `silentLookups` questions about it, and then comes back
// without that job.
class ServerLostAfterWholeJob : public platform::Spooler {
  public:
    std::vector<platform::PrinterInfo> printers() override { return {}; }
    std::string defaultPrinterName() override { return "labels"; }
    const platform::SpoolerRefusal* serverProblem() const override {
        return down_ ? &gone_ : nullptr;
    }
    std::optional<platform::JobFacts> jobFacts(const std::string&, int) override {
        down_ = silentLookups-- > 0;
        return std::nullopt;  // silent, or back without the job
    }
    std::unique_ptr<platform::PrinterConnection> openPrinter(const std::string&,
                                                             platform::SpoolerRefusal&) override {
        return std::make_unique<Connection>(*this);
    }

    int silentLookups = 1;
    // The server is lost again, before anything of it goes, when the label is sent again.
    bool refuseSecondJob = false;
    std::vector<std::string> jobsTaken;

  private:
    class Connection : public platform::PrinterConnection {
      public:
        explicit Connection(ServerLostAfterWholeJob& server) : server_(server) {}
        bool startDocument(const std::string&) override {
            if (server_.lastJobId_ == 1 && server_.refuseSecondJob) {
                server_.refuseSecondJob = false;
                server_.down_ = true;
                refusal_ = server_.gone_;
                return false;
            }
            id_ = ++server_.lastJobId_;
            bytes_.clear();
            return true;
        }
        bool startPage() override { return true; }
        std::size_t write(const char* data, std::size_t size) override {
            bytes_.append(data, size);
            return size;
        }
        bool endPage() override {
            if (server_.lastJobId_ > 1)
                return true;
            refusal_ = server_.gone_;
            refusal_.reason += " tras enviarle el trabajo entero";
            refusal_.mayPrint = true;
            return false;
        }
        bool endDocument() override {
            server_.jobsTaken.push_back(bytes_);
            return true;
        }
        bool abortDocument() override {
            refusal_ = server_.gone_;
            return false;
        }
        bool close() override { return true; }
        const platform::SpoolerRefusal& lastRefusal() const override { return refusal_; }
        int jobId() const override { return id_; }

      private:
        ServerLostAfterWholeJob& server_;
        std::string bytes_;
        int id_ = 0;
        platform::SpoolerRefusal refusal_;
    };

    platform::SpoolerRefusal gone_{"el servidor no responde", false, true, false};
    bool down_ = true;
    int lastJobId_ = 0;
};

class OneLabel : public LabelJobSource {
  public:
    std::optional<LabelJob> next() override {
        if (given_)
            return std::nullopt;
        given_ = true;
        LabelJob job;
        job.fileName = "a.001";
        job.title = "a.001";
        job.text = "^XA^FDa^FS^XZ";
        return job;
    }
    std::size_t filesLeft() const override { return sent_ ? 0 : 1; }
    void jobSent(const LabelJob&) override { sent_ = true; }

  private:
    bool given_ = false;
    bool sent_ = false;
};

class ServerLostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("ZORVIK_DRIVE_C", driveC.path().c_str(), 1);
        channel.setPrinterName("labels");
    }

    RunOutcome print() {
        PrintSession session(channel, op);
        OneLabel source;
        return session.run(source);
    }

    bool said(const std::string& words) const {
        for (const std::string& message : op.messages) {
            if (message.find(words) != std::string::npos)
                return true;
        }
        return false;
    }

    // The run stopped, nothing was taken, and the operator heard first that the label may print.
    void expectStoppedNamingTheLabelThatMayPrint() {
        EXPECT_EQ(print(), RunOutcome::Stopped);
        EXPECT_TRUE(server.jobsTaken.empty());
        ASSERT_EQ(op.messages.size(), 2u) << ::testing::PrintToString(op.messages);
        EXPECT_EQ(op.messages[0],
                  "No se pudo imprimir el archivo a.001 en la impresora labels: el "
                  "servidor no responde tras enviarle el trabajo entero");
        EXPECT_EQ(
            op.messages[1].rfind("Impresión detenida: 0 archivo(s) enviado(s), 1 sin enviar", 0),
            0u);
    }

    testing::TempFolder driveC;
    ServerLostAfterWholeJob server;
    RawChannel channel{server};
    testing::RecordingOperator op;
};

// The server took the whole label and came back without it: the label goes again, and the
// operator hears that it may print twice.
TEST_F(ServerLostTest, AWholeJobTheServerLostIsSentAgainSayingItMayPrintTwice) {
    EXPECT_EQ(print(), RunOutcome::Completed);
    EXPECT_EQ(server.jobsTaken, std::vector<std::string>{"^XA^FDa^FS^XZ\f"});
    EXPECT_TRUE(
        said("Se envió otra vez a.001: el servidor de impresión se detuvo después de "
             "recibirlo entero"))
        << ::testing::PrintToString(op.messages);
    EXPECT_TRUE(said("puede que se imprima dos veces"));
}

// Stopped while it waits for the server: the label that went out whole is named as one that may
// print, not merely counted among those not sent.
TEST_F(ServerLostTest, AStopDuringTheWaitNamesTheLabelThatMayPrint) {
    server.silentLookups = 1000;
    op.onStatus = [this] { op.stopAfterRedraws = 1; };
    expectStoppedNamingTheLabelThatMayPrint();
}

// The label went out whole, then an attempt to send it again found no server: a stop still
// names the label as one that may print.
TEST_F(ServerLostTest, AStopAfterALaterFailedAttemptStillNamesTheLabelThatMayPrint) {
    server.refuseSecondJob = true;
    op.onRedraw = [this] {
        if (!server.refuseSecondJob)
            op.stopAfterRedraws = 1;
    };
    expectStoppedNamingTheLabelThatMayPrint();
}

}  // namespace
}  // namespace zorvik
