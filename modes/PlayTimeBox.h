// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

// Classic Mode's play-time box: a spin box that reads whatever is typed in
// it at once, the way a learner expects the next card to take it.
//
// Only digits, the sign characters and the decimal separator can be typed;
// any other character is refused with a beep.  The value is always within
// the range: a whole number is clamped into it, and text that is not a whole
// number ("", "-", "1.5") reads as the minimum.  The text stays as typed
// until the box loses the focus; then it shows the value it was read as.
class PlayTimeBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit PlayTimeBox(QWidget *parent = nullptr);

    // The value text reads as within [minimum, maximum].
    static int readValue(QStringView text, int minimum, int maximum);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
};
