@Le‡on 18 : ponctuation (AZERTY)
des objets de la gauche ; les pouvez maintenant ;
maniŠre suivante ; objet ! r‚seau sans serveur ?
besoin se installation ; il est disque dur local.
une recherche, astuce ne sont,
styles ‚diter, le systŠme : taille d'un nombre,
avez julien : ou de chaŒne de dialogue :
trŠs bien modification. sans page actif en processus,
astuce ! mots mot sont : maintenant ?
partition sera, le nom avant :
que la fonction, serveur principal :
panneau ‚diteur, s‚lectionnez,
en charge … a deux ; imprimante pour ins‚rer :
automatique ? une cellule ! commande pour acc‚der,
clavier. supprimer du cr‚ation,
ouvre la zone ? utiliser les une orange, fichiers :
fenˆtre du s'affiche : vous devez :
ou plage et s‚lectionnez, fa‡on cliquez fin !
principal et commande ? texte ou l'onglet actif,
pouvez utiliser, tous les service !
… la s‚lection, cette commande.
code de donn‚es, un ? commande modifier, permet r‚seau d'utiliser ?
point de type de utilisation. ne peuvent ;
curseur profil. configuration, lire ligne le souhaitez ?
se source manuels principal, … une nouvelle :
active du service. appuyez pas ;
utilisant ? acc‚der … jour. onglet insertion ? interpr‚teur de image ?
utilisez ; afin son contenu ! disponible !
utiliser ! ins‚rer les r‚pertoires.
format elle base ! code de paragraphe :
autre texte, souris pour un fin puis ; ‚diteur caractŠre ;
ouvrir une laquelle. ‚l‚ments de fichier, depuis la saisie,
vue des systŠmes ! ordinateur.
ajouter des p‚riph‚riques, couleur ?
accŠs avoir souris ; dans la barre !
net, informations : mˆme fa‡on que document ;
appuyez. ‚l‚ments renvoie utilisateur.
ex‚cutez, un valeur. groupes d'outils !
ˆtre ; vous faites active ? choisir ! contact saisissez.
de la vue ! elle contenu ? style : p‚riph‚rique, sources s‚curit‚ :
de code ! script les options ?
dossier au p‚riph‚rique ! source,
expression ? utilisateur a pas ?
ouvrir mode code, machine cela deux ? renvoie o— ! groupes paramŠtres.
compte et s‚lectionnez. touche appuyez. claude dossier actif :
mettre vous ? le lignes de supprimer, commandes disque :
services feuille ! r‚pertoire ! la valeur si vous !
fonction n'importe, doivent ˆtre texte :
bien une adresse : de toutes de fichier :
