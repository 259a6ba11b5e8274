<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlbumModel</name>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Quarter turns need square cells: Shift+R turns the block half way.</source>
        <translation>Vierteldrehungen brauchen quadratische Felder: Umschalt+R dreht den Block um eine halbe Drehung.</translation>
    </message>
</context>
<context>
    <name>BoardOverlays</name>
    <message>
        <source>Score %1: %2 (fewest %3), %4, %5</source>
        <translation>Punkte %1: %2 (wenigste Züge %3), %4, %5</translation>
    </message>
    <message>
        <source>The best of this run for this level</source>
        <translation>Das Beste dieser Sitzung für diese Stufe</translation>
    </message>
    <message>
        <source>Best of this run: %1</source>
        <translation>Bestes dieser Sitzung: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) in a row</source>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) today</source>
        <translation>
            <numerusform>%n Spiel heute</numerusform>
            <numerusform>%n Spiele heute</numerusform>
        </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>%1. Buttons: %2, %3</source>
        <translation>%1. Schaltflächen: %2, %3</translation>
    </message>
    <message>
        <source>%1. Button: %2</source>
        <translation>%1. Schaltfläche: %2</translation>
    </message>
    <message>
        <source>Solved: %1</source>
        <translation>Gelöst: %1</translation>
    </message>
</context>
<context>
    <name>BusyPointer</name>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: jigsaw [PICTURE]
Jigsaw puzzle game for memory exercise: a picture is cut into blocks, the blocks are scrambled,
and you restore the picture from memory by swapping and turning blocks.

  PICTURE        a picture file (.jpg, .jpeg, .bmp, .gif, .png, .webp, .heic, .heif or
                 .avif), offered in the picture editor at start; without it the game starts
                 on its built-in picture
  -h, --help     show this help and end
  -v, --version  show the version and end

Qt&apos;s own options, such as -platform offscreen, may come before or after the picture.
</source>
        <translation>Aufruf: jigsaw [BILD]
Bilderpuzzle zum Gedächtnistraining: Ein Bild wird in Blöcke zerlegt, die Blöcke werden gemischt,
und Sie setzen das Bild aus dem Gedächtnis wieder zusammen, indem Sie Blöcke tauschen und drehen.

  BILD           eine Bilddatei (.jpg, .jpeg, .bmp, .gif, .png, .webp, .heic, .heif oder
                 .avif), die beim Start im Bildeditor angeboten wird; ohne sie beginnt das
                 Spiel mit seinem eingebauten Bild
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden

Qts eigene Optionen wie -platform offscreen dürfen vor oder nach dem Bild stehen.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>This desktop has no system tray, so the window cannot wait there for a screen capture.</source>
        <translation>Diese Arbeitsumgebung hat keinen Systembereich der Kontrollleiste, also kann das Fenster dort nicht auf eine Bildschirmaufnahme warten.</translation>
    </message>
    <message>
        <source>There is no picture to copy: it has no pixels. The clipboard keeps what it held.</source>
        <translation>Es gibt kein Bild zum Kopieren: Es hat keine Pixel. Die Zwischenablage behält ihren Inhalt.</translation>
    </message>
</context>
<context>
    <name>FontAndColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Farbe...</translation>
    </message>
</context>
<context>
    <name>GameLevel</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Gedächtnis</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>, turns</source>
        <translation>, Drehungen</translation>
    </message>
    <message>
        <source>, face-down</source>
        <translation>, verdeckt</translation>
    </message>
    <message>
        <source> s look</source>
        <translation> s Einprägen</translation>
    </message>
</context>
<context>
    <name>GameStripView</name>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n peek(s)</source>
        <translation>
            <numerusform>%n Blick</numerusform>
            <numerusform>%n Blicke</numerusform>
        </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>fewest %1</source>
        <translation>wenigste Züge %1</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Memorise: %1</source>
        <translation>Einprägen: %1</translation>
    </message>
    <message>
        <source>%1: Memorise: %2</source>
        <translation>%1: Einprägen: %2</translation>
    </message>
    <message>
        <source>%1: Memorise</source>
        <translation>%1: Einprägen</translation>
    </message>
    <message>
        <source>%1: %2 (%3)  %4  %5</source>
        <translation>%1: %2 (%3)  %4  %5</translation>
    </message>
    <message>
        <source>%1: %2 (%3)  %4</source>
        <translation>%1: %2 (%3)  %4</translation>
    </message>
    <message>
        <source>Solved: %1 (%2) in %3, %4 (%5)</source>
        <translation>Gelöst: %1 (%2) in %3, %4 (%5)</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>, turns</source>
        <translation>, Drehungen</translation>
    </message>
    <message>
        <source>, face-down cells</source>
        <translation>, verdeckte Felder</translation>
    </message>
    <message>
        <source>, no grid lines</source>
        <translation>, ohne Gitterlinien</translation>
    </message>
    <message>
        <source>, %1 s look</source>
        <translation>, %1 s Einprägen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Look time</source>
        <translation>Zeit zum Einprägen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Drehungen</translation>
    </message>
    <message>
        <source>Face-down cells</source>
        <translation>Verdeckte Felder</translation>
    </message>
