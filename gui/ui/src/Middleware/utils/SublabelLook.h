#pragma once

#include <QSize>

class QLabel;

namespace tovren::Quorvel::utils {

// What the text and the unit part of a label share: the form size, growth steps, a near-black text
// that greys out when disabled, the point size, an indent of 2 and no text interaction.
void applySublabelLook(QLabel* label, QSize minimumSize, int pointSize);

} // namespace tovren::Quorvel::utils
