<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DrawKanaPicture</name>
    <message>
        <source>the %1 to read</source>
        <extracomment>What a screen reader says of a drill&apos;s picture before it is answered; %1 is hiragana or katakana.</extracomment>
        <translation>il %1 da leggere</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>What a screen reader says of an empty picture.</extracomment>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>DrillAnswerPad</name>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>la risposta giusta</translation>
    </message>
    <message>
        <source>matches the letters typed</source>
        <translation>corrisponde alle lettere digitate</translation>
    </message>
    <message>
        <source>Type the romaji, or click its button</source>
        <translation>Digita il romaji o fai clic sul suo pulsante</translation>
    </message>
</context>
<context>
    <name>DrillProgress</name>
    <message>
        <source>%1 - due first</source>
        <extracomment>A drill window&apos;s title while the kana due are drawn first; %1 is its usual title</extracomment>
        <translation>%1 – prima quelli da ripassare</translation>
    </message>
    <message>
        <source>Due first: the kana you are least likely to recall come first</source>
        <translation>Prima quelli da ripassare: vengono prima i kana che rischi di più di aver dimenticato</translation>
    </message>
    <message>
        <source>Due first is off: every ticked kana comes as often</source>
        <translation>Prima quelli da ripassare è disattivato: ogni kana spuntato esce con la stessa frequenza</translation>
    </message>
</context>
<context>
    <name>DrillScoreBoard</name>
    <message>
        <source>Wrong: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were wrong. The panel is narrow; keep it short.</extracomment>
        <translation>Errate: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A counter of the drill: %1 is how many hints were taken. Keep it short.</extracomment>
        <translation>Aiuti: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were right. Keep it short.</extracomment>
        <translation>Giuste: %1</translation>
    </message>
    <message>
        <source>Elapsed Time 00:00:00</source>
        <extracomment>The drill&apos;s clock before its first tick: hours, minutes and seconds.</extracomment>
        <translation>Tempo 00:00:00</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>Elapsed Time: %1:%2:%3</source>
        <extracomment>The drill&apos;s clock: hours, minutes and seconds it has run.</extracomment>
        <translation>Tempo: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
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
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>ListeningDrill</name>
    <message>
        <source>&amp;Listen and Answer</source>
        <translation>&amp;Ascolta e rispondi</translation>
    </message>
    <message>
        <source>Kana to hear</source>
        <translation>Kana da ascoltare</translation>
    </message>
    <message>
        <source>Hear the kana again</source>
        <translation>Riascolta il kana</translation>
    </message>
    <message>
        <source>No sound can be played on this computer: the drill stays in reading mode.</source>
        <translation>Questo computer non può riprodurre suoni: l’esercizio resta in modalità lettura.</translation>
    </message>
    <message>
        <source>Listen and Answer: click Start, then answer each kana you hear</source>
        <translation>Ascolta e rispondi: fai clic su Avvia, poi rispondi a ogni kana che senti</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it again: hearing it is free, not the hint.
%2 or the context menu: back to reading</source>
        <translation>Fai clic o premi %1 per riascoltarlo: è gratis, non conta come aiuto.
%2 o il menu contestuale: torna alla lettura</translation>
    </message>
</context>
<context>
    <name>PracticeSquare</name>
    <message>
        <source>Practice square</source>
        <translation>Riquadro di esercizio</translation>
    </message>
