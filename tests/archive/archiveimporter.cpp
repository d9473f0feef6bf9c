// Imports audit files into an archive the way a second technician's program would, for the tests
// of imports that run at once or are killed half way:
//
//     archive-importer ADDRESS FILE... [--hold] [--announce]
//
// The password comes from HALVEX_TEST_PASSWORD; a server is reached without TLS (the test server
// listens on loopback only). With --hold the first import stops inside its transaction, once it
// has stored its first batch of events, prints "holding" and waits for a line on its input. With
// --announce each import prints "starting" just before it begins. Each import prints
// "added ID", "already ID" or "failed: REASON".

#include "archive/archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

class Hold : public ArchiveProgress
{
public:
    explicit Hold(bool active) : m_active(active) {}

    bool proceed(qint64 done, qint64 total) override
    {
        if (m_active && (done > 0 || total == 0)) {
            m_active = false;
            std::fputs("holding\n", stdout);
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return true;
        }
        return true;
    }

private:
    bool m_active;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool hold = arguments.removeAll(QStringLiteral("--hold")) > 0;
    const bool announce = arguments.removeAll(QStringLiteral("--announce")) > 0;
    QTextStream out(stdout);
    if (arguments.size() < 2) {
        out << "usage: archive-importer ADDRESS FILE... [--hold]\n";
        return 2;
    }
    QString error;
    std::optional<ArchiveLocation> location = ArchiveLocation::parse(arguments.takeFirst(), &error);
    if (!location) {
        out << "failed: " << error << "\n";
        return 1;
    }
    location->tlsMode = ArchiveLocation::TlsMode::Disable;
    Archive archive;
    if (!archive.open(*location, qEnvironmentVariable("HALVEX_TEST_PASSWORD"), &error)) {
        out << "failed: " << error << "\n";
        return 1;
    }
    Hold progress(hold);
    int status = 0;
    for (const QString &fileName : qAsConst(arguments)) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            out << "failed: " << fileName << "\n";
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        if (announce) {
            out << "starting\n";
            out.flush();
        }
        const ArchiveAddResult result = archive.add(bytes, ArchiveAddDetails(), &progress);
        switch (result.status) {
        case ArchiveAddResult::Status::Added: out << "added " << result.auditId << "\n"; break;
        case ArchiveAddResult::Status::AlreadyArchived: out << "already " << result.auditId << "\n"; break;
        default:
            out << "failed: " << result.error << "\n";
            status = 1;
        }
        out.flush();
    }
    return status;
}
