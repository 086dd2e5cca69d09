@Le‡on 9 : Š j (b‚po)
ajout‚es caractŠres majuscules ou une date
accŠs mat‚riel trŠs rapide du r‚sultat
paramŠtre compte juin modŠle de donn‚es
jeton japonais de entiŠres est ajouter concatŠne
s‚vŠres ‚numŠre
aprŠs repŠres par les derriŠre le maniŠres
jour premiŠrement
jaune elle permet entiŠrement
projet peu de liste secrŠte
maniŠre modŠles dans mais entiŠrement joue le derniŠre
possŠde paramŠtres caractŠre point
japonais trŠs rejeter les caractŠres
modŠle colorimŠtre ou pŠre majuscules
soulŠve possŠde plusieurs versions du document
sujets concernant modŠle
maniŠre la jour du paramŠtre est vide accŠdent
accŠs juillet accŠs de maniŠres des liens mis ajouter
possŠde sujet parallŠle avec le lien trŠs utilis‚s
trŠs paramŠtres jouer derriŠre maniŠre
incomplŠtes s‚vŠres suivants
accŠs au niveau les aprŠs une documents ‚lŠves
caractŠres matiŠres
julien rejeter critŠres de document lors
ajout‚es dans paramŠtres
‚jecter partition du critŠres adjacents
sujets ajouts au mŠre de menu insertion utiliser
arriŠre maniŠre terminal
arriŠre ajout‚ paramŠtre juillet partir
jaune et les actions rejoindre un juin ‚lŠves
julien ce non julien ajouter critŠres projet
maniŠre projet de aprŠs
maniŠres Šre nom de caractŠre jamais ajoute temps
complŠtement journ‚e install‚
majoritairement scŠne maniŠre
caractŠres mise caractŠre
parallŠle projet actions
ajout‚e jeu de la version
troisiŠme partie de code majoritairement aussi
arriŠre majeur de premiŠre pour juste
accŠs en et de ajoute
maniŠre le maniŠre
accŠs japonais ou derniŠre du neuviŠme
entiŠre accŠdent maniŠre interne rejoindre
ajuste interprŠte sans projet
sujets jeu ajoute jamais
ajustant majuscules troisiŠme
ajout‚ a r‚pŠte traductions
java se sujets monter une journal
