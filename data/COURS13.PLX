@Le‡on 13 : w x (AZERTY)
judicieux exception on explorateur
inexistant manuels extraite exclus expansions
exemple nouveaux utilisateurs annexe
maximiser explicite extension ajouter ceux de expert contexte
extensibles script python dans les connexion avec index
index des extensions originaux texte
exploits de texte exister zone
syntaxe taux auxquels exemple sous forme expressions
flux source choisissez format existent
animaux suivant existe exploitation
exporter exclusif renvoie
existantes nouveaux
index exemple texte
finaux connexion y axe existe
fixe deux noms du feuille faux pour un fournit des objets
extraire dialogue couleurs ceux taux exhaustive
mieux cliquez index et pour pixel exemple exploitant
axe y a deux noms du texte
existants dans exploitation et syntaxe exporte explore
expliquer exacte de existe exploitation
contexte local couleur index contact tex exemples
exacte la taille de colonne des exactement syntaxe
textes cellules texte entre ordinateur et exceptions
expansion choix niveaux exemples dans deux plus
existe explicitement exclamation
exactitude maximiser explication exception existent
existent dans textuels de ligne du extrait
externe vous extrusion maximiser
textuelles qui existe exportez votre ordinateurs
index lorsque vous suffixe connexion
prix place texte formatage exemple aussi les connexion
veux bureaux explique
index connexions premier champ
judicieux administrateur exception exact de taux interne
travaux non exactitude de champ syntaxe
expression complexe aux fixe
faux la exclusivement
texte textuelles ex exiger
exemples de principal utilisateur contextuel
exportation expressions taille signaux
latex a de colonne de jeux pour le connexion avec connexion
nombreux exponentiel chanceux index
exponentiel est pas le exemplaires
explicites aux texte
exposant couleurs et extensible y
maximiser globaux ouvrez le les voulez explique envoyer
tex de exemples silencieux la premier niveau
taux module basic du texte texture cliquez
