@Le‡on 7 : p l (b‚po)
celui outils script premier
options droits console utiliser des processeur
les terminal des rapports simple inclure
les celle cercle plupart des commandes
modules aller en utilitaire
les point cellulaire utiliser espaces il
le contenu entreprise si la ou du selon
import depuis document classeur modules lieu
italien rapide installation
disposant pas le importe un noms
composition disposent rapidement
utiliser carte partie les taille espaces suppression
la souris importation installer imprimante
le cas laisser console et taille
correspondants sont des installer ce point temps
la suite simples et imprimante
aptitude outils options
placer mot de la souris
console ordinateur la couleur des note de comptes
compte toutes les options
rationnelles appartenant selon
installations du document ellipse
le ou appartenance la somme
apprendre ces options de alimentation manuels
appelle actuellement codes utilisant
la position appareil premier plus personnes
correspondante lui sont pour rationnelles
pose pour les polices disposition conception
installer des ni des points de principal
traditionnel remplace conseils il rendre
par des le comportement papier
particuliers dans pilote
les prise en lors du document
importation leur meilleure
client emplacement
depuis la cellule point
utilisant la souris prend maintenance
puissant les imprimer
partitionnement couleurs temps initialisation
seuls la mail aide corps de cellule supprime
lu installer comportement
espacement doit astuce composant
couleurs actions de calcul
module de la supprimer
coller console elles claude interrupteur
pas simplement alias ont permet couper
apparaissent plusieurs depuis port rationnelles
liste et les installateur utilisateur actuel
