/*
 * Turns the words after the program name into an exit code. runCommandLine handles --help,
 * --version, help and a bare --select itself, and looks any other first word up in the static
 * command table. It prints the command's help when the remaining words ask for it, and otherwise
 * parses them against that command's options and argument counts. Unknown names and parse problems
 * go through usageError, which writes to stderr and yields exit code 2. A command that parses runs
 * its handler inside runGuarded with a console operator. printUsage lists the same table, so an
 * entry added there appears both in the general help and in the dispatcher.
 */
#include "app/cli/command_line.h"

#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "jobs/cp1252.h"
#include "jobs/error_guard.h"

namespace zorvik::cli {

namespace {

// Written alone on a line by --version.
constexpr const char* kVersion = "zorvik 9.0";

// Shared by print and print-control, so both commands spell the printer option the same way; 'd'
// makes "-d NAME" the same as "--printer NAME".
const OptionSpec kPrinterOption{"printer", 'd', "NAME",
                                "print on NAME (default: the server's default destination)"};
// Shared by print and print-control; a flag, since it has no value name.
const OptionSpec kQuietOption{"quiet", 'q', "",
                              "do not list the jobs sent (FILE<TAB>JOB-ID<TAB>TITLE on stdout)"};

// Built once, on first use, as a function-local static and returned by reference; findCommand
// hands out pointers into it, which stay valid because nothing changes the vector afterwards. Each
// brace-list entry follows CommandSpec's field order: name, argument pattern, summary, details,
// options, minimum and maximum argument count, handler. For example orders has 1 and 1, so "zorvik
// orders" fails in parseCommand with "missing arguments: DIR". The table's order is the order of
// the "Commands:" list in printUsage.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {"summary",
         "DIR [FILE...]",
         "Print the summary lines of FILEs (default: every job file).",
         "Lines are sorted as the window sorts them, bytes as they stand in the files; control\n"
         "characters are shown escaped. On an error the lines built so far are printed, then the\n"
         "message on stderr, and the exit code is 1.\n",
         {},
         1,
         kAnyNumber,
         runSummary},
        {"printers",
         "",
         "List the print server's printers: NAME<TAB>STATE[<TAB>default].",
         "STATE is idle, printing, stopped or rejecting; stopped and rejecting are followed by\n"
         "\": \" and the server's reason when it gives one (\"Paused\" for a queue stopped\n"
         "without one). Exit 5 when no print server answers.\n",
         {},
         0,
         0,
         runPrinters},
        {"print",
         "DIR [FILE...]",
         "Print FILEs of DIR (default: every job file) as \"Imprimir\" does.",
         "FILE is a job-file name of DIR (any case) or a path to one. In a folder of the\n"
         "distribution customer, --element, --store and --style take exactly one FILE.\n"
         "Each job that the print server took is one line on stdout: FILE<TAB>JOB-ID<TAB>TITLE.\n"
         "Messages go to stderr.\n"
         "Ctrl-C (or SIGTERM) stops the run after the job being sent; a second one stops it at\n"
         "once, cancelling the job being sent; a third one ends the program.\n"
         "Exit: 0 all sent, 1 a file stopped the run, 2 usage or no such printer, 3 the printer\n"
         "refused a job or (with --wait) a label did not reach the printer, 4 nothing to print,\n"
         "5 no print server answers, 130 stopped.\n",
         {kPrinterOption,
          kQuietOption,
          {"only", 0, "QTY", "\"Imprime solo\" QTY labels (only 0123456789.-, may be empty)"},
          {"sensor", 0, "", "\"Cambia Sensor\": swap the STX e / STX r sensor commands"},
          {"yes", 0, "", "go on at a change of label stock without waiting for Enter"},
          {"force", 0, "", "print even while another run prints the same folder there"},
          {"rest", 0, "",
           "send exactly what the last run of DIR on this printer left unsent (its files, and a "
           "data file from its first record that did not go); \"nada pendiente\" when nothing"},
          {"wait", 0, "SECONDS",
           "wait up to SECONDS for every job to reach the printer; exit 3 and name the files\n"
           "                        whose labels did not"},
          {"server-wait", 0, "SECONDS",
           "when the print server goes away mid-run, try again for up to SECONDS\n"
           "                        (default 120; 0 stops the run at once)"},
          {"element", 0, "R", "distribution folder: print element R of FILE"},
          {"store", 0, "R", "distribution folder: \"Imp. por Tienda\", the store of element R"},
          {"style", 0, "", "distribution folder: \"Imp. por Estilo\", the style of FILE"},
          {"order", 0, "K",
           "\"Mostrar por Orden de Compra\": print purchase order K's group; FILEs are then\n"
           "                        the files left selected for the selected-files pass"}},
         1,
         kAnyNumber,
         runPrint},
        {"print-control",
         "DIR",
         "Print the folder's control file unchanged.",
         "The job sent is listed as print lists its jobs. Exit codes as for print.\n",
         {kPrinterOption, kQuietOption},
         1,
         1,
         runPrintControl},
        {"orders",
         "DIR",
         "List the folder's purchase orders: K<TAB>FIRST-FILE<TAB>LAST-FILE<TAB>ENTRY.",
         "K counts from 1; FIRST-FILE and LAST-FILE are the first and last job files (in name\n"
         "order) of the order's group; ENTRY is the first 17 characters of the file's line 3.\n"
         "A folder of the distribution customer lists nothing and says so on stderr; a folder\n"
         "without purchase orders says so and the exit code is 4.\n",
         {},
         1,
         1,
         runOrders},
        {"elements",
         "DIR FILE",
         "Load FILE as the distribution view does: its style caption, then its elements.",
         "",
         {},
         2,
         2,
         runElements},
        {"expand",
         "DIR",
         "Expand the first archive (*.zvk) of DIR into DIR and print what the archive program "
         "says.",
         "The archive program is installed as ZDARC.EXE in the ZORVIK folder of drive C first.\n"
         "Exit 0 when everything was expanded, 1 when an entry was refused, the archive could not\n"
         "be read or DIR holds no archive.\n",
         {},
         1,
         1,
         runExpand},
        {"bat",
         "DIR",
         "Write the batch file that copies every job file of DIR to a printer port.",
         "The file is C:\\Zorvik\\TotFiles.bat in the drive-C folder. With --run it then runs\n"
         "through zorvik-bat in the foreground (PAUSE waits for a key or a line) and the exit\n"
         "code is its own. Exit 4 when DIR holds no job file.\n",
         {{"port", 0, "PORT", "Lpt1, Lpt2, Lpt3, Com1 ... Com5 (any case)"},
          {"run", 0, "", "run the batch file at once"}},
         1,
         1,
         runBat},
        {"history",
         "",
         "Print the print history: one line per job, newest last.",
         "Fields, tab separated: TIME PRINTER FOLDER FILE RECORD TITLE JOB-ID STATE SERVER,\n"
         "where STATE is enviado (taken by the print server), completado, cancelado or abortado,\n"
         "and JOB-ID is the port (com1:) for a label that went to the serial port. Jobs still\n"
         "enviado are first looked up at the print server, which records how they ended. The\n"
         "history is C:\\ZORVIK\\historial.tsv in the drive-C folder.\n",
         {{"last", 0, "N", "only the last N jobs"},
          {"folder", 0, "DIR", "only the jobs of folders whose path holds DIR (any case)"}},
         0,
         0,
         runHistory},
        {"preview",
         "DIR FILE -o OUT.png|OUT.pdf",
         "Draw FILE's labels as the printer would, from the bytes that print would send.",
         "Nothing is sent. -o OUT.png writes label K (default 1), one pixel per printer dot;\n"
         "-o OUT.pdf writes every label, one page each, at its true size. For a data file the\n"
         "label is that of record N (default 1). The language is the folder's printer (line 9 of\n"
         "the control file: ZEBRA, DATAMAX, SATO or MONARCH) unless --language says otherwise.\n"
         "A ZPL label's size comes from ^PW and ^LL, else 4 x 6 inches; a DPL or SBPL label is 4\n"
         "inches wide and as tall as what it holds; a Monarch label has its format's size. What\n"
         "the preview does not draw is listed on stderr.\n"
         "Exit: 0 written, 1 the file cannot be read or drawn or OUT cannot be written, 2 usage.\n",
         {{"output", 'o', "OUT", "the picture to write: OUT.png, or OUT.pdf for every label"},
          {"only", 0, "QTY", "\"Imprime solo\" QTY labels (only 0123456789.-, may be empty)"},
          {"sensor", 0, "", "\"Cambia Sensor\": swap the STX e / STX r sensor commands"},
          {"record", 0, "N", "a data file's record N (from 1)"},
          {"label", 0, "K", "the job's label K (from 1) for a PNG"},
          {"dpmm", 0, "D", "printer dots per millimetre (default 8; 6, 12 and 24 are usual)"},
          {"language", 0, "L", "draw as printer language L: ZEBRA, DATAMAX, SATO or MONARCH"}},
         2,
         2,
         runPreview},
    };
    return table;
}

