<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlbumModel</name>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BoardKeyboard</name>
    <message>
        <source>Quarter turns need square cells: Shift+R turns the block half way.</source>
        <translation>Les quarts de tour demandent des cases carrées&#xa0;: Maj+R fait faire un demi-tour au bloc.</translation>
    </message>
</context>
<context>
    <name>BoardOverlays</name>
    <message>
        <source>Score %1: %2 (fewest %3), %4, %5</source>
        <translation>Score %1&#xa0;: %2 (moins de coups %3), %4, %5</translation>
    </message>
    <message>
        <source>The best of this run for this level</source>
        <translation>Le meilleur de cette séance pour ce niveau</translation>
    </message>
    <message>
        <source>Best of this run: %1</source>
        <translation>Meilleur de cette séance&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) in a row</source>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) today</source>
        <translation>
            <numerusform>%n partie aujourd’hui</numerusform>
            <numerusform>%n parties aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>%1. Buttons: %2, %3</source>
        <translation>%1. Boutons&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1. Button: %2</source>
        <translation>%1. Bouton&#xa0;: %2</translation>
    </message>
    <message>
        <source>Solved: %1</source>
        <translation>Résolu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BusyPointer</name>
    <message>
        <source>Working</source>
        <translation>Travail en cours</translation>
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
        <translation>Utilisation&#xa0;: jigsaw [IMAGE]
Puzzle d’images pour exercer la mémoire&#xa0;: une image est découpée en blocs, les blocs sont mélangés,
et vous reconstituez l’image de mémoire en échangeant et en tournant les blocs.

  IMAGE          un fichier d’image (.jpg, .jpeg, .bmp, .gif, .png, .webp, .heic, .heif ou
                 .avif), proposé dans l’éditeur d’images au démarrage&#xa0;; sans lui, la partie
                 commence sur l’image intégrée
  -h, --help     afficher cette aide et terminer
  -v, --version  afficher la version et terminer

Les options propres à Qt, comme -platform offscreen, peuvent venir avant ou après l’image.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>This desktop has no system tray, so the window cannot wait there for a screen capture.</source>
        <translation>Ce bureau n’a pas de zone de notification, la fenêtre ne peut donc pas y attendre une capture d’écran.</translation>
    </message>
    <message>
        <source>There is no picture to copy: it has no pixels. The clipboard keeps what it held.</source>
        <translation>Il n’y a pas d’image à copier&#xa0;: elle n’a aucun pixel. Le presse-papiers garde son contenu.</translation>
    </message>
</context>
<context>
    <name>FontAndColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Couleur...</translation>
    </message>
</context>
<context>
    <name>GameLevel</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>, turns</source>
        <translation>, rotations</translation>
    </message>
    <message>
        <source>, face-down</source>
        <translation>, face cachée</translation>
    </message>
    <message>
        <source> s look</source>
        <translation> s de mémorisation</translation>
    </message>
</context>
<context>
    <name>GameStripView</name>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n peek(s)</source>
        <translation>
            <numerusform>%n aperçu</numerusform>
            <numerusform>%n aperçus</numerusform>
        </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>fewest %1</source>
        <translation>moins de coups %1</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Memorise: %1</source>
        <translation>Mémorisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: Memorise: %2</source>
        <translation>%1&#xa0;: Mémorisation&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: Memorise</source>
        <translation>%1&#xa0;: Mémorisation</translation>
    </message>
    <message>
        <source>%1: %2 (%3)  %4  %5</source>
        <translation>%1&#xa0;: %2 (%3)  %4  %5</translation>
    </message>
    <message>
        <source>%1: %2 (%3)  %4</source>
        <translation>%1&#xa0;: %2 (%3)  %4</translation>
    </message>
    <message>
        <source>Solved: %1 (%2) in %3, %4 (%5)</source>
        <translation>Résolu&#xa0;: %1 (%2) en %3, %4 (%5)</translation>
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
        <translation>, rotations</translation>
    </message>
    <message>
        <source>, face-down cells</source>
        <translation>, cases face cachée</translation>
    </message>
    <message>
        <source>, no grid lines</source>
        <translation>, sans quadrillage</translation>
    </message>
    <message>
        <source>, %1 s look</source>
        <translation>, %1 s de mémorisation</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Look time</source>
        <translation>Temps de mémorisation</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>Face-down cells</source>
        <translation>Cases face cachée</translation>
    </message>
