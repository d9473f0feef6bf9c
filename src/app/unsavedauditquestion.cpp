#include "unsavedauditquestion.h"

#include <QMessageBox>

namespace {

UnsavedAuditQuestion::Sink &installedSink()
{
    static UnsavedAuditQuestion::Sink sink;
    return sink;
}

} // namespace

UnsavedAuditQuestion::Answer UnsavedAuditQuestion::ask(QWidget *parent, const QString &title,
                                                       const QString &text)
{
    if (installedSink())
        return installedSink()(parent, text);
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
    installedSink() = std::move(sink);
}
