<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DrawKanaPicture</name>
    <message>
        <source>the %1 to read</source>
        <extracomment>What a screen reader says of a drill&apos;s picture before it is answered; %1 is hiragana or katakana.</extracomment>
        <translation>o %1 para ler</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>What a screen reader says of an empty picture.</extracomment>
        <translation>vazio</translation>
    </message>
</context>
<context>
    <name>DrillAnswerPad</name>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>the right answer</source>
        <translation>a resposta certa</translation>
    </message>
    <message>
        <source>matches the letters typed</source>
        <translation>combina com as letras digitadas</translation>
    </message>
    <message>
        <source>Type the romaji, or click its button</source>
        <translation>Digite o romaji ou clique no botão dele</translation>
    </message>
</context>
<context>
    <name>DrillProgress</name>
    <message>
        <source>%1 - due first</source>
        <extracomment>A drill window&apos;s title while the kana due are drawn first; %1 is its usual title</extracomment>
        <translation>%1 – pendentes primeiro</translation>
    </message>
    <message>
        <source>Due first: the kana you are least likely to recall come first</source>
        <translation>Pendentes primeiro: vêm antes os kana de que você tem menos chance de se lembrar</translation>
    </message>
    <message>
        <source>Due first is off: every ticked kana comes as often</source>
        <translation>Pendentes primeiro está desligado: cada kana marcado aparece com a mesma frequência</translation>
    </message>
</context>
<context>
    <name>DrillScoreBoard</name>
    <message>
        <source>Wrong: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were wrong. The panel is narrow; keep it short.</extracomment>
        <translation>Erros: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>A counter of the drill: %1 is how many hints were taken. Keep it short.</extracomment>
        <translation>Dicas: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>A counter of the drill: %1 is how many answers were right. Keep it short.</extracomment>
        <translation>Acertos: %1</translation>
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
        <translation>Progresso</translation>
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
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
</context>
<context>
    <name>ImageControl</name>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
</context>
<context>
    <name>ListeningDrill</name>
    <message>
        <source>&amp;Listen and Answer</source>
        <translation>&amp;Ouvir e responder</translation>
    </message>
    <message>
        <source>Kana to hear</source>
        <translation>Kana para ouvir</translation>
    </message>
    <message>
        <source>Hear the kana again</source>
        <translation>Ouvir o kana de novo</translation>
    </message>
    <message>
        <source>No sound can be played on this computer: the drill stays in reading mode.</source>
        <translation>Este computador não consegue tocar sons: o exercício continua no modo leitura.</translation>
    </message>
    <message>
        <source>Listen and Answer: click Start, then answer each kana you hear</source>
        <translation>Ouvir e responder: clique em Começar e responda a cada kana que ouvir</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it again: hearing it is free, not the hint.
%2 or the context menu: back to reading</source>
        <translation>Clique ou pressione %1 para ouvir de novo: é grátis, não conta como dica.
%2 ou o menu de contexto: voltar à leitura</translation>
    </message>
</context>
<context>
    <name>PracticeSquare</name>
    <message>
        <source>Practice square</source>
        <translation>Quadro de prática</translation>
    </message>
