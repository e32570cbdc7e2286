<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>HistoryChart</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>below the first day of the history: as many days ago as it shows</extracomment>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>Forget your progress? Your %n kept answer and its backups are deleted from this computer. This cannot be undone.</numerusform>
            <numerusform>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDrillReviewFrm</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, %n of them by ear</numerusform>
            <numerusform>%1, %n of them by ear</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n wrong</numerusform>
            <numerusform>%n wrong</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n answer, %1.</numerusform>
            <numerusform>%n answers, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n due now</numerusform>
            <numerusform>%n due now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 seen</source>
        <extracomment>%n of the %1 kana were answered at least once</extracomment>
        <translation>
            <numerusform>%n of %1 seen</numerusform>
            <numerusform>%n of %1 seen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Done: %1 of %n stroke right the first time.</numerusform>
            <numerusform>Done: %1 of %n strokes right the first time.</numerusform>
        </translation>
    </message>
</context>
</TS>
