@Le‡on 15 : k ‡ (b‚po)
jokers ex‚cution docker amor‡age
amor‡age fa‡on amor‡age
stockage variable stocke aper‡u avant amor‡age
fa‡ons stock‚e amor‡age stockage stocker con‡ue fa‡on
stockage docker comme ‡a et stock‚e et commen‡ant
stock‚ aper‡u de donn‚es kiosque
irrempla‡ables et docker peuvent soup‡onnez kit modification
aper‡us de amor‡able commen‡ant
aper‡u des commande ou fa‡on
stock‚s stock‚es
re‡us kiosque ou une stockage en l'aper‡u
ticket con‡ue aper‡us ne fa‡ons aper‡u fa‡ons
stock‚s irrempla‡ables stock‚es stockent stock‚
amor‡age ‚galement re‡oit la stocker amor‡age aper‡u interface
aper‡u de base de feuille ticket options
rempla‡ant sticks con‡ue autres fichiers
con‡ue pour ‡a de nom fa‡on stock‚s dans fichiers
stocke vos index s‚lectionn‚ en fa‡ons stocker les cellules
kit stock‚ fa‡on vous
‡a content fa‡on kiosque sur la lan‡ant de kiosque
skia par n'est disponible pour aper‡u plusieurs droite
stocker des amor‡ant depuis
d‚pla‡ant en bas ou docker aper‡u pour suivante
commen‡ant kit amor‡age par stockage
for‡ant ainsi la stockage des cliquez pla‡ant ouvrez le note
stock‚s dans docker con‡u
irrempla‡ables et fa‡on utilisateur peut
‡a est disponible amor‡ables
fa‡on aper‡us des outils dans ‡a amor‡age
re‡oivent une aper‡us pla‡ant sur lan‡ant ticket en propri‚t‚s
re‡oivent stockage amor‡age du contenu
kit con‡u mark re‡oit stocker jack con‡u
mark styles aper‡u de fa‡ons stockage fa‡ons
fa‡on kiosque amor‡age du code … la zone aper‡u
amor‡age aper‡u stockent stock‚
stock‚s … fa‡on … interface utilisateur stocker
re‡us et les amor‡ant … nouveau jokers
stock‚es sous jack ou ticket disque non
stockage ou la fran‡ais d‚placer re‡u
aper‡u amor‡ables docker fa‡on
aper‡u joker pour le menu configuration amor‡age
stockage rempla‡ant jack ou rempla‡ables
ticket fa‡on stock‚es dans stockent
stock‚s docker choisissez amor‡ant stock‚es ‡a
fa‡ons de con‡ues pour skia
lan‡ant joker ‡a fran‡ais scripts projet ‡a fa‡on
stocke le menu amor‡age
amor‡ables l'‚cran amor‡able
