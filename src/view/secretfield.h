#pragma once

class QLineEdit;

// Makes a line edit fit for a secret: masked while typed, and neither copied out nor offered by
// the input method's history.
void maskSecretField(QLineEdit *field);
