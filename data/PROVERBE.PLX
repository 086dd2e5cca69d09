@Proverbes
Qui vole un oeuf vole un boeuf.
Petit … petit, l'oiseau fait son nid.
Il ne faut pas vendre la peau de l'ours avant de l'avoir tu‚.
Tel pŠre, tel fils.
L'habit ne fait pas le moine.
Qui sŠme le vent r‚colte la tempˆte.
Pierre qui roule n'amasse pas mousse.
Rien ne sert de courir, il faut partir … point.
Mieux vaut tard que jamais.
Les chiens aboient, la caravane passe.
Il n'y a pas de fum‚e sans feu.
AprŠs la pluie, le beau temps.
Chat ‚chaud‚ craint l'eau froide.
L'app‚tit vient en mangeant.
Qui ne risque rien n'a rien.
Tout vient … point … qui sait attendre.
Les bons comptes font les bons amis.
Un tiens vaut mieux que deux tu l'auras.
La nuit porte conseil.
L'union fait la force.
Qui se ressemble s'assemble.
Loin des yeux, loin du coeur.
Il faut battre le fer pendant qu'il est chaud.
Quand le chat n'est pas l…, les souris dansent.
La parole est d'argent, mais le silence est d'or.
C'est en forgeant qu'on devient forgeron.
Il ne faut jamais dire : ® Fontaine, je ne boirai pas de ton eau. ¯
Une hirondelle ne fait pas le printemps.
Qui trop embrasse mal ‚treint.
Il faut tourner sept fois sa langue dans sa bouche avant de parler.
L'argent ne fait pas le bonheur.
Paris ne s'est pas fait en un jour.
Tous les chemins mŠnent … Rome.
Il ne faut pas mettre tous ses oeufs dans le mˆme panier.
Les murs ont des oreilles.
Qui va … la chasse perd sa place.
Chacun voit midi … sa porte.
Aide-toi, le ciel t'aidera.
A chaque jour suffit sa peine.
A bon chat, bon rat.
A cheval donn‚, on ne regarde pas les dents.
A coeur vaillant rien d'impossible.
A l'impossible nul n'est tenu.
A quelque chose malheur est bon.
Au royaume des aveugles, les borgnes sont rois.
Bien mal acquis ne profite jamais.
Ce sont les tonneaux vides qui font le plus de bruit.
C'est l'h“pital qui se moque de la charit‚.
Charit‚ bien ordonn‚e commence par soi-mˆme.
Chose promise, chose due.
Comme on fait son lit, on se couche.
Deux pr‚cautions valent mieux qu'une.
Faute de grives, on mange des merles.
Il faut que jeunesse se passe.
Il n'est pire eau que l'eau qui dort.
Il n'est pire sourd que celui qui ne veut pas entendre.
Il n'y a pas de sot m‚tier.
Il ne faut pas r‚veiller le chat qui dort.
Mieux vaut ˆtre seul que mal accompagn‚.
L'avenir appartient … ceux qui se lŠvent t“t.
L'exception confirme la rŠgle.
L'occasion fait le larron.
L'oisivet‚ est la mŠre de tous les vices.
La critique est ais‚e, mais l'art est difficile.
La faim fait sortir le loup du bois.
La curiosit‚ est un vilain d‚faut.
La raison du plus fort est toujours la meilleure.
Le temps, c'est de l'argent.
Le mieux est l'ennemi du bien.
Les absents ont toujours tort.
Les conseilleurs ne sont pas les payeurs.
Les petits ruisseaux font les grandes riviŠres.
Les cordonniers sont toujours les plus mal chauss‚s.
Les grands esprits se rencontrent.
Les jours se suivent et ne se ressemblent pas.
Mieux vaut pr‚venir que gu‚rir.
Nul n'est prophŠte en son pays.
On ne fait pas d'omelette sans casser des oeufs.
On ne peut pas ˆtre … la fois au four et au moulin.
On ne prˆte qu'aux riches.
On reconnaŒt l'arbre … ses fruits.
Plus on est de fous, plus on rit.
Qui aime bien chƒtie bien.
Qui dort dŒne.
Qui a bu boira.
Qui m'aime me suive.
Qui paie ses dettes s'enrichit.
Qui veut voyager loin m‚nage sa monture.
Qui veut la fin veut les moyens.
Qui s'y frotte s'y pique.
Qui cherche trouve.
Qui ne dit mot consent.
Qui casse les verres les paie.
Rira bien qui rira le dernier.
Tant va la cruche … l'eau qu'… la fin elle se casse.
Tout ce qui brille n'est pas or.
Tout est bien qui finit bien.
Un homme averti en vaut deux.
Une fois n'est pas coutume.
Vouloir, c'est pouvoir.
Les paroles s'envolent, les ‚crits restent.
L'erreur est humaine.
Noblesse oblige.
Il faut laver son linge sale en famille.
Il ne faut pas confondre vitesse et pr‚cipitation.
Il ne faut pas se fier aux apparences.
Il ne faut pas courir deux liŠvres … la fois.
Il faut garder une poire pour la soif.
L'enfer est pav‚ de bonnes intentions.
Le jeu n'en vaut pas la chandelle.
Les petits cadeaux entretiennent l'amiti‚.
Les go–ts et les couleurs ne se discutent pas.
Les loups ne se mangent pas entre eux.
Mauvaise herbe croŒt toujours.
Ne remets pas … demain ce que tu peux faire le jour mˆme.
On n'apprend pas … un vieux singe … faire des grimaces.
On ne change pas une ‚quipe qui gagne.
Oeil pour oeil, dent pour dent.
Pas de nouvelles, bonnes nouvelles.
Patience et longueur de temps font plus que force ni que rage.
Prudence est mŠre de s–ret‚.
Quand on parle du loup, on en voit la queue.
Qui donne aux pauvres prˆte … Dieu.
Qui peut le plus peut le moins.
Qui se sent morveux se mouche.
Qui vivra verra.
Sant‚ passe richesse.
Si jeunesse savait, si vieillesse pouvait.
Tel est pris qui croyait prendre.
Tout nouveau, tout beau.
Un clou chasse l'autre.
Un malheur n'arrive jamais seul.
Ventre affam‚ n'a point d'oreilles.
A chacun son m‚tier, les vaches seront bien gard‚es.
A beau mentir qui vient de loin.
A bon entendeur, salut !
Abondance de biens ne nuit pas.
Autres temps, autres moeurs.
Aux grands maux les grands remŠdes.
Bon sang ne saurait mentir.
Chassez le naturel, il revient au galop.
De deux maux, il faut choisir le moindre.
Dis-moi qui tu fr‚quentes, je te dirai qui tu es.
Donner, c'est donner ; reprendre, c'est voler.
Il faut un commencement … tout.
Il n'y a que la v‚rit‚ qui blesse.
Il n'y a pas de rose sans ‚pines.
Il ne faut pas jeter le b‚b‚ avec l'eau du bain.
Mieux vaut s'adresser au bon Dieu qu'… ses saints.
L'habitude est une seconde nature.
La fortune sourit aux audacieux.
La v‚rit‚ sort de la bouche des enfants.
Le soleil luit pour tout le monde.
Les chats ne font pas des chiens.
N‚cessit‚ fait loi.
Chacun pour soi et Dieu pour tous.
On a souvent besoin d'un plus petit que soi.
On ne peut pas contenter tout le monde et son pŠre.
Qui veut noyer son chien l'accuse de la rage.
Quand le vin est tir‚, il faut le boire.
Tout travail m‚rite salaire.
Un sou est un sou.
La nuit, tous les chats sont gris.
Il faut manger pour vivre et non vivre pour manger.
Petite pluie abat grand vent.
L'ami de tout le monde n'est l'ami de personne.
Mieux vaut faire envie que piti‚.
Les apparences sont trompeuses.
A l'oeuvre on connaŒt l'artisan.
Bonne renomm‚e vaut mieux que ceinture dor‚e.
Il y a loin de la coupe aux lŠvres.
Les bons maŒtres font les bons valets.
Qui sŠme des chardons r‚colte des ‚pines.
Il ne faut pas mettre la charrue avant les boeufs.
Le ridicule ne tue pas.
Au pied du mur, on voit le ma‡on.
Les mauvais ouvriers ont toujours de mauvais outils.
Qui trop se hƒte reste en chemin.
