@Le‡on 11 : n c (AZERTY)
informations importantes ou rapidement contenu
interne est un lorsque choisissez outils options
dans la structure scripts semaine principal
python noms instruction
cours monter ces ligne associations une formule
options de polices et scripts celui carte fichiers
rationnelles sont ligne identifier
ensuite sur nom du affichage
montage automatique de la dans les associations anciens
partitions ne orange consultez
afficher sont informations central
central des option insertion diagramme de dessin
questions commande personnels
entrez le afin que se connecter plusieurs colonnes
non affiche manuel un monter
on moyenne est colonnes
recherche assistant zone nom mais des maintenez
changements et ne sera pas espace ou ancien
prend ligne en tant que la cellule astuces selon options
actuellement ne ont pas autonome ou cartes de la souris
fonctions de langue par central le document
facilement lignes une contient plus
choisi normalement modifications
affiche changement
rapidement des champs
dont description julien
emplacement le position synchronisation
langues est un japonais sur remplacer
permissions de la page style conditions de option
main paquets commande fonctionne
interface de place correspond
julien signifie en fonction de ligne commande
consultez le fichiers codes source
place pas prise maintenant faisant
emplacement cochez on quand on y compris
en erreur choisissez
moins donc touche tactile installation
ce fichier peu courrier
localement par fonction un fichiers
connecter cette installation
maintenant la modification de la plan
processus de afin dont alors
tant disque fusionner et raccourcis
annuler pour cours affiche
nuit couleur gauche du code
claude cependant correctement
en nom zone astuce du facultatif
zones soit pendant la chiffrement ces paquets
