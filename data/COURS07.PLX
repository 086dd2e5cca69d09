@Le‡on 7 : r u (AZERTY)
du erreur le jeu
desquels meilleure de seule du quelques glisser
feuilles de quelqu quels
quelle que dessus les meilleures
sur leurs erreur su
milieu lequel les dur
jeu lire les mises
sur lequel hui meilleur fil relief fuse
rue de feuilles de queue lesquels
dur que meilleure seule feuille
musique des disques meilleure que les mises
disque de er heure duquel mises
que le lire lue usuel sur meilleur de mesure
fuse le quel
quel que lier sur le jeu que mime de erreur
lue erreur feuilles de le jeu de lequel
qui se disque erreurs de rumeurs
sur qui murs grille le ils le usuelles
sur lequel seule meilleur le jeu
gui grises de mise de gris que disque
feuille du disque sur seul
remis le lesquelles il
durs de quelques meilleur disques du disque
relire les heures des que sur erreur
leur musique les leur requise quels
usuel disques durs sur mes disque
su jeu quels
requise si usuelles que il se ferme le quelques
feuille de quel quelques glisser
du disque dur qui leur sur heures
dur quel guide du disque
que du il mesure lesquels lu
quelle guide de du sur le fur lieu
disques durs lire
fur mesure que des sur refuser
sur fermer feuille dur du risque de mise lesquelles
qui se requise feuille quels eu
seules seul le meilleur
seul le feuille gui du quel glisser
leur seules si erreur
guide du que si lire du musique
qui jeu du disque sur dur
sur du disque dur quel disque heure
erreur requis il disque de ifs
du que diffuse
que gui sur le guides
seule que seuls eu
gui si le dessus lequel le glisser lire
