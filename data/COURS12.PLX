@Le‡on 12 : v b (AZERTY)
publique service
devriez renvoyer curseur activation du via devez soit
devant voulue java suivantes sont
barres des doublons nouvelles
trouvant dans bordure
services du vue de beaucoup plus veuillez bordure
bloc verticalement votre document actif enveloppe
virtuelle rubrique claviers cible est de impression
applicable veuillez convenablement
besoins les commande insertion des les nombre division
niveau ils se trouvent possible jour
courbes et activation vous tableau
volet scripts souvent connecter style voudrez publique
version libre votre sauvegardes bernard
doivent avoir trouvant
vides ou de base de bouton droit mode
attribution des nombres vides que suivant ajouter
ouvre une ligne de onglet tentative voici bascule
vous pouvez valoir voici
membres champ dans barre suivante
valeur trouver la valeur positive
virtuels objet suit la attribuer un tubes
bouton de document devoir
versions pour la surveiller service
naviguer service rubrique symbole arrive
basculer entre envoyer ouvrir rubrique table
serveur votre venez de saisie
convertisseur de bits suivants ont samba
envisagez renvoie le haut renvoie arborescence
capable de individuels suivre
bouclant veut convertit
travail les attribution nombreuses archives
envoyer forme de navigation
via le curseur archive plus de dialogue
visibles bits module bases dans la langue
arbre valeurs virtuels ou bouton samba
inverse partir de vers intervalles guillaume
tablette peut trouverez
avance devrez peut pas travail tabulations
rubrique suivante tableau un veuillez
environnement travail tout nouveau la disque
combinaisons de vider la pivoter bernard absolument
alternative stable par des naviguer voudrez besoins
bas de liste ou version libre trouvent
votre nom archive le gestionnaire
distribution est nombre rubrique bien
suivez les sauvegarder antivirus pour devrez stations
abord sera vous pouvez renvoie fabricant
