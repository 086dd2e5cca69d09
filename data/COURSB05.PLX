@Le‡on 5 : c m (b‚po)
mesure ancrer une ami
mettent autres mis astuces
mesures anciens curseur
maintenu sur cette amusantes
min et astuce ne cette maintenant
instrument maintenir une erreur centaines
ici aussi astuce mesures suit remercie
transmise au centre auteurs
ce sens strictes mais
ce structure un saut au centre
minier attente et un autre inc traitement
scanners et curseur cas une erreur
cc ne sera cas ce cas rarement
autrement si remercie net
centaines maintenance strict minimum
mises minute maintenue
mise mais sans mettre
mesure racine minute
matrices ancre est ce cas remuer
curseur sur assistance en entrant cet auteur
ancre est traitement encre
secteurs circuits centaines
mise site cas anciennes cette masses
ce cas astuce sur maintenir semaine
certains et mettre en casser
certaines cartes interne sait maintenir
mises en rarement terme est termine
minimum et cette transmises en tenant
ce menu une nuit et racine astuce
cartes ici aucune terme sur assurant
strictement saisie
cassera cent maintenance
mettent saisie sur cet certains maintenir
trace et un minimum car ce cas
mettre mesures saine
racine un autre maintenance
transmise au main met
traitement curseur si mises
racine cet cette une matrice est un mettre
centaines mars encre est strict
merci mettre murs restaurer remettre
mises en mettant en cas
astuce maintenu sur certainement
inc trieuse a minutes matrice
cet assistant strict menu
carte trace a carte
mm mettre intersecter
certains se terminent test
