<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DrawKanaPicture</name>
    <message>
        <source>the %1 to read</source>
        <extracomment>What a screen reader says of a drill&apos;s picture before it is answered; %1 is hiragana or katakana.</extracomment>
        <translation>le %1 à lire</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>What a screen reader says of an empty picture.</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>DrillAnswerPad</name>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>la bonne réponse</translation>
    </message>
    <message>
        <source>matches the letters typed</source>
        <translation>correspond aux lettres tapées</translation>
    </message>
    <message>
        <source>Type the romaji, or click its button</source>
        <translation>Tapez le romaji ou cliquez sur son bouton</translation>
    </message>
</context>
<context>
    <name>DrillProgress</name>
    <message>
        <source>%1 - due first</source>
        <extracomment>A drill window&apos;s title while the kana due are drawn first; %1 is its usual title</extracomment>
        <translation>%1 – à revoir d’abord</translation>
    </message>
    <message>
        <source>Due first: the kana you are least likely to recall come first</source>
        <translation>À revoir d’abord&#xa0;: les kana que vous risquez le plus d’avoir oubliés viennent en premier</translation>
    </message>
    <message>
        <source>Due first is off: every ticked kana comes as often</source>
        <translation>«&#xa0;À revoir d’abord&#xa0;» est désactivé&#xa0;: chaque kana coché revient aussi souvent</translation>
    </message>
</context>
<context>
    <name>DrillScoreBoard</name>
    <message>
        <source>Wrong: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were wrong. The panel is narrow; keep it short.</extracomment>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A counter of the drill: %1 is how many hints were taken. Keep it short.</extracomment>
        <translation>Indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were right. Keep it short.</extracomment>
        <translation>Justes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Elapsed Time 00:00:00</source>
        <extracomment>The drill&apos;s clock before its first tick: hours, minutes and seconds.</extracomment>
        <translation>Temps 00:00:00</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>Elapsed Time: %1:%2:%3</source>
        <extracomment>The drill&apos;s clock: hours, minutes and seconds it has run.</extracomment>
        <translation>Temps&#xa0;: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>100 %</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>below the first day of the history: as many days ago as it shows</extracomment>
        <translation>
            <numerusform>il y a&#xa0;%n jour</numerusform>
            <numerusform>il y a&#xa0;%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>ListeningDrill</name>
    <message>
        <source>&amp;Listen and Answer</source>
        <translation>É&amp;couter et répondre</translation>
    </message>
    <message>
        <source>Kana to hear</source>
        <translation>Kana à écouter</translation>
    </message>
    <message>
        <source>Hear the kana again</source>
        <translation>Réécouter le kana</translation>
    </message>
    <message>
        <source>No sound can be played on this computer: the drill stays in reading mode.</source>
        <translation>Cet ordinateur ne peut pas jouer de son&#xa0;: l’exercice reste en mode lecture.</translation>
    </message>
    <message>
        <source>Listen and Answer: click Start, then answer each kana you hear</source>
        <translation>Écouter et répondre&#xa0;: cliquez sur Démarrer, puis répondez à chaque kana entendu</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it again: hearing it is free, not the hint.
%2 or the context menu: back to reading</source>
        <translation>Cliquez ou appuyez sur %1 pour le réécouter&#xa0;: c’est gratuit, ce n’est pas un indice.
%2 ou le menu contextuel&#xa0;: retour à la lecture</translation>
    </message>
</context>
<context>
    <name>PracticeSquare</name>
    <message>
        <source>Practice square</source>
        <translation>Case d’entraînement</translation>
    </message>
