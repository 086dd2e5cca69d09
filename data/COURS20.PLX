@Le‡on 20 : chiffres (AZERTY)
plus 3283 les entr‚es d'une ic“ne enregistrer 7023
doit ˆtre 39 s‚lectionn‚
33 9 ex‚cution du document actif
taille du dossier 4 profil 6 temps
machines pour 17 cr‚er nom est pas de p‚riph‚riques
35 clavier se 2 plus de gestion
fonction choisissez 575
qui barre source des outils options 5640 6898 paramŠtres
72 faire 77 une ‚l‚ments
10 administrateur
15 serveurs commencez
8674 interpr‚teur 1
mais ils sont 4 53 des entr‚es
s‚lectionnez 13 les 42 valeurs
cellules g‚rer l'erreur 92
1451 fonctions et des fonctions 2
orange correspond pouvez 295
6 imprimante et peuvent d'objet 1 fichier image son niveau
du noyau de serveur fichier groupe se 15 faire
partie de 52 correspond
modification et 95 taille 289 de noms
importe o— 1 se passe sera mise des 5 services
configuration 9 paramŠtres 1436
53 avez problŠmes de cellules vers l'‚tat s‚lectionn‚
groupes qui sont 4999 2255 pas
472 paquet fa‡on pour l'ic“ne supprimer
30 jour r‚pertoire styles 665
3 ex‚cutez 4 sous menu
il plus 2164 besoin
touches 62 14 bouton droit le document votre cas
possible de 531 paragraphe
nom de donn‚es mises 853 24 administrateur
87 84 les r‚seau ouvrez
sur index entr‚e 9 4 une peuvent pour programme
toutes les souhaitez 52 pas archive
modifications une la julien ce profil utilisateur 440
8178 scripts se connecter tous les 64 modification
946 caractŠres son affichage
sur ‚diter les 282 processus d'ex‚cution travail
commande 8632 d‚placer 71 nous
4615 correspond mises certaines
disponibles quand ils cr‚er 71 et paramŠtres 4
version 288 de la 18 fois
style par exemple 3482 si l'option afficher 7
sauvegarde 75 caractŠres non
75 vos fichiers avec et 4999 certaines
31 systŠme d'images 1
code source valeur non ou la cellule de 6841 installation
