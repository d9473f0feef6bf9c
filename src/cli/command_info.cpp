/*
 * Prints the identification of the keypad and lock as field,value rows. The download label comes
 * from the opened audit, and the other values from infoPageTexts, which formats them with the same
 * display options.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "openedaudit.h"

#include "audit/infopage.h"

namespace {

int runInfo(const QStringList &arguments, CliContext &context)
{
    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;
    const audit::InfoPageTexts info = audit::infoPageTexts(*opened.document, opened.display);
    CsvWriter csv(context.out);
    // The names in the first column are fixed, untranslated keys, so a script can look a value up
    // by them. They are repeated, in this order, in the help text of the registration below; a
    // renamed, added or moved row needs the same change there.
    csv.writeRow({QStringLiteral("field"), QStringLiteral("value")});
    csv.writeRow({QStringLiteral("labelDlDate"), opened.downloadLabel});
    csv.writeRow({QStringLiteral("keypadName"), info.keypadName});
    csv.writeRow({QStringLiteral("keypadVersion"), info.keypadVersion});
    csv.writeRow({QStringLiteral("keypadDate"), info.keypadDate});
    csv.writeRow({QStringLiteral("keypadDescription"), info.keypadDescription});
    csv.writeRow({QStringLiteral("lockName"), info.lockName});
    csv.writeRow({QStringLiteral("lockSerial"), info.lockSerial});
    csv.writeRow({QStringLiteral("lockVersion"), info.lockVersion});
    csv.writeRow({QStringLiteral("timeDelay"), info.timeDelay});
    csv.writeRow({QStringLiteral("openWindow"), info.openWindow});
    return kExitRead;
}

// The 1 matches the single argument that runInfo reads with at(0) without checking the list's
// length.
const CliCommandRegistration infoRegistration({
        QStringLiteral("info"), QStringLiteral("FILE"), 1,
        QStringLiteral("the identification of the keypad and the lock as field,value rows:\n"
                       "labelDlDate, keypadName, keypadVersion, keypadDate, keypadDescription,\n"
                       "lockName, lockSerial, lockVersion, timeDelay, openWindow"),
        runInfo});

} // namespace
