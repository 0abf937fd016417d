/*
 * Takes the place of the platform spooler in tests: it lists no printers, names "labels" as the
 * default, and every printer it opens writes into its public jobs list. A job is added only when
 * its document ends, with the title given at its start and all bytes written in between, so
 * aborted documents are not kept. Connections hold a reference to that list, so the spooler must
 * outlive them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/spooler.h"

namespace zorvik::testing {

// A spooler that takes every job and keeps its title and bytes, in the order they arrive.
class RecordingSpooler : public platform::Spooler {
  public:
    struct Job {
        std::string title;
        std::string bytes;
    };

    std::vector<platform::PrinterInfo> printers() override { return {}; }
    std::string defaultPrinterName() override { return "labels"; }
    std::unique_ptr<platform::PrinterConnection> openPrinter(const std::string&,
                                                             platform::SpoolerRefusal&) override {
        // The name and the refusal are ignored, and every open succeeds.
        return std::make_unique<Connection>(jobs);
    }

    std::vector<Job> jobs;

  private:
    class Connection : public platform::PrinterConnection {
      public:
        explicit Connection(std::vector<Job>& jobs) : jobs_(jobs) {}
        bool startDocument(const std::string& titleUtf8) override {
            current_ = {titleUtf8, ""};
            return true;
        }
        bool startPage() override { return true; }
        // Reports every byte as written, so callers never see a short write.
        std::size_t write(const char* data, std::size_t size) override {
            current_.bytes.append(data, size);
            return size;
        }
        bool endPage() override { return true; }
        bool endDocument() override {
            jobs_.push_back(current_);
            return true;
        }
        bool abortDocument() override { return true; }
        bool close() override { return true; }
        const platform::SpoolerRefusal& lastRefusal() const override { return refusal_; }

      private:
        std::vector<Job>& jobs_;
        Job current_;
        platform::SpoolerRefusal refusal_;
    };
};

}  // namespace zorvik::testing
