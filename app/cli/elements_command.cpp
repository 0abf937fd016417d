// zorvik elements DIR FILE: the style caption and the element list of a distribution file.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/distribution_setup.h"
#include "app/cli/terminal_text.h"

namespace zorvik::cli {

int runElements(const ParsedCommand& command) {
    MainState state;
    ConsoleOperator op(true);
    if (std::optional<int> exitCode = openDistributionFile(state, "elements", command.arguments[0],
                                                           command.arguments[1], op)) {
        return *exitCode;
    }
    const DistributionView& view = state.distribution;
    std::cout << escapeControls(view.styleLabelText) << '\n';
    for (const std::string& element : view.elements.lines())
        std::cout << escapeControls(element) << '\n';
    return kExitOk;
}

}  // namespace zorvik::cli
