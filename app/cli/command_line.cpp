#include "app/cli/command_line.h"

#include <functional>
#include <iostream>
#include <map>

#include "app/cli/command.h"

namespace zorvik::cli {

namespace {

constexpr const char* kUsage =
    "Usage: zorvik [COMMAND [ARGS...]]\n"
    "Prints ready-made label jobs on label printers.\n"
    "\n"
    "With no command, zorvik opens its window.\n"
    "  --select DIR [FILE...]  open the window on DIR with FILEs (default: every job file)\n"
    "                          selected\n"
    "\n"
    "Commands:\n"
    "  summary DIR [FILE...]   print the summary lines of FILEs (default: every job file)\n"
    "  printers                list the print server's printers: NAME<TAB>STATE[<TAB>default]\n"
    "  print [--printer NAME] [--only QTY] [--sensor] [--yes] DIR [FILE...]\n"
    "                          print FILEs (default: every job file) as \"Imprimir\" does;\n"
    "                          --only QTY is \"Imprime solo\" QTY, --sensor \"Cambia Sensor\",\n"
    "                          --yes goes on at a change of label stock without waiting\n"
    "  print-control [--printer NAME] DIR\n"
    "                          print the folder's control file\n"
    "  --help                  show this help\n"
    "  --version               show the version\n";

using Handler = std::function<int(const Arguments&)>;

const std::map<std::string, Handler>& commands() {
    static const std::map<std::string, Handler> table = {
        {"summary", runSummary},
        {"print", runPrint},
        {"print-control", runPrintControl},
        {"printers", runPrinters},
    };
    return table;
}

}  // namespace

void printUsage(std::ostream& out) {
    out << kUsage;
}

int usageError(const std::string& message) {
    std::cerr << "zorvik: " << message << "\nTry 'zorvik --help'.\n";
    return kExitUsage;
}

int runCommandLine(int argc, char** argv) {
    if (argc < 2)
        return -1;
    std::string command = argv[1];
    Arguments rest(argv + 2, argv + argc);
    if (command == "--help" || command == "-h") {
        printUsage(std::cout);
        return kExitOk;
    }
    if (command == "--version") {
        std::cout << "zorvik 9.0\n";
        return kExitOk;
    }
    auto found = commands().find(command);
    if (found == commands().end())
        return usageError("unknown command '" + command + "'");
    return found->second(rest);
}

}  // namespace zorvik::cli
