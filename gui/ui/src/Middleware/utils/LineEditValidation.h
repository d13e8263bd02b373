#pragma once

class QLineEdit;
class QValidator;

namespace tovren::Quorvel {

// Validates the edit's text (letting the validator fix up an intermediate text) and converts it to
// a decimal int. On failure the edit gets the focus with its text selected and the result is false.
bool validateIntLineEdit(QLineEdit* edit, QValidator* validator, int* value);

} // namespace tovren::Quorvel