</context>
<context>
    <name>ProgressMessages</name>
    <message>
        <source>Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.</source>
        <translation>Impossible de garder votre progression&#xa0;: il manque à cette copie de Torvelin sa partie base de données. Les exercices fonctionnent comme avant.</translation>
    </message>
    <message>
        <source>Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.</source>
        <translation>Votre progression a été enregistrée par un Torvelin plus récent. Elle est affichée, mais cette version ne la modifiera pas.</translation>
    </message>
    <message>
        <source>Your saved progress was damaged and could not be read. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Votre progression enregistrée était endommagée et n’a pas pu être lue. Elle a été conservée sous %1, et Torvelin recommence à garder votre progression à zéro.</translation>
    </message>
    <message>
        <source>Part of your saved progress was damaged. Every answer that could still be read was kept, and the damaged file was kept as %1.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Une partie de votre progression enregistrée était endommagée. Chaque réponse encore lisible a été gardée, et le fichier endommagé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The file where Torvelin keeps your progress held another program&apos;s data. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path the other program&apos;s file was moved to</extracomment>
        <translation>Le fichier où Torvelin garde votre progression contenait les données d’un autre programme. Il a été conservé sous %1, et Torvelin recommence à garder votre progression à zéro.</translation>
    </message>
    <message>
        <source>Your progress was forgotten in another Torvelin window. This window keeps nothing more until you choose to keep your progress again.</source>
        <translation>Votre progression a été oubliée dans une autre fenêtre de Torvelin. Cette fenêtre ne garde plus rien tant que vous ne choisissez pas de garder à nouveau votre progression.</translation>
    </message>
    <message>
        <source>Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.</source>
        <translation>Torvelin garde votre progression dans ce fichier même. Choisissez un autre nom ou un autre dossier. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved just now (the disk may be full or read-only). The drill goes on; what was saved before is safe.</source>
        <translation>Votre progression ne peut pas être enregistrée pour l’instant (le disque est peut-être plein ou en lecture seule). L’exercice continue&#xa0;; ce qui a été enregistré avant ne risque rien.</translation>
    </message>
    <message>
        <source>This file is not a Torvelin progress file. Nothing was changed.</source>
        <translation>Ce fichier n’est pas un fichier de progression de Torvelin. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This progress file was saved by a newer Torvelin. Nothing was changed.</source>
        <translation>Ce fichier de progression a été enregistré par un Torvelin plus récent. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This progress file is damaged and cannot be read. Nothing was changed.</source>
        <translation>Ce fichier de progression est endommagé et ne peut pas être lu. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <extracomment>%1 is the database&apos;s own description of the error</extracomment>
        <translation>Votre progression n’a pas pu être enregistrée&#xa0;: %1</translation>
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
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1,&#xa0;%2&#xa0;%</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nouveau</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a kana, %2 its romaji</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not answered yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
    <message>
        <source>Recall now: %1 %</source>
        <translation>Mémorisation actuelle&#xa0;:&#xa0;%1&#xa0;%</translation>
    </message>
    <message>
        <source>Answers: %1, right: %2 (%3 %)</source>
        <extracomment>%2 of the answers were right, %3 per cent</extracomment>
        <translation>Réponses&#xa0;:&#xa0;%1, justes&#xa0;:&#xa0;%2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Time: %1 on average, %2 at best</source>
        <translation>Temps&#xa0;:&#xa0;%1 en moyenne,&#xa0;%2 au mieux</translation>
    </message>
    <message>
        <source>Time: %1 on average</source>
        <translation>Temps&#xa0;:&#xa0;%1 en moyenne</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Vu pour la dernière fois&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Next due: now</source>
        <translation>À revoir&#xa0;: maintenant</translation>
    </message>
    <message>
        <source>Next due: %1</source>
        <translation>À revoir&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Taken for: %1</source>
        <extracomment>the captions the learner wrongly gave for this kana, %1 a list</extracomment>
        <translation>Pris pour&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Garder ma progression sur cet ordinateur</translation>
    </message>
    <message>
        <source>Keeps every answer from now on, this run&apos;s included, so that Torvelin can tell which kana are due. Untick to forget all kept progress.</source>
        <translation>Garde désormais chaque réponse, y compris celles de cette série, pour que Torvelin sache quels kana sont à revoir. Décochez pour oublier toute la progression gardée.</translation>
    </message>
    <message>
        <source>Drill These</source>
        <extracomment>Opens a drill of exactly the kana missed in the run</extracomment>
        <translation>Travailler ceux-ci</translation>
    </message>
    <message>
        <source>Drill the kana missed</source>
        <translation>Travailler les kana manqués</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Show my progress</source>
        <translation>Afficher ma progression</translation>
    </message>
    <message>
        <source>Key in the drill: %1</source>
        <translation>Touche dans l’exercice&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>Oublier votre progression ? Votre %n réponse gardée et ses sauvegardes sont supprimées de cet ordinateur. Cette action est irréversible.</numerusform>
            <numerusform>Oublier votre progression ? Vos %n réponses gardées et leurs sauvegardes sont supprimées de cet ordinateur. Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <extracomment>The button that deletes every kept answer</extracomment>
        <translation>Oublier</translation>
    </message>
