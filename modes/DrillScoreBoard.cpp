// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillScoreBoard.h"

#include "ui/Bevel.h"
#include "ui/KeptColours.h"
#include "ui/UiFont.h"

#include <QColor>
#include <QLabel>

namespace {

constexpr QRect CounterFrame{48, 168, 83, 92};
// The clock reads across the whole column, centred: the text is wider in
// today's fonts than in those the window was first drawn for.
constexpr QRect TimeLabelGeometry{8, 271, 153, 13};

struct CounterSpec
{
    const char *name;
    // The caption around the count, marked for translation.
    const char *caption;
    QRect geometry;
    QRgb background;
    // Black on red and yellow, white on the dark green: whichever of the two
    // stands out more from the panel's colour.
    QRgb text;
};

//: A counter of the drill: %1 is how many answers were wrong.  The panel is
//: narrow; keep it short.
constexpr CounterSpec WrongCounter{"Wrong", QT_TRANSLATE_NOOP("DrillScoreBoard", "Wrong: %1"), {49, 169, 81, 25},
                                   qRgb(255, 0, 0), qRgb(0, 0, 0)};
//: A counter of the drill: %1 is how many hints were taken.  Keep it short.
constexpr CounterSpec HintCounter{"Hint", QT_TRANSLATE_NOOP("DrillScoreBoard", "Hint: %1"), {49, 201, 81, 25},
                                  qRgb(255, 255, 0), qRgb(0, 0, 0)};
//: A counter of the drill: %1 is how many answers were right.  Keep it short.
constexpr CounterSpec RightCounter{"Right", QT_TRANSLATE_NOOP("DrillScoreBoard", "Right: %1"), {49, 233, 81, 25},
                                   qRgb(0, 128, 64), qRgb(255, 255, 255)};

void showCount(QLabel *counter, const CounterSpec &spec, int count)
{
    counter->setText(DrillScoreBoard::tr(spec.caption).arg(count));
    counter->setAccessibleName(counter->text());
}

QLabel *makeCounter(QWidget *window, const CounterSpec &spec)
{
    auto *counter = new QLabel(window);
    counter->setObjectName(QString::fromLatin1(spec.name));
    showCount(counter, spec, 0);
    counter->setGeometry(spec.geometry);
    counter->setFrameStyle(QFrame::Panel | QFrame::Raised);
    counter->setLineWidth(1);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFont(UiFont::bold());
    KeptColours::keep(counter, [spec] {
        return KeptColours::inAllGroups(QPalette::Window, QColor(spec.background))
                + KeptColours::inAllGroups(QPalette::WindowText, QColor(spec.text));
    });
    counter->setAutoFillBackground(true);
    return counter;
}

} // namespace

DrillScoreBoard::DrillScoreBoard(QWidget *window)
    : QObject(window)
{
    auto *counterFrame = new Bevel(Bevel::Shape::Box, window);
    counterFrame->setObjectName(QStringLiteral("Bevel1"));
    counterFrame->setGeometry(CounterFrame);
    m_wrong = makeCounter(window, WrongCounter);
    m_hint = makeCounter(window, HintCounter);
    m_right = makeCounter(window, RightCounter);

    //: The drill's clock before its first tick: hours, minutes and seconds.
    m_timeLabel = new QLabel(tr("Elapsed Time 00:00:00"), window);
    m_timeLabel->setObjectName(QStringLiteral("TimeLabel"));
    m_timeLabel->setAccessibleName(m_timeLabel->text());
    m_timeLabel->setFont(UiFont::bold());
    m_timeLabel->setGeometry(TimeLabelGeometry);
    m_timeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void DrillScoreBoard::showWrong(int count)
{
    showCount(m_wrong, WrongCounter, count);
}

void DrillScoreBoard::showHint(int count)
{
    showCount(m_hint, HintCounter, count);
}

void DrillScoreBoard::showRight(int count)
{
    showCount(m_right, RightCounter, count);
}

void DrillScoreBoard::showTime(const QString &text)
{
    m_timeLabel->setText(text);
    m_timeLabel->setAccessibleName(text);
}
