/*
 * Asks the question in a message box, unless a sink is installed, whose answer is then returned
 * unchanged. The sink receives the parent and the text but not the title.
 */
#include "unsavedauditquestion.h"

#include <QMessageBox>

namespace {

// One sink for the whole process, empty until setSink fills it; an empty one tests false in ask.
UnsavedAuditQuestion::Sink &installedQuestionSink()
{
    static UnsavedAuditQuestion::Sink sink;
    return sink;
}

} // namespace

UnsavedAuditQuestion::Answer UnsavedAuditQuestion::ask(QWidget *parent, const QString &title,
                                                       const QString &text)
{
    if (installedQuestionSink())
        return installedQuestionSink()(parent, text);
    // Escape and the title-bar button answer Cancel, the safe choice.
    switch (QMessageBox::question(parent, title, text,
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

void UnsavedAuditQuestion::setSink(Sink sink)
{
    installedQuestionSink() = std::move(sink);
}
