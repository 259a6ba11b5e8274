<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
