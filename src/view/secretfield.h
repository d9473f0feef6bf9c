#pragma once

class QLineEdit;

// Makes a line edit fit for a secret: masked while typed, and neither copied out nor offered by
// the input method's history.
void maskSecretField(QLineEdit *field);

// Makes a masked line edit at least wide enough to show `characters` mask characters whole, with
// its frame and margins, in its own font and style.
void fitMaskedFieldTo(QLineEdit *field, int characters);
