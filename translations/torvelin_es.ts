<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DrawKanaPicture</name>
    <message>
        <source>the %1 to read</source>
        <extracomment>What a screen reader says of a drill&apos;s picture before it is answered; %1 is hiragana or katakana.</extracomment>
        <translation>el %1 que hay que leer</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>What a screen reader says of an empty picture.</extracomment>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>DrillAnswerPad</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>la respuesta correcta</translation>
    </message>
    <message>
        <source>matches the letters typed</source>
        <translation>coincide con las letras escritas</translation>
    </message>
    <message>
        <source>Type the romaji, or click its button</source>
        <translation>Escribe el romaji o haz clic en su botón</translation>
    </message>
</context>
<context>
    <name>DrillProgress</name>
    <message>
        <source>%1 - due first</source>
        <extracomment>A drill window&apos;s title while the kana due are drawn first; %1 is its usual title</extracomment>
        <translation>%1 – pendientes primero</translation>
    </message>
    <message>
        <source>Due first: the kana you are least likely to recall come first</source>
        <translation>Pendientes primero: salen antes los kana que menos probablemente recuerdas</translation>
    </message>
    <message>
        <source>Due first is off: every ticked kana comes as often</source>
        <translation>Pendientes primero está desactivado: cada kana marcado sale igual de a menudo</translation>
    </message>
</context>
<context>
    <name>DrillScoreBoard</name>
    <message>
        <source>Wrong: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were wrong. The panel is narrow; keep it short.</extracomment>
        <translation>Fallos: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A counter of the drill: %1 is how many hints were taken. Keep it short.</extracomment>
        <translation>Pistas: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were right. Keep it short.</extracomment>
        <translation>Aciertos: %1</translation>
    </message>
    <message>
        <source>Elapsed Time 00:00:00</source>
        <extracomment>The drill&apos;s clock before its first tick: hours, minutes and seconds.</extracomment>
        <translation>Tiempo 00:00:00</translation>
    </message>
</context>
<context>
    <name>DrillState</name>
    <message>
        <source>Elapsed Time: %1:%2:%3</source>
        <extracomment>The drill&apos;s clock: hours, minutes and seconds it has run.</extracomment>
        <translation>Tiempo: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Gauge</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>ListeningDrill</name>
    <message>
        <source>&amp;Listen and Answer</source>
        <translation>&amp;Escuchar y responder</translation>
    </message>
    <message>
        <source>Kana to hear</source>
        <translation>Kana que escuchar</translation>
    </message>
    <message>
        <source>Hear the kana again</source>
        <translation>Volver a escuchar el kana</translation>
    </message>
    <message>
        <source>No sound can be played on this computer: the drill stays in reading mode.</source>
        <translation>Este equipo no puede reproducir sonido: el ejercicio sigue en modo lectura.</translation>
    </message>
    <message>
        <source>Listen and Answer: click Start, then answer each kana you hear</source>
        <translation>Escuchar y responder: haz clic en Empezar y responde cada kana que oigas</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it again: hearing it is free, not the hint.
%2 or the context menu: back to reading</source>
        <translation>Haz clic o pulsa %1 para volver a oírlo: es gratis, no cuenta como pista.
%2 o el menú contextual: volver a leer</translation>
    </message>
</context>
<context>
    <name>PracticeSquare</name>
    <message>
        <source>Practice square</source>
        <translation>Cuadro de práctica</translation>
    </message>