</context>
<context>
    <name>ProgressMessages</name>
    <message>
        <source>Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.</source>
        <translation>Non è possibile salvare i progressi: a questa copia di Torvelin manca la parte del database. Gli esercizi funzionano come prima.</translation>
    </message>
    <message>
        <source>Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.</source>
        <translation>I tuoi progressi sono stati salvati da un Torvelin più recente. Vengono mostrati, ma questa versione non li modificherà.</translation>
    </message>
    <message>
        <source>Your saved progress was damaged and could not be read. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>I tuoi progressi salvati erano danneggiati e non si potevano leggere. Sono stati messi da parte come %1 e Torvelin ricomincia da capo a salvare i tuoi progressi.</translation>
    </message>
    <message>
        <source>Part of your saved progress was damaged. Every answer that could still be read was kept, and the damaged file was kept as %1.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Una parte dei tuoi progressi salvati era danneggiata. Ogni risposta ancora leggibile è stata salvata, e il file danneggiato è stato messo da parte come %1.</translation>
    </message>
    <message>
        <source>The file where Torvelin keeps your progress held another program&apos;s data. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path the other program&apos;s file was moved to</extracomment>
        <translation>Il file in cui Torvelin salva i tuoi progressi conteneva i dati di un altro programma. È stato messo da parte come %1 e Torvelin ricomincia da capo a salvare i tuoi progressi.</translation>
    </message>
    <message>
        <source>Your progress was forgotten in another Torvelin window. This window keeps nothing more until you choose to keep your progress again.</source>
        <translation>I tuoi progressi sono stati dimenticati in un’altra finestra di Torvelin. Questa finestra non salva più nulla finché non scegli di nuovo di salvare i tuoi progressi.</translation>
    </message>
    <message>
        <source>Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.</source>
        <translation>Torvelin salva i tuoi progressi proprio in questo file. Scegli un altro nome o un’altra cartella. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved just now (the disk may be full or read-only). The drill goes on; what was saved before is safe.</source>
        <translation>Al momento non è possibile salvare i tuoi progressi (il disco potrebbe essere pieno o di sola lettura). L’esercizio continua; ciò che era già salvato è al sicuro.</translation>
    </message>
    <message>
        <source>This file is not a Torvelin progress file. Nothing was changed.</source>
        <translation>Questo file non è un file di progressi di Torvelin. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>This progress file was saved by a newer Torvelin. Nothing was changed.</source>
        <translation>Questo file di progressi è stato salvato da un Torvelin più recente. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>This progress file is damaged and cannot be read. Nothing was changed.</source>
        <translation>Questo file di progressi è danneggiato e non si può leggere. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <extracomment>%1 is the database&apos;s own description of the error</extracomment>
        <translation>Non è stato possibile salvare i tuoi progressi: %1</translation>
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
        <translation>oggi</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nuovo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a kana, %2 its romaji</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not answered yet.</source>
        <translation>Nessuna risposta finora.</translation>
    </message>
    <message>
        <source>Recall now: %1 %</source>
        <translation>Ricordo attuale: %1 %</translation>
    </message>
    <message>
        <source>Answers: %1, right: %2 (%3 %)</source>
        <extracomment>%2 of the answers were right, %3 per cent</extracomment>
        <translation>Risposte: %1, giuste: %2 (%3 %)</translation>
    </message>
    <message>
        <source>Time: %1 on average, %2 at best</source>
        <translation>Tempo: %1 in media, %2 il migliore</translation>
    </message>
    <message>
        <source>Time: %1 on average</source>
        <translation>Tempo: %1 in media</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Visto l’ultima volta: %1</translation>
    </message>
    <message>
        <source>Next due: now</source>
        <translation>Da ripassare: ora</translation>
    </message>
    <message>
        <source>Next due: %1</source>
        <translation>Da ripassare: %1</translation>
    </message>
    <message>
        <source>Taken for: %1</source>
        <extracomment>the captions the learner wrongly gave for this kana, %1 a list</extracomment>
        <translation>Scambiato per: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Salva i miei progressi su questo computer</translation>
    </message>
    <message>
        <source>Keeps every answer from now on, this run&apos;s included, so that Torvelin can tell which kana are due. Untick to forget all kept progress.</source>
        <translation>Salva ogni risposta da ora in poi, comprese quelle di questo giro, così Torvelin sa quali kana sono da ripassare. Togli la spunta per dimenticare tutti i progressi salvati.</translation>
    </message>
    <message>
        <source>Drill These</source>
        <extracomment>Opens a drill of exactly the kana missed in the run</extracomment>
        <translation>Esercitati su questi</translation>
    </message>
    <message>
        <source>Drill the kana missed</source>
        <translation>Esercitati sui kana sbagliati</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Show my progress</source>
        <translation>Mostra i miei progressi</translation>
    </message>
    <message>
        <source>Key in the drill: %1</source>
        <translation>Tasto nell’esercizio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>Dimenticare i tuoi progressi? La tua %n risposta salvata e le sue copie di sicurezza vengono eliminate da questo computer. L’operazione non si può annullare.</numerusform>
            <numerusform>Dimenticare i tuoi progressi? Le tue %n risposte salvate e le loro copie di sicurezza vengono eliminate da questo computer. L’operazione non si può annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <extracomment>The button that deletes every kept answer</extracomment>
        <translation>Dimentica</translation>
    </message>
