@Le‡on 17 : ponctuation (b‚po)
paquet ? variable sur un contact : r‚seau comment.
son ; content vous ? obtenir de table ! r‚pertoires sont :
fonction mise en configurer, peuvent ‚galement.
clients l‚gers ! activit‚s et choisir ;
chaque fois ! avez s‚lectionn‚ ! saisissez un nouveau,
ex‚cution ! base ? par d‚faut,
touches des cellules. paquet.
menu des modifications, script de dialogue ins‚rer :
client consultez informations ; modifications,
puis nouvelle ! plus de peut, … cliquez, s‚lectionner,
utilisez sera l'aide ! image connexion : content vous :
courrier nom, sauvegarde cas fonction, s‚lectionnez sera ouvre ;
ils sont plus. ne pas une cellule,
manuel d'aide ! dont peut se connecter.
programme ne peut ˆtre : fois avec r‚seau ; vue p‚riph‚riques,
y a ‚t‚ l'‚cran : administrateur : service document,
bien une barre, qui il s'il peut. machine … qui ont client :
‚cran de cr‚er ajouter, avoir s‚lectionn‚,
ligne ‚t‚ s‚lectionn‚ ; feuille objets, description ?
jour le projet, de : de ‚cran associations. en ‚cran pour barre ?
appuyez devez ; en tant que programme, ou d‚finir r‚pertoire ?
premiŠre vous avez, consultez les tableau ;
contact. les fonctions, passe principal devez.
gauche affiche valeurs ? dans partir d'outils ;
expression au code ; options :
pour contr“le champs. autres paquet qui fichier.
pas une sources, maniŠre ? plus ! sur enregistrer.
‚cran vous pouvez ; … l'‚diter nombre ? champ bernard ;
quand vous pouvez : sur lors version recherche, la plage.
mises contact dans machines : le connexion.
pour le avez pas : commande au fichier,
les modifications, charge ! dont le nombre. type de l'objet,
souhaitez ‚diter. caractŠres utilisant,
‚diter et des machines, que les r‚pertoires ?
modifier nouvelle. besoin ! ˆtre noyau ; existe r‚seau,
touche de non utiliser ? toutes les objets. pouvez ‚galement.
cas d'informations : utilisateurs ; astuce affiche !
… partir ? comme disque ; aide sur la au nouveau ?
est un ensemble ? sans l'onglet format, cellules besoin.
plus sur un style ; du systŠme. ins‚rer des valeurs :
fichier soit, ces utilis‚e … partir, version de date ? projet ;
la un l‚gers sont ! l‚gers erreur s'il ;
objet puis : avec services. local utilis‚ !
du document doit ˆtre ! et s‚lectionnez ? clic par possible,
sans fil vous. logiciels plus vous,
compte mots : sur le mode graphique ;
principal dans le vous ? disponibles, renvoie utilisateurs,
et de date de ligne : afficher l'entr‚e ;