</context>
<context>
    <name>OpenPictureDialog</name>
    <message>
        <source>Select a picture for puzzle</source>
        <translation>Ein Bild für das Puzzle wählen</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.jpg&quot;</extracomment>
        <translation>JPEG-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.bmp&quot;</extracomment>
        <translation>Bitmaps (%1)</translation>
    </message>
    <message>
        <source>GIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>GIF-Bilder (%1)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>PNG Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.png&quot;</extracomment>
        <translation>PNG-Bilder (%1)</translation>
    </message>
    <message>
        <source>WebP Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.webp&quot;</extracomment>
        <translation>WebP-Bilder (%1)</translation>
    </message>
    <message>
        <source>HEIC Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.heic *.heif&quot;</extracomment>
        <translation>HEIC-Bilder (%1)</translation>
    </message>
    <message>
        <source>AVIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.avif&quot;</extracomment>
        <translation>AVIF-Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Eine beliebige Taste drücken oder klicken, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Nothing can be printed: %1.</source>
        <translation>Es kann nichts gedruckt werden: %1.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Jigsaw puzzle game for memory exercise</source>
        <translation>Bilderpuzzle zum Gedächtnistraining</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>the printer %1</source>
        <translation>dem Drucker %1</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>der Datei %1</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>Der Druckauftrag konnte auf %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer does not tell its resolution.</source>
        <translation>Der Drucker nennt seine Auflösung nicht.</translation>
    </message>
    <message>
        <source>The print could not be written to %1: %2.</source>
        <translation>Der Druck konnte nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The print job could not be written to the temporary folder %1: %2. Nothing was printed.</source>
        <translation>Der Druckauftrag konnte nicht in den temporären Ordner %1 geschrieben werden: %2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The print service refused the job for the printer %1.</source>
        <translation>Der Druckdienst hat den Auftrag für den Drucker %1 abgelehnt.</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Next game</source>
        <translation>Nächstes Spiel</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>JPEG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.JPG&quot;</extracomment>
        <translation>JPEG-Datei (%1)</translation>
    </message>
    <message>
        <source>GIF File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>GIF-Datei (%1)</translation>
    </message>
    <message>
        <source>Bitmap File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.BMP&quot;</extracomment>
        <translation>Bitmap-Datei (%1)</translation>
    </message>
    <message>
        <source>PNG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.PNG&quot;</extracomment>
        <translation>PNG-Datei (%1)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Was saved successfully</source>
        <extracomment>%1: the file&apos;s name; the sentence stands on the next line.</extracomment>
        <translation>%1<byte value="xd"/>
wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>ScreenshotPortal</name>
    <message>
        <source>the desktop gave no picture of it</source>
        <translation>die Arbeitsumgebung hat kein Bild davon geliefert</translation>
    </message>
    <message>
        <source>the capture was cancelled</source>
        <translation>die Aufnahme wurde abgebrochen</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service ended it without a picture</source>
        <translation>der Bildschirmfoto-Dienst der Arbeitsumgebung hat sie ohne Bild beendet</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service gave no picture file</source>
        <translation>der Bildschirmfoto-Dienst der Arbeitsumgebung hat keine Bilddatei geliefert</translation>
    </message>
    <message>
        <source>the picture file %1 that the desktop&apos;s screenshot service gave cannot be read</source>
        <translation>die Bilddatei %1 vom Bildschirmfoto-Dienst der Arbeitsumgebung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The screen was not captured: %1, so nothing has changed.</source>
        <translation>Der Bildschirm wurde nicht aufgenommen: %1, also hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>the desktop has no session bus for its screenshot service</source>
        <translation>die Arbeitsumgebung hat keinen Sitzungsbus für ihren Bildschirmfoto-Dienst</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service gave no answer within %1 seconds</source>
        <translation>der Bildschirmfoto-Dienst der Arbeitsumgebung hat binnen %1 Sekunden nicht geantwortet</translation>
    </message>
    <message>
        <source>the desktop has no screenshot service</source>
        <translation>die Arbeitsumgebung hat keinen Bildschirmfoto-Dienst</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service refused it (%1)</source>
        <translation>der Bildschirmfoto-Dienst der Arbeitsumgebung hat sie abgelehnt (%1)</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Jigsaw puzzle game for memory exercise
Version %1

A picture is cut into blocks, the blocks are scrambled, and you restore the picture from memory by swapping and turning blocks.

This program is free software under the GNU General Public License, version 2 or later. It comes with no warranty.

The built-in picture is a crop of &quot;LadyBird&quot; by Charles Barbin (2008), from the MATE desktop backgrounds, under the GNU General Public License, version 2 or later.</source>
        <translation>Bilderpuzzle zum Gedächtnistraining