</context>
<context>
    <name>SayEachKanaKey</name>
    <message>
        <source>%1: say each kana is on</source>
        <extracomment>%1 is the key that turns it on and off. &quot;Say each kana&quot;: every kana shown is spoken at once.</extracomment>
        <translation>%1: ogni kana viene pronunciato</translation>
    </message>
    <message>
        <source>%1: say each kana is off</source>
        <extracomment>%1 is the key that turns it on and off.</extracomment>
        <translation>%1: i kana non vengono pronunciati</translation>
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
        <translation>Questo computer non può riprodurre suoni</translation>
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
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Torvelin developers</source>
        <translation>Copyright © 2026 gli sviluppatori di Torvelin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torvelin logo</source>
        <translation>Logo di Torvelin</translation>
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
        <translation>Durata</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Starts showing the cards. A small button.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops showing the cards. A small button.</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>%1 - Classic Mode</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Modo classico</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Fai clic per ascoltarlo</translation>
    </message>
    <message>
        <source>Quiz option</source>
        <extracomment>The title of the box of the quiz&apos;s settings.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Tasto: %1</translation>
    </message>
</context>
<context>
    <name>TDrillReviewFrm</name>
    <message>
        <source>once</source>
        <extracomment>How often a wrong answer was given: &quot;ka once&quot;.</extracomment>
        <translation>una volta</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>due volte</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long an answer took: %1 is seconds with one decimal; &quot;%L1&quot; writes it as the language writes numbers (3,7).</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 Review</source>
        <translation>Riepilogo: %1</translation>
    </message>
    <message>
        <source>Review of Simple %1</source>
        <translation>Riepilogo di %1 semplice</translation>
    </message>
    <message>
        <source>Click to review the run. Key: %1</source>
        <translation>Fai clic per il riepilogo del giro. Tasto: %1</translation>
    </message>
    <message>
        <source>No answers yet in this run.</source>
        <translation>Ancora nessuna risposta in questo giro.</translation>
    </message>
    <message>
        <source>Review of the Run</source>
        <translation>Riepilogo del giro</translation>
    </message>
    <message>
        <source>Review entries</source>
        <translation>Voci del riepilogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Sbagliati</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A wrong answer and how often it came: &quot;ka twice&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>hai risposto %1</translation>
    </message>
    <message>
        <source>Taken for one another</source>
        <translation>Scambiati tra loro</translation>
    </message>
    <message>
        <source>%1 taken for %2, %3</source>
        <extracomment>%1 is the kana shown, %2 the romaji answered, %3 how often (&quot;twice&quot;).</extracomment>
        <translation>%1 scambiato per %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Con aiuto</translation>
    </message>
    <message>
        <source>Slowest right answers</source>
        <translation>Risposte giuste più lente</translation>
    </message>
    <message>
        <source>%1 by ear</source>
        <translation>%1 a orecchio</translation>
    </message>
    <message>
        <source>heard %1, answered %2</source>
        <extracomment>A kana the learner heard in the listening mode, and the romaji given for it</extracomment>
        <translation>hai sentito %1, hai risposto %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n risposta</numerusform>
            <numerusform>%n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, di cui %n a orecchio</numerusform>
            <numerusform>%1, di cui %n a orecchio</numerusform>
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
            <numerusform>%n giusta</numerusform>
            <numerusform>%n giuste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n sbagliata</numerusform>
            <numerusform>%n sbagliate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormWallPapered</name>
    <message>
        <source>Write it</source>
        <translation>Scrivilo</translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Due first</source>
        <translation>Prima quelli da ripassare</translation>
    </message>
    <message>
        <source>The drills ask the kana you are about to forget more often</source>
        <translation>Gli esercizi chiedono più spesso i kana che stai per dimenticare</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Dimentica i miei progressi</translation>
    </message>
    <message>
        <source>deletes every kept answer from this computer</source>
        <translation>cancella da questo computer tutte le risposte salvate</translation>
    </message>
    <message>
        <source>Export my progress…</source>
        <translation>Esporta i miei progressi…</translation>
    </message>
    <message>
        <source>saves a copy of your progress to a file</source>
        <translation>salva una copia dei tuoi progressi in un file</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importa progressi…</translation>
    </message>
    <message>
        <source>replaces your progress with one saved on another computer</source>
        <translation>sostituisce i tuoi progressi con quelli salvati su un altro computer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>closes this window</source>
        <translation>chiude questa finestra</translation>
    </message>
    <message>
        <source>Torvelin keeps nothing until you ask it to.