</context>
<context>
    <name>ProgressMessages</name>
    <message>
        <source>Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.</source>
        <translation>No se puede guardar el progreso: a esta copia de Torvelin le falta su parte de base de datos. Los ejercicios funcionan como antes.</translation>
    </message>
    <message>
        <source>Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.</source>
        <translation>Tu progreso lo guardó un Torvelin más reciente. Se muestra, pero esta versión no lo cambiará.</translation>
    </message>
    <message>
        <source>Your saved progress was damaged and could not be read. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Tu progreso guardado estaba dañado y no se pudo leer. Se conservó como %1, y Torvelin empieza a guardar tu progreso desde cero.</translation>
    </message>
    <message>
        <source>Part of your saved progress was damaged. Every answer that could still be read was kept, and the damaged file was kept as %1.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Parte de tu progreso guardado estaba dañada. Se guardó cada respuesta que aún se podía leer, y el archivo dañado se conservó como %1.</translation>
    </message>
    <message>
        <source>The file where Torvelin keeps your progress held another program&apos;s data. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path the other program&apos;s file was moved to</extracomment>
        <translation>El archivo donde Torvelin guarda tu progreso contenía datos de otro programa. Se conservó como %1, y Torvelin empieza a guardar tu progreso desde cero.</translation>
    </message>
    <message>
        <source>Your progress was forgotten in another Torvelin window. This window keeps nothing more until you choose to keep your progress again.</source>
        <translation>Tu progreso se olvidó en otra ventana de Torvelin. Esta ventana no guarda nada más hasta que elijas guardar tu progreso de nuevo.</translation>
    </message>
    <message>
        <source>Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.</source>
        <translation>Torvelin guarda tu progreso en este mismo archivo. Elige otro nombre u otra carpeta. No se cambió nada.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved just now (the disk may be full or read-only). The drill goes on; what was saved before is safe.</source>
        <translation>Ahora mismo no se puede guardar tu progreso (puede que el disco esté lleno o sea de solo lectura). El ejercicio sigue; lo que se guardó antes está a salvo.</translation>
    </message>
    <message>
        <source>This file is not a Torvelin progress file. Nothing was changed.</source>
        <translation>Este archivo no es un archivo de progreso de Torvelin. No se cambió nada.</translation>
    </message>
    <message>
        <source>This progress file was saved by a newer Torvelin. Nothing was changed.</source>
        <translation>Este archivo de progreso lo guardó un Torvelin más reciente. No se cambió nada.</translation>
    </message>
    <message>
        <source>This progress file is damaged and cannot be read. Nothing was changed.</source>
        <translation>Este archivo de progreso está dañado y no se puede leer. No se cambió nada.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <extracomment>%1 is the database&apos;s own description of the error</extracomment>
        <translation>No se pudo guardar tu progreso: %1</translation>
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
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, nuevo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a kana, %2 its romaji</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not answered yet.</source>
        <translation>Aún sin responder.</translation>
    </message>
    <message>
        <source>Recall now: %1 %</source>
        <translation>Recuerdo actual: %1 %</translation>
    </message>
    <message>
        <source>Answers: %1, right: %2 (%3 %)</source>
        <extracomment>%2 of the answers were right, %3 per cent</extracomment>
        <translation>Respuestas: %1, correctas: %2 (%3 %)</translation>
    </message>
    <message>
        <source>Time: %1 on average, %2 at best</source>
        <translation>Tiempo: %1 de media, %2 el mejor</translation>
    </message>
    <message>
        <source>Time: %1 on average</source>
        <translation>Tiempo: %1 de media</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Visto por última vez: %1</translation>
    </message>
    <message>
        <source>Next due: now</source>
        <translation>Pendiente: ahora</translation>
    </message>
    <message>
        <source>Next due: %1</source>
        <translation>Pendiente: %1</translation>
    </message>
    <message>
        <source>Taken for: %1</source>
        <extracomment>the captions the learner wrongly gave for this kana, %1 a list</extracomment>
        <translation>Confundido con: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Guardar mi progreso en este ordenador</translation>
    </message>
    <message>
        <source>Keeps every answer from now on, this run&apos;s included, so that Torvelin can tell which kana are due. Untick to forget all kept progress.</source>
        <translation>Guarda cada respuesta a partir de ahora, incluidas las de esta ronda, para que Torvelin sepa qué kana están pendientes. Desmárcalo para olvidar todo el progreso guardado.</translation>
    </message>
    <message>
        <source>Drill These</source>
        <extracomment>Opens a drill of exactly the kana missed in the run</extracomment>
        <translation>Practicar estos</translation>
    </message>
    <message>
        <source>Drill the kana missed</source>
        <translation>Practicar los kana fallados</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Show my progress</source>
        <translation>Mostrar mi progreso</translation>
    </message>
    <message>
        <source>Key in the drill: %1</source>
        <translation>Tecla en el ejercicio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>¿Olvidar tu progreso? Tu %n respuesta guardada y sus copias de seguridad se borran de este ordenador. No se puede deshacer.</numerusform>
            <numerusform>¿Olvidar tu progreso? Tus %n respuestas guardadas y sus copias de seguridad se borran de este ordenador. No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <extracomment>The button that deletes every kept answer</extracomment>
        <translation>Olvidar</translation>
    </message>