</context>
<context>
    <name>ProgressMessages</name>
    <message>
        <source>Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.</source>
        <translation>Não é possível guardar o progresso: esta cópia do Torvelin não tem a parte de banco de dados. Os exercícios funcionam como antes.</translation>
    </message>
    <message>
        <source>Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.</source>
        <translation>Seu progresso foi salvo por um Torvelin mais novo. Ele é mostrado, mas esta versão não vai alterá-lo.</translation>
    </message>
    <message>
        <source>Your saved progress was damaged and could not be read. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Seu progresso salvo estava danificado e não pôde ser lido. Ele foi guardado como %1, e o Torvelin começa a guardar seu progresso do zero.</translation>
    </message>
    <message>
        <source>Part of your saved progress was damaged. Every answer that could still be read was kept, and the damaged file was kept as %1.</source>
        <extracomment>%1 is the path of the damaged file, kept for the learner</extracomment>
        <translation>Parte do seu progresso salvo estava danificada. Cada resposta que ainda podia ser lida foi guardada, e o arquivo danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>The file where Torvelin keeps your progress held another program&apos;s data. It was kept as %1, and Torvelin starts keeping your progress afresh.</source>
        <extracomment>%1 is the path the other program&apos;s file was moved to</extracomment>
        <translation>O arquivo onde o Torvelin guarda seu progresso continha dados de outro programa. Ele foi guardado como %1, e o Torvelin começa a guardar seu progresso do zero.</translation>
    </message>
    <message>
        <source>Your progress was forgotten in another Torvelin window. This window keeps nothing more until you choose to keep your progress again.</source>
        <translation>Seu progresso foi esquecido em outra janela do Torvelin. Esta janela não guarda mais nada até que você escolha guardar seu progresso de novo.</translation>
    </message>
    <message>
        <source>Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.</source>
        <translation>O Torvelin guarda seu progresso exatamente neste arquivo. Escolha outro nome ou outra pasta. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Your progress cannot be saved just now (the disk may be full or read-only). The drill goes on; what was saved before is safe.</source>
        <translation>Não é possível salvar seu progresso agora (o disco pode estar cheio ou ser somente leitura). O exercício continua; o que foi salvo antes está seguro.</translation>
    </message>
    <message>
        <source>This file is not a Torvelin progress file. Nothing was changed.</source>
        <translation>Este arquivo não é um arquivo de progresso do Torvelin. Nada foi alterado.</translation>
    </message>
    <message>
        <source>This progress file was saved by a newer Torvelin. Nothing was changed.</source>
        <translation>Este arquivo de progresso foi salvo por um Torvelin mais novo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>This progress file is damaged and cannot be read. Nothing was changed.</source>
        <translation>Este arquivo de progresso está danificado e não pode ser lido. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <extracomment>%1 is the database&apos;s own description of the error</extracomment>
        <translation>Não foi possível salvar seu progresso: %1</translation>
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
        <translation>hoje</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%1, new</source>
        <translation>%1, novo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a kana, %2 its romaji</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not answered yet.</source>
        <translation>Ainda não respondido.</translation>
    </message>
    <message>
        <source>Recall now: %1 %</source>
        <translation>Lembrança atual: %1 %</translation>
    </message>
    <message>
        <source>Answers: %1, right: %2 (%3 %)</source>
        <extracomment>%2 of the answers were right, %3 per cent</extracomment>
        <translation>Respostas: %1, certas: %2 (%3 %)</translation>
    </message>
    <message>
        <source>Time: %1 on average, %2 at best</source>
        <translation>Tempo: %1 em média, %2 o melhor</translation>
    </message>
    <message>
        <source>Time: %1 on average</source>
        <translation>Tempo: %1 em média</translation>
    </message>
    <message>
        <source>Last seen: %1</source>
        <translation>Visto por último: %1</translation>
    </message>
    <message>
        <source>Next due: now</source>
        <translation>Pendente: agora</translation>
    </message>
    <message>
        <source>Next due: %1</source>
        <translation>Pendente: %1</translation>
    </message>
    <message>
        <source>Taken for: %1</source>
        <extracomment>the captions the learner wrongly gave for this kana, %1 a list</extracomment>
        <translation>Confundido com: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
</context>
<context>
    <name>ReviewProgressRow</name>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Guardar meu progresso neste computador</translation>
    </message>
    <message>
        <source>Keeps every answer from now on, this run&apos;s included, so that Torvelin can tell which kana are due. Untick to forget all kept progress.</source>
        <translation>Guarda cada resposta daqui em diante, incluindo as desta rodada, para que o Torvelin saiba quais kana estão pendentes. Desmarque para esquecer todo o progresso guardado.</translation>
    </message>
    <message>
        <source>Drill These</source>
        <extracomment>Opens a drill of exactly the kana missed in the run</extracomment>
        <translation>Praticar estes</translation>
    </message>
    <message>
        <source>Drill the kana missed</source>
        <translation>Praticar os kana errados</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Show my progress</source>
        <translation>Mostrar meu progresso</translation>
    </message>
    <message>
        <source>Key in the drill: %1</source>
        <translation>Tecla no exercício: %1</translation>
    </message>
    <message numerus="yes">
        <source>Forget your progress? Your %n kept answers and their backups are deleted from this computer. This cannot be undone.</source>
        <translation>
            <numerusform>Esquecer seu progresso? Sua %n resposta guardada e as cópias de segurança dela serão apagadas deste computador. Isso não pode ser desfeito.</numerusform>
            <numerusform>Esquecer seu progresso? Suas %n respostas guardadas e as cópias de segurança delas serão apagadas deste computador. Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <extracomment>The button that deletes every kept answer</extracomment>
        <translation>Esquecer</translation>
    </message>