</context>
<context>
    <name>SayEachKanaKey</name>
    <message>
        <source>%1: say each kana is on</source>
        <extracomment>%1 is the key that turns it on and off. &quot;Say each kana&quot;: every kana shown is spoken at once.</extracomment>
        <translation>%1&#xa0;: chaque kana est prononcé</translation>
    </message>
    <message>
        <source>%1: say each kana is off</source>
        <extracomment>%1 is the key that turns it on and off.</extracomment>
        <translation>%1&#xa0;: les kana ne sont pas prononcés</translation>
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
        <translation>Cet ordinateur ne peut pas jouer de son</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Torvelin developers</source>
        <translation>Copyright © 2026 les développeurs de Torvelin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torvelin logo</source>
        <translation>Logo de Torvelin</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Starts showing the cards. A small button.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops showing the cards. A small button.</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>%1 - Classic Mode</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Mode classique</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Cliquez pour l’écouter</translation>
    </message>
    <message>
        <source>Quiz option</source>
        <extracomment>The title of the box of the quiz&apos;s settings.</extracomment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Touche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TDrillReviewFrm</name>
    <message>
        <source>once</source>
        <extracomment>How often a wrong answer was given: &quot;ka once&quot;.</extracomment>
        <translation>une fois</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>deux fois</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long an answer took: %1 is seconds with one decimal; &quot;%L1&quot; writes it as the language writes numbers (3,7).</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 Review</source>
        <translation>Bilan&#xa0;: %1</translation>
    </message>
    <message>
        <source>Review of Simple %1</source>
        <translation>Bilan de %1 simple</translation>
    </message>
    <message>
        <source>Click to review the run. Key: %1</source>
        <translation>Cliquez pour voir le bilan de la série. Touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>No answers yet in this run.</source>
        <translation>Pas encore de réponse dans cette série.</translation>
    </message>
    <message>
        <source>Review of the Run</source>
        <translation>Bilan de la série</translation>
    </message>
    <message>
        <source>Review entries</source>
        <translation>Détails du bilan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A wrong answer and how often it came: &quot;ka twice&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>réponse donnée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Taken for one another</source>
        <translation>Confondus entre eux</translation>
    </message>
    <message>
        <source>%1 taken for %2, %3</source>
        <extracomment>%1 is the kana shown, %2 the romaji answered, %3 how often (&quot;twice&quot;).</extracomment>
        <translation>%1 pris pour %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Avec indice</translation>
    </message>
    <message>
        <source>Slowest right answers</source>
        <translation>Bonnes réponses les plus lentes</translation>
    </message>
    <message>
        <source>%1 by ear</source>
        <translation>%1 à l’oreille</translation>
    </message>
    <message>
        <source>heard %1, answered %2</source>
        <extracomment>A kana the learner heard in the listening mode, and the romaji given for it</extracomment>
        <translation>entendu %1, réponse donnée&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, dont %n à l’oreille</numerusform>
            <numerusform>%1, dont %n à l’oreille</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3.</source>
        <extracomment>&quot;12 answers: 10 right, 2 wrong.&quot;</extracomment>
        <translation>%1&#xa0;: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormWallPapered</name>
    <message>
        <source>Write it</source>
        <translation>L’écrire</translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Due first</source>
        <translation>À revoir d’abord</translation>
    </message>
    <message>
        <source>The drills ask the kana you are about to forget more often</source>
        <translation>Les exercices demandent plus souvent les kana que vous êtes sur le point d’oublier</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Oublier ma progression</translation>
    </message>
    <message>
        <source>deletes every kept answer from this computer</source>
        <translation>efface de cet ordinateur toutes les réponses gardées</translation>
    </message>
    <message>
        <source>Export my progress…</source>
        <translation>Exporter ma progression…</translation>
    </message>
    <message>
        <source>saves a copy of your progress to a file</source>
        <translation>enregistre une copie de votre progression dans un fichier</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importer une progression…</translation>
    </message>
    <message>
        <source>replaces your progress with one saved on another computer</source>
        <translation>remplace votre progression par celle enregistrée sur un autre ordinateur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>closes this window</source>
        <translation>ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Torvelin keeps nothing until you ask it to.

