// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The romaji a learner types in a drill instead of clicking its button.
//
// Letters build the answer as long as they can still lead to one of the
// captions offered (those of the enabled answer buttons).  The answer is
// given as soon as it is a caption that no other caption begins with: "ka",
// "shi" and "tsu" go at their last letter.  One that is a caption and also
// the start of others ("n" beside "na" ... "no") waits for Return.
//
// A learner taught another romanisation (Kunrei or Nihon-shiki) types "si",
// "ti", "tu" and "hu" for the captions "shi", "chi", "tsu" and "fu"; each is
// taken as the caption it spells, and its letters point at that caption's
// button.  No caption begins with one of them, so they never stand in the
// way of the captions' own spellings.
//
// The captions are handed in with every key, since ticking a row changes
// them between two keys.  No widgets: the window forwards keys and shows
// which buttons the typed letters point at.
class TypedAnswer
{
public:
    enum class Outcome {
        Ignored,  // nothing to do: the key left everything as it was
        Taken,    // the typed text changed
        Refused,  // the key cannot be taken; the user is told with a beep
        Given,    // the typed text is the answer below, and is cleared
    };

    struct Step
    {
        Outcome outcome = Outcome::Ignored;
        QString answer; // the caption to give, for Given only

        friend bool operator==(const Step &, const Step &) = default;
    };

    // A typed letter; capitals count as small letters.  Anything but a
    // letter from a to z is refused.
    Step letter(QChar typed, const QStringList &captions);
    // Return: gives the typed text if it is one of the captions.
    Step confirm(const QStringList &captions);
    // Backspace: takes back the last letter.
    Step takeBack();
    // Escape: forgets every letter.
    Step clear();

    const QString &text() const { return m_text; }

    // True when letters are typed and the caption, or another spelling of
    // it, begins with them: the buttons the learner's letters point at.
    bool pointsAt(QStringView caption) const;

private:
    QString m_text;
};
