// Writes the security codes of the simulated installation (HALVEX_SIM_CONFIG, or the demo) into
// the owner-only codes file that the window and the command-line tool read where no credential
// store can be reached, so that the demo's secure reads work on any machine:
//
//     halvex-sim-codes [FILE]       (default: the codes file of the user's configuration folder)

#include "acquire/core/codesfile.h"
#include "acquire/core/securitycodeformat.h"
#include "sim/simconfig.h"
#include "sim/simsecuritycodes.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 1) {
        err << "usage: halvex-sim-codes [FILE]\n";
        return 2;
    }
    SimSecrets secrets;
    QString error;
    if (!configuredSecrets(&secrets, &error)) {
        err << error << '\n';
        return 1;
    }
    const QString fileName = arguments.isEmpty() ? CodesFile::defaultPath() : arguments.first();
    SecurityCodes codes = simSecurityCodes(secrets);
    const bool written = CodesFile::write(fileName, codes, &error);
    SecurityCodeFormat::wipe(&codes);
    if (!written) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
