#include "operationmessages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

OperationMessages::Sink &installedSink()
{
    static OperationMessages::Sink sink;
    return sink;
}

QString title()
{
    return QCoreApplication::translate("MainWindow", "Quorvane Halvex Audit");
}

} // namespace

void OperationMessages::critical(QWidget *parent, const QString &text)
{
    if (installedSink())
        installedSink()(Kind::Critical, parent, text);
    else
        QMessageBox::critical(parent, title(), text, QMessageBox::Ok);
}

void OperationMessages::information(QWidget *parent, const QString &text)
{
    if (installedSink())
        installedSink()(Kind::Information, parent, text);
    else
        QMessageBox::information(parent, title(), text, QMessageBox::Ok);
}

void OperationMessages::setSink(Sink sink)
{
    installedSink() = std::move(sink);
}
