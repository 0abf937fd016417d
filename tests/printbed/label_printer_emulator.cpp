// A label printer on a loopback TCP port, for the print tests: every connection's bytes become
// one file in the output folder. A file is written under a hidden temporary name and renamed to
// job-NNNNNN.bin (numbered in the order the connections arrived) when the connection closes, so
// a reader never sees half a job.
//
//   label_printer_emulator --out DIR [--port N] [--port-file FILE] [--cut EVERY:BYTES]
//
// With no port (or 0) it takes a free one. It prints the port on stdout (and writes it to the
// port file, also renamed into place) once it listens. SIGTERM or SIGINT switch it off as a
// printer that finishes what it took: the connections the system already completed are taken,
// the port then refuses, and each open job is read to its end (for at most a few seconds), so a
// label the sender saw accepted is never lost with the emulator.
//
// --cut EVERY:BYTES plays a printer that drops the line in the middle of a job: every EVERY-th
// connection is closed once BYTES bytes of it have arrived, while the sender is still writing.
// What arrived of it is kept as cut-NNNNNN.bin (a label that did not print whole), never as a
// job. The receive buffers are kept small then; the sender notices the drop only if it is still
// writing, that is if its job is larger than what its own socket buffers (tcp_wmem).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

volatile sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

struct Options {
    fs::path outFolder;
    int port = 0;
    fs::path portFile;
    int cutEvery = 0;  // 0: no connection is cut
    std::size_t cutAfterBytes = 0;
};

bool parseCut(const std::string& value, Options& options) {
    std::size_t colon = value.find(':');
    if (colon == std::string::npos)
        return false;
    options.cutEvery = std::atoi(value.substr(0, colon).c_str());
    options.cutAfterBytes = std::strtoull(value.c_str() + colon + 1, nullptr, 10);
    return options.cutEvery > 0;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--out") {
            options.outFolder = value;
        } else if (name == "--port") {
            options.port = std::atoi(value.c_str());
        } else if (name == "--port-file") {
            options.portFile = value;
        } else if (name == "--cut") {
            if (!parseCut(value, options))
                return false;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.outFolder.empty();
}

// One accepted connection and the file that collects its bytes.
struct Job {
    int number = 0;
    FILE* file = nullptr;
    fs::path partPath;
    fs::path finalPath;
    bool cut = false;  // closed by this printer once cutAfterBytes have arrived
    std::size_t received = 0;
};

std::string jobName(int number, const char* prefix = "job") {
    char name[32];
    std::snprintf(name, sizeof name, "%s-%06d.bin", prefix, number);
    return name;
}

int listenOnLoopback(int port, bool smallBuffers) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (smallBuffers) {
        int size = 2048;  // accepted connections inherit it
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool writePortFile(const fs::path& portFile, int port) {
    if (portFile.empty())
        return true;
    fs::path temporary = portFile;
    temporary += ".tmp";
    {
        std::ofstream out(temporary);
        out << port << '\n';
        if (!out)
            return false;
    }
    std::error_code error;
    fs::rename(temporary, portFile, error);
    return !error;
}

// The highest job number already stored in `folder`, so a new run does not overwrite old jobs.
int lastStoredJob(const fs::path& folder) {
    int last = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.size() == 14 && name.starts_with("job-") && name.ends_with(".bin")) {
            last = std::max(last, std::atoi(name.c_str() + 4));
        }
    }
    return last;
}

class Emulator {
  public:
    Emulator(int listenFd, const Options& options)
        : listenFd_(listenFd),
          outFolder_(options.outFolder),
          cutEvery_(options.cutEvery),
          cutAfterBytes_(options.cutAfterBytes),
          lastNumber_(lastStoredJob(outFolder_)) {}

    int run() {
        while (!stopRequested) {
            if (!serveOnce(500))
                return 1;
        }
        stopListening();
        for (int wait = 0; !jobs_.empty() && wait < 10; ++wait) {
            if (!serveOnce(500))
                return 1;
        }
        return 0;
    }