// Exact, case-sensitive comparison of the whole name, first match wins; nullptr for an unknown
// name, which both callers here turn into a usage error.
const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec& entry : commandTable()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Handles "zorvik help [COMMAND]". With no word after help it prints the general usage; "help
// help" is answered here because help has no table entry; any other word gets that command's full
// help, or a usage error under the name "help" when the table lacks it. Only args[0] is read, so
// further words are ignored.
int runHelp(const std::vector<std::string>& args) {
    if (args.empty()) {
        printUsage(std::cout);
        return kExitOk;
    }
    if (args[0] == "help") {
        std::cout << "Usage: zorvik help [COMMAND]\n"
                     "Show zorvik's commands, or COMMAND's options and help.\n";
        return kExitOk;
    }
    const CommandSpec* entry = findCommand(args[0]);
    if (entry == nullptr)
        return usageError("help", "unknown command '" + args[0] + "'");
    printCommandHelp(*entry, std::cout);
    return kExitOk;
}

}  // namespace

void printUsage(std::ostream& out) {
    out << "Usage: zorvik [COMMAND [ARGS...]]\n"
           "Prints ready-made label jobs on label printers.\n"
           "\n"
           "With no command, zorvik opens its window.\n";
    // Its label is 24 characters with the two-space indent, one more than fits before column 24,
    // so printHelpRow puts it on a line of its own and starts the text on the next line.
    printHelpRow(out, "--select DIR [FILE...]",
                 "open the window on DIR with FILEs (default: every job file) selected");
    out << "\nCommands:\n";
    // Each row's label is the name and the argument pattern. The rows for help, --help and
    // --version follow by hand because those are handled by runCommandLine and runHelp, not by the
    // table.
    for (const CommandSpec& entry : commandTable()) {
        printHelpRow(out, std::string(entry.name) + " " + std::string(entry.arguments),
                     entry.summary);
    }
    printHelpRow(out, "help COMMAND", "show a command's options and help");
    printHelpRow(out, "--help", "show this help");
    printHelpRow(out, "--version", "show the version");
}