</context>
<context>
    <name>SayEachKanaKey</name>
    <message>
        <source>%1: say each kana is on</source>
        <extracomment>%1 is the key that turns it on and off. &quot;Say each kana&quot;: every kana shown is spoken at once.</extracomment>
        <translation>%1: se pronuncia cada kana</translation>
    </message>
    <message>
        <source>%1: say each kana is off</source>
        <extracomment>%1 is the key that turns it on and off.</extracomment>
        <translation>%1: los kana no se pronuncian</translation>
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
        <translation>Este equipo no puede reproducir sonido</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Torvelin developers</source>
        <translation>Copyright © 2026 los desarrolladores de Torvelin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Torvelin logo</source>
        <translation>Logotipo de Torvelin</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Starts showing the cards. A small button.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops showing the cards. A small button.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1 - Classic Mode</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 - Modo clásico</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Haz clic para oírlo</translation>
    </message>
    <message>
        <source>Quiz option</source>
        <extracomment>The title of the box of the quiz&apos;s settings.</extracomment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Tecla: %1</translation>
    </message>
</context>
<context>
    <name>TDrillReviewFrm</name>
    <message>
        <source>once</source>
        <extracomment>How often a wrong answer was given: &quot;ka once&quot;.</extracomment>
        <translation>una vez</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>dos veces</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long an answer took: %1 is seconds with one decimal; &quot;%L1&quot; writes it as the language writes numbers (3,7).</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 Review</source>
        <translation>Repaso: %1</translation>
    </message>
    <message>
        <source>Review of Simple %1</source>
        <translation>Repaso de %1 sencillo</translation>
    </message>
    <message>
        <source>Click to review the run. Key: %1</source>
        <translation>Haz clic para repasar la ronda. Tecla: %1</translation>
    </message>
    <message>
        <source>No answers yet in this run.</source>
        <translation>Todavía no hay respuestas en esta ronda.</translation>
    </message>
    <message>
        <source>Review of the Run</source>
        <translation>Repaso de la ronda</translation>
    </message>
    <message>
        <source>Review entries</source>
        <translation>Detalles del repaso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallados</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A wrong answer and how often it came: &quot;ka twice&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>respondiste %1</translation>
    </message>
    <message>
        <source>Taken for one another</source>
        <translation>Confundidos entre sí</translation>
    </message>
    <message>
        <source>%1 taken for %2, %3</source>
        <extracomment>%1 is the kana shown, %2 the romaji answered, %3 how often (&quot;twice&quot;).</extracomment>
        <translation>%1 tomado por %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Con pista</translation>
    </message>
    <message>
        <source>Slowest right answers</source>
        <translation>Aciertos más lentos</translation>
    </message>
    <message>
        <source>%1 by ear</source>
        <translation>%1 de oído</translation>
    </message>
    <message>
        <source>heard %1, answered %2</source>
        <extracomment>A kana the learner heard in the listening mode, and the romaji given for it</extracomment>
        <translation>oíste %1, respondiste %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, %n de ellas de oído</numerusform>
            <numerusform>%1, %n de ellas de oído</numerusform>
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
            <numerusform>%n acierto</numerusform>
            <numerusform>%n aciertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n fallo</numerusform>
            <numerusform>%n fallos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormWallPapered</name>
    <message>
        <source>Write it</source>
        <translation>Escribirlo</translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Due first</source>
        <translation>Pendientes primero</translation>
    </message>
    <message>
        <source>The drills ask the kana you are about to forget more often</source>
        <translation>Los ejercicios preguntan más a menudo los kana que estás a punto de olvidar</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Olvidar mi progreso</translation>
    </message>
    <message>
        <source>deletes every kept answer from this computer</source>
        <translation>borra de este ordenador todas las respuestas guardadas</translation>
    </message>
    <message>
        <source>Export my progress…</source>
        <translation>Exportar mi progreso…</translation>
    </message>
    <message>
        <source>saves a copy of your progress to a file</source>
        <translation>guarda una copia de tu progreso en un archivo</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importar progreso…</translation>
    </message>
    <message>
        <source>replaces your progress with one saved on another computer</source>
        <translation>sustituye tu progreso por uno guardado en otro ordenador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>closes this window</source>
        <translation>cierra esta ventana</translation>
    </message>
    <message>
        <source>Torvelin keeps nothing until you ask it to.

