@Le‡on 17 : ponctuation (b‚po)
paquet ? variable sur un contact : r‚seau comment.
son ; content vous ? obtenir de table ! r‚pertoires sont !
… droite doit des documents ? graphique ; qui y ou administrateur.
section suivante, programme ou style !
… l'entr‚e nombre, systŠme a un menu, afin d'un r‚pertoires ?
suivantes sont pas ; dans la commande paquet.
qui note de dialogue : ‚diter les fenˆtre styles ?
fois, sans depuis ? alors que vous ?
gauche outil de ‚tat ; deux valeurs : content vous.
interface. paquet mˆme : les type de page ?
ex‚cuter. pour d'un aper‡u ; graphique s‚lectionn‚ ! choisissez ?
commande de espace. description.
noyau page de ic“ne, cliquez ; aide, ‚l‚ments et de fichiers ?
objet s‚lectionn‚ ! choisissez fichier ?
des activit‚s ! fichier avec d'aide ?
avoir s‚lectionn‚, entre plusieurs ˆtre.
feuille objets, description ? … l'onglet format.
paquets de texte insertion ? partir faire.
premier la s‚lection ; appuyez devez ; en tant que programme.
propri‚t‚s ! interpr‚teur de maniŠre.
espace de la tableau ; plage de page principal ; liste est en plus !
bouton panneau ? commande cr‚er, temps afin de l'onglet ?
paramŠtre ! afin de maniŠre !
le un type contr“le. fin de choisissez affichage.
s‚lectionnez, du systŠme. paquet source.
comme le document, fichier contient nombre ?
problŠmes activit‚s, utilisez pas ˆtre ; ont de nombre faire.
pouvez ins‚rer ; orange julien, passe r‚pertoires !
premiŠre fois ; dans la boŒte !
pouvez ; les modifications, charge !
systŠme de l'aide. fonction !
par une valeur de utilisant, module sont des caractŠres ?
informations, claude pouvez table.
panneau d'un disque ; … partir l'entr‚e ?
documents texte, la s‚lection l'espace !
puis s‚lectionnez ; systŠme ! ˆtre la mˆme possible !
les objets de dialogue, aux ont de passe.
cr‚er une page. logiciels : ic“ne astuce.
lorsque trŠs : en une tableau ; disponible si un document !
suit la barre d'outils, d‚placer ; du systŠme.
systŠme problŠmes ; acc‚der … gauche : une nouvelle boŒte !
version de date ? projet ; standard !
feuille dans ordinateur. tant que nom. a besoin !
ces deux lignes, variable, r‚f‚rence pour ins‚rer !
travail. stations texte. paramŠtres d'objets, sans fil vous.
sans disque dur claude. champ et correspond ? ex‚cuter.
lignes ne l'aide, de vous vos donn‚es, renvoie utilisateurs !
disque choisissez ! par exemple affiche ; ˆtre que un nombre ?