</context>
<context>
    <name>SayEachKanaKey</name>
    <message>
        <source>%1: say each kana is on</source>
        <extracomment>%1 is the key that turns it on and off. &quot;Say each kana&quot;: every kana shown is spoken at once.</extracomment>
        <translation>%1: cada kana é falado</translation>
    </message>
    <message>
        <source>%1: say each kana is off</source>
        <extracomment>%1 is the key that turns it on and off.</extracomment>
        <translation>%1: os kana não são falados</translation>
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
        <translation>Este computador não consegue tocar sons</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Torvelin developers</source>
        <translation>Copyright © 2026 os desenvolvedores do Torvelin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torvelin logo</source>
        <translation>Logotipo do Torvelin</translation>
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
        <translation>Duração</translation>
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
        <translation>%1 - Modo clássico</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Clique para ouvir</translation>
    </message>
    <message>
        <source>Quiz option</source>
        <extracomment>The title of the box of the quiz&apos;s settings.</extracomment>
        <translation>Opções</translation>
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
        <translation>uma vez</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>duas vezes</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long an answer took: %1 is seconds with one decimal; &quot;%L1&quot; writes it as the language writes numbers (3,7).</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%1 Review</source>
        <translation>Revisão: %1</translation>
    </message>
    <message>
        <source>Review of Simple %1</source>
        <translation>Revisão de %1 simples</translation>
    </message>
    <message>
        <source>Click to review the run. Key: %1</source>
        <translation>Clique para revisar a rodada. Tecla: %1</translation>
    </message>
    <message>
        <source>No answers yet in this run.</source>
        <translation>Ainda não há respostas nesta rodada.</translation>
    </message>
    <message>
        <source>Review of the Run</source>
        <translation>Revisão da rodada</translation>
    </message>
    <message>
        <source>Review entries</source>
        <translation>Itens da revisão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A wrong answer and how often it came: &quot;ka twice&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>você respondeu %1</translation>
    </message>
    <message>
        <source>Taken for one another</source>
        <translation>Confundidos entre si</translation>
    </message>
    <message>
        <source>%1 taken for %2, %3</source>
        <extracomment>%1 is the kana shown, %2 the romaji answered, %3 how often (&quot;twice&quot;).</extracomment>
        <translation>%1 confundido com %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hinted</source>
        <translation>Com dica</translation>
    </message>
    <message>
        <source>Slowest right answers</source>
        <translation>Acertos mais lentos</translation>
    </message>
    <message>
        <source>%1 by ear</source>
        <translation>%1 de ouvido</translation>
    </message>
    <message>
        <source>heard %1, answered %2</source>
        <extracomment>A kana the learner heard in the listening mode, and the romaji given for it</extracomment>
        <translation>você ouviu %1 e respondeu %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>%n is 3 or more.</extracomment>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n resposta</numerusform>
            <numerusform>%n respostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them by ear</source>
        <extracomment>%1 is how many answers were given, %n of them to a kana heard</extracomment>
        <translation>
            <numerusform>%1, %n delas de ouvido</numerusform>
            <numerusform>%1, %n delas de ouvido</numerusform>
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
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormWallPapered</name>
    <message>
        <source>Write it</source>
        <translation>Escrever</translation>
    </message>
