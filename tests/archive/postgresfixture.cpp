// The throwaway PostgreSQL server that the archive tests share, as a CTest fixture:
//
//     archive-postgres start FILE    makes and starts the cluster, and writes how to reach it
//                                    into FILE
//     archive-postgres stop FILE     stops it, removes its folder and FILE
//
// A cluster that an interrupted run left behind is stopped before a new one starts.

#include "postgrescluster.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3 || (arguments.at(1) != QLatin1String("start") && arguments.at(1) != QLatin1String("stop"))) {
        err << "usage: archive-postgres start|stop FILE\n";
        return 2;
    }
    const QString file = arguments.at(2);
    QString error;
    if (std::optional<PostgresCluster> earlier = PostgresCluster::load(file)) {
        earlier->stop(&error);
        QFile::remove(file);
    }
    if (arguments.at(1) == QLatin1String("stop"))
        return 0;

    PostgresCluster cluster;
    if (!cluster.start(&error) || !cluster.save(file)) {
        err << "archive-postgres: " << error << "\n";
        cluster.stop(&error);
        return 1;
    }
    QTextStream(stdout) << "PostgreSQL listening on 127.0.0.1:" << cluster.port << " in " << cluster.folder << "\n";
    return 0;
}
