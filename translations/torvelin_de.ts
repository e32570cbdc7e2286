<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DrawKanaPicture</name>
    <message>
        <source>the %1 to read</source>
        <extracomment>What a screen reader says of a drill&apos;s picture before it is answered; %1 is hiragana or katakana.</extracomment>
        <translation>das %1 zum Lesen</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>What a screen reader says of an empty picture.</extracomment>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>DrillAnswerPad</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>die richtige Antwort</translation>
    </message>
    <message>
        <source>matches the letters typed</source>
        <translation>passt zu den getippten Buchstaben</translation>
    </message>
    <message>
        <source>Type the romaji, or click its button</source>
        <translation>Tippe das Romaji oder klicke auf seinen Knopf</translation>
    </message>
</context>
<context>
    <name>DrillProgress</name>
    <message>
        <source>%1 - due first</source>
        <extracomment>A drill window&apos;s title while the kana due are drawn first; %1 is its usual title</extracomment>
        <translation>%1 – Fällige zuerst</translation>
    </message>
    <message>
        <source>Due first: the kana you are least likely to recall come first</source>
        <translation>Fällige zuerst: Die Kana, an die du dich am wenigsten erinnerst, kommen zuerst</translation>
    </message>
    <message>
        <source>Due first is off: every ticked kana comes as often</source>
        <translation>Fällige zuerst ist aus: Jedes angekreuzte Kana kommt gleich oft</translation>
    </message>
</context>
<context>
    <name>DrillScoreBoard</name>
    <message>
        <source>Wrong: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were wrong. The panel is narrow; keep it short.</extracomment>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A counter of the drill: %1 is how many hints were taken. Keep it short.</extracomment>
        <translation>Tipps: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were right. Keep it short.</extracomment>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Elapsed Time 00:00:00</source>
        <extracomment>The drill&apos;s clock before its first tick: hours, minutes and seconds.</extracomment>
        <translation>Zeit 00:00:00</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>Elapsed Time: %1:%2:%3</source>
        <extracomment>The drill&apos;s clock: hours, minutes and seconds it has run.</extracomment>
        <translation>Zeit: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>below the first day of the history: as many days ago as it shows</extracomment>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>ListeningDrill</name>
    <message>
        <source>&amp;Listen and Answer</source>
        <translation>&amp;Hören und antworten</translation>
    </message>
    <message>
        <source>Kana to hear</source>
        <translation>Zu hörendes Kana</translation>
    </message>
    <message>
        <source>Hear the kana again</source>
        <translation>Das Kana noch einmal hören</translation>
    </message>
    <message>
        <source>No sound can be played on this computer: the drill stays in reading mode.</source>
        <translation>Auf diesem Computer kann kein Ton abgespielt werden: Die Übung bleibt beim Lesen.</translation>
    </message>
    <message>
        <source>Listen and Answer: click Start, then answer each kana you hear</source>
        <translation>Hören und antworten: Klicke auf Start und beantworte jedes Kana, das du hörst</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it again: hearing it is free, not the hint.
%2 or the context menu: back to reading</source>
        <translation>Klicke oder drücke %1, um es noch einmal zu hören: Das kostet nichts und zählt nicht als Tipp.
%2 oder das Kontextmenü: zurück zum Lesen</translation>
    </message>
</context>
<context>
    <name>PracticeSquare</name>
    <message>
        <source>Practice square</source>
        <translation>Übungsfeld</translation>
    </message>