Version %1

Ein Bild wird in Blöcke zerlegt, die Blöcke werden gemischt, und Sie setzen das Bild aus dem Gedächtnis wieder zusammen, indem Sie Blöcke tauschen und drehen.

Dieses Programm ist freie Software unter der GNU General Public License, Version 2 oder später. Es kommt ohne jede Gewährleistung.

Das eingebaute Bild ist ein Ausschnitt aus „LadyBird“ von Charles Barbin (2008), aus den Hintergrundbildern der Arbeitsumgebung MATE, unter der GNU General Public License, Version 2 oder später.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>TfrmBuffer</name>
    <message>
        <source>Buffer picture</source>
        <translation>Bild im Zwischenspeicher</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Buffer Bitmap</source>
        <translation>Zwischenspeicher</translation>
    </message>
    <message>
        <source>Image copied to buffer</source>
        <translation>Bild in den Zwischenspeicher kopiert</translation>
    </message>
    <message>
        <source>Image copied to Clipboard</source>
        <translation>Bild in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The picture is cut into blocks, and the blocks are scrambled: some change places, some are turned. Put every block back in its place, the right way up, from memory.

The game
- Game › New game… (Ctrl+N) chooses a level. The whole picture is shown with a countdown (&quot;Memorise: 7&quot;) for the level&apos;s look time, then scrambled; Space, Enter or a click on the board starts at once.
- The levels: Easy (3 x 3 blocks, no turns, 10 s look), Medium (4 x 4, turns, 8 s), Hard (6 x 6, turns, 5 s, no grid lines), Recall (4 x 4, no turns, face-down cells, 10 s) and Custom (1 to 10 rows and columns, turns or not, a look of 0 to 60 s, face-down cells or not).
- Recall: every cell shows a plain face with its cell number until its block is home and upright; the block you drag or pick up shows itself.
- A level with turns turns some blocks a quarter only where the cells are square; in oblong cells only half turns.
- Grid › Randomize scrambles at once, without or with turned blocks, and starts a game without a look.
- The strip above the board shows the level, your moves against the fewest moves that would solve the board, the time since the scramble and your peeks.
- Peeks: Game › Look again (Ctrl+L) shows the whole picture once more; it, File › Show Original Picture, Image › Show Solution, Image › Show Actual num and ticking File › Grid Hint each count one peek while the game is scrambled.
- The game is won when the board shows its picture again, every block home and upright. A banner gives the moves, the time, the peeks and the best of this run for the level, with Next level (one more row and column up to 10 x 10, then a look one second shorter, down to 2 s) and Again.
- Each won game gets a score: 1000, less 10 for each move beyond the fewest, 50 for each peek and 2 for each second beyond the allowance (the look time and 3 seconds a block); never below 0. Game › Results lists every game recorded with its score, the best per level of all time and of this run, and a chart of your progress day by day.
- Game › Training (Ctrl+T) plays five games whose difficulty follows you on a ladder of steps: a clean win (no peek, moves within the fewest plus a fifth, faster than your median at that step) takes you one step up; a game left, or won with three peeks or more, one step down. The strip counts the session&apos;s games, the banner says the step and what changed, and the next session starts where you stand. New game… leaves a session.
- Game › Pause (P or the Pause key) covers the board and stops the clock; any key or click goes on. Minimising the window pauses too.
- Divide the picture yourself with the R (rows) and C (columns) boxes, or tick Rectangle, give a block width and height and press Divide; a new division ends the game under way.

The mouse
- Drag a cell onto another cell to swap their blocks.
- Right-click a cell to turn its block (quarter turns only while the cells are square), or to save, replace or fill the block.

The keys
- Arrow keys: move the current cell.
- Space or Enter: pick up the block of the current cell; again on another cell: swap the two blocks.
- Escape: put the picked block down.
- R: turn the block a quarter clockwise (only while the cells are square); Shift+R: turn it half way round.
- Menu key or Shift+F10: the cell&apos;s popup menu.
- Ctrl+Z: undo a move; Ctrl+Y: redo it.
- Ctrl+0: fit the board to the window; Ctrl+1: actual size; Ctrl++ and Ctrl+-: zoom in and out.
- F10: the menu bar; F1: this help. Escape or Enter closes this window.</source>
        <translation>Das Bild wird in Blöcke zerlegt, und die Blöcke werden gemischt: Manche tauschen die Plätze, manche werden gedreht. Setzen Sie jeden Block aus dem Gedächtnis wieder an seinen Platz, richtig herum.

