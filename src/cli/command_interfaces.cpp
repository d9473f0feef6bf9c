#include "clicommand.h"
#include "terminaltext.h"

#include "link/linktransport.h"

#include <QTextStream>

namespace {

int runInterfaces(const QStringList &, CliContext &context)
{
    DeviceLinkList links;
    enumerateInterfaces(links);
    for (const DeviceLink &link : links)
        context.out << printableText(linkItemText(link)) << "\n";
    return kExitRead;
}

const CliCommandRegistration registration({
        QStringLiteral("interfaces"), QString(), 0,
        QStringLiteral("the interface boxes found on this computer, one line each as the\n"
                       "interface list of the window shows them (nothing when none answers)"),
        runInterfaces});

} // namespace
