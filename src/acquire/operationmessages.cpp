#include "operationmessages.h"

#include <QMessageBox>

namespace {

OperationMessages::Sink &installedSink()
{
    static OperationMessages::Sink sink;
    return sink;
}

// The application's name, the same in every language.
const QString kTitle = QStringLiteral("Quorvane Halvex Audit");

} // namespace

void OperationMessages::critical(QWidget *parent, const QString &text)
{
    if (installedSink())
        installedSink()(Kind::Critical, parent, text);
    else
        QMessageBox::critical(parent, kTitle, text, QMessageBox::Ok);
}

void OperationMessages::information(QWidget *parent, const QString &text)
{
    if (installedSink())
        installedSink()(Kind::Information, parent, text);
    else
        QMessageBox::information(parent, kTitle, text, QMessageBox::Ok);
}

void OperationMessages::setSink(Sink sink)
{
    installedSink() = std::move(sink);
}