Das Spiel
- Spiel › Neues Spiel… (Strg+N) wählt eine Stufe. Das ganze Bild wird mit einem Countdown („Einprägen: 7“) für die Zeit zum Einprägen der Stufe gezeigt und dann gemischt; Leertaste, Eingabe oder ein Klick auf das Spielbrett beginnt sofort.
- Die Stufen: Leicht (3 x 3 Blöcke, ohne Drehungen, 10 s Einprägen), Mittel (4 x 4, Drehungen, 8 s), Schwer (6 x 6, Drehungen, 5 s, ohne Gitterlinien), Gedächtnis (4 x 4, ohne Drehungen, verdeckte Felder, 10 s) und Eigene (1 bis 10 Zeilen und Spalten, mit oder ohne Drehungen, 0 bis 60 s Einprägen, mit oder ohne verdeckte Felder).
- Gedächtnis: Jedes Feld zeigt eine schlichte Fläche mit seiner Feldnummer, bis sein Block zu Hause und aufrecht ist; der Block, den Sie ziehen oder aufnehmen, zeigt sich.
- Eine Stufe mit Drehungen dreht Blöcke nur dort um eine Vierteldrehung, wo die Felder quadratisch sind; in länglichen Feldern nur um eine halbe Drehung.
- Raster › Mischen mischt sofort, ohne oder mit gedrehten Blöcken, und beginnt ein Spiel ohne Einprägen.
- Die Leiste über dem Spielbrett zeigt die Stufe, Ihre Züge gegen die wenigsten Züge, die das Spielbrett lösen würden, die Zeit seit dem Mischen und Ihre Blicke.
- Blicke: Spiel › Noch einmal einprägen (Strg+L) zeigt das ganze Bild noch einmal; dies, Datei › Originalbild zeigen, Bild › Lösung zeigen, Bild › Eigentliche Nummern und das Ankreuzen von Datei › Rasterhinweis zählen je einen Blick, solange das Spiel gemischt ist.
- Das Spiel ist gewonnen, wenn das Spielbrett wieder sein Bild zeigt, jeder Block zu Hause und aufrecht. Ein Banner nennt die Züge, die Zeit, die Blicke und das Beste dieser Sitzung für die Stufe, mit Nächste Stufe (eine Zeile und Spalte mehr bis 10 x 10, dann eine Sekunde weniger zum Einprägen, bis 2 s) und Noch einmal.
- Jedes gewonnene Spiel bekommt Punkte: 1000, abzüglich 10 für jeden Zug über den wenigsten, 50 für jeden Blick und 2 für jede Sekunde über der Vorgabe (die Zeit zum Einprägen und 3 Sekunden je Block); nie unter 0. Spiel › Ergebnisse listet jedes aufgezeichnete Spiel mit seinen Punkten, das Beste je Stufe aller Zeiten und dieser Sitzung und ein Diagramm Ihres Fortschritts Tag für Tag.
- Spiel › Training (Strg+T) spielt fünf Spiele, deren Schwierigkeit Ihnen auf einer Leiter von Schritten folgt: Ein sauberer Sieg (kein Blick, höchstens die wenigsten Züge plus ein Fünftel, schneller als Ihr Median auf diesem Schritt) bringt Sie einen Schritt hinauf; ein verlassenes Spiel oder ein Sieg mit drei Blicken oder mehr einen Schritt hinab. Die Leiste zählt die Spiele der Trainingsrunde, das Banner nennt den Schritt und was sich geändert hat, und die nächste Trainingsrunde beginnt dort, wo Sie stehen. Neues Spiel… verlässt eine Trainingsrunde.
- Spiel › Pause (P oder die Pause-Taste) verdeckt das Spielbrett und hält die Uhr an; jede Taste oder ein Klick setzt fort. Auch das Minimieren des Fensters hält die Uhr an.
- Teilen Sie das Bild selbst mit den Feldern Z (Zeilen) und S (Spalten), oder kreuzen Sie Rechteck an, geben Sie Breite und Höhe eines Blocks an und drücken Sie Teilen; eine neue Teilung beendet das laufende Spiel.

Die Maus
- Ziehen Sie ein Feld auf ein anderes, um ihre Blöcke zu tauschen.
- Ein Rechtsklick auf ein Feld dreht seinen Block (Vierteldrehungen nur, solange die Felder quadratisch sind) oder speichert, ersetzt oder füllt den Block.

