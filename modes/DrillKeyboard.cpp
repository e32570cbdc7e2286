// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillKeyboard.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace {

// Keys of their own for Start and for the hint; the hint's are no romaji
// letter, so a typed answer never holds them.
constexpr QKeyCombination StartKeys[] = {Keys::Start, Qt::ControlModifier | Qt::Key_Return,
                                         Qt::ControlModifier | Qt::Key_Enter};
constexpr QKeyCombination HintKeys[] = {Keys::Hint};
constexpr QChar HintCharacter = u'?';

bool isOneOf(const QKeyEvent &event, const auto &keys)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return std::any_of(std::begin(keys), std::end(keys), [&](QKeyCombination key) {
        return key.key() == event.key() && key.keyboardModifiers() == modifiers;
    });
}

QString keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// The key itself, the same for its press and its release: the scan code
// where the window system gives one, else the key's code.
int physicalKey(const QKeyEvent &event)
{
    return event.nativeScanCode() != 0 ? int(event.nativeScanCode()) : event.key();
}

} // namespace

bool DrillKeyboard::isDrillKey(const QKeyEvent &event)
{
    if (isOneOf(event, StartKeys) || isOneOf(event, HintKeys) || event.keyCombination() == DrillKeyboard::ReviewKey
        || event.keyCombination() == DrillKeyboard::ListenKey || event.keyCombination() == DrillKeyboard::ByEarKey
        || event.keyCombination() == DrillKeyboard::DueFirstKey || event.keyCombination() == DrillKeyboard::ProgressKey)
        return true;
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    return text.size() == 1 && text.front().isPrint() && !text.front().isSpace();
}

DrillKeyboard::Reply DrillKeyboard::press(const QKeyEvent &event, const Drill &drill)
{
    // A held key repeats: only its first press counts, so holding "a" gives
    // one answer, not an answer or a beep a repeat.
    const bool repeat = m_held.press(physicalKey(event), event.timestamp(), event.isAutoRepeat());
    if (repeat && isDrillKey(event))
        return {Action::Nothing, {}, {}};
    if (isOneOf(event, StartKeys))
        return {Action::Start, {}, {}};
    if (isOneOf(event, HintKeys) || event.text() == HintCharacter)
        return {drill.hintOffered ? Action::Hint : Action::Refuse, {}, {}};
    if (event.keyCombination() == ReviewKey)
        return {Action::Review, {}, {}};
    if (event.keyCombination() == DueFirstKey)
        return {Action::DueFirst, {}, {}};
    if (event.keyCombination() == ProgressKey)
        return {Action::Progress, {}, {}};
    if (event.keyCombination() == ListenKey)
        return {drill.question ? Action::Listen : Action::Refuse, {}, {}};
    if (event.keyCombination() == ByEarKey)
        return {Action::ByEar, {}, {}};
    return type(event, drill);
}

void DrillKeyboard::release(const QKeyEvent &event)
{
    m_held.release(physicalKey(event), event.timestamp(), event.isAutoRepeat());
}

DrillKeyboard::Reply DrillKeyboard::forget()
{
    m_typed.clear();
    return {Action::Raise, {}, {}};
}

// The keys of a typed answer.  They reach the window from whichever control
// holds the focus, since none of its controls takes letters; Space and
// Return on a focused button or box stay that control's.
DrillKeyboard::Reply DrillKeyboard::type(const QKeyEvent &event, const Drill &drill)
{
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Return with nothing typed answers nothing and is not the drill's.
        const TypedAnswer::Step step = m_typed.confirm(drill.captions);
        if (step.outcome == TypedAnswer::Outcome::Ignored)
            return {};
        return reply(step, drill.captions);
    }
    case Qt::Key_Backspace:
        return reply(m_typed.takeBack(), drill.captions);
    case Qt::Key_Escape:
        // Escape forgets the letters; it closes nothing.
        return reply(m_typed.clear(), drill.captions);
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || !text.front().isPrint() || text.front().isSpace())
        return {};
    // With no kana on display there is nothing to answer.
    if (!drill.question)
        return {};
    return reply(m_typed.letter(text.front(), drill.captions), drill.captions);
}

DrillKeyboard::Reply DrillKeyboard::reply(const TypedAnswer::Step &step, const QStringList &captions) const
{
    // The buttons the letters point at stand raised; nothing typed, none.
    QStringList raised;
    std::copy_if(captions.cbegin(), captions.cend(), std::back_inserter(raised),
                 [this](const QString &caption) { return m_typed.pointsAt(caption); });
    switch (step.outcome) {
    case TypedAnswer::Outcome::Ignored:
        break;
    case TypedAnswer::Outcome::Refused:
        return {Action::Refuse, {}, {}};
    case TypedAnswer::Outcome::Taken:
        return {Action::Raise, raised, {}};
    case TypedAnswer::Outcome::Given:
        return {Action::Answer, raised, step.answer};
    }
    return {Action::Nothing, {}, {}};
}

QStringList DrillKeyboard::startKeyNames()
{
    // Only the keys of Start itself: Ctrl+Enter is the keypad's twin of
    // Ctrl+Return and need not be named.
    return {keyName(StartKeys[0]), keyName(StartKeys[1])};
}

QStringList DrillKeyboard::hintKeyNames()
{
    return {QString(HintCharacter), keyName(HintKeys[0])};
}

QString DrillKeyboard::listenKeyName()
{
    return keyName(ListenKey);
}

QString DrillKeyboard::byEarKeyName()
{
    return keyName(ByEarKey);
}