</context>
<context>
    <name>OpenPictureDialog</name>
    <message>
        <source>Select a picture for puzzle</source>
        <translation>Choisir une image pour le puzzle</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.jpg&quot;</extracomment>
        <translation>Fichier image JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.bmp&quot;</extracomment>
        <translation>Images bitmap (%1)</translation>
    </message>
    <message>
        <source>GIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>Images GIF (%1)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>PNG Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.png&quot;</extracomment>
        <translation>Images PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.webp&quot;</extracomment>
        <translation>Images WebP (%1)</translation>
    </message>
    <message>
        <source>HEIC Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.heic *.heif&quot;</extracomment>
        <translation>Images HEIC (%1)</translation>
    </message>
    <message>
        <source>AVIF Images (%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.avif&quot;</extracomment>
        <translation>Images AVIF (%1)</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press any key or click to go on</source>
        <translation>Appuyez sur une touche ou cliquez pour continuer</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Nothing can be printed: %1.</source>
        <translation>Rien ne peut être imprimé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Jigsaw puzzle game for memory exercise</source>
        <translation>Puzzle d’images pour exercer la mémoire</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>the printer %1</source>
        <translation>l’imprimante %1</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>le fichier %1</translation>
    </message>
    <message>
        <source>The print job could not be started on %1.</source>
        <translation>L’impression n’a pas pu être lancée sur %1.</translation>
    </message>
    <message>
        <source>The printer does not tell its resolution.</source>
        <translation>L’imprimante n’indique pas sa résolution.</translation>
    </message>
    <message>
        <source>The print could not be written to %1: %2.</source>
        <translation>L’impression n’a pas pu être écrite dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The print job could not be written to the temporary folder %1: %2. Nothing was printed.</source>
        <translation>L’impression n’a pas pu être écrite dans le dossier temporaire %1&#xa0;: %2. Rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>The print service refused the job for the printer %1.</source>
        <translation>Le service d’impression a refusé le travail pour l’imprimante %1.</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Next game</source>
        <translation>Partie suivante</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>JPEG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.JPG&quot;</extracomment>
        <translation>Fichier JPEG (%1)</translation>
    </message>
    <message>
        <source>GIF File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.GIF&quot;</extracomment>
        <translation>Fichier GIF (%1)</translation>
    </message>
    <message>
        <source>Bitmap File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.BMP&quot;</extracomment>
        <translation>Fichier bitmap (%1)</translation>
    </message>
    <message>
        <source>PNG File(%1)</source>
        <extracomment>%1: the file names the filter shows, as &quot;*.PNG&quot;</extracomment>
        <translation>Fichier PNG (%1)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Was saved successfully</source>
        <extracomment>%1: the file&apos;s name; the sentence stands on the next line.</extracomment>
        <translation>%1<byte value="xd"/>
a bien été enregistré</translation>
    </message>
</context>
<context>
    <name>ScreenshotPortal</name>
    <message>
        <source>the desktop gave no picture of it</source>
        <translation>le bureau n’en a donné aucune image</translation>
    </message>
    <message>
        <source>the capture was cancelled</source>
        <translation>la capture a été annulée</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service ended it without a picture</source>
        <translation>le service de capture d’écran du bureau l’a terminée sans image</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service gave no picture file</source>
        <translation>le service de capture d’écran du bureau n’a donné aucun fichier d’image</translation>
    </message>
    <message>
        <source>the picture file %1 that the desktop&apos;s screenshot service gave cannot be read</source>
        <translation>le fichier d’image %1 donné par le service de capture d’écran du bureau ne peut pas être lu</translation>
    </message>
    <message>
        <source>The screen was not captured: %1, so nothing has changed.</source>
        <translation>L’écran n’a pas été capturé&#xa0;: %1, rien n’a donc changé.</translation>
    </message>
    <message>
        <source>the desktop has no session bus for its screenshot service</source>
        <translation>le bureau n’a pas de bus de session pour son service de capture d’écran</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service gave no answer within %1 seconds</source>
        <translation>le service de capture d’écran du bureau n’a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>the desktop has no screenshot service</source>
        <translation>le bureau n’a pas de service de capture d’écran</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot service refused it (%1)</source>
        <translation>le service de capture d’écran du bureau l’a refusée (%1)</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Puzzle d’images pour exercer la mémoire
Version %1

Une image est découpée en blocs, les blocs sont mélangés, et vous reconstituez l’image de mémoire en échangeant et en tournant les blocs.

Ce programme est un logiciel libre sous la licence publique générale GNU, version 2 ou ultérieure. Il est fourni sans aucune garantie.

L’image intégrée est un recadrage de «&#xa0;LadyBird&#xa0;» de Charles Barbin (2008), tiré des fonds d’écran du bureau MATE, sous la licence publique générale GNU, version 2 ou ultérieure.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TfrmBuffer</name>
    <message>
        <source>Buffer picture</source>
        <translation>Image du tampon</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Buffer Bitmap</source>
        <translation>Image tampon</translation>
    </message>
    <message>
        <source>Image copied to buffer</source>
        <translation>Image copiée dans le tampon</translation>
    </message>
    <message>
        <source>Image copied to Clipboard</source>
        <translation>Image copiée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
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
        <translation>L’image est découpée en blocs, et les blocs sont mélangés&#xa0;: certains changent de place, d’autres sont tournés. Remettez chaque bloc à sa place, dans le bon sens, de mémoire.

La partie
- Partie › Nouvelle partie… (Ctrl+N) choisit un niveau. L’image entière est affichée avec un compte à rebours («&#xa0;Mémorisation&#xa0;: 7&#xa0;») pendant le temps de mémorisation du niveau, puis mélangée&#xa0;; Espace, Entrée ou un clic sur le plateau commence aussitôt.
- Les niveaux&#xa0;: Facile (3 x 3 blocs, sans rotations, 10 s de mémorisation), Moyen (4 x 4, rotations, 8 s), Difficile (6 x 6, rotations, 5 s, sans quadrillage), Mémoire (4 x 4, sans rotations, cases face cachée, 10 s) et Personnalisé (1 à 10 lignes et colonnes, avec ou sans rotations, une mémorisation de 0 à 60 s, avec ou sans cases face cachée).
- Mémoire&#xa0;: chaque case montre une face unie avec son numéro tant que son bloc n’est pas à sa place et à l’endroit&#xa0;; le bloc que vous faites glisser ou prenez se montre.
- Un niveau avec rotations ne tourne des blocs d’un quart de tour que là où les cases sont carrées&#xa0;; dans des cases allongées, seulement d’un demi-tour.
- Grille › Mélanger mélange aussitôt, sans ou avec blocs tournés, et commence une partie sans mémorisation.
- La bande au-dessus du plateau affiche le niveau, vos coups face au moins de coups qui résoudrait le plateau, le temps depuis le mélange et vos aperçus.
- Aperçus&#xa0;: Partie › Nouveau coup d’œil (Ctrl+L) montre encore une fois l’image entière&#xa0;; lui, Fichier › Afficher l’image d’origine, Image › Afficher la solution, Image › Numéros réels et cocher Fichier › Indice du quadrillage comptent chacun un aperçu tant que la partie est mélangée.
- La partie est gagnée quand le plateau montre de nouveau son image, chaque bloc à sa place et à l’endroit. Un bandeau indique les coups, le temps, les aperçus et le meilleur de cette séance pour le niveau, avec Niveau suivant (une ligne et une colonne de plus jusqu’à 10 x 10, puis une mémorisation plus courte d’une seconde, jusqu’à 2 s) et Rejouer.
- Chaque partie gagnée reçoit un score&#xa0;: 1000, moins 10 par coup au-delà du minimum, 50 par aperçu et 2 par seconde au-delà du temps accordé (le temps de mémorisation et 3 secondes par bloc)&#xa0;; jamais moins de 0. Partie › Résultats liste chaque partie enregistrée avec son score, le meilleur par niveau de tous les temps et de cette séance, et un graphique de vos progrès jour après jour.
- Partie › Entraînement (Ctrl+T) joue cinq parties dont la difficulté vous suit sur une échelle de paliers&#xa0;: une victoire nette (aucun aperçu, des coups dans la limite du minimum plus un cinquième, plus rapide que votre médiane à ce palier) vous fait monter d’un palier&#xa0;; une partie abandonnée, ou gagnée avec trois aperçus ou plus, vous fait descendre d’un palier. La bande compte les parties de la séance, la bannière indique le palier et ce qui a changé, et la séance suivante commence là où vous en êtes. Nouvelle partie… quitte une séance.
- Partie › Pause (P ou la touche Pause) couvre le plateau et arrête l’horloge&#xa0;; n’importe quelle touche ou un clic reprend la partie. Réduire la fenêtre arrête aussi l’horloge.
- Divisez l’image vous-même avec les champs L (lignes) et C (colonnes), ou cochez Rectangle, donnez la largeur et la hauteur d’un bloc et appuyez sur Diviser&#xa0;; une nouvelle division termine la partie en cours.

La souris
- Faites glisser une case sur une autre pour échanger leurs blocs.
- Un clic droit sur une case tourne son bloc (quarts de tour seulement tant que les cases sont carrées), ou enregistre, remplace ou remplit le bloc.

Les touches
- Flèches&#xa0;: déplacer la case courante.
- Espace ou Entrée&#xa0;: prendre le bloc de la case courante&#xa0;; de nouveau sur une autre case&#xa0;: échanger les deux blocs.
- Échap&#xa0;: reposer le bloc pris.
- R&#xa0;: tourner le bloc d’un quart de tour dans le sens horaire (seulement tant que les cases sont carrées)&#xa0;; Maj+R&#xa0;: lui faire faire un demi-tour.
- Touche Menu ou Maj+F10&#xa0;: le menu contextuel de la case.
- Ctrl+Z&#xa0;: annuler un coup&#xa0;; Ctrl+Y&#xa0;: le rétablir.
- Ctrl+0&#xa0;: ajuster le plateau à la fenêtre&#xa0;; Ctrl+1&#xa0;: taille réelle&#xa0;; Ctrl++ et Ctrl+-&#xa0;: zoom avant et arrière.
- F10&#xa0;: la barre de menus&#xa0;; F1&#xa0;: cette aide. Échap ou Entrée ferme cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>TfrmImageCombine</name>
    <message>
        <source>R</source>
        <comment>rows</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>C</source>
        <comment>columns</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Nombre de colonnes</translation>
    </message>
    <message>
        <source> Menu </source>
        <translation> Menu </translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>Picture slots</source>
        <translation>Cases des images</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Right click for menu</source>
        <translation>Clic droit pour le menu</translation>
    </message>
    <message>
        <source>Combining pictures</source>
        <translation>Assemblage d’images</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, terminé</translation>
    </message>
    <message>
        <source>Insert Picture File</source>
        <translation>Insérer un fichier image</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Couleur du quadrillage</translation>
    </message>
    <message>
        <source>Crop Tool</source>
        <translation>Outil de recadrage</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save Entire Image</source>
        <translation>Enregistrer l’image entière</translation>
    </message>
    <message>
        <source>Clear Block</source>
        <translation>Vider le bloc</translation>
    </message>
    <message>
        <source>Insert from Clipboard</source>
        <translation>Insérer depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Fill Block W Color</source>
        <translation>Remplir le bloc d’une couleur</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Jigsaw puzzle game for memory exercise</source>
        <translation>Puzzle d’images pour exercer la mémoire</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Board cells</source>
        <translation>Cases du plateau</translation>
    </message>
    <message>
        <source>R</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Divide based on number of rows</source>
        <translation>Diviser selon le nombre de lignes</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Divide based on number of columns</source>
        <translation>Diviser selon le nombre de colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source> Rect 
 Size </source>
        <translation> Taille 
 bloc </translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Largeur du bloc</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Hauteur du bloc</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Divide based in rect size</source>
        <translation>Diviser selon la taille des blocs</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Blank Picture</source>
        <translation>Image vide</translation>
    </message>
    <message>
        <source>Save Jigsaw Image</source>
        <translation>Enregistrer l’image du puzzle</translation>
    </message>
    <message>
        <source>No Grid</source>
        <translation>Sans quadrillage</translation>
    </message>
    <message>
        <source>W Grid</source>
        <translation>Avec quadrillage</translation>
    </message>
    <message>
        <source>Show Original Picture</source>
        <translation>Afficher l’image d’origine</translation>
    </message>
    <message>
        <source>Print Jigsaw Image</source>
        <translation>Imprimer l’image du puzzle</translation>
    </message>
    <message>
        <source>W  Lines</source>
        <translation>Avec lignes</translation>
    </message>
    <message>
        <source>No Lines</source>
        <translation>Sans lignes</translation>
    </message>
    <message>
        <source>Grid Hint</source>
        <translation>Indice du quadrillage</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Prendre l’image</translation>
    </message>
    <message>
        <source>Put Image N grid</source>
        <translation>Déposer l’image sans quadrillage</translation>
    </message>
    <message>
        <source>Put Image W Grid</source>
        <translation>Déposer l’image avec quadrillage</translation>
    </message>
    <message>
        <source>Put Blank Grid Image</source>
        <translation>Déposer un quadrillage vide</translation>
    </message>
    <message>
        <source>Screet shot-goto tray</source>
        <translation>Capture d’écran – vers la zone de notification</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>No rotation</source>
        <translation>Sans rotation</translation>
    </message>
    <message>
        <source>W  Rotation</source>
        <translation>Avec rotation</translation>
    </message>
    <message>
        <source>Grid Lines Color</source>
        <translation>Couleur du quadrillage</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Rétablir l’image</translation>
    </message>
    <message>
        <source>Rotate Col Up</source>
        <translation>Décaler la colonne vers le haut</translation>
    </message>
    <message>
        <source>Rotate Col Dn</source>
        <translation>Décaler la colonne vers le bas</translation>
    </message>
    <message>
        <source>Rotate Row Rt</source>
        <translation>Décaler la ligne vers la droite</translation>
    </message>
    <message>
        <source>Rotate Row Lt</source>
        <translation>Décaler la ligne vers la gauche</translation>
    </message>
    <message>
        <source>Rotate Entire Grid</source>
        <translation>Tourner toute la grille</translation>
    </message>
    <message>
        <source>Clockwise 90</source>
        <translation>Sens horaire 90</translation>
    </message>
    <message>
        <source>Clockwise -90</source>
        <translation>Sens horaire -90</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Tourner de 180</translation>
    </message>
    <message>
        <source>Center in Canvas</source>
        <translation>Centrer dans un canevas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Modifier l’image</translation>
    </message>
    <message>
        <source>Text msg encryption</source>
        <translation>Chiffrer un message texte</translation>
    </message>
    <message>
        <source>Combine Pictures</source>
        <translation>Combiner des images</translation>
    </message>
    <message>
        <source>Picture Rotation</source>
        <translation>Rotation d’image</translation>
    </message>
    <message>
        <source>Remove pic block</source>
        <translation>Retirer une bande d’image</translation>
    </message>
    <message>
        <source>Picture Overlay</source>
        <translation>Superposition d’image</translation>
    </message>
    <message>
        <source>Serialize(Scatter)</source>
        <translation>Aligner (disperser)</translation>
    </message>
    <message>
        <source>Random Block</source>
        <translation>Bloc au hasard</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Afficher les numéros</translation>
    </message>
    <message>
        <source>Don&apos;t show nums</source>
        <translation>Masquer les numéros</translation>
    </message>
    <message>
        <source>Show Seq num</source>
        <translation>Numéros en séquence</translation>
    </message>
    <message>
        <source>Show Actual num</source>
        <translation>Numéros réels</translation>
    </message>
    <message>
        <source>Numbers Font</source>
        <translation>Police des numéros</translation>
    </message>
    <message>
        <source>Num BkGrnd color</source>
        <translation>Fond des numéros</translation>
    </message>
    <message>
        <source>Copy to Buffer</source>
        <translation>Copier dans le tampon</translation>
    </message>
    <message>
        <source>Show Buffer</source>
        <translation>Afficher le tampon</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Verify puzzle</source>
        <translation>Vérifier le puzzle</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game…</source>
        <translation>Nouvelle partie…</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Nouveau coup d’œil</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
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
        <source>Rot  ClockW 90</source>
        <translation>Sens horaire 90</translation>
    </message>
    <message>
        <source>Rot  180</source>
        <translation>Tourner de 180</translation>
    </message>
    <message>
        <source>Rot ClockW -90</source>
        <translation>Sens horaire -90</translation>
    </message>
    <message>
        <source>Save Pic Block to File</source>
        <translation>Enregistrer le bloc dans un fichier</translation>
    </message>
    <message>
        <source>Save Pic Block to Clip</source>
        <translation>Copier le bloc dans le presse-papiers</translation>
    </message>
    <message>
        <source>Insert Pic Block from File</source>
        <translation>Insérer un bloc depuis un fichier</translation>
    </message>
    <message>
        <source>Insert Pic Block from Clip</source>
        <translation>Insérer un bloc depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Fill  Block</source>
        <translation>Remplir le bloc</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>size %1x%2</source>
        <translation>taille %1x%2</translation>
    </message>
    <message>
        <source>C%1  R%2</source>
        <translation>C%1  L%2</translation>
    </message>
    <message>
        <source>c%1 r%2</source>
        <translation>c%1 l%2</translation>
    </message>
    <message>
        <source>Mem %1% (%2 MB)</source>
        <translation>Mém. %1&#xa0;% (%2&#xa0;Mo)</translation>
    </message>
    <message>
        <source>End the game in progress?</source>
        <translation>Terminer la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>The cell length is too large. Picture must have at least 2 columns</source>
        <translation>La taille des cases est trop grande. L’image doit avoir au moins 2 colonnes</translation>
    </message>
    <message>
        <source>The cell length is too large. Picture must have at least 2 rows</source>
        <translation>La taille des cases est trop grande. L’image doit avoir au moins 2 lignes</translation>
    </message>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Continuer la partie inachevée&#xa0;?</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read whole, so the settings it could not give are back to their usual values.</source>
        <translation>Le fichier de réglages %1 n’a pas pu être lu en entier&#xa0;; les réglages qu’il n’a pas pu donner reprennent leurs valeurs habituelles.</translation>
    </message>
    <message>
        <source>No image exists in the clipboard</source>
        <translation>Le presse-papiers ne contient aucune image</translation>
    </message>
    <message>
        <source>HINT<byte value="xd"/>
Use picture combination or blank text editor</source>
        <translation>CONSEIL<byte value="xd"/>
Utilisez «&#xa0;Combiner des images&#xa0;» ou l’éditeur de texte sur une image vide</translation>
    </message>
    <message>
        <source>Image will not be saved, grid lines are not shown</source>
        <translation>L’image ne sera pas enregistrée, le quadrillage n’est pas affiché</translation>
    </message>
    <message>
        <source>Jigsaw image copied to clipboard</source>
        <translation>Image du puzzle copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Jigsaw blank Grid copied to clipboard</source>
        <translation>Quadrillage vide copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1  Was saved successfully</source>
        <translation>%1  a été enregistré</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pictures…</source>
        <translation>Images…</translation>
    </message>
</context>
<context>
    <name>TfrmMsgEditor</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Write a secret message to your friend</source>
        <translation>Écrire un message secret à un ami</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Center Allign</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Left Allign</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Right Allign</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Set Back Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>Set Editor Color</source>
        <translation>Choisir la couleur de l’éditeur</translation>
    </message>
    <message>
        <source>Insert file Picture</source>
        <translation>Insérer une image d’un fichier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Show msg</source>
        <translation>Afficher le message</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Enregistrer l’image dans un fichier</translation>
    </message>
    <message>
        <source>Save Image to Clipboard</source>
        <translation>Copier l’image dans le presse-papiers</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2.</source>
        <translation>L’image %1 ne peut pas être lue&#xa0;: %2.</translation>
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
        <translation>Jigsaw – image d’origine</translation>
    </message>
    <message>
        <source>Original picture</source>
        <translation>Image d’origine</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Original picture %1</source>
        <extracomment>The caption while the pointer is over the picture: the colour under it in hexadecimal.</extracomment>
        <translation>Image d’origine %1</translation>
    </message>
</context>
<context>
    <name>TfrmPictureOverlay</name>
    <message>
        <source>Menu </source>
        <translation>Menu </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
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
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Counter clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Fondu
   %</translation>
    </message>
    <message>
        <source>Overlay picture</source>
        <translation>Image superposée</translation>
    </message>
    <message>
        <source>Picture overlay and rotation</source>
        <translation>Superposition et rotation d’images</translation>
    </message>
    <message>
        <source>Open main picture</source>
        <translation>Ouvrir l’image principale</translation>
    </message>
    <message>
        <source>Get pic from clip</source>
        <translation>Image du presse-papiers</translation>
    </message>
    <message>
        <source>Open overlay pic</source>
        <translation>Ouvrir l’image à superposer</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Ok Done</source>
        <translation>OK, terminé</translation>
    </message>
    <message>
        <source>UNDO last</source>
        <translation>Annuler la dernière étape</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Enregistrer la superposition</translation>
    </message>
    <message>
        <source>Copy to Clipbrd</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Allow transparency</source>
        <translation>Autoriser la transparence</translation>
    </message>
    <message>
        <source>Set transparent color</source>
        <translation>Choisir la couleur transparente</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Can not be &gt;%1</source>
        <translation>Ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>Can not be &lt;%1</source>
        <translation>Ne peut pas être inférieur à %1</translation>
    </message>
    <message>
        <source>No image in the clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
    <message>
        <source>(Orig %1x%2) View(%3x%4 )</source>
        <translation>(Orig %1x%2) Vue(%3x%4)</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>Lecture des photos</translation>
    </message>
    <message>
        <source>%v of %m photos</source>
        <translation>%v photos sur %m</translation>
    </message>
    <message>
        <source>Take the next photo for each new game</source>
        <translation>Prendre la photo suivante pour chaque nouvelle partie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Lecture des dossiers…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>No photos in these folders.</source>
        <translation>Aucune photo dans ces dossiers.</translation>
    </message>
    <message>
        <source>Add a folder of photos</source>
        <translation>Ajouter un dossier de photos</translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Fewest</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Peeks</source>
        <translation>Aperçus</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>aucune victoire</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Median moves beyond the fewest</source>
        <translation>Coups médians au-delà du minimum</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Aucune partie enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Recorded games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>&amp;Games</source>
        <translation>&amp;Parties</translation>
    </message>
    <message>
        <source>Best per level</source>
        <translation>Meilleurs par niveau</translation>
    </message>
    <message>
        <source>Best of all time</source>
        <translation>Meilleur de tous les temps</translation>
    </message>
    <message>
        <source>Best of this run</source>
        <translation>Meilleur de cette séance</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Meilleurs</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>Pé&amp;riode&#xa0;:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>The last %1 days</source>
        <translation>Les %1 derniers jours</translation>
    </message>
    <message>
        <source>Median time (seconds)</source>
        <translation>Temps médian (secondes)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Moves, games</source>
        <translation>Coups, parties</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Graphique des progrès</translation>
    </message>
    <message>
        <source>Progress figures</source>
        <translation>Chiffres des progrès</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>Pro&amp;grès</translation>
    </message>
    <message>
        <source>Export the games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) recorded.</source>
        <translation>
            <numerusform>%n partie enregistrée.</numerusform>
            <numerusform>%n parties enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best of all time for %1: %2.</source>
        <translation>Meilleur de tous les temps pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Best of this run for %1: %2.</source>
        <translation>Meilleur de cette séance pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, le %2</translation>
    </message>
    <message>
        <source>%1: the last %2 days</source>
        <translation>%1&#xa0;: les %2 derniers jours</translation>
    </message>
    <message>
        <source>The games could not be exported to &quot;%1&quot;: %2. A file of that name is left as it was.</source>
        <translation>Les parties n’ont pas pu être exportées vers «&#xa0;%1&#xa0;»&#xa0;: %2. Un fichier de ce nom reste tel qu’il était.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) exported to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n partie exportée vers «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n parties exportées vers «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>The progress chart cannot be shown: %1.</source>
        <translation>Le graphique de progression ne peut pas être affiché&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The level&apos;s progress</source>
        <translation>Progression du niveau</translation>
    </message>
    <message>
        <source>Training step</source>
        <translation>Palier d’entraînement</translation>
    </message>
    <message>
        <source>No training games recorded yet.</source>
        <translation>Aucune partie d’entraînement enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>Training: the highest step of each day, the last %1 days</source>
        <translation>Entraînement&#xa0;: le palier le plus haut de chaque jour, les %1 derniers jours</translation>
    </message>
    <message>
        <source>Highest training step</source>
        <translation>Palier d’entraînement le plus haut</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Palier</translation>
    </message>
</context>
<context>
    <name>Tfrmcanvascenter</name>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Toile</translation>
    </message>
    <message>
        <source>center image in canvas</source>
        <translation>Centrer l’image sur la toile</translation>
    </message>
</context>
<context>
    <name>TfrmmovRandomBlock</name>
    <message>
        <source>Neural</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>dessiner</translation>
    </message>
    <message>
        <source>move</source>
        <translation>déplacer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Save to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy to main image</source>
        <translation>Copier dans l’image principale</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Get image from clipbrd</source>
        <translation>Image du presse-papiers</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Image de travail</translation>
    </message>
    <message>
        <source>Move arbitrary random block</source>
        <translation>Déplacer un bloc quelconque</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>No image in clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TfrmpicturePreview</name>
    <message>
        <source>Picture editor</source>
        <translation>Éditeur d’image</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Enable Crop</source>
        <translation>Activer le recadrage</translation>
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
        <translation>Zoom personnalisé</translation>
    </message>
    <message>
        <source>Custom pixel size</source>
        <translation>Taille personnalisée en pixels</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>WriteMSG</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>TransBackground</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <source>BlendText</source>
        <translation>Fondu du texte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Entire pic to file</source>
        <translation>Image entière dans un fichier</translation>
    </message>
    <message>
        <source>Crop area to file</source>
        <translation>Zone recadrée dans un fichier</translation>
    </message>
    <message>
        <source>All to Clipboard</source>
        <translation>Tout dans le presse-papiers</translation>
    </message>
    <message>
        <source>Crop area to clipboard</source>
        <translation>Zone recadrée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>ScrCapture</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>Le presse-papiers est vide</translation>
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
        <translation>%1 L=%2 H=%3 X=%4  Y=%5</translation>
    </message>
    <message>
        <source>Do you want to use this portion of picture for puzzle ?</source>
        <translation>Voulez-vous utiliser cette partie de l’image pour le puzzle&#xa0;?</translation>
    </message>
    <message>
        <source>No area is selected: drag a rectangle with &quot;Enable Crop&quot; first</source>
        <translation>Aucune zone n’est sélectionnée&#xa0;: tracez d’abord un rectangle avec «&#xa0;Activer le recadrage&#xa0;»</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>W</source>
        <comment>width</comment>
        <translation>L</translation>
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
        <translation>Annuler [X]</translation>
    </message>
    <message>
        <source>  Custom zoom
     size</source>
        <translation>  Taille de
     zoom libre</translation>
    </message>
    <message>
        <source>Custom image zoom</source>
        <translation>Zoom personnalisé de l’image</translation>
    </message>
    <message>
        <source>Input zoom percentage</source>
        <translation>Saisissez le zoom en pour cent</translation>
    </message>
    <message>
        <source>Type the width and the height in pixels</source>
        <translation>Saisissez la largeur et la hauteur en pixels</translation>
    </message>
    <message>
        <source>Blend
   %</source>
        <translation>Fondu
   %</translation>
    </message>
    <message>
        <source>Blend %</source>
        <translation>Fondu en %</translation>
    </message>
    <message>
        <source>Hello world</source>
        <translation>Bonjour le monde</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TfrmprintPreview</name>
    <message>
        <source>Jigsaw image print preview &amp; Setup</source>
        <translation>Jigsaw&#xa0;: aperçu avant impression et configuration</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Larger on paper</source>
        <translation>Plus grand sur papier</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>%1  was saved successfully</source>
        <translation>%1  a bien été enregistré</translation>
    </message>
</context>
<context>
    <name>Tfrmremoveblock</name>
    <message>
        <source>Remove a rectangular block of picture</source>
        <translation>Retirer une zone rectangulaire de l’image</translation>
    </message>
    <message>
        <source>Picture to cut</source>
        <translation>Image à découper</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Put pic to clipbrd</source>
        <translation>Image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Left Col</source>
        <translation>Colonne de gauche</translation>
    </message>
    <message>
        <source>Middle Col</source>
        <translation>Colonne du milieu</translation>
    </message>
    <message>
        <source>Right Col</source>
        <translation>Colonne de droite</translation>
    </message>
    <message>
        <source>Top Row</source>
        <translation>Ligne du haut</translation>
    </message>
    <message>
        <source>Mid Row</source>
        <translation>Ligne du milieu</translation>
    </message>
    <message>
        <source>Bottom Row</source>
        <translation>Ligne du bas</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>Divide based on number of rows</source>
        <translation>Répartir selon le nombre de lignes</translation>
    </message>
    <message>
        <source>C=</source>
        <comment>columns</comment>
        <translation>C=</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>To Clipboard </source>
        <translation>Vers le presse-papiers </translation>
    </message>
    <message>
        <source>To main image </source>
        <translation>Vers l’image principale </translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Scattered picture</source>
        <translation>Image dispersée</translation>
    </message>
    <message>
        <source>Picture scattering </source>
        <translation>Dispersion de l’image </translation>
    </message>
</context>
<context>
    <name>Tfrmsolution</name>
    <message>
        <source>Puzzle solution</source>
        <translation>Solution du puzzle</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
</context>
</TS>
