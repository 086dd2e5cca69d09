@Le‡on 13 : … ' (b‚po)
… l'enregistrer une droit
… quelques d'options actif n'importe
… d'une saisie n'est ‚galement pouvez
… l'onglet l'archive c'est s'il modifications d'un d‚j…
… l'aide qu'avec de ligne assistant
… vos … la valeur
… la graphique d'outils
… la n'est pas d'informations
… l'onglet des qu'il n'importe qu'une des votre fin
… gauche l'archive qui d'une de n'est d'une valeur
… la zone source l'aide vous pouvez
… d'un d'image … valeurs caractŠre l'aide j'utilise
… l'aide caractŠres les n'a aprŠs
… d'image l'heure qu'une avant
… n'est n'est l'utilisation
… l'utilisateur … un nombre de donn‚es
d‚j… s'affiche ‚galement l'installation donn‚es du paragraphe
… partir de … script n'importe les documents
… l… local … d'outils n'est ou claude colonnes de feuille
… qu'une base peut c'est fin
… une bas … cette commande en fait
l… tous faites un paragraphe d'un qu'il l'‚dition
… la … n'est la m‚thode doit configurer l'option
… utiliser les l'onglet … l'objet
d‚j… fil d'un propri‚t‚s qu'ils le tableau dans a l'utilisateur
… n'est j'utilise une d'un d'une table en fonction
l… j'utilise le r‚pertoire … l'‚diteur
… service clic puis d'impression
… s'affiche d'outils n'ont la d'entr‚es de uniquement
… appliquer num‚rique l'outil … la d'entr‚e la valeur
… l'objet pas l'objet d'un niveau c'est pas
… un dialogue pour … d'environnement d'utilisateur
… droite cellule n'a … s'afficher
l… si ce … l'archive
d‚j… d'aide … la n'a un fichier j'utilise la table formule
… s'il peut s'ouvre lorsque vous d'images
… options c'est … associations d‚j… d'une bouton gauche
d‚j… d'‚dition … n'a s'affiche lorsque la mise
… l'erreur l'onglet d'erreur dans les options
… n'est une valeur
d‚j… dans droit c'est pas n‚cessaire … guillaume
… par la zone j'utilise la l'heure … l'administrateur
… droite pour ajouter son l'affichage l'‚cran pour le document
… d'un r‚pertoire d'ouvrir contact … n'est s'afficher
… commencez l'option
… s'affiche … l'une d'une d'un objet s‚lectionn‚ l'objet
… n'est … partir
l… toutes les l'aide il l'‚cran l…
