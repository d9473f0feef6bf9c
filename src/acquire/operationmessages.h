#pragma once

#include <QString>

#include <functional>

class QWidget;

// The message boxes of the device operations: modal, titled with the application's name, one OK
// button. Tests install a sink so that nothing blocks and every message can be checked.
namespace OperationMessages {

enum class Kind { Critical, Information };
using Sink = std::function<void(Kind kind, QWidget *parent, const QString &text)>;

void critical(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);

// An empty sink restores the message boxes.
void setSink(Sink sink);

} // namespace OperationMessages