</context>
<context>
    <name>TProgressFrm</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Due first</source>
        <translation>Pendentes primeiro</translation>
    </message>
    <message>
        <source>The drills ask the kana you are about to forget more often</source>
        <translation>Os exercícios perguntam mais vezes os kana que você está para esquecer</translation>
    </message>
    <message>
        <source>Forget my progress</source>
        <translation>Esquecer meu progresso</translation>
    </message>
    <message>
        <source>deletes every kept answer from this computer</source>
        <translation>apaga deste computador todas as respostas guardadas</translation>
    </message>
    <message>
        <source>Export my progress…</source>
        <translation>Exportar meu progresso…</translation>
    </message>
    <message>
        <source>saves a copy of your progress to a file</source>
        <translation>salva uma cópia do seu progresso num arquivo</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importar progresso…</translation>
    </message>
    <message>
        <source>replaces your progress with one saved on another computer</source>
        <translation>substitui seu progresso por um salvo em outro computador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>closes this window</source>
        <translation>fecha esta janela</translation>
    </message>
    <message>
        <source>Torvelin keeps nothing until you ask it to.

Choose &quot;Keep my progress on this computer&quot;, and every answer you give in the drills from then on, the run on screen included, is kept on this computer. This window then shows how well you recall each kana, which kana are due for practice, and the days you practised.

&quot;Forget my progress&quot; deletes it all again whenever you wish.</source>
        <translation>O Torvelin não guarda nada até você pedir.

Escolha “Guardar meu progresso neste computador” e cada resposta que você der nos exercícios a partir de então, incluindo a rodada na tela, fica guardada neste computador. Esta janela mostra então o quanto você lembra de cada kana, quais kana estão pendentes para praticar e os dias em que você praticou.

“Esquecer meu progresso” apaga tudo de novo quando você quiser.</translation>
    </message>
    <message>
        <source>Keep my progress on this computer</source>
        <translation>Guardar meu progresso neste computador</translation>
    </message>
    <message>
        <source>from now on every drill answer is kept on this computer</source>
        <translation>de agora em diante cada resposta dos exercícios fica guardada neste computador</translation>
    </message>
    <message>
        <source>Hiragana recall</source>
        <translation>Lembrança dos hiragana</translation>
    </message>
    <message>
        <source>Katakana recall</source>
        <translation>Lembrança dos katakana</translation>
    </message>
    <message>
        <source>Drill what is due</source>
        <translation>Praticar os pendentes</translation>
    </message>
    <message>
        <source>drills the hiragana due now</source>
        <translation>pratica os hiragana pendentes agora</translation>
    </message>
    <message>
        <source>drills the katakana due now</source>
        <translation>pratica os katakana pendentes agora</translation>
    </message>
    <message>
        <source>Drill the ten weakest</source>
        <translation>Praticar os dez mais fracos</translation>
    </message>
    <message>
        <source>drills the ten hiragana you recall least</source>
        <translation>pratica os dez hiragana de que você menos se lembra</translation>
    </message>
    <message>
        <source>drills the ten katakana you recall least</source>
        <translation>pratica os dez katakana de que você menos se lembra</translation>
    </message>
    <message>
        <source>About the kana</source>
        <translation>Sobre o kana</translation>
    </message>
    <message>
        <source>Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it.</source>
        <translation>Aponte para um kana, ou vá até ele com Tab e as setas, para ver o que se sabe dele.</translation>
    </message>
    <message>
        <source>Answers and share right on each of the last 30 days</source>
        <translation>Respostas e parcela de acertos em cada um dos últimos 30 dias</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Os últimos 30 dias</translation>
    </message>
    <message>
        <source>%1 % right</source>
        <translation>%1 % certas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, %1.</source>
        <translation>
            <numerusform>%n resposta, %1.</numerusform>
            <numerusform>%n respostas, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers in these days.</source>
        <translation>Nenhuma resposta nesses dias.</translation>
    </message>
    <message>
        <source>Days practised in a row: %1.</source>
        <translation>Dias seguidos de prática: %1.</translation>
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
        <translation>os dez hiragana mais fracos</translation>
    </message>
    <message>
        <source>the ten weakest katakana</source>
        <translation>os dez katakana mais fracos</translation>
    </message>
    <message>
        <source>the hiragana due now</source>
        <translation>os hiragana pendentes agora</translation>
    </message>
    <message>
        <source>the katakana due now</source>
        <translation>os katakana pendentes agora</translation>
    </message>
    <message>
        <source>Forget all your progress? Every kept answer is deleted from this computer, with its backups. This cannot be undone.</source>
        <translation>Esquecer todo o seu progresso? Cada resposta guardada é apagada deste computador, com as cópias de segurança. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>Your progress was saved to %1.</source>
        <translation>Seu progresso foi salvo em %1.</translation>
    </message>
    <message>
        <source>Replace your progress on this computer with the progress in %1? The progress it replaces is kept as a backup.</source>
        <translation>Substituir seu progresso neste computador pelo de %1? O progresso substituído fica guardado como cópia de segurança.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Torvelin progress (*.%1)</source>
        <extracomment>the file dialog&apos;s filter; keep the *.sqlite pattern</extracomment>
        <translation>Progresso do Torvelin (*.%1)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exportar meu progresso</translation>
    </message>
    <message>
        <source>torvelin-progress.%1</source>
        <translation>torvelin-progresso.%1</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importar progresso</translation>
    </message>
    <message numerus="yes">
        <source>%n due now</source>
        <extracomment>%n kana are due now</extracomment>
        <translation>
            <numerusform>%n pendente</numerusform>
            <numerusform>%n pendentes</numerusform>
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
        <translation>Guardar neste computador o progresso de %1? A partir daí, cada resposta de exercício é guardada com ele.</translation>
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
        <translation>Busca</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Click to hear it</source>
        <translation>Clique para ouvir</translation>
    </message>
    <message>
        <source>no hiragana</source>
        <translation>sem hiragana</translation>
    </message>
    <message>
        <source>no katakana</source>
        <translation>sem katakana</translation>
    </message>
