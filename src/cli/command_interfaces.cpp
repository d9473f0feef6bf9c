/*
 * Lists the interface boxes found on the computer, one line each on standard output. Hints about
 * refused ports go to standard error, so the list can be piped without them. Finding no box is not
 * a failure: the loop prints nothing and the command still returns kExitRead.
 */
#include "clicommand.h"
#include "terminaltext.h"

#include "link/deviceaccess.h"
#include "link/linktransport.h"

#include <QTextStream>

namespace {

int runInterfaces(const QStringList &, CliContext &context)
{
    DeviceLinkList links;
    enumerateInterfaces(links);
    for (const DeviceLink &link : links) {
        // Link texts pass through printableText, which drops control characters that would
        // otherwise reach the terminal.
        context.out << printableText(linkItemText(link)) << "\n";
        // A box listed without its version because its port may not be opened.
        if (!link.refusedDevice.isEmpty())
            context.err << printableText(DeviceAccess::hint(link.refusedDevice)) << "\n";
    }
    return kExitRead;
}

const CliCommandRegistration interfacesRegistration({
        QStringLiteral("interfaces"), QString(), 0,
        QStringLiteral("the interface boxes found on this computer, one line each as the\n"
                       "interface list of the window shows them (nothing when none answers); a box\n"
                       "whose serial port may not be opened is listed with version 0, and stderr\n"
                       "says which access is missing"),
        runInterfaces});

} // namespace
