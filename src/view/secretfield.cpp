#include "secretfield.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The margin a line edit keeps on either side of its text, and the width of its cursor.
constexpr int kTextMargin = 2;
constexpr int kCursorWidth = 1;

} // namespace

void maskSecretField(QLineEdit *field)
{
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
}

void fitMaskedFieldTo(QLineEdit *field, int characters)
{
    field->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, field));
    const QFontMetrics metrics = field->fontMetrics();
    const QMargins margins = field->textMargins();
    // One character more than the code, so that the cursor after the last one never scrolls it.
    const int text = metrics.horizontalAdvance(QString(characters + 1, mask)) + 2 * kTextMargin + kCursorWidth
                     + margins.left() + margins.right();
    const QSize contents(text, metrics.height());
    field->setMinimumWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width());
}