Choose &quot;Keep my progress on this computer&quot;, and every answer you give in the drills from then on, the run on screen included, is kept on this computer. This window then shows how well you recall each kana, which kana are due for practice, and the days you practised.

&quot;Forget my progress&quot; deletes it all again whenever you wish.</source>
        <translation>Torvelin no guarda nada hasta que se lo pidas.

Elige «Guardar mi progreso en este ordenador» y cada respuesta que des en los ejercicios a partir de entonces, incluida la ronda en pantalla, se guarda en este ordenador. Esta ventana muestra entonces lo bien que recuerdas cada kana, qué kana están pendientes de práctica y los días que practicaste.

«Olvidar mi progreso» lo borra todo de nuevo cuando quieras.</translation>
    </message>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Guardar mi progreso en este ordenador</translation>
    </message>
    <message>
        <source>from now on every drill answer is kept on this computer</source>
        <translation>a partir de ahora cada respuesta de los ejercicios se guarda en este ordenador</translation>
    </message>
    <message>
        <source>Hiragana recall</source>
        <translation>Recuerdo de los hiragana</translation>
    </message>
    <message>
        <source>Katakana recall</source>
        <translation>Recuerdo de los katakana</translation>
    </message>
    <message>
        <source>Drill what is due</source>
        <translation>Practicar lo pendiente</translation>
    </message>
    <message>
        <source>drills the hiragana due now</source>
        <translation>practica los hiragana pendientes ahora</translation>
    </message>
    <message>
        <source>drills the katakana due now</source>
        <translation>practica los katakana pendientes ahora</translation>
    </message>
    <message>
        <source>Drill the ten weakest</source>
        <translation>Practicar los diez más débiles</translation>
    </message>
    <message>
        <source>drills the ten hiragana you recall least</source>
        <translation>practica los diez hiragana que menos recuerdas</translation>
    </message>
    <message>
        <source>drills the ten katakana you recall least</source>
        <translation>practica los diez katakana que menos recuerdas</translation>
    </message>
    <message>
        <source>About the kana</source>
        <translation>Sobre el kana</translation>
    </message>
    <message>
        <source>Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it.</source>
        <translation>Señala un kana, o ve a él con Tab y las flechas, para ver lo que se sabe de él.</translation>
    </message>
    <message>
        <source>Answers and share right on each of the last 30 days</source>
        <translation>Respuestas y proporción de aciertos en cada uno de los últimos 30 días</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Los últimos 30 días</translation>
    </message>
    <message>
        <source>%1 % right</source>
        <translation>%1 % correctas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n respuesta, %1.</numerusform>
            <numerusform>%n respuestas, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers in these days.</source>
        <translation>Ninguna respuesta en estos días.</translation>
    </message>
    <message>
        <source>Days practised in a row: %1.</source>
        <translation>Días seguidos de práctica: %1.</translation>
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
        <translation>los diez hiragana más débiles</translation>
    </message>
    <message>
        <source>the ten weakest katakana</source>
        <translation>los diez katakana más débiles</translation>
    </message>
    <message>
        <source>the hiragana due now</source>
        <translation>los hiragana pendientes ahora</translation>
    </message>
    <message>
        <source>the katakana due now</source>
        <translation>los katakana pendientes ahora</translation>
    </message>
    <message>
        <source>Forget all your progress? Every kept answer is deleted from this computer, with its backups. This cannot be undone.</source>
        <translation>¿Olvidar todo tu progreso? Cada respuesta guardada se borra de este ordenador, con sus copias de seguridad. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Your progress was saved to %1.</source>
        <translation>Tu progreso se guardó en %1.</translation>
    </message>
    <message>
        <source>Replace your progress on this computer with the progress in %1? The progress it replaces is kept as a backup.</source>
        <translation>¿Sustituir tu progreso en este ordenador por el de %1? El progreso sustituido se guarda como copia de seguridad.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Torvelin progress (*.%1)</source>
        <extracomment>the file dialog&apos;s filter; keep the *.sqlite pattern</extracomment>
        <translation>Progreso de Torvelin (*.%1)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exportar mi progreso</translation>
    </message>
    <message>
        <source>torvelin-progress.%1</source>
        <translation>torvelin-progreso.%1</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importar progreso</translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 seen</source>
        <extracomment>%n of the %1 kana were answered at least once</extracomment>
        <translation>
            <numerusform>%n de %1 visto</numerusform>
            <numerusform>%n de %1 vistos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the progress in %1 on this computer? Every drill answer from then on is kept with it.</source>
        <translation>¿Guardar en este ordenador el progreso de %1? Desde entonces, cada respuesta de un ejercicio se guarda con él.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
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
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Haz clic para oírlo</translation>
    </message>
    <message>
        <source>no hiragana</source>
        <translation>sin hiragana</translation>
    </message>
    <message>
        <source>no katakana</source>
        <translation>sin katakana</translation>
    </message>
