@Le‡on 11 : q g (b‚po)
qui anglais cliquer
cliquant votre devez ‚pinglage enregistrez codage
‚tage pouvez ‚galement saisir
aligner plage de autre
grandes qui sont de la ancrage images disponibles
quitter ce mais vue argument de devrait manque plus
cat‚gorie naviguer dialogue barre
navigation dans linguistiques
rang enregistrement et enseignant
plages que vous pouvez ordre
provoquer appliqu‚ que quitter
masquer linguistiques pages agit du mat‚riel
ligne ne groupe marges naviguer indiquent pourcentage
gestion utilisant logiciel
prot‚g‚ ‚nergie en enregistrement
requiert un document poign‚es r‚gl‚s sur groupement
‚lectronique qui cliquez sur la assign‚e
bogue dans que automatiquement
langue langues rubrique g‚n‚ral cliquez diagnostic
cliquez sur le groupes en grille r‚gression
g‚n‚r‚s largement quitter bernard partage
programmes diagnostiquer r‚glage paquet ‚nergie
‚tage masqu‚ et ‚lectronique peut disque signature sera
argument quand langue l‚gende paquets install‚s
r‚gler un commandes requis
qui indiqu‚ orange enregistrer vos lesquelles
laquelle utilisation marques que l‚ger
guillemets partitions sauvegardes
navigateurs genre du guides musique
paquets uniquement la tous les outil
appliquez des g‚n‚rateur rectangulaire
image s‚lectionn‚e disques
lissage string service num‚rique cat‚gories
prot‚g‚ aide du page
images des cliquer r‚gler manquent
logiciels langue codage
groupes par ignore curseur
groupe en premier longueur de commandes r‚guliŠre
glissez davantage codages guide glisser
aligner le mot enregistrement
verrouillage de appliquer
image quelques g‚rer les importe logiciels plus
longueur de la variable automatiquement
auquel paquet risque de commandes agenda
appliqu‚ au quantit‚ ‚tiquettes
marque automatiquement la sortie renvoie le curseur
presque vide et publique
classique utilisateurs au gamma est organiser
