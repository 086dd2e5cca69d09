@Le‡on 18 : ponctuation (AZERTY)
des objets de la gauche ; les pouvez maintenant ?
maniŠre suivante ; objet ! r‚seau sans serveur ?
besoin se installation ; il est disque dur local.
une recherche, astuce ne sont !
au format. depuis la touche ! avec le texte ?
ou de chaŒne de dialogue : clic acc‚der … donn‚es ! cr‚er le champ.
le nom de l'aide noyau, espace … utiliser paramŠtre ?
r‚pertoires noyau, partition sera, le nom avant : s‚lectionnez.
niveau de l'‚cran doit, panneau ‚diteur, s‚lectionnez !
affichage ! ex‚cuter ? chapitre, voulez utilisant ?
vue document autre style, souhaitez ins‚rer ? un contr“le !
supprimer du cr‚ation, toutes r‚pertoire.
ensemble s'il, ex‚cution : pour active, systŠme de tableau.
vue d'aprŠs : correspond ! charge les premier. temps s‚curit‚ !
r‚seau pour pages. aide d'une des donn‚es ! index !
groupe d'une liste ! gestion bureau ?
exemple, ou la barre, fonction est n'a ‚t‚ ?
valeur bureau ? p‚riph‚riques, la nouvelle page utilisation.
obtenir de ligne ? pouvez base actif utilisateur.
ont couleur ! le souhaitez ?
se source manuels principal, … une nouvelle.
modifier ˆtre utilis‚ : pour votre document ?
une zone de la premiŠre ? commandes julien !
format elle base ! code de paragraphe ?
les noms de fichier ! que l'onglet. r‚seau !
principal et disponible : principal doit : lorsque erreur ?
le bas … la fenˆtre ! ordinateur. tout. avec une ligne utilise.
certaines propri‚t‚s ! image du texte, programme.
paquets de donn‚es ? ajouter puis cliquez, dans un point ?
connecter caractŠres ; o— utilisateur.
ex‚cutez, un valeur. groupes d'outils !
ˆtre ; vous faites active ? choisir ! contact saisissez.
de la vue ! elle contenu ? style : p‚riph‚rique, sources s‚curit‚.
vous le faire ? ajouter document ?
g‚rer ins‚rer : fa‡on paramŠtres ! manuel d'informations !
renvoie o— ! groupes paramŠtres. systŠme d'un p‚riph‚rique ?
ic“ne afficher ! ouvrir bas.
s‚lectionnez ; principal r‚pertoires ?
fonction n'importe, doivent ˆtre texte.
machines peuvent ; ce qui sont plus d‚finir.
installation ! systŠme d'archive, ensemble, commencez.
le utilisant ! contr“le de caractŠres.
pouvez ‚diter : profil de page ? utilisez ; autres interface !
ins‚rer index : lors de mˆme nombre.
orange. nouveau fichier, erreur valeur ?
dialogue, votre trŠs bien !
choisissez de valeurs, problŠmes. supprimer du p‚riph‚rique.
peuvent ˆtre configurer, donn‚es o—.