Die Tasten
- Pfeiltasten: das aktuelle Feld bewegen.
- Leertaste oder Eingabe: den Block des aktuellen Felds aufnehmen; noch einmal auf einem anderen Feld: die beiden Blöcke tauschen.
- Escape: den aufgenommenen Block ablegen.
- R: den Block um eine Vierteldrehung im Uhrzeigersinn drehen (nur, solange die Felder quadratisch sind); Umschalt+R: ihn um eine halbe Drehung drehen.
- Menütaste oder Umschalt+F10: das Kontextmenü des Felds.
- Strg+Z: einen Zug rückgängig machen; Strg+Y: ihn wiederholen.
- Strg+0: das Spielbrett ins Fenster einpassen; Strg+1: Originalgröße; Strg++ und Strg+-: vergrößern und verkleinern.
- F10: die Menüleiste; F1: diese Hilfe. Escape oder Eingabe schließt dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>TfrmImageCombine</name>
    <message>
        <source>R</source>
        <comment>rows</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>C</source>
        <comment>columns</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Anzahl der Spalten</translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menü </translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Picture slots</source>
        <translation>Bildfelder</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Combining pictures</source>
        <translation>Bilder zusammensetzen</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, fertig</translation>
    </message>
    <message>
        <source>Insert Picture File</source>
        <translation>Bilddatei einfügen</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Raster leeren</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Farbe der Gitterlinien</translation>
    </message>
    <message>
        <source>Crop Tool</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save Entire Image</source>
        <translation>Ganzes Bild speichern</translation>
    </message>
    <message>
        <source>Clear Block</source>
        <translation>Block leeren</translation>
    </message>
    <message>
        <source>Insert from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Fill Block W Color</source>
        <translation>Block mit Farbe füllen</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Jigsaw puzzle game for memory exercise</source>
        <translation>Bilderpuzzle zum Gedächtnistraining</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Board cells</source>
        <translation>Felder des Spielbretts</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Divide based on number of rows</source>
        <translation>Nach Anzahl der Zeilen teilen</translation>
    </message>
    <message>
        <source>C</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Divide based on number of columns</source>
        <translation>Nach Anzahl der Spalten teilen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source> Rect 
 Size </source>
        <translation> Block- 
 größe </translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Blockbreite</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Blockhöhe</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Divide based in rect size</source>
        <translation>Nach Blockgröße teilen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Blank Picture</source>
        <translation>Leeres Bild</translation>
    </message>
    <message>
        <source>Save Jigsaw Image</source>
        <translation>Puzzlebild speichern</translation>
    </message>
    <message>
        <source>No Grid</source>
        <translation>Ohne Raster</translation>
    </message>
    <message>
        <source>W Grid</source>
        <translation>Mit Raster</translation>
    </message>
    <message>
        <source>Show Original Picture</source>
        <translation>Originalbild zeigen</translation>
    </message>
    <message>
        <source>Print Jigsaw Image</source>
        <translation>Puzzlebild drucken</translation>
    </message>
    <message>
        <source>W  Lines</source>
        <translation>Mit Linien</translation>
    </message>
    <message>
        <source>No Lines</source>
        <translation>Ohne Linien</translation>
    </message>
    <message>
        <source>Grid Hint</source>
        <translation>Rasterhinweis</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Bild holen</translation>
    </message>
    <message>
        <source>Put Image N grid</source>
        <translation>Bild ohne Raster ablegen</translation>
    </message>
    <message>
        <source>Put Image W Grid</source>
        <translation>Bild mit Raster ablegen</translation>
    </message>
    <message>
        <source>Put Blank Grid Image</source>
        <translation>Leeres Rasterbild ablegen</translation>
    </message>
    <message>
        <source>Screet shot-goto tray</source>
        <translation>Bildschirmfoto – in den Systembereich</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>No rotation</source>
        <translation>Ohne Drehung</translation>
    </message>
    <message>
        <source>W  Rotation</source>
        <translation>Mit Drehung</translation>
    </message>
    <message>
        <source>Grid Lines Color</source>
        <translation>Farbe der Gitterlinien</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Bild zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate Col Up</source>
        <translation>Spalte nach oben schieben</translation>
    </message>
    <message>
        <source>Rotate Col Dn</source>
        <translation>Spalte nach unten schieben</translation>
    </message>
    <message>
        <source>Rotate Row Rt</source>
        <translation>Zeile nach rechts schieben</translation>
    </message>
    <message>
        <source>Rotate Row Lt</source>
        <translation>Zeile nach links schieben</translation>
    </message>
    <message>
        <source>Rotate Entire Grid</source>
        <translation>Ganzes Raster drehen</translation>
    </message>
    <message>
        <source>Clockwise 90</source>
        <translation>Im Uhrzeigersinn 90</translation>
    </message>
    <message>
        <source>Clockwise -90</source>
        <translation>Im Uhrzeigersinn -90</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Um 180 drehen</translation>
    </message>
    <message>
        <source>Center in Canvas</source>
        <translation>Auf Leinwand zentrieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Text msg encryption</source>
        <translation>Textnachricht verschlüsseln</translation>
    </message>
    <message>
        <source>Combine Pictures</source>
        <translation>Bilder kombinieren</translation>
    </message>
    <message>
        <source>Picture Rotation</source>
        <translation>Bilddrehung</translation>
    </message>
    <message>
        <source>Remove pic block</source>
        <translation>Bildstreifen entfernen</translation>
    </message>
    <message>
        <source>Picture Overlay</source>
        <translation>Bildüberlagerung</translation>
    </message>
    <message>
        <source>Serialize(Scatter)</source>
        <translation>Aufreihen (Streuen)</translation>
    </message>
    <message>
        <source>Random Block</source>
        <translation>Zufälliger Block</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Nummern zeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show nums</source>
        <translation>Keine Nummern</translation>
    </message>
    <message>
        <source>Show Seq num</source>
        <translation>Laufende Nummern</translation>
    </message>
    <message>
        <source>Show Actual num</source>
        <translation>Eigentliche Nummern</translation>
    </message>
    <message>
        <source>Numbers Font</source>
        <translation>Schrift der Nummern</translation>
    </message>
    <message>
        <source>Num BkGrnd color</source>
        <translation>Hintergrund der Nummern</translation>
    </message>
    <message>
        <source>Copy to Buffer</source>
        <translation>In den Puffer kopieren</translation>
    </message>
    <message>
        <source>Show Buffer</source>
        <translation>Puffer zeigen</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Verify puzzle</source>
        <translation>Puzzle prüfen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New game…</source>
        <translation>Neues Spiel…</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Noch einmal einprägen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rot  ClockW 90</source>
        <translation>Im Uhrzeigersinn 90</translation>
    </message>
    <message>
        <source>Rot  180</source>
        <translation>Um 180 drehen</translation>
    </message>
    <message>
        <source>Rot ClockW -90</source>
        <translation>Im Uhrzeigersinn -90</translation>
    </message>
    <message>
        <source>Save Pic Block to File</source>
        <translation>Block in Datei speichern</translation>
    </message>
    <message>
        <source>Save Pic Block to Clip</source>
        <translation>Block in Zwischenablage</translation>
    </message>
    <message>
        <source>Insert Pic Block from File</source>
        <translation>Block aus Datei einfügen</translation>
    </message>
    <message>
        <source>Insert Pic Block from Clip</source>
        <translation>Block aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Fill  Block</source>
        <translation>Block füllen</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>size %1x%2</source>
        <translation>Größe %1x%2</translation>
    </message>
    <message>
        <source>C%1  R%2</source>
        <translation>S%1  Z%2</translation>
    </message>
    <message>
        <source>c%1 r%2</source>
        <translation>s%1 z%2</translation>
    </message>
    <message>
        <source>Mem %1% (%2 MB)</source>
        <translation>Speicher %1 % (%2 MB)</translation>
    </message>
    <message>
        <source>End the game in progress?</source>
        <translation>Das laufende Spiel beenden?</translation>
    </message>
    <message>
        <source>The cell length is too large. Picture must have at least 2 columns</source>
        <translation>Die Feldlänge ist zu groß. Das Bild muss mindestens 2 Spalten haben</translation>
    </message>
    <message>
        <source>The cell length is too large. Picture must have at least 2 rows</source>
        <translation>Die Feldlänge ist zu groß. Das Bild muss mindestens 2 Zeilen haben</translation>
    </message>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Das angefangene Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read whole, so the settings it could not give are back to their usual values.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht ganz gelesen werden; die Einstellungen, die sie nicht geben konnte, haben wieder ihre üblichen Werte.</translation>
    </message>
    <message>
        <source>No image exists in the clipboard</source>
        <translation>In der Zwischenablage ist kein Bild</translation>
    </message>
    <message>
        <source>HINT<byte value="xd"/>
