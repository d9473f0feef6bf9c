/*
 * Shows a message in a modal box, or hands it to the installed sink instead when there is one.
 */
#include "operationmessages.h"

#include <QMessageBox>

namespace {

OperationMessages::Sink &installedMessageSink()
{
    // Starts empty, and an empty std::function tests false, which selects the message boxes.
    // Nothing locks it, so setSink() must not overlap a message being shown.
    static OperationMessages::Sink sink;
    return sink;
}

// The application's name, the same in every language.
const QString kMessageTitle = QStringLiteral("Quorvane Halvex Audit");

} // namespace

void OperationMessages::critical(QWidget *parent, const QString &text)
{
    if (installedMessageSink())
        installedMessageSink()(Kind::Critical, parent, text);
    else
        QMessageBox::critical(parent, kMessageTitle, text, QMessageBox::Ok);
}

void OperationMessages::information(QWidget *parent, const QString &text)
{
    if (installedMessageSink())
        installedMessageSink()(Kind::Information, parent, text);
    else
        QMessageBox::information(parent, kMessageTitle, text, QMessageBox::Ok);
}

void OperationMessages::setSink(Sink sink)
{
    installedMessageSink() = std::move(sink);
}