</context>
<context>
    <name>ProgressMessages</name>
    <message>
        <source>Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.</source>
        <translation>Der Fortschritt kann nicht gespeichert werden: Diesem Torvelin fehlt sein Datenbankteil. Die Übungen funktionieren wie bisher.</translation>
    </message>
    <message>
        <source>Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.</source>
        <translation>Dein Fortschritt wurde von einem neueren Torvelin gespeichert. Er wird angezeigt, aber diese Version ändert ihn nicht.</translation>
    </message>
    <message>
        <source>Your saved progress was damaged and could not be read. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Dein gespeicherter Fortschritt war beschädigt und konnte nicht gelesen werden. Er wurde als %1 aufbewahrt, und Torvelin speichert deinen Fortschritt von vorn.</translation>
    </message>
    <message>
        <source>Part of your saved progress was damaged. Every answer that could still be read was kept, and the damaged file was kept as %1.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Ein Teil deines gespeicherten Fortschritts war beschädigt. Jede Antwort, die sich noch lesen ließ, wurde gespeichert, und die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file where Torvelin keeps your progress held another program&apos;s data. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path the other program&apos;s file was moved to</extracomment>
        <translation>In der Datei, in der Torvelin deinen Fortschritt speichert, lagen Daten eines anderen Programms. Sie wurde als %1 aufbewahrt, und Torvelin speichert deinen Fortschritt von vorn.</translation>
    </message>
    <message>
        <source>Your progress was forgotten in another Torvelin window. This window keeps nothing more until you choose to keep your progress again.</source>
        <translation>Dein Fortschritt wurde in einem anderen Torvelin-Fenster vergessen. Dieses Fenster speichert nichts mehr, bis du wieder wählst, deinen Fortschritt zu speichern.</translation>
    </message>
    <message>
        <source>Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.</source>
        <translation>In genau dieser Datei speichert Torvelin deinen Fortschritt. Wähle einen anderen Namen oder Ordner. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved just now (the disk may be full or read-only). The drill goes on; what was saved before is safe.</source>
        <translation>Dein Fortschritt kann gerade nicht gespeichert werden (der Datenträger ist vielleicht voll oder schreibgeschützt). Die Übung geht weiter; was schon gespeichert war, bleibt erhalten.</translation>
    </message>
    <message>
        <source>This file is not a Torvelin progress file. Nothing was changed.</source>
        <translation>Diese Datei ist keine Fortschrittsdatei von Torvelin. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This progress file was saved by a newer Torvelin. Nothing was changed.</source>
        <translation>Diese Fortschrittsdatei wurde von einem neueren Torvelin gespeichert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This progress file is damaged and cannot be read. Nothing was changed.</source>
        <translation>Diese Fortschrittsdatei ist beschädigt und kann nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <extracomment>%1 is the database&apos;s own description of the error</extracomment>
        <translation>Dein Fortschritt konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>RecallCell</name>
    <message>
        <source>%1 s</source>
        <extracomment>a response time in seconds, %1 with one decimal</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, neu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a kana, %2 its romaji</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not answered yet.</source>
        <translation>Noch nicht beantwortet.</translation>
    </message>
    <message>
        <source>Recall now: %1 %</source>
        <translation>Jetzt im Gedächtnis: %1 %</translation>
    </message>
    <message>
        <source>Answers: %1, right: %2 (%3 %)</source>
        <extracomment>%2 of the answers were right, %3 per cent</extracomment>
        <translation>Antworten: %1, richtig: %2 (%3 %)</translation>
    </message>
    <message>
        <source>Time: %1 on average, %2 at best</source>
        <translation>Zeit: %1 im Schnitt, %2 am schnellsten</translation>
    </message>
    <message>
        <source>Time: %1 on average</source>
        <translation>Zeit: %1 im Schnitt</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Zuletzt gesehen: %1</translation>
    </message>
    <message>
        <source>Next due: now</source>
        <translation>Wieder fällig: jetzt</translation>
    </message>
    <message>
        <source>Next due: %1</source>
        <translation>Wieder fällig: %1</translation>
    </message>
    <message>
        <source>Taken for: %1</source>
        <extracomment>the captions the learner wrongly gave for this kana, %1 a list</extracomment>
        <translation>Verwechselt mit: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Fortschritt auf diesem Computer speichern</translation>
    </message>
    <message>
        <source>Keeps every answer from now on, this run&apos;s included, so that Torvelin can tell which kana are due. Untick to forget all kept progress.</source>
        <translation>Speichert ab jetzt jede Antwort, auch die dieser Runde, damit Torvelin weiß, welche Kana fällig sind. Nimm das Häkchen weg, um allen gespeicherten Fortschritt zu vergessen.</translation>
    </message>
    <message>
        <source>Drill These</source>
        <extracomment>Opens a drill of exactly the kana missed in the run</extracomment>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>Drill the kana missed</source>
        <translation>Die nicht gewussten Kana üben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Show my progress</source>
        <translation>Meinen Fortschritt zeigen</translation>
    </message>
    <message>
        <source>Key in the drill: %1</source>
        <translation>Taste in der Übung: %1</translation>
    </message>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>Deinen Fortschritt vergessen? Deine %n gespeicherte Antwort und ihre Sicherungen werden von diesem Computer gelöscht. Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Deinen Fortschritt vergessen? Deine %n gespeicherten Antworten und ihre Sicherungen werden von diesem Computer gelöscht. Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <extracomment>The button that deletes every kept answer</extracomment>
        <translation>Vergessen</translation>
    </message>
