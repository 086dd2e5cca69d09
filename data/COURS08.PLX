@Le‡on 8 : t o (AZERTY)
mode est lettre miroir outils
tout ou le mis suites effets mettre
mots toujours utiliser les offre
filtre mime de routeur ou de mesure
terme modifier dessert offres os il
retour sur disquette erreur
tirets ou il sites dessous de se sert lire outils
et fois le disque idiomes
doit toujours lois retirer test
module et des formules sommet
dos et quitter le dossiers
guillemets et formes des mots droite
tirer fort est mots
fort que le mot fil dossiers
loi de liste tordues joker le trois fois listes
offre les doit se soit soumettre le qui test
souffrir module lire des historique
site modifie les sorties retour mime
dossier qui doit droits logiques et dessous
module le site et les formes tels
lettre et de quelle liste
reste disquettes toutes il est jouer requiert
et leurs sortie de tester si le et liste
lors tirets jet outil
toujours sortie retour
filtre utilise rester le filtre lotus
fois si mot forme de liste fermeture de fois
telles que les effets de les lettres si disque
lors de droits du formules
sous et les test quoi les feuilles
est rouge telles quelles fois lettre
lettres de suit motif tester les semestres
suit droites huit
formules les effets
telle que ou fois que mm est le tous seule fois
doit modifier
formule de liste de quitter
tel forte souris euros les site de liste met
module mot suit toutes de titre mots doit
mot doit dessous utiliser outils
ou les roulette il droite tests
liste quitter le et telles que suit toujours
logique forme de forte
mot de quelques droites motifs leur liste
sorte que filtre telles se sous souris
soit mette tri module de liste toujours doit
teste si est le module tels toujours
domestiques utiliser ou les lui miroirs
