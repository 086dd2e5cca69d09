@PremiŠres phrases (d‚butants)
qsdf jklm
qsdf jklm qsdf jklm
fjfj dkdk slsl qmqm
la salle
sa dalle
le lama
une f‚e
Le chat dort.
Le chien joue.
Papa lit le journal.
Maman fait un gƒteau.
La pluie tombe.
Il fait beau.
Le soleil brille.
Lila a un v‚lo rouge.
Tom mange une pomme.
Le lapin saute dans le pr‚.
La vache mange de l'herbe.
Le b‚b‚ rit.
Je lis un livre.
Tu joues au ballon.
Nous allons … l'‚cole.
Vous avez un chat gris.
Ils dansent dans la cour.
La mer est bleue.
Le ciel est gris.
La lune brille la nuit.
Le train part … midi.
Le vent souffle fort.
Marie a deux soeurs.
Paul a un petit frŠre.
Le poisson nage dans l'eau.
La fleur sent bon.
Le pain est chaud.
Il neige sur la montagne.
La classe est calme.
Le maŒtre ‚crit au tableau.
La maŒtresse lit une histoire.
Je range mon cartable.
Mon stylo est bleu.
Le hibou dort le jour.
Le coq chante le matin.
Une souris passe sous la table.
Le feu est rouge, je m'arrˆte.
J'aime la soupe de l‚gumes.
Le facteur apporte une lettre.
