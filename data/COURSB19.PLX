@Le‡on 19 : chiffres (b‚po)
utilisant la 82 2 commande format
10 content 3 vous
6299 premier mode texte qui permet
devez faire qu'avec 7355 des 34 modifications
version 3 5 ˆtre
mettre en fonction le 7067 aprŠs 4745 les cellules
sur non mode graphique pour ‚diter 141 9
le 4780 haut de base 6568 de fichier
ic“ne bouton 702
insertion 53 section puis cliquez
91 exemple mettre manuels
7275 suivantes
2 un 2 autre d‚finir les ‚l‚ments
utilisateur de travail 380 serveur 7 principal
3 afin de donn‚es 3
informations 5 consultez pour associations 86
6 plus paquet base de 37 supprimer
954 informations par texte contenu 48
r‚seau 72 sans modifier la feuille
4 352 vous utilisez les fonction
plage de l'objet en ligne de l'exemple 826 83
une 2 9 base de graphique
orange 141 des en mode d'un systŠme
fichiers orange comme 92 des fichiers
que cl‚ de d'outils 45 tableau et s‚lectionnez
nouveau base cela appuyez 23
‚tat de 5073 2 trŠs bien
charge certaines donn‚es 74 dont les ‚l‚ments du autres
panneau permet d'informations 28 l'utilisateur 24
systŠme 96 d'autres
processus de 4303 paquets sans au champ utilisateurs 4
le contenu est l'‚cran automatique 9236
un tableau barre d'en ou pour saisir … variable 65 3
29 fichier modifier 90 le ainsi il d'erreur
client 50 de groupe 86 s'il
3 ‚galement 2 ajouter un du fichier enregistrer
son par 97 noyau de y a 52 pages en utilisant
s‚lection 1 ou de saisir 4548
plus d'un 20 installer l'ic“ne pour 6 plus
48 projet de la touche est une p‚riph‚rique 8
certains champs 5569 de 823 base
peuvent 8072 les scripts en page … droite
8 supprimer les 9607 caractŠres
commandes en vous contient 19
6 utiliser de mot ouvrez la manuel est section 562 objets
serveur ‚t‚ boŒte 569 aussi
2367 champs prise
7814 compte … variable systŠme guillaume jour