Choose &quot;Keep my progress on this computer&quot;, and every answer you give in the drills from then on, the run on screen included, is kept on this computer. This window then shows how well you recall each kana, which kana are due for practice, and the days you practised.

&quot;Forget my progress&quot; deletes it all again whenever you wish.</source>
        <translation>Torvelin non salva nulla finché non glielo chiedi.

Scegli «Salva i miei progressi su questo computer» e ogni risposta che dai negli esercizi da quel momento, compreso il giro in corso, viene salvata su questo computer. Questa finestra mostra poi quanto ricordi ogni kana, quali kana sono da ripassare e i giorni in cui ti sei esercitato.

«Dimentica i miei progressi» cancella di nuovo tutto quando vuoi.</translation>
    </message>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Salva i miei progressi su questo computer</translation>
    </message>
    <message>
        <source>from now on every drill answer is kept on this computer</source>
        <translation>da ora ogni risposta agli esercizi viene salvata su questo computer</translation>
    </message>
    <message>
        <source>Hiragana recall</source>
        <translation>Ricordo degli hiragana</translation>
    </message>
    <message>
        <source>Katakana recall</source>
        <translation>Ricordo dei katakana</translation>
    </message>
    <message>
        <source>Drill what is due</source>
        <translation>Esercitati sui kana da ripassare</translation>
    </message>
    <message>
        <source>drills the hiragana due now</source>
        <translation>fa esercitare sugli hiragana da ripassare ora</translation>
    </message>
    <message>
        <source>drills the katakana due now</source>
        <translation>fa esercitare sui katakana da ripassare ora</translation>
    </message>
    <message>
        <source>Drill the ten weakest</source>
        <translation>Esercitati sui dieci più deboli</translation>
    </message>
    <message>
        <source>drills the ten hiragana you recall least</source>
        <translation>fa esercitare sui dieci hiragana che ricordi meno</translation>
    </message>
    <message>
        <source>drills the ten katakana you recall least</source>
        <translation>fa esercitare sui dieci katakana che ricordi meno</translation>
    </message>
    <message>
        <source>About the kana</source>
        <translation>Sul kana</translation>
    </message>
    <message>
        <source>Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it.</source>
        <translation>Punta un kana, o raggiungilo con Tab e le frecce, per vedere che cosa se ne sa.</translation>
    </message>
    <message>
        <source>Answers and share right on each of the last 30 days</source>
        <translation>Risposte e quota di giuste in ciascuno degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Gli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>%1 % right</source>
        <translation>%1 % giuste</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n risposta, %1.</numerusform>
            <numerusform>%n risposte, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers in these days.</source>
        <translation>Nessuna risposta in questi giorni.</translation>
    </message>
    <message>
        <source>Days practised in a row: %1.</source>
        <translation>Giorni di esercizio di fila: %1.</translation>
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
        <translation>i dieci hiragana più deboli</translation>
    </message>
    <message>
        <source>the ten weakest katakana</source>
        <translation>i dieci katakana più deboli</translation>
    </message>
    <message>
        <source>the hiragana due now</source>
        <translation>gli hiragana da ripassare ora</translation>
    </message>
    <message>
        <source>the katakana due now</source>
        <translation>i katakana da ripassare ora</translation>
    </message>
    <message>
        <source>Forget all your progress? Every kept answer is deleted from this computer, with its backups. This cannot be undone.</source>
        <translation>Dimenticare tutti i tuoi progressi? Ogni risposta salvata viene cancellata da questo computer, con le sue copie di sicurezza. Non si può annullare.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>Your progress was saved to %1.</source>
        <translation>I tuoi progressi sono stati salvati in %1.</translation>
    </message>
    <message>
        <source>Replace your progress on this computer with the progress in %1? The progress it replaces is kept as a backup.</source>
        <translation>Sostituire i tuoi progressi su questo computer con quelli in %1? I progressi sostituiti restano come copia di sicurezza.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Torvelin progress (*.%1)</source>
        <extracomment>the file dialog&apos;s filter; keep the *.sqlite pattern</extracomment>
        <translation>Progressi di Torvelin (*.%1)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Esporta i miei progressi</translation>
    </message>
    <message>
        <source>torvelin-progress.%1</source>
        <translation>torvelin-progressi.%1</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importa progressi</translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n da ripassare</numerusform>
            <numerusform>%n da ripassare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 seen</source>
        <extracomment>%n of the %1 kana were answered at least once</extracomment>
        <translation>
            <numerusform>%n su %1 visto</numerusform>
            <numerusform>%n su %1 visti</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the progress in %1 on this computer? Every drill answer from then on is kept with it.</source>
        <translation>Salvare su questo computer i progressi in %1? Da quel momento ogni risposta di un esercizio viene salvata con essi.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Salva</translation>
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
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Fai clic per ascoltarlo</translation>
    </message>
    <message>
        <source>no hiragana</source>
        <translation>nessun hiragana</translation>
    </message>
    <message>
        <source>no katakana</source>
        <translation>nessun katakana</translation>
    </message>