</context>
<context>
    <name>SayEachKanaKey</name>
    <message>
        <source>%1: say each kana is on</source>
        <extracomment>%1 is the key that turns it on and off. &quot;Say each kana&quot;: every kana shown is spoken at once.</extracomment>
        <translation>%1: Jedes Kana wird vorgesprochen</translation>
    </message>
    <message>
        <source>%1: say each kana is off</source>
        <extracomment>%1 is the key that turns it on and off.</extracomment>
        <translation>%1: Die Kana werden nicht vorgesprochen</translation>
    </message>
</context>
<context>
    <name>SpeakingPicture</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sound cannot play on this computer</source>
        <translation>Auf diesem Computer kann kein Ton abgespielt werden</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Torvelin developers</source>
        <translation>Copyright © 2026 die Entwickler von Torvelin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torvelin logo</source>
        <translation>Logo von Torvelin</translation>
    </message>
</context>
<context>
    <name>TClassicModeFrm</name>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Romanji</source>
        <extracomment>Over the field that shows the card&apos;s romaji (the old spelling of &quot;romaji&quot;).</extracomment>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Play time</source>
        <extracomment>Over the choice of how many seconds each card shows.</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Starts showing the cards. A small button.</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops showing the cards. A small button.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 - Classic Mode</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Karteikarten</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Zum Anhören klicken</translation>
    </message>
    <message>
        <source>Quiz option</source>
        <extracomment>The title of the box of the quiz&apos;s settings.</extracomment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Taste: %1</translation>
    </message>
</context>
<context>
    <name>TDrillReviewFrm</name>
    <message>
        <source>once</source>
        <extracomment>How often a wrong answer was given: &quot;ka once&quot;.</extracomment>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long an answer took: %1 is seconds with one decimal; &quot;%L1&quot; writes it as the language writes numbers (3,7).</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 Review</source>
        <translation>Rückblick: %1</translation>
    </message>
    <message>
        <source>Review of Simple %1</source>
        <translation>Rückblick auf %1 üben</translation>
    </message>
    <message>
        <source>Click to review the run. Key: %1</source>
        <translation>Klicke für den Rückblick auf diese Runde. Taste: %1</translation>
    </message>
    <message>
        <source>No answers yet in this run.</source>
        <translation>In dieser Runde gibt es noch keine Antworten.</translation>
    </message>
    <message>
        <source>Review of the Run</source>
        <translation>Rückblick auf die Runde</translation>
    </message>
    <message>
        <source>Review entries</source>
        <translation>Einträge des Rückblicks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Nicht gewusst</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A wrong answer and how often it came: &quot;ka twice&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>geantwortet: %1</translation>
    </message>
    <message>
        <source>Taken for one another</source>
        <translation>Miteinander verwechselt</translation>
    </message>
    <message>
        <source>%1 taken for %2, %3</source>
        <extracomment>%1 is the kana shown, %2 the romaji answered, %3 how often (&quot;twice&quot;).</extracomment>
        <translation>%1 für %2 gehalten, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Mit Tipp</translation>
    </message>
    <message>
        <source>Slowest right answers</source>
        <translation>Langsamste richtige Antworten</translation>
    </message>
    <message>
        <source>%1 by ear</source>
        <translation>%1 nach Gehör</translation>
    </message>
    <message>
        <source>heard %1, answered %2</source>
        <extracomment>A kana the learner heard in the listening mode, and the romaji given for it</extracomment>
        <translation>%1 gehört, geantwortet: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, davon %n nach Gehör</numerusform>
            <numerusform>%1, davon %n nach Gehör</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>&quot;12 answers: 10 right, 2 wrong.&quot;</extracomment>
        <translation>%1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n falsch</numerusform>
            <numerusform>%n falsch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormWallPapered</name>
    <message>
        <source>Write it</source>
        <translation>Schreiben üben</translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Due first</source>
        <translation>Fällige zuerst</translation>
    </message>
    <message>
        <source>The drills ask the kana you are about to forget more often</source>
        <translation>Die Übungen fragen die Kana öfter ab, die du bald vergisst</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Meinen Fortschritt vergessen</translation>
    </message>
    <message>
        <source>deletes every kept answer from this computer</source>
        <translation>löscht jede gespeicherte Antwort von diesem Computer</translation>
    </message>
    <message>
        <source>Export my progress…</source>
        <translation>Meinen Fortschritt exportieren…</translation>
    </message>
    <message>
        <source>saves a copy of your progress to a file</source>
        <translation>speichert eine Kopie deines Fortschritts in eine Datei</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Fortschritt importieren…</translation>
    </message>
    <message>
        <source>replaces your progress with one saved on another computer</source>
        <translation>ersetzt deinen Fortschritt durch einen auf einem anderen Computer gespeicherten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>closes this window</source>
        <translation>schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Torvelin keeps nothing until you ask it to.