</context>
<context>
    <name>TSimpleDrillFrm</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts (and restarts) a drill.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes the drill window.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Read the Right Result</source>
        <extracomment>The hint: it marks the button of the right answer. A narrow, low button.</extracomment>
        <translation>Ver la respuesta correcta</translation>
    </message>
    <message>
        <source>Simple %1</source>
        <extracomment>What a screen reader calls a drill window; %1 is Hiragana or Katakana.</extracomment>
        <translation>%1 sencillo</translation>
    </message>
    <message>
        <source>No row is ticked: tick a row, then click Start</source>
        <translation>No hay ninguna fila marcada: marca una fila y haz clic en Empezar</translation>
    </message>
    <message>
        <source>Kana to read</source>
        <translation>Kana que leer</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it</source>
        <translation>Haz clic o pulsa %1 para oírlo</translation>
    </message>
    <message>
        <source>Before the answer, hearing it counts as the hint</source>
        <translation>Antes de responder, oírlo cuenta como pista</translation>
    </message>
    <message>
        <source>Key: %1 or %2</source>
        <translation>Tecla: %1 o %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>escrito: %1</translation>
    </message>
    <message>
        <source>key refused</source>
        <translation>tecla rechazada</translation>
    </message>
    <message>
        <source>%1, key refused</source>
        <translation>%1, tecla rechazada</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Click Start to Begin</source>
        <translation>Haz clic en Empezar para comenzar</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Click Start to begin</source>
        <translation>Haz clic en Empezar para comenzar</translation>
    </message>
    <message>
        <source>%1 or the context menu: listen and answer, by ear</source>
        <translation>%1 o el menú contextual: escuchar y responder, de oído</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the kana missed in the run</source>
        <extracomment>What a drill of the review&apos;s misses drills, after the script&apos;s name</extracomment>
        <translation>los kana fallados en la ronda</translation>
    </message>
    <message>
        <source>Due first</source>
        <extracomment>Shown on a drill while the kana due are drawn first; the same words as the Progress window&apos;s &quot;Due first&quot; box. Room for about 16 letters.</extracomment>
        <translation>Pendientes primero</translation>
    </message>