  private:
    // Waits up to timeoutMs for a connection or job bytes and handles what came.
    bool serveOnce(int timeoutMs) {
        std::vector<pollfd> polled{{listenFd_, POLLIN, 0}};
        for (const auto& [fd, job] : jobs_)
            polled.push_back({fd, POLLIN, 0});
        int ready = ::poll(polled.data(), polled.size(), timeoutMs);
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            return true;
        if (polled[0].revents & POLLIN)
            accept();
        for (std::size_t i = 1; i < polled.size(); ++i) {
            if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
                receive(polled[i].fd);
        }
        return true;
    }

    // Takes every connection the system has completed for this port, then closes it. A
    // sender's connection completed but never taken would be reset on close after its job went
    // into the socket: the print server would count it printed.
    void stopListening() {
        ::fcntl(listenFd_, F_SETFL, ::fcntl(listenFd_, F_GETFL) | O_NONBLOCK);
        while (accept()) {
        }
        ::close(listenFd_);
        listenFd_ = -1;  // poll skips a negative descriptor
    }

    // Takes one connection; false when none was waiting.
    bool accept() {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return false;
        Job job;
        job.number = ++lastNumber_;
        job.cut = cutEvery_ > 0 && ++connections_ % cutEvery_ == 0;
        job.finalPath = outFolder_ / jobName(job.number);
        job.partPath = outFolder_ / ("." + jobName(job.number) + ".part");
        job.file = std::fopen(job.partPath.c_str(), "wb");
        if (job.file == nullptr) {
            std::cerr << "label_printer_emulator: cannot write " << job.partPath << '\n';
            ::close(fd);
            return true;
        }
        jobs_[fd] = job;
        return true;
    }

    void receive(int fd) {
        char buffer[65536];
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        Job& job = jobs_[fd];
        if (count > 0) {
            std::size_t size = static_cast<std::size_t>(count);
            if (job.cut)
                size = std::min(size, cutAfterBytes_ - job.received);
            std::fwrite(buffer, 1, size, job.file);
            job.received += size;
            if (!job.cut || job.received < cutAfterBytes_)
                return;
            // Unread bytes are left behind: the sender's next write (or read) fails.
            job.finalPath = outFolder_ / jobName(job.number, "cut");
        }
        finish(fd, job);
    }

    // The sender closed its side: the job is whole (or this printer dropped the line).
    void finish(int fd, Job& job) {
        ::close(fd);
        bool written = std::fclose(job.file) == 0;
        std::error_code error;
        if (written)
            fs::rename(job.partPath, job.finalPath, error);
        if (!written || error) {
            std::cerr << "label_printer_emulator: cannot store " << job.finalPath << '\n';
        }
        jobs_.erase(fd);
    }

    int listenFd_;
    fs::path outFolder_;
    int cutEvery_ = 0;
    std::size_t cutAfterBytes_ = 0;
    int connections_ = 0;
    int lastNumber_ = 0;
    std::map<int, Job> jobs_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: label_printer_emulator --out DIR [--port N] [--port-file FILE]"
                     " [--cut EVERY:BYTES]\n";
        return 2;
    }
    std::error_code error;
    fs::create_directories(options.outFolder, error);
    int listenFd = listenOnLoopback(options.port, options.cutEvery > 0);
    if (listenFd < 0) {
        std::cerr << "label_printer_emulator: cannot listen on 127.0.0.1:" << options.port << ": "
                  << std::strerror(errno) << '\n';
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = requestStop;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    int port = boundPort(listenFd);
    if (!writePortFile(options.portFile, port)) {
        std::cerr << "label_printer_emulator: cannot write " << options.portFile << '\n';
        return 1;
    }
    std::cout << port << std::endl;
    return Emulator(listenFd, options).run();
}