Use picture combination or blank text editor</source>
        <translation>HINWEIS<byte value="xd"/>
Benutzen Sie „Bilder kombinieren“ oder den Texteditor mit leerem Bild</translation>
    </message>
    <message>
        <source>Image will not be saved, grid lines are not shown</source>
        <translation>Das Bild wird nicht gespeichert, die Gitterlinien sind nicht sichtbar</translation>
    </message>
    <message>
        <source>Jigsaw image copied to clipboard</source>
        <translation>Puzzlebild in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Jigsaw blank Grid copied to clipboard</source>
        <translation>Leeres Raster in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>%1  Was saved successfully</source>
        <translation>%1  wurde gespeichert</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pictures…</source>
        <translation>Bilder…</translation>
    </message>
</context>
<context>
    <name>TfrmMsgEditor</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Write a secret message to your friend</source>
        <translation>Eine geheime Nachricht an einen Freund schreiben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Center Allign</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Left Allign</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Right Allign</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Set Back Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Set Editor Color</source>
        <translation>Farbe des Editors wählen</translation>
    </message>
    <message>
        <source>Insert file Picture</source>
        <translation>Bild aus Datei einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Show msg</source>
        <translation>Nachricht zeigen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Bild in Datei speichern</translation>
    </message>
    <message>
        <source>Save Image to Clipboard</source>
        <translation>Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>TfrmOriginalimgpreview</name>
    <message>
        <source>Jigsaw original image preview</source>
        <translation>Jigsaw – Originalbild</translation>
    </message>
    <message>
        <source>Original picture</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Original picture %1</source>
        <extracomment>The caption while the pointer is over the picture: the colour under it in hexadecimal.</extracomment>
        <translation>Originalbild %1</translation>
    </message>
