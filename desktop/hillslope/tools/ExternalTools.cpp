/*
 * Maps menu commands to tool indices and passes menu work and tool runs to the one
 * ExternalToolMenu, supplying the step that builds the command line from a project.
 */
#include "desktop/hillslope/tools/ExternalTools.h"

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/tools/OutputBatch.h"

ExternalTools& ExternalTools::instance() {
    static ExternalTools tools;
    return tools;
}

int ExternalTools::toolOfCommand(int command) {
    if (command == cmd::ExternalPrograms) return 0;
    // The base number itself is no tool: 35003 gives 3, while 0 comes only from the
    // ExternalPrograms command above.
    if (command > cmd::ExternalToolBase && command <= cmd::ExternalToolLast) return command - cmd::ExternalToolBase;
    return -1;
}

void ExternalTools::buildMenu(QWidget* window) { menu_.install(window); }

void ExternalTools::attach(QWidget* window) { menu_.attach(window); }

void ExternalTools::run(int tool, const project& p) {
    menu_.run(tool, [&p](const std::string& program, const std::vector<std::string>& parameters) {
        return output_batch::commandLine(program, parameters, p);
    });
}

void ExternalTools::reset() { menu_.reset(); }