</context>
<context>
    <name>TSimpleDrillFrm</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts (and restarts) a drill.</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes the drill window.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Read the Right Result</source>
        <extracomment>The hint: it marks the button of the right answer. A narrow, low button.</extracomment>
        <translation>Ver a resposta certa</translation>
    </message>
    <message>
        <source>Simple %1</source>
        <extracomment>What a screen reader calls a drill window; %1 is Hiragana or Katakana.</extracomment>
        <translation>%1 simples</translation>
    </message>
    <message>
        <source>No row is ticked: tick a row, then click Start</source>
        <translation>Nenhuma linha está marcada: marque uma linha e clique em Começar</translation>
    </message>
    <message>
        <source>Kana to read</source>
        <translation>Kana para ler</translation>
    </message>
    <message>
        <source>Click or press %1 to hear it</source>
        <translation>Clique ou pressione %1 para ouvir</translation>
    </message>
    <message>
        <source>Before the answer, hearing it counts as the hint</source>
        <translation>Antes da resposta, ouvir conta como dica</translation>
    </message>
    <message>
        <source>Key: %1 or %2</source>
        <translation>Tecla: %1 ou %2</translation>
    </message>
    <message>
        <source>typed %1</source>
        <translation>digitado: %1</translation>
    </message>
    <message>
        <source>key refused</source>
        <translation>tecla recusada</translation>
    </message>
    <message>
        <source>%1, key refused</source>
        <translation>%1, tecla recusada</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Click Start to Begin</source>
        <translation>Clique em Começar para iniciar</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Click Start to begin</source>
        <translation>Clique em Começar para iniciar</translation>
    </message>
    <message>
        <source>%1 or the context menu: listen and answer, by ear</source>
        <translation>%1 ou o menu de contexto: ouvir e responder, de ouvido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the kana missed in the run</source>
        <extracomment>What a drill of the review&apos;s misses drills, after the script&apos;s name</extracomment>
        <translation>os kana errados na rodada</translation>
    </message>
    <message>
        <source>Due first</source>
        <extracomment>Shown on a drill while the kana due are drawn first; the same words as the Progress window&apos;s &quot;Due first&quot; box. Room for about 16 letters.</extracomment>
        <translation>Pendentes primeiro</translation>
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
        <translation>Avançado</translation>
    </message>
    <message>
        <source>opens the hiragana drill: type or click the romaji of the kana shown</source>
        <translation>abre o exercício de hiragana: digite ou clique no romaji do kana mostrado</translation>
    </message>
    <message>
        <source>opens the katakana drill: type or click the romaji of the kana shown</source>
        <translation>abre o exercício de katakana: digite ou clique no romaji do kana mostrado</translation>
    </message>
    <message>
        <source>opens timed flash cards that show a kana, then its romaji</source>
        <translation>abre cartões com tempo que mostram um kana e depois o romaji dele</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>fecha o programa</translation>
    </message>
    <message>
        <source>opens the program&apos;s version and copyright</source>
        <translation>mostra a versão e os direitos autorais do programa</translation>
    </message>
    <message>
        <source>opens a menu of the kana tables to look at</source>
        <translation>abre um menu das tabelas de kana para consultar</translation>
    </message>
    <message>
        <source>opens the search: type romaji to see its hiragana and katakana</source>
        <translation>abre a busca: digite romaji para ver o hiragana e o katakana dele</translation>
    </message>
    <message>
        <source>Simple Hiragana</source>
        <translation>Hiragana simples</translation>
    </message>
    <message>
        <source>Simple Katakana</source>
        <translation>Katakana simples</translation>
    </message>
    <message>
        <source>Classic Mode</source>
        <translation>Modo clássico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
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
        <translation>Escrever hiragana</translation>
    </message>
    <message>
        <source>Write Katakana</source>
        <translation>Escrever katakana</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Tabela %1</translation>
    </message>
    <message>
        <source>The %1 table could not be loaded.</source>
        <translation>Não foi possível carregar a tabela %1.</translation>
    </message>
    <message>
        <source>Click a kana to hear it</source>
        <translation>Clique em um kana para ouvi-lo</translation>
    </message>