Choose &quot;Keep my progress on this computer&quot;, and every answer you give in the drills from then on, the run on screen included, is kept on this computer. This window then shows how well you recall each kana, which kana are due for practice, and the days you practised.

&quot;Forget my progress&quot; deletes it all again whenever you wish.</source>
        <translation>Torvelin speichert nichts, bis du darum bittest.

Wähle „Fortschritt auf diesem Computer speichern“, und jede Antwort, die du von da an in den Übungen gibst, die laufende Runde eingeschlossen, wird auf diesem Computer gespeichert. Dieses Fenster zeigt dann, wie gut du dich an jedes Kana erinnerst, welche Kana zum Üben fällig sind und an welchen Tagen du geübt hast.

„Meinen Fortschritt vergessen“ löscht alles wieder, wann immer du willst.</translation>
    </message>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Fortschritt auf diesem Computer speichern</translation>
    </message>
    <message>
        <source>from now on every drill answer is kept on this computer</source>
        <translation>ab jetzt wird jede Antwort in den Übungen auf diesem Computer gespeichert</translation>
    </message>
    <message>
        <source>Hiragana recall</source>
        <translation>Hiragana im Gedächtnis</translation>
    </message>
    <message>
        <source>Katakana recall</source>
        <translation>Katakana im Gedächtnis</translation>
    </message>
    <message>
        <source>Drill what is due</source>
        <translation>Fällige Kana üben</translation>
    </message>
    <message>
        <source>drills the hiragana due now</source>
        <translation>übt die jetzt fälligen Hiragana</translation>
    </message>
    <message>
        <source>drills the katakana due now</source>
        <translation>übt die jetzt fälligen Katakana</translation>
    </message>
    <message>
        <source>Drill the ten weakest</source>
        <translation>Die zehn schwächsten üben</translation>
    </message>
    <message>
        <source>drills the ten hiragana you recall least</source>
        <translation>übt die zehn Hiragana, an die du dich am wenigsten erinnerst</translation>
    </message>
    <message>
        <source>drills the ten katakana you recall least</source>
        <translation>übt die zehn Katakana, an die du dich am wenigsten erinnerst</translation>
    </message>
    <message>
        <source>About the kana</source>
        <translation>Über das Kana</translation>
    </message>
    <message>
        <source>Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it.</source>
        <translation>Zeige auf ein Kana oder gehe mit Tab und den Pfeiltasten zu ihm, um zu sehen, was über es bekannt ist.</translation>
    </message>
    <message>
        <source>Answers and share right on each of the last 30 days</source>
        <translation>Antworten und Anteil richtiger an jedem der letzten 30 Tage</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Die letzten 30 Tage</translation>
    </message>
    <message>
        <source>%1 % right</source>
        <translation>%1 % richtig</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n Antwort, %1.</numerusform>
            <numerusform>%n Antworten, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers in these days.</source>
        <translation>Keine Antworten in diesen Tagen.</translation>
    </message>
    <message>
        <source>Days practised in a row: %1.</source>
        <translation>Tage in Folge geübt: %1.</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>the ten weakest hiragana</source>
        <extracomment>the title of a drill opened from the Progress window says what it drills</extracomment>
        <translation>die zehn schwächsten Hiragana</translation>
    </message>
    <message>
        <source>the ten weakest katakana</source>
        <translation>die zehn schwächsten Katakana</translation>
    </message>
    <message>
        <source>the hiragana due now</source>
        <translation>die jetzt fälligen Hiragana</translation>
    </message>
    <message>
        <source>the katakana due now</source>
        <translation>die jetzt fälligen Katakana</translation>
    </message>
    <message>
        <source>Forget all your progress? Every kept answer is deleted from this computer, with its backups. This cannot be undone.</source>
        <translation>Deinen ganzen Fortschritt vergessen? Jede gespeicherte Antwort wird samt Sicherungen von diesem Computer gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Your progress was saved to %1.</source>
        <translation>Dein Fortschritt wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Replace your progress on this computer with the progress in %1? The progress it replaces is kept as a backup.</source>
        <translation>Deinen Fortschritt auf diesem Computer durch den in %1 ersetzen? Der ersetzte Fortschritt bleibt als Sicherung erhalten.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Torvelin progress (*.%1)</source>
        <extracomment>the file dialog&apos;s filter; keep the *.sqlite pattern</extracomment>
        <translation>Torvelin-Fortschritt (*.%1)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Meinen Fortschritt exportieren</translation>
    </message>
    <message>
        <source>torvelin-progress.%1</source>
        <translation>torvelin-fortschritt.%1</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n jetzt fällig</numerusform>
            <numerusform>%n jetzt fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 seen</source>
        <extracomment>%n of the %1 kana were answered at least once</extracomment>
        <translation>
            <numerusform>%n von %1 gesehen</numerusform>
            <numerusform>%n von %1 gesehen</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the progress in %1 on this computer? Every drill answer from then on is kept with it.</source>
        <translation>Den Fortschritt in %1 auf diesem Computer speichern? Jede Antwort einer Übung wird von da an mit ihm gespeichert.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TSearchModeFrm</name>
    <message>
        <source>Romanji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Search Mode</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Zum Anhören klicken</translation>
    </message>
    <message>
        <source>no hiragana</source>
        <translation>kein Hiragana</translation>
    </message>
    <message>
        <source>no katakana</source>
        <translation>kein Katakana</translation>
    </message>