</context>
<context>
    <name>TSimpleDrillFrm</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts (and restarts) a drill.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes the drill window.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Read the Right Result</source>
        <extracomment>The hint: it marks the button of the right answer. A narrow, low button.</extracomment>
        <translation>Mostra la risposta giusta</translation>
    </message>
    <message>
        <source>Simple %1</source>
        <extracomment>What a screen reader calls a drill window; %1 is Hiragana or Katakana.</extracomment>
        <translation>%1 semplice</translation>
    </message>
    <message>
        <source>No row is ticked: tick a row, then click Start</source>
        <translation>Nessuna riga è spuntata: spunta una riga, poi fai clic su Avvia</translation>
    </message>
    <message>
        <source>Kana to read</source>
        <translation>Kana da leggere</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it</source>
        <translation>Fai clic o premi %1 per ascoltarlo</translation>
    </message>
    <message>
        <source>Before the answer, hearing it counts as the hint</source>
        <translation>Prima della risposta, ascoltarlo conta come aiuto</translation>
    </message>
    <message>
        <source>Key: %1 or %2</source>
        <translation>Tasto: %1 o %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>digitato: %1</translation>
    </message>
    <message>
        <source>key refused</source>
        <translation>tasto rifiutato</translation>
    </message>
    <message>
        <source>%1, key refused</source>
        <translation>%1, tasto rifiutato</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Click Start to Begin</source>
        <translation>Fai clic su Avvia per iniziare</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Click Start to begin</source>
        <translation>Fai clic su Avvia per iniziare</translation>
    </message>
    <message>
        <source>%1 or the context menu: listen and answer, by ear</source>
        <translation>%1 o il menu contestuale: ascolta e rispondi, a orecchio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the kana missed in the run</source>
        <extracomment>What a drill of the review&apos;s misses drills, after the script&apos;s name</extracomment>
        <translation>i kana sbagliati nel giro</translation>
    </message>
    <message>
        <source>Due first</source>
        <extracomment>Shown on a drill while the kana due are drawn first; the same words as the Progress window&apos;s &quot;Due first&quot; box. Room for about 16 letters.</extracomment>
        <translation>Prima quelli da ripassare</translation>
    </message>
