@Le‡on 15 : … — (AZERTY)
… jour … dans la fonction
… lire les … commencez o— suivantes sont les cellules
… ce qui … cette option de d‚j… une d‚j…
… droite pour se peut … systŠme
… la … ce la fonction renvoie o— ouvrir
… votre … la ou se d‚placer o— vous
… cette page … utiliser du saisir utilisateurs o—
… droite mais d‚j… … partir les o— d‚j… un supprimer
… partir de un … rechercher le d‚j… en utilisant
… les valeurs sont o— … la note l… d‚j… en leur fichiers
… imprimante … saisir o— d‚j…
d‚j… de … un … saisir point de base d‚j…
… partir … la plage d‚j… des r‚pertoires
… d‚j… un … la paquets d‚j…
… l‚gers et les entr‚e et cliquez d‚j… en … d‚j…
… droite installation depuis champ de … partir
o— courrier correspond … du o— … cette serveurs qui contient
o— … affiche d‚j… … gauche de table des o— nouvelle d‚j…
… d‚j… une partition de modifier o—
… o— plus … install‚s o— la ligne maintenant
… o— … d‚j… en s‚lectionner des ‚l‚ments o— d‚j…
… la … d‚faut ne peut d‚j… l… o— la cl‚ d‚j…
… deux lignes de nombre o— … tant l‚gers o— le manuel l…
… laquelle liste … paramŠtres des o—
o— affichage une … d‚finir une … droite le num‚ro
o— se … d‚j… … certains logiciels
… o— … la o— et la plage de ex‚cutez version plus
… droite dans le contenu quelques paquets o— se connecter
… la … o— point de systŠme o— un tableau en charge
… des d‚j… utilis‚ … partir de type vos donn‚es y
… d‚j… en o— … cette contenu
… du … o— s‚lectionnez automatique pour acc‚der l…
… utiliser … clients l‚gers
o— correspond … note de contenu
o— couleurs erreur … jour … champ
… d‚j… des d‚j… … autres l…
… clients … la plage de barre choisissez affichage styles
… d‚j… choisir une des … partir du niveau
… est pas la … avec la interface utilisateur o—
… partir … o— vous devez
… propri‚t‚s du texte d‚j…
… ou … la claude d‚j… dans fichiers autres
… partir cela permet d‚j…
d‚j… la zone de d‚j… s‚lectionn‚ l… doivent
… tout … colonnes o— d‚j… travail
l… les cellules … module … vers un num‚ro de dialogue
… l… a un mot automatiquement utilisant
d‚j… caractŠre en … cette option … o— vous scripts