Choose &quot;Keep my progress on this computer&quot;, and every answer you give in the drills from then on, the run on screen included, is kept on this computer. This window then shows how well you recall each kana, which kana are due for practice, and the days you practised.

&quot;Forget my progress&quot; deletes it all again whenever you wish.</source>
        <translation>Torvelin ne garde rien tant que vous ne le demandez pas.

Choisissez «&#xa0;Garder ma progression sur cet ordinateur&#xa0;», et chaque réponse que vous donnez ensuite dans les exercices, la série en cours comprise, est gardée sur cet ordinateur. Cette fenêtre montre alors à quel point vous retenez chaque kana, quels kana sont à revoir et les jours où vous vous êtes exercé.

«&#xa0;Oublier ma progression&#xa0;» efface tout quand vous le voulez.</translation>
    </message>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Garder ma progression sur cet ordinateur</translation>
    </message>
    <message>
        <source>from now on every drill answer is kept on this computer</source>
        <translation>désormais chaque réponse aux exercices est gardée sur cet ordinateur</translation>
    </message>
    <message>
        <source>Hiragana recall</source>
        <translation>Mémorisation des hiragana</translation>
    </message>
    <message>
        <source>Katakana recall</source>
        <translation>Mémorisation des katakana</translation>
    </message>
    <message>
        <source>Drill what is due</source>
        <translation>Travailler les kana à revoir</translation>
    </message>
    <message>
        <source>drills the hiragana due now</source>
        <translation>fait travailler les hiragana à revoir maintenant</translation>
    </message>
    <message>
        <source>drills the katakana due now</source>
        <translation>fait travailler les katakana à revoir maintenant</translation>
    </message>
    <message>
        <source>Drill the ten weakest</source>
        <translation>Travailler les dix plus faibles</translation>
    </message>
    <message>
        <source>drills the ten hiragana you recall least</source>
        <translation>fait travailler les dix hiragana que vous retenez le moins</translation>
    </message>
    <message>
        <source>drills the ten katakana you recall least</source>
        <translation>fait travailler les dix katakana que vous retenez le moins</translation>
    </message>
    <message>
        <source>About the kana</source>
        <translation>À propos du kana</translation>
    </message>
    <message>
        <source>Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it.</source>
        <translation>Pointez un kana, ou allez-y avec Tab et les flèches, pour voir ce qu’on en sait.</translation>
    </message>
    <message>
        <source>Answers and share right on each of the last 30 days</source>
        <translation>Réponses et part de justes pour chacun des 30 derniers jours</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Les 30 derniers jours</translation>
    </message>
    <message>
        <source>%1 % right</source>
        <translation>%1&#xa0;% justes</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n réponse,&#xa0;%1.</numerusform>
            <numerusform>%n réponses,&#xa0;%1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers in these days.</source>
        <translation>Aucune réponse ces jours-là.</translation>
    </message>
    <message>
        <source>Days practised in a row: %1.</source>
        <translation>Jours d’exercice d’affilée&#xa0;:&#xa0;%1.</translation>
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
        <translation>les dix hiragana les plus faibles</translation>
    </message>
    <message>
        <source>the ten weakest katakana</source>
        <translation>les dix katakana les plus faibles</translation>
    </message>
    <message>
        <source>the hiragana due now</source>
        <translation>les hiragana à revoir maintenant</translation>
    </message>
    <message>
        <source>the katakana due now</source>
        <translation>les katakana à revoir maintenant</translation>
    </message>
    <message>
        <source>Forget all your progress? Every kept answer is deleted from this computer, with its backups. This cannot be undone.</source>
        <translation>Oublier toute votre progression&#xa0;? Chaque réponse gardée est effacée de cet ordinateur, avec ses sauvegardes. C’est irréversible.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Your progress was saved to %1.</source>
        <translation>Votre progression a été enregistrée dans&#xa0;%1.</translation>
    </message>
    <message>
        <source>Replace your progress on this computer with the progress in %1? The progress it replaces is kept as a backup.</source>
        <translation>Remplacer votre progression sur cet ordinateur par celle de&#xa0;%1&#xa0;? La progression remplacée est gardée en sauvegarde.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Torvelin progress (*.%1)</source>
        <extracomment>the file dialog&apos;s filter; keep the *.sqlite pattern</extracomment>
        <translation>Progression Torvelin (*.%1)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exporter ma progression</translation>
    </message>
    <message>
        <source>torvelin-progress.%1</source>
        <translation>torvelin-progression.%1</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importer une progression</translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n à revoir</numerusform>
            <numerusform>%n à revoir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 seen</source>
        <extracomment>%n of the %1 kana were answered at least once</extracomment>
        <translation>
            <numerusform>%n vu sur %1</numerusform>
            <numerusform>%n vus sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the progress in %1 on this computer? Every drill answer from then on is kept with it.</source>
        <translation>Garder sur cet ordinateur la progression de %1 ? Chaque réponse d’exercice est ensuite gardée avec elle.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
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
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Cliquez pour l’écouter</translation>
    </message>
    <message>
        <source>no hiragana</source>
        <translation>pas de hiragana</translation>
    </message>
    <message>
        <source>no katakana</source>
        <translation>pas de katakana</translation>
    </message>
