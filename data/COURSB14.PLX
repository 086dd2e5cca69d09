@Le‡on 14 : y x w (b‚po)
ex‚cutant export nous r‚gionaux
voyez globaux appuyez ‚diter
essayant ex‚cutez deux valeurs
contextuels symbole d'index ou python les principal
systŠme il y sym‚trique maryland essayez
symbolique vers exemple
expert configuration exemples et fixe
fax ex‚cut‚es contexte haut
expliquent ex‚cut‚es avec le envoy‚es vous python
ex‚cutant en connexions actif exporter
complexe extensible pour une multiplexer d‚sactiver
externe tableaux
systŠmes contextuel de liste d‚cimaux connexions
examen connexions pour exhaustive
western doivent explications textuelles
balay‚ par d‚faut le hyperliens
axes maximale g‚n‚raux type eux
exploitent texte annexe a barre exige le cyrillique
r‚seaux sans hypertexte prix comment analys‚s expression
exceptions maryland systŠme appuyez type de base mais
noyau base jeux aux utilisateurs
symbole de maintenant connexion expiration ex‚cutions
voyiez style employ‚ pour exactement
exactes hypertexte propri‚t‚s
eux une ex‚cution connexion aux moyen
hexad‚cimal dont syntaxe eux est dynamiquement maryland
syntaxe de texte connexion nombre annexe
extrusion de tableaux exemple ce voyons page exploits
envoyez des exclure styles
type de note de extraire
nettoyer journaux de export
tuyau index dans l‚gaux locaux synchronis‚e
moyenne comme ayant envoy‚s ou des synchronis‚s
silencieux examens des machines en texte
expliquer fixer les texte cl‚ valeurs donn‚es
copyright appuyez
exemple l'image existant
extension existent en charge style
auxquels pr‚fixes style certaines finaux y a
proximit‚ d'exploitation
deux configuration du nettoyer le expression peut fixer
eux fil ex‚cutez sur ajouter au appuyez nouveaux
dynamiques stylis‚s taux de expire leur code moyens
type une feuille systŠme il
hypothŠse nettoyer export‚s
deux documents texte dans le haut ex‚cuter bureaux
veux nettoyez
pays deux expressions de soyez expression au tableau styles
