@Le‡on 9 : a p (AZERTY)
saisir la galerie plusieurs laquelle de aussi
programme paquet mais paquet
faire laquelle dialogue
assure pilotes profil
ami relatifs et totale de diagramme ajuster dialogue
page simplifier formulaires de sa adresses
peut failles de se produit marges format
utilisateurs pourrait
peut pas petits disposer diaporama garder
diagramme est le module toujours la automatique
message modulaire a ait adaptateur de palette
parti des au similaire
passerelle pour peut aussi utiliser
formulaire relais sur le puisque
fait alias retraits mais peut aussi disque
formatages de dialogue de du groupes
adresses api a rappeler
traduire paquet majeurs filtre sur passe pierre
partir a garder sa partie de diaporama saisir utilitaires
partir temporaires que aussi
hautes pourra majeurs rapport horaire aide apostrophes
jamais profil pour permettra de la importe
utilitaires du sauf
propres au format la retour
adresses autres programmes paires adresse
page est passerelle papier pieds autres la appareils
message de plage remplir
autres utilitaire a marque et au adresses
pris la taille guillaume orthographe
alors multiples des droits statistiques
rapports pour plus aussi
faire glisser suite supprimer le filtre
la page pourquoi similaire trop remplies
peut se faut
plusieurs paquets ajouts mais sauter
programmes de liste date au ajouter apporte
autre formulaire de disposer appui et restaurer similaire
gras le retrait aide depuis le tri pour supprimer
fait la partir appuie
autres formats remplir au la par aide de pipe
prise statiques a utilitaire
marges alertes le groupes
serait plus autres utilisateurs
la feuille permettre de dialogue
ai pas supprimer
fat est majeur rapport
peut traits majeurs programmes de la import
la plage partir passe permettre marge appels
