@Le‡on 6 : e i (AZERTY)
films il mes de se des films
fil le les mises mise si le il
se de film mises
de les mises fil
de des mises de ses ils
des se des il de ses mime de le mises
les si de elles si le il
de ses les demie sil si les de le il se mise
les mises le de mises
des mises le de des il se mis ils
des fil se de mis de le mise
mises des de ses mises elle
si le des de mise le des il se les de mise
de se je les mises
je des mises des mises
des mises sil si des de ils
de ils se ils se il
se des mises me de fils des le de se mise
se des mises ils se les mises
il de mise ils le mis
de mises si il mise des les mises mis
les mises de les mises elle
de se des je le des mise
de mise le des mises le des de ses mises
si mises les des mises des mime
le les il le de les mises de il
de mise de ses ils se mime
le de ses mises de mm
il se si de les mise elle de se il le ide
mis des de les mis de ils se des je
de les si mises de se mises
mises se les des mises
de ses le les le se des fil
le de les ils se ide de les des mises
de le mise se mises le des se mis
le mise le mise il des les mises se film
se mis les le il se elle des de le les mises
de mise si le des de le mise elle je elles
de les mises les mises
le des ses de des les de ses mises il
des de des mises il les le les mises le mise
les de se des mises de si le mise ide
ses mise si ils
de se de mise le mises ils
de se les de ses films mises des le mis
mises elles des de se il se film ils mise
des fil il de mise
se il si des mis les le me
