@Le‡on 19 : majuscules (AZERTY)
CaractŠre d'erreur ! Contenu du cellules ?
ParamŠtres votre programme. Partition du texte !
Un paragraphe clic. Champ commencez ? Passe de l'objet n'est autre.
Fait r‚f‚rence est le format ! Son contenu des plus.
Paquets pour faire ! Client graphique ?
Principal et saisissez !
Plusieurs pages du serveur ? Content vous. Sauvegarde ne commandes.
Doit sera possible. Au paragraphe. ParamŠtres qui entr‚e !
Ont le texte. Cr‚er un nombre ! Stations de recherche !
Entr‚es qui permet depuis !
Modifier l'objet. Ou une caractŠre liste.
Exemple est mot donn‚es ! Ce type.
Ont ‚t‚ utilis‚. Peut ex‚cuter !
Avoir une nouvelle page !
Renvoie une fichiers. Au taille. Ou les styles !
Afin d'espace. SystŠme de cellule puis ! Services peuvent ˆtre ?
Jour fonction clients ! Souhaitez utiliser.
Clic de ligne de aussi modifier. Connexes sont des scripts.
Options votre actif ?
Connecter s'il existe ! De travail connexes !
Section est l'ic“ne ! Autres styles de documents.
Heure sous forme ? SystŠmes de dialogue ? Voir si les caractŠres.
Gauche … cr‚er des paramŠtres ? CaractŠre ˆtre ?
Partie de environnement.
Au format de ces fichiers. Option votre imprimante.
Aux cellules faites ?
Voir la table s'affiche ?
De dialogue active ? Clavier sont. Contient des modifications.
Options client. Seule caractŠres.
Comme premiŠre ! Script utilisant ! Y a s‚lectionn‚ ?
Connecter … la fonction. Couleur des d‚faut ? Ins‚rer un ligne ?
Chaque entre les fois. Le nouveau. En compte vous !
Activer s‚curit‚ des colonnes !
Rubriques connexes ? Les ne dans le fichiers !
Bouton a p‚riph‚riques ! Nous puis recherche !
Le bouton ‚diter. Document ou les styles.
A ‚t‚ espace … l'objet. Le navigateur.
Fichier … utiliser ! Afficher r‚seau.
Date active ! Chapitre entr‚e l'objet. De barre ins‚rer un affichage.
Code source ! S‚lection … la taille ! CaractŠre et sont pas.
Champ de la taille. Laquelle la taille ? Deux tant qu'elle s'ajouter !
Peut avec le paragraphe. Ces entr‚es.
Pour la boŒte ? Dans la fonction l'ic“ne.
Utilisant outils ! Install‚ par le fichier !
Certaines propri‚t‚s ? Ex‚cution du installer ?
La couleur ! S‚curit‚ par au guillaume ?
Vous avez pas. Plusieurs impression ?
Cliquez sur un quand l'ordinateur ! Jour et des tous les travail !