</context>
<context>
    <name>TWritingFrm</name>
    <message>
        <source>Write the Kana</source>
        <translation>Escrever os kana</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>the kana before this one</source>
        <translation>o kana antes deste</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>the kana after this one</source>
        <translation>o kana depois deste</translation>
    </message>
    <message>
        <source>Say it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>says the kana</source>
        <translation>fala o kana</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostre-me</translation>
    </message>
    <message>
        <source>shows the strokes in order and direction</source>
        <translation>mostra a ordem e a direção dos traços</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Cobrir</translation>
    </message>
    <message>
        <source>draw each stroke over the model</source>
        <translation>cubra cada traço sobre o modelo</translation>
    </message>
    <message>
        <source>From memory</source>
        <translation>De memória</translation>
    </message>
    <message>
        <source>write the kana without the model</source>
        <translation>escreva o kana sem o modelo</translation>
    </message>
    <message>
        <source>What the teacher says</source>
        <translation>O que o professor diz</translation>
    </message>
    <message>
        <source>the kana %1, read %2</source>
        <extracomment>%1 is the kana, %2 its romaji</extracomment>
        <translation>o kana %1, lido %2</translation>
    </message>
    <message>
        <source>Watch the order and direction of each stroke. %1 shows it again.</source>
        <translation>Observe a ordem e a direção de cada traço. %1 mostra de novo.</translation>
    </message>
    <message>
        <source>Write %1 from memory: stroke %2 of %3.</source>
        <extracomment>%1 is the romaji of the kana to write</extracomment>
        <translation>Escreva %1 de memória: traço %2 de %3.</translation>
    </message>
    <message>
        <source>Trace stroke %1 of %2.</source>
        <translation>Cubra o traço %1 de %2.</translation>
    </message>
    <message>
        <source>Watch the orange stroke.</source>
        <translation>Observe o traço laranja.</translation>
    </message>
    <message>
        <source>Drawn backwards.</source>
        <translation>Traçado ao contrário.</translation>
    </message>
    <message>
        <source>Stroke %1 comes before this one.</source>
        <extracomment>the learner drew a later stroke before stroke %1</extracomment>
        <translation>O traço %1 vem antes deste.</translation>
    </message>
    <message>
        <source>Too short.</source>
        <translation>Curto demais.</translation>
    </message>
    <message>
        <source>Starts in the wrong place.</source>
        <translation>Começa no lugar errado.</translation>
    </message>
    <message>
        <source>That is not the shape of stroke %1.</source>
        <translation>Essa não é a forma do traço %1.</translation>
    </message>
    <message numerus="yes">
        <source>Done: %1 of %n strokes right the first time.</source>
        <extracomment>%1 strokes of %n were right at the first try</extracomment>
        <translation>
            <numerusform>Pronto: %1 de %n traço certo na primeira vez.</numerusform>
            <numerusform>Pronto: %1 de %n traços certos na primeira vez.</numerusform>
        </translation>
    </message>
</context>
</TS>