</context>
<context>
    <name>TSimpleForm</name>
    <message>
        <source>Read Mode</source>
        <extracomment>Over the group of windows to look things up in: the search and the tables.</extracomment>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Learn Mode</source>
        <extracomment>Over the group of drills and the quiz.</extracomment>
        <translation>Impara</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>The two drills, for beginners.</extracomment>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>The flash-card quiz, for learners who know the kana.</extracomment>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>opens the hiragana drill: type or click the romaji of the kana shown</source>
        <translation>apre l’esercizio di hiragana: digita o fai clic sul romaji del kana mostrato</translation>
    </message>
    <message>
        <source>opens the katakana drill: type or click the romaji of the kana shown</source>
        <translation>apre l’esercizio di katakana: digita o fai clic sul romaji del kana mostrato</translation>
    </message>
    <message>
        <source>opens timed flash cards that show a kana, then its romaji</source>
        <translation>apre schede a tempo che mostrano un kana e poi il suo romaji</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>chiude il programma</translation>
    </message>
    <message>
        <source>opens the program&apos;s version and copyright</source>
        <translation>mostra la versione e il copyright del programma</translation>
    </message>
    <message>
        <source>opens a menu of the kana tables to look at</source>
        <translation>apre un menu delle tabelle dei kana da consultare</translation>
    </message>
    <message>
        <source>opens the search: type romaji to see its hiragana and katakana</source>
        <translation>apre la ricerca: digita il romaji per vederne l’hiragana e il katakana</translation>
    </message>
    <message>
        <source>Simple Hiragana</source>
        <translation>Hiragana semplice</translation>
    </message>
    <message>
        <source>Simple Katakana</source>
        <translation>Katakana semplice</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Modo classico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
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
        <translation>Scrivere gli hiragana</translation>
    </message>
    <message>
        <source>Write Katakana</source>
        <translation>Scrivere i katakana</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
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
        <translation>Tabella %1</translation>
    </message>
    <message>
        <source>The %1 table could not be loaded.</source>
        <translation>Impossibile caricare la tabella %1.</translation>
    </message>
    <message>
        <source>Click a kana to hear it</source>
        <translation>Fai clic su un kana per ascoltarlo</translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message>
        <source>Write the Kana</source>
        <translation>Scrivere i kana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>the kana before this one</source>
        <translation>il kana prima di questo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>the kana after this one</source>
        <translation>il kana dopo questo</translation>
    </message>
    <message>
        <source>Say it</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>says the kana</source>
        <translation>pronuncia il kana</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostrami</translation>
    </message>
    <message>
        <source>shows the strokes in order and direction</source>
        <translation>mostra l’ordine e la direzione dei tratti</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ricalca</translation>
    </message>
    <message>
        <source>draw each stroke over the model</source>
        <translation>ricalca ogni tratto sul modello</translation>
    </message>
    <message>
        <source>From memory</source>
        <translation>A memoria</translation>
    </message>
    <message>
        <source>write the kana without the model</source>
        <translation>scrivi il kana senza il modello</translation>
    </message>
    <message>
        <source>What the teacher says</source>
        <translation>Cosa dice l’insegnante</translation>
    </message>
    <message>
        <source>the kana %1, read %2</source>
        <extracomment>%1 is the kana, %2 its romaji</extracomment>
        <translation>il kana %1, si legge %2</translation>
    </message>
    <message>
        <source>Watch the order and direction of each stroke. %1 shows it again.</source>
        <translation>Osserva l’ordine e la direzione di ogni tratto. %1 lo mostra di nuovo.</translation>
    </message>
    <message>
        <source>Write %1 from memory: stroke %2 of %3.</source>
        <extracomment>%1 is the romaji of the kana to write</extracomment>
        <translation>Scrivi %1 a memoria: tratto %2 di %3.</translation>
    </message>
    <message>
        <source>Trace stroke %1 of %2.</source>
        <translation>Ricalca il tratto %1 di %2.</translation>
    </message>
    <message>
        <source>Watch the orange stroke.</source>
        <translation>Guarda il tratto arancione.</translation>
    </message>
    <message>
        <source>Drawn backwards.</source>
        <translation>Tracciato al contrario.</translation>
    </message>
    <message>
        <source>Stroke %1 comes before this one.</source>
        <extracomment>the learner drew a later stroke before stroke %1</extracomment>
        <translation>Il tratto %1 viene prima di questo.</translation>
    </message>
    <message>
        <source>Too short.</source>
        <translation>Troppo corto.</translation>
    </message>
    <message>
        <source>Starts in the wrong place.</source>
        <translation>Comincia nel punto sbagliato.</translation>
    </message>
    <message>
        <source>That is not the shape of stroke %1.</source>
        <translation>Questa non è la forma del tratto %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Fatto: %1 su %n tratto giusto al primo colpo.</numerusform>
            <numerusform>Fatto: %1 su %n tratti giusti al primo colpo.</numerusform>
        </translation>
    </message>
</context>
</TS>
