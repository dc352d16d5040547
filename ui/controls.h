#pragma once
// What the program needs of Qt's controls beyond their own API.

class QLabel;
class QRadioButton;
class QString;

// Clears an option button's mark, even when that leaves its group with none selected. Only a
// selection gives an option button's Click, so this gives none.
void SetOptionOff(QRadioButton& option);

// For the left-aligned value labels: a number too long for its label shows from its first
// character, and whole in the tooltip.
void SetValueText(QLabel& label, const QString& text);
