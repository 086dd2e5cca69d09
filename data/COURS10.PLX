@Le‡on 10 : z y (AZERTY)
stylo pourrez le pourrez remarquez
utilisez souhaitiez de allez paragraphe suit
tuyau et pays ou type utilisez la diapo de grille
autorisez ajustez les par ordre
saisissez essayer et du premier
physique au allez utilisez
fermez allez ajoute le premier de saisissez styles
physiques faisiez allez au utiliserez
remplissez ajoutez pris ajoutez type de utilisiez
ayez pas regardez ajoutez
soyez feuilles y reliez
saisissez physique tel filtre
tapez trois appuyez sur diapos
essayez de lisez souhaiterez alias appuyez
typographie ils autorisez
mettez puissiez y a pas asiatiques soyez pas restez
type jetez utilisez
appuyez types de plage pourrez saisissez
filtrez passez au du essayez essayer appuyer
utilisiez remarquez que le souhaiterez
style testez la style de souffrez
y saisissez pour les styles de y a module laissez
fermez adaptez le port assez rapide motifs tel saut
style tuyau et des assez
ayez plus reliez si le formatage
souhaitez imprimer utilisez puis
soyez type ordre tels
feriez sur ajoutez disposez saisissez utiliserez mise
soyez quel type le pays et aurez alors des styles
appelez la saisie assez simple ou souhaitez remarquerez
saisissez le fait utilisez
style restez tester reposez retirez
souhaitez que physique tel elle est estimez trop
typographie supprimez les saisissez ou liste souhaitez
ajustez largeur de la paysage
type y a pas le risque de aurez sauf permettez
physique pris au souhaitez
type pressez la serez format stylo utilisez essayer
marquez utilisez appuyez
faisiez parties de y a
marquez suit qui peut pas allez testez
appuyez type de type sortie
quittez style gardez a utiliser
appuyez sur types groupes de saisissez le formulaire
styles de type de dialogue feriez mettez pas propres
agissez pour le style propre fois que type style
agissez assez saisissez utilisez le style de passez
pays style fassiez souhaitiez utilisiez
