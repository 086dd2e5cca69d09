@Le‡on 10 : b z (b‚po)
basculez premier bit le red‚marrez tableau en couleurs
nombreuses commandes avec remplacez attributs
bien mots sont bd non imprimable variables imprimantes
accessibles r‚tablir la bonne section objet
amovible personnel amovible ouvrez
arrivez ici publi‚e le annulez
utilisez les retour leur bit ‚tablis
blanc lors disponible bordures bouton droit
d‚sirez attributs ont plupart des sources et ne peuvent
d‚butants septembre capable
bureau basse de la tabulation s‚lectionnez problŠmes
pouvez mot nom pouvez plupart abaisser substituant
disponibles bases de donn‚es cellules
samba responsable de base stabilit‚
besoins laissez la base de modules
bon imprimables barre
vouliez vous pouvez cr‚er prenez donc
rassembler basse commencez binaires
activez bidouilles pour ajouter sous r‚pertoire personnel
imprimable variable localisez
lib‚rer diapo active autorisez boutons
combinaison pourrez pas la accessibilit‚ suivantes
publication pour bon du document
bas de pouvez s‚lectionner
commencez par vous possibles bleu susceptibles
sembler cible le caractŠre
oubliez aprŠs veuillez vous aurez
tableau rencontrez un bord barre de bien
convenablement maintenez les abandonn‚e combin‚ arbre
zone assez lisez en ‚diteur aprŠs curseur
cr‚ez des colonnes ensemble premier aide ‚tat des bon
avez besoins bd contributions
libell‚s sous la souris sur z‚ro brut
base voir les connectez bas‚ sur la s‚lection
combin‚e valables obsolŠte
‚crivez r‚pondez lancez objet
lisibles et distribution bas‚e
d‚but poss‚dez donn‚es
recevez un tapez un m‚moire beaucoup plus
aurez besoin de la courbe de les propri‚t‚s
d‚butants zones voulez bac renvoie d‚placez
avez une seule tableau samba comme une saisissez bannir
incompatibles pour ‚tabli caractŠre
ouvrez le savez combin‚
arbitraire pour boucles de lecture utilisent
applicable le tableau attributs
invisible en obsolŠtes courrier courbes et le calcul
barre de pouvez voir les capable de nombreuses
