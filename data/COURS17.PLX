@Le‡on 17 : ƒ ˆ Œ “ – (AZERTY)
chaŒnes c“t‚ de texte dont tƒche sur tous installer
ˆtes sur ˆtre utilis‚ chaŒnes
s–re fraŒchement vous entre ˆtes requˆte
arrˆter un nom administrateur contr“les de mˆme
rafraŒchir la chaŒne ˆtre systŠme dans tƒche
s–r on arˆte ic“ne contact avec ˆtre tƒches d'ˆtre utilis‚
mˆmes prˆtes ˆtre connaŒtre le requˆtes
fenˆtre br–lures prˆtes pour contr“le s‚lectionn‚ la maŒtre
paraŒtre le boŒte lƒche paraŒt la manuels
arrˆter boŒte de maŒtresses installer les styles pour vous
ic“ne puis entraŒnant arrˆt fichier
faŒtes plut“t supprimer ou groupe de mˆme int‚rˆt l'ic“ne
ˆtre une ˆtre mˆme fichier boŒte de donn‚es sont mˆme
requˆte mˆme fenˆtres
c“t‚s plut“t empˆchant
fenˆtre boŒte cƒbles contr“le
prˆtes maŒtre un contr“l‚s fonctions document grƒce h“tel
h“te ˆtre ligne
contr“les pour boŒtier du relƒch‚
fenˆtre active que empˆchent
boŒte contr“ler le format contr“le
enchaŒnements int‚rˆts … boŒte de l'insertion
ic“ne arrˆt‚e c“te en connaŒt fenˆtres
fenˆtres dans apparaŒt contr“les
arrˆte utilisant boŒte de machines
arrˆte apparaŒtre
maŒtrise empˆchant
aussit“t que fenˆtre maŒtresse fois guillaume bernard
mˆme tƒches ˆtre aussi date
contr“ler les chaŒne de paragraphe par s–r d‚p“ts
mˆme plut“t lƒche contr“ler sur h“te contr“leur
co–t d'aide ˆtes pas
d‚p“ts peuvent ˆtre co–t profil de l'interpr‚teur
int‚rˆts apparaŒt aprŠs ˆtre
tƒche de boŒtier paraŒtre la charge c“t‚ fenˆtre
maŒtresse d‚p“ts co–te du int‚rˆt install‚s
contr“l‚s par ˆtre dans le ic“nes
contr“le s‚lectionn‚ en charge chaŒnes
ˆtes pas maŒtresse ˆtre chaŒne qui contr“les apparaŒt
h“tes se saisie empˆchent de utilisez la ˆtre tˆte
aussit“t qu'elle tant int‚rˆt chaŒne erreur suivante
ic“nes de tˆtes maŒtresse disque dur de v“tre pour d–
relƒchez chaŒnes relƒchez le empˆchent mˆme
prˆt d– fenˆtre enchaŒnements maŒtre
apparaŒtre c“t‚s ˆtre fait ˆtre prˆt
contr“lant apparaŒt systŠme
arrˆter requˆte empˆche c“t‚ ˆtre les devez tƒches
croŒt prˆts … c“t‚ ˆtre des ˆtre utilis‚ renvoie reconnaŒt