// The hint points to the command's own help when there is a command: usageError("history", ...)
// ends with "Try 'zorvik help history'.", while an empty command gives "zorvik: ..." and "Try
// 'zorvik --help'.". It always returns kExitUsage, so callers can return its result directly.
int usageError(std::string_view command, const std::string& message) {
    std::cerr << "zorvik" << (command.empty() ? "" : " ") << command << ": " << message
              << "\nTry 'zorvik " << (command.empty() ? "--help" : "help " + std::string(command))
              << "'.\n";
    return kExitUsage;
}

// Builds the message only; callers pass it to usageError, which adds the command name and the help
// hint.
std::string notAJobFile(const std::string& name, const MainState& state) {
    return name + " is not a job file of " + state.folder.current.string();
}

// Gives nullopt when the folder has any job-file name, so the caller goes on. Otherwise it tells
// the operator, in Spanish, which names count as job files, and returns exit code 4.
std::optional<int> checkSomethingToPrint(const MainState& state, Operator& op) {
    if (!state.folder.jobFiles.names.empty())
        return std::nullopt;
    op.showError("La carpeta " + textForDisplay(state.folder.current.string()) +
                 " no tiene archivos de etiquetas: cuentan los nombres con extensión de uno a "
                 "tres caracteres que empieza por una cifra (como ET0001.001, A.1 o B.05) y los "
                 "de extensión que empieza por 0 (como C.0 o D.0123).");
    return kExitNothingToPrint;
}

// Returns -1 only when nothing follows the program name; every other path returns an exit code.
// The first word alone picks the action, and rest holds every later word, options and arguments
// alike.
int runCommandLine(int argc, char** argv) {
    if (argc < 2)
        return -1;
    std::string name = argv[1];
    std::vector<std::string> rest(argv + 2, argv + argc);
    // -h and --help count here only as the first word; after a command name asksForHelp looks for
    // them instead.
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return kExitOk;
    }
    if (name == "--version") {
        std::cout << kVersion << "\n";
        return kExitOk;
    }
    if (name == "help")
        return runHelp(rest);
    if (name == "--select")  // with DIR it opens the window, before the command line is read
        return usageError("", "--select needs a folder: zorvik --select DIR [FILE...]");
    // Anything else that starts with '-' lands here too and is reported as an unknown command.
    const CommandSpec* entry = findCommand(name);
    if (entry == nullptr)
        return usageError("", "unknown command '" + name + "'");
    // Help wins over parsing: "zorvik print --help" shows print's help although print needs a DIR,
    // and an unknown option next to --help does not matter. A --help after "--" is an argument,
    // not a request.
    if (asksForHelp(rest)) {
        printCommandHelp(*entry, std::cout);
        return kExitOk;
    }
    ParsedCommand parsed;
    // parseCommand stops at the first problem it finds; the problem is reported under the
    // command's name, so the hint names that command's help.
    if (std::string problem = parseCommand(*entry, rest, parsed); !problem.empty())
        return usageError(entry->name, problem);
    // An error that a command did not catch itself ends that command with its message, never with
    // a bare abort.
    int status = kExitRunTimeError;
    // This operator is the one runGuarded reports a caught error to; handlers such as runElements
    // build their own operator for their messages.
    ConsoleOperator op(true);
    // status is assigned only when the handler returns normally, so an error that runGuarded
    // catches leaves it at kExitRunTimeError.
    runGuarded(op, [&] { status = entry->run(parsed); });
    return status;
}

}  // namespace zorvik::cli