</context>
<context>
    <name>TSimpleDrillFrm</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts (and restarts) a drill.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes the drill window.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Read the Right Result</source>
        <extracomment>The hint: it marks the button of the right answer. A narrow, low button.</extracomment>
        <translation>Richtige Antwort zeigen</translation>
    </message>
    <message>
        <source>Simple %1</source>
        <extracomment>What a screen reader calls a drill window; %1 is Hiragana or Katakana.</extracomment>
        <translation>%1 üben</translation>
    </message>
    <message>
        <source>No row is ticked: tick a row, then click Start</source>
        <translation>Keine Zeile ist angekreuzt: Kreuze eine Zeile an und klicke dann auf Start</translation>
    </message>
    <message>
        <source>Kana to read</source>
        <translation>Zu lesendes Kana</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it</source>
        <translation>Zum Anhören klicken oder %1 drücken</translation>
    </message>
    <message>
        <source>Before the answer, hearing it counts as the hint</source>
        <translation>Vor der Antwort zählt das Anhören als Tipp</translation>
    </message>
    <message>
        <source>Key: %1 or %2</source>
        <translation>Taste: %1 oder %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>getippt: %1</translation>
    </message>
    <message>
        <source>key refused</source>
        <translation>Taste abgelehnt</translation>
    </message>
    <message>
        <source>%1, key refused</source>
        <translation>%1, Taste abgelehnt</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Click Start to Begin</source>
        <translation>Klicke auf Start, um zu beginnen</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Click Start to begin</source>
        <translation>Klicke auf Start, um zu beginnen</translation>
    </message>
    <message>
        <source>%1 or the context menu: listen and answer, by ear</source>
        <translation>%1 oder das Kontextmenü: hören und antworten, nach Gehör</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the kana missed in the run</source>
        <extracomment>What a drill of the review&apos;s misses drills, after the script&apos;s name</extracomment>
        <translation>die in der Runde nicht gewussten Kana</translation>
    </message>
    <message>
        <source>Due first</source>
        <extracomment>Shown on a drill while the kana due are drawn first; the same words as the Progress window&apos;s &quot;Due first&quot; box. Room for about 16 letters.</extracomment>
        <translation>Fällige zuerst</translation>
    </message>