</context>
<context>
    <name>TSimpleDrillFrm</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts (and restarts) a drill.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes the drill window.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Read the Right Result</source>
        <extracomment>The hint: it marks the button of the right answer. A narrow, low button.</extracomment>
        <translation>Voir la bonne réponse</translation>
    </message>
    <message>
        <source>Simple %1</source>
        <extracomment>What a screen reader calls a drill window; %1 is Hiragana or Katakana.</extracomment>
        <translation>%1 simple</translation>
    </message>
    <message>
        <source>No row is ticked: tick a row, then click Start</source>
        <translation>Aucune ligne n’est cochée&#xa0;: cochez une ligne, puis cliquez sur Démarrer</translation>
    </message>
    <message>
        <source>Kana to read</source>
        <translation>Kana à lire</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it</source>
        <translation>Cliquez ou appuyez sur %1 pour l’écouter</translation>
    </message>
    <message>
        <source>Before the answer, hearing it counts as the hint</source>
        <translation>Avant la réponse, l’écouter compte comme un indice</translation>
    </message>
    <message>
        <source>Key: %1 or %2</source>
        <translation>Touche&#xa0;: %1 ou %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>tapé&#xa0;: %1</translation>
    </message>
    <message>
        <source>key refused</source>
        <translation>touche refusée</translation>
    </message>
    <message>
        <source>%1, key refused</source>
        <translation>%1, touche refusée</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Click Start to Begin</source>
        <translation>Cliquez sur Démarrer pour commencer</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Click Start to begin</source>
        <translation>Cliquez sur Démarrer pour commencer</translation>
    </message>
    <message>
        <source>%1 or the context menu: listen and answer, by ear</source>
        <translation>%1 ou le menu contextuel&#xa0;: écouter et répondre, à l’oreille</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the kana missed in the run</source>
        <extracomment>What a drill of the review&apos;s misses drills, after the script&apos;s name</extracomment>
        <translation>les kana manqués dans la série</translation>
    </message>
    <message>
        <source>Due first</source>
        <extracomment>Shown on a drill while the kana due are drawn first; the same words as the Progress window&apos;s &quot;Due first&quot; box. Room for about 16 letters.</extracomment>
        <translation>À revoir d’abord</translation>
    </message>
