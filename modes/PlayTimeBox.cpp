// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/PlayTimeBox.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

// Text typed in the box meets two stages: validate looks at single characters only, and
// valueFromText then makes a number of the whole text through readValue, using the box's current
// range.
bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// Digits of other scripts, which QChar::isDigit would accept, do not count.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

PlayTimeBox::PlayTimeBox(QWidget *parent)
    : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

int PlayTimeBox::readValue(QStringView text, int minimum, int maximum)
{
    const bool negative = text.startsWith(u'-');
    // Only one leading sign comes off, so "--5" and "5-" fail the digit test and read as the
    // minimum.
    const QStringView digits = !text.isEmpty() && isSign(text.front()) ? text.mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return minimum;
    // A pasted number may be far too long for an int: beyond nine digits it
    // is past either bound anyway.
    QStringView significant = digits;
    // Leading zeros go before the length test, so "0000000012" reads as 12; the last digit stays,
    // so "000" leaves "0".
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    if (significant.size() > 9)
        return negative ? minimum : maximum;
    // At most 999999999, which fits an int, negated too.
    const int magnitude = significant.toInt();
    return std::clamp(negative ? -magnitude : magnitude, minimum, maximum);
}

QValidator::State PlayTimeBox::validate(QString &input, int &) const
{
    const QString decimalPoint = locale().decimalPoint();
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (isAsciiDigit(input.at(i)) || isSign(input.at(i)))
            continue;
        if (QStringView(input).mid(i).startsWith(decimalPoint)) {
            // The loop's own ++i steps over the separator's last character.
            i += decimalPoint.size() - 1;
            continue;
        }
        return QValidator::Invalid;
    }
    // Whatever may be typed reads as a value at once.
    return QValidator::Acceptable;
}

int PlayTimeBox::valueFromText(const QString &text) const
{
    return readValue(text, minimum(), maximum());
}