</context>
<context>
    <name>TSimpleForm</name>
    <message>
        <source>Read Mode</source>
        <extracomment>Over the group of windows to look things up in: the search and the tables.</extracomment>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Learn Mode</source>
        <extracomment>Over the group of drills and the quiz.</extracomment>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>The two drills, for beginners.</extracomment>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>The flash-card quiz, for learners who know the kana.</extracomment>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>opens the hiragana drill: type or click the romaji of the kana shown</source>
        <translation>öffnet die Hiragana-Übung: Tippe oder klicke das Romaji des gezeigten Kana</translation>
    </message>
    <message>
        <source>opens the katakana drill: type or click the romaji of the kana shown</source>
        <translation>öffnet die Katakana-Übung: Tippe oder klicke das Romaji des gezeigten Kana</translation>
    </message>
    <message>
        <source>opens timed flash cards that show a kana, then its romaji</source>
        <translation>öffnet Karteikarten mit Zeitvorgabe: erst ein Kana, dann sein Romaji</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>beendet das Programm</translation>
    </message>
    <message>
        <source>opens the program&apos;s version and copyright</source>
        <translation>zeigt Version und Copyright des Programms</translation>
    </message>
    <message>
        <source>opens a menu of the kana tables to look at</source>
        <translation>öffnet ein Menü der Kana-Tabellen zum Nachschlagen</translation>
    </message>
    <message>
        <source>opens the search: type romaji to see its hiragana and katakana</source>
        <translation>öffnet die Suche: Tippe Romaji, um Hiragana und Katakana dazu zu sehen</translation>
    </message>
    <message>
        <source>Simple Hiragana</source>
        <translation>Hiragana üben</translation>
    </message>
    <message>
        <source>Simple Katakana</source>
        <translation>Katakana üben</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Karteikarten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Dakuon</source>
        <extracomment>The table of the voiced kana (ga, za, da, ba); a Japanese term.</extracomment>
        <translation>Dakuon</translation>
    </message>
    <message>
        <source>Handakuon</source>
        <extracomment>The table of the half-voiced kana (pa, pi, pu); a Japanese term.</extracomment>
        <translation>Handakuon</translation>
    </message>
    <message>
        <source>Write Hiragana</source>
        <translation>Hiragana schreiben</translation>
    </message>
    <message>
        <source>Write Katakana</source>
        <translation>Katakana schreiben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>TTabShow</name>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Dakuon</source>
        <translation>Dakuon</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <source>The %1 table could not be loaded.</source>
        <translation>Die Tabelle %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Click a kana to hear it</source>
        <translation>Klicke auf ein Kana, um es zu hören</translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message>
        <source>Write the Kana</source>
        <translation>Kana schreiben</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>the kana before this one</source>
        <translation>das Kana vor diesem</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>the kana after this one</source>
        <translation>das Kana nach diesem</translation>
    </message>
    <message>
        <source>Say it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>says the kana</source>
        <translation>spricht das Kana vor</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>shows the strokes in order and direction</source>
        <translation>zeigt Reihenfolge und Richtung der Striche</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Nachfahren</translation>
    </message>
    <message>
        <source>draw each stroke over the model</source>
        <translation>fahre jeden Strich auf der Vorlage nach</translation>
    </message>
    <message>
        <source>From memory</source>
        <translation>Auswendig</translation>
    </message>
    <message>
        <source>write the kana without the model</source>
        <translation>schreibe das Kana ohne Vorlage</translation>
    </message>
    <message>
        <source>What the teacher says</source>
        <translation>Was die Lehrkraft sagt</translation>
    </message>
    <message>
        <source>the kana %1, read %2</source>
        <extracomment>%1 is the kana, %2 its romaji</extracomment>
        <translation>das Kana %1, gelesen %2</translation>
    </message>
    <message>
        <source>Watch the order and direction of each stroke. %1 shows it again.</source>
        <translation>Achte auf Reihenfolge und Richtung jedes Strichs. %1 zeigt es noch einmal.</translation>
    </message>
    <message>
        <source>Write %1 from memory: stroke %2 of %3.</source>
        <extracomment>%1 is the romaji of the kana to write</extracomment>
        <translation>Schreibe %1 auswendig: Strich %2 von %3.</translation>
    </message>
    <message>
        <source>Trace stroke %1 of %2.</source>
        <translation>Fahre Strich %1 von %2 nach.</translation>
    </message>
    <message>
        <source>Watch the orange stroke.</source>
        <translation>Sieh dir den orangen Strich an.</translation>
    </message>
    <message>
        <source>Drawn backwards.</source>
        <translation>Verkehrt herum gezogen.</translation>
    </message>
    <message>
        <source>Stroke %1 comes before this one.</source>
        <extracomment>the learner drew a later stroke before stroke %1</extracomment>
        <translation>Strich %1 kommt vor diesem.</translation>
    </message>
    <message>
        <source>Too short.</source>
        <translation>Zu kurz.</translation>
    </message>
    <message>
        <source>Starts in the wrong place.</source>
        <translation>Fängt an der falschen Stelle an.</translation>
    </message>
    <message>
        <source>That is not the shape of stroke %1.</source>
        <translation>Das ist nicht die Form von Strich %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Fertig: %1 von %n Strich auf Anhieb richtig.</numerusform>
            <numerusform>Fertig: %1 von %n Strichen auf Anhieb richtig.</numerusform>
        </translation>
    </message>
</context>
</TS>
