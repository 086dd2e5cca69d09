@Dictons du temps et des saisons
En avril, ne te d‚couvre pas d'un fil.
En mai, fais ce qu'il te plaŒt.
No‰l au balcon, Pƒques au tison.
Rouge le soir, blanc le matin, c'est la journ‚e du pŠlerin.
Quand il pleut … la Saint-M‚dard, il pleut quarante jours plus tard.
A la Sainte-Catherine, tout bois prend racine.
Pluie du matin n'arrˆte pas le pŠlerin.
Une hirondelle ne fait pas le printemps.
AprŠs la pluie, le beau temps.
Petite pluie abat grand vent.
A la Chandeleur, l'hiver se meurt ou prend vigueur.
Ann‚e de neige, ann‚e de biens.
Quand il tonne en mars, on peut dire h‚las.
Arc-en-ciel du matin, pluie en chemin.
Arc-en-ciel du soir, beau temps pour demain.
Ciel pommel‚, femme fard‚e, ne sont pas de longue dur‚e.
Mamert, Pancrace et Servais sont les trois saints de glace.
Mars venteux, avril pluvieux font le mai joyeux.
Brouillard en novembre, l'hiver sera tendre.
Ao–t m–rit, septembre vendange.
Quand les hirondelles volent bas, la pluie arrive … grands pas.
A la Saint-Martin, l'hiver est en chemin.
F‚vrier, le plus court des mois, est de tous le pire … la fois.
Lune rousse, gŠle tout ce qui pousse.
Quand le chat se lave derriŠre l'oreille, la pluie est en chemin.
Au printemps, les bourgeons s'ouvrent et les oiseaux font leur nid.
En ‚t‚, les bl‚s m–rissent sous le soleil de juillet.
En automne, les feuilles jaunissent et tombent des arbres.
En hiver, la neige couvre les champs d'un grand manteau blanc.
Le vent du nord apporte le froid, le vent du sud apporte la chaleur.
Un orage ‚clate : les ‚clairs zŠbrent le ciel et le tonnerre gronde.
Le brouillard du matin cache le clocher du village.
Il gŠle … pierre fendre : les flaques sont devenues des miroirs.
Il pleut des cordes, prenez vos bottes et votre parapluie.
Le soleil se lŠve … l'est et se couche … l'ouest.
Les jours rallongent au printemps et raccourcissent en automne.
La ros‚e du matin brille sur l'herbe du pr‚.
Les hirondelles partent vers le sud … la fin de l'‚t‚.
AprŠs l'hiver, les perce-neige fleurissent les premiers.
Les vendanges commencent quand le raisin est bien m–r.
Un ciel sans nuages annonce une nuit fraŒche.
En mai, les cerisiers sont en fleurs et les abeilles butinent.
Le bonhomme de neige fond dŠs que le soleil revient.
Les grˆlons rebondissent sur le toit comme des billes.
La tempˆte a couch‚ les arbres au bord de la route.
Les marrons tombent en octobre, les enfants les ramassent.