</context>
<context>
    <name>TfrmPictureOverlay</name>
    <message>
        <source>Menu </source>
        <translation>Menü </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Counter clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Mischung
   %</translation>
    </message>
    <message>
        <source>Overlay picture</source>
        <translation>Überlagerungsbild</translation>
    </message>
    <message>
        <source>Picture overlay and rotation</source>
        <translation>Bilder überlagern und drehen</translation>
    </message>
    <message>
        <source>Open main picture</source>
        <translation>Hauptbild öffnen</translation>
    </message>
    <message>
        <source>Get pic from clip</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Open overlay pic</source>
        <translation>Überlagerungsbild öffnen</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, fertig</translation>
    </message>
    <message>
        <source>UNDO last</source>
        <translation>Letzten Schritt rückgängig</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Überlagerung speichern</translation>
    </message>
    <message>
        <source>Copy to Clipbrd</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Allow transparency</source>
        <translation>Transparenz erlauben</translation>
    </message>
    <message>
        <source>Set transparent color</source>
        <translation>Transparente Farbe wählen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Can not be &gt;%1</source>
        <translation>Darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>Can not be &lt;%1</source>
        <translation>Darf nicht kleiner als %1 sein</translation>
    </message>
    <message>
        <source>No image in the clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>(Orig %1x%2) View(%3x%4 )</source>
        <translation>(Orig %1x%2) Ansicht(%3x%4)</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Fotos werden gelesen</translation>
    </message>
    <message>
        <source>%v of %m photos</source>
        <translation>%v von %m Fotos</translation>
    </message>
    <message>
        <source>Take the next photo for each new game</source>
        <translation>Für jedes neue Spiel das nächste Foto nehmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Die Ordner werden gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>No photos in these folders.</source>
        <translation>Keine Fotos in diesen Ordnern.</translation>
    </message>
    <message>
        <source>Add a folder of photos</source>
        <translation>Einen Ordner mit Fotos hinzufügen</translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Fewest</source>
        <translation>Wenigste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Peeks</source>
        <translation>Blicke</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>kein Sieg</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Median der Zeit</translation>
    </message>
    <message>
        <source>Median moves beyond the fewest</source>
        <translation>Median der Züge über den wenigsten</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>S&amp;tufe:</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Recorded games</source>
        <translation>Aufgezeichnete Spiele</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Spiele</translation>
    </message>
    <message>
        <source>Best per level</source>
        <translation>Beste je Stufe</translation>
    </message>
    <message>
        <source>Best of all time</source>
        <translation>Bestes aller Zeiten</translation>
    </message>
    <message>
        <source>Best of this run</source>
        <translation>Bestes dieser Sitzung</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Beste</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Die letzten %1 Tage</translation>
    </message>
    <message>
        <source>Median time (seconds)</source>
        <translation>Median der Zeit (Sekunden)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Moves, games</source>
        <translation>Züge, Spiele</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>Progress figures</source>
        <translation>Zahlen des Fortschritts</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>Export the games</source>
        <translation>Die Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) recorded.</source>
        <translation>
            <numerusform>%n Spiel aufgezeichnet.</numerusform>
            <numerusform>%n Spiele aufgezeichnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best of all time for %1: %2.</source>
        <translation>Bestes aller Zeiten für %1: %2.</translation>
    </message>
    <message>
        <source>Best of this run for %1: %2.</source>
        <translation>Bestes dieser Sitzung für %1: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, am %2</translation>
    </message>
    <message>
        <source>%1: the last %2 days</source>
        <translation>%1: die letzten %2 Tage</translation>
    </message>
    <message>
        <source>The games could not be exported to &quot;%1&quot;: %2. A file of that name is left as it was.</source>
        <translation>Die Spiele konnten nicht nach „%1“ exportiert werden: %2. Eine Datei dieses Namens bleibt, wie sie war.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Spiel nach „%1“ exportiert.</numerusform>
            <numerusform>%n Spiele nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The progress chart cannot be shown: %1.</source>
        <translation>Das Fortschrittsdiagramm kann nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The level&apos;s progress</source>
        <translation>Fortschritt der Stufe</translation>
    </message>
    <message>
        <source>Training step</source>
        <translation>Trainingsschritt</translation>
    </message>
    <message>
        <source>No training games recorded yet.</source>
        <translation>Noch keine Trainingsspiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Training: the highest step of each day, the last %1 days</source>
        <translation>Training: der höchste Schritt jedes Tages, die letzten %1 Tage</translation>
    </message>
    <message>
        <source>Highest training step</source>
        <translation>Höchster Trainingsschritt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>Tfrmcanvascenter</name>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>center image in canvas</source>
        <translation>Bild auf der Leinwand zentrieren</translation>
    </message>