</context>
<context>
    <name>TSimpleForm</name>
    <message>
        <source>Read Mode</source>
        <extracomment>Over the group of windows to look things up in: the search and the tables.</extracomment>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Learn Mode</source>
        <extracomment>Over the group of drills and the quiz.</extracomment>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>The two drills, for beginners.</extracomment>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>The flash-card quiz, for learners who know the kana.</extracomment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>opens the hiragana drill: type or click the romaji of the kana shown</source>
        <translation>abre el ejercicio de hiragana: escribe o haz clic en el romaji del kana que aparece</translation>
    </message>
    <message>
        <source>opens the katakana drill: type or click the romaji of the kana shown</source>
        <translation>abre el ejercicio de katakana: escribe o haz clic en el romaji del kana que aparece</translation>
    </message>
    <message>
        <source>opens timed flash cards that show a kana, then its romaji</source>
        <translation>abre tarjetas con tiempo que muestran un kana y después su romaji</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>cierra el programa</translation>
    </message>
    <message>
        <source>opens the program&apos;s version and copyright</source>
        <translation>muestra la versión y el copyright del programa</translation>
    </message>
    <message>
        <source>opens a menu of the kana tables to look at</source>
        <translation>abre un menú de tablas de kana para consultar</translation>
    </message>
    <message>
        <source>opens the search: type romaji to see its hiragana and katakana</source>
        <translation>abre la búsqueda: escribe romaji para ver su hiragana y su katakana</translation>
    </message>
    <message>
        <source>Simple Hiragana</source>
        <translation>Hiragana sencillo</translation>
    </message>
    <message>
        <source>Simple Katakana</source>
        <translation>Katakana sencillo</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Modo clásico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <translation>Escribir hiragana</translation>
    </message>
    <message>
        <source>Write Katakana</source>
        <translation>Escribir katakana</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Tabla %1</translation>
    </message>
    <message>
        <source>The %1 table could not be loaded.</source>
        <translation>No se pudo cargar la tabla %1.</translation>
    </message>
    <message>
        <source>Click a kana to hear it</source>
        <translation>Haz clic en un kana para oírlo</translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message>
        <source>Write the Kana</source>
        <translation>Escribir los kana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>the kana before this one</source>
        <translation>el kana anterior a este</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>the kana after this one</source>
        <translation>el kana siguiente a este</translation>
    </message>
    <message>
        <source>Say it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>says the kana</source>
        <translation>pronuncia el kana</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Muéstrame</translation>
    </message>
    <message>
        <source>shows the strokes in order and direction</source>
        <translation>muestra el orden y la dirección de los trazos</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calcar</translation>
    </message>
    <message>
        <source>draw each stroke over the model</source>
        <translation>repasa cada trazo sobre el modelo</translation>
    </message>
    <message>
        <source>From memory</source>
        <translation>De memoria</translation>
    </message>
    <message>
        <source>write the kana without the model</source>
        <translation>escribe el kana sin el modelo</translation>
    </message>
    <message>
        <source>What the teacher says</source>
        <translation>Lo que dice el profesor</translation>
    </message>
    <message>
        <source>the kana %1, read %2</source>
        <extracomment>%1 is the kana, %2 its romaji</extracomment>
        <translation>el kana %1, se lee %2</translation>
    </message>
    <message>
        <source>Watch the order and direction of each stroke. %1 shows it again.</source>
        <translation>Fíjate en el orden y la dirección de cada trazo. %1 lo muestra otra vez.</translation>
    </message>
    <message>
        <source>Write %1 from memory: stroke %2 of %3.</source>
        <extracomment>%1 is the romaji of the kana to write</extracomment>
        <translation>Escribe %1 de memoria: trazo %2 de %3.</translation>
    </message>
    <message>
        <source>Trace stroke %1 of %2.</source>
        <translation>Repasa el trazo %1 de %2.</translation>
    </message>
    <message>
        <source>Watch the orange stroke.</source>
        <translation>Mira el trazo naranja.</translation>
    </message>
    <message>
        <source>Drawn backwards.</source>
        <translation>Trazado al revés.</translation>
    </message>
    <message>
        <source>Stroke %1 comes before this one.</source>
        <extracomment>the learner drew a later stroke before stroke %1</extracomment>
        <translation>El trazo %1 va antes que este.</translation>
    </message>
    <message>
        <source>Too short.</source>
        <translation>Demasiado corto.</translation>
    </message>
    <message>
        <source>Starts in the wrong place.</source>
        <translation>Empieza en el lugar equivocado.</translation>
    </message>
    <message>
        <source>That is not the shape of stroke %1.</source>
        <translation>Esa no es la forma del trazo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Listo: %1 de %n trazo bien a la primera.</numerusform>
            <numerusform>Listo: %1 de %n trazos bien a la primera.</numerusform>
        </translation>
    </message>
</context>
</TS>
