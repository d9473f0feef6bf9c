#pragma once

#include <QString>

#include <functional>

class QWidget;

// The question the window asks before an unsaved audit would be thrown away: Save, Discard or
// Cancel in a modal box. Tests install a sink that answers instead of the box.
namespace UnsavedAuditQuestion {

enum class Answer { Save, Discard, Cancel };
using Sink = std::function<Answer(QWidget *parent, const QString &text)>;

Answer ask(QWidget *parent, const QString &title, const QString &text);

// An empty sink restores the message box.
void setSink(Sink sink);

} // namespace UnsavedAuditQuestion
