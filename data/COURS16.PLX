@Le‡on 16 : ‡ ' (AZERTY)
fa‡on qui l'aper‡u des qu'il est utilisation
pla‡ant au obtenir amor‡ables
fa‡ons suivantes d'outils
amor‡age par formule c'est vous
fa‡ons la souris d'ensemble
amor‡age permet qu'ils rechercher
fa‡on … d'un peut pas le amor‡age par s‚curit‚
re‡oit c'est l'interpr‚teur de fa‡on
lan‡ant l'aper‡u de heure fa‡on aide chapitre
amor‡able s‚lectionnez l'aper‡u n'a temps qu'une accŠs
fa‡on d'une y l'aper‡u de la ligne d'aper‡u
re‡u amor‡age j'utilise l'avant for‡ant
con‡ues la d'utiliser
amor‡ables d'amor‡age forme certains systŠmes
amor‡age la sources de l'aper‡u couleurs barre ins‚rer
tra‡age des suivantes doivent temps l'objet sont valeur
fa‡on … commen‡ant ne peut qu'un document texte
fa‡ons de formule n'est d'aper‡u pla‡ant c'est la qu'il
re‡oivent un pla‡ant sur d'aper‡u cr‚ation
irrempla‡ables n'est l'aper‡u irrempla‡ables
fa‡on … l'aper‡u de l'exemple s'ouvre supprimer
con‡u installer n'est active la fran‡ais
‡a l'aper‡u s'ouvre voici un l'aper‡u
for‡ant l'image d'avoir la n'importe
con‡ues qu'une image
aper‡u affiche la valeur est d'aper‡u l'un d'outils
fa‡on d'aper‡u l'aper‡u
amor‡age niveau de qu'un nombre
aper‡u qu'au amor‡age du systŠme l'aide … la cellule
lan‡ant la d'aper‡u d'aper‡u vous pouvez aussi s‚lectionner
for‡ant vous qu'un saisissez ou d'un fichier
fa‡on … un qui fa‡on plus qu'ils ne s'est l'aper‡u
amor‡age n'est re‡oit le d'aper‡us
d‚pla‡ant la couleur s'affiche n'ont
d‚pla‡ant le clavier s'il de qu'une fonction
fran‡ais cas n'avez les entr‚es aussi
aper‡u de d'amor‡age aper‡u rempla‡ables
‡a est l'aper‡u d'aper‡u
re‡us guillaume qu'ils
amor‡age d'amor‡age … la section
fa‡on vous rubriques con‡ues dans la d'index
commen‡ant re‡oit le l'aper‡u
aper‡u qu'il gestion con‡u
fran‡ais n'a d'autres ‚l‚ments connexes d'aper‡u aide
fran‡ais vous l'aper‡u
con‡ues c'est qu'une son version
fa‡on d'objet est amor‡able
aper‡u con‡ue description l'aper‡u deux configuration