</context>
<context>
    <name>TSimpleForm</name>
    <message>
        <source>Read Mode</source>
        <extracomment>Over the group of windows to look things up in: the search and the tables.</extracomment>
        <translation>Consulter</translation>
    </message>
    <message>
        <source>Learn Mode</source>
        <extracomment>Over the group of drills and the quiz.</extracomment>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>The two drills, for beginners.</extracomment>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>The flash-card quiz, for learners who know the kana.</extracomment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>opens the hiragana drill: type or click the romaji of the kana shown</source>
        <translation>ouvre l’exercice de hiragana&#xa0;: tapez ou cliquez le romaji du kana affiché</translation>
    </message>
    <message>
        <source>opens the katakana drill: type or click the romaji of the kana shown</source>
        <translation>ouvre l’exercice de katakana&#xa0;: tapez ou cliquez le romaji du kana affiché</translation>
    </message>
    <message>
        <source>opens timed flash cards that show a kana, then its romaji</source>
        <translation>ouvre des cartes minutées qui montrent un kana, puis son romaji</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>quitte le programme</translation>
    </message>
    <message>
        <source>opens the program&apos;s version and copyright</source>
        <translation>affiche la version et le copyright du programme</translation>
    </message>
    <message>
        <source>opens a menu of the kana tables to look at</source>
        <translation>ouvre un menu des tableaux de kana à consulter</translation>
    </message>
    <message>
        <source>opens the search: type romaji to see its hiragana and katakana</source>
        <translation>ouvre la recherche&#xa0;: tapez du romaji pour voir son hiragana et son katakana</translation>
    </message>
    <message>
        <source>Simple Hiragana</source>
        <translation>Hiragana simple</translation>
    </message>
    <message>
        <source>Simple Katakana</source>
        <translation>Katakana simple</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Mode classique</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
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
        <translation>Écrire les hiragana</translation>
    </message>
    <message>
        <source>Write Katakana</source>
        <translation>Écrire les katakana</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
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
        <translation>Tableau %1</translation>
    </message>
    <message>
        <source>The %1 table could not be loaded.</source>
        <translation>Le tableau %1 n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Click a kana to hear it</source>
        <translation>Cliquez sur un kana pour l’écouter</translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message>
        <source>Write the Kana</source>
        <translation>Écrire les kana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>the kana before this one</source>
        <translation>le kana précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>the kana after this one</source>
        <translation>le kana suivant</translation>
    </message>
    <message>
        <source>Say it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>says the kana</source>
        <translation>prononce le kana</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montrez-moi</translation>
    </message>
    <message>
        <source>shows the strokes in order and direction</source>
        <translation>montre l’ordre et le sens des traits</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Repasser</translation>
    </message>
    <message>
        <source>draw each stroke over the model</source>
        <translation>repassez chaque trait sur le modèle</translation>
    </message>
    <message>
        <source>From memory</source>
        <translation>De mémoire</translation>
    </message>
    <message>
        <source>write the kana without the model</source>
        <translation>écrivez le kana sans le modèle</translation>
    </message>
    <message>
        <source>What the teacher says</source>
        <translation>Ce que dit le professeur</translation>
    </message>
    <message>
        <source>the kana %1, read %2</source>
        <extracomment>%1 is the kana, %2 its romaji</extracomment>
        <translation>le kana %1, qui se lit %2</translation>
    </message>
    <message>
        <source>Watch the order and direction of each stroke. %1 shows it again.</source>
        <translation>Observez l’ordre et le sens de chaque trait. %1 le remontre.</translation>
    </message>
    <message>
        <source>Write %1 from memory: stroke %2 of %3.</source>
        <extracomment>%1 is the romaji of the kana to write</extracomment>
        <translation>Écrivez %1 de mémoire&#xa0;: trait %2 sur %3.</translation>
    </message>
    <message>
        <source>Trace stroke %1 of %2.</source>
        <translation>Repassez le trait %1 sur %2.</translation>
    </message>
    <message>
        <source>Watch the orange stroke.</source>
        <translation>Regardez le trait orange.</translation>
    </message>
    <message>
        <source>Drawn backwards.</source>
        <translation>Tracé à l’envers.</translation>
    </message>
    <message>
        <source>Stroke %1 comes before this one.</source>
        <extracomment>the learner drew a later stroke before stroke %1</extracomment>
        <translation>Le trait %1 vient avant celui-ci.</translation>
    </message>
    <message>
        <source>Too short.</source>
        <translation>Trop court.</translation>
    </message>
    <message>
        <source>Starts in the wrong place.</source>
        <translation>Ne commence pas au bon endroit.</translation>
    </message>
    <message>
        <source>That is not the shape of stroke %1.</source>
        <translation>Ce n’est pas la forme du trait %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Terminé&#xa0;: %1 sur %n trait juste du premier coup.</numerusform>
            <numerusform>Terminé&#xa0;: %1 sur %n traits justes du premier coup.</numerusform>
        </translation>
    </message>
</context>
</TS>