</context>
<context>
    <name>TfrmmovRandomBlock</name>
    <message>
        <source>Neural</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>zeichnen</translation>
    </message>
    <message>
        <source>move</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Save to Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy to main image</source>
        <translation>Ins Hauptbild übernehmen</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Get image from clipbrd</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Arbeitsbild</translation>
    </message>
    <message>
        <source>Move arbitrary random block</source>
        <translation>Beliebigen Block verschieben</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>TfrmpicturePreview</name>
    <message>
        <source>Picture editor</source>
        <translation>Bildeditor</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Enable Crop</source>
        <translation>Zuschneiden einschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A menu entry&apos;s tool tip: its caption and its keys.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Custom Zoom</source>
        <translation>Eigener Zoom</translation>
    </message>
    <message>
        <source>Custom pixel size</source>
        <translation>Eigene Größe in Pixeln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>WriteMSG</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>TransBackground</source>
        <translation>Durchsichtiger Hintergrund</translation>
    </message>
    <message>
        <source>BlendText</source>
        <translation>Textmischung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Entire pic to file</source>
        <translation>Ganzes Bild in Datei</translation>
    </message>
    <message>
        <source>Crop area to file</source>
        <translation>Ausschnitt in Datei</translation>
    </message>
    <message>
        <source>All to Clipboard</source>
        <translation>Alles in die Zwischenablage</translation>
    </message>
    <message>
        <source>Crop area to clipboard</source>
        <translation>Ausschnitt in die Zwischenablage</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>ScrCapture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>Die Zwischenablage ist leer</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1  X=%2   Y=%3</source>
        <translation>%1  X=%2   Y=%3</translation>
    </message>
    <message>
        <source>%1 W=%2 H=%3 X=%4  Y=%5</source>
        <translation>%1 B=%2 H=%3 X=%4  Y=%5</translation>
    </message>
    <message>
        <source>Do you want to use this portion of picture for puzzle ?</source>
        <translation>Möchten Sie diesen Ausschnitt des Bildes für das Puzzle verwenden?</translation>
    </message>
    <message>
        <source>No area is selected: drag a rectangle with &quot;Enable Crop&quot; first</source>
        <translation>Kein Bereich ausgewählt: Ziehen Sie zuerst mit „Zuschneiden einschalten“ ein Rechteck auf</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>W</source>
        <comment>width</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <comment>height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel [X]</source>
        <translation>Abbrechen [X]</translation>
    </message>
    <message>
        <source>  Custom zoom
     size</source>
        <translation>  Eigene
     Zoomgröße</translation>
    </message>
    <message>
        <source>Custom image zoom</source>
        <translation>Eigener Bildzoom</translation>
    </message>
    <message>
        <source>Input zoom percentage</source>
        <translation>Zoom in Prozent eingeben</translation>
    </message>
    <message>
        <source>Type the width and the height in pixels</source>
        <translation>Geben Sie die Breite und die Höhe in Pixeln ein</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Mischung
   %</translation>
    </message>
    <message>
        <source>Blend %</source>
        <translation>Mischung in %</translation>
    </message>
    <message>
        <source>Hello world</source>
        <translation>Hallo Welt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TfrmprintPreview</name>
    <message>
        <source>Jigsaw image print preview &amp; Setup</source>
        <translation>Jigsaw: Druckvorschau &amp; Einrichtung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Larger on paper</source>
        <translation>Größer auf Papier</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>%1  was saved successfully</source>
        <translation>%1  wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>Tfrmremoveblock</name>
    <message>
        <source>Remove a rectangular block of picture</source>
        <translation>Einen rechteckigen Bereich aus dem Bild entfernen</translation>
    </message>
    <message>
        <source>Picture to cut</source>
        <translation>Zu schneidendes Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Put pic to clipbrd</source>
        <translation>Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Left Col</source>
        <translation>Linke Spalte</translation>
    </message>
    <message>
        <source>Middle Col</source>
        <translation>Mittlere Spalte</translation>
    </message>
    <message>
        <source>Right Col</source>
        <translation>Rechte Spalte</translation>
    </message>
    <message>
        <source>Top Row</source>
        <translation>Obere Zeile</translation>
    </message>
    <message>
        <source>Mid Row</source>
        <translation>Mittlere Zeile</translation>
    </message>
    <message>
        <source>Bottom Row</source>
        <translation>Untere Zeile</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>X=%1 Y=%2        </source>
        <translation>X=%1 Y=%2        </translation>
    </message>
</context>
<context>
    <name>Tfrmscatter</name>
    <message>
        <source>R</source>
        <comment>rows</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Divide based on number of rows</source>
        <translation>Nach der Zahl der Zeilen aufteilen</translation>
    </message>
    <message>
        <source>C=</source>
        <comment>columns</comment>
        <translation>S=</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>To Clipboard </source>
        <translation>In die Zwischenablage </translation>
    </message>
    <message>
        <source>To main image </source>
        <translation>Ins Hauptbild </translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Scattered picture</source>
        <translation>Verteiltes Bild</translation>
    </message>
    <message>
        <source>Picture scattering </source>
        <translation>Bild verteilen </translation>
    </message>
</context>
<context>
    <name>Tfrmsolution</name>
    <message>
        <source>Puzzle solution</source>
        <translation>Lösung des Puzzles</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
</context>
</TS>
