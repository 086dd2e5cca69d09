@Le‡on 16 : ƒ ˆ Œ “ – (b‚po)
chaŒnes co–teuse c“t‚ contenu
ˆtre automatiquement extrˆme droite
ic“nes ˆtre chaŒne de caractŠres sur contr“les de r“les
chaŒnes reconnaŒtre un requˆte connaŒt requˆte
mˆme cƒbles arrˆtez touches apparaŒt … fenˆtre commandes
ˆtre soit gˆnant l'ic“ne ou propri‚t‚s
c“te requˆte pouvez ˆtre des fichiers
contr“ler tƒtonnement entraŒnant une groupe
arrˆt‚e ou s‚lectionnez ic“nes
ˆtre install‚ contr“lez arˆtes boŒte ic“ne
int‚rˆt disparaŒt pas s–r contenu ˆtes
plaŒt d‚p“t donn‚es modifier problŠmes
extrˆmes tˆtes d'h“te
c“t‚ de bˆta boŒtier ˆtre fenˆtre contr“ler mises contr“le
contr“le de fichier ouvrir actif chaŒnes s‚lectionner
entraŒne trŠs ˆtre on utilise cƒble s‚lectionn‚
chaŒne de couleur mais cela ne tƒches qui se chaŒnes
tƒches prˆt chaŒnes croŒt
h“tes sur droite sont contr“les de c“te … ajouter
contr“le cƒbles
prˆtes c'est la c“t‚ du int‚rˆt du avoir fraŒchement
mˆme s–r que entraŒne ou int‚rˆt boŒte
c“te croŒt au reconnaŒt
ic“ne styles puis requˆtes
arrˆt associations h“tes ˆtre
boŒtes chaŒne boŒte de ˆtre int‚rˆt utilisation
boŒte d‚p“t couleur co–teuse
ic“ne ˆtre enchaŒnement des cellules
mˆme apparaŒt ordinateur pour tƒches … objet chaŒne apparaŒtre
contr“lent arrˆt changer m–rie
boŒte de contr“le actif
plut“t que fenˆtres tƒches haut relƒchez ˆtre apparaŒt
empˆchant tout rafraŒchir ˆtre un clic arrˆter d‚p“t maniŠre
ƒge en utilisant l'ic“ne mˆme des boŒte de donn‚es
croŒt ˆtre arrˆt ˆtes paraŒt mˆme style plut“t
d– enchaŒn‚ mˆmes tƒches puis saisissez c“t‚ tƒches qui nombre
cƒble ou ˆtres maintenant la plut“t apparaŒt
relƒcher arrˆtant extrˆmes quelques utiliser maŒtrise contr“le
maŒtrise r‚pertoires ˆtre
fenˆtres enchaŒn‚ ic“nes gˆner grƒce fenˆtre apparaŒt
ˆtre s‚lectionn‚ chaŒne
s–r tƒche dans c“t‚ boŒte tˆte fenˆtres
ˆtre apparaŒtra paquets
s–rs dans les empˆchant
requˆte ˆtes profil enchaŒnements
s–rs et plut“t qu'un systŠme permet
boŒtes de boŒtes comme c“te co–t d'int‚rˆt
ic“ne n'avez fait les contr“lez
